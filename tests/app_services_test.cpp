// The app services of the desktop: the device strings of each profile, the
// Android properties file kept in the data folder, and web pages handed to
// the opener as one argument (or only logged when headless).

#include "app/desktop_app_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "online/inquiry.h"
#include "runtime/app_info.h"
#include "support/fake_app_services.h"
#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;
using app::DesktopAppServices;
using app::DeviceProfile;

// A file that is absent or cannot be opened gives an empty string, because the stream iterator
// then equals the end at once. Tests that must tell an absent file from an empty one ask
// fs::exists instead.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An ofstream does not create folders, so the parents are made first. An existing file is
// replaced, not appended to. The temporary stream closes at the end of its statement, so the text
// can be read, or run as a script, as soon as this returns.
void write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The device's lookup of a property: the first line that begins with the key,
// the part after its first "=" and before any second one.
std::string property(const std::string& text, const std::string& key) {
  // Lines are tried from the top, so when two begin with the key the first decides the answer.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The key "ro.product.mode" therefore finds a line beginning "ro.product.model=".
    if (line.rfind(key, 0) != 0) continue;
    size_t eq = line.find('=');
    // A matching line with no "=" ends the search with an empty value; later lines are not tried.
    if (eq == std::string::npos) return "";
    std::string rest = line.substr(eq + 1);
    // For "a=b=c" this gives "b". With no second "=", find returns npos and substr keeps the whole
    // rest.
    return rest.substr(0, rest.find('='));
  }
  return "";
}

// A machine of the test's making: its os-release and DMI files in a folder.
struct FakeMachine {
  // Nothing is written until a test asks for it, while files() names both paths regardless. A
  // machine left untouched thus has neither an os-release file nor a DMI folder.
  support::TempDir dir;
  app::MachineFiles files() const { return {dir.file("os-release"), dir.file("dmi")}; }
  void os_release(const std::string& text) { write(dir.file("os-release"), text); }
  void dmi(const std::string& field, const std::string& value) {
    // The added newline is not part of the value the tests expect back, so the reader has to drop
    // it.
    write(dir.file("dmi/" + field), value + "\n");
  }
};

