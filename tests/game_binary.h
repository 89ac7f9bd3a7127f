#pragma once
// The real game binary, headless, on a script, in a data folder of its own that
// outlives each run (so a second run is a restart of the game on the same
// device). Without a server of the test's it talks to a loopback port that
// closes every connection, so no run resolves a host name.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_servers.h"

extern char** environ;

namespace testkit {

struct GameRun {
  int code = -1;
  std::string out, err;
};

inline std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameBinary {
 public:
  GameBinary() {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("quorrel-game-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~GameBinary() { std::filesystem::remove_all(dir_); }
  GameBinary(const GameBinary&) = delete;
  GameBinary& operator=(const GameBinary&) = delete;

  // The game server of the following runs (scheme://host:port).
  void use_server(std::string url) { server_ = std::move(url); }

  GameRun run(const std::string& script, std::vector<std::string> extra = {}) {
    std::string script_file = file("script.txt");
    std::ofstream(script_file) << script;
    std::vector<std::string> args{QUORREL_BINARY, "--headless", "--script", script_file,
                                  "--data-dir", file("data"), "--seed", "11",
                                  "--server", server_.empty() ? nowhere_.url() : server_};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string out = file("out"), err = file("err");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());  // relative files land here
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    GameRun r;
    pid_t pid;
    int status = 0;
    if (posix_spawn(&pid, QUORREL_BINARY, &fa, nullptr, argv.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid && WIFEXITED(status))
      r.code = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&fa);
    r.out = read_all(out), r.err = read_all(err);
    return r;
  }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
  ClosingPort nowhere_;
  std::string server_;
};

}  // namespace testkit
