#pragma once
// JSON text to and from Value. Objects become Value objects, arrays lists,
// every number a double. Parsing never throws: a malformed text, invalid UTF-8
// or nesting deeper than kMaxJsonDepth gives nullopt and, if asked, why.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace rt {

inline constexpr size_t kMaxJsonDepth = 512;

std::optional<Value> parse_json(std::string_view text, std::string* error = nullptr);

// Numbers in their shortest form that reads back (3, 0.5, 1e+21). What JSON
// cannot hold becomes null: unset, NaN, the infinities, clip references, and a
// list or object met again inside itself. Text that is not UTF-8 has its bad
// bytes replaced by U+FFFD.
std::string to_json(const Value& v);

}  // namespace rt
