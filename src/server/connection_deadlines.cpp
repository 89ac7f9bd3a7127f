/*
 * Shuts down connections that stay idle past their limit, using one watching thread. A connection
 * is entered by opened(), exempt from working() until answered() gives it a fresh limit, and
 * removed by closed(). One mutex guards the set and the entries' changing fields.
 */
#include "server/connection_deadlines.h"

#include <sys/socket.h>

namespace server {

struct ConnectionDeadlines::Entry {
  int fd;
  std::chrono::milliseconds limit;
  Clock::time_point due;
  bool working = false;
};

ConnectionDeadlines::~ConnectionDeadlines() { stop_watching(); }

ConnectionDeadlines::Entry* ConnectionDeadlines::opened(int fd, std::chrono::milliseconds limit) {
  auto* entry = new Entry{fd, limit, Clock::now() + limit};
  std::lock_guard lock(mutex_);
  entries_.insert(entry);
  return entry;
}

void ConnectionDeadlines::closed(Entry* entry) {
  if (!entry) return;
  {
    // The watcher scans under this lock, so once the entry is erased it can no longer reach it and
    // the delete may follow.
    std::lock_guard lock(mutex_);
    entries_.erase(entry);
  }
  delete entry;
}

void ConnectionDeadlines::working(Entry* entry) {
  if (!entry) return;
  std::lock_guard lock(mutex_);
  entry->working = true;
}

void ConnectionDeadlines::answered(Entry* entry) {
  if (!entry) return;
  std::lock_guard lock(mutex_);
  entry->working = false;
  entry->due = Clock::now() + entry->limit;
}

void ConnectionDeadlines::start_watching() {
  std::lock_guard lock(mutex_);
  if (watching_) return;
  watching_ = true;
  watcher_ = std::thread([this] { watch(); });
}

void ConnectionDeadlines::stop_watching() {
  {
    std::lock_guard lock(mutex_);
    watching_ = false;
  }
  // The lock is released before the join because the watcher needs it to wake and see the flag.
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

void ConnectionDeadlines::watch() {
  std::unique_lock lock(mutex_);
  while (watching_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    Clock::time_point now = Clock::now();
    for (Entry* entry : entries_) {
      if (entry->working || now < entry->due) continue;
      // The event loop sees the end of the stream and closes the connection itself;
      // the socket stays open until then, so its number is not reused meanwhile.
      shutdown(entry->fd, SHUT_RDWR);
      // Keeps later rounds from shutting the same socket down again.
      entry->due = Clock::time_point::max();
    }
  }
}

}  // namespace server
