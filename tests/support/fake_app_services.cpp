#include "support/fake_app_services.h"

namespace testkit {

std::string FakeAppServices::read_system_text(const std::string& path) {
  files_read.push_back(path);
  auto file = system_files.find(path);
  return file == system_files.end() ? std::string() : file->second;
}

bool FakeAppServices::open_web_page(const std::string& url) {
  // The same rule as the desktop's, so a game test sees the same refusals.
  bool ok = rt::is_web_address(url) || rt::is_local_page(url);
  (ok ? opened_pages : refused_pages).push_back(url);
  return ok;
}

}  // namespace testkit
