// Pictures of the pipe item: green tubes that grow in when a piece arrives,
// the level-2 pipe with the hobbit climbing in and the ring it becomes, the
// balls that travel through, and the level-7 pipe's shot.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "clips/palette.h"
#include "runtime/canvas.h"
#include "world/pipe_art.h"
#include "world/pipes.h"

namespace game {

namespace {

using pipe_art::ball;
using pipe_art::progress;

constexpr rt::Color kPipe = rt::Color::hex(0x43A047);
constexpr rt::Color kPipeDark = rt::Color::hex(0x1B5E20);
constexpr rt::Color kPipeLight = rt::Color::hex(0xA5D6A7);
constexpr double kTube = 10;
constexpr double kRingRadius = 24;

// A tube along a polyline: dark outline, green body, a light stripe.
void tube(rt::Canvas& c, std::initializer_list<rt::Point> pts, double width = kTube) {
  auto path = [&] {
    bool first = true;
    for (const rt::Point& p : pts) {
      if (first)
        c.move_to(p.x, p.y);
      else
        c.line_to(p.x, p.y);
      first = false;
    }
  };
  path(), c.stroke(kPipeDark, width + 3);
  path(), c.stroke(kPipe, width);
  path(), c.stroke(kPipeLight, width / 4);
}

// The rim at a tube's open end.
void rim(rt::Canvas& c, double x, double y, double width = kTube + 6) {
  c.rounded_rect(x - width / 2, y - 3, width, 6, 2);
  c.fill(kPipe, true);
  c.stroke(kPipeDark, 1.5);
}

// A small hobbit standing on (x, y): a brown coat, a round face, a green cap.
void hobbit(rt::Canvas& c, double x, double y) {
  c.rounded_rect(x - 6, y - 12, 12, 12, 4);
  c.fill(rt::Color::hex(0x8D6E63), true);
  c.stroke(palette::kInk, 1);
  c.circle(x, y - 17, 6);
  c.fill(rt::Color::hex(0xFFCC80), true);
  c.stroke(palette::kInk, 1);
  c.move_to(x - 6, y - 20), c.line_to(x, y - 29), c.line_to(x + 6, y - 20), c.close_path();
  c.fill(rt::Color::hex(0x2E7D32), true);
  c.stroke(palette::kInk, 1);
}

rt::Point on_ring(double turns, double radius = kRingRadius) {
  const double a = (90 + 360 * turns) * M_PI / 180;  // from the bottom, clockwise
  return {radius * std::cos(a), radius * std::sin(a)};
}

}  // namespace

// ---- the level pieces ----------------------------------------------------------------

std::optional<rt::Rect> PipePiece::art_bounds() const {
  if (current_frame() < 2) return std::nullopt;
  return rt::Rect{-12, -56, 24, 100};
}

void PipePiece::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  const double g = progress(f, 1, 11);
  switch (kind_.level) {
    case 1:  // a stub out of the seed
      tube(c, {{0, 0}, {0, -30 * g}});
      rim(c, 0, -30 * g);
      break;
    case 3:  // down into the hole under the ground
      tube(c, {{0, 0}, {0, 40 * g}});
      rim(c, 0, 0);
      break;
    case 4:  // a tall pipe with a funnel for the balls
      tube(c, {{0, 0}, {0, -50 * g}});
      c.move_to(-12, -50 * g - 10), c.line_to(12, -50 * g - 10), c.line_to(5, -50 * g);
      c.line_to(-5, -50 * g), c.close_path();
      c.fill(kPipe, true);
      c.stroke(kPipeDark, 1.5);
      break;
    case 6:  // the cap that completes the pipe; the ring has none
      if (parent() && parent()->current_frame() >= 120) break;
      c.save();
      c.transform(rt::Matrix::scale(g, g));
      c.move_to(-10, -12), c.line_to(10, -12), c.line_to(6, 0), c.line_to(-6, 0), c.close_path();
      c.fill(palette::kGold, true);
      c.stroke(kPipeDark, 1.5);
      c.restore();
      break;
    default:
      tube(c, {{0, 0}, {0, -30 * g}});
  }
}

void PipeJoints::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= 2) {  // joined to the level-2 pipe
    tube(c, {{0, -30}, {16, -30}}, 7);
    c.circle(0, -30, 6);
    c.fill(kPipe, true);
    c.stroke(kPipeDark, 1.5);
  }
  if (f >= 3) {  // and to the level-3 pipe below
    tube(c, {{0, 0}, {0, 12}}, 7);
    c.circle(0, 0, 6);
    c.fill(kPipe, true);
    c.stroke(kPipeDark, 1.5);
  }
}

// ---- the level-2 pipe -----------------------------------------------------------------

