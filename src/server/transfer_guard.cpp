/*
 * Holds two kinds of memory under one mutex: the times of recent wrong passwords, and the pairs
 * that verified a short while ago. wrong() adds to the counts that refused() reads, and remember()
 * stores what verified() looks up. The private helpers take no lock themselves, so the public
 * methods lock before touching a table. Callers pass in the time, and the time lists stay sorted
 * as long as it does not go back.
 */
#include "server/transfer_guard.h"

#include <sodium.h>

#include <algorithm>
#include <iterator>

namespace server {
namespace {

// Past this many keys, those with nothing recent are dropped, so a stream of
// made-up codes or addresses cannot grow the tables without end.
constexpr std::size_t kPruneAbove = 50000;

template <class Map, class Stale>
void prune(Map& map, Stale stale) {
  if (map.size() <= kPruneAbove) return;
  std::erase_if(map, stale);
}

}  // namespace

TransferGuard::TransferGuard() : key_(crypto_generichash_KEYBYTES, '\0') {
  randombytes_buf(key_.data(), key_.size());
}

std::string TransferGuard::pair_key(std::string_view code, std::string_view password) const {
  // The newline marks where the code ends; without it "ab" with "c" and "a" with "bc" would hash
  // alike.
  std::string joined = std::string(code) + '\n' + std::string(password);
  std::string out(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                     reinterpret_cast<const unsigned char*>(joined.data()), joined.size(),
                     reinterpret_cast<const unsigned char*>(key_.data()), key_.size());
  sodium_memzero(joined.data(), joined.size());
  return out;
}

std::size_t TransferGuard::recent(std::unordered_map<std::string, Times>& counts,
                                  std::string_view key, Clock::time_point now) {
  auto it = counts.find(std::string(key));
  if (it == counts.end()) return 0;
  // The oldest times stand in front, so trimming stops at the first one younger than ten minutes.
  Times& times = it->second;
  while (!times.empty() && now - times.front() >= kWrongWindow) times.pop_front();
  return times.size();
}

bool TransferGuard::count(std::unordered_map<std::string, Times>& counts, std::string_view key,
                          Clock::time_point now) {
  std::size_t before = recent(counts, key, now);
  counts[std::string(key)].push_back(now);
  prune(counts, [now](const auto& entry) {
    return entry.second.empty() || now - entry.second.back() >= kWrongWindow;
  });
  // Equality reports the start once: with 9 earlier the tenth gives true, with 10 the next gives
  // false.
  return before + 1 == kMostWrong;
}

bool TransferGuard::refused(std::string_view code, std::string_view client,
                            Clock::time_point now) {
  std::lock_guard lock(mutex_);
  return recent(wrong_by_code_, code, now) >= kMostWrong ||
         (!client.empty() && recent(wrong_by_client_, client, now) >= kMostWrong);
}

bool TransferGuard::wrong(std::string_view code, std::string_view client, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  bool starts = count(wrong_by_code_, code, now);
  // count() stands left of || so that it runs even when starts is already true.
  if (!client.empty()) starts = count(wrong_by_client_, client, now) || starts;
  return starts;
}

std::optional<std::int64_t> TransferGuard::verified(std::string_view code,
                                                    std::string_view password,
                                                    Clock::time_point now) {
  std::string key = pair_key(code, password);
  std::lock_guard lock(mutex_);
  auto it = verified_.find(key);
  if (it == verified_.end() || now >= it->second.until) return std::nullopt;
  // A hit renews the five minutes, so steady use keeps the pair alive.
  it->second.until = now + kRememberFor;
  return it->second.transfer;
}

void TransferGuard::remember(std::string_view code, std::string_view password,
                             std::int64_t transfer, Clock::time_point now) {
  std::string key = pair_key(code, password);
  std::lock_guard lock(mutex_);
  verified_[key] = {transfer, now + kRememberFor};
  prune(verified_, [now](const auto& entry) { return now >= entry.second.until; });
}

}  // namespace server
