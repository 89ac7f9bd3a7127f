#pragma once
// Drawing helpers shared by the pictures of the pipe, the ball and the spring.

#include <algorithm>

#include "clips/palette.h"
#include "runtime/canvas.h"

namespace game::pipe_art {

inline constexpr rt::Color kBall = rt::Color::hex(0xE53935);

// How far a stretch of frames has run, 0 at `from` to 1 at `to`.
inline double progress(int frame, int from, int to) {
  return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

// The red ball with a highlight.
inline void ball(rt::Canvas& c, double x, double y, double r = 5) {
  c.circle(x, y, r);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 1);
  c.circle(x - r / 3, y - r / 3, r / 3);
  c.fill(rt::Color::hex(0xFFFFFF, 0.7));
}

}  // namespace game::pipe_art
