/*
 * Converts, compares and adds values of mixed kinds by the loose rules of the scripts. Decisions
 * start from kind(), and mixed operands then meet through to_number or to_text, which the
 * comparisons and + build on. Lists and objects sit behind shared pointers, so copies of a value
 * share their contents, and equality asks whether it is the same list or object, not whether the
 * items match.
 */
#include "runtime/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

#include "runtime/clip.h"

namespace rt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoTo32 = 4294967296.0;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes the digits without their prefix: "ff" gives 15 * 16 + 15 = 255. Summing in a double means
// a long text loses precision instead of wrapping.
double parse_hex(std::string_view digits) {
  if (digits.empty()) return kNaN;
  double n = 0;
  for (char c : digits) {
    int d = hex_digit(c);
    if (d < 0) return kNaN;
    n = n * 16 + d;
  }
  return n;
}

double parse_decimal(std::string_view s) {
  // from_chars would also take "inf" and "nan"; the loose rules only know digits here.
  if (s.empty() || !(s.front() == '.' || (s.front() >= '0' && s.front() <= '9'))) return kNaN;
  double n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be read: "12px" stops at the p and is NaN.
  if (end != s.data() + s.size()) return kNaN;
  if (ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity, underflow as zero; strtod says which.
    return std::strtod(std::string(s).c_str(), nullptr);
  }
  if (ec != std::errc()) return kNaN;
  return n;
}

// Numbers as the scripts print them: plain digits between 1e-7 and 1e21, exponent form outside.
std::string format_finite(double d) {
  char buf[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // 0.1 comes out as 1e-01.
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.') digits += c;
  }
  int exponent = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());
  int k = static_cast<int>(digits.size());
  int n = exponent + 1;  // the value is 0.digits * 10^n

  std::string out = negative ? "-" : "";
  // 150 has digits 15, k = 2 and n = 3, so one zero is added.
  if (k <= n && n <= 21) {
    out += digits;
    out.append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // 12.5 has digits 125 and n = 2, so the point goes after the second digit.
    out += digits.substr(0, static_cast<size_t>(n));
    out += '.';
    out += digits.substr(static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.0015 has digits 15 and n = -2, so two zeros go in front.
    out += "0.";
    out.append(static_cast<size_t>(-n), '0');
    out += digits;
  } else {
    // 1.5e21 has n = 22, past the plain range, and prints as 1.5e+21.
    out += digits.substr(0, 1);
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += n - 1 < 0 ? '-' : '+';
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

uint32_t wrap_to_uint32(double d) {
  if (!std::isfinite(d)) return 0;
  // Reduced before the cast, because casting a double outside the range of uint32_t is undefined.
  // The fraction is cut towards 0; -1 becomes 4294967295 and 4294967296 becomes 0.
  double m = std::fmod(std::trunc(d), kTwoTo32);
  if (m < 0) m += kTwoTo32;
  return static_cast<uint32_t>(m);
}

std::string list_to_text(const List& items) {
  // A list that holds itself prints its inner self as empty instead of recursing forever.
  thread_local std::set<const List*> printing;
  if (!printing.insert(&items).second) return "";
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    // to_text comes back here for an inner list, so nesting is flattened: [1, [2, 3]] prints
    // 1,2,3.
    out += items[i].to_text();
  }
  // Taken out again so that a list held twice side by side prints both times; only a list inside
  // itself is cut.
  printing.erase(&items);
  return out;
}

}  // namespace

// The special cases must go first, as format_finite expects digits and an exponent.
std::string number_to_text(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == 0) return "0";  // also -0
  return format_finite(d);
}

double text_to_number(const std::string& text) {
  std::string_view s = trim(text);
  // Empty or blank text is 0, not NaN.
  if (s.empty()) return 0;
  // Tested before the sign is removed, so "-0x10" goes to parse_decimal, which stops at the x and
  // gives NaN.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return parse_hex(s.substr(2));
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  double n = s == "Infinity" ? std::numeric_limits<double>::infinity() : parse_decimal(s);
  return negative ? -n : n;
}

Value Value::list(List items) { return Value(std::make_shared<List>(std::move(items))); }

Value Value::object(Object fields) { return Value(std::make_shared<Object>(std::move(fields))); }

Value::Kind Value::kind() const {
  // A reference to a clip that has gone reads as null.
  if (const auto* ref = std::get_if<ClipRef>(&v_)) return *ref ? Kind::kClip : Kind::kNull;
  // Relies on Kind listing its values in the same order as the alternatives of v_; a change to one
  // needs the same change to the other.
  return static_cast<Kind>(v_.index());
}

// Only NaN becomes 0; an infinity passes through.
double Value::to_number_or_zero() const {
  const double d = to_number();
  return std::isnan(d) ? 0 : d;
}

double Value::to_number() const {
  switch (kind()) {
    case Kind::kUnset:
      return kNaN;
    case Kind::kNull:
      return 0;
    case Kind::kBool:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::kNumber:
      return std::get<double>(v_);
    case Kind::kText:
      return text_to_number(std::get<std::string>(v_));
    case Kind::kList:
      // A list counts as its text does: [] gives 0, [7] gives 7, and [1, 2] gives NaN because of
      // the comma.
      return text_to_number(to_text());
    case Kind::kClip:
    case Kind::kObject:
      return kNaN;
  }
  return kNaN;
}

