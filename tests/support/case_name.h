#pragma once
// Cases of table-driven tests print as their name in GoogleTest's messages
// ("Retry"), not as the bytes of the struct. A test file brings this in with
// `using testkit::PrintTo;` beside its case structs.

#include <ostream>

namespace testkit {

template <class Case>
  requires requires(const Case& c) { c.name; } || requires(const Case& c) { c.button; } ||
           requires(const Case& c) { c.entry; } || requires(const Case& c) { c.lang; } ||
           requires(const Case& c) { c.mode; } || requires(const Case& c) { c.key; }
void PrintTo(const Case& c, std::ostream* os) {
  if constexpr (requires { c.name; }) *os << c.name;
  else if constexpr (requires { c.button; }) *os << c.button;
  else if constexpr (requires { c.entry; }) *os << c.entry;
  else if constexpr (requires { c.lang; }) *os << c.lang;
  else if constexpr (requires { c.mode; }) *os << c.mode;
  else *os << c.key;
}

}  // namespace testkit
