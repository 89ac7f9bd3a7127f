#pragma once
// The frame scripts the pipes' and the gutter's tables share.

#include <string>

#include "root/game_root.h"
#include "runtime/clip.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/trick_host.h"

namespace game::cube_pipes {

// A body's first frame: registered with the curtain once, at rest.
inline void register_and_stop(rt::Clip& c) {
  mc_push_once(c);
  c.stop();
}

// A trick's first frame: registered with the curtain once and with its host.
inline void register_trick(rt::Clip& c) {
  mc_push_once(c);
  trick_load(c);
}

inline void appear(rt::Clip& c) { trick_on(c); }

// The end of a run: this clip rests at its own label, then the next clip (a
// dotted path from the cube) plays the label. Resting first lets the next clip
// play this one again at once.
inline void pass_on(rt::Clip& c, const char* dotted, const char* label, const char* rest) {
  c.goto_and_stop(rest);
  if (root_of(c)) cube_child(c, dotted).goto_and_play(label);
}

inline rt::Script hand_on(const char* dotted, const char* label, const char* rest) {
  return [dotted, label, rest](rt::Clip& c) { pass_on(c, dotted, label, rest); };
}

}  // namespace game::cube_pipes
