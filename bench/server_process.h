#pragma once
// The game server binary for the benchmarks: on a free loopback port with a
// fresh database, stopped by SIGTERM. QUORREL_BENCH_SERVER names another server
// binary to measure (an older build, for a comparison).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "support/raw_http.h"
#include "support/store_fixtures.h"

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

inline const char* server_binary() {
  const char* other = std::getenv("QUORREL_BENCH_SERVER");
  return other && *other ? other : QUORREL_SERVER_BINARY;
}

// The server binary on a free port with a fresh database; SIGTERM at the end.
class ServerProcess {
 public:
  ServerProcess() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{server_binary(), "--port", "0", "--db", dir_.file("server.db")};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    started_ = Clock::now();
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    listening_ = Clock::now() - started_;
    std::smatch m;
    if (std::regex_search(line, m, std::regex(":([0-9]+)$"))) port_ = std::stoi(m[1]);
  }
  ~ServerProcess() { terminate(); }

  int port() const { return port_; }
  // A new player's id, or empty.
  std::string sign_up() const {
    testkit::RawConnection c(port_);
    auto reply = c.post("/quorrel/tool/signup", "api=quorrel&version=1.0.0");
    if (!reply) return {};
    return nlohmann::json::parse(reply->body, nullptr, false).value("usrId", "");
  }
  Clock::duration listening_after() const { return listening_; }
  // SIGTERM, and how long the process took to exit; a process that has not
  // exited after 10 s is killed, so a run stays bounded in time.
  Clock::duration terminate() {
    if (pid_ <= 0) return {};
    const auto sent = Clock::now();
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() - sent > std::chrono::seconds(10)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      usleep(2000);
    }
    pid_ = 0;
    return Clock::now() - sent;
  }

 private:
  support::TempDir dir_;
  pid_t pid_ = 0;
  int port_ = 0;
  Clock::time_point started_;
  Clock::duration listening_{};
};

}  // namespace bench
