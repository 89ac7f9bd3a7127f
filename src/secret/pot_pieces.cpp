// The vanilla stem and the small clips of the pots: the rim, the ball, the
// vanilla pictures, and the hobbit's pop-out and pull-back.

#include <algorithm>

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/pots.h"

namespace game {

using rt::Value;

namespace {
// Growth plays from 2 and halts on 10, so the resting and stone frames are reached only by a jump.
constexpr int kStemGrown = 10, kStemOnStay = 12, kStemStone = 20;
constexpr rt::Color kStone = rt::Color::hex(0x9A9A9A);

// Moves the clip's parent (the pot body) one frame on.
void advance_body(rt::Clip& c) {
  // On the body, one frame on from the pop-out is the hobbit, and one on from the pull-back is the
  // rest for that level. For step 1 these are 58 to 59 and 60 to 61.
  c.stop();
  if (rt::Clip* body = c.parent()) body->next_frame();
}
}  // namespace

// ---- 茎_葉_520 ----------------------------------------------------------------------------

const rt::ClipTable& Stem::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pot_cls::kStem;
    t.frames = kStemStone;
    // "on_stay" lies after the frame that saves, so resting never saves again.
    t.labels = {{"on", 2}, {"on_stay", kStemOnStay}, {"sekika", kStemStone}};
    t.scripts = {{1, rt::run(&Stem::place)},
                 {kStemGrown, rt::run(&Stem::grown)},
                 {kStemOnStay, stop_here()},
                 {kStemStone, rt::run(&Stem::stone)}};
    return t;
  }();
  return t;
}

// Grown when the pot's level has reached its step (the last digit of its name).
void Stem::place() {
  // PotBody::rest leaves alone any stem whose ready flag is not yet 1, so a stem made in the same
  // frame is placed here and not by the body. At level 2, v1 and v2 rest grown while v3 and v4
  // stay hidden.
  stop();
  set("ready", 1);
  auto* body = rt::as<PotBody>(parent());
  // An empty name gives 0 and a last character that is no digit gives a number outside 1 to 4;
  // both fail the test below and leave the stem hidden.
  const int step = name().empty() ? 0 : name().back() - '0';
  const bool grown = body && step >= 1 && step <= body->level();
  set_visible(grown);
  if (grown) goto_and_stop("on_stay");
}

// Adds one to the stored level, not to the stem's own digit, so a stem played to the end at level
// 2 saves 3. The cap keeps a replay at level 4 from going past it.
void Stem::grown() {
  stop();
  if (auto* body = rt::as<PotBody>(parent())) body->save_level(std::min(body->level() + 1, 4));
}

// Each of the four stems saves 0 as it turns, so the level is already reset when the first one,
// v4, becomes stone.
void Stem::stone() {
  stop();
  if (auto* body = rt::as<PotBody>(parent())) body->save_level(0);
}

std::optional<rt::Rect> Stem::art_bounds() const { return rt::Rect{-5, -30, 10, 30}; }

// A stalk with a leaf, growing over frames 2 to 10; grey as stone.
void Stem::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) return;
  const bool stone = f >= kStemStone;
  // Frame 2 gives 1/9 of the height, frame 6 gives 5/9 (about 15.6 of 28) and frame 10 the whole.
  // Stone is tested first and is always full height.
  const double grown = stone || f >= kStemGrown ? 1.0 : (f - 1) / double(kStemGrown - 1);
  const double h = 28 * grown;
  c.move_to(0, 0), c.curve_to(-2, -h / 3, 2, -2 * h / 3, 0, -h);
  c.stroke(stone ? kStone : rt::Color::hex(0x3F8F3A), 2);
  c.ellipse(3, -h * 0.6, 3.5 * grown, 1.6 * grown);
  c.fill(stone ? kStone : rt::Color::hex(0x6CC05A), true);
  c.stroke(palette::kInk, 0.6);
  if (grown >= 1 && !stone) {
    c.ellipse(0, -h - 2, 1.5, 3);  // the vanilla pod
    c.fill(rt::Color::hex(0xF4E3A1), true);
    c.stroke(palette::kInk, 0.6);
  }
}

// ---- the small clips ---------------------------------------------------------------------------

namespace {
// Labels and scripts are taken by value and moved into the table. The callers keep the result in a
// function-level static, so each table is built once, on first use.
rt::ClipTable piece_table(const char* cls, int frames,
                          std::vector<std::pair<std::string, int>> labels,
                          std::vector<std::pair<int, rt::Script>> scripts) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = frames;
  t.labels = std::move(labels);
  t.scripts = std::move(scripts);
  return t;
}

// The vanilla picture shows the side's level on frame level + 1.
rt::Script show_vanilla(const char* key) {
  // Level 0 shows frame 1 and level 4 shows frame 5, the last; the clamp in vanilla_level keeps a
  // stored 7 on frame 5 too. The lambda holds only the pointer, so key must outlive the table, as
  // a string literal does.
  return [key](rt::Clip& c) { c.goto_and_stop(vanilla_level(medal_key(c, key)) + 1); };
}
}  // namespace

