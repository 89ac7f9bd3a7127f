#pragma once
// The trace log file of a run: every trace line, with the time, appended to a
// file in the data folder (and echoed on standard error when asked). Values of
// fields named like a password or a secret are masked before they are written.

#include <fstream>
#include <string>

#include "runtime/trace.h"

namespace rt {

// The line with every value of a field named like a password or secret masked:
// "pass=abc123" -> "pass=***", "relation_pass: x" -> "relation_pass: ***".
std::string mask_secrets(const std::string& line);

class TraceLog {
 public:
  TraceLog(const std::string& path, bool echo_to_stderr);
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

 private:
  std::ofstream file_;
  TraceSink previous_;
};

}  // namespace rt
