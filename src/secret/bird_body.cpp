// The bird's body: one egg flight per click of the egg button.

#include "secret/bird_body.h"

#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/bird.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "world/ground_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// Frames of the body's own timeline, which paces the whole flight.
constexpr int kEggOn = 2, kFrames = 118;
// Frames of the flying figure, a separate and shorter timeline that the body starts twice: 2 to 14
// carry it out to the hover point, 15 to 24 let the egg fall.
constexpr int kFlyFrom = 2, kHover = 14, kRakka = 15, kFigureFrames = 24;
// The exits' mouths on the cube's roof, in the body's space (the bird perches
// at the roof's right end).
constexpr rt::Point kExit[] = {{}, {-250, 30}, {-150, 24}, {-70, 24}, {40, 30}};
constexpr rt::Point kHoverAt{-110, -60};

}  // namespace

void register_bird_clips(rt::ClipRegistry& r) {
  r.add<BirdBody>();
  r.add<BirdFigure>();
  r.add<BirdDoor>();
}

rt::Point flight_at(int figure_frame) {
  if (figure_frame < kFlyFrom) return {0, 0};
  if (figure_frame >= kHover) return kHoverAt;
  // The added 1 makes the figure move on its first flying frame: frame 2 gives t = 1/13 and frame
  // 14 would give exactly 1. At frame 8, t is 7/13 and the point is about (-59, -62), already
  // higher than the hover point. The arc term is zero at t = 1, so the path joins kHoverAt without
  // a jump.
  const double t = double(figure_frame - kFlyFrom + 1) / (kHover - kFlyFrom + 1);
  // Up first, then across: an arc over the roof.
  return {kHoverAt.x * t, kHoverAt.y * t - 30 * t * (1 - t) * 4};
}

// ---- 鳥さん元_917 --------------------------------------------------------------------------

const rt::ClipTable& BirdBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = bird_cls::kBody;
    t.frames = kFrames;
    t.labels = {{"egg_on", kEggOn}};
    // The order of these frames carries the logic: the egg is given before take-off, the drop
    // starts at 86 so that the fall comes before the exit is picked at 97, and the route at 100
    // uses that pick.
    t.scripts = {{1, run(&BirdBody::begin)},
                 {7, run(&BirdBody::egg_out)},
                 {27, run(&BirdBody::flap)},
                 {43, run(&BirdBody::take_off)},
                 {79, run(&BirdBody::glide)},
                 {86, run(&BirdBody::drop)},
                 {92, run(&BirdBody::wings_down)},
                 {97, run(&BirdBody::pick_exit)},
                 {98, run(&BirdBody::egg_sound)},
                 {100, run(&BirdBody::start_route)},
                 {kFrames, [](rt::Clip& c) { c.stop(); }}};
    // kExit[0] is a blank slot, so an exit's number is also its index. The puff sits 6 above its
    // mouth, for exit 2 at (-150, 18), and pick_exit() finds it by the name built here.
    for (int n = 1; n <= 4; ++n)
      t.children.push_back(ChildSpec{"bowan" + std::to_string(n),
                                     secret_cls::kPuff,
                                     1,
                                     kFrames,
                                     {kExit[n].x, kExit[n].y - 6}});
    t.children.push_back(
        ChildSpec{"door_L", bird_cls::kDoor, 1, kFrames, {kExit[1].x, kExit[1].y}});
    t.children.push_back(
        ChildSpec{"door_R", bird_cls::kDoor, 1, kFrames, {kExit[4].x, kExit[4].y}});
    t.children.push_back(ChildSpec{"body", bird_cls::kFigure, 1, kFrames});
    t.children.push_back(ChildSpec{"hane_L", ground_cls::kWing, 1, kFrames, {-10, -12}});
    t.children.push_back(ChildSpec{"hane_R", ground_cls::kWing, 1, kFrames, {10, -12}});
    return t;
  }();
  return t;
}

void BirdBody::begin() {
  mc_push_once(*this);
  stop();
  // Without a stage no mover is added, and the wings keep the places given in table().
  if (rt::Stage* s = stage()) s->add_mover(this, [this] { wings_follow(); });
}

