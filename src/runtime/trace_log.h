#pragma once
// The trace log file of a run: every trace line, with the local time, appended
// to a file in the data folder (and echoed on standard error when asked). Values
// of fields named like a password or a secret are masked before they are
// written. The file is kept under a size cap: when a line would pass it, the
// file becomes the one older file (path + ".1", replacing the one before) and a
// fresh file goes on.

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

#include "runtime/trace.h"

namespace rt {

// The line with every value of a field named like a password or secret masked:
// "pass=abc123" -> "pass=***", "relation_pass: x" -> "relation_pass: ***".
std::string mask_secrets(const std::string& line);

class TraceLog {
 public:
  static constexpr std::uintmax_t kDefaultCap = 1 << 20;

  TraceLog(const std::string& path, bool echo_to_stderr, std::uintmax_t cap = kDefaultCap);
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

 private:
  void write(std::string_view line);
  void rotate();
  const char* stamp();

  std::string path_;
  std::uintmax_t cap_;
  std::uintmax_t size_ = 0;
  std::ofstream file_;
  std::time_t stamped_second_ = -1;
  char stamp_[32] = {};
  TraceSink previous_;
};

}  // namespace rt
