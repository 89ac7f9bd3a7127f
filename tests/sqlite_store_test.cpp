// The desktop stores' files: where they live, and what happens to a file that
// cannot be read as a store (moved aside whole, a fresh store used instead).

#include "runtime/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "runtime/data_dir.h"
#include "support/store_fixtures.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

namespace fs = std::filesystem;
using rt::Value;

// Reads in binary mode so that bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file when
  // the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns full paths, in the unspecified order in which the directory is listed.
std::vector<std::string> files_starting(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // Looking backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    if (name.rfind(prefix, 0) == 0) out.push_back(entry.path().string());
  }
  return out;
}

// Runs SQL on a file directly, as a hand edit or another program would.
void run_sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper, not the test that called it; the caller goes on with the
  // failure recorded.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message is copied before sqlite3_free releases the buffer it lives in.
  std::string message = error ? error : "";
  sqlite3_free(error);
  // Closed before the result is checked, so a failing statement does not leave the database open.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A small generator that depends on the seed alone, so each run damages a file with the same
// bytes. The unsigned arithmetic wraps on overflow by definition.
std::string random_bytes(size_t n, unsigned seed) {
  std::string out(n, '\0');
  for (char& c : out) {
    seed = seed * 1103515245u + 12345u;
    // Takes bits 16 to 23, because the low bits of such a generator repeat after very few steps.
    c = static_cast<char>(seed >> 16);
  }
  return out;
}

// A store file of many pages with one page in the middle overwritten.
std::string damaged_store_file(const support::TempDir& dir) {
  {
    // The host lives in an inner scope so that the database is closed before its bytes are read.
    rt::SqliteStoreHost host(dir.path());
    rt::Store& s = host.open("medal");
    // 400 values of 100 characters make at least 40000 bytes, enough to pass the size check below
    // (32768).
    for (int i = 0; i < 400; ++i) s.set("key" + std::to_string(i), std::string(100, 'x'));
    EXPECT_TRUE(s.flush());
  }
  std::string path = dir.file("medal.sqlite");
  EXPECT_FALSE(fs::exists(path + "-wal")) << "closing merges the journal into the file";
  std::string bytes = read_bytes(path);
  EXPECT_GT(bytes.size(), 8u * 4096);
  // Overwrites bytes 16384 to 20479 with noise of the same length. The header at the start stays
  // intact, so the damage does not show in the first bytes of the file.
  bytes.replace(4 * 4096, 4096, random_bytes(4096, 7));
  return bytes;
}

// One kind of unreadable file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct DamageCase {
  const char* name;
  // Returns the content to plant as the store file. It receives the test's folder because some
  // cases have to build a real database there first.
  std::function<std::string(const support::TempDir&)> bytes;
};

class StoreFileDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StoreFileDamage, IsMovedAsideWholeAndAFreshStoreIsUsed) {
  support::TempDir dir;
  std::string path = dir.file("medal.sqlite");
  std::string original = GetParam().bytes(dir);
  // Written after the case has run, since the damaged page case leaves its own intact medal.sqlite
  // at this path.
  write_bytes(path, original);

  // Starts after the file is prepared, so lines traced while building it are not counted.
  support::TraceLines trace;
  {
    rt::SqliteStoreHost host(dir.path());
    rt::Store& s = host.open("medal");
    // The new store starts empty, also in the damaged page case, where other pages still hold
    // entries.
    EXPECT_TRUE(s.keys().empty());
    s.set("next_lvl", 5);
    EXPECT_TRUE(s.flush());
  }
  std::vector<std::string> moved = files_starting(dir.path(), "medal.sqlite.broken-");
  ASSERT_EQ(moved.size(), 1u) << trace.all();
  std::string moved_bytes = read_bytes(moved[0]);
  // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not thousands of
  // binary bytes.
  EXPECT_TRUE(moved_bytes == original)
      << "the moved file is not the file as it was: " << moved_bytes.size() << " bytes, "
      << original.size() << " before";
  EXPECT_EQ(trace.count_containing("moved aside to " + moved[0]), 1) << trace.all();

