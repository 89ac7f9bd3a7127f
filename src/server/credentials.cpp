/*
 * Draws ids, codes and passwords from libsodium's random source, and makes and checks password
 * hashes that carry all that a later check needs.
 */
#include "server/credentials.h"

#include <sodium.h>

#include <array>
#include <cstring>

namespace server {
namespace {

constexpr std::string_view kPasswordAlphabet =
    "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";

// Each digit is equally likely. count must be at least 1, since text[0] is written; 9 gives
// 100000000 to 999999999.
std::string random_digits(std::size_t count) {
  std::string text(count, '0');
  text[0] = static_cast<char>('1' + randombytes_uniform(9));
  for (std::size_t i = 1; i < count; ++i)
    text[i] = static_cast<char>('0' + randombytes_uniform(10));
  return text;
}

}  // namespace

HashCost HashCost::interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost HashCost::lowest() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

bool credentials_ready() {
  // The static runs sodium_init once, even when threads meet here; 0 means done now, 1 done
  // before, negative failed.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string new_user_id() { return random_digits(kUserIdDigits); }

std::string new_transfer_code() { return random_digits(kTransferCodeDigits); }

std::string new_transfer_password() {
  std::string text(kTransferPasswordLength, ' ');
  for (char& c : text) {
    c = kPasswordAlphabet[randombytes_uniform(static_cast<uint32_t>(kPasswordAlphabet.size()))];
  }
  return text;
}

std::optional<std::string> hash_password(std::string_view password, HashCost cost) {
  std::array<char, crypto_pwhash_STRBYTES> out{};
  // The text written to out holds the salt and cost as well, so one password hashed twice gives
  // two different texts.
  if (crypto_pwhash_str(out.data(), password.data(), password.size(), cost.ops, cost.memory) != 0) {
    return std::nullopt;  // out of memory
  }
  return std::string(out.data());
}

bool password_matches(std::string_view stored_hash, std::string_view password) {
  // The verifier wants the hash as a terminated text inside a buffer of fixed size.
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  // A size below the buffer's leaves at least one zero behind the copied text, which ends it for
  // the verifier.
  if (stored_hash.empty() || stored_hash.size() >= hash.size()) return false;
  std::memcpy(hash.data(), stored_hash.data(), stored_hash.size());
  return crypto_pwhash_str_verify(hash.data(), password.data(), password.size()) == 0;
}

}  // namespace server
