#pragma once
// A fixed set of threads for slow work (the password hash) with a bounded
// queue: a job that finds the queue full is refused at once, so a burst of slow
// requests costs a bounded amount of CPU and memory and the caller can answer.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkPool {
 public:
  // A job runs once with true, or with false when the pool stops before it ran.
  using Job = std::function<void(bool run)>;

  WorkPool(std::size_t threads, std::size_t queue_limit);
  ~WorkPool();  // stops
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  // False when the queue is full or the pool has stopped; the job is then not kept.
  bool try_submit(Job job);
  // Waits for the jobs that are running; those still queued get false.
  void stop();

 private:
  void work();

  std::size_t queue_limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
