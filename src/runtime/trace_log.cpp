#include "runtime/trace_log.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <regex>

namespace rt {

std::string mask_secrets(const std::string& line) {
  static const std::regex secret(
      R"(((?:pass|secret)\w*["']?\s*[=:]\s*["']?)[^\s"'&,;}]+)",
      std::regex::icase);
  return std::regex_replace(line, secret, "$1***");
}

TraceLog::TraceLog(const std::string& path, bool echo_to_stderr)
    : file_(path, std::ios::app) {
  previous_ = set_trace_sink([this, echo_to_stderr](std::string_view line) {
    std::string safe = mask_secrets(std::string(line));
    if (file_) {
      std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
      file_ << stamp << ' ' << safe << '\n';
      file_.flush();
    }
    if (echo_to_stderr) std::cerr << "trace: " << safe << '\n';
  });
}

TraceLog::~TraceLog() { set_trace_sink(std::move(previous_)); }

}  // namespace rt
