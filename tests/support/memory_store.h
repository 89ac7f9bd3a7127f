#pragma once
// A store host for tests: stores live in memory, a flush copies a store's
// values to its "device" copy, and a relaunch reads the device copies back.
// Same kinds and the same unset rules as the desktop stores.

#include <map>
#include <memory>
#include <string>

#include "runtime/store.h"

namespace support {

class MemoryStore final : public rt::BufferedStore {
 public:
  using rt::BufferedStore::BufferedStore;

  bool flush() override;
  // Calls of flush(), whether or not anything was pending.
  int flush_count() const { return flush_count_; }
  // Flushes that wrote something to the device.
  int commit_count() const { return commit_count_; }
  // What the device holds: the values as of the last flush that committed.
  const std::map<std::string, rt::Value>& device() const { return device_; }
  // A device that refuses every flush, as a full disk would.
  void refuse_flushes(bool refuse) { refuse_ = refuse; }
  // Forgets everything not flushed, as a restart of the game would.
  void relaunch();

 protected:
  bool commit(const rt::StoreChanges& changes) override;

 private:
  int flush_count_ = 0;
  int commit_count_ = 0;
  bool refuse_ = false;
  std::map<std::string, rt::Value> device_;
};

class MemoryStoreHost final : public rt::StoreHost {
 public:
  rt::Store& open(const std::string& name) override;
  bool flush_all() override;

  // Null when no store of that name was opened.
  MemoryStore* find(const std::string& name) const;
  // Flushes of every store together.
  int flush_count() const;
  void relaunch();

 private:
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace support
