/*
 * Runs a program in a child process and collects its exit code and output. The script goes into a
 * file in the given folder, which must already exist, and the child's two output streams go to
 * files beside it that are read back once it has ended.
 */
#include "support/binary_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace testkit {

// A file that can't be opened reads as empty text.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

BinaryRun run_quorrel(const std::string& binary, const std::string& dir, const std::string& script,
                      const std::vector<std::string>& extra) {
  const std::string script_file = dir + "/script.txt";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the child starts.
  std::ofstream(script_file) << script;
  std::vector<std::string> args{binary, "--headless", "--script", script_file, "--data-dir", dir + "/data"};
  args.insert(args.end(), extra.begin(), extra.end());
  // These pointers lead into the strings of args, which must not change from here until the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = dir + "/out", err = dir + "/err";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  BinaryRun r;
  pid_t pid;
  int status = 0;
  // The order guards pid, which is set only by a successful spawn. A child ended by a signal fails
  // WIFEXITED and leaves code at -1.
  if (posix_spawn(&pid, binary.c_str(), &fa, nullptr, argv.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    r.code = WEXITSTATUS(status);
  posix_spawn_file_actions_destroy(&fa);
  r.out = read_file(out), r.err = read_file(err);
  return r;
}

}  // namespace testkit
