#include "online/cache_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/data_dir.h"
#include "runtime/trace.h"

namespace game {

namespace fs = std::filesystem;

namespace {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<CacheFile> CacheFile::write(const std::string& dir, std::string_view prefix,
                                          std::string_view suffix, std::string_view bytes) {
  if (!rt::ensure_dir(dir)) return std::nullopt;
  std::error_code ec;
  fs::path where = fs::absolute(dir, ec);
  if (ec) where = dir;
  std::string pattern = (where.lexically_normal() / std::string(prefix)).string() + "XXXXXX";
  pattern.append(suffix);
  int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (fd < 0) {
    rt::trace("cache file in " + dir + " cannot be made: " + std::strerror(errno));
    return std::nullopt;
  }
  CacheFile file(pattern);
  bool written = write_all(fd, bytes);
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    rt::trace("cache file " + pattern + " cannot be written: " + std::strerror(error));
    return std::nullopt;  // removed as `file` goes
  }
  return file;
}

int CacheFile::remove_stale(const std::string& dir, std::string_view prefix,
                            std::string_view suffix) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::error_code gone;
    if (entry.is_regular_file(gone) && fs::remove(entry.path(), gone)) ++removed;
  }
  if (removed) rt::trace("cache: " + std::to_string(removed) + " old file(s) removed from " + dir);
  return removed;
}

CacheFile::CacheFile(CacheFile&& other) noexcept : path_(std::move(other.path_)) {
  other.path_.clear();
}

CacheFile& CacheFile::operator=(CacheFile&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

CacheFile::~CacheFile() { remove(); }

bool CacheFile::remove() {
  if (path_.empty()) return false;
  bool removed = ::unlink(path_.c_str()) == 0;
  path_.clear();
  return removed;
}

}  // namespace game
