// Pictures of the movable router: a little cart on wheels carrying its square,
// black at rest, green, yellow or blue when drawn, flickering while it shuffles.

#include "clips/palette.h"
#include "secret/router.h"
#include "world/hobbit_art.h"

namespace game {

namespace {
constexpr rt::Color kCart = rt::Color::hex(0x78909C);
constexpr rt::Color kSquareColours[] = {rt::Color::hex(0x212121), rt::Color::hex(0x43A047),
                                        rt::Color::hex(0xFDD835), rt::Color::hex(0x1E88E5)};
}  // namespace

void RouterCarrier::draw(rt::Canvas& c) const {
  c.rect(-12, -2, 24, 7);
  c.fill(kCart, true);
  c.stroke(palette::kInk, 0.8);
  for (double x : {-7.0, 7.0}) {
    c.circle(x, 6, 2.5);
    c.fill(palette::kInk);
  }
  // The ball rides on top while the carrier is on a route.
  const int f = current_frame();
  const bool carrying = (f >= 3 && f <= 75) || (f >= 85 && f <= 113) || (f >= 155 && f <= 199);
  if (carrying) art::draw_ball(c, 0, -17, 4);
}

void ColourSquare::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const int colour = f >= 6 ? (f / 3) % 4 : f >= 2 ? f - 2 : 0;
  c.rect(-6, -6, 12, 12);
  c.fill(kSquareColours[colour], true);
  c.stroke(palette::kWhite, 1);
}

}  // namespace game
