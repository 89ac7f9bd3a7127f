#pragma once
// A scripted native extension for tests: it answers calls from a table,
// records every call, and emits the statuses the test gives, which arrive on
// the bridge's next pump as a device's do.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/extensions.h"

namespace testkit {

class FakeExtension {
 public:
  struct Call {
    std::string function;
    rt::List args;
  };

  FakeExtension();

  // Every context made of it under that id shares this script and record.
  void install(rt::ExtensionBridge& bridge, const std::string& id);

  // A function's result; functions without one answer null.
  void answer(const std::string& function, rt::Value result);
  // Statuses emitted each time the function is called.
  void emit_on(const std::string& function, std::string code, std::string level);
  // A status from the newest live context, unasked; false when none is live.
  bool emit(std::string code, std::string level);
  // Only these functions exist (the rest give "no such function"); empty: all do.
  void only_functions(std::set<std::string> names);
  // The native side is missing: no context can be made.
  void refuse_contexts(bool refuse);

  const std::vector<Call>& calls() const;
  // The names of the calls, in order.
  std::vector<std::string> functions_called() const;
  // The context type of each context made, in order.
  const std::vector<std::string>& context_types() const;
  int contexts_live() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace testkit
