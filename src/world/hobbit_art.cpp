/*
 * Draws the hobbit and its props from the arguments alone, keeping no state between calls. Callers
 * turn a frame number into a share from 0 to 1 with progress and derive positions and sizes from
 * it. Y grows downwards, so heights are subtracted from the base line, and later shapes cover
 * earlier ones. A fill given `true` is followed by a stroke of the same outline.
 */
#include "world/hobbit_art.h"

#include <algorithm>
#include <cmath>

namespace game::art {

// An empty or reversed span becomes a step at `to`, which also avoids dividing by zero. Otherwise
// progress(172, 132, 212) is 40/80, or 0.5, and frames outside the span are held at 0 or 1.
double progress(int frame, int from, int to) {
  if (to <= from) return frame >= to ? 1.0 : 0.0;
  return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

namespace {

void limb(rt::Canvas& c, double x1, double y1, double x2, double y2, rt::Color colour) {
  c.move_to(x1, y1), c.line_to(x2, y2);
  c.stroke(colour, 2.2);
}

}  // namespace

// The figure is built around its feet, facing right; the transform then places it and mirrors it
// with a scale of -1. Each way out needs the restore, or the caller's later drawing would be moved
// too.
void draw_hobbit(rt::Canvas& c, double x, double y, Pose pose, int phase, bool facing_right,
                 rt::Color coat) {
  c.save();
  c.transform(rt::Matrix::translate(x, y) * rt::Matrix::scale(facing_right ? 1 : -1, 1));
  // Lies between -3 and 3. A phase of 0 gives 0, so callers pass 0 for a still figure and a frame
  // number for a moving one.
  const double swing = std::sin(phase * 0.9) * 3;
  if (pose == Pose::kSleep) {  // lying on its side, hat beside the head
    c.ellipse(0, -3, 8, 3.5);
    c.fill(coat, true);
    c.stroke(kLine, 0.8);
    c.circle(-9, -4, 3.5);
    c.fill(kSkin, true);
    c.stroke(kLine, 0.8);
    c.move_to(-13, -7), c.line_to(-17, -12), c.line_to(-11, -8);
    c.close_path();
    c.fill(kHat);
    c.restore();
    return;
  }
  const bool sitting = pose == Pose::kSit;
  // Shoulder and head follow from this value: upright they are at -13 and -17.5, seated at -10 and
  // -14.5.
  const double hip = sitting ? -4 : -7;
  // Legs.
  if (sitting) {
    limb(c, -1, hip, 5, hip, kBoots);
    limb(c, 5, hip, 5, 0, kBoots);
  } else {
    // The feet move in opposite directions: a swing of 3 puts them at -5 and 5, a swing of -3
    // crosses them to 1 and -1.
    const double step = (pose == Pose::kWalk || pose == Pose::kClimb) ? swing : 0;
    limb(c, -1, hip, -2 - step, 0, kBoots);
    limb(c, 1, hip, 2 + step, 0, kBoots);
  }
  // Body.
  c.rounded_rect(-3.5, hip - 7, 7, 8, 2);
  c.fill(coat, true);
  c.stroke(kLine, 0.8);
  // Arms by pose.
  const double shoulder = hip - 6;
  switch (pose) {
    case Pose::kThrow:
      limb(c, 2, shoulder, 7, shoulder - 5 - swing, kSkin);
      break;
    case Pose::kCarry:
      limb(c, 2, shoulder, 7, shoulder - 1, kSkin);
      break;
    case Pose::kDig:
      limb(c, 2, shoulder, 6, shoulder + 4 + swing, kSkin);
      break;
    case Pose::kClimb:
      limb(c, 2, shoulder, 4, shoulder - 6 + swing, kSkin);
      break;
    default:
      limb(c, 2, shoulder, 4 + swing * 0.5, shoulder + 5, kSkin);
      break;
  }
  // Head and pointed hat.
  const double head = shoulder - 4.5;
  c.circle(0, head, 4);
  c.fill(kSkin, true);
  c.stroke(kLine, 0.8);
  c.circle(1.6, head - 0.5, 0.7);
  c.fill(kLine);
  c.move_to(-4.5, head - 2), c.line_to(4.5, head - 2), c.line_to(-1, head - 11);
  c.close_path();
  c.fill(kHat, true);
  c.stroke(kLine, 0.6);
  c.restore();
}

void draw_pot(rt::Canvas& c, double x, double y, bool flower, bool ivy) {
  // Painted before the pot, so the clay hides the foot of the stem just below the rim.
  if (flower) draw_flower(c, x, y - 11, 12);
  c.move_to(x - 5, y - 12), c.line_to(x + 5, y - 12), c.curve_to(x + 10, y - 8, x + 9, y, x + 5, y);
  c.line_to(x - 5, y), c.curve_to(x - 9, y, x - 10, y - 8, x - 5, y - 12);
  c.close_path();
  c.fill(kClay, true);
  c.stroke(kLine, 0.9);
  if (!ivy) return;
  c.move_to(x - 7, y - 2), c.curve_to(x - 3, y - 10, x + 3, y - 2, x + 7, y - 9);
  c.stroke(kLeafDark, 1.4);
  for (double lx : {-5.0, 0.0, 5.0}) {
    c.ellipse(x + lx, y - 6 + lx * 0.2, 1.8, 1.1);
    c.fill(kStem);
  }
}

void draw_broken_pot(rt::Canvas& c, double x, double y) {
  const double shards[][2] = {{-8, 0}, {-2, -1}, {4, 0}, {9, -1}};
  for (const auto& s : shards) {
    c.move_to(x + s[0] - 3, y), c.line_to(x + s[0] + 3, y), c.line_to(x + s[0], y + s[1] - 4);
    c.close_path();
    c.fill(kClay, true);
    c.stroke(kLine, 0.6);
  }
}

void draw_flower(rt::Canvas& c, double x, double y, double height) {
  c.move_to(x, y), c.line_to(x, y - height);
  c.stroke(kStem, 1.4);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    c.circle(x + std::cos(a) * 2.6, y - height + std::sin(a) * 2.6, 1.9);
    c.fill(kPetal);
  }
  c.circle(x, y - height, 1.5);
  c.fill(kBall);
}

void draw_sprout(rt::Canvas& c, double x, double y, double height, rt::Color leaf) {
  c.move_to(x, y), c.line_to(x, y - height);
  c.stroke(kStem, 1.6);
  // The leaves have a fixed size, so a stem shorter than 3 stays bare.
  if (height < 3) return;
  c.ellipse(x - 3, y - height * 0.7, 3, 1.6);
  c.fill(leaf);
  c.ellipse(x + 3, y - height * 0.55, 3, 1.6);
  c.fill(leaf);
}

void draw_plank(rt::Canvas& c, double x, double y, double length) {
  c.rect(x, y - 3, length, 3);
  c.fill(kWood, true);
  c.stroke(kLine, 0.7);
}

void draw_ball(rt::Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r);
  c.fill(kBall, true);
  c.stroke(kLine, 0.8);
}