std::string Value::to_text() const {
  switch (kind()) {
    case Kind::kUnset:
      return "undefined";
    case Kind::kNull:
      return "null";
    case Kind::kBool:
      return std::get<bool>(v_) ? "true" : "false";
    case Kind::kNumber:
      return number_to_text(std::get<double>(v_));
    case Kind::kText:
      return std::get<std::string>(v_);
    case Kind::kList:
      return list_to_text(*std::get<std::shared_ptr<List>>(v_));
    case Kind::kClip:
      return "[object " + clip()->class_name() + "]";
    case Kind::kObject:
      return "[object Object]";
  }
  return "";
}

// Text is judged by length alone, so "0" and "false" are true, and so is an empty list.
bool Value::truthy() const {
  switch (kind()) {
    case Kind::kUnset:
    case Kind::kNull:
      return false;
    case Kind::kBool:
      return std::get<bool>(v_);
    case Kind::kNumber: {
      double d = std::get<double>(v_);
      return d != 0 && !std::isnan(d);
    }
    case Kind::kText:
      return !std::get<std::string>(v_).empty();
    case Kind::kList:
    case Kind::kClip:
    case Kind::kObject:
      return true;
  }
  return false;
}

// The same 32 bits as to_uint, read as signed: 4294967295 becomes -1.
int32_t Value::to_int() const { return static_cast<int32_t>(wrap_to_uint32(to_number())); }

uint32_t Value::to_uint() const { return wrap_to_uint32(to_number()); }

// Hands out the shared list itself, so a change made through it shows in every value holding it;
// null for another kind.
std::shared_ptr<List> Value::as_list() const {
  const auto* l = std::get_if<std::shared_ptr<List>>(&v_);
  return l ? *l : nullptr;
}

std::shared_ptr<Object> Value::as_object() const {
  const auto* o = std::get_if<std::shared_ptr<Object>>(&v_);
  return o ? *o : nullptr;
}

Clip* Value::clip() const {
  const auto* ref = std::get_if<ClipRef>(&v_);
  return ref ? ref->get() : nullptr;
}

ClipRef Value::clip_ref() const {
  const auto* ref = std::get_if<ClipRef>(&v_);
  return ref ? *ref : ClipRef();
}

// A missing key and a value that is no object both read as unset.
Value Value::get(const std::string& key) const {
  const auto* o = std::get_if<std::shared_ptr<Object>>(&v_);
  if (!o) return Value();
  auto it = (*o)->find(key);
  return it == (*o)->end() ? Value() : it->second;
}

bool Value::loose_equal(const Value& a, const Value& b) {
  Kind ka = a.kind();
  Kind kb = b.kind();
  auto absent = [](Kind k) { return k == Kind::kUnset || k == Kind::kNull; };
  // Unset and null equal each other and nothing else, so null does not equal 0 although it
  // converts to 0.
  if (absent(ka) || absent(kb)) return absent(ka) && absent(kb);
  // A boolean becomes 1 or 0 and the comparison starts again, so true equals the text "1" but not
  // "true". Each round removes one boolean, so this ends.
  if (ka == Kind::kBool) return loose_equal(Value(a.to_number()), b);
  if (kb == Kind::kBool) return loose_equal(a, Value(b.to_number()));
  bool a_scalar = ka == Kind::kNumber || ka == Kind::kText;
  bool b_scalar = kb == Kind::kNumber || kb == Kind::kText;
  if (ka == Kind::kText && kb == Kind::kText) return *a.text() == *b.text();
  if (a_scalar && b_scalar) return a.to_number() == b.to_number();  // NaN equals nothing
  // Left here is a pair with at least one list, object or clip; a list therefore never equals its
  // own text.
  return a.same(b);
}

// Two texts compare by bytes, so "10" is less than "9"; with a number on either side both are
// compared as numbers.
bool Value::loose_less(const Value& a, const Value& b) {
  if (a.is_text() && b.is_text()) return *a.text() < *b.text();
  return a.to_number() < b.to_number();  // false when either is NaN
}

bool operator<=(const Value& a, const Value& b) {
  if (a.is_text() && b.is_text()) return *a.text() <= *b.text();
  // Not written as "b is not less than a", which would be true for NaN.
  return a.to_number() <= b.to_number();
}

bool operator>=(const Value& a, const Value& b) { return b <= a; }

// Only a text operand joins: "1" + 2 is "12", while the lists [1] + [2] add up to 3.
Value operator+(const Value& a, const Value& b) {
  if (a.is_text() || b.is_text()) return Value(a.to_text() + b.to_text());
  return Value(a.to_number() + b.to_number());
}

bool Value::same(const Value& other) const {
  Kind k = kind();
  if (k != other.kind()) return false;
  switch (k) {
    case Kind::kUnset:
    case Kind::kNull:
      return true;
    case Kind::kBool:
      return std::get<bool>(v_) == std::get<bool>(other.v_);
    case Kind::kNumber: {
      double x = std::get<double>(v_);
      double y = std::get<double>(other.v_);
      // Here NaN matches NaN, unlike in loose_equal.
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    case Kind::kText:
      return *text() == *other.text();
    case Kind::kList:
      return as_list() == other.as_list();
    case Kind::kClip:
      return clip() == other.clip();
    case Kind::kObject:
      return as_object() == other.as_object();
  }
  return false;
}

}  // namespace rt
