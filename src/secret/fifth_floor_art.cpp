// The fifth floor's pictures: the cannon with its gunner, the giant growing
// with each level (its number on the belly), its face and hands, the reset's
// falling ball, and the volcano rumbling and erupting.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/palette.h"
#include "secret/fifth_floor.h"
#include "secret/giant_level.h"

namespace game {

namespace {
constexpr rt::Color kIron = rt::Color::hex(0x3B4250);
constexpr rt::Color kWood = rt::Color::hex(0x8A5A2B);
constexpr rt::Color kBall = rt::Color::hex(0xF2D36B);
constexpr rt::Color kGiant = rt::Color::hex(0x7E57C2);
constexpr rt::Color kGiantDark = rt::Color::hex(0x4A2F80);
constexpr rt::Color kSkin = rt::Color::hex(0xF5C99B);
constexpr rt::Color kRock = rt::Color::hex(0x7A5233);
constexpr rt::Color kLava = rt::Color::hex(0xE4572E);
constexpr rt::Color kSmoke = rt::Color::hex(0x9AA3AD, 0.8);

double share(int f, int from, int to) {
  return std::clamp(double(f - from) / (to - from), 0.0, 1.0);
}
void ball(rt::Canvas& c, double x, double y, double r = 3.5) {
  c.circle(x, y, r);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 1);
}

// The giant's size on a body frame: one size per level, squashed on
// "gatsun", shrinking from the full size to the first on "modosu".
struct Shape {
  double height, width, squash;
  double head_y() const { return -height * squash + width * 0.35; }
  double head_r() const { return width * 0.35; }
};
Shape shape_of_level(double level) { return {16 + 6 * level, 12 + 4 * level, 1}; }
Shape giant_shape(int body_frame) {
  if (body_frame <= kGiantMaxLevel) return shape_of_level(body_frame);
  if (body_frame <= 9) {
    Shape s = shape_of_level(kGiantMaxLevel);
    s.squash = 1 - 0.5 * share(body_frame, 5, 9);
    return s;
  }
  return shape_of_level(kGiantMaxLevel - (kGiantMaxLevel - 1) * share(body_frame, 10, 19));
}
Shape shape_under(const rt::Clip& part) {
  return giant_shape(part.parent() ? part.parent()->current_frame() : 1);
}

// The muzzle, from the cannon body's origin, and where it sits from the giant's.
constexpr double kMuzzleX = 20, kMuzzleY = -16;
constexpr double kCannonFromGiantX = -88, kCannonFromGiantY = 56;
}  // namespace

// ---- the cannon ------------------------------------------------------------------------------

void CannonBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const bool at_pipe = f >= 81 && f < 106;
  c.save();
  // The barrel turns towards the back pipe while it shoots there.
  c.transform(rt::Matrix::rotate_degrees(at_pipe ? 20 : -35));
  c.rounded_rect(-4, -6, 28, 12, 4);
  c.fill(kIron, true);
  c.stroke(palette::kInk, 1);
  c.restore();
  c.rect(-12, 0, 24, 6);
  c.fill(kWood, true);
  c.stroke(palette::kInk, 1);
  for (double x : {-8.0, 8.0}) {
    c.circle(x, 8, 4);
    c.fill(kWood, true);
    c.stroke(palette::kInk, 1);
  }
  if (f >= 3 && f < 45) ball(c, 6, -30 + 26 * share(f, 3, 44));    // dropped in from above
  if (f >= 106) ball(c, 0, 20 - 20 * share(f, 106, 124));          // up from the pipe
  if ((f >= 45 && f < 52) || (f >= 67 && f < 83)) ball(c, 8, -6);  // in the barrel
  if (f >= 83 && f < 105) ball(c, 18 + 14 * share(f, 83, 104), 4 + 10 * share(f, 83, 104), 3);
}

std::optional<rt::Rect> CannonBody::art_bounds() const { return rt::Rect{-14, -26, 40, 40}; }

