#include "runtime/script_scope.h"

#include <exception>
#include <string>

#include "runtime/trace.h"

namespace rt {
namespace {
// One thread runs every script, so one stack of queues serves every stage.
std::vector<std::vector<std::function<void()>>>& queues() {
  static std::vector<std::vector<std::function<void()>>> q;
  return q;
}
}  // namespace

ScriptScope::ScriptScope() { queues().emplace_back(); }

ScriptScope::~ScriptScope() {
  auto pending = std::move(queues().back());
  queues().pop_back();
  for (auto& fn : pending) {
    ScriptScope inner;  // work deferred by deferred work runs right after it
    try {
      fn();
    } catch (const std::exception& e) {
      trace(std::string("deferred work failed: ") + e.what());
    }
  }
}

void ScriptScope::defer(std::function<void()> fn) {
  if (queues().empty()) {
    ScriptScope inner;
    fn();
    return;
  }
  queues().back().push_back(std::move(fn));
}

bool ScriptScope::running() { return !queues().empty(); }

}  // namespace rt