  // A second host must find the value in the replacement file. A second file with the broken
  // prefix would mean that the fresh store had been rejected too.
  rt::SqliteStoreHost again(dir.path());
  EXPECT_EQ(again.open("medal").get("next_lvl").to_number(), 5);
  EXPECT_EQ(files_starting(dir.path(), "medal.sqlite.broken-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    StoreFiles, StoreFileDamage,
    ::testing::Values(DamageCase{"garbage",
                                 [](const support::TempDir&) { return random_bytes(10000, 1); }},
                      DamageCase{"truncated_header",
                                 [](const support::TempDir&) {
                                   // The explicit length keeps the embedded zero byte, where a
                                   // plain C string would end: 15 characters, the zero, one more
                                   // byte and the literal's own terminator make 18.
                                   return std::string("SQLite format 3\0\x10", 18);
                                 }},
                      DamageCase{"another_programs_database",
                                 [](const support::TempDir& dir) {
                                   // A perfectly valid SQLite file with a foreign table, so being
                                   // readable as a database is not enough to count as a store.
                                   std::string other = dir.file("other.db");
                                   run_sql(other,
                                           "CREATE TABLE scores (name TEXT, points INTEGER);"
                                           "INSERT INTO scores VALUES ('a', 1);");
                                   return read_bytes(other);
                                 }},
                      DamageCase{"damaged_page", damaged_store_file}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreFile, AValueOfAnUnexpectedKindReadsAsUnsetAndTheRestIsKept) {
  support::TempDir dir;
  {
    rt::SqliteStoreHost host(dir.path());
    host.open("iroiro").set("score_i", 120);
    ASSERT_TRUE(host.flush_all());
  }
  // Each row contradicts its kind in another way: an unknown kind, text as a number, 7 as a bool,
  // a number as text, an object and a list of numbers as a list, JSON cut short, and a blob as
  // text.
  run_sql(dir.file("iroiro.sqlite"),
          "INSERT INTO entries VALUES ('odd_kind', 'date', '2024-01-01');"
          "INSERT INTO entries VALUES ('word_number', 'number', 'abc');"
          "INSERT INTO entries VALUES ('seven_bool', 'bool', 7);"
          "INSERT INTO entries VALUES ('number_text', 'text', 12);"
          "INSERT INTO entries VALUES ('object_list', 'list', '{\"a\": 1}');"
          "INSERT INTO entries VALUES ('number_list', 'list', '[1, 2]');"
          "INSERT INTO entries VALUES ('broken_list', 'list', '[\"a\"');"
          "INSERT INTO entries VALUES ('blob_text', 'text', x'00ff');");
  const char* bad[] = {"odd_kind",    "word_number", "seven_bool",  "number_text",
                       "object_list", "number_list", "broken_list", "blob_text"};

  support::TraceLines trace;
  rt::SqliteStoreHost host(dir.path());
  rt::Store& s = host.open("iroiro");
  for (const char* key : bad) {
    EXPECT_TRUE(s.get(key).is_unset()) << key;
    // The quotes around the key make the match exact, and each key is read once, so one line per
    // bad entry is expected.
    EXPECT_EQ(trace.count_containing(std::string("'") + key + "'"), 1) << key << trace.all();
  }
  EXPECT_EQ(s.get("score_i").to_number(), 120);
  // Bad entries alone do not get the file moved aside, unlike damage to the file as a whole.
  EXPECT_TRUE(files_starting(dir.path(), "iroiro.sqlite.broken-").empty());

  s.set("odd_kind", "fixed");
  // The first host is still open when the second one reads the file, so the new value has to be
  // flushed before that.
  ASSERT_TRUE(s.flush());
  rt::SqliteStoreHost again(dir.path());
  EXPECT_EQ(again.open("iroiro").get("odd_kind").to_text(), "fixed");
}

TEST(StoreFile, EachNamedStoreIsOneFileInTheDataFolderMadeWhenMissing) {
  support::TempDir dir;
  // Neither nested nor the folder inside it exists yet, so the host has to make both.
  std::string data = dir.file("nested/quorrel");
  rt::SqliteStoreHost host(data);
  host.open("iroiro").set("a", 1);
  // Capitals, an underscore, a hyphen and a digit are all allowed in a store name.
  host.open("S_medal-2").set("b", 2);
  ASSERT_TRUE(host.flush_all());
  EXPECT_TRUE(fs::exists(data + "/iroiro.sqlite"));
  EXPECT_TRUE(fs::exists(data + "/S_medal-2.sqlite"));
  EXPECT_EQ(host.path_of("iroiro"), data + "/iroiro.sqlite");
}

TEST(StoreFile, ANameUnsafeAsAFileNameGivesAStoreInMemoryOnly) {
  const std::string names[] = {"",    "../iroiro",         "a/b", "a.b", "ひみつ",
                               "a b", std::string(65, 'a')};
  // Each name gets its own folder and trace, so one name's files or lines cannot hide another's.
  for (const std::string& name : names) {
    support::TempDir dir;
    support::TraceLines trace;
    rt::SqliteStoreHost host(dir.path());
    rt::Store& s = host.open(name);
    s.set("k", 1);
    EXPECT_EQ(s.get("k").to_number(), 1) << name;
    // The value can be read back, but flush reports failure because nothing was written to disk.
    EXPECT_FALSE(s.flush()) << name;
    EXPECT_TRUE(fs::is_empty(dir.path())) << name;
    EXPECT_EQ(trace.count_containing("memory only"), 1) << name;
  }
  // The other side of the length limit: 64 characters are accepted, while the 65 in the list above
  // are not.
  EXPECT_TRUE(rt::is_valid_store_name(std::string(64, 'a')));
}

TEST(StoreFile, AFolderThatCannotBeMadeGivesStoresInMemoryOnly) {
  support::TempDir dir;
  // A plain file stands where the parent folder would have to be, so creating the data folder
  // inside it must fail.
  write_bytes(dir.file("plain_file"), "x");
  support::TraceLines trace;
  rt::SqliteStoreHost host(dir.file("plain_file/quorrel"));
  rt::Store& s = host.open("iroiro");
  s.set("k", 1);
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(s.get("k").to_number(), 1);
  EXPECT_EQ(trace.count_containing("memory only"), 1) << trace.all();
  // The file that was in the way keeps its content.
  EXPECT_EQ(read_bytes(dir.file("plain_file")), "x");
}

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  // A null value removes the variable, while an empty string sets it to empty; the cases below
  // need both.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    // An optional without a value means the variable did not exist before, so it is removed again.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDataDir, FollowsXdgDataHomeElseTheHomeFolder) {
  // Only an absolute XDG path is followed; a relative, empty or missing one falls back to the
  // folder under HOME.
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  } cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/quorrel"},
      {"relative/data", "/home/p", "/home/p/.local/share/quorrel"},
      {"", "/home/p", "/home/p/.local/share/quorrel"},
      {nullptr, "/home/p", "/home/p/.local/share/quorrel"},
  };
  for (const Case& c : cases) {
    // Both overrides end with each pass of the loop, so no case sees the values of the one before.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(rt::default_data_dir(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(StoreDataDir, EnsureDirMakesParentsAndRefusesAFile) {
  support::TempDir dir;
  EXPECT_TRUE(rt::ensure_dir(dir.file("a/b/c")));
  EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
  // Asking for a folder that is already there succeeds as well, so callers need not check first.
  EXPECT_TRUE(rt::ensure_dir(dir.file("a/b/c")));
  write_bytes(dir.file("f"), "x");
  support::TraceLines trace;
  // The path exists but is a file, so the call fails and traces one line naming it.
  EXPECT_FALSE(rt::ensure_dir(dir.file("f")));
  EXPECT_EQ(trace.count_containing(dir.file("f")), 1);
}

}  // namespace
