/*
 * Turns JSON text into a Value and back. For parsing, the library's SAX parser calls ValueBuilder
 * for each token, and the builder hangs each value on the innermost open container; a handler that
 * returns false stops the parse. Writing walks the Value recursively, appending to one string,
 * with a set of the containers on the current path.
 */
#include "runtime/json.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace rt {

namespace {

using nlohmann::json;

// Builds the Value straight from the parser's events, so no exception is
// involved and the depth can be bounded before anything recurses on it.
class ValueBuilder {
 public:
  bool null() { return add(Value::null()); }
  bool boolean(bool b) { return add(Value(b)); }
  // Integers beyond 2^53 can lose precision here: 9007199254740993 becomes 9007199254740992.
  bool number_integer(json::number_integer_t n) { return add(Value(static_cast<double>(n))); }
  bool number_unsigned(json::number_unsigned_t n) { return add(Value(static_cast<double>(n))); }
  bool number_float(json::number_float_t d, const json::string_t&) { return add(Value(d)); }
  bool string(json::string_t& s) { return add(Value(std::move(s))); }
  bool binary(json::binary_t&) { return fail("binary data is not JSON"); }
  bool start_object(size_t) { return open(Value::object()); }
  bool key(json::string_t& k) {
    // The parser reports a key before its value, so add() finds it here when the value arrives.
    open_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(Value::list()); }
  bool end_array() { return close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
    return fail(e.what());
  }

  Value& result() { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Container {
    Value value;
    std::string key;  // of the object field that comes next
  };

  // With nothing open the value is the root. In an object a repeated key overwrites, so
  // {"a":1,"a":2} leaves 2.
  bool add(Value v) {
    if (open_.empty()) {
      root_ = std::move(v);
    } else if (auto list = open_.back().value.as_list()) {
      list->push_back(std::move(v));
    } else {
      (*open_.back().value.as_object())[open_.back().key] = std::move(v);
    }
    return true;
  }
  bool open(Value container) {
    // With 512 containers open, the next one is refused before it is attached.
    if (open_.size() >= kMaxJsonDepth) {
      return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    // The parent gets a copy and the stack keeps another; both must share one list or object, so
    // that later add() calls fill what the parent holds.
    add(container);
    open_.push_back({std::move(container), {}});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  Value root_;
  std::vector<Container> open_;
  std::string error_;
};

void write_text(const std::string& s, std::string& out) {
  // The library adds the quotes and escapes; its default error handler would throw on bad UTF-8.
  out += json(s).dump(-1, ' ', false, json::error_handler_t::replace);
}

// `open` holds the lists and objects being written, to cut cycles.
void write(const Value& v, std::string& out, std::set<const void*>& open) {
  switch (v.kind()) {
    case Value::Kind::kBool:
      out += v.truthy() ? "true" : "false";
      return;
    case Value::Kind::kNumber: {
      double d = v.to_number();
      out += std::isfinite(d) ? number_to_text(d) : "null";
      return;
    }
    case Value::Kind::kText:
      write_text(*v.text(), out);
      return;
    case Value::Kind::kList: {
      auto list = v.as_list();
      // A list already on the path means a cycle: break leads to the null below, so a list holding
      // only itself gives [null].
      if (!open.insert(list.get()).second) break;
      out += '[';
      for (size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ',';
        write((*list)[i], out, open);
      }
      out += ']';
      // Taking it off the path lets a list used twice side by side be written both times.
      open.erase(list.get());
      return;
    }
    case Value::Kind::kObject: {
      auto object = v.as_object();
      if (!open.insert(object.get()).second) break;
      out += '{';
      bool first = true;
      for (const auto& [key, field] : *object) {
        if (!first) out += ',';
        first = false;
        write_text(key, out);
        out += ':';
        write(field, out, open);
      }
      out += '}';
      open.erase(object.get());
      return;
    }
    case Value::Kind::kUnset:
    case Value::Kind::kNull:
    case Value::Kind::kClip:
      break;
  }
  out += "null";
}

}  // namespace

std::optional<Value> parse_json(std::string_view text, std::string* error) {
  ValueBuilder builder;
  bool ok = false;
  try {
    // Text left after the first value fails the parse too, so "1 2" gives nullopt.
    ok = json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  if (!ok) {
    if (error) *error = builder.error();
    return std::nullopt;
  }
  return std::move(builder.result());
}

std::string to_json(const Value& v) {
  std::string out;
  std::set<const void*> open;
  write(v, out, open);
  return out;
}

}  // namespace rt