// The complete machine: every field the plain cases read is present and usable. The base class is
// built first, so its folder is there when this constructor writes into it.
struct Laptop : FakeMachine {
  Laptop() {
    os_release(
        "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    dmi("sys_vendor", "LENOVO");
    dmi("product_name", "ThinkPad X1 Carbon");
  }
};

// Only the paths of the machine's files go into the settings, not their contents. Each test
// therefore keeps the machine alive beside the services that may still read it.
DesktopAppServices::Settings settings_for(const FakeMachine& m, DeviceProfile profile,
                                          const std::string& data_dir) {
  DesktopAppServices::Settings s;
  s.profile = profile;
  s.data_dir = data_dir;
  s.machine = m.files();
  // Headless, so no test using these settings can start a real browser.
  s.headless = true;
  return s;
}

TEST(WebAddress, OnlyHttpAndHttpsGoToTheBrowser) {
  // The scheme matches in either case and something must follow the slashes. A space inside the
  // address is accepted, but a leading space, a line break or the control character 0x7f is not.
  // "--help" stands for text that an opener program could take as an option.
  const std::pair<const char*, bool> cases[] = {
      {"http://example.test/", true},
      {"https://example.test/a?b=c&d=e", true},
      {"HTTPS://EXAMPLE.TEST", true},
      {"https://example.test/a b", true},
      {"http://", false},
      {"https://", false},
      {"", false},
      {"example.test", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.test/", false},
      {"mailto:someone@example.test", false},
      {"--help", false},
      {" https://example.test", false},
      {"https://example.test/\nsecond line", false},
      {"https://example.test/\x7f", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(rt::is_web_address(url), ok) << url;
}

// Besides web addresses, only an existing .html page goes to the browser as a file.
TEST(WebAddress, ALocalPageIsAnExistingHtmlFileAndNothingElse) {
  // The space in the folder name matters: the same page can then be written with "%20" or with a
  // plain space, and both forms must reach it.
  const std::string dir = testing::TempDir() + "local_page_test";
  std::filesystem::create_directories(dir + "/a b");
  std::ofstream(dir + "/a b/page.html") << "<html></html>";
  // This file exists, so its refusal below comes from the name's ending and not from a missing
  // file.
  std::ofstream(dir + "/notes.txt") << "x";
  const std::string page = "file://" + dir + "/a%20b/page.html";
  // The address with ".." would resolve to the existing page, so it is the ".." itself that is
  // refused. "%2520" decodes once to "%20", which names a folder that was never made, and "%0A"
  // decodes to a line break. A query is not cut off before the check, so "?q=1" makes the page
  // fail.
  const std::pair<std::string, bool> cases[] = {
      {page, true},
      {"file://" + dir + "/a b/page.html", true},
      {"file://" + dir + "/a%20b/other.html", false},   // not there
      {"file://" + dir + "/notes.txt", false},          // not a page
      {"file://" + dir + "/a%20b/../a%20b/page.html", false},
      {"file://" + dir + "/a%2520b/page.html", false},  // decoded once only
      {page + "?q=1", false},
      {"file:///etc/passwd", false},
      {"file://relative/page.html", false},
      {"file://" + dir + "/a%0Ab/page.html", false},
      {"https://example.test/page.html", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(rt::is_local_page(url), ok) << url;
  std::filesystem::remove_all(dir);
}

// Names match exactly, including case. An unknown or empty name gives nullopt rather than a
// default profile, which leaves the choice to the caller.
TEST(DeviceProfileName, KnowsBothProfiles) {
  EXPECT_EQ(app::device_profile_from_name("android"), DeviceProfile::kAndroid);
  EXPECT_EQ(app::device_profile_from_name("desktop"), DeviceProfile::kDesktop);
  EXPECT_EQ(app::device_profile_from_name("Android"), std::nullopt);
  EXPECT_EQ(app::device_profile_from_name(""), std::nullopt);
}

TEST(MachineFacts, ReadFromOsReleaseAndDmi) {
  Laptop m;
  app::MachineFacts f = app::read_machine_facts(m.files());
  // PRETTY_NAME is preferred when present: joining NAME and VERSION_ID would give the same text
  // without "(bookworm)". The quotes around the values are removed.
  EXPECT_EQ(f.os_name, "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(f.os_release, "12");
  EXPECT_EQ(f.maker, "LENOVO");
  EXPECT_EQ(f.model, "ThinkPad X1 Carbon");
  // The rest of the kernel string depends on the machine running the test, so only its beginning
  // is fixed.
  EXPECT_EQ(f.kernel.rfind("Linux ", 0), 0u) << f.kernel;
}

TEST(MachineFacts, FallBackWhenFieldsAreMissingOrFillers) {
  FakeMachine names_only;
  // Without PRETTY_NAME the system's name is NAME and VERSION_ID joined by a space. The text also
  // covers a comment line, single quotes and a value with no quotes.
  names_only.os_release("# comment\nNAME='Arch Linux'\nVERSION_ID=rolling\n");
  // Firmware often leaves filler text like this in fields nobody set. A filler counts as missing,
  // so the maker and model are taken from the board fields instead.
  names_only.dmi("sys_vendor", "To Be Filled By O.E.M.");
  names_only.dmi("board_vendor", "ASUSTeK COMPUTER INC.");
  names_only.dmi("product_name", "System Product Name");
  names_only.dmi("board_name", "PRIME B450M-A");
  app::MachineFacts f = app::read_machine_facts(names_only.files());
  EXPECT_EQ(f.os_name, "Arch Linux rolling");
  EXPECT_EQ(f.maker, "ASUSTeK COMPUTER INC.");
  EXPECT_EQ(f.model, "PRIME B450M-A");

  FakeMachine bare;  // no os-release, no DMI at all
  app::MachineFacts b = app::read_machine_facts(bare.files());
  // With no os-release the kernel string serves as the system's name. The release and model are
  // only required to be non-empty, so whatever stands in for them is not pinned to one text.
  EXPECT_EQ(b.os_name, b.kernel);
  EXPECT_FALSE(b.os_release.empty());
  EXPECT_EQ(b.maker, "Unknown");
  EXPECT_FALSE(b.model.empty());
}

TEST(AndroidProfile, ReportsAnAndroidDevice) {
  Laptop m;
  support::TempDir data;
  DesktopAppServices app(settings_for(m, DeviceProfile::kAndroid, data.path()));
  // The maker is fixed by the profile and does not come from the machine's vendor field. The
  // system's name likewise starts with "Linux" and not with the distribution's name.
  EXPECT_EQ(app.manufacturer(), "Android");
  EXPECT_EQ(app.os_name().rfind("Linux", 0), 0u) << app.os_name();
}

TEST(AndroidProfile, BuildPropCarriesTheMachinesReleaseAndModel) {
  Laptop m;
  support::TempDir data;
  DesktopAppServices app(settings_for(m, DeviceProfile::kAndroid, data.path()));
  // Building the services must not touch the data folder; the read below is what creates the file.
  EXPECT_FALSE(fs::exists(app.build_prop_path())) << "written on first use only";

  std::string text = app.read_system_text(game::kAndroidPropertiesPath);
  EXPECT_EQ(property(text, "ro.build.version.release"), "12");
  // The game looks the model up by the prefix "ro.product.mode".
  EXPECT_EQ(property(text, "ro.product.mode"), "ThinkPad X1 Carbon");
  EXPECT_EQ(app.build_prop_path(), data.file("build.prop"));
  // The returned text and the stored file must agree byte for byte, so what a user finds in the
  // file is what the game was given.
  EXPECT_EQ(bytes_of(app.build_prop_path()), text);
}

TEST(AndroidProfile, BuildPropIsKeptAsEdited) {
  Laptop m;
  support::TempDir data;
  // The file is in place before the services exist, and both values differ from the laptop's own.
  // Getting them back shows that an existing file wins over the machine's facts.
  write(data.file("build.prop"), "ro.product.model=Pixel 7\nro.build.version.release=14\n");
  DesktopAppServices app(settings_for(m, DeviceProfile::kAndroid, data.path()));
  std::string text = app.read_system_text(game::kAndroidPropertiesPath);
  EXPECT_EQ(property(text, "ro.product.mode"), "Pixel 7");
  EXPECT_EQ(property(text, "ro.build.version.release"), "14");
}

TEST(AndroidProfile, OnThisMachineTheRealFactsGoIn) {
  support::TempDir data;
  // Profile and machine files stay at their defaults here. The expected values are read by the
  // same function with its default argument, since they differ from one computer to the next.
  DesktopAppServices::Settings s;
  s.data_dir = data.path();
  DesktopAppServices app(s);
  app::MachineFacts facts = app::read_machine_facts();
  std::string text = app.read_system_text("/system/build.prop");
  EXPECT_EQ(property(text, "ro.build.version.release"), facts.os_release);
  EXPECT_EQ(property(text, "ro.product.model"), facts.model);
  // Needed on its own: property() gives an empty string for a missing line, so the comparison
  // above would also pass if both sides were empty.
  EXPECT_FALSE(facts.model.empty());
}

TEST(AndroidProfile, WithoutADataFolderThePropertiesStillRead) {
  Laptop m;
  // Declared before the services, so that it also catches lines traced while they are being built.
  support::TraceLines trace;
  DesktopAppServices app(settings_for(m, DeviceProfile::kAndroid, ""));
  EXPECT_EQ(property(app.read_system_text(game::kAndroidPropertiesPath), "ro.product.model"),
            "ThinkPad X1 Carbon");
  // The lack of a folder is not an error, but it has to be reported, and just once for this one
  // read.
  EXPECT_EQ(trace.count_containing("memory only"), 1) << trace.all();
}

TEST(DesktopProfile, ReportsTheMachineItself) {
  Laptop m;
  support::TempDir data;
  DesktopAppServices app(settings_for(m, DeviceProfile::kDesktop, data.path()));
  EXPECT_EQ(app.os_name(), "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(app.manufacturer(), "LENOVO");
  // No Android device here: its properties file is the real path, if any.
  if (!fs::exists(game::kAndroidPropertiesPath)) {
    // Run only where the host has no such file, because this profile reads the real path and a
    // missing file reads as empty.
    EXPECT_EQ(app.read_system_text(game::kAndroidPropertiesPath), "");
  }
  // Checked after the read above, which in the Android profile would have created the file.
  EXPECT_FALSE(fs::exists(data.file("build.prop")));
}

TEST(DesktopProfile, OnThisMachineItNamesTheRealOs) {
  DesktopAppServices::Settings s;
  s.profile = DeviceProfile::kDesktop;
  DesktopAppServices app(s);
  std::string os_release = bytes_of("/etc/os-release");
  // Where the file is missing, bytes_of gives an empty string, so that case ends in the skip below
  // too, as does an unquoted value.
  size_t at = os_release.find("PRETTY_NAME=\"");
  if (at == std::string::npos) GTEST_SKIP() << "no quoted PRETTY_NAME on this machine";
  // 13 is the length of PRETTY_NAME=" with its opening quote. The search for the closing quote
  // then starts at the first character of the value.
  at += 13;
  EXPECT_EQ(app.os_name(), os_release.substr(at, os_release.find('"', at) - at));
  EXPECT_FALSE(app.manufacturer().empty());
}

TEST(AppFacts, VersionLanguageAndExit) {
  int exits = 0;
  DesktopAppServices::Settings s;
  s.language = "zh-TW";
  // The callback captures the counter by reference, so the counter is declared before the services
  // and outlives them.
  s.on_exit = [&] { ++exits; };
  DesktopAppServices app(s);
  EXPECT_EQ(app.version(), rt::app_version());
  EXPECT_NE(app.version(), "0.0.0") << "the version comes from the build";
  EXPECT_EQ(app.language(), "zh-TW");
  EXPECT_FALSE(app.exit_requested());
  // The flag is set and the callback has run by the time this returns; no loop has to turn in
  // between.
  app.request_exit();
  EXPECT_TRUE(app.exit_requested());
  EXPECT_EQ(exits, 1);
}

TEST(AppFacts, LanguageFromTheEnvironmentWhenNotGiven) {
  const char* old = std::getenv("LC_ALL");
  // Copied now, because a later setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  DesktopAppServices app(DesktopAppServices::Settings{});
  // Kept in a local so the environment can be restored before anything is checked. A variable that
  // was unset is unset again, which is not the same as leaving it empty.
  std::string lang = app.language();
  if (old)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  // Territory and encoding are dropped, so "ja_JP.UTF-8" becomes "ja". A language given in the
  // settings is returned whole, as "zh-TW" above.
  EXPECT_EQ(lang, "ja");
}

// An opener that writes how many arguments it got and the first one.
struct RecordingOpener {
  support::TempDir dir;
  RecordingOpener() {
    // The shell's printf repeats its format for every argument, so the count and the first
    // argument land on separate lines: one argument "u" is recorded as "1", then "u".
    write(dir.file("opener"),
          "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + dir.file("seen") + "'\n");
    // Without the execute bit the script could not be started as a program.
    chmod(dir.file("opener").c_str(), 0755);
  }
  std::string program() const { return dir.file("opener"); }
  std::string seen() const { return bytes_of(dir.file("seen")); }
  // The redirection creates the file whenever the script runs, even with no argument, so its
  // absence proves that nothing was started.
  bool ran() const { return fs::exists(dir.file("seen")); }
};

DesktopAppServices::Settings opening_with(const RecordingOpener& opener, bool headless) {
  DesktopAppServices::Settings s;
  s.headless = headless;
  s.web_opener = opener.program();
  return s;
}

TEST(OpenWebPage, TheAddressIsOneArgumentAndNoShellReadsIt) {
  RecordingOpener opener;
  std::string marker = opener.dir.file("pwned");
  // Each of the command substitution, the backticks and the pipe would create the marker file if a
  // shell read the address, and the spaces would split it into several arguments.
  std::string url = "https://example.test/a b?q='x'&r=$(touch " + marker + ");`touch " + marker +
                    "`|touch " + marker;
  DesktopAppServices app(opening_with(opener, false));
  ASSERT_TRUE(app.open_web_page(url));
  // The opener is a separate process, so this wait has to come before its record is read. The list
  // holds one exit status for each opener started.
  EXPECT_EQ(app.wait_for_openers(), std::vector<int>{0});
  EXPECT_EQ(opener.seen(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(app.opened_pages(), std::vector<std::string>{url});
}

TEST(OpenWebPage, HeadlessLogsThePageAndStartsNothing) {
  RecordingOpener opener;
  support::TraceLines trace;
  DesktopAppServices app(opening_with(opener, true));
  ASSERT_TRUE(app.open_web_page("http://example.test/page"));
  // An empty list means no process was started, yet the page still counts as opened and is traced
  // once.
  EXPECT_TRUE(app.wait_for_openers().empty());
  EXPECT_FALSE(opener.ran());
  EXPECT_EQ(app.opened_pages(), std::vector<std::string>{"http://example.test/page"});
  EXPECT_EQ(trace.count_containing("http://example.test/page"), 1) << trace.all();
}

TEST(OpenWebPage, AnAddressThatIsNotHttpIsRefused) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-x", "ftp://a/b", ""}) {
    // A new opener, trace and services for every address, so no count or record carries over from
    // the one before.
    RecordingOpener opener;
    support::TraceLines trace;
    DesktopAppServices app(opening_with(opener, false));
    EXPECT_FALSE(app.open_web_page(url)) << url;
    EXPECT_TRUE(app.wait_for_openers().empty()) << url;
    EXPECT_FALSE(opener.ran()) << url;
    EXPECT_TRUE(app.opened_pages().empty()) << url;
    EXPECT_EQ(trace.count_containing("refused"), 1) << trace.all();
  }
}

TEST(OpenWebPage, AMissingOpenerIsAFailureNotACrash) {
  support::TraceLines trace;
  DesktopAppServices::Settings s;
  s.web_opener = "/nonexistent/opener";
  DesktopAppServices app(s);
  // The failed start has to be known before this returns. The result is false, the page is not
  // recorded as opened, and the trace names the program.
  EXPECT_FALSE(app.open_web_page("https://example.test/"));
  EXPECT_TRUE(app.opened_pages().empty());
  EXPECT_EQ(trace.count_containing("/nonexistent/opener"), 1) << trace.all();
}

TEST(FakeAppServices, AnswersFromItsFieldsAndRecords) {
  testkit::FakeAppServices app;
  app.system_files["/system/build.prop"] = "ro.product.model=Pixel\n";
  // The calls go through the interface, as the program's code makes them, while the records are
  // read from the fake itself.
  rt::AppServices& services = app;
  EXPECT_EQ(services.manufacturer(), "Android");
  EXPECT_EQ(services.read_system_text("/system/build.prop"), "ro.product.model=Pixel\n");
  EXPECT_EQ(services.read_system_text("/etc/missing"), "");
  EXPECT_TRUE(services.open_web_page("https://example.test/"));
  EXPECT_FALSE(services.open_web_page("file:///x"));
  services.request_exit();
  EXPECT_EQ(app.opened_pages, std::vector<std::string>{"https://example.test/"});
  EXPECT_EQ(app.refused_pages, std::vector<std::string>{"file:///x"});
  // The read of the missing file is recorded too, so the two reads count as two.
  EXPECT_EQ(app.files_read.size(), 2u);
  EXPECT_EQ(app.exit_requests, 1);
}

}  // namespace
