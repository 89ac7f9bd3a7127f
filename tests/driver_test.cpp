// The headless driver as a black box: the real binary, a script, its output
// and exit code. The demo tree (src/app/demo.h) is the game under test here.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "app/session.h"
#include "runtime/clip.h"

// Feeds scripts to the game binary as a child process and compares its standard output, standard
// error and exit code with the expected text. run_script adds fixed options and passes the script
// to run_quorrel, which ties the three standard streams to files in a TempDir, spawns, waits, and
// reads the files back into a Run. Exit code 0 means the script ran through, 2 that the options,
// the script or a lacking display stopped it before it began, and 3 that a command failed while
// running. The tests at the end use the DriverWithHooks fixture, which runs scripts inside the
// test process so that they can install callbacks on the session.
extern char** environ;

namespace {

struct Run {
  // Stays -1 when the spawn fails or a signal kills the child, so neither can pass for a real exit
  // code, which lies in 0 to 255.
  int code = -1;
  std::string out, err;
};

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// Owns a fresh directory for as long as the object lives; paths it handed out are dead once it
// goes out of scope.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = testing::TempDir() + "quorrel_driver_XXXXXX";
    // mkdtemp overwrites the six X's in place, so tmpl holds the final name afterwards. On failure
    // path_ stays empty and the destructor removes nothing.
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  std::string file(const std::string& name, const std::string& text) const {
    std::string p = path_ + "/" + name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  std::string path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The environment less the variables named.
std::vector<char*> environment_without(const std::vector<std::string>& names) {
  // The entries point into environ and are not copies, so the result holds only while the test
  // process leaves its environment alone.
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    bool dropped = false;
    // Matching on the name plus "=" keeps longer names: dropping DISPLAY leaves a variable such as
    // DISPLAY_X in place.
    for (const std::string& name : names)
      dropped = dropped || std::string_view(*e).starts_with(name + "=");
    if (!dropped) env.push_back(*e);
  }
  // posix_spawn finds the end of the list by this null pointer.
  env.push_back(nullptr);
  return env;
}

// Runs the binary with args; standard input from stdin_text, the outputs to files;
// without the variables of `drop_env`.
Run run_quorrel(const std::vector<std::string>& args, const std::string& stdin_text = "",
                const std::vector<std::string>& drop_env = {}) {
  TempDir dir;
  std::string in = dir.file("stdin", stdin_text), out = dir.path("stdout"),
              err = dir.path("stderr");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Input comes from a file even when stdin_text is empty, so the child reads end of file at once
  // and cannot wait on the terminal.
  posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> argv_text{QUORREL_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only after argv_text has its final size; a later insert could move the
  // strings and leave argv dangling.
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  Run r;
  pid_t pid = 0;
  int status = 0;
  std::vector<char*> env = environment_without(drop_env);
  if (posix_spawn(&pid, QUORREL_BINARY, &fa, nullptr, argv.data(), env.data()) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    r.code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  // Both files are read after waitpid, when the child has finished writing, and before dir's
  // destructor deletes them.
  r.out = read_all(out);
  r.err = read_all(err);
  return r;
}

// A script given on standard input, with a fixed seed.
Run run_script(const std::string& script, std::vector<std::string> extra = {}) {
  std::vector<std::string> args{"--headless", "--demo", "--script", "-", "--seed", "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  return run_quorrel(args, script);
}

// A macro, so that a failed check is reported at the calling test's line. r is expanded three
// times: pass a stored Run to launch the binary once, as a call written in its place is made anew
// for each check.
#define EXPECT_CLEAN_RUN(r, expected_out) \
  do {                                    \
    EXPECT_EQ((r).err, "");               \
    EXPECT_EQ((r).out, expected_out);     \
    EXPECT_EQ((r).code, 0);               \
  } while (0)

// The first print comes before any tick, hence counter 0 and frame 1. Five ticks later the counter
// is 5 but the root is on frame 2, so its playhead rests at "title" while the clock goes on.
TEST(Driver, FramesMoveTheClockAndPrintShowsThePlayhead) {
  auto r = run_script(
      "print root.counter root@label root@frame\n"
      "frames 5\n"
      "print root.counter root@label root@frame walker@label\n");
  EXPECT_CLEAN_RUN(r,
                   "root.counter=0\nroot@label=\"boot\"\nroot@frame=1\n"
                   "root.counter=5\nroot@label=\"title\"\nroot@frame=2\nwalker@label=\"idle\"\n");
}

// An expect that holds prints nothing. The second "sounds" adds no line either, since the first
// has already taken the logged step.
TEST(Driver, ClickPlaysTheWalkerUntilItRestsAndLogsItsSound) {
  auto r = run_script(
      "click start_btn\n"
      "expect root.clicks == 1\n"
      "expect root.presses == 1\n"
      "print walker@label\n"
      "until walker@label == \"idle\" within 20\n"
      "print walker.steps walker@frame\n"
      "sounds\n"
      "sounds\n");
  EXPECT_CLEAN_RUN(r, "walker@label=\"walk\"\nwalker.steps=1\nwalker@frame=1\nsound=step\n");
}

TEST(Driver, PressIsAFingerDownOnly) {
  auto r = run_script("press start_btn\nprint root.presses root.clicks\n");
  EXPECT_CLEAN_RUN(r, "root.presses=1\nroot.clicks=0\n");
}

// The button covers x 160 to 320 and y 210 to 270, so (250, 260) hits it. (10, 790) hits nothing
// that counts a click, and that is not an error: the run still ends with 0.
TEST(Driver, TapHitsWhateverIsAtTheStagePoint) {
  // start_btn spans 160 x 60 around (240, 240).
  auto r = run_script("tap 250 260\ntap 10 790\nprint root.clicks\n");
  EXPECT_CLEAN_RUN(r, "root.clicks=1\n");
}

// The second click on under_btn lands on the open dialog's backdrop: the count stays 1 and the
// script goes on without an error. Once ok_btn has closed the dialog the same click counts, giving
// 2.
TEST(Driver, DialogBackdropShieldsTheButtonUnderIt) {
  auto r = run_script(
      "click under_btn\n"
      "click help_btn\n"
      "click under_btn\n"
      "print root.under_clicks\n"
      "click dialog.ok_btn\n"
      "click under_btn\n"
      "print root.under_clicks\n");
  EXPECT_CLEAN_RUN(r, "root.under_clicks=1\nroot.under_clicks=2\n");
}

// The text runs to the end of the line, spaces included. The field drops the space, "-" and "!",
// leaving "Abc1", and the second type appends to that instead of replacing it.
TEST(Driver, TypeTapsTheFieldAndGoesThroughItsFilter) {
  auto r = run_script("type name_field Ab c-1!\ntype name_field z\nprint name_field.text\n");
  EXPECT_CLEAN_RUN(r, "name_field.text=\"Abc1z\"\n");
}

TEST(Driver, RootEventsReachTheRoot) {
  auto r = run_script(
      "key back\nkey back\nprint root.back_count\n"
      "deactivate\nprint root.active\n"
      "activate\nprint root.active\n");
  EXPECT_CLEAN_RUN(r, "root.back_count=2\nroot.active=0\nroot.active=1\n");
}

// A "#" starts a comment outside quotes but is plain text within them. With clicks at 4, the check
// against "10" holds only as a comparison of numbers; as text, "4" would sort after "10".
TEST(Driver, SetWritesVariablesAndStoreKeys) {
  auto r = run_script(
      "set store.prefs.volume 3   # before the first frame\n"
      "set root.note \"a # b\"\n"
      "set root.list [1, \"x\", true, null]\n"
      "print root.note root.list store.prefs.volume store.prefs.other\n"
      "set root.list unset\n"
      "set store.prefs.volume unset\n"
      "print root.list store.prefs.volume\n"
      "set root.clicks 4\n"
      "expect root.clicks >= 4\n"
      "expect root.clicks <= 4\n"
      "expect root.clicks != 5\n"
      "expect root.clicks < \"10\"\n"
      "expect root.clicks > 3\n");
  EXPECT_CLEAN_RUN(r,
                   "root.note=\"a # b\"\nroot.list=[1,\"x\",true,null]\n"
                   "store.prefs.volume=3\nstore.prefs.other=unset\n"
                   "root.list=unset\nstore.prefs.volume=unset\n");
}

TEST(Driver, StarMatchesTheFirstChildUnderWhichThePathGoesOn) {
  auto r = run_script("print tray.*.which tray.*.knob.id\nclick tray.*.knob\n");
  EXPECT_CLEAN_RUN(r, "tray.*.which=\"front\"\ntray.*.knob.id=7\n");
}

// The print after the click yields nothing: quitting ends the script there, with "exit" as the
// last output and code 0.
TEST(Driver, QuitButtonEndsTheRunWithExit) {
  auto r = run_script("click quit_btn\nprint root.counter\n");
  EXPECT_CLEAN_RUN(r, "exit\n");
}

// The two runs use seeds 3 and 1, which is fine because the tick counter does not depend on the
// seed.
TEST(Driver, ScriptFileAndStandardInputRunAlike) {
  TempDir dir;
  std::string script = "frames 2\nprint root.counter\n";
  auto from_file =
      run_quorrel({"--headless", "--demo", "--script", dir.file("s.txt", script), "--seed", "3"});
  EXPECT_CLEAN_RUN(from_file, "root.counter=2\n");
  EXPECT_CLEAN_RUN(run_script(script), "root.counter=2\n");
}

struct Failure {
  const char* script;
  int code;
  const char* err;  // the start of standard error
};

TEST(Driver, FailuresReportTheLineAndExitCode) {
  const Failure cases[] = {
      // Parse errors stop the run before its first tick: nothing is printed.
      {"print root.counter\nbogus 1\n", 2, "error: line 2: unknown command 'bogus'"},
      {"frames 1\n\nframes x\n", 2, "error: line 3: usage: frames N"},
      {"expect root.counter = 1\n", 2, "error: line 1: expect: unknown comparison '='"},
      {"set root.a nope\n", 2, "error: line 1: set: bad value 'nope'"},
      // Runtime failures.
      {"frames 1\nclick nothing_here\n", 3, "error: line 2: no clip at nothing_here"},
      {"print tray.*.missing.id\n", 3, "error: line 1: no clip at tray.*.missing"},
      {"expect root.counter == 1\n", 3, "error: line 1: expect root.counter == 1: root.counter=0"},
      {"until root.clicks == 1 within 5\n", 3,
       "error: line 1: until root.clicks == 1 did not hold within 5 frames (root.clicks=0)"},
      {"until ghost.x == 1 within 3\n", 3,
       "error: line 1: until ghost.x == 1 did not hold within 3 frames (no clip at ghost)"},
      {"type start_btn abc\n", 3, "error: line 1: start_btn is not an input field"},
      // The dialog's backdrop takes the tap meant for the field under it.
      {"click help_btn\ntype name_field abc\n", 3,
       "error: line 2: name_field did not take the focus"},
      {"shot out.jpg\n", 3, "error: line 1: shot is not available"},
      {"deal 1 2\n", 3, "error: line 1: deal is not available"},
  };
  for (const auto& c : cases) {
    auto r = run_script(c.script);
    EXPECT_EQ(r.code, c.code) << c.script;
    // rfind from position 0 is a prefix test, so a case may leave out the tail of a message.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.script << " gave: " << r.err;
    // Output is checked for parse errors only, as a script failing at run time may have printed
    // before the failing line.
    if (c.code == 2) {
      EXPECT_EQ(r.out, "") << c.script;
    }
  }
}

TEST(Driver, ScriptThatCannotBeReadIsLineZero) {
  TempDir dir;
  const std::string folder = dir.path("");
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/none.script", "error: line 0: cannot read /nonexistent/none.script\n"},
      {folder, "error: line 0: cannot read " + folder + ": it is a folder\n"},
  };
  for (const auto& [script, err] : cases) {
    auto r = run_quorrel({"--headless", "--demo", "--script", script});
    EXPECT_EQ(r.code, 2) << script;
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
  }
}

// Without a display the window game does not run on unseen: it says so and exits 2.
TEST(Driver, WindowWithoutADisplaySaysSoAndExitsTwo) {
  TempDir dir;
  // SDL_VIDEODRIVER goes too, because it can select a driver that needs no display, and the window
  // would then open after all.
  auto r = run_quorrel({"--demo", "--data-dir", dir.path("data")}, "",
                       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("quorrel: no display to open a window on"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// The script on standard input is valid, so exit code 2 can come only from the options. The last
// two cases lack a partner: --script without --headless, and --headless without --script.
TEST(Driver, BadOptionsExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--script", "-", "--bogus"},
      {"--headless", "--script", "-", "--screen", "0x800"},
      {"--headless", "--script", "-", "--screen", "480"},
      {"--headless", "--script", "-", "--screen", "480x-8"},
      {"--headless", "--script", "-", "--screen", "axb"},
      {"--headless", "--script", "-", "--network", "maybe"},
      {"--headless", "--script", "-", "--seed", "-1"},
      {"--headless", "--script", "-", "--server", "localhost"},
      {"--script", "-"},
      {"--headless"},
  };
  for (const auto& args : cases) {
    auto r = run_quorrel(args, "frames 1\n");
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << shown << " gave: " << r.err;
    EXPECT_EQ(r.out, "") << shown;
  }
}

TEST(Driver, GoodOptionsAreTaken) {
  auto r = run_script("frames 1\n",
                      {"--screen", "1080x1920", "--network", "live", "--lang", "ja", "--server",
                       "http://127.0.0.1:8080", "--data-dir", testing::TempDir()});
  EXPECT_CLEAN_RUN(r, "");
}

// The hooks of services the demo has no stand-in for, given in-process.
class DriverWithHooks : public testing::Test {
 protected:
  DriverWithHooks() {
    app::Options o;
    o.headless = true;
    o.demo = true;
    o.seed_given = true;
    session = app::make_session(o);
  }
  // Runs one script on the fixture's session and keeps its output in out and err, replacing that
  // of the run before. The session carries over, so a second call goes on from the state the first
  // one left.
  int run(const std::string& text) {
    auto parsed = app::parse_script(text);
    // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
    // function returning int.
    EXPECT_TRUE(parsed.ok());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = app::run_headless(*session, parsed.script);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }
  rt::Value root_var(const std::string& name) { return session->stage->root()->get(name); }

  std::unique_ptr<app::Session> session;
  std::string out, err;
};

// Every panel maps to start_btn, so three taps make three clicks, which is also the score
// condition. Panel 1 has been ready since tick 3, yet is tapped at 24: after panel 5's tap at 15
// the deal waits for the walker to rest.
TEST_F(DriverWithHooks, DealTapsEachPanelWhenReadyAndWaitsForTheScore) {
  auto& h = session->hooks;
  std::vector<std::string> log;
  // Panel n is ready from tick 3n; a turn is over when the walker rests again.
  h.panel_ready = [&](int n) { return root_var("counter").to_number() >= 3 * n; };
  // The path is asked for at the moment of the tap, so logging here records the tick of each one.
  h.panel_path = [&](int n) {
    log.push_back(std::to_string(n) + "@" + root_var("counter").to_text());
    return std::string("start_btn");
  };
  h.turn_over = [&] { return session->stage->root()->child("walker").current_frame() == 1; };
  h.scored = [&] { return root_var("clicks").to_number() == 3; };
  EXPECT_EQ(run("deal 2 5 1\nprint root.clicks\n"), 0) << err;
  EXPECT_EQ(out, "root.clicks=3\n");
  EXPECT_EQ(log, (std::vector<std::string>{"2@6", "5@15", "1@24"}));
}

// turn_over and scored hold at once, leaving readiness as the only thing that can block. Panel 1
// is tapped, hence one click, and panel 4 then uses up the frame limit.
TEST_F(DriverWithHooks, DealFailsWhenAPanelNeverGetsReady) {
  auto& h = session->hooks;
  h.panel_ready = [](int n) { return n != 4; };
  h.panel_path = [](int) { return std::string("start_btn"); };
  h.turn_over = [] { return true; };
  h.scored = [] { return true; };
  EXPECT_EQ(run("frames 1\ndeal 1 4\n"), 3);
  EXPECT_EQ(err, "error: line 2: deal: panel 4 ready did not hold within 20000 frames\n");
  EXPECT_EQ(root_var("clicks").to_number(), 1);
}

TEST_F(DriverWithHooks, ShotWritesThroughItsHookOrSaysWhy) {
  std::vector<std::string> files;
  session->hooks.shot = [&](const std::string& file, std::string& why) {
    files.push_back(file);
    why = "disk full";
    // The name was pushed just above, so the size is 1 on the first call, which succeeds, and 2 on
    // the second, which fails. The reason is set both times but reported only for the failure.
    return files.size() == 1;
  };
  EXPECT_EQ(run("shot a.jpg\nshot b c.jpg\nframes 1\n"), 3);
  EXPECT_EQ(files, (std::vector<std::string>{"a.jpg", "b c.jpg"}));
  EXPECT_EQ(err, "error: line 2: shot b c.jpg: disk full\n");
}

TEST_F(DriverWithHooks, SoundsPrintsEveryEventInOrder) {
  session->hooks.sounds = [] { return std::vector<std::string>{"bgm_title", "stop-all", "se_ok"}; };
  EXPECT_EQ(run("sounds\n"), 0);
  EXPECT_EQ(out, "sound=bgm_title\nsound=stop-all\nsound=se_ok\n");
}

TEST_F(DriverWithHooks, SyncNetworkSettlesBeforeEveryTickAndLiveNever) {
  int waits = 0;
  session->hooks.wait_network = [&] { ++waits; };
  EXPECT_EQ(run("frames 3\nclick start_btn\nuntil walker@frame == 5\n"), 0) << err;
  // One wait per tick: three for the frames, one for the click, three until the walker reaches
  // frame 5.
  EXPECT_EQ(waits, 3 + 1 + 3);
  waits = 0;
  // The option is read when a script runs, so changing it on the existing session is enough; the
  // hook stays installed but is not called.
  session->options.network_live = true;
  EXPECT_EQ(run("frames 3\n"), 0);
  EXPECT_EQ(waits, 0);
}

}  // namespace
