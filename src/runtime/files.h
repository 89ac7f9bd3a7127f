#pragma once
// Files the game touches outside its stores: temporary files that hold bytes
// for a while (a picture handed to another app), and text files of the system.

#include <optional>
#include <string>
#include <utility>
#include <string_view>

namespace rt {

// A file of its own in the system's temporary folder, removed when the object
// goes (or earlier, by remove()).
class TempFile {
 public:
  // A new file holding the bytes; its name ends with the suffix (".jpg").
  // Nullopt, with a trace line, when it cannot be made or written whole.
  static std::optional<TempFile> write(std::string_view bytes, std::string_view suffix = "");
  // The same in a folder of the caller's (which must exist), named prefix,
  // random letters, suffix.
  static std::optional<TempFile> write_in(const std::string& dir, std::string_view prefix,
                                          std::string_view bytes, std::string_view suffix = "");

  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  // The absolute path; empty once removed.
  const std::string& path() const { return path_; }
  // Deletes the file now; false when it was already gone.
  bool remove();
  // Leaves the file where it is for good; its path.
  std::string release() { return std::exchange(path_, {}); }

 private:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

// Larger files are not texts the game reads; reading one stops with a failure.
inline constexpr size_t kMaxTextFileBytes = 16u << 20;

// The whole file, or nullopt when it is missing, unreadable, a folder or over
// max_bytes. Says nothing in the trace log: callers that expect the file do.
std::optional<std::string> read_file(const std::string& path, size_t max_bytes = kMaxTextFileBytes);

// A text file of the system, as bytes. A missing or unreadable file reads as
// the empty text, with a trace line saying why.
std::string read_system_text(const std::string& path);

// Writes the file whole or not at all: the bytes go to a new file beside it,
// which then replaces it. False, with a trace line, on failure.
bool replace_file(const std::string& path, std::string_view bytes);

}  // namespace rt
