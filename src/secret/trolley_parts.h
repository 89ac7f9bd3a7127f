#pragma once
// What the trolley's clips share: their way up to the marker and the cube, and
// the moves every stop of the route makes.

#include "root/game_root.h"
#include "runtime/clip.h"
#include "secret/cube.h"
#include "secret/trolley.h"

namespace game::trolley {

template <class T>
T* ancestor(const rt::Clip& c) {
  for (rt::Clip* p = c.parent(); p; p = p->parent())
    if (auto* t = rt::as<T>(p)) return t;
  return nullptr;
}
inline TrolleyMarker* marker_of(const rt::Clip& c) { return ancestor<TrolleyMarker>(c); }

// Station 0 only when the store says 0; any other value is station 1.
inline int station(GameRoot* root) {
  return root && root->S_medal().get("torokko_ichi") == rt::Value(0) ? 0 : 1;
}

// Rest height for the body, the rattle stopped: every hop, drop and arrival.
inline void still(const rt::Clip& inside) {
  if (TrolleyMarker* m = marker_of(inside)) {
    m->goto_F();
    m->child("scpt_gatagoto").goto_and_stop("stay");
  }
}

}  // namespace game::trolley
