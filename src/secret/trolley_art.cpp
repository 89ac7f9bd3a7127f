// The trolley's pictures: two front and two back tracks joined by four
// crossing tracks, the car riding them, the ball in it or falling behind the
// mask, and the router's falling ball.

#include <algorithm>

#include "clips/palette.h"
#include "secret/trolley.h"

namespace game {

namespace {
constexpr rt::Color kRail = rt::Color::hex(0x6B5B4A);
constexpr rt::Color kCar = rt::Color::hex(0xB0462E);
constexpr rt::Color kBall = rt::Color::hex(0xF2D36B);
constexpr double kFront = 10, kBack = -10, kLeft = -150, kRight = 150;
const double kCrossX[] = {-100, -40, 40, 100};  // crossing tracks 1 to 4

// Where the car stands on a route frame: straight tracks run across, the
// crossing tracks from back to front.
struct Leg {
  int from, to;
  double x0, y0, x1, y1;
};
const Leg kLegs[] = {
    {32, 49, kRight, kFront, kCrossX[3], kFront}, {50, 103, kCrossX[3], kFront, kCrossX[1], kFront},
    {104, 154, kRight, kBack, kCrossX[2], kBack}, {155, 230, kCrossX[2], kBack, kLeft, kBack},
    {231, 286, kCrossX[1], kFront, kLeft, kFront}, {309, 336, kCrossX[0], kBack, kCrossX[0], kFront},
    {337, 368, kCrossX[1], kBack, kCrossX[1], kFront}, {369, 412, kCrossX[2], kBack, kCrossX[2], kFront},
    {413, 467, kCrossX[3], kBack, kCrossX[3], kFront}, {468, 521, kCrossX[1], kFront, kCrossX[3], kFront},
    {522, 576, kCrossX[2], kBack, kRight, kBack},   {587, 656, kLeft, kBack, kCrossX[2], kBack},
    {657, 712, kLeft, kFront, kCrossX[1], kFront},
};
rt::Point car_at(int frame) {
  for (const Leg& l : kLegs)
    if (frame >= l.from && frame <= l.to) {
      const double s = l.to > l.from ? double(frame - l.from) / (l.to - l.from) : 0;
      return {l.x0 + (l.x1 - l.x0) * s, l.y0 + (l.y1 - l.y0) * s};
    }
  return {kLeft, kFront};
}
}  // namespace

void TrolleyMarker::draw(rt::Canvas&) const {}

void TrolleyRoute::draw(rt::Canvas& c) const {
  for (double y : {kFront, kBack}) {
    c.move_to(kLeft, y);
    c.line_to(kRight, y);
    c.stroke(kRail, 2);
  }
  for (double x : kCrossX) {
    c.move_to(x, kBack);
    c.line_to(x, kFront);
    c.stroke(kRail, 1.5);
  }
}

void TrolleyCar::draw(rt::Canvas& c) const {
  const int frame = parent() ? parent()->current_frame() : 1;
  const rt::Point p = car_at(frame);
  const bool facing_right = current_frame() < 80;
  c.save();
  c.transform(rt::Matrix::translate(p.x, p.y));
  c.rect(-9, -4, 18, 6);
  c.fill(kCar, true);
  c.stroke(palette::kInk, 1);
  c.circle(facing_right ? 6 : -6, 3, 2);
  c.fill(palette::kInk);
  c.restore();
}

void TrolleyBody::draw(rt::Canvas& c) const {
  const rt::Clip* car = parent();
  const rt::Clip* route = car ? car->parent() : nullptr;
  const rt::Point p = car_at(route ? route->current_frame() : 1);
  const int f = current_frame();
  if (f < 8 || (f > 24 && f < 50)) return;  // empty, or sucked up
  const double fall = f >= 50 && f < 90 ? (f - 50) * 1.5 : 0;
  c.circle(p.x, p.y - 7 + fall, 3.5);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 0.8);
}

void DropMask::draw(rt::Canvas&) const {}

void BallRouter::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f <= 2) return;
  c.circle(0, -40 + (f % 20) * 4, 4);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 0.8);
}

}  // namespace game