std::optional<rt::Rect> Lv2Pipe::art_bounds() const {
  if (current_frame() < 2) return std::nullopt;
  return rt::Rect{-32, -62, 72, 70};
}

void Lv2Pipe::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  if (f >= 120) {  // the pipe bends round into a ring
    const double close = progress(f, 120, 154);
    tube(c, {{0, 0}, {0, -30 + kRingRadius}});
    c.arc(0, -30, kRingRadius, 90, 90 + 360 * std::max(close, 0.75));
    c.stroke(kPipeDark, kTube + 3);
    c.arc(0, -30, kRingRadius, 90, 90 + 360 * std::max(close, 0.75));
    c.stroke(kPipe, kTube);
    if (close >= 1) {
      c.circle(0, -30, kRingRadius - kTube / 2 - 1);
      c.stroke(kPipeLight, 1.5);
    }
    return;
  }
  const double g = progress(f, 1, 11);
  tube(c, {{0, 0}, {0, -30 * g}});
  if (g >= 1) {
    tube(c, {{0, -30}, {30, -30}, {30, -44}});
    rim(c, 30, -44);
  }
  if (f >= 60 && f < 98) {  // the hobbit climbs into the mouth
    const double in = progress(f, 60, 97);
    c.save();
    c.rect(0, -110, 60, 64);
    c.clip();
    hobbit(c, 30, -48 + 22 * in);
    c.restore();
  } else if (f >= 98) {  // sitting inside with its cap showing, then the lid shuts
    c.save();
    c.rect(0, -110, 60, 64);
    c.clip();
    hobbit(c, 30, -26);
    c.restore();
    const double shut = progress(f, 100, 117);
    c.save();
    c.transform(rt::Matrix::translate(22, -47) * rt::Matrix::rotate_degrees(-90 * (1 - shut)));
    c.rect(0, -3, 16, 4);
    c.fill(kPipeDark);
    c.restore();
  }
}

void Lv2Inner::draw(rt::Canvas& c) const {
  if (!parent() || parent()->current_frame() < 11 || parent()->current_frame() >= 120) return;
  const int f = current_frame();
  double open = 0;
  if (f >= 3 && f <= 14) open = 1 - progress(f, 3, 14);
  if (f >= 15) open = progress(f, 15, 26);
  c.save();
  c.transform(rt::Matrix::translate(-6, 6) * rt::Matrix::rotate_degrees(70 * open));
  c.rounded_rect(0, -3, 12, 6, 2);
  c.fill(f == 2 ? palette::kGold : kPipeLight, true);
  c.stroke(kPipeDark, 1.2);
  c.restore();
}

// ---- the kick chain --------------------------------------------------------------------

void Lv4Ball::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2 || f >= 24) return;
  ball(c, 0, 60 * progress(f, 2, 23));
}

void Lv5Pipe::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  const double g = progress(f, 1, 11);
  tube(c, {{0, 0}, {0, -30 * g}});
  if (g >= 1) {
    tube(c, {{0, -30}, {18, -42}});
    rim(c, 18, -42);
  }
}

void Lv5Ball::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 6) return ball(c, 18, -42);
  const double t = progress(f, 6, 34);
  ball(c, 18 + 120 * t, -42 - 200 * t + 120 * t * t, 5 * (1 - 0.4 * t));
}

std::optional<rt::Rect> Lv7Pipe::art_bounds() const { return rt::Rect{-20, -30, 44, 36}; }

void Lv7Pipe::draw(rt::Canvas& c) const {
  const int f = current_frame();
  c.save();
  c.transform(rt::Matrix::rotate_degrees(-30));
  tube(c, {{-14, 0}, {14, 0}}, 14);
  rim(c, 16, 0, 20);
  c.restore();
  if (f >= 2 && f < 20) {  // the shot
    const double t = progress(f, 2, 19);
    ball(c, 14 + 60 * t, -8 - 40 * t);
  } else if (f >= 27 && f < 42) {  // "dame": the ball pops out and drops back
    const double t = progress(f, 27, 41);
    ball(c, 14 + 10 * t, -8 - 30 * t + 40 * t * t);
  }
}

// ---- the ring --------------------------------------------------------------------------

void RingBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) return;
  double turns = 0;
  if (f <= 49)
    turns = progress(f, 2, 49);
  else if (f <= 111)
    turns = 1 - std::pow(1 - progress(f, 50, 111), 2) * 1.0;  // slowing down
  const rt::Point p = on_ring(turns);
  ball(c, p.x, p.y);
}

void RingHobbit::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const double turns = f >= 2 && f <= 55 ? progress(f, 2, 55) : 0;
  const rt::Point p = on_ring(turns + 0.5, kRingRadius - 6);
  hobbit(c, p.x, p.y + 12);
}

}  // namespace game
