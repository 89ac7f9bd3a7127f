// A flush that returned is on the disk: a child process writes and flushes in
// a loop and is killed with SIGKILL at a random moment, over and over; after
// each kill every reported flush is there, whole, and no flush is half there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>

#include "runtime/sqlite_store.h"
#include "support/store_fixtures.h"

namespace {

using rt::Value;

constexpr int kRounds = 200;
constexpr int kMaxFlushes = 1000;  // per round; a kill always comes long before
constexpr const char* kStoreName = "killed";

// Every round writes the same keys again, so the file stays small; the values
// say which round and which flush wrote them.
int stamp(int round, int i) { return round * kMaxFlushes + i; }
std::string key(const char* what, int i) { return what + std::to_string(i); }

// The padding makes each flush span several pages, so a torn write shows.
Value list_for(int round, int i) {
  return Value::list({"r" + std::to_string(round), "i" + std::to_string(i),
                      std::string(3000, static_cast<char>('a' + (round + i) % 26))});
}

// One flush writes three keys in one transaction; `count` says how many flushes
// of the round are on the disk.
void write_flush(rt::Store& s, int round, int i) {
  s.set(key("k", i), stamp(round, i));
  s.set(key("l", i), list_for(round, i));
  s.set("count", stamp(round, i + 1));
}

// The child: never returns, and skips every destructor and exit handler.
[[noreturn]] void write_until_killed(const std::string& dir, int round, int report_fd) {
  rt::SqliteStoreHost host(dir);
  rt::Store& s = host.open(kStoreName);
  for (int i = 0; i < kMaxFlushes - 1; ++i) {
    write_flush(s, round, i);
    if (!s.flush()) _exit(3);
    if (write(report_fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
  _exit(0);
}

bool read_report(int fd, int& i) {
  return read(fd, &i, sizeof i) == static_cast<ssize_t>(sizeof i);
}

// Checks one round on the disk; returns the stored count.
int check_round(rt::Store& s, int round, const std::set<int>& reported, int count_before) {
  Value count_value = s.get("count");
  int count = count_value.is_unset() ? 0 : count_value.to_int();
  EXPECT_GE(count, count_before) << "round " << round << " lost an earlier round's flushes";
  int on_disk = count > stamp(round, 0) ? count - stamp(round, 0) : 0;
  if (!reported.empty()) {
    EXPECT_GT(on_disk, *reported.rbegin()) << "round " << round;
  }
  for (int i = 0; i < on_disk + 2; ++i) {
    Value k = s.get(key("k", i));
    Value l = s.get(key("l", i));
    if (i < on_disk) {
      EXPECT_TRUE(k.is_number() && k.to_int() == stamp(round, i))
          << "round " << round << " flush " << i;
      EXPECT_TRUE(l.is_list() && l.to_text() == list_for(round, i).to_text())
          << "round " << round << " flush " << i;
    } else {
      EXPECT_TRUE(k.is_unset() || k.to_int() < stamp(round, 0))
          << "round " << round << ": part of flush " << i;
      EXPECT_TRUE(l.is_unset() || l.as_list()->at(0).to_text() != "r" + std::to_string(round))
          << "round " << round << ": part of flush " << i;
    }
  }
  return count;
}

TEST(StoreKill, EveryFlushThatReturnedSurvivesSigkillWhole) {
  support::TempDir dir;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> reports_before_kill(0, 20);
  std::uniform_int_distribution<int> delay_us(0, 1500);
  int count = 0;
  int killed_mid_run = 0;

  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      write_until_killed(dir.path(), round, fds[1]);
    }
    close(fds[1]);

    std::set<int> reported;
    int wait_for = reports_before_kill(rng), i = 0;
    while (static_cast<int>(reported.size()) < wait_for && read_report(fds[0], i)) {
      reported.insert(i);
    }
    usleep(static_cast<useconds_t>(delay_us(rng)));
    kill(child, SIGKILL);
    while (read_report(fds[0], i)) reported.insert(i);  // sent before the kill
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status << " in round " << round;
    killed_mid_run += !reported.empty();

    rt::SqliteStoreHost host(dir.path());
    count = check_round(host.open(kStoreName), round, reported, count);
    if (::testing::Test::HasFailure()) return;
  }

  auto files = std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
  EXPECT_EQ(files, 1) << "only the store file: no journal left behind, nothing moved aside";
  EXPECT_GT(killed_mid_run, kRounds / 2) << "most kills should land between flushes";
}

}  // namespace
