/*
 * Runs the house as three nested timelines: the marker plays the scenes, its body ttt holds the
 * level as its frame number, and the body's picture ppp shows the husband alone or with his wife.
 * A ball's scene starts the puff, steps the body, saves the level and returns to on_stay. The
 * couple's scene branches on nyoubou and stops once it has sent the cloud away. Level and marriage
 * are kept in S_medal, while vanilla is a flag on the marker and ie_shoki one on the cube.
 */
#include "secret/house.h"

#include <algorithm>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/blocks.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret/trick_host.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kMarkerFrames = 351;
constexpr int kBodyLevels = 4;

}  // namespace

// ---- __家m_885 ---------------------------------------------------------------------------

const rt::ClipTable& HouseMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kHouse;
    t.frames = kMarkerFrames;
    t.labels = {{"on", 2},        {"on_stay", 20},         {"ball_in", 21},
                {"lvl_up", 30},   {"gouryuu_vanilla", 62}, {"vanilla_kara", 140},
                {"nyoubou", 190}, {"kekkon", 200},         {"rikon", 300}};
    t.scripts = {
        {1, run(&HouseMarker::register_trick)},
        {6, run(&HouseMarker::appear)},
        {15, run(&HouseMarker::rest)},
        {20, run(&HouseMarker::rest)},
        {28, run(&HouseMarker::carries_vanilla)},
        {34, run(&HouseMarker::puff)},
        {38, run(&HouseMarker::next_level)},
        {44, run(&HouseMarker::save_level)},
        {61, run(&HouseMarker::vanilla_check)},
        {100, run(&HouseMarker::hand_on)},
        {135, run(&HouseMarker::built)},
        {152, run(&HouseMarker::hobbit_bounces)},
        {184, run(&HouseMarker::rejoin)},
        {194, run(&HouseMarker::couple)},
        {234, run(&HouseMarker::square_married)},
        {259, run(&HouseMarker::married_score)},
        {269, run(&HouseMarker::wife_moves_in)},
        {279, run(&HouseMarker::cloud_goes)},
        {341, run(&HouseMarker::wife_leaves)},
        {351, run(&HouseMarker::cloud_goes)},
    };
    t.children = {ChildSpec{"ttt", secret_cls::kHouseBody, 1, kMarkerFrames},
                  ChildSpec{"bowan", secret_cls::kPuff, 1, kMarkerFrames, {0, -24}}};
    // The house grows out of the wall as it appears.
    t.motion = {{1, 0, 0, 0.2, 0.2}, {6, 0, 0, 0.2, 0.2}, {15}};
    return t;
  }();
  return t;
}

void HouseMarker::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void HouseMarker::appear() {
  trick_on(*this);
}

void HouseMarker::rest() { stop(); }
// Reached only by playing from "ball_in" at 21; a start at "lvl_up", frame 30, passes it by and so
// leaves vanilla as it was.
void HouseMarker::carries_vanilla() { set("vanilla", 1); }
// Starts four frames before next_level, so the picture changes while the puff covers it.
void HouseMarker::puff() { child("bowan").goto_and_play("on"); }

// From level 4 this reaches the body's frame 5, which has no picture and whose script goes back to
// 1.
void HouseMarker::next_level() {
  child("ttt").next_frame();
  if (GameRoot* root = root_of(*this)) root->se_F("lv_up");
}

// The body's frame after the step: 4 has wrapped to 1.
void HouseMarker::save_level() {
  if (GameRoot* root = root_of(*this))
    root->save_F("S_medal", "ie_lvl", child("ttt").current_frame());
}

// With the flag set, the scene detours through frames 140 to 184, where the hobbit bounces, and
// rejoin brings it back to 62. Otherwise it simply plays on into 62. Clearing the flag first keeps
// the detour to one per ball.
void HouseMarker::vanilla_check() {
  if (get("vanilla") != Value(1)) return;
  set("vanilla", 0);
  goto_and_play("vanilla_kara");
}

void HouseMarker::hand_on() {
  if (rt::Clip* cube = parent()) cube->child("kadou").child("ttt").goto_and_play("iro_hantei");
}

// Both routes of the ball's scene end here; the jump also keeps the timeline out of "vanilla_kara"
// at 140.
void HouseMarker::built() { goto_and_stop("on_stay"); }

void HouseMarker::hobbit_bounces() {
  if (rt::Clip* cube = parent())
    cube->child("uekibachi_R").child("ttt").child("hobbit").goto_and_play("hanekaeri");
}

void HouseMarker::rejoin() { goto_and_play("gouryuu_vanilla"); }

// Any nyoubou other than 1, or no root, takes the "rikon" branch.
void HouseMarker::couple() {
  GameRoot* root = root_of(*this);
  const bool married = root && root->S_medal().get("nyoubou") == Value(1);
  goto_and_play(married ? "kekkon" : "rikon");
}

void HouseMarker::square_married() {
  if (rt::Clip* cube = parent()) cube->child("shikaku_kon_yoko2").goto_and_stop("kekkon");
}

void HouseMarker::married_score() {
  if (GameRoot* root = root_of(*this)) root->score_F(10, "s_kekkon");
}

void HouseMarker::wife_moves_in() {
  child("ttt").child("ppp").next_frame();
  if (GameRoot* root = root_of(*this)) root->se_F("lv_up");
}

