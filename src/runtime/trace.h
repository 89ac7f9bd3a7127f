#pragma once
// The trace log: diagnostic lines, never a password or another secret.

#include <functional>
#include <string>
#include <string_view>

namespace rt {

void trace(std::string_view line);
// Where trace lines go; by default nowhere. Returns the previous sink.
using TraceSink = std::function<void(std::string_view)>;
TraceSink set_trace_sink(TraceSink sink);

}  // namespace rt
