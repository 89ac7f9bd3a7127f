// The float machine's pictures: a saucer with a dome and a propeller, the
// ball aboard and falling from it; the window into the cube with its key, its
// back hole and the bouncing ball.

#include <algorithm>
#include <cmath>

#include "clips/palette.h"
#include "secret/float_machine.h"

namespace game {

namespace {
constexpr rt::Color kHull = rt::Color::hex(0x7E8FA6);
constexpr rt::Color kHullLight = rt::Color::hex(0xC9D6E6);
constexpr rt::Color kDome = rt::Color::hex(0xBDE7F5, 0.85);
constexpr rt::Color kBall = rt::Color::hex(0xF2D36B);
constexpr rt::Color kInside = rt::Color::hex(0x2B3550);
constexpr rt::Color kFrame = rt::Color::hex(0x8A6B45);
constexpr rt::Color kKey = rt::Color::hex(0xF5C542);

void ball(rt::Canvas& c, double x, double y) {
  c.circle(x, y, 4);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 0.9);
}

// Frames of a fall from the machine's hold: from its first frame, 5 units a frame.
struct Fall {
  int first, end;
};
constexpr Fall kFalls[] = {{16, 31}, {40, 54}, {58, 70}, {80, 110}};
}  // namespace

// ---- the machine ------------------------------------------------------------------------

std::optional<rt::Rect> FloatMachine::art_bounds() const { return rt::Rect{-24, -22, 48, 34}; }

void FloatMachine::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // The propeller turns on every frame of a run.
  const double blade = 12 * std::cos(f * 0.9);
  c.move_to(-blade, -20), c.line_to(blade, -20);
  c.stroke(palette::kInk, 2);
  c.move_to(0, -20), c.line_to(0, -12);
  c.stroke(palette::kInk, 1.5);
  c.ellipse(0, -5, 10, 8);  // the dome
  c.fill(kDome, true);
  c.stroke(palette::kInk, 1);
  c.ellipse(0, 2, 22, 6);  // the hull
  c.fill(kHull, true);
  c.stroke(palette::kInk, 1.4);
  for (double x : {-12.0, 0.0, 12.0}) {
    c.circle(x, 2, 1.8);
    c.fill(kHullLight);
  }
  // Arriving balls drop into the dome from above.
  if (f > 20 && f < float_frames::kArrivalEnd) ball(c, 0, -60 + (f - 20) * 5.5);
}

void FloatInner::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 5) return ball(c, 0, 13);  // held under the hull
  for (const Fall& fall : kFalls)
    if (f >= fall.first && f < fall.end) return ball(c, 0, 13 + (f - fall.first) * 5.0);
}

// ---- the window --------------------------------------------------------------------------

std::optional<rt::Rect> SeeThroughWindow::art_bounds() const { return rt::Rect{-38, -36, 76, 72}; }

void SeeThroughWindow::draw(rt::Canvas& c) const {
  c.rounded_rect(-38, -36, 76, 72, 4);
  c.fill(kFrame, true);
  c.stroke(palette::kInk, 1.4);
  c.rect(-32, -30, 64, 60);
  c.fill(kInside, true);
  c.stroke(palette::kInk, 1);
  // The inside shelf the ball bounces along, and the glass's shine.
  c.move_to(-32, -8), c.line_to(32, -8);
  c.stroke(kHullLight, 1.2);
  c.move_to(-26, 22), c.line_to(-14, -24);
  c.stroke(rt::Color::hex(0xFFFFFF, 0.25), 3);
}

void BouncingBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2 || f >= 60) return;
  // Hops along the shelf onto the key (frame 13), then on into the back hole.
  if (f <= 13) {
    const double s = (f - 2) / 11.0;
    return ball(c, 36 * s, 8 * s - 22 * std::sin(s * 3.14159));
  }
  const double s = std::min(1.0, (f - 13) / 37.0);
  const double hop = std::fabs(std::sin(s * 3 * 3.14159)) * 12 * (1 - s);
  ball(c, 36 + 2 * s, 8 + 36 * s - hop);
}

std::optional<rt::Rect> WindowPiece::art_bounds() const { return rt::Rect{-9, -5, 18, 10}; }

void WindowPiece::draw(rt::Canvas& c) const {
  if (class_name() == float_cls::kKey) {  // a golden key: bow and bit
    c.circle(-5, 0, 4);
    c.fill(kKey, true);
    c.stroke(palette::kInk, 1);
    c.rect(-1, -1.2, 10, 2.4);
    c.fill(kKey, true);
    c.stroke(palette::kInk, 0.8);
    c.rect(6, 1, 2, 3);
    c.fill(kKey);
    return;
  }
  c.ellipse(0, 0, 9, 4);  // the hole down to the gutter
  c.fill(palette::kBlack, true);
  c.stroke(kHullLight, 1);
}

}  // namespace game