void Gunner::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const bool flinch = f >= 2 && f <= 41;
  const bool firing = f >= 42 && f <= 58;
  const double lean = flinch ? -4 : 0;
  c.move_to(0, 0);
  c.line_to(lean, -10);
  c.stroke(palette::kInk, 2);
  c.circle(lean, -14, 4);
  c.fill(kSkin, true);
  c.stroke(palette::kInk, 1);
  // Arms: up in fright, forward on the fuse, out for the catch, else down.
  const double ax = firing ? 8 : f >= 59 ? 7 : flinch ? 3 : 4;
  const double ay = flinch ? -18 : firing ? -9 : f >= 59 ? -12 : -4;
  c.move_to(lean, -8);
  c.line_to(lean + ax, ay);
  c.move_to(lean, -8);
  c.line_to(lean - ax, ay);
  c.stroke(palette::kInk, 1.5);
}

// ---- the giant -------------------------------------------------------------------------------

void GiantMarker::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 21 || f > 31) return;
  // The cannon's ball on its way to the giant's mouth.
  const double s = share(f, 21, 31);
  const double x0 = kCannonFromGiantX + kMuzzleX, y0 = kCannonFromGiantY + kMuzzleY;
  const double y1 = giant_shape(kGiantMaxLevel).head_y();
  ball(c, x0 * (1 - s), y0 + (y1 - y0) * s - 20 * std::sin(s * std::numbers::pi));
}

void GiantBody::draw(rt::Canvas& c) const {
  const Shape s = giant_shape(current_frame());
  const double h = s.height * s.squash, w = s.width;
  // Legs, body, horns; the head is the face's.
  for (double x : {-w * 0.25, w * 0.25}) {
    c.rect(x - 2, -h * 0.3, 4, h * 0.3);
    c.fill(kGiantDark);
  }
  c.ellipse(0, -h * 0.5, w * 0.5, h * 0.3);
  c.fill(kGiant, true);
  c.stroke(palette::kInk, 1);
  for (double side : {-1.0, 1.0}) {
    c.move_to(side * s.head_r() * 0.6, s.head_y() - s.head_r() * 0.7);
    c.line_to(side * s.head_r() * 1.1, s.head_y() - s.head_r() * 1.6);
    c.line_to(side * s.head_r() * 0.2, s.head_y() - s.head_r() * 0.9);
    c.close_path();
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 1);
  }
  const int f = current_frame();
  if (f <= kGiantMaxLevel) {  // the level on the belly, below the face
    const double size = 5 + f;
    c.text(std::to_string(f), {-8, -h * 0.3 - size / 2 - 1, 16, size + 2},
           {size, palette::kWhite, rt::Align::kCenter, true});
  }
}

std::optional<rt::Rect> GiantBody::art_bounds() const {
  const Shape s = giant_shape(current_frame());
  return rt::Rect{-s.width / 2, -s.height, s.width, s.height};
}

void GiantFace::draw(rt::Canvas& c) const {
  const Shape s = shape_under(*this);
  const double y = s.head_y(), r = s.head_r();
  const int f = current_frame();
  c.circle(0, y, r);
  c.fill(kGiant, true);
  c.stroke(palette::kInk, 1);
  const bool full = f >= 8 && f <= 14;  // cheeks puffed round the ball
  for (double side : {-1.0, 1.0}) {
    c.circle(side * r * 0.4, y - r * 0.2, std::max(1.2, r * 0.16));
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 0.8);
    if (full) {
      c.circle(side * r * 0.75, y + r * 0.3, r * 0.25);
      c.fill(rt::Color::hex(0xE57373, 0.7));
    }
  }
  const double open = f >= 2 && f < 8 ? share(f, 2, 7) : f >= 15 && f <= 27 ? 1 : 0;
  c.ellipse(0, y + r * 0.45, r * 0.4, std::max(0.8, r * 0.3 * open));
  c.fill(palette::kInk);
  if (f >= 18 && f <= 27) {  // the ball spat back towards the cannon
    const double t = share(f, 18, 27);
    ball(c, (kCannonFromGiantX + kMuzzleX) * t, y + (kCannonFromGiantY + kMuzzleY - y) * t);
  }
}

