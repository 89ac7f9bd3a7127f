/*
 * Plays the sea's and the bone's places in the world's order, and runs and draws the water source
 * that the sea brings up. On frame 6 the sea starts the "suigen" child and sets the root variable
 * of that name to 1; the source sets it back to 0 when it has dried out. The last frame of both
 * placeholders hands the order on and steps back, ready for another replay. The source's picture
 * is worked out from its frame number alone.
 */
#include <algorithm>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "world/pipe_markers.h"
#include "world/pipe_steps.h"
#include "world/placeholders.h"
#include "world/world_names.h"

namespace game {

using rt::run;
using rt::Value;

// ---- マテ_海_ダミー__388: the sea ----------------------------------------------------

const rt::ClipTable& SeaPlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kSeaPlaceholder;
    t.frames = 24;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {
        {1, run(&SeaPlaceholder::rest)},
        {6, run(&SeaPlaceholder::show_source)},
        {24, run(&SeaPlaceholder::later)},
    };
    return t;
  }();
  return t;
}

void SeaPlaceholder::show_source() {
  // This play takes the source off its hold at frame 2; it rises and stops by itself at 12.
  world_child(*this, "suigen").play();
  if (auto* root = root_of(*this)) root->set("suigen", 1);
}

void SeaPlaceholder::later() { hand_on_and_step_back(*this); }

// ---- マテ_骨_ダミー__387: the bone ---------------------------------------------------

const rt::ClipTable& BonePlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kBonePlaceholder;
    t.frames = 10;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {
        {1, run(&BonePlaceholder::rest)},
        {8, run(&BonePlaceholder::step)},
        {10, run(&BonePlaceholder::later)},
    };
    return t;
  }();
  return t;
}

// Up to three stages the bone hands on itself and this clip steps back, so
// the next replay tests frame 8 again. A fallen, unrevived bone of three
// stages crumbles; anything else passes on to the rest at frame 10.
void BonePlaceholder::step() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  auto bone = world_child(*this, "hone").child("p1");
  if (root->get("hone") <= Value(2)) {
    pass_step_to(*this, bone, "");
    return prev_frame();
  }
  if (root_is(*root, "hone", 3) && root_is(*root, "hone_rakka", 1) &&
      root_is(*root, "ikikaeri", 0)) {
    pass_step_to(*this, bone, "gaikotsu");
    next_frame();
  }
}

void BonePlaceholder::later() { hand_on_and_step_back(*this); }

// ---- マテ_水源ｍ_162: the water source ---------------------------------------------------

const rt::ClipTable& WaterSource::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kWaterSource;
    t.frames = 59;
    // Each stretch ends in a stop just before the next label: 12 before "gold" at 13, and 31
    // before "kanbatsu" at 32. Without those stops a risen source would run on into gold and then
    // dry up.
    t.labels = {{"gold", 13}, {"kanbatsu", 32}};
    t.scripts = {
        {1, run(&WaterSource::start)},      {2, run(&WaterSource::hold)},
        {12, run(&WaterSource::shown)},     {31, run(&WaterSource::start_gold)},
        {59, run(&WaterSource::dried_out)},
    };
    t.children = marker_children(world_cls::kWaterSource);
    return t;
  }();
  return t;
}

void WaterSource::start() {
  register_once(*this);
  goto_and_stop(2);
}

void WaterSource::hold() { stop(); }

void WaterSource::shown() { stop(); }

// The basin turns gold first, over frames 13 to 31; only then does the sweep over the blocks
// start.
void WaterSource::start_gold() {
  stop();
  world_child(*this, "gold").goto_and_play("on");
}

void WaterSource::dried_out() {
  stop();
  // Cleared before hand_on, so that whatever the order runs next finds the source gone.
  if (auto* root = root_of(*this)) root->set("suigen", 0);
  hand_on(*this);
}

// A stone basin with a spring bubbling up: it rises into view, its water
// turns to gold in the sweep, and it dries to cracked mud in the drought.
std::optional<rt::Rect> WaterSource::art_bounds() const {
  if (current_frame() <= 2) return std::nullopt;
  return rt::Rect{-26, -30, 52, 42};
}

void WaterSource::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f <= 2) return;
  // Frame 3 gives a rise of 0.1 and frame 12 a rise of 1. Gold reaches 0.5 at frame 22 and 1 at
  // 31; dry is 0 at 32 and 1 at 59.
  const double rise = std::clamp((f - 2) / 10.0, 0.0, 1.0);
  const double gold = f >= 13 && f <= 31 ? (f - 13) / 18.0 : 0;
  const double dry = f >= 32 ? std::clamp((f - 32) / 27.0, 0.0, 1.0) : 0;

  c.save();
  c.transform(rt::Matrix::translate(0, 12 * (1 - rise)) * rt::Matrix::scale(1, rise));
  c.ellipse(0, 2, 24, 9);
  c.fill(rt::Color::hex(0x8D8D8D), true);
  c.stroke(palette::kInk, 1.5);
  const rt::Color water = dry > 0    ? rt::Color::hex(0x8D6E63)
                          : gold > 0 ? rt::Color::hex(gold < 0.5 ? 0x64B5F6 : 0xF5C542)
                                     : rt::Color::hex(0x42A5F5);
  c.ellipse(0, 0, 19 * (1 - 0.5 * dry), 6 * (1 - 0.5 * dry));
  c.fill(water);
  // First true at frame 46 (14 / 27), when cracks take the place of the jet.
  if (dry > 0.5) {
    c.move_to(-8, -1), c.line_to(-2, 1), c.line_to(3, -2), c.line_to(9, 1);
    c.stroke(palette::kInk, 1);
  } else {
    // The jet grows from 14 to 18 over a cycle of six frames. On a held frame it stands still, at
    // 14 on frame 12.
    const double jet = 14 + 4 * ((f % 6) / 5.0);
    c.move_to(-3, 0), c.curve_to(-4, -jet, 4, -jet, 3, 0);
    c.fill(gold >= 0.5 ? rt::Color::hex(0xFFE082) : rt::Color::hex(0x90CAF9, 0.9));
  }
  c.restore();
}

}  // namespace game
