#pragma once
// What a transfer code and password may hold. The input fields filter what is
// typed, but a pasted text or a server's reply does not pass a filter, so the
// same rules are checked in code before anything is sent or shown.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace game {

struct TransferRules {
  size_t code_max = 12;  // digits
  size_t pass_max = 16;  // ASCII letters and digits
};

inline bool ValidTransferCode(std::string_view code, const TransferRules& rules = {}) {
  if (code.empty() || code.size() > rules.code_max) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  return true;
}

inline bool ValidTransferPassword(std::string_view pass, const TransferRules& rules = {}) {
  if (pass.empty() || pass.size() > rules.pass_max) return false;
  for (char c : pass) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

// A reply's code or password as the text to show: a text as it came, a whole
// non-negative number in its digits; none for anything else.
inline std::optional<std::string> TransferText(const rt::Value& v) {
  if (const std::string* text = v.text()) return *text;
  if (!v.is_number()) return std::nullopt;
  // Past 2^53 a number is no longer the one the server wrote.
  const double d = v.to_number();
  if (!std::isfinite(d) || d < 0 || std::trunc(d) != d || d > 9007199254740992.0)
    return std::nullopt;
  return std::to_string(static_cast<int64_t>(d));
}

}  // namespace game
