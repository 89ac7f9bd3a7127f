// The building item and its body. Its steps: arrival, a hole that closes the
// road (repeated while the waterfall does not run), the lawn that opens the
// road and lets the pipe reach level 6, its maximum; or the burning, when the
// fire leaps into it at level 2; and the sinking and rising of the clear scene.

#include <cmath>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "world/bone_fire_water.h"
#include "world/fire.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

constexpr int kBuildingFrames = 270;
constexpr int kOn = 3, kArrive = 26, kDig = 27, kRoadClosed = 44, kWaitWater = 45, kLv2 = 52, kLawn = 57,
              kRoadOpen = 80, kMaximum = 103, kRestLoop = 105, kDown = 106, kSunk = 132, kUp = 133,
              kRingCloses = 149, kRisen = 173, kUpLoop = 176, kFire = 177, kOpenHole = 180,
              kBurning1 = 225, kRoadClear = 226, kLv2Again = 232, kBurnBody = 237, kBurning2 = 251,
              kBurntDown = 270;

// The body's stretches.
constexpr int kBodyFrames = 36;
constexpr int kAna = 2, kAnaEnd = 12, kBodyLv2 = 13, kShibahu = 14, kShibahuEnd = 24, kAnaStay = 25,
              kBodyFire = 26;

ChildSpec m4_marker(int first, int last) {
  return ChildSpec{"m4", cls::kLevelMarker, first, last, {0, -46}};
}

}  // namespace

// ---- _建物_354 -------------------------------------------------------------------

const rt::ClipTable& Building::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBuilding;
    t.frames = kBuildingFrames;
    t.labels = {{"stay", 2}, {"on", kOn}, {"down", kDown}, {"up", kUp}, {"fire", kFire}};
    t.scripts = {
        {1, run(&Building::rest)},
        {kArrive, run(&Building::arrive)},
        {kDig, run(&Building::dig)},
        {kRoadClosed, run(&Building::road_closed)},
        {kWaitWater, run(&Building::wait_for_water)},
        {kLv2, run(&Building::body_lv2)},
        {kLawn, run(&Building::lawn)},
        {kRoadOpen, run(&Building::road_open)},
        {kMaximum, run(&Building::at_maximum)},
        {kRestLoop, run(&Building::rest_handing_on)},
        {kSunk, run(&Building::sunk)},
        {kRingCloses, run(&Building::ring_closes)},
        {kRisen, run(&Building::stop_here)},
        {kUpLoop, run(&Building::step_back)},
        {kOpenHole, run(&Building::open_hole)},
        {kBurning1, run(&Building::burning)},
        {kRoadClear, run(&Building::road_clear)},
        {kLv2Again, run(&Building::body_lv2)},
        {kBurnBody, run(&Building::burn_body)},
        {kBurning2, run(&Building::burning)},
        {kBurntDown, run(&Building::burnt_down)},
    };
    // Level 2 after the second step, 3 after the third, 4 after the fourth.
    // The second step's marker also covers frame 45, so the waiting loop of
    // frames 44-45 never places it anew; the burning has no marker.
    // The body comes with the arrival.
    t.children = {
        ChildSpec{"owan", item_cls::kBuildingBody, kOn, kBuildingFrames},
        m4_marker(kDig + 1, kWaitWater),
        m4_marker(kWaitWater + 1, kRoadOpen),
        m4_marker(kRoadOpen + 1, kMaximum),
        ChildSpec{"m19", item_cls::kHiddenMedal, 90, kMaximum, {0, -70}},
        ChildSpec{"f1", item_cls::kFlameLoop, kOpenHole + 1, kBuildingFrames, {-16, -22}},
        ChildSpec{"tower", item_cls::kTowerFlame, kBurnBody, kBuildingFrames, {12, -24}},
        ChildSpec{"m10", item_cls::kHiddenMedal, kBurnBody + 1, kBurning2, {0, -80}},
        ChildSpec{"tower2", item_cls::kHugeTowerFlame, kBurning2 + 1, kBuildingFrames, {0, -40}},
    };
    // The arrival raises the building out of the ground; "down" sinks it
    // into the ground, "up" raises it again.
    t.motion = {MotionKey{1, 0, 0, 0.6, 0.05}, MotionKey{kOn, 0, 0, 0.6, 0.05},
                MotionKey{kArrive},             MotionKey{kDown},
                MotionKey{kSunk, 0, 52},        MotionKey{kUp, 0, 52},
                MotionKey{160},                 MotionKey{kBuildingFrames}};
    return t;
  }();
  return t;
}

void Building::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

void Building::arrive() { hand_on_and_stop(*this); }

void Building::dig() { child("owan").goto_and_play("ana"); }

void Building::road_closed() {
  set_root_var(*this, "tsuukoudome", 1);
  hand_on_and_stop(*this);
}

// Without the waterfall every later step repeats the second.
void Building::wait_for_water() {
  if (root_is(*this, "taki", 0)) prev_frame();
}

void Building::body_lv2() { child("owan").goto_and_stop("lv2"); }
void Building::lawn() { child("owan").goto_and_play("shibahu"); }

