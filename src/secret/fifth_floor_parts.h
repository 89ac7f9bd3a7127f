#pragma once
// How the fifth floor's clips reach each other: every send goes by instance
// name from the cube, so a clip that is not there is a traced no-op.

#include "root/game_root.h"
#include "runtime/handle.h"
#include "secret/cube.h"
#include "secret/giant_level.h"
#include "secret/trick_host.h"
#include "secret/trolley_parts.h"

namespace game::fifth {

inline rt::Handle cube_of(const rt::Clip& c) { return rt::Handle(cube_above(c), "cube"); }
inline rt::Handle giant(const rt::Clip& c) { return cube_of(c).child("akuma"); }
inline rt::Handle giant_float(const rt::Clip& c) { return giant(c).child("ttt"); }
inline rt::Handle giant_body(const rt::Clip& c) { return giant_float(c).child("ppp"); }
inline rt::Handle cannon_body(const rt::Clip& c) { return cube_of(c).child("taihou").child("ttt"); }

// The clamped level, or none off the stage.
inline std::optional<int> level_of(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  if (!root) return std::nullopt;
  return akuma_level(*root);
}

inline void both_hands(const rt::Clip& c, const char* label) {
  for (const char* hand : {"te_max_L", "te_max_R"}) giant_body(c).child(hand).goto_and_play(label);
}

}  // namespace game::fifth

namespace game::fifth {

// The trick protocol's frames of a marker: register 1, show 6, stop 15, built 20.
inline constexpr int kBuilt = 20;
inline std::vector<std::pair<int, rt::Script>> trick_frames(rt::Script first = {}) {
  rt::Script reg = first ? first : [](rt::Clip& c) {
    mc_push_once(c);
    trick_load(c);
  };
  return {{1, reg},
          {6, [](rt::Clip& c) { trick_on(c); }},
          {15, [](rt::Clip& c) { c.stop(); }},
          {kBuilt, [](rt::Clip& c) { c.stop(); }}};
}
// A marker grows out of the floor as it appears.
inline std::vector<rt::MotionKey> grow_in() {
  return {{1, 0, 0, 0.2, 0.2}, {6, 0, 0, 0.2, 0.2}, {15}};
}

}  // namespace game::fifth
