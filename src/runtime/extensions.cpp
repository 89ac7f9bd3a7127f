/*
 * Connects named native extensions to the game and carries their statuses back through a queue.
 * create_context() makes a shared core, gives the factory a sink that points weakly at the core
 * and the bridge's queue, and wraps the core in an ExtensionContext. Calls run at once; emit()
 * only appends, and pump() later passes the statuses to the handlers. Since sinks and queued items
 * hold weak pointers, they neither keep a context alive nor dangle after it. There is no locking,
 * so all of this belongs on one thread.
 */
#include "runtime/extensions.h"

#include <exception>
#include <utility>

#include "runtime/trace.h"

namespace rt {
namespace extension_detail {

struct ContextCore {
  std::string id;
  // Empty once released; call() checks the flag before using it.
  std::unique_ptr<NativeExtension> native;
  ExtensionContext::StatusHandler handler;
  bool released = false;
};

struct StatusQueue {
  struct Item {
    std::weak_ptr<ContextCore> target;
    ExtensionStatus status;
  };
  std::deque<Item> items;
};

}  // namespace extension_detail

using extension_detail::ContextCore;
using extension_detail::StatusQueue;

namespace {

std::string what_of(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void StatusSink::emit(std::string code, std::string level) const {
  std::shared_ptr<StatusQueue> queue = queue_.lock();
  std::shared_ptr<ContextCore> target = target_.lock();
  if (!queue || !target || target->released) return;
  queue->items.push_back({target, {std::move(code), std::move(level)}});
}

ExtensionContext::ExtensionContext(std::shared_ptr<ContextCore> core) : core_(std::move(core)) {}

ExtensionContext::~ExtensionContext() { release(); }

const std::string& ExtensionContext::id() const { return core_->id; }

Value ExtensionContext::call(const std::string& function, const List& args) {
  if (core_->released) {
    trace("extension " + core_->id + ": " + function + " called after release");
    return {};
  }
  try {
    if (std::optional<Value> result = core_->native->call(function, args)) return *result;
    trace("extension " + core_->id + " has no function " + function);
  } catch (...) {
    trace("extension " + core_->id + ": " + function +
          " failed: " + what_of(std::current_exception()));
  }
  return {};
}

void ExtensionContext::on_status(StatusHandler handler) {
  if (!core_->released) core_->handler = std::move(handler);
}

void ExtensionContext::release() {
  if (core_->released) return;
  // The flag goes first: the native side's destructor may emit or release again, and both then
  // return at once.
  core_->released = true;
  core_->handler = nullptr;
  // Moved out first, so a status the native side emits as it goes is dropped.
  std::unique_ptr<NativeExtension> native = std::move(core_->native);
  native.reset();
}

bool ExtensionContext::released() const { return core_->released; }

ExtensionBridge::ExtensionBridge() : queue_(std::make_shared<StatusQueue>()) {}

ExtensionBridge::~ExtensionBridge() = default;

void ExtensionBridge::install(const std::string& id, Factory make) {
  factories_[id] = std::move(make);
}

bool ExtensionBridge::installed(const std::string& id) const { return factories_.count(id) != 0; }

std::unique_ptr<ExtensionContext> ExtensionBridge::create_context(const std::string& id,
                                                                  const std::string& context_type) {
  auto factory = factories_.find(id);
  if (factory == factories_.end()) {
    trace("extension " + id + " is not installed; no context");
    return nullptr;
  }
  auto core = std::make_shared<ContextCore>();
  core->id = id;
  StatusSink sink;
  sink.target_ = core;
  sink.queue_ = queue_;
  try {
    // A status emitted during the making is queued already; the caller can still set a handler
    // before the next pump.
    core->native = factory->second(context_type, sink);
  } catch (...) {
    trace("extension " + id + " cannot be started: " + what_of(std::current_exception()));
  }
  // Reached for a factory that threw as well as one that returned null; pump() later skips
  // statuses queued for the abandoned core.
  if (!core->native) {
    trace("extension " + id + " gave no context");
    return nullptr;
  }
  // The constructor is private, so make_unique can't reach it.
  return std::unique_ptr<ExtensionContext>(new ExtensionContext(std::move(core)));
}

void ExtensionBridge::pump() {
  std::deque<StatusQueue::Item> due;
  // Swapping empties the queue first. With two statuses due and a handler that emits a third, this
  // loop still ends after two.
  due.swap(queue_->items);
  for (StatusQueue::Item& item : due) {
    // The lock keeps the core alive through the handler, even if that destroys the context. A
    // status with no handler set is dropped, not kept for later.
    std::shared_ptr<ContextCore> target = item.target.lock();
    // A handler may release this context or another; a copy of the handler
    // outlives its own replacement.
    if (!target || target->released || !target->handler) continue;
    ExtensionContext::StatusHandler handler = target->handler;
    try {
      handler(item.status);
    } catch (...) {
      trace("extension " + target->id + ": status " + item.status.code +
            " handler failed: " + what_of(std::current_exception()));
    }
  }
}

size_t ExtensionBridge::pending() const { return queue_->items.size(); }

}  // namespace rt
