// The magic circle's pieces: its glow, its stairs, the slab and runes of the
// square, and its shadow on the cube; each with its picture.

#include <cmath>

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/magic_circle.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

// The square lies in this ellipse, seen flat from in front.
constexpr double kRingX = 46, kRingY = 22;
constexpr rt::Color kRune = rt::Color::hex(0x6A3FB5);
constexpr rt::Color kLight = rt::Color::hex(0xB8F2FF);

bool circle_built_now(const rt::Clip& piece) {
  auto* circle = rt::as<MagicCircle>(piece.parent());
  return circle && circle->shows_blocks_at_once();
}

// A ring with a five-pointed star in it, squashed to the square's tilt.
void draw_ring(rt::Canvas& c, double scale, rt::Color colour, double width) {
  const double rx = kRingX * scale, ry = kRingY * scale;
  c.ellipse(0, 0, rx, ry);
  c.stroke(colour, width);
  c.ellipse(0, 0, rx * 0.82, ry * 0.82);
  c.stroke(colour, width * 0.6);
  for (int i = 0; i <= 5; ++i) {
    const double a = (-90 + (i * 2 % 5) * 72) * M_PI / 180;
    const double x = rx * 0.82 * std::cos(a), y = ry * 0.82 * std::sin(a);
    if (i == 0)
      c.move_to(x, y);
    else
      c.line_to(x, y);
  }
  c.stroke(colour, width * 0.8);
}

}  // namespace

// ---- 魔法円m_775 -------------------------------------------------------------------------

namespace {
constexpr int kGlowStay = 2, kGlowOn = 3, kGlowShone = 15, kGlowOnStay = 20, kGlowOn2 = 30,
              kGlowOn2End = 44, kGlowBlink = 45, kGlowFrames = 51;
}

const rt::ClipTable& CircleGlow::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kGlow;
    t.frames = kGlowFrames;
    t.labels = {{"stay", kGlowStay},
                {"on", kGlowOn},
                {"on_stay", kGlowOnStay},
                {"on2", kGlowOn2},
                {"tenmetsu", kGlowBlink}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, run(&CircleGlow::take_pose)},
                 {kGlowStay, stop},
                 {6,
                  [](rt::Clip& c) {
                    if (GameRoot* root = root_of(c)) root->se_F("lv_up");
                  }},
                 {kGlowShone, run(&CircleGlow::shone)},
                 {kGlowOnStay, stop},
                 {kGlowOn2End, stop},
                 {kGlowFrames, [](rt::Clip& c) { c.goto_and_play("tenmetsu"); }}};
    return t;
  }();
  return t;
}

// In a circle standing built the glow rests lit from the start.
void CircleGlow::take_pose() {
  mc_push_once(*this);
  set("ready", 1);
  goto_and_stop(circle_built_now(*this) ? "on_stay" : "stay");
}

void CircleGlow::shone() {
  stop();
  if (rt::Clip* circle = parent()) circle->play();
}

void CircleGlow::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f <= kGlowStay) return;
  if (f < kGlowOnStay) {  // spreading out from the centre
    const double grow = std::min(1.0, (f - kGlowOn + 1) / double(kGlowShone - kGlowOn + 1));
    c.ellipse(0, 0, kRingX * grow * 1.1, kRingY * grow * 1.1);
    c.fill(rt::Color::hex(0xB8F2FF, 0.45 * (1 - grow) + 0.1));
    draw_ring(c, grow, kLight, 2.5);
    return;
  }
  double alpha = 0.9;
  if (f >= kGlowOn2 && f <= kGlowOn2End) alpha = 1 - 0.5 * (f - kGlowOn2) / 14.0;  // a flash
  if (f >= kGlowBlink) alpha = (f - kGlowBlink) % 4 < 2 ? 1 : 0.3;
  c.ellipse(0, 0, kRingX * 1.05, kRingY * 1.05);
  c.fill(rt::Color::hex(0xB8F2FF, 0.18 * alpha));
  draw_ring(c, 1, rt::Color{kLight.r, kLight.g, kLight.b, alpha}, 2.2);
  // Motes rising from the ring.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    c.circle(kRingX * 0.9 * std::cos(a), kRingY * 0.9 * std::sin(a) - 6 - (i % 3) * 4, 1.6);
    c.fill(rt::Color::hex(0xFFFFFF, alpha));
  }
}

