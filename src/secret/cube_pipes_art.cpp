// The pipes' and the gutter's pictures: grey tubes with the ball gliding
// through them on their runs, the copper gutter, the 4F tile.

#include <algorithm>

#include "clips/palette.h"
#include "secret/cube_pipes.h"

namespace game {

namespace {
constexpr rt::Color kPipe = rt::Color::hex(0x8C9AA6);
constexpr rt::Color kSleeveLit = rt::Color::hex(0xF7E26B);
constexpr rt::Color kHole = rt::Color::hex(0x2B2B2B);
constexpr rt::Color kCopper = rt::Color::hex(0xB5651D);
constexpr rt::Color kTile = rt::Color::hex(0x2E3A6B);
constexpr rt::Color kBall = rt::Color::hex(0xF2D36B);

// Share 0..1 of the way through frames from..to; outside, -1.
double along(int frame, int from, int to) {
  if (frame < from || frame > to) return -1;
  return to > from ? double(frame - from) / (to - from) : 1;
}

void tube(rt::Canvas& c, double x, double top, double bottom, double half_width) {
  c.rect(x - half_width, top, 2 * half_width, bottom - top);
  c.fill(kPipe, true);
  c.stroke(palette::kInk, 1);
}

void ball(rt::Canvas& c, double x, double y) {
  c.circle(x, y, 3.5);
  c.fill(kBall, true);
  c.stroke(palette::kInk, 1);
}

double lerp(double a, double b, double s) { return a + (b - a) * s; }

// The 3F pipe's mouth below its floor: 20 up, 40 down.
double mouth_of(const rt::Clip* pipe) {
  const int frame = pipe ? pipe->current_frame() : 1;
  return 20 + 20 * SuctionPipe3F::drop_at(frame);
}
}  // namespace

// The fixed tube through the 3F; the sleeve slides out under it.
void SuctionPipe3F::draw(rt::Canvas& c) const { tube(c, 0, -60, 4, 6); }

void SuctionSleeve::draw(rt::Canvas& c) const {
  const double mouth = mouth_of(parent());
  const int f = current_frame();
  const bool lit = f >= 2 && (f / 2) % 2 == 0;  // blinking while the slide shuffles
  c.rect(-4.5, 0, 9, mouth);
  c.fill(lit ? kSleeveLit : kPipe, true);
  c.stroke(palette::kInk, 1);
  c.rect(-7, mouth - 3, 14, 4);
  c.fill(lit ? kSleeveLit : kPipe, true);
  c.stroke(palette::kInk, 1);
}

// The ball rises from the mouth to the top of the 3F.
void SuctionRun::draw(rt::Canvas& c) const {
  const double s = along(current_frame(), 2, 17);
  if (s < 0) return;
  const rt::Clip* sleeve = parent();
  ball(c, 0, lerp(mouth_of(sleeve ? sleeve->parent() : nullptr), -60, s));
}

void SuctionBody4F::draw(rt::Canvas& c) const {
  tube(c, 0, -60, 0, 6);
  const double s = along(current_frame(), 2, 31);
  if (s >= 0) ball(c, 0, lerp(0, -60, s));
}

// Up the 5F and out of an elbow to the left: to the house, or on to the cannon.
void SuctionBody5F::draw(rt::Canvas& c) const {
  tube(c, 0, -54, 0, 6);
  tube(c, -22, -54, -42, 22);
  c.rect(-48, -56, 6, 16);  // the spout
  c.fill(kPipe, true);
  c.stroke(palette::kInk, 1);
  const int f = current_frame();
  const bool slide = f >= 42;
  const double up = slide ? along(f, 42, 56) : along(f, 2, 20);
  const double left = slide ? along(f, 57, 67) : along(f, 21, 30);
  if (up >= 0) ball(c, 0, lerp(0, -48, up));
  if (left >= 0) ball(c, lerp(0, -44, left), -48);
}

void SuctionHole::draw(rt::Canvas& c) const {
  c.ellipse(0, 0, 10, 3);
  c.fill(kHole);
}

// A funnel that the cannon shoots into, and the ball dropping through.
void BackPipe5F::draw(rt::Canvas& c) const {
  tube(c, 0, -42, 0, 5);
  c.move_to(-11, -52);
  c.line_to(11, -52);
  c.line_to(5, -42);
  c.line_to(-5, -42);
  c.close_path();
  c.fill(kPipe, true);
  c.stroke(palette::kInk, 1);
  const double s = along(current_frame(), 21, 44);
  if (s >= 0) ball(c, 0, lerp(-50, 0, s));
}

void BackPipe4F::draw(rt::Canvas& c) const {
  tube(c, 0, -30, 30, 5);
  const double s = along(current_frame(), 2, 32);
  if (s >= 0) ball(c, 0, lerp(-30, 30, s));
}

void Tile4F::draw(rt::Canvas& c) const {
  c.rounded_rect(-30, -30, 60, 60, 4);
  c.fill(kTile, true);
  c.stroke(palette::kInk, 1);
}

// A trough under the back pipe and the downspout to the first floor.
void GutterMarker::draw(rt::Canvas& c) const {
  c.rect(-44, -5, 48, 6);
  c.fill(kCopper, true);
  c.stroke(palette::kInk, 1);
  c.rect(-3, 0, 6, 166);
  c.fill(kCopper, true);
  c.stroke(palette::kInk, 1);
  c.rect(-7, 162, 14, 5);  // the outlet
  c.fill(kCopper, true);
  c.stroke(palette::kInk, 1);
}

void GutterBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (double s = along(f, 2, 10); s >= 0) return ball(c, lerp(-38, 0, s), -2);
  if (double s = along(f, 11, 29); s >= 0) return ball(c, 0, lerp(0, 60, s));
  if (double s = along(f, 30, 38); s >= 0) return ball(c, 0, lerp(60, 104, s));  // the trolley
  if (double s = along(f, 45, 56); s >= 0) return ball(c, 0, lerp(60, 172, s));  // the ground
  if (double s = along(f, 57, 70); s >= 0) return ball(c, 0, lerp(60, 172, s));  // the pot
}

}  // namespace game
