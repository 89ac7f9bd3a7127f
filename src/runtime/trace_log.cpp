/*
 * Installs itself as the trace sink, then masks, stamps and appends each line, moving to a fresh
 * file at the cap. The length is read from disk once and counted in size_ afterwards. The
 * destructor puts the previous sink back, so nested logs must end in reverse order.
 */
#include "runtime/trace_log.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <regex>
#include <system_error>

namespace rt {
namespace {

// Only a line that names a password or a secret can hold one: the others skip the regex.
bool may_hold_secret(std::string_view line) {
  // Only the line's letters are lowered, so the word must be given in lower case.
  auto names = [line](std::string_view word) {
    return std::search(line.begin(), line.end(), word.begin(), word.end(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           }) != line.end();
  };
  return names("pass") || names("secret");
}

}  // namespace

std::string mask_secrets(const std::string& line) {
  if (!may_hold_secret(line)) return line;
  // Group 1 keeps the name, the separator and an opening quote: pass="x1" becomes pass="***".
  static const std::regex secret(R"(((?:pass|secret)\w*["']?\s*[=:]\s*["']?)[^\s"'&,;}]+)",
                                 std::regex::icase);
  return std::regex_replace(line, secret, "$1***");
}

TraceLog::TraceLog(const std::string& path, bool echo_to_stderr, std::uintmax_t cap)
    : path_(path), cap_(cap) {
  std::error_code error;
  std::uintmax_t found = std::filesystem::file_size(path_, error);
  if (!error) size_ = found;
  if (size_ >= cap_) rotate();
  file_.open(path_, std::ios::app);
  previous_ = set_trace_sink([this, echo_to_stderr](std::string_view line) {
    std::string safe = mask_secrets(std::string(line));
    write(safe);
    if (echo_to_stderr) std::cerr << "trace: " << safe << '\n';
  });
}

TraceLog::~TraceLog() { set_trace_sink(std::move(previous_)); }

void TraceLog::write(std::string_view line) {
  if (!file_) return;
  const char* time = stamp();
  std::uintmax_t length = std::char_traits<char>::length(time) + 1 + line.size() + 1;
  // An empty file takes even a line longer than the cap, since rotating could not make room for
  // it.
  if (size_ > 0 && size_ + length > cap_) {
    // Closed before the rename, or the stream would keep the old file open.
    file_.close();
    rotate();
    file_.open(path_, std::ios::app);
    if (!file_) return;
  }
  file_ << time << ' ' << line << '\n';
  file_.flush();
  size_ += length;
}

void TraceLog::rotate() {
  std::error_code error;
  std::filesystem::rename(path_, path_ + ".1", error);
  // If the rename fails, the full file is deleted so that the cap still holds.
  if (error) std::filesystem::remove(path_, error);
  size_ = 0;
}

const char* TraceLog::stamp() {
  // The zone is read once per second at most, not once per line.
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (now != stamped_second_) {
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp_, sizeof stamp_, "%Y-%m-%d %H:%M:%S", &local);
    stamped_second_ = now;
  }
  return stamp_;
}

}  // namespace rt
