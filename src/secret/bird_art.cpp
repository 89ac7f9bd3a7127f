// Pictures of the bird's egg flight: the flying figure with its egg, and the doors.

#include "clips/palette.h"
#include "secret/bird_body.h"

namespace game {

namespace {
constexpr double kEggFall = 82;            // from under the figure down to the roof
constexpr int kEggOut = 7, kDropped = 86;  // the body's frames that give and drop the egg

void egg(rt::Canvas& c, double x, double y) {
  c.ellipse(x, y, 7, 9);
  c.fill(rt::Color::hex(0xFFF8E7), true);
  c.stroke(palette::kInk, 1.2);
}
}  // namespace

// It flies only while its body runs an egg flight; at rest the marker draws the bird.
void BirdFigure::draw(rt::Canvas& c) const {
  const rt::Clip* flight = parent();
  if (!flight || flight->current_frame() <= 1 || flight->current_frame() >= flight->total_frames())
    return;
  const int f = current_frame();
  const rt::Point at = flight_at(f);
  c.save();
  c.transform(rt::Matrix::translate(at.x, at.y));
  c.ellipse(0, -14, 18, 12);
  c.fill(rt::Color::hex(0x4FA3E0), true);
  c.stroke(palette::kInk, 1.5);
  c.circle(-14, -26, 8);
  c.fill(rt::Color::hex(0x4FA3E0), true);
  c.stroke(palette::kInk, 1.5);
  c.move_to(-21, -28), c.line_to(-30, -25), c.line_to(-21, -22), c.close_path();
  c.fill(palette::kButton, true);
  c.stroke(palette::kInk, 1);
  c.circle(-16, -28, 1.8);
  c.fill(palette::kInk);
  c.restore();
  // The egg hangs under it until the drop, then falls to the roof.
  const int step = flight->current_frame();
  if (f < 15 && step >= kEggOut && step < kDropped) egg(c, at.x, at.y + 2);
  if (f >= 15) egg(c, at.x, at.y + 2 + kEggFall * (f - 15) / 9.0);
}

std::optional<rt::Rect> BirdDoor::art_bounds() const { return rt::Rect{-12, -22, 24, 22}; }

void BirdDoor::draw(rt::Canvas& c) const {
  c.move_to(-11, 0), c.line_to(-11, -12), c.line_to(0, -21), c.line_to(11, -12), c.line_to(11, 0),
      c.close_path();
  c.fill(rt::Color::hex(0x8D5A2B), true);
  c.stroke(palette::kInk, 1.5);
  c.circle(6, -8, 1.6);
  c.fill(palette::kGold);
}

}  // namespace game
