// The fire item and its big flame. The fire hands most of its steps on
// itself; after the big fire each step is a puff handed on by the flame, and
// the fifth is the leap, handed on by whatever the fire lands in.

#include "world/fire.h"

#include <cmath>
#include <string>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "world/bone_fire_water.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

constexpr int kFireFrames = 244;
constexpr int kArrive = 26, kSecond = 39, kThird = 52, kBigFire = 69, kPuffOrJump = 71, kJump = 72,
              kFlameLeaps = 80, kLeapAway = 112, kUehe = 113, kDrought = 170, kIkepocha = 171,
              kIntoPond = 194, kMedalSkip = 205, kPondRest = 216, kTsuboOk = 243, kUnderPot = 244;

constexpr int kFlameFrames = 62;
constexpr int kBe = 2, kBe2 = 4, kCheck = 9, kLoop = 17, kBowan = 18, kPuffed = 46, kLeap = 47;

void play_block(const rt::Handle& world, int row, int n, std::string_view label) {
  world.child("b" + std::to_string(row) + "_" + std::to_string(n)).goto_and_play(label);
}

}  // namespace

// ---- _炎_325 ---------------------------------------------------------------------

const rt::ClipTable& Fire::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kFire;
    t.frames = kFireFrames;
    t.labels = {{"stay", 2},
                {"on", 3},
                {"jump", kJump},
                {"uehe", kUehe},
                {"ikepocha", kIkepocha},
                {"medal_skip", kMedalSkip},
                {"tsubo_ok", kTsuboOk}};
    t.scripts = {
        {1, run(&Fire::rest)},
        {kArrive, run(&Fire::arrive)},
        {kSecond, run(&Fire::hand_on_stop)},
        {kThird, run(&Fire::hand_on_stop)},
        {kBigFire, run(&Fire::big_fire)},
        {kPuffOrJump, run(&Fire::puff_or_jump)},
        {kFlameLeaps, run(&Fire::flame_leaps)},
        {kLeapAway, run(&Fire::leap_away)},
        {kDrought, run(&Fire::drought)},
        {kIntoPond, run(&Fire::into_pond)},
        {kPondRest, run(&Fire::rest_handing_on)},
        {kUnderPot, run(&Fire::rest_handing_on)},
    };
    // The level rises with the second step and with the big fire, to its
    // maximum 3; no marker stands in the puffs' waiting loop of frames 70-71.
    t.children = {
        ChildSpec{"f1", item_cls::kFlameLoop, 3, kThird, {0, -6}},
        ChildSpec{"m10", cls::kLevelMarker, kArrive + 1, kSecond, {0, -40}},
        ChildSpec{"f2", item_cls::kBigFlameLoop, kThird + 1, kLeapAway, {-15, -4}},
        ChildSpec{"f3", item_cls::kBigFlameLoop, kThird + 1, kLeapAway, {15, -4}},
        ChildSpec{"hi", item_cls::kBigFlame, kThird + 1, kLeapAway, {0, -6}},
        ChildSpec{"m10", cls::kLevelMarker, kThird + 1, kBigFire, {0, -60}},
        ChildSpec{"f0", item_cls::kFirePicture, kBigFire + 1, kLeapAway, {0, 0}},
        ChildSpec{"m21", item_cls::kHiddenMedal, kIntoPond + 1, kMedalSkip - 1, {-70, 10}},
    };
    // The leap lifts the whole fire before it goes.
    t.motion = {MotionKey{1},
                MotionKey{kJump},
                MotionKey{kJump + 16, 0, -34},
                MotionKey{kLeapAway, 0, -14},
                MotionKey{kUehe},
                MotionKey{kFireFrames}};
    return t;
  }();
  return t;
}

void Fire::rest() {
  register_once(*this);
  set("k", 0);
  set("k_max", 4);
  goto_and_stop("stay");
}

void Fire::arrive() {
  set_root_var(*this, "fire", 1);
  hand_on_and_stop(*this);
}

void Fire::hand_on_stop() { hand_on_and_stop(*this); }

// With the bridge at two parts the big fire burns it, and the bridge hands
// the turn on once it has burnt.
void Fire::big_fire() {
  set_root_var(*this, "bigfire", 1);
  stop();
  if (root_is(*this, "hashi", 2)) {
    rt::Handle bridge = world_of(*this).child("o1");
    bridge.goto_and_play("fire_out");
    bridge.set("takusu", 1);
  } else {
    junban_next(*this);
  }
}

// The flame, on its next pass, puffs (and hands on) or starts the leap.
void Fire::puff_or_jump() {
  stop();
  rt::Handle flame = child("hi");
  if (get("k") < get("k_max")) {
    set("k", get("k") + Value(1));
    flame.set("go_on", 1);
  } else {
    flame.set("go_on", 2);
  }
}

void Fire::flame_leaps() { child("hi").goto_and_play("jump"); }

void Fire::leap_away() {
  set_root_var(*this, "bigfire", 0);
  set_root_var(*this, "fire", 0);
  if (root_is(*this, "m4", 2)) {
    world_of(*this).child("p4").goto_and_play("fire");
    goto_and_stop("tsubo_ok");
  } else if (root_is(*this, "ike_ok", 1)) {
    goto_and_play("ikepocha");
  } else {
    goto_and_play("uehe");
  }
}

