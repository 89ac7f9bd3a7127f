// The 3F lever: a ball handed to it flips it to the other side, which closes
// one fence and opens the other; the ball drops on at once without water, or
// when the water has settled in the first-floor river.

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/trick_host.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace wc = water_cls;

namespace {
// Each count is also the frame of that clip's last script, which jumps away, so neither timeline
// runs off its end.
constexpr int kMarkerFrames = 68;
constexpr int kBodyFrames = 26;
}  // namespace

// ---- _3F_レバーm_801 ----------------------------------------------------------------------

const rt::ClipTable& LeverMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = wc::kLever;
    t.frames = kMarkerFrames;
    t.labels = {{"on", 2}, {"on_stay", 20}, {"kirikae", 29}, {"ball_otosu", 30}, {"zimen_L", 53}};
    // The ball's path: frame 29 holds it while the body turns, "ball_otosu" at 30 lets it go, and
    // from 38 it either plays on to the trolley at 52 or jumps to 53 for the ground. Both ways end
    // at "on_stay".
    t.scripts = {{1, run(&LeverMarker::register_trick)}, {6, run(&LeverMarker::appear)},
                 {15, run(&LeverMarker::rest)},          {20, run(&LeverMarker::rest)},
                 {29, run(&LeverMarker::ball_arrives)},  {38, run(&LeverMarker::ball_leaves)},
                 {52, run(&LeverMarker::to_trolley)},    {68, run(&LeverMarker::to_ground)}};
    t.children = {ChildSpec{"ttt", wc::kLeverBody, 1, kMarkerFrames}};
    return t;
  }();
  return t;
}

void LeverMarker::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void LeverMarker::appear() {
  trick_on(*this);
}

void LeverMarker::ball_arrives() {
  // The marker waits here while the body turns. Without water the body restarts it at
  // "ball_otosu"; with water the body leaves it standing.
  stop();
  if (rt::Clip* cube = parent()) cube->set("lever_on", 1);
  child("ttt").play();
}

void LeverMarker::ball_leaves() {
  if (rt::Clip* cube = parent()) cube->set("lever_on", 0);
  GameRoot* root = root_of(*this);
  // Only torokko_ichi 1 takes the ground way; any other value lets the timeline run on to
  // to_trolley at 52.
  if (root && root->S_medal().get("torokko_ichi") == Value(1)) goto_and_play("zimen_L");
}

void LeverMarker::to_trolley() {
  if (rt::Clip* cube = parent())
    cube->child("torokko").child("ttt").child("kasha").child("body").goto_and_play("ball_in");
  goto_and_stop("on_stay");
}

void LeverMarker::to_ground() {
  if (rt::Clip* cube = parent()) cube->child("zimen_L").goto_and_play("gouryuu_lever");
  goto_and_stop("on_stay");
}

// ---- _3F_レバー元_802 ---------------------------------------------------------------------

const rt::ClipTable& LeverBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = wc::kLeverBody;
    t.frames = kBodyFrames;
    t.labels = {{"R_stay", 8}, {"L_stay", 19}};
    t.scripts = {{1, run(&LeverBody::by_the_store)},  {8, run(&LeverBody::rests_right)},
                 {14, run(&LeverBody::turned_left)},  {19, run(&LeverBody::rests_left)},
                 {25, run(&LeverBody::turned_right)}, {26, run(&LeverBody::to_right)}};
    return t;
  }();
  return t;
}

void LeverBody::by_the_store() {
  GameRoot* root = root_of(*this);
  // Only a saved 0 means left. Any other value, or no root, rests the lever on the right.
  goto_and_stop(root && root->S_medal().get("lever_ichi") == Value(0) ? "L_stay" : "R_stay");
}

// The rests save the side at every build, and what water reaches with it.
void LeverBody::rests_right() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  // The side is saved before the water is asked about, so an answer that depends on the store sees
  // the lever where it now rests.
  root->save_F("S_medal", "lever_ichi", 1);
  if (water_reaches(*root, Reach::kFlows)) root->save_F("S_medal", "kawa_1F", 1);
}

void LeverBody::rests_left() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->save_F("S_medal", "lever_ichi", 0);
  // Left always ends the first-floor river, but the store is written only if it was flowing.
  if (root->S_medal().get("kawa_1F") == Value(1)) root->save_F("S_medal", "kawa_1F", 0);
}

// Right to left: the front fence closes, the back one opens.
void LeverBody::turned_left() {
  rt::Clip* marker = parent();
  // The fences belong to the cube, two levels up: body, marker, cube.
  rt::Clip* cube = marker ? marker->parent() : nullptr;
  if (!cube) return;
  cube->child("saku_mae").goto_and_play("saku");
  // This runs on frame 14, ahead of rests_left on 19, so lever_ichi still holds the right side's 1
  // here.
  if (water_reaches(*this, Reach::kFlows)) {
    cube->child("saku_oku").goto_and_play("mizu");
  } else {
    cube->child("saku_oku").goto_and_play("kesu");
    // With no water to wait for, the ball is released in the same step that opens the fence.
    marker->goto_and_play("ball_otosu");
  }
}

void LeverBody::turned_right() {
  rt::Clip* marker = parent();
  rt::Clip* cube = marker ? marker->parent() : nullptr;
  if (!cube) return;
  // The mirror of turned_left with the fences swapped: the back one closes and the front one
  // opens. The new side is saved only after frame 26 has led back to "R_stay".
  cube->child("saku_oku").goto_and_play("saku");
  if (water_reaches(*this, Reach::kFlows)) {
    cube->child("saku_mae").goto_and_play("mizu");
  } else {
    cube->child("saku_mae").goto_and_play("kesu");
    marker->goto_and_play("ball_otosu");
  }
}

// Jumping back to frame 8 gives the right side a single resting frame, from which the next flip
// plays towards 14 again.
void LeverBody::to_right() { goto_and_stop("R_stay"); }

}  // namespace game
