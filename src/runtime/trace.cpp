/*
 * Passes each line to one shared sink, or drops it when none is set; reported keys last until the
 * sink is replaced. Nothing here locks.
 */
#include "runtime/trace.h"

#include <unordered_set>

namespace rt {
namespace {
TraceSink& sink() {
  static TraceSink s;
  return s;
}
std::unordered_set<std::string>& reported() {
  static std::unordered_set<std::string> keys;
  return keys;
}
}  // namespace

void trace(std::string_view line) {
  if (sink()) sink()(line);
}

TraceSink set_trace_sink(TraceSink s) {
  TraceSink old = std::move(sink());
  sink() = std::move(s);
  reported().clear();
  return old;
}

bool first_report(std::string_view key) { return reported().emplace(key).second; }

}  // namespace rt