// ---- the stairs -----------------------------------------------------------------------------

const rt::ClipTable& CircleStair::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kStair;
    t.frames = 20;
    t.labels = {{"on", 2}, {"on_stay", 20}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, [](rt::Clip& c) { trick_load(c); }},
                 {6, [](rt::Clip& c) { trick_on(c); }},
                 {15, stop},
                 {20, stop}};
    // The flight of steps rises out of the square as it appears.
    t.motion = {{1, 0, 0, 1, 0.1}, {6, 0, 0, 1, 0.2}, {15}};
    return t;
  }();
  return t;
}

std::optional<rt::Rect> CircleStair::art_bounds() const { return rt::Rect{-4, -20, 22, 24}; }

// Three steps climbing from the outside (-x) up to the square's edge.
void CircleStair::draw(rt::Canvas& c) const {
  for (int i = 0; i < 3; ++i) {
    const double x = -2 + i * 6, top = -6.0 * (i + 1);
    c.rect(x, top, 20 - i * 6, -top);
    c.fill(rt::Color::hex(0xE6E1EC), true);
    c.stroke(rt::Color::hex(0x8E86A0), 1.2);
  }
}

// ---- block and ttt ---------------------------------------------------------------------------

const rt::ClipTable& CirclePicture::slab() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kSlab;
    return t;
  }();
  return t;
}

const rt::ClipTable& CirclePicture::runes() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kRunes;
    return t;
  }();
  return t;
}

// The slab: the square's outline in dark stone, so the laying reads as filling
// it. The runes: the circle engraved once the square is laid.
void CirclePicture::draw(rt::Canvas& c) const {
  if (class_name() == circle_cls::kSlab) {
    c.move_to(-58, -16), c.line_to(52, -16), c.line_to(50, 34), c.line_to(-56, 34);
    c.close_path();
    c.fill(rt::Color::hex(0x3E3550, 0.55), true);
    c.stroke(rt::Color::hex(0x8E86A0), 1.4);
    return;
  }
  const rt::Clip* circle = parent();
  if (!circle || circle->current_frame() < circle_frames::kShadowOn) return;
  draw_ring(c, 0.95, kRune, 1.6);
}

// ---- mahouen_kage -------------------------------------------------------------------------------

namespace {
constexpr int kShadowStay = 2, kShadowOn = 3, kShadowOnStay = 15;
}

void add_magic_circle_children(std::vector<ChildSpec>& out, int from, int last) {
  out.push_back(ChildSpec{"mahouen_kage", circle_cls::kShadow, from, last, {0, 190}});
}

void register_magic_circle_clips(rt::ClipRegistry& r) {
  r.add<MagicCircle>();
  r.add<CircleGlow>();
  r.add<CircleStair>();
  r.add(circle_cls::kSlab, [] { return std::make_shared<CirclePicture>(CirclePicture::slab()); });
  r.add(circle_cls::kRunes, [] { return std::make_shared<CirclePicture>(CirclePicture::runes()); });
  r.add<CircleShadow>();
}

const rt::ClipTable& CircleShadow::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kShadow;
    t.frames = kShadowOnStay;
    t.labels = {{"stay", kShadowStay}, {"on", kShadowOn}, {"on_stay", kShadowOnStay}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, run(&CircleShadow::take_pose)}, {kShadowStay, stop}, {kShadowOnStay, stop}};
    return t;
  }();
  return t;
}

// From level 6 on the circle stands over the nest, and its shadow with it.
void CircleShadow::take_pose() {
  set("ready", 1);
  GameRoot* root = root_of(*this);
  const bool built = root && root->S_medal().get("himitsu_lvl") >= Value(6);
  goto_and_stop(built ? "on_stay" : "stay");
}

void CircleShadow::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f <= kShadowStay) return;
  const double dark =
      f >= kShadowOnStay ? 1 : (f - kShadowOn + 1) / double(kShadowOnStay - kShadowOn);
  c.ellipse(0, 0, 56, 12);
  c.fill(rt::Color::hex(0x1A1030, 0.35 * dark));
  c.ellipse(0, 0, 40, 8);
  c.fill(rt::Color::hex(0x6A3FB5, 0.25 * dark));
}

}  // namespace game
