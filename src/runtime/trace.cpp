#include "runtime/trace.h"

namespace rt {
namespace {
TraceSink& sink() {
  static TraceSink s;
  return s;
}
}  // namespace

void trace(std::string_view line) {
  if (sink()) sink()(line);
}

TraceSink set_trace_sink(TraceSink s) {
  TraceSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace rt