// The wings ride on the flying figure and show only while it flies.
void BirdBody::wings_follow() {
  // A missing figure is treated as frame 1, which puts the wings at the perch.
  const rt::Clip* figure = child("body").get();
  const rt::Point at = flight_at(figure ? figure->current_frame() : 1);
  // BirdFigure::draw() tests the same range and BirdMarker::draw() its opposite, so the resting
  // bird and the flying one are not drawn together. Change all three as one.
  const bool flying = current_frame() > 1 && current_frame() < kFrames;
  for (auto [name, dx] : {std::pair{"hane_L", -10.0}, std::pair{"hane_R", 10.0}})
    if (rt::Clip* w = child(name).get()) {
      // The offsets repeat those in table(), and the figure is drawn from flight_at() too, which
      // keeps wings and body aligned.
      w->set_position(at.x + dx, at.y - 12);
      w->set_visible(flying);
    }
}

void BirdBody::egg_out() {
  if (SecretCube* cube = cube_above(*this)) {
    cube->set("ball_color", "normal");
    cube->set("tamago_chu", 1);
  }
}

void BirdBody::flap() {
  child("hane_L").goto_and_play("patapata");
  child("hane_R").goto_and_play("patapata");
}

// The figure waits on its first frame until now, then plays to its hover frame and stops there by
// itself.
void BirdBody::take_off() { child("body").play(); }

void BirdBody::glide() {
  child("hane_L").goto_and_stop("stay");
  child("hane_R").goto_and_stop("stay");
}

// The jump to frame 15 releases the egg. After frame 24 the figure returns to "stay", where
// flight_at() gives (0, 0), so the bird goes from the hover point to its perch in one step.
void BirdBody::drop() { child("body").goto_and_play("rakka"); }

void BirdBody::wings_down() {
  child("hane_L").goto_and_stop("ta");
  child("hane_R").goto_and_stop("ta");
}

void BirdBody::pick_exit() {
  GameRoot* root = root_of(*this);
  SecretCube* cube = cube_above(*this);
  // If anything is missing, houkou_ keeps its earlier value, which is 0 when no exit has been
  // picked yet.
  if (!root || !cube || !stage()) return;
  const auto facts =
      bird_exit::facts_of(root->S_medal(), *cube, root->get("ki_max_lvl").to_number());
  // The member is kept for start_route(), three frames later, so the puff and the route belong to
  // the same exit.
  houkou_ = bird_exit::pick(facts, stage()->random());
  set("houkou", houkou_);
  child("bowan" + std::to_string(houkou_)).goto_and_play("on");
}

void BirdBody::egg_sound() {
  if (GameRoot* root = root_of(*this)) root->se_F("egg_go");
}

void BirdBody::start_route() {
  GameRoot* root = root_of(*this);
  SecretCube* cube = cube_above(*this);
  if (!root || !cube) return;
  // A value of 0 reaches the default case and starts no route.
  switch (houkou_) {
    case 1:
      // Doors exist at exits 1 and 4 alone, so the other two cases start their route without
      // hiding anything.
      child("door_L").set_visible(false);
      cube->child("huyuu").goto_and_play("go1");
      break;
    case 2:
      cube->child("yama").child("ttt").goto_and_play("go");
      break;
    case 3:
      // Exit 3 has two routes: with slide_lvl equal to 0 the egg goes to "taihou", and with other
      // values to "tsuri".
      if (root->S_medal().get("slide_lvl") == Value(0))
        cube->child("taihou").child("ttt").goto_and_play("go");
      else
        cube->child("tsuri").child("ttt").goto_and_play("go");
      break;
    case 4:
      child("door_R").set_visible(false);
      cube->child("kadou").goto_and_play("go");
      break;
    default:
      break;
  }
}

// ---- BODY1_921 ---------------------------------------------------------------------------

const rt::ClipTable& BirdFigure::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = bird_cls::kFigure;
    t.frames = kFigureFrames;
    t.labels = {{"stay", 1}, {"rakka", kRakka}};
    // The stops hand control back to the body: frame 1 waits for take_off() and the hover frame
    // for drop(). The last script returns to "stay", so the next flight can begin from frame 1.
    t.scripts = {{1,
                  [](rt::Clip& c) {
                    mc_push_once(c);
                    c.stop();
                  }},
                 {kHover, [](rt::Clip& c) { c.stop(); }},
                 {kFigureFrames, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
    return t;
  }();
  return t;
}

// ---- the doors ---------------------------------------------------------------------------

const rt::ClipTable& BirdDoor::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    // A door has no scripts of its own; start_route() changes its visibility from outside.
    t.class_name = bird_cls::kDoor;
    return t;
  }();
  return t;
}

}  // namespace game
