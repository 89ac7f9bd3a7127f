#pragma once
// Named persistent key-value stores. `set` changes a value in memory; `flush`
// makes every change of the store durable in one transaction. A key never
// written reads as unset. Stored values are numbers, texts, booleans or lists
// of texts; anything else given to `set` is kept as its closest kind.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

class Store {
 public:
  virtual ~Store() = default;

  virtual const std::string& name() const = 0;
  // Unset for a key never written (or removed, or cleared).
  virtual Value get(const std::string& key) const = 0;
  virtual bool has(const std::string& key) const = 0;
  // In memory only until the next flush.
  virtual void set(const std::string& key, const Value& v) = 0;
  virtual void remove(const std::string& key) = 0;
  // Every key goes; on the device at the next flush, like a set.
  virtual void clear() = 0;
  virtual std::vector<std::string> keys() const = 0;
  // Commits every pending change in one transaction before it returns. False
  // when the device refused; the changes then stay pending for the next flush.
  virtual bool flush() = 0;
};

class StoreHost {
 public:
  virtual ~StoreHost() = default;
  // The same object for the same name, for the host's whole life.
  virtual Store& open(const std::string& name) = 0;
  // Flushes every open store; false when any flush failed.
  virtual bool flush_all() = 0;
};

// One pending write: a value, or nullopt for a removal.
struct StoreWrite {
  std::string key;
  std::optional<Value> value;
};

// What a flush hands to the device: optionally "drop everything first", then
// the writes in key order.
struct StoreChanges {
  bool cleared = false;
  std::vector<StoreWrite> writes;
  bool empty() const { return !cleared && writes.empty(); }
};

// The in-memory half every store shares: values, kinds kept to the stored
// ones, and the changes since the last successful commit. Subclasses only say
// how to make the changes durable.
class BufferedStore : public Store {
 public:
  explicit BufferedStore(std::string name) : name_(std::move(name)) {}

  const std::string& name() const override { return name_; }
  Value get(const std::string& key) const override;
  bool has(const std::string& key) const override;
  void set(const std::string& key, const Value& v) override;
  void remove(const std::string& key) override;
  void clear() override;
  std::vector<std::string> keys() const override;
  bool flush() override;

 protected:
  // Makes the changes durable, all or nothing. Values are already of a
  // stored kind; list items may have been changed through the shared list.
  virtual bool commit(const StoreChanges& changes) = 0;
  // Puts a value read back from the device, without making it pending.
  void load(const std::string& key, Value v);
  // Drops every value and every pending change, before loading afresh.
  void forget_all();

 private:
  StoreChanges pending_changes() const;
  void remember_committed(const StoreChanges& changes);

  std::string name_;
  std::map<std::string, Value> values_;
  bool cleared_ = false;
  std::set<std::string> dirty_;
  // A list is shared with the game, which may change it in place; its items
  // as last committed tell a flush whether it changed since.
  std::map<std::string, std::vector<std::string>> committed_lists_;
};

// The items of a stored list as texts; items of another kind are converted
// with a trace line naming the store and key.
std::vector<std::string> store_list_texts(const List& items, const std::string& store,
                                          const std::string& key);

}  // namespace rt
