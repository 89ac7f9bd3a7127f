#pragma once
// The trace log: diagnostic lines, never a password or another secret.

#include <functional>
#include <string>
#include <string_view>

namespace rt {

void trace(std::string_view line);
// Where trace lines go; by default nowhere. Returns the previous sink. A new sink
// starts a new run for first_report().
using TraceSink = std::function<void(std::string_view)>;
TraceSink set_trace_sink(TraceSink sink);

// True the first time a key (a clip and what went wrong with it) is reported in
// this run: faults met at every frame are traced once, not once per frame.
bool first_report(std::string_view key);

}  // namespace rt
