/*
 * Reads and writes whole files through POSIX descriptors and gives temporary files an owner. Both
 * reading functions share read_whole(), which reports the reason and leaves tracing to its caller.
 * Both writing paths create a uniquely named file, fill it with write_all() and check the close;
 * then a TempFile owns the path, or replace_file() renames it over the target.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/trace.h"

namespace rt {
namespace {

// Closes the descriptor when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now, so a failed close can be seen (a full disk may only say so here).
  bool close() {
    int fd = fd_;
    // Forgotten before the close, so the destructor won't close the number again, by when another
    // open file may have it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part: of 10,000 bytes with 4,096 accepted, 5,904 stay for the next
    // round. A call interrupted by a signal before writing is retried.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::optional<std::string> read_whole(const std::string& path, size_t max_bytes, std::string& why) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::string out;
  char buffer[16384];
  for (;;) {
    // Opening a folder for reading succeeds on Linux; the read is what fails.
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) return out;
    // Checked before appending, so out never exceeds the limit; a file of exactly max_bytes is
    // accepted.
    if (out.size() + static_cast<size_t>(n) > max_bytes) {
      why = "larger than " + std::to_string(max_bytes) + " bytes";
      return std::nullopt;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

std::optional<TempFile> TempFile::write(std::string_view bytes, std::string_view suffix) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  // Named after the program, so a file left by a crash says whose it was.
  return write_in(dir.string(), std::string(program_invocation_short_name) + "-", bytes, suffix);
}

std::optional<TempFile> TempFile::write_in(const std::string& dir, std::string_view prefix,
                                           std::string_view bytes, std::string_view suffix) {
  std::string pattern = (std::filesystem::path(dir) / std::string(prefix)).string() + "XXXXXX";
  pattern.append(suffix);
  // mkstemps fills in the six X's in place and needs the suffix length to find them: 4 for
  // /tmp/app-XXXXXX.jpg.
  Fd fd(::mkstemps(pattern.data(), static_cast<int>(suffix.size())));
  if (fd.get() < 0) {
    trace("temporary file in " + dir + " cannot be made: " + std::strerror(errno));
    return std::nullopt;
  }
  TempFile file(pattern);
  if (!write_all(fd.get(), bytes) || !fd.close()) {
    trace("temporary file " + pattern + " cannot be written: " + std::strerror(errno));
    return std::nullopt;  // the file is removed as `file` goes
  }
  return file;
}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::move(other.path_)) {
  // A moved-from string may keep its text, and two owners would both delete the file.
  other.path_.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

TempFile::~TempFile() { remove(); }

bool TempFile::remove() {
  if (path_.empty()) return false;
  bool removed = ::unlink(path_.c_str()) == 0;
  // Cleared even when unlink fails, so a path is tried only once.
  path_.clear();
  return removed;
}

std::optional<std::string> read_file(const std::string& path, size_t max_bytes) {
  std::string why;
  return read_whole(path, max_bytes, why);
}

std::string read_system_text(const std::string& path) {
  std::string why;
  std::optional<std::string> text = read_whole(path, kMaxTextFileBytes, why);
  if (text) return *text;
  trace("system file " + path + " cannot be read (" + why + "); read as empty");
  return {};
}

bool replace_file(const std::string& path, std::string_view bytes) {
  // Staged in the same folder, so the rename stays on one file system, where it replaces the old
  // file in one step.
  std::string staging = path + ".new-XXXXXX";
  Fd fd(::mkstemp(staging.data()));
  if (fd.get() < 0) {
    trace("file " + path + " cannot be written: " + std::strerror(errno));
    return false;
  }
  // mkstemp makes the file private; these are ordinary files of the user.
  ::fchmod(fd.get(), 0644);
  bool written = write_all(fd.get(), bytes);
  // Saved now because the close below may change errno; a write error takes precedence over a
  // close error.
  int error = errno;
  if (!fd.close() && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(staging.c_str(), path.c_str()) == 0) return true;
  if (written) error = errno;
  ::unlink(staging.c_str());
  trace("file " + path + " cannot be written: " + std::strerror(error));
  return false;
}

}  // namespace rt
