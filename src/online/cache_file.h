#pragma once
// A file of the game's own in a cache folder, for bytes handed to another app
// for a while (the picture of a post). Its name is unique (a prefix, random
// letters, a suffix); it is removed when the object goes. Files a run left
// behind (it ended before the outcome came) are swept at the next start.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/files.h"

namespace game {

class CacheFile {
 public:
  // A new file in dir (made when missing) holding the bytes. Nullopt, traced,
  // when it cannot be made or written whole.
  static std::optional<CacheFile> write(const std::string& dir, std::string_view prefix,
                                        std::string_view suffix, std::string_view bytes);
  // Removes the files of dir named prefix...suffix; how many went.
  static int remove_stale(const std::string& dir, std::string_view prefix, std::string_view suffix);

  // The absolute path; empty once removed.
  const std::string& path() const { return file_.path(); }
  bool remove() { return file_.remove(); }
  // Leaves the file for another app to read after this object goes; the sweep
  // at the next start removes it. Its path.
  std::string release() { return file_.release(); }

 private:
  explicit CacheFile(rt::TempFile file) : file_(std::move(file)) {}
  rt::TempFile file_;
};

}  // namespace game
