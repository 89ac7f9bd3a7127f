/*
 * Shows the secret panel's current level and plays its level-up celebration. LevelDisplay rests on
 * frame 1 until "lvl_up" is played, then brings in a fresh number and a MonsterLevelMarker on
 * frame 8 and returns to rest from frame 15. The marker reads lvl_up_ok from its parent, which the
 * display sets while resting, and asks the root for a burst at its own spot. MaxBadge decides
 * separately, from the saved himitsu_lvl, whether its plate shows.
 */
#include "secret/level_display.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// "stay" 1; "lvl_up" 2..15: the cube hops, the new number comes in on 8 with the burst.
constexpr int kLevelUp = 2, kNewNumber = 8, kFrames = 15;
// The number and the burst marker share this point, so moving it keeps the burst on the number.
constexpr rt::Point kNumberAt{14, 0};
}  // namespace

const rt::ClipTable& LevelDisplay::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kLevelDisplay;
    t.frames = kFrames;
    t.labels = {{"stay", 1}, {"lvl_up", kLevelUp}};
    t.scripts = {{1, run(&LevelDisplay::at_rest)}, {kFrames, run(&LevelDisplay::back_to_rest)}};
    // The two "lvl" entries cover frame 1 and frames 8 to 15, leaving no number on 2 to 7. A new
    // level has to be saved before frame 8 for the second one to show it.
    const rt::Placement number{kNumberAt.x, kNumberAt.y};
    t.children = {
        ChildSpec{"cube", secret_cls::kDisplayCube, 1, kFrames, {-26, 4}},
        // Made afresh where the new level shows, so that it reads the saved level.
        ChildSpec{"lvl", secret_cls::kLevelPicture, 1, 1, number},
        ChildSpec{"lvl", secret_cls::kLevelPicture, kNewNumber, kFrames, number},
        ChildSpec{"panel", secret_cls::kMaxBadge, 1, kFrames, {0, 30}},
        ChildSpec{"lvl_up_m", secret_cls::kMonsterLevelMarker, kNewNumber, kNewNumber, number},
    };
    // The display jumps up with the new level.
    t.motion = {{1}, {kLevelUp}, {5, 0, -10, 1.15, 1.15}, {kNewNumber, 0, 0, 1.1, 1.1}, {12}};
    return t;
  }();
  return t;
}

// Every level-up shown here bursts, whatever the level. The plate picks its
// "max" face on its own first frame, which runs after this one.
void LevelDisplay::at_rest() {
  stop();
  set("lvl_up_ok", 1);
}

void LevelDisplay::back_to_rest() { goto_and_stop("stay"); }

// The box reaches down to y 46, past the backing's edge at 26, because the MAX plate is placed at
// y 30 and extends to 38.
std::optional<rt::Rect> LevelDisplay::art_bounds() const { return rt::Rect{-56, -38, 112, 84}; }

void LevelDisplay::draw(rt::Canvas& c) const {
  c.rounded_rect(-54, -36, 108, 62, 10);
  c.fill(rt::Color::hex(0x15102A), true);
  c.stroke(rt::Color::hex(0x6B5E8A), 2);
  c.text("Lv", {-54, -34, 40, 16}, {12, palette::kGold, rt::Align::kCenter, true});
}

// ---- LEVELUP各_モンスター_768 -------------------------------------------------------

const rt::ClipTable& MonsterLevelMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kMonsterLevelMarker;
    t.scripts = {{1, run(&MonsterLevelMarker::burst)}};
    t.children = {ChildSpec{"b", cls::kLevelUp, 1, 1}};
    return t;
  }();
  return t;
}

void MonsterLevelMarker::burst() {
  // Hidden ahead of the checks, so the child stays out of sight even when no burst follows.
  child("b").set_visible(false);
  GameRoot* root = root_of(*this);
  if (!root || !parent() || parent()->get("lvl_up_ok") != Value(1)) return;
  // The marker's x and y are in its parent's units, so the parent converts them. Going through the
  // marker itself would count its offset twice.
  const rt::Point at = parent()->local_to_global({x(), y()});
  root->dupli(at.x, at.y);
}

// ---- the small cube and the MAX plate ------------------------------------------------

const rt::ClipTable& DisplayCube::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kDisplayCube;
    return t;
  }();
  return t;
}

void DisplayCube::draw(rt::Canvas& c) const {
  c.rect(-10, -8, 18, 18);
  c.fill(rt::Color::hex(0xA98A63), true);
  c.stroke(palette::kInk, 1.2);
  // The top and the side are the front face's edges pushed by (5, -5): the corner (8, -8) goes to
  // (13, -13), and both faces share it.
  c.move_to(-10, -8), c.line_to(-5, -13), c.line_to(13, -13), c.line_to(8, -8), c.close_path();
  c.fill(rt::Color::hex(0x7CB342), true);
  c.stroke(palette::kInk, 1.2);
  c.move_to(8, -8), c.line_to(13, -13), c.line_to(13, 5), c.line_to(8, 10), c.close_path();
  c.fill(rt::Color::hex(0x6D4C41), true);
  c.stroke(palette::kInk, 1.2);
}

const rt::ClipTable& MaxBadge::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kMaxBadge;
    t.frames = 2;
    t.labels = {{"max", 2}};
    t.scripts = {{1, run(&MaxBadge::pick)}};
    return t;
  }();
  return t;
}

// "max" from level 6 on.
void MaxBadge::pick() {
  GameRoot* root = root_of(*this);
  // Level 5 stays on frame 1, where draw shows nothing, and level 6 goes to frame 2. Without a
  // root the plate stays blank as well.
  if (root && root->S_medal().get("himitsu_lvl") >= Value(6)) return goto_and_stop("max");
  stop();
}

void MaxBadge::draw(rt::Canvas& c) const {
  if (current_frame() != 2) return;
  c.rounded_rect(-26, -8, 52, 16, 6);
  c.fill(palette::kAccent, true);
  c.stroke(palette::kGold, 1.5);
  c.text("MAX", {-26, -8, 52, 16}, {12, palette::kWhite, rt::Align::kCenter, true});
}

}  // namespace game
