#pragma once
// Secrets the server hands out: user ids, transfer codes and transfer passwords,
// all drawn from the system's secure random source; passwords are kept only as
// salted slow hashes and checked in constant time.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Work of one password hash. A stored hash carries its own cost, so a hash made
// at any cost verifies.
struct HashCost {
  unsigned long long ops = 0;
  std::size_t memory = 0;
  static HashCost interactive();  // for real use
  static HashCost lowest();       // for tests, where many codes are issued
};

// Must hold before anything below is used; safe to call often and from any thread.
bool credentials_ready();

constexpr std::size_t kUserIdDigits = 9;
constexpr std::size_t kTransferCodeDigits = 9;
constexpr std::size_t kTransferPasswordLength = 8;

// Nine digits, the first never 0, so the text reads the same as a number.
std::string new_user_id();
std::string new_transfer_code();
// Letters and digits, without the look-alikes 0/O/o, 1/I/l, to be typed by hand.
std::string new_transfer_password();

std::optional<std::string> hash_password(std::string_view password, HashCost cost);
bool password_matches(std::string_view stored_hash, std::string_view password);

}  // namespace server
