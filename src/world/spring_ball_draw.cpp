// Pictures of the spring and the ball: silver coils on a plate, mushrooms on
// the coils, the ball bouncing along or dropping in; the ball rolling into the
// pipe or off the edge of the cube.

#include <algorithm>

#include "clips/palette.h"
#include "runtime/canvas.h"
#include "world/pipe_art.h"
#include "world/spring_ball.h"

namespace game {

namespace {

using pipe_art::ball;
using pipe_art::progress;

constexpr rt::Color kSilver = rt::Color::hex(0xB0BEC5);
constexpr rt::Color kSilverDark = rt::Color::hex(0x546E7A);

void coil(rt::Canvas& c, double x, double y, double height, double width) {
  c.move_to(x, y);
  for (int k = 1; k <= 6; ++k)
    c.line_to(x + (k % 2 ? width / 2 : -width / 2), y - height * k / 6.0);
  c.stroke(kSilverDark, 2.4, true);
  c.stroke(kSilver, 1.2);
}

}  // namespace

// ---- the spring ------------------------------------------------------------------------

std::optional<rt::Rect> Spring::art_bounds() const {
  if (current_frame() < 2) return std::nullopt;
  return rt::Rect{-70, -34, 140, 40};
}

void Spring::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  if (f < 22) {  // dropping in
    const double y = -80 * (1 - progress(f, 2, 21));
    coil(c, 0, y, 20, 10);
    return;
  }
  c.rounded_rect(-70, 0, 140, 6, 2);
  c.fill(on_the_pedestal() ? kSilver : rt::Color::hex(0x9E9E9E), true);
  c.stroke(kSilverDark, 1.5);
}

void SpringChain::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= 49 && f <= 67) {  // the ball bounces along the chain
    const double t = progress(f, 49, 67);
    const double hop = t * 3 - static_cast<int>(t * 3);
    ball(c, -20 + 40 * t, -28 - 22 * hop * (1 - hop) * 4);
  } else if (f >= 69) {  // the ball drops in and stays
    const double t = progress(f, 69, 85);
    ball(c, 0, -50 + 36 * t, 5 * (1 - 0.3 * t));
  }
}

std::optional<rt::Rect> SpringLink::art_bounds() const { return rt::Rect{-3, -30, 6, 30}; }

void SpringLink::draw(rt::Canvas& c) const {
  coil(c, 0, 0, 22, 5);
  if (current_frame() == 2) {  // a mushroom on top
    c.move_to(-5, -22), c.curve_to(-5, -30, 5, -30, 5, -22), c.close_path();
    c.fill(rt::Color::hex(0xE53935), true);
    c.stroke(palette::kInk, 0.8);
    c.circle(-1.5, -25, 1), c.fill(palette::kWhite);
    c.circle(2, -24, 0.8), c.fill(palette::kWhite);
  }
}

// ---- the balls -------------------------------------------------------------------------

void PipeBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1 || f == 13) return;
  if (parent() && parent()->current_frame() >= 120) return;  // the ring ball shows instead
  const double y = f <= 11 ? -30 * (1 - progress(f, 2, 11)) : 0;
  ball(c, 0, y);
}

void FallingBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1 || f >= 70) return;
  if (f <= 10) return ball(c, 30 * progress(f, 2, 10), 0);
  const double t = f - 10;
  const double y = 0.2 * t * t;
  if (y > 420) return;
  ball(c, 30 + 0.8 * t, y);
}

}  // namespace game
