#pragma once
// What keeps the slow password hash of a transfer from being run for nothing:
// wrong passwords are counted per transfer code and per client address (too many
// within the window refuse that code or address until they age out), and a code
// and password that verified are remembered for a few minutes, so the pages of
// one restore check the hash once. A pair is remembered only as a keyed hash
// under a key made at start-up, never as the password.

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class TransferGuard {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMostWrong = 10;
  static constexpr Clock::duration kWrongWindow = std::chrono::minutes(10);
  static constexpr Clock::duration kRememberFor = std::chrono::minutes(5);

  TransferGuard();

  // Too many wrong passwords lately for this code or from this address (empty: none given).
  bool refused(std::string_view code, std::string_view client, Clock::time_point now);
  // Counts one; true when it is the one that starts refusing the code or address.
  bool wrong(std::string_view code, std::string_view client, Clock::time_point now);

  // The transfer the pair verified for, when it did within the last few minutes.
  std::optional<std::int64_t> verified(std::string_view code, std::string_view password,
                                       Clock::time_point now);
  void remember(std::string_view code, std::string_view password, std::int64_t transfer,
                Clock::time_point now);

 private:
  using Times = std::deque<Clock::time_point>;
  std::string pair_key(std::string_view code, std::string_view password) const;
  static bool count(std::unordered_map<std::string, Times>& counts, std::string_view key,
                    Clock::time_point now);
  static std::size_t recent(std::unordered_map<std::string, Times>& counts, std::string_view key,
                            Clock::time_point now);

  struct Verified {
    std::int64_t transfer;
    Clock::time_point until;
  };
  std::mutex mutex_;
  std::string key_;
  std::unordered_map<std::string, Times> wrong_by_code_, wrong_by_client_;
  std::unordered_map<std::string, Verified> verified_;
};

}  // namespace server