// Ends both branches of the couple's scene. At 279 the stop is what keeps the married branch from
// running into "rikon" at 300.
void HouseMarker::cloud_goes() {
  stop();
  if (rt::Clip* cube = parent()) cube->child("kumo_R_te_yoko").goto_and_play("kieru");
}

// Going back to frame 1 brings the picture to come_into_view again, which leaves the husband alone
// only because nyoubou is not 1 on this branch.
void HouseMarker::wife_leaves() { child("ttt").child("ppp").prev_frame(); }

// ---- _家all_886 ---------------------------------------------------------------------------

const rt::ClipTable& HouseBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kHouseBody;
    t.frames = kBodyLevels + 1;
    t.scripts = {{1, run(&HouseBody::first_show)},
                 {2, run(&HouseBody::rest)},
                 {3, run(&HouseBody::rest)},
                 {4, run(&HouseBody::rest)},
                 {5, run(&HouseBody::wrap)}};
    const char* pictures[] = {secret_cls::kTent, secret_cls::kHut, secret_cls::kManor,
                              secret_cls::kCastle};
    // Each picture lives on exactly one frame under the same name, so the marker can address ttt's
    // ppp whatever the level.
    for (int level = 1; level <= kBodyLevels; ++level)
      t.children.push_back(ChildSpec{"ppp", pictures[level - 1], level, level});
    return t;
  }();
  return t;
}

// Once per visit the house shows its stored level; a level outside 1..4 shows its nearest end.
void HouseBody::first_show() {
  mc_push_once(*this);
  // Comes before the checks, so the body holds its frame even when they return early.
  stop();
  rt::Clip* marker = parent();
  rt::Clip* cube = marker ? marker->parent() : nullptr;
  GameRoot* root = root_of(*this);
  if (!cube || !root || cube->get("ie_shoki") != Value(1)) return;
  // Must be cleared before the jump. When the castle wraps to frame 1 the store still holds 4
  // until save_level runs, and a flag still set would send the house straight back to the castle.
  cube->set("ie_shoki", 0);
  const double stored = root->S_medal().get("ie_lvl").to_number();
  // A stored 7 gives 4, 2.9 gives 2, and 0 or a NaN gives 1. The cast is reached only for values
  // from 1 up to below 4, so it cannot overflow.
  const int level = stored >= kBodyLevels ? kBodyLevels
                    : stored >= 1         ? static_cast<int>(stored)
                                          : 1;
  goto_and_stop(level);
}

void HouseBody::rest() { stop(); }
void HouseBody::wrap() { goto_and_stop(1); }

// Called by the picture itself from its first frame, with its own name. The stop in the other
// branch matters: the picture has two frames and would otherwise play on to the wife.
void HouseBody::nyoubou_hantei_F(const std::string& name) {
  GameRoot* root = root_of(*this);
  if (root && root->S_medal().get("nyoubou") == Value(1))
    child(name).goto_and_stop(2);
  else
    child(name).stop();
}

// ---- the level pictures -----------------------------------------------------------------

rt::ClipTable HousePicture::picture_table(const char* cls, bool castle) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 2;
  t.scripts = {{1, run(&HousePicture::come_into_view)}};
  if (castle) t.scripts.push_back({2, run(&HousePicture::castle_married)});
  return t;
}

const rt::ClipTable& HousePicture::tent() {
  static const rt::ClipTable t = picture_table(secret_cls::kTent, false);
  return t;
}
const rt::ClipTable& HousePicture::hut() {
  static const rt::ClipTable t = picture_table(secret_cls::kHut, false);
  return t;
}
const rt::ClipTable& HousePicture::manor() {
  static const rt::ClipTable t = picture_table(secret_cls::kManor, false);
  return t;
}
const rt::ClipTable& HousePicture::castle() {
  static const rt::ClipTable t = picture_table(secret_cls::kCastle, true);
  return t;
}

// The castle's score comes before the marriage check, so it does not depend on nyoubou; frame 2 of
// the castle has a score of its own.
void HousePicture::come_into_view() {
  if (level_ == kBodyLevels)
    if (GameRoot* root = root_of(*this)) root->score_F(10, "s_ie_dokushin");
  if (auto* body = rt::as<HouseBody>(parent())) body->nyoubou_hantei_F(name());
}

void HousePicture::castle_married() {
  if (GameRoot* root = root_of(*this)) root->score_F(10, "s_ie_kekkon");
}

// ---- the puff ------------------------------------------------------------------------------

const rt::ClipTable& Puff::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kPuff;
    t.frames = 10;
    t.labels = {{"on", 2}};
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}, {10, [](rt::Clip& c) { c.goto_and_stop(1); }}};
    return t;
  }();
  return t;
}

void Puff::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  // The radius grows from 6 on frame 2 to 27 on frame 9, while the opacity below falls from 0.85
  // to 0.29. Each circle is centred at 0.7 r with radius 0.5 r, so the cloud reaches 1.2 r.
  const double r = 6 + 3 * (f - 2);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 72 * M_PI / 180;
    c.circle(r * 0.7 * std::cos(a), r * 0.7 * std::sin(a), r * 0.5);
  }
  c.fill(rt::Color::hex(0xFFFFFF, 0.85 - 0.08 * (f - 2)));
}

}  // namespace game
