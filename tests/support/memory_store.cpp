/*
 * Models storage in two layers: the buffered values the game works with, and device_, which
 * changes only when a flush commits. The base class's flush() leads to commit(), which applies the
 * pending changes to device_. relaunch() goes the other way, dropping the buffer and loading it
 * from device_. Lists are copied in both directions, so a later change to the game's list can't
 * reach the device copy.
 */
#include "support/memory_store.h"

namespace support {
namespace {

// The device keeps its own copy of a list, not the game's shared one.
rt::Value device_copy(const rt::Value& v, const std::string& store, const std::string& key) {
  std::shared_ptr<rt::List> items = v.as_list();
  if (!items) return v;
  rt::List texts;
  for (const std::string& t : rt::store_list_texts(*items, store, key)) texts.emplace_back(t);
  return rt::Value::list(std::move(texts));
}

}  // namespace

bool MemoryStore::flush() {
  ++flush_count_;
  return rt::BufferedStore::flush();
}

bool MemoryStore::commit(const rt::StoreChanges& changes) {
  // Refused before anything is touched: device_ and the commit count stay as they were.
  if (refuse_) return false;
  ++commit_count_;
  // The clear comes before the writes, or it would wipe values set after it.
  if (changes.cleared) device_.clear();
  for (const rt::StoreWrite& w : changes.writes) {
    if (w.value) {
      device_[w.key] = device_copy(*w.value, name(), w.key);
    } else {
      // A write without a value is a removal.
      device_.erase(w.key);
    }
  }
  return true;
}

void MemoryStore::relaunch() {
  forget_all();
  for (const auto& [key, value] : device_) load(key, device_copy(value, name(), key));
}

rt::Store& MemoryStoreHost::open(const std::string& name) {
  auto& slot = stores_[name];
  if (!slot) slot = std::make_unique<MemoryStore>(name);
  return *slot;
}

bool MemoryStoreHost::flush_all() {
  bool all = true;
  // flush() stands left of && so that one store's failure doesn't keep the rest from being
  // flushed.
  for (auto& [name, store] : stores_) all = store->flush() && all;
  return all;
}

MemoryStore* MemoryStoreHost::find(const std::string& name) const {
  auto it = stores_.find(name);
  return it == stores_.end() ? nullptr : it->second.get();
}

int MemoryStoreHost::flush_count() const {
  int n = 0;
  for (const auto& [name, store] : stores_) n += store->flush_count();
  return n;
}

void MemoryStoreHost::relaunch() {
  for (auto& [name, store] : stores_) store->relaunch();
}

}  // namespace support
