// Pictures of the idle clips: the gutter and swimming poses, the shouting
// hobbit, the turntable with its hobbit, the bridge, the 2F turntables and
// sleepers, and the blue flame.

#include <cmath>

#include "clips/palette.h"
#include "secret/idle.h"
#include "world/hobbit_art.h"

namespace game {

namespace {
constexpr rt::Color kGutter = rt::Color::hex(0x8A9BA8);
constexpr rt::Color kDisc = rt::Color::hex(0x9E9E9E);
constexpr rt::Color kDiscRim = rt::Color::hex(0x616161);
constexpr rt::Color kPlank = rt::Color::hex(0xA1887F);
constexpr rt::Color kSleeper = rt::Color::hex(0x795548);
constexpr rt::Color kBlue = rt::Color::hex(0x42A5F5);
constexpr rt::Color kBlueCore = rt::Color::hex(0xE3F2FD);
constexpr rt::Color kRing = rt::Color::hex(0xFF7043);

// Scale of a trick's appearance run: it pops up through its frames 6 to 15.
double appear_scale(int frame) {
  if (frame < 6) return 0;
  if (frame >= 15) return 1;
  return std::min(1.2, 0.4 + (frame - 6) * 0.1);
}

void blue_flame(rt::Canvas& c, double height, int phase) {
  const double w = height * 0.4, sway = std::sin(phase * 1.1) * height * 0.1;
  c.move_to(-w, 0);
  c.curve_to(-w, -height * 0.6, sway, -height * 0.7, sway, -height);
  c.curve_to(sway, -height * 0.7, w, -height * 0.6, w, 0);
  c.close_path();
  c.fill(kBlue, true);
  c.stroke(palette::kInk, 0.6);
  c.ellipse(0, -height * 0.28, w * 0.4, height * 0.22);
  c.fill(kBlueCore);
}
}  // namespace

void StatePicture::draw(rt::Canvas& c) const {
  const bool second = current_frame() == 2;
  if (shows_ == Shows::kGutter) {
    // A hobbit beside a gutter, which stands upright on frame 2.
    c.save();
    if (second) c.transform(rt::Matrix::rotate_degrees(-90));
    c.rect(-14, -3, 28, 5);
    c.fill(kGutter, true);
    c.stroke(palette::kInk, 0.8);
    c.restore();
    art::draw_hobbit(c, second ? -8 : 0, second ? 2 : -3, art::Pose::kSit, 0, true);
    return;
  }
  if (!second) {  // swimming in the river with a ring
    c.ellipse(0, -2, 9, 3.5);
    c.fill(art::kWater, true);
    c.stroke(palette::kInk, 0.6);
    c.circle(0, -6, 4);
    c.fill(art::kSkin, true);
    c.stroke(palette::kInk, 0.6);
    c.ellipse(0, -2, 7, 2.5);
    c.stroke(kRing, 2);
    return;
  }
  // No water: standing on the dry bed, the ring in hand.
  art::draw_hobbit(c, 0, 0, art::Pose::kStand, 0, true);
  c.ellipse(8, -8, 5, 2);
  c.stroke(kRing, 2);
}

void Shout::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const bool shouting = f >= 9;
  art::draw_hobbit(c, 0, 0, art::Pose::kStand, shouting ? f : 0, true);
  if (!shouting) return;
  c.rounded_rect(4, -38, 44, 16, 6);
  c.fill(palette::kWhite, true);
  c.stroke(palette::kInk, 0.8);
  c.text("ヤッホー", {4, -37, 44, 14}, {9, palette::kInk, rt::Align::kCenter, true});
}

void Turntable::draw(rt::Canvas& c) const {
  c.ellipse(0, 0, 13, 4.5);
  c.fill(kDisc, true);
  c.stroke(kDiscRim, 1);
}

// The facing is a pointer on the disc, one eighth of a turn per frame; the
// hobbit looks right in the first half of the turn.
void TurntableHobbit::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const double a = (f - 1) * 3.14159265 / 4;
  c.move_to(0, 0);
  c.line_to(std::cos(a) * 10, std::sin(a) * 3.5);
  c.stroke(palette::kAccent, 1.5);
  art::draw_hobbit(c, 0, 0, art::Pose::kStand, 0, f <= 4);
}

void SmallTrick::draw(rt::Canvas& c) const {
  const double s = appear_scale(current_frame());
  if (s <= 0) return;
  c.save();
  c.transform(rt::Matrix::scale(s, s));
  switch (kind_) {
    case Kind::kBridge:  // planks over the river with a rail on each side
      for (int i = 0; i < 5; ++i) {
        c.rect(-25 + i * 10, -4, 9, 6);
        c.fill(kPlank, true);
        c.stroke(palette::kInk, 0.5);
      }
      c.move_to(-26, -9), c.line_to(26, -9);
      c.stroke(art::kWood, 1.5);
      c.move_to(-26, -9), c.line_to(-26, -3), c.move_to(26, -9), c.line_to(26, -3);
      c.stroke(art::kWood, 1.5);
      break;
    case Kind::kTurn:  // a turntable where the car turns
      c.ellipse(0, 0, 9, 3.5);
      c.fill(kDisc, true);
      c.stroke(kDiscRim, 1);
      c.circle(0, 0, 1.2);
      c.fill(kDiscRim);
      break;
    case Kind::kRail:  // sleepers under both tracks
      for (double x = -146; x <= 146; x += 12) {
        for (double y : {-10.0, 10.0}) c.rect(x - 1.5, y - 3, 3, 6);
        c.fill(kSleeper);
      }
      break;
  }
  c.restore();
}

void BlueFlame::draw(rt::Canvas& c) const {
  const int f = current_frame();
  double height = 7;  // the pilot flame at rest
  if (f >= 3 && f <= 19) height = 7 + (f - 3) * 0.9;
  if (f >= 20 && f <= 44) height = 22 + std::sin((f - 20) * 0.7) * 4;
  if (f >= 45) height = 22 - (f - 45) * 1.0;
  c.rect(-5, -1, 10, 3);
  c.fill(kDiscRim);
  blue_flame(c, std::max(height, 5.0), f);
}

std::optional<rt::Rect> BlueFlame::art_bounds() const { return rt::Rect{-8, -26, 16, 28}; }

}  // namespace game
