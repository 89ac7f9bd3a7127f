#pragma once
// Runs the real game binary headless on a script, in a data folder of the caller's.

#include <string>
#include <vector>

namespace testkit {

struct BinaryRun {
  int code = -1;  // exit code; -1 when the binary did not exit by itself
  std::string out, err;
};

// `quorrel --headless --script <dir>/script.txt --data-dir <dir>/data` plus `extra`.
BinaryRun run_quorrel(const std::string& binary, const std::string& dir, const std::string& script,
                      const std::vector<std::string>& extra = {});

std::string read_file(const std::string& path);

}  // namespace testkit
