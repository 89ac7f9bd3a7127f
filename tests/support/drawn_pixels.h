#pragma once
// How much of a clip shows: the pixels that it and its children draw on a
// stage-size surface through the real renderer, with every ancestor's placement.

#include <cstdint>

#include "runtime/cairo_canvas.h"
#include "runtime/clip.h"
#include "runtime/render.h"

namespace testkit {

// Draws the clip into the surface as the stage would; nothing when it or an
// ancestor is hidden.
inline void draw_as_on_stage(rt::Surface& s, const rt::Clip& clip) {
  for (const rt::Clip* c = &clip; c; c = c->parent())
    if (!c->visible()) return;
  s.canvas().save();
  if (const rt::Clip* p = clip.parent()) s.canvas().transform(p->global_matrix());
  rt::render_tree(s.canvas(), clip);
  s.canvas().restore();
}

inline int covered_pixels(const rt::Surface& s) {
  const uint8_t* px = s.pixels();
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += px[y * s.stride() + x * 4 + 3] != 0;
  return n;
}

inline int drawn_pixels(const rt::Clip& clip) {
  rt::Surface s(480, 800);
  draw_as_on_stage(s, clip);
  return covered_pixels(s);
}

}  // namespace testkit
