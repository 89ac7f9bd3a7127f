/*
 * Works out the per-user folder for the game's files from the environment, and makes folders on
 * demand. The path is only computed here; nothing exists on disk until ensure_dir() is called with
 * it.
 */
#include "runtime/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/trace.h"

namespace rt {
namespace {

std::string home_dir() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, as does an empty home in the password entry; then the current
  // folder is used.
  if (home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::string default_data_dir() {
  // The XDG rules say a relative value is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "quorrel").string();
  return (std::filesystem::path(home_dir()) / ".local" / "share" / "quorrel").string();
}

bool ensure_dir(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return true;
  std::filesystem::create_directories(path, ec);
  if (!ec && std::filesystem::is_directory(path, ec)) return true;
  trace("data folder " + path +
        " cannot be made: " + (ec ? ec.message() : std::string("not a folder")));
  return false;
}

}  // namespace rt
