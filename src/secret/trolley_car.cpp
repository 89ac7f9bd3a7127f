// The car that rides the route, its body that holds the ball, and the mask
// over a ball dropping out of it.

#include "root/game_root.h"
#include "secret/trolley.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace tc = trolley_cls;

namespace {

constexpr int kCarFrames = 151;
constexpr int kBodyFrames = 119;

// The body's height on a frame of the car's runs, above its rest.
rt::Script height(double h) {
  // Heights are offsets from "body_Y_goto", which the body's first frame stores on the car, so
  // that frame must have run before a hop or landing. Negative values lift the body: with a rest
  // at 5, height(-1.35) puts it at 3.65.
  return [h](rt::Clip& car) {
    if (rt::Clip* body = car.child("body").get())
      body->set_y(car.get("body_Y_goto").to_number() + h);
  };
}
// Runs a before b; the order matters when b jumps to another frame, as at the end of a hop.
rt::Script then(rt::Script a, rt::Script b) {
  return [a, b](rt::Clip& c) { a(c), b(c); };
}
rt::Script jump_play(const char* label) {
  return [label](rt::Clip& c) { c.goto_and_play(label); };
}
// A landing or a turn ends: the route plays on from where it stopped.
rt::Script route_on(const char* pose, bool rattle) {
  return [pose, rattle](rt::Clip& car) {
    if (rattle)
      if (TrolleyMarker* m = trolley::marker_of(car)) m->child("scpt_gatagoto").goto_and_play("on");
    // The route is the car's parent and stands still during a landing or turn. Without this call
    // the car would take its pose and the trip would not go on.
    if (rt::Clip* route = car.parent()) route->play();
    car.goto_and_stop(pose);
  };
}

// One offset for each of the frames 137 to 151. The hop peaks at -10.35 on frame 144 and is almost
// down, at -1.35, on the last.
const double kAir[] = {-2.35,  -4.45, -6.25, -7.75, -8.9,  -9.7,  -10.2, -10.35,
                       -10.15, -9.6,  -8.7,  -7.4,  -5.75, -3.75, -1.35};

}  // namespace

// ---- 貨車2_602 -----------------------------------------------------------------------------

const rt::ClipTable& TrolleyCar::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kCar;
    t.frames = kCarFrames;
    t.labels = {{"RRR", 2},         {"R_guruguru", 20}, {"R_chakuchi", 33}, {"R_sasetsu", 43},
                {"R_usetsu", 56},   {"LLL", 80},        {"L_guruguru", 91}, {"L_chakuchi", 100},
                {"L_sasetsu", 110}, {"L_usetsu", 117},  {"guruguru", 137}};
    // Both spins, 20 to 23 and 91 to 94, lead into the shared hop at 137, which leaves for the
    // label held in "ikisaki". Landings (33 to 41, 100 to 109) keep the facing and restart the
    // rattle; turns swap "RRR" and "LLL" and do not.
    t.scripts = {
        {1,
         [](rt::Clip& c) {
           auto& car = static_cast<TrolleyCar&>(c);
           car.started_ = true;
           mc_push_once(car);
           // At station 0 the car starts facing left, at any other station facing right.
           car.goto_and_stop(trolley::station(root_of(car)) == 0 ? "LLL" : "RRR");
         }},
        {2, [](rt::Clip& c) { c.stop(); }},
        {80, [](rt::Clip& c) { c.stop(); }},
        {20, height(-0.7)},
        {21, height(0)},
        {22, height(0.65)},
        {23, jump_play("guruguru")},
        {91, height(-0.7)},
        {92, height(0)},
        {93, height(0.65)},
        {94, jump_play("guruguru")},
        {33, height(2)},
        {34, height(-1.35)},
        {41, route_on("RRR", true)},
        {100, height(2)},
        {101, height(-1.35)},
        {109, route_on("LLL", true)},
        {55, route_on("LLL", false)},
        {68, route_on("LLL", false)},
        {116, route_on("RRR", false)},
        {129, route_on("RRR", false)},
    };
    for (int i = 0; i < 15; ++i) {
      rt::Script h = height(kAir[i]);
      // "ikisaki" is read from the car when frame 151 plays, not when the table is built, so it
      // has to be set before the hop ends. The last height is applied first, then the jump.
      if (i == 14) h = then(h, [](rt::Clip& c) { c.goto_and_play(c.get("ikisaki")); });
      t.scripts.push_back({137 + i, h});
    }
    t.children = {ChildSpec{"body", tc::kBody, 1, kCarFrames}};
    return t;
  }();
  return t;
}

