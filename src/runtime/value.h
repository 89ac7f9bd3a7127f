#pragma once
// A loosely typed game value: unset, null, boolean, number, text, list, clip
// reference or object. Comparisons and conversions follow the loose rules the
// game's scripts are written against (see tests/value_test.cpp for the table).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/clip_ref.h"

namespace rt {

class Value;
using List = std::vector<Value>;
using Object = std::map<std::string, Value>;

struct Unset {
  bool operator==(const Unset&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

class Value {
 public:
  enum class Kind { kUnset, kNull, kBool, kNumber, kText, kList, kClip, kObject };

  Value() = default;
  Value(Null) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(unsigned n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(unsigned long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(unsigned long long n) : v_(static_cast<double>(n)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::shared_ptr<List> l) : v_(std::move(l)) {}
  Value(ClipRef c) : v_(std::move(c)) {}
  // Without these a clip pointer would silently become a boolean.
  Value(Clip* c) : v_(ClipRef(c)) {}
  Value(const std::shared_ptr<Clip>& c) : v_(ClipRef(c)) {}
  Value(std::shared_ptr<Object> o) : v_(std::move(o)) {}

  static Value null() { return Value(Null{}); }
  static Value list(List items = {});
  static Value object(Object fields = {});

  Kind kind() const;
  bool is_unset() const { return kind() == Kind::kUnset; }
  bool is_null() const { return kind() == Kind::kNull; }
  bool is_bool() const { return kind() == Kind::kBool; }
  bool is_number() const { return kind() == Kind::kNumber; }
  bool is_text() const { return kind() == Kind::kText; }
  bool is_list() const { return kind() == Kind::kList; }
  bool is_clip() const { return kind() == Kind::kClip; }
  bool is_object() const { return kind() == Kind::kObject; }

  // Loose conversions.
  double to_number() const;          // unset -> NaN, null -> 0, "" -> 0, "MAX" -> NaN
  std::string to_text() const;       // numbers in their shortest form that reads back
  bool truthy() const;               // unset, null, false, 0, NaN, "" are false
  int32_t to_int() const;            // truncates; NaN -> 0
  double to_number_or_zero() const;  // to_number, NaN -> 0
  uint32_t to_uint() const;          // wraps like a 32-bit unsigned assignment; NaN -> 0

  // Direct access; the list and object are shared references.
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  std::shared_ptr<List> as_list() const;
  std::shared_ptr<Object> as_object() const;
  Clip* clip() const;
  ClipRef clip_ref() const;
  // Field of an object (unset when absent or not an object).
  Value get(const std::string& key) const;

  // Loose comparisons.
  friend bool operator==(const Value& a, const Value& b) { return loose_equal(a, b); }
  friend bool operator<(const Value& a, const Value& b) { return loose_less(a, b); }
  friend bool operator>(const Value& a, const Value& b) { return loose_less(b, a); }
  friend bool operator<=(const Value& a, const Value& b);
  friend bool operator>=(const Value& a, const Value& b);
  friend Value operator+(const Value& a, const Value& b);

  // Exact identity: same kind and same content (lists and objects by reference).
  bool same(const Value& other) const;

 private:
  static bool loose_equal(const Value& a, const Value& b);
  static bool loose_less(const Value& a, const Value& b);
  std::variant<Unset, Null, bool, double, std::string, std::shared_ptr<List>, ClipRef,
               std::shared_ptr<Object>>
      v_;
};

// Shortest decimal form of a number that reads back to the same double.
std::string number_to_text(double d);
// Loose text-to-number: trims spaces; "" -> 0; anything not a whole number literal -> NaN.
double text_to_number(const std::string& s);

}  // namespace rt