void Building::road_open() {
  set_root_var(*this, "paip6_ok", 1);
  set_root_var(*this, "tsuukoudome", 0);
  hand_on_and_stop(*this);
}

void Building::at_maximum() {
  add_root_var(*this, "max_i", 1);
  hand_on_and_stop(*this);
}

void Building::rest_handing_on() { hand_on_and_step_back(*this); }

void Building::sunk() {
  stop();
  world_of(*this).child("chijo02").play();
}

void Building::ring_closes() {
  world_of(*this).child("t7").child("paip02").goto_and_play("hobbit");
}

void Building::stop_here() { stop(); }
void Building::step_back() { prev_frame(); }
void Building::open_hole() { child("owan").goto_and_stop("ana_stay"); }

// The burning building lifts the fire above its maximum, to 4 and then 5.
void Building::burning() {
  set_root_var(*this, "m10", 4);
  hand_on_and_stop(*this);
}

void Building::road_clear() { set_root_var(*this, "tsuukoudome", 0); }
void Building::burn_body() { child("owan").goto_and_play("fire"); }

void Building::burnt_down() {
  set_root_var(*this, "m10", 5);
  hand_on_and_step_back(*this);
}

// ---- 建物_本体 -------------------------------------------------------------------

const rt::ClipTable& BuildingBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBuildingBody;
    t.frames = kBodyFrames;
    t.labels = {{"ana", kAna},
                {"lv2", kBodyLv2},
                {"shibahu", kShibahu},
                {"ana_stay", kAnaStay},
                {"fire", kBodyFire}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, stop}, {kAnaEnd, stop}, {kShibahuEnd, stop}, {kBodyFrames, [](rt::Clip& c) {
                                                                     c.goto_and_play("fire");
                                                                   }}};
    return t;
  }();
  return t;
}

// ---- pictures ------------------------------------------------------------------

namespace {

constexpr rt::Color kWall = rt::Color::hex(0x90A4AE);
constexpr rt::Color kRoof = rt::Color::hex(0x546E7A);
constexpr rt::Color kCharred = rt::Color::hex(0x3E3A39);
constexpr rt::Color kHole = rt::Color::hex(0x3B2A20);
constexpr rt::Color kGrass = rt::Color::hex(0x66BB6A);

void dome(rt::Canvas& c, bool level2, bool burnt) {
  c.move_to(-28, 0);
  c.curve_to(-28, -38, 28, -38, 28, 0);
  c.close_path();
  c.fill(burnt ? kCharred : kWall, true);
  c.stroke(palette::kInk, 1.5);
  c.rounded_rect(-7, -16, 14, 16, 5);  // the door
  c.fill(burnt ? palette::kBlack : kRoof);
  if (level2) {
    c.rect(-20, -44, 10, 18);  // chimney
    c.fill(burnt ? kCharred : kRoof, true);
    c.stroke(palette::kInk, 1);
    c.circle(14, -16, 5);  // window
    c.fill(burnt ? palette::kBlack : rt::Color::hex(0xFFF59D), true);
    c.stroke(palette::kInk, 1);
  }
  if (burnt) {
    c.move_to(-14, -28), c.line_to(-6, -18), c.line_to(-12, -8);
    c.stroke(palette::kBlack, 1.5);
  }
}

void hole(rt::Canvas& c, double size) {
  if (size <= 0) return;
  c.ellipse(44, 0, 16 * size, 6 * size);
  c.fill(kHole, true);
  c.stroke(palette::kInk, 1);
  c.move_to(58, 0), c.curve_to(62, -10 * size, 70, -10 * size, 74, 0);  // the dug earth
  c.close_path();
  c.fill(rt::Color::hex(0x8D6E63));
}

}  // namespace

// The road barrier, while the hole closes the road.
void Building::draw(rt::Canvas& c) const {
  if (!root_is(*this, "tsuukoudome", 1)) return;
  c.rect(30, -18, 4, 18);
  c.rect(58, -18, 4, 18);
  c.fill(palette::kInk);
  for (int i = 0; i < 4; ++i) {
    c.rect(26 + 10.0 * i, -22, 10, 6);
    c.fill(i % 2 ? palette::kWhite : palette::kAccent);
  }
}

void BuildingBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const bool level2 = f >= kBodyLv2;
  dome(c, level2, f >= kBodyFire);
  if (f >= kAna && f <= kAnaEnd) hole(c, art::progress(f, kAna, kAnaEnd));
  if (f == kBodyLv2 || f == kAnaStay || f >= kBodyFire) hole(c, 1);
  if (f >= kShibahu && f <= kShibahuEnd) {
    hole(c, 1 - art::progress(f, kShibahu, kShibahuEnd));
    const double grown = art::progress(f, kShibahu, kShibahuEnd);
    c.ellipse(44, -1, 22 * grown, 5 * grown + 0.1);
    c.fill(kGrass);
  }
}

void register_building_clips(rt::ClipRegistry& registry) {
  registry.add<Building>();
  registry.add<BuildingBody>();
}

}  // namespace game
