// scripts/play as a player runs it, on the executables of this build and SDL's
// dummy video driver: the player's options reach the game, and a signal to the
// script stops the game and the server and leaves no temporary file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/store_fixtures.h"
#include "support/case_name.h"

extern char** environ;

namespace {

using testkit::PrintTo;

namespace fs = std::filesystem;

// Processes whose command line names `text`.
int processes_naming(const std::string& text) {
  // Walks /proc, so it needs Linux. The script's own shell also has the data folder in its
  // arguments and is left out by its path. A process that ends between the listing and the read
  // gives an empty command line and is not counted.
  int n = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    std::string cmdline((std::istreambuf_iterator<char>(in)), {});
    n += cmdline.find(text) != std::string::npos && cmdline.find("scripts/play") == std::string::npos;
  }
  return n;
}

// Asks done() before looking at the clock, so it is called at least once, and then about every 50
// ms.
template <class F>
bool within_seconds(int seconds, F done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The exit codes follow the shell convention of 128 plus the signal number: SIGINT is 2, hence
// 130.
struct SignalCase {
  const char* name;
  int signal;
  int exit_code;
};

class PlayScript : public ::testing::TestWithParam<SignalCase> {};

TEST_P(PlayScript, PassesTheOptionsAndASignalStopsGameAndServer) {
  support::TempDir dir;
  const std::string data = dir.file("data"), tmp = dir.file("tmp"), xdg = dir.file("xdg");
  fs::create_directories(tmp);
  const std::string bin = fs::path(QUORREL_BINARY).parent_path().string();
  // This is the child's whole environment; nothing else is inherited. XDG_DATA_HOME names a folder
  // that must not exist at the end, because --data-dir replaces the default.
  std::vector<std::string> env_text = {
      "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
      "HOME=" + dir.file("home"), "XDG_DATA_HOME=" + xdg, "TMPDIR=" + tmp,
      "QUORREL_BIN_DIR=" + bin, "DISPLAY=:0", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
      "ASAN_OPTIONS=detect_leaks=0"};
  std::vector<std::string> argv_text = {"bash", std::string(QUORREL_SOURCE_DIR) + "/scripts/play",
                                        "--data-dir", data, "--seed", "5"};
  // These hold bare pointers into the strings above, so both string vectors must stay unchanged
  // until the spawn. Each list ends with the null that posix_spawnp requires.
  std::vector<char*> env, argv;
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string log = dir.file("play.log");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The order matters: descriptor 1 is opened on the log first, then 2 is made a copy of it, so
  // errors land in the same file.
  posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "bash", &fa, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&fa);
  ASSERT_EQ(spawned, 0);
  // Reads the log afresh at each call, so a failure message shows the output up to that moment.
  auto said = [&] {
    std::ifstream in(log);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };

  // The game is up when its trace log is in the folder the player named.
  const bool up = within_seconds(60, [&] {
    return fs::exists(fs::path(data) / "trace.log") && fs::exists(fs::path(data) / "server.sqlite");
  });
  EXPECT_TRUE(up) << said();
  EXPECT_EQ(processes_naming(data), 2) << "the game and the server";
  kill(pid, GetParam().signal);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The script has to catch the signal, clean up and exit by itself; a shell killed by the signal
  // would fail here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), GetParam().exit_code) << said();
  // Only the script is this test's child and can be waited for. The game and the server are
  // watched through /proc until both are gone.
  EXPECT_TRUE(within_seconds(10, [&] { return processes_naming(data) == 0; }));
  EXPECT_TRUE(fs::is_empty(tmp)) << "a temporary file is left";
  EXPECT_FALSE(fs::exists(xdg)) << "the default data folder was used too";
}

// The case name becomes part of the test name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Signals, PlayScript,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT, 130},
                                           SignalCase{"Terminate", SIGTERM, 143},
                                           SignalCase{"HangUp", SIGHUP, 129}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