// ---- 貨車_BODY_605 -------------------------------------------------------------------------

namespace {
// Wraps a script so that it does nothing without a game root or a cube above the body. It takes a
// plain function pointer, so the lambdas passed in cannot capture anything.
rt::Script with_cube(void (*fn)(rt::Clip& body, SecretCube& cube)) {
  return [fn](rt::Clip& body) {
    if (!root_of(body)) return;
    if (SecretCube* cube = cube_above(body)) fn(body, *cube);
  };
}
}  // namespace

const rt::ClipTable& TrolleyBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kBody;
    t.frames = kBodyFrames;
    t.labels = {{"ball_in", 2},  {"ball_in_stay", 24}, {"stay", 25},
                {"suikomi", 26}, {"rakka", 50},        {"kaeru", 90}};
    auto halt = [](rt::Clip& c) { c.stop(); };
    // Three runs share this timeline. "ball_in" marks the ball aboard at 8 and halts at 24.
    // "suikomi" gives it to the suction run at 41, then jumps from 49 to "kaeru". "rakka" drops it
    // and plays straight on into "kaeru". That last stretch restarts the rattle at 104 and the
    // route at 119.
    t.scripts = {
        {1,
         [](rt::Clip& body) {
           mc_push_once(body);
           SecretCube* cube = cube_above(body);
           // The cube's "torokko_ball" outlives this clip, so a body made anew while a ball is
           // aboard shows it at once instead of starting empty.
           const bool riding = cube && cube->get("torokko_ball") == Value(1);
           body.goto_and_stop(riding ? "ball_in_stay" : "stay");
           if (rt::Clip* car = body.parent()) {
             // The car keeps both heights, the rest and one 2 units lower: a body placed at y 5
             // stores 5 and 7. The car's height scripts add to the first.
             car->set("body_Y_goto", body.y());
             car->set("body_Y_gata", body.y() + 2);
           }
         }},
        {8, with_cube([](rt::Clip&, SecretCube& cube) { cube.set("torokko_ball", 1); })},
        {21, with_cube([](rt::Clip&, SecretCube& cube) {
           cube.child("scpt_slide").goto_and_play("on");
         })},
        {24, halt},
        {25, halt},
        {35, with_cube([](rt::Clip&, SecretCube& cube) { cube.set("torokko_ball", 0); })},
        {41, with_cube([](rt::Clip&, SecretCube& cube) {
           cube.child("paip_3F_suikomi").child("ttt").child("ppp").goto_and_play("suikomi_on");
         })},
        {49, [](rt::Clip& c) { c.goto_and_play("kaeru"); }},
        {60, with_cube([](rt::Clip&, SecretCube& cube) { cube.set("torokko_ball", 0); })},
        {71, with_cube([](rt::Clip& body, SecretCube& cube) {
           // "ochisaki" names the child of the cube that receives the ball. It is read from the
           // body on frame 71, so it must be set before then.
           cube.child(body.get("ochisaki").to_text()).goto_and_play("on");
         })},
        {104,
         [](rt::Clip& body) {
           if (TrolleyMarker* m = trolley::marker_of(body))
             m->child("scpt_gatagoto").goto_and_play("on");
         }},
        {119,
         [](rt::Clip& body) {
           if (rt::Clip* car = body.parent())
             if (rt::Clip* route = car->parent()) route->play();
           body.goto_and_stop("stay");
         }},
    };
    // Present only while the ball drops, and gone from frame 90, where "kaeru" begins.
    t.children = {ChildSpec{"mask_m", tc::kMask, 50, 89}};
    return t;
  }();
  return t;
}

// ---- 落下ボールのマスク_609 ----------------------------------------------------------------

const rt::ClipTable& DropMask::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kMask;
    t.frames = 6;
    t.labels = {{"R1", 2}, {"R2", 3}, {"R3", 4}, {"R5", 5}, {"R7", 6}};
    t.scripts = {{1, [](rt::Clip& mask) {
                    const Value at = mask.parent() ? mask.parent()->get("masksaki") : Value();
                    // A name without a label leaves the mask on frame 1: "R3" goes to frame 4, but
                    // "R4" has no label and just stops.
                    if (mask.resolve(at.to_text()))
                      mask.goto_and_stop(at);
                    else
                      mask.stop();
                  }}};
    return t;
  }();
  return t;
}

}  // namespace game
