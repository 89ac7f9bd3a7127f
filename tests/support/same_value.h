#pragma once
// A strict check for stored values: the same kind and the same value, so 0 and
// "0" (or 0 and "") differ, as they do on the device.

#include <gtest/gtest.h>

#include "support/value_print.h"

namespace testkit {

inline testing::AssertionResult Same(const rt::Value& actual, const rt::Value& expected) {
  if (actual.same(expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " where "
                                     << testing::PrintToString(expected) << " was expected";
}

}  // namespace testkit
