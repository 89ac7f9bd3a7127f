// The trolley's marker with its rattle, and the falling-ball router.

#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/trick_host.h"
#include "secret/trolley.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace tc = trolley_cls;

// The names "torokko" and "rakka" are looked up on the cube by ball_to_router and to_car, and the
// volcano's pick uses them as targets, so they must stay the same in all these places.
void add_trolley_children(std::vector<ChildSpec>& out, int from, int last) {
  // The rails across the second floor with its level; the router from the start.
  out.push_back(ChildSpec{"torokko", tc::kMarker, from, last, {0, 424}});
  out.push_back(ChildSpec{"rakka", tc::kRouter, 2, last, {0, 400}});
}

void register_trolley_clips(rt::ClipRegistry& r) {
  r.add<TrolleyMarker>();
  r.add<Rattle>();
  r.add<TrolleyRoute>();
  r.add<TrolleyCar>();
  r.add<TrolleyBody>();
  r.add<DropMask>();
  r.add<BallRouter>();
}

// ---- トロッコm_599 -------------------------------------------------------------------------

namespace {
constexpr int kMarkerFrames = 47;
}

const rt::ClipTable& TrolleyMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kMarker;
    t.frames = kMarkerFrames;
    // An eruption aimed at the trolley enters at 30 and runs to 47, where the ball is passed to
    // the router.
    t.labels = {{"on", 2}, {"on_stay", 20}, {"hunka_rakka", 30}};
    t.scripts = {{1, run(&TrolleyMarker::register_trick)},
                 {6, run(&TrolleyMarker::appear)},
                 {15, run(&TrolleyMarker::rest)},
                 {20, run(&TrolleyMarker::rest)},
                 {kMarkerFrames, run(&TrolleyMarker::ball_to_router)}};
    t.children = {ChildSpec{"scpt_gatagoto", tc::kRattle, 1, kMarkerFrames},
                  ChildSpec{"ttt", tc::kRoute, 1, kMarkerFrames}};
    return t;
  }();
  return t;
}

void TrolleyMarker::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void TrolleyMarker::appear() {
  trick_on(*this);
}

// The eruption's ball reaches the car through the router, by station.
void TrolleyMarker::ball_to_router() {
  GameRoot* root = root_of(*this);
  // Both router runs end in to_car; the station only selects which one plays, 56 to 74 for station
  // 0 or 75 to 91 for station 1.
  if (root)
    if (rt::Clip* cube = parent())
      cube->child("rakka").goto_and_play(trolley::station(root) == 0 ? "torokko_L" : "torokko_R");
  // Done even when no root or cube was found, so the marker still returns to its resting frame.
  goto_and_stop("on_stay");
}

namespace {
// The heights are properties of the car, but the y that moves belongs to the body inside it.
// Without a body nothing is changed.
void body_to(TrolleyMarker& m, const char* height_key) {
  rt::Handle car = m.child("ttt").child("kasha");
  rt::Handle body = car.child("body");
  if (rt::Clip* b = body.get()) b->set_y(car.get(height_key).to_number());
}
}  // namespace

void TrolleyMarker::gata_F() { body_to(*this, "body_Y_gata"); }
void TrolleyMarker::goto_F() { body_to(*this, "body_Y_goto"); }

// ---- scpt_ガタゴト制御_600 ------------------------------------------------------------------

const rt::ClipTable& Rattle::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kRattle;
    // One rattle cycle is frames 3 to 23. The body takes its gata height at 8 and its goto height
    // again at 15, so it is shifted for 7 frames out of 21.
    t.frames = 23;
    t.labels = {{"stay", 2}, {"on", 3}};
    t.scripts = {{1, run(&Rattle::begin)},
                 {2, [](rt::Clip& c) { c.stop(); }},
                 {8, run(&Rattle::up)},
                 {15, run(&Rattle::down)},
                 {23, run(&Rattle::loop)}};
    return t;
  }();
  return t;
}

void Rattle::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}
void Rattle::up() {
  if (auto* m = rt::as<TrolleyMarker>(parent())) m->gata_F();
}
void Rattle::down() {
  if (auto* m = rt::as<TrolleyMarker>(parent())) m->goto_F();
}
// Back to frame 3, not 1: begin on frame 1 would park the rattle at "stay" and end the loop.
void Rattle::loop() { goto_and_play("on"); }

// ---- トロッコ_噴火落下m_837 -----------------------------------------------------------------

namespace {
constexpr int kRouterFrames = 91;

// Each run's end hands the ball on when the router stands on the stage.
rt::Script hand_over(void (*send)(rt::Clip& cube, rt::Random& random)) {
  return [send](rt::Clip& c) {
    rt::Clip* cube = c.parent();
    // The stop matters because the runs lie end to end: without it the playhead would go from
    // frame 10 straight into "huyuu" at 11 and deliver a second ball. The stage is needed for its
    // random source.
    if (!root_of(c) || !cube || !c.stage()) return c.stop();
    send(*cube, c.stage()->random());
    c.goto_and_stop("stay");
  };
}
void to_nest(rt::Clip& cube, rt::Random&) {
  cube.child("su").child("ttt").goto_and_play("hunka_rakka");
}
void to_float(rt::Clip& cube, rt::Random& random) {
  cube.child("huyuu").goto_and_play(trolley_draws::one_in(2, random) ? "go_mae" : "go_oku");
}
void to_pond(rt::Clip& cube, rt::Random&) { cube.child("ball_ike_pocha").goto_and_stop("on"); }
// The ball enters the body's own timeline at "ball_in"; the route clip is not moved from here.
void to_car(rt::Clip& cube, rt::Random&) {
  cube.child("torokko").child("ttt").child("kasha").child("body").goto_and_play("ball_in");
}
}  // namespace

const rt::ClipTable& BallRouter::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kRouter;
    t.frames = kRouterFrames;
    // Each run ends on the frame before the next label, and its hand-over script sits on that last
    // frame. "hunka_rakka" (3 to 10) is the entry the volcano plays when its pick is "rakka", and
    // it leads to the nest.
    t.labels = {{"stay", 2},     {"hunka_rakka", 3}, {"huyuu", 11},
                {"ike_pocha", 39}, {"torokko_L", 56}, {"torokko_R", 75}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {2, [](rt::Clip& c) { c.stop(); }},
                 {10, hand_over(to_nest)},
                 {38, hand_over(to_float)},
                 {55, hand_over(to_pond)},
                 {74, hand_over(to_car)},
                 {kRouterFrames, hand_over(to_car)}};
    return t;
  }();
  return t;
}

}  // namespace game
