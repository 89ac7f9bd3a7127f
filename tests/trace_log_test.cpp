// The trace log file and the masking of secrets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/app_info.h"
#include "runtime/trace_log.h"

namespace {

// The expected texts show where a masked value ends: at a space, a comma, a closing quote or an
// ampersand, with the rest of the line kept. PASS is matched whatever its case, while "passed the
// check" stays whole.
TEST(TraceLog, SecretsAreMaskedWhateverTheirSpelling) {
  struct Case {
    const char* line;
    const char* masked;
  } cases[] = {
      {"relation_pass=Ab3dE9x2 ok", "relation_pass=*** ok"},
      {"form: password: hunter2, user=7", "form: password: ***, user=7"},
      {"{\"relation_pass\":\"xY12\"}", "{\"relation_pass\":\"***\"}"},
      {"client_secret=abc&next=1", "client_secret=***&next=1"},
      {"PASS=loud", "PASS=***"},
      {"score_i=120 passed the check", "score_i=120 passed the check"},
  };
  for (auto& c : cases) EXPECT_EQ(rt::mask_secrets(c.line), c.masked) << c.line;
}

TEST(TraceLog, LinesGoToTheFileMaskedAndTheSinkIsRestored) {
  auto path = std::filesystem::path(testing::TempDir()) / "quorrel-trace-test.log";
  std::filesystem::remove(path);
  std::vector<std::string> before;
  // This sink stands for whoever listened before the log. Lines traced while the log lives go to
  // its file instead, so only "after", traced once the inner scope has closed, may arrive here.
  auto previous = rt::set_trace_sink([&](std::string_view l) { before.emplace_back(l); });
  {
    rt::TraceLog log(path.string(), false);
    rt::trace("request upload_gamedata relation_pass=Zz99Yy88");
    rt::trace("second line");
  }
  rt::trace("after");
  // The lambda holds a reference to the local vector, so it has to be unhooked before the test
  // returns.
  rt::set_trace_sink(std::move(previous));
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("relation_pass=***"), std::string::npos) << s.str();
  EXPECT_EQ(s.str().find("Zz99Yy88"), std::string::npos);
  EXPECT_NE(s.str().find("second line"), std::string::npos);
  EXPECT_EQ(before, (std::vector<std::string>{"after"}));
  std::filesystem::remove(path);
}

// The file never passes its cap: the full file becomes the one older file, and a
// run that finds a full file starts with that.
TEST(TraceLog, TheFileStaysUnderItsCapWithOneOlderFile) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(testing::TempDir()) / "quorrel-trace-cap.log";
  const fs::path older = path.string() + ".1";
  const std::uintmax_t cap = 2000;
  fs::remove(path), fs::remove(older);
  // A run writes at least 2890 bytes (10 lines of 13, 90 of 14 and 100 of 15, newlines included),
  // so the cap of 2000 is passed in each. Run 1 also starts on the files run 0 left.
  for (int run = 0; run < 2; ++run) {
    rt::TraceLog log(path.string(), false, cap);
    for (int i = 0; i < 200; ++i) rt::trace("run " + std::to_string(run) + " line " + std::to_string(i));
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(path), cap);
    EXPECT_LE(fs::file_size(older), cap);
    // A file moved aside early, with little in it, would pass the cap check but fail here.
    EXPECT_GT(fs::file_size(older), cap / 2);
  }
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("run 1 line 199\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(path.string() + ".2"));
  fs::remove(path), fs::remove(older);
}

// The region, encoding and modifier are cut off, except that zh_TW keeps its region as zh-TW. C,
// POSIX and an empty locale fall back to en.
TEST(AppInfo, LanguageFromTheLocale) {
  struct Case {
    const char* locale;
    const char* lang;
  } cases[] = {{"ja_JP.UTF-8", "ja"}, {"en_US", "en"}, {"zh_TW.UTF-8", "zh-TW"},
               {"C", "en"},           {"", "en"},      {"fr_FR@euro", "fr"},
               {"POSIX", "en"},       {"ko", "ko"}};
  for (auto& c : cases) EXPECT_EQ(rt::language_from_locale(c.locale), c.lang) << c.locale;
  EXPECT_EQ(rt::app_version(), "1.0.0");
}

}  // namespace
