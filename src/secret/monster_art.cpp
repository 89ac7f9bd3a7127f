// The monsters' pictures: one creature that grows with its level (a hatchling
// in its shell, ears, horns and arms, wings, a crown, a halo at the top), in
// the paint of its colour with a mark of its own; the animated eyes, mouth and
// feet; and the sparkle.

#include <algorithm>
#include <cmath>

#include "clips/palette.h"
#include "secret/monster.h"

namespace game {

namespace {

using rt::Canvas;
using rt::Color;

constexpr Color kEyeWhite = Color::hex(0xFFFFFF);
constexpr Color kMouth = Color::hex(0x8E2030);
constexpr Color kTongue = Color::hex(0xFF7A8A);
constexpr Color kBlush = Color::hex(0xFF6F8F, 0.45);
constexpr Color kCrown = Color::hex(0xF5C542);
constexpr Color kCrownEdge = Color::hex(0xA87912);

// The colour clip a form stands in, and so its colour and level.
const MonsterColour* colour_clip_of(const rt::Clip& c) {
  // The search goes through all ancestors because some clips sit deep: the eyelids are in the
  // eyes, the eyes in the level-5 form, and that form in the colour clip.
  for (const rt::Clip* p = c.parent(); p; p = p->parent())
    if (auto* m = dynamic_cast<const MonsterColour*>(p)) return m;
  return nullptr;
}
// A clip with no colour clip above it is painted in the first colour of the table, so the drawing
// code has a colour to work with in either case.
const EggColour& paint_of(const rt::Clip& c) {
  const MonsterColour* m = colour_clip_of(c);
  return m ? m->colour() : egg_colours()[0];
}
// The colour clip's current frame is the level, since its frame N holds the level-N form. A clip
// standing outside one gets the caller's fallback.
int level_of(const rt::Clip& c, int otherwise) {
  const MonsterColour* m = colour_clip_of(c);
  return m ? m->current_frame() : otherwise;
}

// The body's size by level: half width and height, the centre above the feet.
struct Body {
  // The feet are at y = 0 and up is negative, so the centre is at -ry and the top of the head at
  // -2 * ry. At level 3, ry is 22, the centre is at -22 and the top at -44.
  double rx, ry;
  double cy() const { return -ry; }
};
Body body_at(int level) {
  static const Body sizes[] = {{13, 14}, {17, 18}, {21, 22}, {24, 25}, {28, 30}, {28, 30}};
  // Levels outside 1 to 6 take the nearest size. Levels 5 and 6 share one size here; the colour
  // clip enlarges the level-6 form through its placement scale instead.
  return sizes[std::clamp(level, 1, 6) - 1];
}

// A fill that is followed by a stroke of the same shape passes true as its second argument; fills
// without an outline leave it out. Keep that pairing when adding shapes.
void outline_fill(Canvas& c, const EggColour& e) {
  c.fill(e.body, true);
  c.stroke(e.dark, 2);
}

// Each colour's own mark, on the body's top or face.
void colour_mark(Canvas& c, const EggColour& e, const Body& b, int level) {
  // The marks are chosen by the colour's key, and a key not listed below simply gets no mark. It
  // is a string_view, so == compares the text and not the pointers.
  const std::string_view key = e.key;
  const double top = b.cy() - b.ry;
  if (key == "normal") {  // a heart on the belly
    // The heart grows with the level. At level 5, s is 6 and y is -30 + 13.5 = -16.5, so its lower
    // tip is at -10.5.
    const double y = b.cy() + b.ry * 0.45, s = 3 + level * 0.6;
    c.move_to(0, y + s);
    c.curve_to(-s * 2, y - s * 0.2, -s * 0.6, y - s * 1.6, 0, y - s * 0.5);
    c.curve_to(s * 0.6, y - s * 1.6, s * 2, y - s * 0.2, 0, y + s);
    c.fill(Color::hex(0xE8407A));
  } else if (key == "aka") {  // a flame tuft
    c.move_to(-6, top + 3);
    c.curve_to(-8, top - 6, -2, top - 8, 0, top - 14);
    c.curve_to(2, top - 8, 8, top - 6, 6, top + 3);
    c.close_path();
    c.fill(Color::hex(0xFFB020), true);
    c.stroke(e.dark, 1.2);
  } else if (key == "daidai") {  // a stem and a leaf
    c.rect(-1.5, top - 6, 3, 7);
    c.fill(Color::hex(0x6B4A2A));
    c.ellipse(6, top - 5, 6, 3);
    c.fill(Color::hex(0x4CAF50), true);
    c.stroke(Color::hex(0x2E7D32), 1);
  } else if (key == "ki") {  // rays: it shines
    // Eight rays, 45 degrees apart and turned by 22.5 so that none points straight up or sideways.
    // They are rotated about the origin first and then moved to the body's centre by adding cy.
    // With rx = 21 they run from 24 to 30 units out.
    for (int i = 0; i < 8; ++i) {
      const rt::Matrix r = rt::Matrix::rotate_degrees(i * 45.0 + 22.5);
      const rt::Point a = r.apply(rt::Point{b.rx + 3, 0}), z = r.apply(rt::Point{b.rx + 9, 0});
      c.move_to(a.x, a.y + b.cy());
      c.line_to(z.x, z.y + b.cy());
      c.stroke(Color::hex(0xF0A800), 2);
    }
  } else if (key == "murasaki") {  // grapes on the head
    for (double x : {-6.0, 0.0, 6.0}) {
      // The middle grape sits 5 units higher than its neighbours, which makes a small pyramid.
      c.circle(x, top + 1 - (x == 0 ? 5 : 0), 4);
      c.fill(Color::hex(0x7A3CB0), true);
      c.stroke(e.dark, 1);
    }
  } else if (key == "shiro") {  // a soft cloud tuft
    for (double x : {-5.0, 0.0, 5.0}) {
      c.circle(x, top + 1, 4.5);
      c.fill(palette::kWhite, true);
      c.stroke(e.dark, 1);
    }
  } else if (key == "momo") {  // the peach's cleft and leaf
    c.move_to(0, top + 1);
    c.curve_to(-3, top + b.ry * 0.5, 3, top + b.ry * 0.8, 0, top + b.ry);
    c.stroke(e.dark, 1.5);
    c.ellipse(-5, top - 2, 5, 2.5);
    c.fill(Color::hex(0x66BB6A));
  } else if (key == "sekika") {  // stone speckles
    // The spots are fractions of the body's half width and half height, so they keep their places
    // as the body grows. The squares of each pair must add up to less than 1 for the centre to
    // fall inside the ellipse: 0.55 and 0.3 give about 0.39.
    const double spots[][2] = {{-0.5, -0.3}, {0.45, -0.5}, {0.55, 0.3}, {-0.35, 0.5}, {0, 0.7}};
    for (auto& s : spots) {
      c.circle(s[0] * b.rx, b.cy() + s[1] * b.ry, 1.5 + level * 0.3);
      c.fill(e.dark);
    }
  } else if (key == "ao") {  // a pearl's shine
    c.ellipse(-b.rx * 0.4, b.cy() - b.ry * 0.45, b.rx * 0.28, b.ry * 0.16);
    c.fill(Color::hex(0xFFFFFF, 0.85));
    c.circle(b.rx * 0.5, b.cy() - b.ry * 0.2, 2);
    c.fill(Color::hex(0xFFFFFF, 0.7));
  } else if (key == "kuro") {  // a pale star on the forehead
    c.circle(0, b.cy() - b.ry * 0.62, 2.5);
    c.fill(Color::hex(0xC8C8FF));
  }
}

void simple_face(Canvas& c, const Body& b, int level) {
  // The eye line lies a little above the body's centre, and the eyes spread with its width, so one
  // face fits each body size.
  const double ey = b.cy() - b.ry * 0.15, ex = b.rx * 0.38;
  if (level == 1) {
    for (int s : {-1, 1}) {
      c.circle(s * ex, ey, 2.4);
      c.fill(palette::kInk);
    }
  } else {
    // At level 4 the eye's radius is 5 and the pupil's 2.5. The pupil is moved by half a unit
    // right and down.
    const double r = 3 + level * 0.5;
    for (int s : {-1, 1}) {
      c.circle(s * ex, ey, r);
      c.fill(kEyeWhite, true);
      c.stroke(palette::kInk, 1);
      c.circle(s * ex + 0.5, ey + 0.5, r * 0.5);
      c.fill(palette::kInk);
    }
    for (int s : {-1, 1}) {
      // The cheeks are measured from the lower edge of the eye, so they stay clear of it when the
      // eye grows with the level.
      c.ellipse(s * b.rx * 0.62, ey + r + 3, 3.5, 2);
      c.fill(kBlush);
    }
  }
  // Angles are in degrees and y points down, so 20 to 160 is the lower part of the circle and
  // reads as a smile.
  c.arc(0, ey + 4 + level * 0.4, 3 + level * 0.4, 20, 160);
  c.stroke(palette::kInk, 1.5);
}

// The span is how far the wings reach beyond the body. Their roots lie inside the body's ellipse,
// so wings must be drawn before the body, which then hides the joint.
void wings(Canvas& c, const EggColour& e, const Body& b, double span) {
  for (int s : {-1, 1}) {
    const double x0 = s * b.rx * 0.7, y0 = b.cy() - b.ry * 0.2;
    c.move_to(x0, y0);
    c.curve_to(s * (b.rx + span), y0 - span * 1.2, s * (b.rx + span * 1.3), y0 + span * 0.2,
               s * (b.rx + span * 0.8), y0 + span * 0.5);
    c.curve_to(s * (b.rx + span * 0.3), y0 + span * 0.2, s * b.rx, y0 + span * 0.6, x0, y0 + 6);
    c.close_path();
    c.fill(e.dark, true);
    c.stroke(palette::kInk, 1);
  }
}

void crown(Canvas& c, const Body& b, bool gem) {
  // The base is set 3 units below the top of the head so that the crown overlaps it. The width is
  // fixed and does not follow the body. At level 5 the head's top is -60, the base -57 and the
  // middle point -69.
  const double y = b.cy() - b.ry + 3, w = 11;
  c.move_to(-w, y);
  c.line_to(-w, y - 9);
  c.line_to(-w / 2, y - 4);
  c.line_to(0, y - 12);
  c.line_to(w / 2, y - 4);
  c.line_to(w, y - 9);
  c.line_to(w, y);
  c.close_path();
  c.fill(kCrown, true);
  c.stroke(kCrownEdge, 1.2);
  if (gem) {
    c.circle(0, y - 4, 2.5);
    c.fill(Color::hex(0xE4572E));
  }
}

// The creature of a level; the face only where the form has no eyes of its own.
void creature(Canvas& c, const EggColour& e, int level, bool face) {
  // The order of the steps is the order of the layers. Halo, wings, feet and ears or horns come
  // first so that the body covers their inner ends; arms, shell, mark, crown and face go on top of
  // it.
  const Body b = body_at(level);
  if (level >= 6) {  // the halo of the top form
    c.ellipse(0, b.cy(), b.rx + 14, b.ry + 12);
    c.fill(Color::hex(0xFFF3A0, 0.45), true);
    c.stroke(Color::hex(0xF5C542, 0.8), 2);
  }
  if (level >= 4) wings(c, e, b, level >= 5 ? 16 : 11);
  if (level >= 3) {
    for (int s : {-1, 1}) {  // feet
      c.ellipse(s * b.rx * 0.45, -2, b.rx * 0.32, 4);
      outline_fill(c, e);
    }
  }
  // Level 2 has round ears and level 3 has horns. From level 4 neither is drawn, and the crown
  // arrives at level 5.
  if (level >= 2 && level <= 3) {  // ears, then horns
    for (int s : {-1, 1}) {
      const double x = s * b.rx * 0.6, y = b.cy() - b.ry * 0.8;
      if (level == 2) {
        c.circle(x, y, 5);
      } else {
        c.move_to(x - 4, y + 3);
        // Multiplying by the side makes each horn lean outwards, so the pair is mirrored.
        c.line_to(x + s * 3, y - 9);
        c.line_to(x + 4, y + 3);
        c.close_path();
      }
      outline_fill(c, e);
    }
  }
  c.ellipse(0, b.cy(), b.rx, b.ry);
  outline_fill(c, e);
  if (level >= 3) {
    for (int s : {-1, 1}) {  // arms
      c.ellipse(s * (b.rx - 1), b.cy() + b.ry * 0.2, 4.5, 7);
      outline_fill(c, e);
    }
  }
  if (level == 1) {  // still in the bottom of its shell
    c.move_to(-b.rx - 2, -8);
    // Seven points cross the shell from edge to edge, at -7 for even and -12 for odd ones, which
    // gives the cracked rim. At level 1, rx is 13, so x runs from -15 to 15 in steps of 5.
    for (int i = 0; i <= 6; ++i) c.line_to(-b.rx - 2 + i * (2 * b.rx + 4) / 6.0, i % 2 ? -12 : -7);
    c.line_to(b.rx + 2, 0);
    c.line_to(-b.rx - 2, 0);
    c.close_path();
    c.fill(palette::kPaper, true);
    c.stroke(Color::hex(0xA89878), 1.2);
  }
  // The mark comes after the shell and before the crown, so from level 5 the crown overlaps a mark
  // on the head. The flame's tip, 14 above the head, still shows over the crown's middle point, 9
  // above it.
  colour_mark(c, e, b, level);
  if (level >= 5) crown(c, b, level >= 6);
  if (face) simple_face(c, b, level);
}

// The box is measured from the body alone, with a margin of 4 at each side and 6 on top, and ends
// at the feet line. At level 3 it starts at (-25, -50) and is 50 by 50.
rt::Rect bounds_at(int level) {
  const Body b = body_at(level);
  return {-b.rx - 4, -2 * b.ry - 6, 2 * b.rx + 8, 2 * b.ry + 6};
}

}  // namespace

// This is the way in for other pictures of the creature: it needs no clip, so the caller gives the
// colour and level that the form clips look up themselves.
void draw_creature(Canvas& c, const EggColour& colour, int level, bool face) {
  creature(c, colour, level, face);
}

// The fallback level 3 must be the same here and in art_bounds(), or the bounds would not match
// the picture outside a colour clip.
void MonsterForm::draw(Canvas& c) const { creature(c, paint_of(*this), level_of(*this, 3), true); }
std::optional<rt::Rect> MonsterForm::art_bounds() const { return bounds_at(level_of(*this, 3)); }

void MonsterFirstForm::draw(Canvas& c) const { creature(c, paint_of(*this), 1, true); }
std::optional<rt::Rect> MonsterFirstForm::art_bounds() const { return bounds_at(1); }

void MonsterGrownForm::draw(Canvas& c) const {
  // The level is raised to at least 5, while a level-6 frame keeps its 6 and so gets the halo and
  // the gem. The face is left out because the child clips "me" and "kuchi" draw the eyes and
  // mouth.
  creature(c, paint_of(*this), std::max(level_of(*this, 5), 5), false);
}
// Level 5 also serves for level 6, as both have the same body size.
std::optional<rt::Rect> MonsterGrownForm::art_bounds() const { return bounds_at(5); }

// ---- the eyes and mouth of the grown form --------------------------------------------------

namespace {
// How shut the eyelids are on a frame of the eyes: 0 open, 1 half, 2 shut, 3 shut smiling.
int lid_at(int eyes_frame) {
  // These frame numbers follow the labels of the eyes' table: the blink starts at 9, the smile at
  // 20 and its end at 35. If the timeline there moves, the ranges here must move with it.
  const int f = eyes_frame;
  if (f == 9 || f == 14) return 1;
  if (f >= 10 && f <= 13) return 2;
  if (f == 20 || f == 21 || f == 37 || f == 38) return 1;
  // The smile spans both parts of the timeline: up to 34, where the eyes stop and wait, and on
  // through 35 and 36 after the mouth has released them.
  if ((f >= 22 && f <= 34) || f == 35 || f == 36) return 3;
  return 0;
}
}  // namespace

void MonsterEyePart::draw(Canvas& c) const {
  const int f = current_frame();
  switch (kind_) {
    case Kind::kWhite:
      // The frame picks the shape: 2 is tall, 3 the lower half of a circle, 4 a wide circle, and
      // any other the normal round eye.
      if (f == 2)
        c.ellipse(0, 0, 5.5, 8);
      else if (f == 3)
        c.arc(0, -1, 7, 0, 180);
      else
        c.circle(0, 0, f == 4 ? 8 : 6.5);
      c.fill(kEyeWhite, true);
      c.stroke(palette::kInk, 1.2);
      return;
    case Kind::kPupils: {
      // One clip draws both pupils, 11 units to each side, which matches where the eyes place
      // their two whites. The arrays are indexed by frame - 1, so they need an entry for each of
      // the clip's 5 frames. Frame 2 moves both pupils 2.5 to the left.
      const double dx[] = {0, -2.5, 2.5, 0, 0}, dy[] = {0, 0, 0, -2.5, 2.5};
      for (int s : {-1, 1}) {
        c.circle(s * 11 + dx[f - 1], dy[f - 1] + (f == 1 ? 0.5 : 0), 3.2);
        c.fill(palette::kInk);
        c.circle(s * 11 + dx[f - 1] - 1, dy[f - 1] - 1, 1);
        c.fill(kEyeWhite);
      }
      return;
    }
    case Kind::kLids: {
      // The eyelids have no timeline of their own and read the frame of the eyes they stand in.
      // Without a parent they count as open and nothing is drawn.
      const int lid = parent() ? lid_at(parent()->current_frame()) : 0;
      if (lid == 0) return;
      const EggColour& e = paint_of(*this);
      for (int s : {-1, 1}) {
        const double x = s * 11;
        // The clipping is undone before the lid line is drawn and before the second eye, which
        // would otherwise be cut by the first eye's rectangle.
        c.save();
        if (lid == 1) {  // the upper half covered
          c.rect(x - 9, -9, 18, 9);
          c.clip();
        }
        // The lid is a disc in the body's colour, so it looks like skin. Its radius of 9 must stay
        // larger than the widest eye white, which is 8.
        c.circle(x, 0, 9);
        c.fill(e.body);
        c.restore();
        if (lid == 3) {
          c.arc(x, 3, 5, 200, 340);  // a smiling ^
          c.stroke(palette::kInk, 2);
        } else {
          // When half shut, the line runs along y = 0, exactly where the covered half ends; when
          // shut it is one unit lower.
          c.move_to(x - 7, lid == 1 ? 0 : 1);
          c.line_to(x + 7, lid == 1 ? 0 : 1);
          c.stroke(palette::kInk, 2);
        }
      }
      return;
    }
  }
}

void MonsterMouth::draw(Canvas& c) const {
  const int f = current_frame();
  // Frames 1 to 3 are the mouth at rest; the opening starts with the label "on" at frame 4.
  if (f < 4) {
    c.arc(0, -3, 6, 25, 155);
    c.stroke(palette::kInk, 1.8);
    return;
  }
  // It opens wide to a grin, holds, and closes again.
  const double open = f < 11 ? (f - 3) / 7.0 : f < 17 ? 1 : std::max(0.0, (23 - f) / 6.0);
  // The opening goes from 1/7 on frame 4 to 1 on frame 10, stays 1 up to frame 17 and falls to 0
  // on frame 23. Fully open, the mouth has half sizes 9 and 7.5.
  c.ellipse(0, 0, 6 + 3 * open, 1.5 + 6 * open);
  c.fill(kMouth, true);
  c.stroke(palette::kInk, 1.2);
  // The tongue shows from frame 6 (3/7) to frame 20 (3/6); on frame 5 or 21 the mouth is still too
  // narrow for it.
  if (open > 0.4) {
    c.ellipse(0, 3 * open, 4 * open, 2.5 * open);
    c.fill(kTongue);
  }
}

// ---- the walking white form --------------------------------------------------------------

void MonsterWalkerBody::draw(Canvas& c) const {
  // The result is used without a null check, so the colour table must keep an entry with the key
  // "shiro".
  const EggColour& white = *egg_colour("shiro");
  // This body is larger than those of body_at() because the walker is placed without the 1.2 scale
  // that other level-6 forms get: 28 * 1.2 is 33.6, close to the 32 used here.
  const Body b{32, 34};
  c.ellipse(0, b.cy(), b.rx + 14, b.ry + 12);
  c.fill(Color::hex(0xFFF3A0, 0.45), true);
  c.stroke(Color::hex(0xF5C542, 0.8), 2);
  wings(c, white, b, 18);
  c.ellipse(0, b.cy(), b.rx, b.ry);
  outline_fill(c, white);
  for (int s : {-1, 1}) {
    c.ellipse(s * (b.rx - 1), b.cy() + 6, 5, 8);
    outline_fill(c, white);
    c.circle(s * 11, b.cy() - 6, 5.5);  // happy eyes
    c.fill(kEyeWhite, true);
    c.stroke(palette::kInk, 1.2);
    c.circle(s * 11, b.cy() - 5, 3);
    c.fill(palette::kInk);
    c.ellipse(s * 20, b.cy() + 4, 4, 2.2);
    c.fill(kBlush);
  }
  c.arc(0, b.cy() + 6, 6, 15, 165);
  c.stroke(palette::kInk, 1.8);
  // The mark and crown are those of a level-6 creature, so the walker matches the top forms of the
  // other colours. The feet are missing here because they are a clip of their own, animated apart
  // from the body.
  colour_mark(c, white, b, 6);
  crown(c, b, true);
}

void MonsterFeet::draw(Canvas& c) const {
  const EggColour& white = *egg_colour("shiro");
  const int f = current_frame();
  double lift[2] = {0, 0};
  // The left foot is up on frames 2 to 7 and the right one on 8 to 12.
  if (f >= 2 && f <= 12) lift[f <= 7 ? 0 : 1] = 4;           // "on": one step each
  // Half a sine wave lifts both feet: 0 on frame 13, the full 5 on frame 18 and 0 again on frame
  // 23, so they are on the ground when the next label is chosen.
  if (f >= 13) lift[0] = lift[1] = 5 * std::sin((f - 13) / 10.0 * M_PI);  // "on2": a hop
  for (int i = 0; i < 2; ++i) {
    c.ellipse(i == 0 ? -13 : 13, -3 - lift[i], 10, 5);
    outline_fill(c, white);
  }
}

// ---- the sparkle --------------------------------------------------------------------------

void MonsterSparkle::draw(Canvas& c) const {
  const int f = current_frame();
  // The table has 30 frames, so the second half of each loop is dark and the star twinkles.
  if (f > 15) return;
  // The size rises to 9 on frame 8 and falls to 9/8 on frame 15.
  const double s = (f <= 8 ? f / 8.0 : (16 - f) / 8.0) * 9;
  // Four curves join the points of the star. Their control points lie near the centre, at a fifth
  // of the size, which pulls the sides inwards.
  c.move_to(0, -s);
  c.curve_to(0, -s * 0.2, s * 0.2, 0, s, 0);
  c.curve_to(s * 0.2, 0, 0, s * 0.2, 0, s);
  c.curve_to(0, s * 0.2, -s * 0.2, 0, -s, 0);
  c.curve_to(-s * 0.2, 0, 0, -s * 0.2, 0, -s);
  c.fill(Color::hex(0xFFF6B0), true);
  c.stroke(Color::hex(0xE0A800), 1.2);
}

}  // namespace game
