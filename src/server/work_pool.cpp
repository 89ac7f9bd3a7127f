/*
 * Worker threads take jobs from a shared queue in order of arrival, and stopping hands false to
 * those still waiting before it joins the threads.
 */
#include "server/work_pool.h"

namespace server {

WorkPool::WorkPool(std::size_t threads, std::size_t queue_limit) : queue_limit_(queue_limit) {
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool() { stop(); }

bool WorkPool::try_submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || queue_.size() >= queue_limit_) return false;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void WorkPool::stop() {
  std::deque<Job> left;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Emptied under the lock, so workers find nothing left, and the jobs get false with the mutex
    // free.
    left.swap(queue_);
  }
  wake_.notify_all();
  for (Job& job : left) job(false);
  for (std::thread& t : threads_) {
    if (t.joinable()) t.join();
  }
}

void WorkPool::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // An empty queue here means stopping_ is set.
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job(true);
  }
}

}  // namespace server