const rt::ClipTable& PotPiece::cover() {
  static const rt::ClipTable t =
      piece_table(pot_cls::kCover, 2, {{"normal", 1}, {"sekika", 2}}, {{1, stop_here()}});
  return t;
}

// Rests on frame 1, where it neither draws nor has bounds; PotBody::turn_to_stone brings it into
// view by jumping to "sekika".
const rt::ClipTable& PotPiece::pot_ball() {
  static const rt::ClipTable t =
      piece_table(pot_cls::kPotBall, 2, {{"normal", 1}, {"sekika", 2}}, {{1, stop_here()}});
  return t;
}

// The level is read only when frame 1 runs, so a later change in the store does not move the
// picture by itself.
const rt::ClipTable& PotPiece::vanilla_left() {
  static const rt::ClipTable t =
      piece_table(pot_cls::kVanillaL, 5, {}, {{1, show_vanilla("vanilla_L_lvl")}});
  return t;
}

const rt::ClipTable& PotPiece::vanilla_right() {
  static const rt::ClipTable t =
      piece_table(pot_cls::kVanillaR, 5, {}, {{1, show_vanilla("vanilla_R_lvl")}});
  return t;
}

const rt::ClipTable& PotPiece::pop_out() {
  static const rt::ClipTable t = piece_table(pot_cls::kPopOut, 18, {{"on", 2}},
                                             {{1,
                                               [](rt::Clip& c) {
                                                 // Registration comes before the jump and lies
                                                 // outside the "on" run, which plays from 2 to 18 and
                                                 // then moves the body on to the hobbit.
                                                 mc_push_once(c);
                                                 c.goto_and_play("on");
                                               }},
                                              {18, advance_body}});
  return t;
}

const rt::ClipTable& PotPiece::pull_back() {
  static const rt::ClipTable t =
      piece_table(pot_cls::kPullBack, 24, {}, {{1, mc_push_once}, {24, advance_body}});
  return t;
}

std::optional<rt::Rect> PotPiece::art_bounds() const {
  // The class name is the only thing that tells the pieces apart. A new kind needs a branch both
  // here and in draw, or it is treated as the hobbit's head.
  const std::string& cls = class_name();
  if (cls == pot_cls::kCover) return rt::Rect{-14, -16, 28, 16};
  if (cls == pot_cls::kPotBall) {
    if (current_frame() != 2) return std::nullopt;
    return rt::Rect{-5, -5, 10, 10};
  }
  if (cls == pot_cls::kVanillaL || cls == pot_cls::kVanillaR) return rt::Rect{-12, -30, 24, 30};
  return rt::Rect{-6, -14, 12, 14};
}

void PotPiece::draw(rt::Canvas& c) const {
  const std::string& cls = class_name();
  const int f = current_frame();
  if (cls == pot_cls::kCover) {  // a terracotta pot, or stone
    c.move_to(-12, -16), c.line_to(12, -16), c.line_to(8, 0), c.line_to(-8, 0), c.close_path();
    c.fill(f == 2 ? kStone : rt::Color::hex(0xC8693A), true);
    c.stroke(palette::kInk, 1.3);
    c.rect(-14, -18, 28, 4);
    c.fill(f == 2 ? kStone : rt::Color::hex(0xD98452), true);
    c.stroke(palette::kInk, 1.2);
  } else if (cls == pot_cls::kPotBall) {  // shown only as stone
    if (f != 2) return;
    c.circle(0, 0, 4.5);
    c.fill(kStone, true);
    c.stroke(palette::kInk, 1.2);
  } else if (cls == pot_cls::kVanillaL || cls == pot_cls::kVanillaR) {  // one flower per level
    // Frame 1 has no flower and frame 5 has four, at x -9, -3, 3 and 9, the same spacing PotBody
    // gives its stems.
    for (int i = 0; i < f - 1; ++i) {
      c.circle(-9 + 6 * i, -24, 3);
      c.fill(rt::Color::hex(0xF4E3A1), true);
      c.stroke(palette::kInk, 0.8);
    }
    c.move_to(-12, 0), c.line_to(12, 0);
    c.stroke(rt::Color::hex(0x3F8F3A), 2);
  } else {  // the hobbit's head coming up or going down
    const bool up = cls == pot_cls::kPopOut;
    // Rising, t goes from 1/18 to 1 on frame 18; sinking, from 23/24 to 0 on frame 24. The head's
    // height is 14 times that, so it ends fully up or level with the rim.
    const double t = up ? f / 18.0 : 1 - f / 24.0;
    c.circle(0, -14 * t, 4.5);
    c.fill(rt::Color::hex(0xFFD9B8), true);
    c.stroke(palette::kInk, 1.2);
  }
}

}  // namespace game
