// The see-through window: the float machine's drop into the gutter behind the
// waterfall, and the bouncing ball that finds the key once.

#include "online/online.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/float_machine.h"
#include "secret/floor1.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kStay = 2, kOn = 8, kGutterDrop = 63, kMachineBack = 93;
constexpr int kOnVanilla = 98, kBallOn = 106, kKeyGet = 109, kKeyDisplay = 136;
constexpr int kBallGoesOn = 148, kClose = 187;

constexpr int kBallFrames = 61, kBallKeyCheck = 13, kBallGutter = 50;
}  // namespace

bool key_missing(const rt::Clip& from) { return medal_key(from, "key_get") == Value(0); }

// ---- 透視窓_all_823 ----------------------------------------------------------------------

const rt::ClipTable& SeeThroughWindow::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = float_cls::kWindow;
    t.frames = kClose;
    t.labels = {{"stay", kStay},
                {"on", kOn},
                {"on_vanilla", kOnVanilla},
                {"key_get", kKeyGet},
                {"toziru", kClose}};
    t.scripts = {{1, run(&SeeThroughWindow::begin)},
                 {kStay, stop_here()},
                 {kOn, run(&SeeThroughWindow::show_what_is_there)},
                 {kGutterDrop, run(&SeeThroughWindow::drop_into_gutter)},
                 {kMachineBack, run(&SeeThroughWindow::send_machine_back)},
                 {kOnVanilla, run(&SeeThroughWindow::show_what_is_there)},
                 {kBallOn, run(&SeeThroughWindow::bounce_ball)},
                 {kKeyGet, run(&SeeThroughWindow::key_found)},
                 {kKeyDisplay, run(&SeeThroughWindow::show_key_display)},
                 {kBallGoesOn, run(&SeeThroughWindow::ball_on)},
                 {kClose, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
    t.children = {ChildSpec{"ana_oku1", float_cls::kBackHole, 1, kClose, {18, 20}},
                  ChildSpec{"kadou", float_cls::kMovableRouter, 1, kClose, {-14, 6}},
                  ChildSpec{"kagi", float_cls::kKey, 1, kClose, {16, -16}},
                  ChildSpec{"ttt", float_cls::kInner, 1, kClose, {-4, -24}},
                  ChildSpec{"ball_vanilla", float_cls::kBouncingBall, 1, kClose, {-20, -24}}};
    return t;
  }();
  return t;
}

// Built after the key was found, the window shows no key from the start.
void SeeThroughWindow::begin() {
  mc_push_once(*this);
  show_by_store();
  goto_and_stop("stay");
}

// The router's picture rests built: it is no trick of the cube.
void SeeThroughWindow::t_load_F(const std::string& name) {
  after_script([self = rt::Handle(this), name] {
    rt::Handle c = self.child(name);
    if (rt::Clip* clip = c.get(); clip && clip->total_frames() >= 20) clip->goto_and_stop(20);
  });
}
void SeeThroughWindow::t_on_F(const std::string& name) { child(name).set_visible(true); }

// The key while it is still to be found; the router while no slide is on.
void SeeThroughWindow::show_by_store() {
  if (!root_of(*this)) return;
  child("kagi").set_visible(key_missing(*this));
  child("kadou").set_visible(medal_key(*this, "slide_lvl") == Value(0));
}

void SeeThroughWindow::show_what_is_there() {
  child("ttt").goto_and_stop("ball_in");
  show_by_store();
}

// The machine's copy plays the window on once the ball is in the gutter.
void SeeThroughWindow::drop_into_gutter() {
  stop();
  child("ttt").goto_and_play("rakka_amadoi");
}

void SeeThroughWindow::send_machine_back() {
  cube_child(*this, "huyuu").goto_and_play("taki_kaeru");
  goto_and_stop("stay");
}

void SeeThroughWindow::bounce_ball() {
  stop();
  child("ball_vanilla").goto_and_play("on");
}

void SeeThroughWindow::key_found() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->save_F("S_medal", "key_get", 1);
  root->score_F(10, "s_key_get");
  root->platform().online.GameService_UnlockAchievement("achievement_get_the_key");
  root->se_F("medal_get");
}

void SeeThroughWindow::show_key_display() { cube_child(*this, "kagi_hyouzi").goto_and_play("on"); }

void SeeThroughWindow::ball_on() {
  child("ball_vanilla").goto_and_play("tsuduki");
  stop();
}

// ---- ボールバウンドm_832 -------------------------------------------------------------------

const rt::ClipTable& BouncingBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = float_cls::kBouncingBall;
    t.frames = kBallFrames;
    t.labels = {{"on", 2}, {"tsuduki", kBallKeyCheck + 1}};
    t.scripts = {{1, stop_here()},
                 {kBallKeyCheck, run(&BouncingBall::look_for_key)},
                 {kBallGutter, run(&BouncingBall::into_gutter)},
                 {kBallFrames, run(&BouncingBall::close_window)}};
    return t;
  }();
  return t;
}

// The ball lands on the key: the window plays the key scene, then plays it on.
void BouncingBall::look_for_key() {
  if (!root_of(*this) || !key_missing(*this)) return;
  stop();
  if (rt::Clip* w = parent()) w->goto_and_play("key_get");
}

void BouncingBall::into_gutter() { cube_child(*this, "amadoi.ttt").goto_and_play("go"); }

void BouncingBall::close_window() {
  if (rt::Clip* w = parent()) w->goto_and_play("toziru");
  stop();
}

// ---- the key and the back hole -------------------------------------------------------------

namespace {
rt::ClipTable piece(const char* cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.scripts = {{1, stop_here()}};
  return t;
}
}  // namespace

const rt::ClipTable& WindowPiece::key() {
  static const rt::ClipTable t = piece(float_cls::kKey);
  return t;
}
const rt::ClipTable& WindowPiece::back_hole() {
  static const rt::ClipTable t = piece(float_cls::kBackHole);
  return t;
}

}  // namespace game
