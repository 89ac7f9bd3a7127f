#pragma once
// The script or handler now running. Work deferred with `defer` runs, in the
// order queued, when the innermost running script returns; with no script
// running it runs at once.

#include <functional>
#include <vector>

namespace rt {

class ScriptScope {
 public:
  ScriptScope();
  ~ScriptScope();
  ScriptScope(const ScriptScope&) = delete;
  ScriptScope& operator=(const ScriptScope&) = delete;

  static void defer(std::function<void()> fn);
  static bool running();
};

}  // namespace rt