void GiantHand::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) return;
  const int out_frame = right_ ? 28 : 26;
  const double reach = f <= out_frame ? share(f, 2, out_frame) : 1 - share(f, out_frame + 1, 35);
  const Shape s = shape_under(*this);
  const double side = right_ ? 1 : -1;
  const double x0 = side * s.width * 0.45, y0 = -s.height * 0.55;
  const double x1 = x0 + side * 26 * reach, y1 = y0 + 10 * reach;
  c.move_to(x0, y0);
  c.line_to(x1, y1);
  c.stroke(kGiantDark, 5);
  c.circle(x1, y1, 6);
  c.fill(kGiant, true);
  c.stroke(palette::kInk, 1);
}

void GiantReset::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const double head = giant_shape(kGiantMaxLevel).head_y();
  if (f >= 2 && f < 37) {  // from the right cloud down onto the giant's head
    const double t = share(f, 2, 36);
    ball(c, 175 * (1 - t), -66 + (head - 6 + 66) * t * t);
  } else if (f >= 37 && f < 48) {  // the crunch
    const double r = 6 + 10 * share(f, 37, 47);
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4;
      c.move_to(std::cos(a) * r * 0.4, head + std::sin(a) * r * 0.4);
      c.line_to(std::cos(a) * r, head + std::sin(a) * r);
    }
    c.stroke(palette::kGold, 2);
  } else if (f >= 48 && f < 74) {  // the ball rolls off to the left
    ball(c, -60 * share(f, 48, 73), -8);
  }
}

// ---- the volcano ----------------------------------------------------------------------------

void VolcanoBody::draw(rt::Canvas& c) const {
  c.move_to(-24, 0);
  c.line_to(-7, -22);
  c.line_to(7, -22);
  c.line_to(24, 0);
  c.close_path();
  c.fill(kRock, true);
  c.stroke(palette::kInk, 1);
  c.ellipse(0, -22, 7, 2.5);
  c.fill(rt::Color::hex(0x3A2414));
  const int f = current_frame();
  if (f >= 2 && f < 26) ball(c, 0, -48 + 26 * share(f, 2, 25));  // into the crater
}

std::optional<rt::Rect> VolcanoBody::art_bounds() const { return rt::Rect{-24, -24, 48, 24}; }

void VolcanoMarker::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 21) return;
  // Rumbling: smoke grows and the crater glows; then the eruption throws the ball up.
  const double rumble = share(f, 21, 89);
  for (int i = 0; i < 3; ++i) {
    c.circle((i - 1) * 6, -28 - 6 * i - 10 * rumble, 4 + 5 * rumble);
    c.fill(kSmoke);
  }
  c.ellipse(0, -22, 7, 2.5 + 2 * rumble);
  c.fill(rt::Color::hex(0xFF8A3D, 0.4 + 0.6 * rumble));
  if (f >= 89) {
    const double t = share(f, 89, 116);
    c.move_to(-6, -22);
    c.line_to(0, -22 - 30 * (1 - t));
    c.line_to(6, -22);
    c.close_path();
    c.fill(kLava);
    ball(c, 0, -26 - 90 * t);
  }
}

// ---- the state pictures ------------------------------------------------------------------------

void CannonSeatPicture::draw(rt::Canvas& c) const {
  const bool first = current_frame() == 1;
  if (seat_) {  // a stool by the giant; its keeper sits on it while the giant is full
    c.rect(-5, -6, 10, 2);
    c.rect(-4, -4, 1.5, 4);
    c.rect(2.5, -4, 1.5, 4);
    c.fill(kWood);
    if (first) {
      c.circle(0, -13, 3.5);
      c.fill(kSkin, true);
      c.stroke(palette::kInk, 1);
      c.rect(-3, -10, 6, 4);
      c.fill(palette::kAccent);
    }
    return;
  }
  // A sign by the cannon: up at the giant, or down into the back pipe.
  c.rect(-1, -4, 2, 10);
  c.fill(kWood);
  c.rounded_rect(-7, -18, 14, 14, 2);
  c.fill(palette::kPaper, true);
  c.stroke(palette::kInk, 1);
  const double dir = first ? -1 : 1;
  c.move_to(0, -11 + 5 * dir);
  c.line_to(-4, -11 - 1 * dir);
  c.line_to(4, -11 - 1 * dir);
  c.close_path();
  c.fill(first ? palette::kGood : palette::kAccent);
}

}  // namespace game
