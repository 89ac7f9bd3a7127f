#pragma once
// A deadline for each request on each open connection: a client that sends a
// request slower than the deadline allows (one byte now and then, never idle
// long enough for the idle timeout) has its connection shut. A request being
// answered is never cut.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace server {

class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;
  struct Entry;

  ConnectionDeadlines() = default;
  ~ConnectionDeadlines();
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // A new connection on socket fd; its first request is due within limit.
  Entry* opened(int fd, std::chrono::milliseconds limit);
  void closed(Entry* entry);
  // The request has arrived whole: not cut while it is answered.
  void working(Entry* entry);
  // Answered: the next request on the connection is due within the limit from now.
  void answered(Entry* entry);

  void start_watching();
  void stop_watching();

 private:
  void watch();

  std::mutex mutex_;
  std::condition_variable wake_;
  bool watching_ = false;
  std::unordered_set<Entry*> entries_;
  std::thread watcher_;
};

}  // namespace server
