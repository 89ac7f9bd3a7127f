#pragma once
// Events by type, to listeners that come and go. A listener is known by a
// key (the name of the function that listens): listening again under the same
// key keeps one, so a handler added on every sign-in attempt runs once.
// Listeners may stop listening, or drop the source itself, while it dispatches.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

template <class Event>
class EventSource {
 public:
  using Handler = std::function<void(const Event&)>;

  EventSource() = default;
  EventSource(const EventSource&) = delete;
  EventSource& operator=(const EventSource&) = delete;
  virtual ~EventSource() { *alive_ = false; }

  void listen(const std::string& type, const std::string& key, Handler handler) {
    for (Listener& l : listeners_)
      if (l.type == type && l.key == key) return;
    listeners_.push_back({type, key, std::make_shared<Handler>(std::move(handler))});
  }

  void unlisten(const std::string& type, const std::string& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
  }

  bool listening(const std::string& type, const std::string& key) const {
    for (const Listener& l : listeners_)
      if (l.type == type && l.key == key) return true;
    return false;
  }

  bool has_listeners(const std::string& type) const {
    for (const Listener& l : listeners_)
      if (l.type == type) return true;
    return false;
  }

  // To the listeners of event.type in the order they came; one removed by an
  // earlier listener of the same dispatch is not called.
  void dispatch(const Event& event) {
    std::vector<std::weak_ptr<Handler>> due;
    for (const Listener& l : listeners_)
      if (l.type == event.type) due.push_back(l.handler);
    std::shared_ptr<bool> alive = alive_;
    for (const std::weak_ptr<Handler>& weak : due) {
      std::shared_ptr<Handler> handler = weak.lock();
      if (!handler) continue;
      (*handler)(event);
      if (!*alive) return;
    }
  }

 private:
  struct Listener {
    std::string type;
    std::string key;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Listener> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
