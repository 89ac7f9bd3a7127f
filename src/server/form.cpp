/*
 * Splits a form body into decoded names and values, then offers strict checks on single fields.
 * Callers go from parse_form to single, and from there to the number or character checks.
 */
#include "server/form.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

// A sign and 19 digits. Longer text is refused even if leading zeros make its value small.
constexpr std::size_t kLongestInteger = 20;  // "-9223372036854775808"

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Refuses an escape cut off at the end, such as "%4", or with a character that is not hex. "%3D"
// gives 3 * 16 + 13 = 61, which is '='.
std::optional<std::string> decode_component(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// Splits before decoding, so an escaped '&' or '=' stays inside its value: "a=1%262" gives a the
// value "1&2". Only the first '=' divides, and a name without one gets an empty value. Repeated
// names are all kept, for single to refuse.
std::optional<Form> parse_form(std::string_view body) {
  Form form;
  while (!body.empty()) {
    std::size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    if (pair.empty()) continue;  // "a=1&&b=2"
    std::size_t eq = pair.find('=');
    auto name = decode_component(pair.substr(0, eq));
    auto value =
        decode_component(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (!name || !value || name->empty()) return std::nullopt;
    form.emplace(std::move(*name), std::move(*value));
  }
  return form;
}

// The view points into form, so it must not outlive it.
std::optional<std::string_view> single(const Form& form, std::string_view name) {
  auto [first, last] = form.equal_range(name);
  if (first == last || std::next(first) != last) return std::nullopt;
  return std::string_view(first->second);
}

std::optional<std::int64_t> parse_integer(std::string_view text, std::int64_t min,
                                          std::int64_t max) {
  if (text.empty() || text.size() > kLongestInteger) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first stray character, so "12x" is caught by end, and a number too big
  // for 64 bits by error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

// True for empty text as well, so a caller that needs a length must test it.
bool all_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool all_letters_and_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

}  // namespace server
