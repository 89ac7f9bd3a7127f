#pragma once
// Where the level markers and hidden medals stand on the timelines of the
// seeds, the ground, the ladder, the pedestals, the pots and the hobbit: one
// table, so the levels these clips can give are read in one place. A marker
// raises its item's level each time its clip's timeline places it anew, so no
// span here holds a frame that a waiting step or a loop passes again.

#include <string_view>
#include <vector>

#include "runtime/clip_table.h"
#include "world/pipe_markers.h"

namespace game {

const std::vector<MarkerSpan>& ground_marker_spans();
// The timeline children of a clip class for its markers and medals.
std::vector<rt::ChildSpec> ground_marker_children(std::string_view clip_class);

}  // namespace game