// Up into the sky: the cube dries out. The water source hands the turn on
// when it has dried.
void Fire::drought() {
  rt::Handle world = world_of(*this);
  for (int n = 1; n <= 9; ++n) {
    set("i", n);
    play_block(world, 1, n, "kanbatsu");
  }
  world.child("suigen").goto_and_play("kanbatsu");
  if (root_is(*this, "taki", 1)) {
    for (int n = 10; n <= 26; ++n) {
      set("i", n);
      play_block(world, 1, n, "kanbatsu");
    }
    world.child("ootaki").goto_and_play("kanbatsu");
    set_root_var(*this, "taki", 0);
  }
  for (const char* level : {"ike_ok", "m10", "m2"}) set_root_var(*this, level, 0);
  goto_and_stop("tsubo_ok");
}

// Into the pond: the fire is out. The medal of the splash shows only once.
void Fire::into_pond() {
  set_root_var(*this, "m10", 0);
  GameRoot* root = root_of(*this);
  if (root && root->S_medal().get("m21") == Value(1)) goto_and_play("medal_skip");
}

void Fire::rest_handing_on() { hand_on_and_step_back(*this); }

// ---- 炎_大ｍ_327 -----------------------------------------------------------------

const rt::ClipTable& BigFlame::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBigFlame;
    t.frames = kFlameFrames;
    t.labels = {{"be", kBe}, {"be2", kBe2}, {"bowan", kBowan}, {"jump", kLeap}};
    t.scripts = {
        {1, run(&BigFlame::start)},
        {kCheck, run(&BigFlame::check)},
        {kLoop, run(&BigFlame::loop)},
        {kPuffed, run(&BigFlame::puffed)},
        {kFlameFrames, run(&BigFlame::landed)},
    };
    return t;
  }();
  return t;
}

void BigFlame::start() {
  if (!on_stage(*this)) return;
  set("go_on", 0);
  goto_and_play("be");
}

void BigFlame::check() {
  if (!on_stage(*this)) return;
  const Value go_on = get("go_on");
  if (go_on == Value(1)) {
    set("go_on", 0);
    goto_and_play("bowan");
  } else if (go_on == Value(2)) {
    set("go_on", 0);
    if (parent()) parent()->goto_and_play("jump");
    stop();
  }
}

void BigFlame::loop() {
  if (on_stage(*this)) goto_and_play("be");
}

// A puff is one step of the fire: the fire steps back to wait before its
// frame 71 again.
void BigFlame::puffed() {
  if (!on_stage(*this)) return;
  junban_next(*this);
  if (parent()) parent()->prev_frame();
  goto_and_play("be2");
}

void BigFlame::landed() {
  if (on_stage(*this)) stop();
}

// ---- pictures ------------------------------------------------------------------

namespace {

void fireball(rt::Canvas& c, double x, double y, double r) {
  c.circle(x, y, r);
  c.fill(art::kFlameOuter, true);
  c.stroke(rt::Color::hex(0xBF360C), 1.5);
  c.circle(x, y + r * 0.15, r * 0.6);
  c.fill(art::kFlameInner);
  art::flame(c, x, y - r * 0.6, r * 1.2, 0.5);
}

void steam(rt::Canvas& c, double x, double y, double p) {
  for (int i = 0; i < 3; ++i) {
    c.circle(x + (i - 1) * 10 * (1 + p), y - 20 * p - 4 * i, 6 + 6 * p);
    c.fill(rt::Color::hex(0xCFD8DC, 0.8 * (1 - p)));
  }
}

}  // namespace

void Fire::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= 3 && f <= kLeapAway) {
    art::logs(c, 0, 2, 30 + 10 * art::progress(f, kThird, kBigFire));
  } else if (f >= kUehe && f <= kDrought) {
    const double p = art::progress(f, kUehe, kDrought);
    fireball(c, 0, -20 - 380 * p, 12 * (1 - 0.5 * p));
  } else if (f >= kIkepocha && f <= kIntoPond) {
    const double p = art::progress(f, kIkepocha, kIntoPond);
    fireball(c, -70 * p, -20 + 50 * p - 60 * std::sin(p * M_PI), 11);
  } else if (f > kIntoPond && f < kPondRest) {
    steam(c, -70, 30, art::progress(f, kIntoPond, kPondRest));
  } else if (f >= kTsuboOk && root_is(*this, "tsubo_sechi", 1)) {
    art::logs(c, 0, 2, 28);
    art::flame(c, 0, -2, 20, (f % 2) ? 0.3 : 0.7);
  }
}

void BigFlame::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const double flicker = 0.5 + 0.4 * std::sin(f * 1.7);
  if (f >= kBe && f <= kLoop) {
    art::flame(c, 0, 0, 44 + 4 * std::sin(f * 2.3), flicker);
  } else if (f >= kBowan && f <= kPuffed) {
    const double swell = std::sin(art::progress(f, kBowan, kPuffed) * M_PI);
    art::flame(c, 0, 0, 44 + 24 * swell, flicker);
    c.circle(0, -52 - 28 * swell, 8 + 12 * swell);
    c.fill(rt::Color::hex(0x78909C, 0.5 * swell));
  } else if (f >= kLeap && f < kFlameFrames) {
    const double p = art::progress(f, kLeap, kFlameFrames);
    art::flame(c, 0, -60 * std::sin(p * M_PI), 48, flicker);
  }
}

void register_fire_clips(rt::ClipRegistry& registry) {
  registry.add<Fire>();
  registry.add<BigFlame>();
  register_building_clips(registry);
  register_flame_clips(registry);
}

}  // namespace game
