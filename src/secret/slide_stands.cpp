// The three 2F slide stands: tricks that rest left ("L0") or right ("R1") as
// the store says, and move one way on each play, telling the cube where they
// are. Stand 3 tells it on other frames than stands 1 and 2.

#include <algorithm>
#include <string>

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/slide_base.h"
#include "secret/trick_host.h"

namespace game {

using rt::run;
using rt::Value;
namespace sc = slide_base_cls;

namespace {

constexpr int kStandFrames = 48;
constexpr int kLeft = 28;   // "L0"
constexpr int kRight = 39;  // "R1"

std::string field(const rt::Clip& stand) {
  return "slide" + std::to_string(static_cast<const SlideStand&>(stand).number()) + "_ichi";
}

void tell(rt::Clip& stand, int at) {
  if (rt::Clip* cube = stand.parent()) cube->set(field(stand), at);
}
rt::Script tells(int at) {
  return [at](rt::Clip& s) { tell(s, at); };
}
rt::Script halt() {
  return [](rt::Clip& s) { s.stop(); };
}
rt::Script rests_left(bool telling) {
  return [telling](rt::Clip& s) {
    if (telling) tell(s, 0);
    s.goto_and_stop("L0");
  };
}

void register_trick(rt::Clip& stand) {
  mc_push_once(stand);
  trick_load(stand);
}
void appear(rt::Clip& stand) { trick_on(stand); }

// 15 and 20: the stand rests where the store says, and the cube learns it, so
// that the shuffle reads and saves a position for a stand that has not moved.
void rest(rt::Clip& stand) {
  GameRoot* root = root_of(stand);
  const bool right = root && root->S_medal().get(field(stand)) != Value(0);
  if (root) tell(stand, right ? 1 : 0);
  stand.goto_and_stop(right ? "R1" : "L0");
}

}  // namespace

namespace {
rt::ClipTable stand_table(int number) {
  const char* classes[] = {sc::kStand1, sc::kStand2, sc::kStand3};
  rt::ClipTable t;
  t.class_name = classes[number - 1];
  t.frames = kStandFrames;
  t.labels = {{"on", 2}, {"L0", kLeft}, {"R1", kRight}};
  t.scripts = {{1, register_trick}, {6, appear}, {15, rest}, {20, rest}};
  t.children = {rt::ChildSpec{"ttt", sc::kLight, 1, kStandFrames}};
  // Left to right, then right to left.
  if (number == 1)
    t.scripts.insert(t.scripts.end(),
                     {{30, tells(1)}, {38, halt()}, {40, tells(0)}, {48, rests_left(false)}});
  if (number == 2)
    t.scripts.insert(t.scripts.end(),
                     {{33, tells(1)}, {38, halt()}, {43, tells(0)}, {48, rests_left(false)}});
  if (number == 3)
    t.scripts.insert(
        t.scripts.end(),
        {{29, tells(0)}, {38, [](rt::Clip& s) { s.stop(), tell(s, 1); }}, {47, rests_left(true)}});
  return t;
}
}  // namespace

const rt::ClipTable& SlideStand::table(int number) {
  static const rt::ClipTable tables[] = {stand_table(1), stand_table(2), stand_table(3)};
  return tables[std::clamp(number, 1, 3) - 1];
}

double SlideStand::position_at(int frame) {
  if (frame <= kLeft) return 0;
  if (frame <= 38) return (frame - kLeft) / 10.0;
  if (frame <= kRight) return 1;
  return 1 - (frame - kRight) / double(kStandFrames - kRight);
}

// ---- スライド台_点滅 -------------------------------------------------------------------------

namespace {
constexpr int kBlinkFrom = 3, kBlinkFrames = 8;
}

const rt::ClipTable& StandLight::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sc::kLight;
    t.frames = kBlinkFrom + kBlinkFrames - 1;
    t.labels = {{"stay", 2}, {"tenmetsu", kBlinkFrom}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {2, halt()},
                 {t.frames, [](rt::Clip& c) { c.goto_and_play("tenmetsu"); }}};
    return t;
  }();
  return t;
}

}  // namespace game
