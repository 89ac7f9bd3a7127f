// The stands' picture: a chute on a post that slides under the rails to the
// left or to the right, glowing while it blinks before a shuffle.

#include "clips/palette.h"
#include "secret/slide_base.h"

namespace game {

namespace {
constexpr rt::Color kWood = rt::Color::hex(0xC98B4B);
constexpr rt::Color kGlow = rt::Color::hex(0xFFE45C);
constexpr rt::Color kPost = rt::Color::hex(0x7A5534);
constexpr double kTravel = 11;  // half the way between the two rests
}  // namespace

bool StandLight::lit() const {
  const int f = current_frame();
  const int from = *resolve("tenmetsu");
  return f >= from && (f - from) % 8 < 4;
}

void SlideStand::draw(rt::Canvas& c) const {
  const double x = (position_at(current_frame()) * 2 - 1) * kTravel;
  auto* light = rt::as<StandLight>(child("ttt").get());
  const bool lit = light && light->lit();
  c.rect(x - 1.5, 0, 3, 12);
  c.fill(kPost);
  // The chute leans toward the side it stands on, so a ball rolls off that way.
  const double lean = x >= 0 ? 4 : -4;
  c.move_to(x - 9, -lean);
  c.line_to(x + 9, lean);
  c.stroke(palette::kInk, 6);
  c.move_to(x - 9, -lean);
  c.line_to(x + 9, lean);
  c.stroke(lit ? kGlow : kWood, 4);
}

}  // namespace game
