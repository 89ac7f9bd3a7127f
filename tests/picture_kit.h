#pragma once
// Pictures drawn as the stage shows them, for tests that check their pixels.
// With QUORREL_PICTURES set to a folder they are also written there as PNG
// files for a look.

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "runtime/clip.h"
#include "runtime/render.h"

namespace picturekit {

constexpr rt::Color kBackground = rt::Color::hex(0xD1F0FF);

inline rt::Surface draw_stage(const rt::Clip& subject) {
  rt::Surface s(480, 800);
  s.fill(kBackground);
  rt::render_tree(s.canvas(), subject);
  return s;
}

inline void keep(const rt::Surface& s, const std::string& name) {
  const char* dir = std::getenv("QUORREL_PICTURES");
  if (!dir) return;
  s.pixels();  // flushes pending drawing
  cairo_surface_write_to_png(cairo_get_target(s.context()),
                             (std::string(dir) + "/" + name).c_str());
}

}  // namespace picturekit
