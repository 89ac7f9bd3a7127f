#pragma once
// Values in test failure messages, as the driver prints them.

#include <ostream>

#include "runtime/json.h"
#include "runtime/value.h"

namespace rt {
inline void PrintTo(const Value& v, std::ostream* os) {
  *os << (v.is_unset() ? std::string("unset") : to_json(v));
}
}  // namespace rt
