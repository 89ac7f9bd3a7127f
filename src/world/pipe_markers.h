#pragma once
// Where the level markers and hidden medals stand on the timelines of the pipe,
// ball, spring and placeholder clips: one table, so the levels an item can
// reach are read in one place. A level marker raises its item's level each
// time its clip's timeline places it anew, so no span here holds a frame that
// a waiting replay steps back over.

#include <string_view>
#include <vector>

#include "runtime/clip_table.h"

namespace game {

struct MarkerSpan {
  const char* clip;  // class name of the clip whose timeline holds it
  const char* name;  // instance name: the level variable, or the medal key
  bool medal;        // a hidden medal rather than a level marker
  int first, last;   // frame span on the clip's timeline
  const char* why;   // the step it marks
};

const std::vector<MarkerSpan>& marker_spans();
// The timeline children of a clip class for its markers and medals.
std::vector<rt::ChildSpec> marker_children(std::string_view clip_class);
// The same from any table of spans, for the other clips of the world.
std::vector<rt::ChildSpec> marker_children(const std::vector<MarkerSpan>& spans,
                                           std::string_view clip_class);

}  // namespace game
