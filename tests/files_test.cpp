// Temporary files hold their bytes until they go; system text files read as
// empty when they cannot be read; a written file is whole or not there.

#include "runtime/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary through stream buffer iterators, so whitespace, NULs and line ends come through
// unchanged. A file that cannot be opened also gives an empty string, so only a comparison with
// non-empty text proves that the file is there.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length has to be given: the fifth byte is a NUL, and without the 15 the string would end
// after four bytes. The NULs and high bytes also show up any writer that treats its content as C
// text.
const std::string kPictureBytes("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x02\xff\xd9", 15);

TEST(TempFile, HoldsItsBytesUntilItGoes) {
  std::string path;
  {
    std::optional<rt::TempFile> file = rt::TempFile::write(kPictureBytes, ".jpg");
    ASSERT_TRUE(file);
    // Copied out of the inner block, because the name is still needed after the destructor has
    // run.
    path = file->path();
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_EQ(fs::path(path).extension(), ".jpg");
    EXPECT_EQ(bytes_of(path), kPictureBytes);
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(TempFile, EachFileIsItsOwn) {
  // Both objects are alive at once, so the second name has to avoid a file that still exists.
  auto a = rt::TempFile::write("a");
  auto b = rt::TempFile::write("b");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->path(), b->path());
  EXPECT_EQ(bytes_of(a->path()), "a");
  EXPECT_EQ(bytes_of(b->path()), "b");
}

TEST(TempFile, RemovedEarlyOnlyOnce) {
  auto file = rt::TempFile::write("x");
  ASSERT_TRUE(file);
  // A copy is taken first because a successful removal empties the object's own path.
  std::string path = file->path();
  EXPECT_TRUE(file->remove());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(file->path().empty());
  EXPECT_FALSE(file->remove());
}

TEST(TempFile, MovingHandsOverTheFile) {
  auto first = rt::TempFile::write("first");
  auto second = rt::TempFile::write("second");
  ASSERT_TRUE(first && second);
  std::string first_path = first->path(), second_path = second->path();

  rt::TempFile taken = std::move(*first);
  first.reset();  // the moved-from object no longer owns the file
  EXPECT_EQ(bytes_of(first_path), "first");

  taken = std::move(*second);  // the file it held goes
  EXPECT_FALSE(fs::exists(first_path));
  EXPECT_EQ(taken.path(), second_path);
  EXPECT_EQ(bytes_of(second_path), "second");
}

TEST(TempFile, HonoursTheTemporaryFolderOfTheEnvironment) {
  support::TempDir dir;
  const char* old = std::getenv("TMPDIR");
  // Setting the variable may invalidate the pointer from getenv, so its text is copied before the
  // change; afterwards the pointer only tells whether the variable was set.
  std::string saved = old ? old : "";
  setenv("TMPDIR", dir.path().c_str(), 1);
  auto file = rt::TempFile::write("here");
  // The environment is put back before the assertion below, since a failed ASSERT returns at once
  // and would leave the changed folder to later tests in this process.
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(file);
  EXPECT_EQ(fs::path(file->path()).parent_path(), fs::path(dir.path()));
}

TEST(TempFile, InAFolderOfOurOwnCarriesPrefixAndSuffix) {
  support::TempDir dir;
  std::string path;
  {
    auto file = rt::TempFile::write_in(dir.path(), "pic-", kPictureBytes, ".jpg");
    ASSERT_TRUE(file);
    path = file->path();
    const fs::path p(path);
    EXPECT_EQ(p.parent_path(), fs::path(dir.path()));
    const std::string name = p.filename().string();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(name.rfind("pic-", 0), 0u) << name;
    EXPECT_EQ(p.extension(), ".jpg");
    // Prefix and suffix make 8 characters; a longer name shows there is a further part between
    // them.
    EXPECT_GT(name.size(), std::string("pic-.jpg").size()) << name;
    EXPECT_EQ(bytes_of(path), kPictureBytes);
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(TempFile, InAMissingFolderIsNotMade) {
  support::TempDir dir;
  support::TraceLines trace;
  EXPECT_FALSE(rt::TempFile::write_in(dir.file("absent"), "pic-", "x", ".jpg"));
  EXPECT_EQ(trace.count_containing("cannot be made"), 1) << trace.all();
}

struct SystemTextCase {
  const char* what;
  std::function<std::string(const support::TempDir&)> make;  // gives the path to read
  std::string expected;
  bool traced;
};

TEST(SystemText, MissingOrUnreadableReadsEmpty) {
  const SystemTextCase cases[] = {
      {"a text file",
       [](const support::TempDir& d) {
         // The temporary stream is closed at the end of this statement, so the text is on disk
         // before the path is returned. The carriage return must survive the read.
         std::ofstream(d.file("os")) << "ro.x=1\r\nro.y=2\n";
         return d.file("os");
       },
       "ro.x=1\r\nro.y=2\n", false},
      {"an empty file",
       [](const support::TempDir& d) {
         std::ofstream{d.file("empty")};
         return d.file("empty");
       },
       "", false},
      {"a missing file", [](const support::TempDir& d) { return d.file("absent"); }, "", true},
      {"a folder", [](const support::TempDir& d) { return d.path(); }, "", true},
      {"a path through a file",
       [](const support::TempDir& d) {
         // Here the parent of the path is a regular file, so the open fails for another reason
         // than a missing name.
         std::ofstream(d.file("plain")) << "x";
         return d.file("plain") + "/inside";
       },
       "", true},
  };
  for (const SystemTextCase& c : cases) {
    support::TempDir dir;
    support::TraceLines trace;
    std::string path = c.make(dir);
    EXPECT_EQ(rt::read_system_text(path), c.expected) << c.what;
    // An empty file and an unreadable one both read as empty text; only the trace line naming the
    // path tells them apart.
    EXPECT_EQ(trace.count_containing(path), c.traced ? 1 : 0) << c.what << "\n" << trace.all();
  }
}

TEST(SystemText, FilesWithoutASizeAreReadToTheirEnd) {
  // Files of /proc say they are empty; their text comes only by reading.
  std::string status = rt::read_system_text("/proc/self/status");
  EXPECT_NE(status.find("Pid:"), std::string::npos);
}

TEST(ReadFile, StopsAtTheLimitAndSaysNothing) {
  support::TempDir dir;
  support::TraceLines trace;
  std::ofstream(dir.file("f")) << "0123456789";
  // The limit is inclusive: ten bytes pass a limit of 10, while a limit of 9 gives nothing at all
  // instead of the first nine bytes.
  EXPECT_EQ(rt::read_file(dir.file("f"), 10), "0123456789");
  EXPECT_EQ(rt::read_file(dir.file("f"), 9), std::nullopt);
  EXPECT_EQ(rt::read_file(dir.file("missing")), std::nullopt);
  EXPECT_TRUE(trace.lines().empty()) << trace.all();
}

TEST(ReplaceFile, ReplacesTheFileWholeAndLeavesNothingBeside) {
  support::TempDir dir;
  std::string path = dir.file("build.prop");
  // The first call also covers a target that does not exist yet; the second has to overwrite it.
  ASSERT_TRUE(rt::replace_file(path, "old"));
  ASSERT_TRUE(rt::replace_file(path, kPictureBytes));
  EXPECT_EQ(bytes_of(path), kPictureBytes);
  int entries = 0;
  // The iterator skips the dot entries, so a count of 1 means just the target, and a leftover
  // working file would make it 2.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(ReplaceFile, AFolderThatIsNotThereFailsWithATraceLine) {
  support::TempDir dir;
  support::TraceLines trace;
  std::string path = dir.file("no/such/folder/file");
  EXPECT_FALSE(rt::replace_file(path, "x"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(trace.count_containing(path), 1) << trace.all();
}

}  // namespace
