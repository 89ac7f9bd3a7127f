#pragma once
// Helpers of the store tests: a temporary folder and a trace-line catcher.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace.h"

namespace support {

// A fresh folder under the system's temporary folder, removed with its files.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorrel-store-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Collects the trace lines written while it lives.
class TraceLines {
 public:
  TraceLines() {
    previous_ = rt::set_trace_sink([this](std::string_view l) { lines_.emplace_back(l); });
  }
  ~TraceLines() { rt::set_trace_sink(std::move(previous_)); }
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  int count_containing(std::string_view part) const {
    int n = 0;
    for (const std::string& l : lines_) n += l.find(part) != std::string::npos;
    return n;
  }
  std::string all() const {
    std::string out;
    for (const std::string& l : lines_) out += l + "\n";
    return out;
  }

 private:
  rt::TraceSink previous_;
  std::vector<std::string> lines_;
};

}  // namespace support