void draw_flame(rt::Canvas& c, double x, double y, double height, int phase) {
  // Only the tip sways while the base stays put: at height 10 it moves at most 1.2 to either side.
  const double w = height * 0.45, sway = std::sin(phase * 1.3) * height * 0.12;
  c.move_to(x - w, y),
      c.curve_to(x - w, y - height * 0.6, x + sway, y - height * 0.7, x + sway, y - height);
  c.curve_to(x + sway, y - height * 0.7, x + w, y - height * 0.6, x + w, y);
  c.close_path();
  c.fill(kFlame);
  c.ellipse(x, y - height * 0.3, w * 0.45, height * 0.25);
  c.fill(kBall);
}

void draw_puff(rt::Canvas& c, double cx, double cy, double r, rt::Color colour) {
  // Three circles filled as one path, so a translucent colour is laid on once and does not build
  // up where they overlap.
  c.circle(cx - r * 0.5, cy, r * 0.7);
  c.circle(cx + r * 0.5, cy, r * 0.7);
  c.circle(cx, cy - r * 0.4, r * 0.8);
  c.fill(colour);
}

void draw_ladder(rt::Canvas& c, double x, double y, double height) {
  c.move_to(x - 4, y), c.line_to(x - 4, y - height);
  c.move_to(x + 4, y), c.line_to(x + 4, y - height);
  // A height of 20 gets rungs at 4, 10 and 16; a height of 4 or less gets none.
  for (double r = 4; r < height; r += 6) c.move_to(x - 4, y - r), c.line_to(x + 4, y - r);
  c.stroke(kWood, 1.6);
}

void draw_star(rt::Canvas& c, double cx, double cy, double r, rt::Color colour) {
  c.star(cx, cy, r, r * 0.45);
  c.fill(colour, true);
  c.stroke(kLine, 0.6);
}

}  // namespace game::art
