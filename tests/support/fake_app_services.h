#pragma once
// App services for tests: every answer is a field the test sets, system files
// come from a table, and web pages and exit requests are only recorded.

#include <map>
#include <string>
#include <vector>

#include "runtime/app_services.h"

namespace testkit {

class FakeAppServices final : public rt::AppServices {
 public:
  // An Android device by default, as the desktop's default profile reports.
  std::string version_text = "1.0.0";
  std::string language_code = "ja";
  std::string os = "Linux 5.10.0-test";
  std::string maker = "Android";
  // Path -> contents; any other path reads as empty, like a missing file.
  std::map<std::string, std::string> system_files;

  int exit_requests = 0;
  std::vector<std::string> opened_pages;   // accepted addresses, in order
  std::vector<std::string> refused_pages;  // addresses that are not http or https
  std::vector<std::string> files_read;     // every path asked for, in order

  std::string version() const override { return version_text; }
  void request_exit() override { ++exit_requests; }
  std::string language() const override { return language_code; }
  std::string os_name() const override { return os; }
  std::string manufacturer() const override { return maker; }
  std::string read_system_text(const std::string& path) override;
  bool open_web_page(const std::string& url) override;
};

}  // namespace testkit
