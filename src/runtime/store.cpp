/*
 * Buffers a store's values in memory and works out what a flush has to write. Changes are tracked
 * by key in dirty_, and a clear by cleared_. Lists stay shared with the game and can change
 * without a call to set, so committed_lists_ keeps the texts last committed for comparison. flush
 * gathers the changes, hands them to the subclass's commit, and updates this record only when that
 * succeeds.
 */
#include "runtime/store.h"

#include "runtime/trace.h"

namespace rt {
namespace {

// Values are never traced: a store may hold a secret.
void trace_kind(const std::string& store, const std::string& key, const char* given,
                const char* kept) {
  trace("store " + store + ": key '" + key + "' given " + given + ", kept as " + kept);
}

bool all_texts(const List& items) {
  for (const Value& item : items) {
    if (!item.is_text()) return false;
  }
  return true;
}

bool same_texts(const List& items, const std::vector<std::string>& texts) {
  if (items.size() != texts.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string* t = items[i].text();
    // An item that is not a text is compared by its text form, the form in which it would be
    // stored.
    if (t ? *t != texts[i] : items[i].to_text() != texts[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> store_list_texts(const List& items, const std::string& store,
                                          const std::string& key) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  bool converted = false;
  for (const Value& item : items) {
    if (const std::string* t = item.text()) {
      texts.push_back(*t);
    } else {
      texts.push_back(item.to_text());
      converted = true;
    }
  }
  // One trace line for the whole list, however many items were converted.
  if (converted) trace_kind(store, key, "a list with items that are not texts", "texts");
  return texts;
}

Value BufferedStore::get(const std::string& key) const {
  auto it = values_.find(key);
  // A missing key gives an unset Value; has tells whether the key is there.
  return it == values_.end() ? Value() : it->second;
}

bool BufferedStore::has(const std::string& key) const { return values_.count(key) > 0; }

void BufferedStore::set(const std::string& key, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::kUnset:
      remove(key);
      return;
    case Value::Kind::kNull:
      trace_kind(name_, key, "null", "unset");
      remove(key);
      return;
    case Value::Kind::kBool:
    case Value::Kind::kNumber:
    case Value::Kind::kText: {
      // The same value again changes nothing, so the next flush writes nothing for it.
      auto it = values_.find(key);
      if (it != values_.end() && it->second.same(v)) return;
      values_[key] = v;
      break;
    }
    case Value::Kind::kList: {
      // The list stays shared with the caller, as the game expects: changes made
      // through it reach the device with the next flush.
      std::shared_ptr<List> items = v.as_list();
      if (all_texts(*items)) {
        // A list that was committed is compared with what the device holds at the flush.
        bool compared = !cleared_ && !dirty_.count(key) && committed_lists_.count(key);
        values_[key] = v;
        // Not marked dirty: pending_changes compares it with the committed texts. Setting an equal
        // list again thus writes nothing. After a clear, or with the key already dirty, that
        // comparison is not made and the key must be marked.
        if (compared) return;
      } else {
        // A converted list is a new one, so later changes to the caller's list do not reach the
        // store.
        List texts;
        for (const std::string& t : store_list_texts(*items, name_, key)) texts.emplace_back(t);
        values_[key] = Value::list(std::move(texts));
      }
      break;
    }
    case Value::Kind::kClip:
      trace_kind(name_, key, "a clip reference", "text");
      values_[key] = Value(v.to_text());
      break;
    case Value::Kind::kObject:
      trace_kind(name_, key, "an object", "text");
      values_[key] = Value(v.to_text());
      break;
  }
  dirty_.insert(key);
}

void BufferedStore::remove(const std::string& key) {
  // Marked even when the key is not in memory, because the file may hold a row for it that was
  // read as unset.
  values_.erase(key);
  dirty_.insert(key);
}

void BufferedStore::clear() {
  values_.clear();
  // Earlier changes no longer matter, as the clear covers them; only keys touched from now on are
  // written after it.
  dirty_.clear();
  cleared_ = true;
}

std::vector<std::string> BufferedStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

bool BufferedStore::flush() {
  StoreChanges changes = pending_changes();
  if (changes.empty()) return true;
  // On failure cleared_ and dirty_ stay as they are, so the next flush tries the same changes
  // again along with newer ones.
  if (!commit(changes)) return false;
  remember_committed(changes);
  cleared_ = false;
  dirty_.clear();
  return true;
}

void BufferedStore::load(const std::string& key, Value v) {
  if (std::shared_ptr<List> items = v.as_list()) {
    // Rows come from the device, so the key is not dirty; a list's texts are recorded as the state
    // to compare with.
    committed_lists_[key] = store_list_texts(*items, name_, key);
  }
  values_[key] = std::move(v);
}

void BufferedStore::forget_all() {
  values_.clear();
  dirty_.clear();
  committed_lists_.clear();
  cleared_ = false;
}

StoreChanges BufferedStore::pending_changes() const {
  StoreChanges changes;
  changes.cleared = cleared_;
  // Works on a copy, since lists changed in place are added below. After a clear they are not
  // looked for: values_ was emptied, and whatever was set since is dirty.
  std::set<std::string> keys = dirty_;
  if (!cleared_) {
    for (const auto& [key, texts] : committed_lists_) {
      if (keys.count(key)) continue;
      auto it = values_.find(key);
      if (it == values_.end()) continue;
      std::shared_ptr<List> items = it->second.as_list();
      // Example: ["a"] was committed and the game pushed "b" through its own handle. The sizes 2
      // and 1 differ, so the key is written.
      if (items && !same_texts(*items, texts)) keys.insert(key);
    }
  }
  changes.writes.reserve(keys.size());
  for (const std::string& key : keys) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      // A key removed after a clear is gone already.
      if (!cleared_) changes.writes.push_back({key, std::nullopt});
    } else {
      changes.writes.push_back({key, it->second});
    }
  }
  return changes;
}

void BufferedStore::remember_committed(const StoreChanges& changes) {
  // The old lists go first, then those just written are recorded, in the same order as the device
  // saw them.
  if (changes.cleared) committed_lists_.clear();
  for (const StoreWrite& w : changes.writes) {
    std::shared_ptr<List> items = w.value ? w.value->as_list() : nullptr;
    if (items) {
      std::vector<std::string> texts;
      texts.reserve(items->size());
      // The texts are copied and not shared: a record that followed the live list would always
      // equal it and hide every change.
      for (const Value& item : *items) texts.push_back(item.to_text());
      committed_lists_[w.key] = std::move(texts);
    } else {
      // The key was removed or now holds another kind, so there is no list left to compare.
      committed_lists_.erase(w.key);
    }
  }
}

}  // namespace rt
