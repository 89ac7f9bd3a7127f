// Pictures of the chest, the key and the last medal.

#include <cmath>

#include "clips/palette.h"
#include "secret/chest.h"

namespace game {

namespace {
constexpr rt::Color kWood = rt::Color::hex(0x9A5B2E), kWoodDark = rt::Color::hex(0x5E3416);
constexpr rt::Color kBand = rt::Color::hex(0xF5C542), kBandDark = rt::Color::hex(0xB88A1A);

}  // namespace

// The chest stands on the origin; the lid turns back on its hinge as it opens.
void draw_chest(rt::Canvas& c, double lid_open, bool with_ball) {
  // The box.
  c.rect(-16, -16, 32, 16);
  c.fill(kWood, true);
  c.stroke(kWoodDark, 1.5);
  c.rect(-16, -16, 32, 3);
  c.fill(kBand);
  if (lid_open > 0) {  // the gold inside shows
    c.ellipse(0, -16, 13, 3 * lid_open);
    c.fill(rt::Color::hex(0xFFE9A0));
  }
  if (with_ball) {
    c.circle(0, lid_open > 0.5 ? -18 : -28, 5);
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 1.2);
  }
  // The lid, hinged at the back edge (-16 high).
  c.save();
  c.transform(rt::Matrix::translate(0, -16));
  c.transform(rt::Matrix::scale(1, 1 - 1.8 * lid_open));
  c.move_to(-16, 0), c.line_to(-16, -6), c.curve_to(-12, -12, 12, -12, 16, -6), c.line_to(16, 0);
  c.close_path();
  c.fill(kWood, true);
  c.stroke(kWoodDark, 1.5);
  c.rect(-3, -9, 6, 9);
  c.fill(kBand, true);
  c.stroke(kBandDark, 1);
  c.restore();
  // The lock.
  if (lid_open == 0) {
    c.rect(-3, -15, 6, 6);
    c.fill(kBand, true);
    c.stroke(kBandDark, 1);
  }
}

// A key lying across the origin, bit to the right.
void draw_key(rt::Canvas& c, double s, rt::Color colour) {
  c.circle(-8 * s, 0, 6 * s);
  c.circle(-8 * s, 0, 2.5 * s);
  c.fill(colour);
  c.rect(-3 * s, -2 * s, 16 * s, 4 * s);
  c.rect(8 * s, 2 * s, 3 * s, 4 * s);
  c.rect(12 * s, 2 * s, 2 * s, 3 * s);
  c.fill(colour, true);
  c.stroke(palette::kInk, 1);
}

// The 26th medal: larger than the others, gold with a red star.
void draw_last_medal(rt::Canvas& c, double r) {
  c.circle(0, 0, r);
  c.fill(palette::kGold, true);
  c.stroke(palette::kButtonDark, 2);
  c.star(0, 0, r * 0.6, r * 0.26, 5);
  c.fill(palette::kAccent);
  c.circle(-r * 0.35, -r * 0.4, r * 0.2);
  c.fill(rt::Color::hex(0xFFFFFF, 0.7));
}

// ---- the small pieces ---------------------------------------------------------------------

const rt::ClipTable& MedalPiece::medal() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kMedal;
    return t;
  }();
  return t;
}
const rt::ClipTable& MedalPiece::sparkle() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kSparkle;
    return t;
  }();
  return t;
}
const rt::ClipTable& MedalPiece::glint() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kGlint;
    return t;
  }();
  return t;
}

void MedalPiece::draw(rt::Canvas& c) const {
  if (class_name() == chest_cls::kMedal) return draw_last_medal(c, 11);
  // Sparkles twinkle with their parent's frame; the marker's glint is steady.
  const rt::Clip* p = parent();
  const double r = class_name() == chest_cls::kGlint ? 6 : p && p->current_frame() % 2 == 0 ? 6 : 4;
  c.star(0, 0, r, r * 0.3, 4);
  c.fill(rt::Color::hex(0xFFF3B0), true);
  c.stroke(palette::kGold, 1);
}

}  // namespace game
