// The real window on a virtual X display (Xvfb, driven by xdotool, both
// installed by scripts/test): the game shows its window and reaches the title,
// a tap on the title is taken, and the back key twice ends the game cleanly.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/store_fixtures.h"
#include "support/test_servers.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

template <class F>
bool within_seconds(int seconds, F done) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// A child process; killed when it is still running at the end.
class Child {
 public:
  Child(std::vector<std::string> args, const std::vector<std::string>& env, const std::string& out,
        int display_fd = -1) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = env;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    if (display_fd >= 0) posix_spawn_file_actions_adddup2(&fa, display_fd, 3);
    if (posix_spawnp(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
  }
  ~Child() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  // The exit code once it has ended by itself within the time; -1 otherwise.
  int wait_exit(int seconds) {
    int status = 0;
    const bool ended = within_seconds(seconds, [&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended) return -1;
    done_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

// Runs a command to its end; its output.
std::string output_of(std::vector<std::string> args, const std::vector<std::string>& env,
                      const std::string& out) {
  Child c(std::move(args), env, out);
  if (!c.started() || c.wait_exit(20) != 0) return "";
  return read_all(out);
}

TEST(WindowOnX, TheTitleTakesATapAndTheBackKeyEndsTheGame) {
  support::TempDir dir;
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const std::vector<std::string> base_env = {
      "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
      "HOME=" + dir.file("home")};
  Child xvfb({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
             base_env, dir.file("xvfb.log"), pipe_fds[1]);
  close(pipe_fds[1]);
  ASSERT_TRUE(xvfb.started()) << "Xvfb is missing (scripts/test installs it)";
  std::string number;
  char ch = 0;
  while (read(pipe_fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(pipe_fds[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << read_all(dir.file("xvfb.log"));

  std::vector<std::string> env = base_env;
  env.push_back("DISPLAY=:" + number);
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  testkit::ClosingPort nowhere;
  const std::string log = dir.file("game.log");
  Child game({QUORREL_BINARY, "--data-dir", dir.file("data"), "--server", nowhere.url(),
              "--verbose"},
             env, log);
  ASSERT_TRUE(game.started());

  // At the title its check-in signs up.
  ASSERT_TRUE(within_seconds(60, [&] { return count_of(read_all(log), "signup ->") == 1; }))
      << read_all(log);
  const std::string window =
      output_of({"xdotool", "search", "--sync", "--onlyvisible", "--name", "quorrel"}, env,
                dir.file("search.out"));
  ASSERT_FALSE(window.empty()) << "no window shown (is xdotool installed?)";
  const std::string id = window.substr(0, window.find('\n'));
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the title's curtain opens

  // A tap on the title button: with no user id it signs up too.
  output_of({"xdotool", "mousemove", "--window", id, "240", "520", "click", "1"}, env,
            dir.file("tap.out"));
  EXPECT_TRUE(within_seconds(20, [&] { return count_of(read_all(log), "signup ->") == 2; }))
      << read_all(log);

  // The back key opens the quit dialog, and again ends the game.
  output_of({"xdotool", "key", "--window", id, "Escape"}, env, dir.file("key1.out"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  output_of({"xdotool", "key", "--window", id, "Escape"}, env, dir.file("key2.out"));
  EXPECT_EQ(game.wait_exit(20), 0) << read_all(log);
  EXPECT_EQ(count_of(read_all(log), "ALSA"), 0);
}

}  // namespace
