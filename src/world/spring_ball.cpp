#include "world/spring_ball.h"

#include <string>

#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/pipe_markers.h"
#include "world/pipe_names.h"
#include "world/pipe_steps.h"
#include "world/world.h"
#include "world/world_names.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;

namespace {
// On the ground the spring stands lower than on the pedestal; kicked away it
// flies off spinning. The chains go with it as the spring's content.
constexpr double kGroundDrop = 46;
}  // namespace

// ---- _バネ_342: the spring ----------------------------------------------------------

// After its mushrooms the spring rests at 45 like after its arrival, so that a
// later replay hands on there and never runs on into the ground's "d0".
const rt::ClipTable& Spring::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kSpring;
    t.frames = 102;
    t.labels = {{"stay", 1}, {"on", 2}, {"d1", 22}, {"kinoko", 33}, {"d0", 70}, {"huttobu", 97}};
    t.scripts = {
        {1, run(&Spring::rest)},       {21, run(&Spring::choose_place)},
        {28, run(&Spring::chains_up)}, {29, run(&Spring::on_pedestal)},
        {32, run(&Spring::later)},     {35, run(&Spring::sprout)},
        {43, run(&Spring::sprouted)},  {45, run(&Spring::later)},
        {72, run(&Spring::chains_up)}, {78, run(&Spring::on_ground)},
        {80, run(&Spring::later)},     {99, run(&Spring::kicked_away)},
        {102, run(&Spring::later)},
    };
    for (int n = 1; n <= 3; ++n)
      t.children.push_back(ChildSpec{
          "b" + std::to_string(n), pipe_cls::kSpringChain, 22, 102, {-46.0 + 46.0 * (n - 1), 0}});
    for (ChildSpec& m : marker_children(world_cls::kSpring)) t.children.push_back(m);
    t.motion = {MotionKey{1}, MotionKey{69}, MotionKey{70, 0, kGroundDrop},
                MotionKey{97, 0, kGroundDrop},
                MotionKey{102, 110, kGroundDrop - 150, 0.5, 0.5, 160}};
    return t;
  }();
  return t;
}

Spring::Spring() : rt::Clip(table()) { bind("i", i); }

void Spring::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

// The place is decided once, on arrival: the pedestals stand or they do not.
void Spring::choose_place() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "dodai", 1)) {
    root->set("bane", 1);
    goto_and_play("d1");
  } else {
    if (root) root->set("bane", 2);
    goto_and_play("d0");
  }
}

void Spring::chains_up() {
  for (i = 1; i <= 3; ++i) child("b" + std::to_string(i)).goto_and_play("on");
}

void Spring::on_pedestal() {
  if (GameRoot* root = root_of(*this)) root->set("bane_ok", 1);
  stop();
  hand_on(*this);
}

void Spring::later() { hand_on_and_step_back(*this); }

// The first link of each chain starts the mushrooms along it; the seventh
// links resume the spring at 36.
void Spring::sprout() {
  for (i = 1; i <= 3; ++i) {
    auto chain = child("b" + std::to_string(i));
    chain.goto_and_play("kinoko");
    chain.child("b1").play();
  }
  stop();
}

void Spring::sprouted() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->set("max_i", root->get("max_i") + Value(1));
  if (root->get("hone") > Value(0))
    world_child(*this, "hone").goto_and_play("taki");
  else if (NormalWorld* world = world_of(*this))
    world->play();
}

void Spring::on_ground() {
  stop();
  hand_on(*this);
}

void Spring::kicked_away() { stop(); }

bool Spring::on_the_pedestal() const { return current_frame() >= 22 && current_frame() < 70; }

// ---- バネ７連_銀_343: a chain of seven springs -------------------------------------------

const rt::ClipTable& SpringChain::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kSpringChain;
    t.frames = 101;
    t.labels = {{"on", 2}, {"kinoko", 16}, {"boyon", 49}, {"stay", 68}, {"supo", 69}};
    t.scripts = {
        {1, run(&SpringChain::rest)},        {15, run(&SpringChain::stood_up)},
        {48, run(&SpringChain::hold)},       {67, run(&SpringChain::bounced)},
        {101, run(&SpringChain::swallowed)},
    };
    for (int n = 1; n <= 7; ++n)
      t.children.push_back(ChildSpec{
          "b" + std::to_string(n), pipe_cls::kSpringLink, 1, 101, {-18.0 + 6.0 * (n - 1), 0}});
    for (ChildSpec& m : marker_children(pipe_cls::kSpringChain)) t.children.push_back(m);
    // The chain pops up out of the ground on "on".
    t.motion = {MotionKey{1}, MotionKey{2, 0, 0, 1, 0.1}, MotionKey{15}, MotionKey{101}};
    return t;
  }();
  return t;
}

void SpringChain::rest() {
  register_once(*this);
  stop();
}

void SpringChain::stood_up() { goto_and_stop(1); }

void SpringChain::hold() { stop(); }

void SpringChain::bounced() { goto_and_stop("stay"); }

void SpringChain::swallowed() {
  stop();
  finish_deal(*this);
}

// ---- バネm2_346: a link ---------------------------------------------------------------

const rt::ClipTable& SpringLink::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kSpringLink;
    t.frames = 2;
    t.scripts = {{1, run(&SpringLink::hold)}, {2, run(&SpringLink::hand_on)}};
    return t;
  }();
  return t;
}

void SpringLink::hold() { stop(); }

// The digit after the "b" of the link's own name says which link it is.
void SpringLink::hand_on() {
  stop();
  const std::string& me = name();
  const int n = me.size() == 2 && me[0] == 'b' && me[1] >= '1' && me[1] <= '9' ? me[1] - '0' : 0;
  if (n == 0) return rt::trace("spring link: " + path() + " has no number");
  if (n < 7) {
    if (parent()) parent()->child("b" + std::to_string(n + 1)).play();
  } else if (parent() && parent()->parent()) {
    parent()->parent()->play();
  }
}

// ---- ボールｍ_302: the ball in the pipe -------------------------------------------------

const rt::ClipTable& PipeBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeBall;
    t.frames = 13;
    t.labels = {{"on", 2}, {"on_stay", 12}, {"non", 13}};
    t.scripts = {{1, run(&PipeBall::hold)}, {11, run(&PipeBall::arrived)}};
    return t;
  }();
  return t;
}

void PipeBall::hold() { stop(); }

void PipeBall::arrived() {
  if (GameRoot* root = root_of(*this)) root->set("ball_ok", 1);
  hand_on(*this);
  stop();
}

// ---- ボールｍ落下用_378: the falling ball -------------------------------------------------

const rt::ClipTable& FallingBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kFallingBall;
    t.frames = 70;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {{1, run(&FallingBall::rest)},
                 {11, run(&FallingBall::lost)},
                 {70, run(&FallingBall::landed)}};
    t.children = marker_children(world_cls::kFallingBall);
    return t;
  }();
  return t;
}

void FallingBall::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

// Lost: its level counts 0 in the deal's sum.
void FallingBall::lost() {
  if (GameRoot* root = root_of(*this)) root->set("m3", 0);
}

void FallingBall::landed() {
  stop();
  hand_on(*this);
}

}  // namespace game
