/*
 * Writes bytes to a temp file with an absolute path and clears a folder of files whose names fit a
 * prefix and suffix. The sweep goes by name alone, so it must get the same pair of texts the files
 * were written with.
 */
#include "online/cache_file.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/data_dir.h"
#include "runtime/trace.h"

namespace game {

namespace fs = std::filesystem;

std::optional<CacheFile> CacheFile::write(const std::string& dir, std::string_view prefix,
                                          std::string_view suffix, std::string_view bytes) {
  if (!rt::ensure_dir(dir)) return std::nullopt;
  std::error_code ec;
  fs::path where = fs::absolute(dir, ec);
  if (ec) where = dir;
  std::optional<rt::TempFile> file =
      rt::TempFile::write_in(where.lexically_normal().string(), prefix, bytes, suffix);
  if (!file) return std::nullopt;
  return CacheFile(std::move(*file));
}

int CacheFile::remove_stale(const std::string& dir, std::string_view prefix,
                            std::string_view suffix) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // The length test comes first: without it name.size() - suffix.size() could wrap below zero,
    // and for prefix "ab" and suffix "b" the file "ab" would pass.
    if (name.size() < prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::error_code gone;
    if (entry.is_regular_file(gone) && fs::remove(entry.path(), gone)) ++removed;
  }
  if (removed) rt::trace("cache: " + std::to_string(removed) + " old file(s) removed from " + dir);
  return removed;
}

}  // namespace game
