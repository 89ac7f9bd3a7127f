#pragma once
// Native extensions of the device, reached by id. A context is made per
// extension id; the game calls its functions by name with plain arguments and
// hears back through status events (a code and a level text). Statuses never
// arrive inside the call that caused them: they are queued and delivered by
// pump(), which the app runs in tick step 2 beside the network's.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/value.h"

namespace rt {

struct ExtensionStatus {
  std::string code;
  std::string level;
};

namespace extension_detail {
struct ContextCore;
struct StatusQueue;
}  // namespace extension_detail

// Given to a native side when its context is made: what it emits reaches that
// context's handler on a later pump. Safe to keep and use after the context
// or the bridge has gone; the status is then dropped.
class StatusSink {
 public:
  StatusSink() = default;
  void emit(std::string code, std::string level) const;

 private:
  friend class ExtensionBridge;
  std::weak_ptr<extension_detail::ContextCore> target_;
  std::weak_ptr<extension_detail::StatusQueue> queue_;
};

// The native side of one context: its functions by name.
class NativeExtension {
 public:
  virtual ~NativeExtension() = default;
  // The function's result (null for one that gives nothing); nullopt when the
  // extension has no function of that name.
  virtual std::optional<Value> call(const std::string& function, const List& args) = 0;
};

// One extension context. Released when it goes.
class ExtensionContext {
 public:
  using StatusHandler = std::function<void(const ExtensionStatus&)>;

  ~ExtensionContext();
  ExtensionContext(const ExtensionContext&) = delete;
  ExtensionContext& operator=(const ExtensionContext&) = delete;

  const std::string& id() const;
  // The native function's result. Unset, with a trace line, for a function the
  // extension lacks, one that failed, or a released context.
  Value call(const std::string& function, const List& args = {});
  // The one listener of this context's statuses; replaces the previous one.
  void on_status(StatusHandler handler);
  // Ends the native side; statuses not yet delivered are dropped.
  void release();
  bool released() const;

 private:
  friend class ExtensionBridge;
  explicit ExtensionContext(std::shared_ptr<extension_detail::ContextCore> core);
  std::shared_ptr<extension_detail::ContextCore> core_;
};

class ExtensionBridge {
 public:
  // Makes the native side of a new context of the given context type.
  using Factory = std::function<std::unique_ptr<NativeExtension>(const std::string& context_type,
                                                                 StatusSink status)>;

  ExtensionBridge();
  ~ExtensionBridge();
  ExtensionBridge(const ExtensionBridge&) = delete;
  ExtensionBridge& operator=(const ExtensionBridge&) = delete;

  // Makes the extension of that id available; replaces one installed before.
  void install(const std::string& id, Factory make);
  bool installed(const std::string& id) const;

  // Null, with a trace line, when no extension of that id is installed or its
  // native side cannot be made: the device's "no context".
  std::unique_ptr<ExtensionContext> create_context(const std::string& id,
                                                   const std::string& context_type = "");

  // Delivers the statuses emitted before this call, in the order emitted, to
  // contexts not released; those emitted meanwhile wait for the next pump.
  void pump();
  // Statuses waiting for a pump.
  size_t pending() const;
  // Lives exactly as long as this bridge: a key no later bridge shares, even
  // one made at the same address.
  std::weak_ptr<const void> identity() const { return queue_; }

 private:
  std::map<std::string, Factory> factories_;
  std::shared_ptr<extension_detail::StatusQueue> queue_;
};

}  // namespace rt
