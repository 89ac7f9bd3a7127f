#pragma once
// Reading a request's form variables strictly: a body that does not decode, a
// field given twice, a number with stray characters or out of range all count
// as unreadable, never as a guess.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using Form = std::multimap<std::string, std::string, std::less<>>;

// application/x-www-form-urlencoded: pairs split at '&', '+' as a blank, %XX
// escapes. Nothing for a broken escape or a name that is empty.
std::optional<Form> parse_form(std::string_view body);

// The value of a field given exactly once; nothing when it is missing or repeated.
std::optional<std::string_view> single(const Form& form, std::string_view name);

// A decimal integer, an optional '-' and digits only, within [min, max].
std::optional<std::int64_t> parse_integer(std::string_view text, std::int64_t min,
                                          std::int64_t max);

bool all_digits(std::string_view text);
bool all_letters_and_digits(std::string_view text);

}  // namespace server
