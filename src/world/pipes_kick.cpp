// The kick chain: the level-4 balls start the springs, the level-5 pipe shoots
// the last ball at the title word; and the level-7 pipe's shot at the monster.

#include "root/game_root.h"
#include "world/pipe_markers.h"
#include "world/pipe_names.h"
#include "world/pipe_steps.h"
#include "world/pipes.h"
#include "world/world_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

// ---- パイプＬｖ4_5ｍ_379: the holder of the level-4 and level-5 pipes ----------------------

const rt::ClipTable& PipeHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kPipeHolder;
    t.frames = 134;
    t.labels = {{"bane", 2}, {"non", 50}, {"no_spring", 100}};
    t.scripts = {
        {1, run(&PipeHolder::rest)},          {8, run(&PipeHolder::onto_the_spring)},
        {21, run(&PipeHolder::second_chain)}, {35, run(&PipeHolder::first_chain)},
        {48, run(&PipeHolder::last_ball)},    {49, run(&PipeHolder::hold)},
        {134, run(&PipeHolder::ball_lost)},
    };
    t.children = {ChildSpec{"paip4", pipe_cls::kPipeLv4, 1, 134},
                  ChildSpec{"paip5", pipe_cls::kPipeLv5, 1, 134, {34, -20}}};
    for (ChildSpec& m : marker_children(world_cls::kPipeHolder)) t.children.push_back(m);
    return t;
  }();
  return t;
}

void PipeHolder::rest() {
  register_once(*this);
  stop();
}

// A spring on the ground loses the ball; one on the pedestal swallows it while
// the spring is below its maximum, else the ball bounces along the chains.
void PipeHolder::onto_the_spring() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  auto spring = world_child(*this, "p8");
  if (root_is(*root, "bane", 2)) {
    root->set("m3", 0);
    goto_and_play("no_spring");
  } else if (root_is(*root, "bane", 1)) {
    if (root->get("m8") < Value(2)) {
      goto_and_stop("non");
      spring.child("b3").goto_and_play("supo");
    } else {
      spring.child("b3").goto_and_play("boyon");
    }
  }
}

void PipeHolder::second_chain() { world_child(*this, "p8").child("b2").goto_and_play("boyon"); }

void PipeHolder::first_chain() { world_child(*this, "p8").child("b1").goto_and_play("boyon"); }

void PipeHolder::last_ball() {
  GameRoot* root = root_of(*this);
  if (root && normal_mode(*root)) child("paip5").goto_and_stop("ball");
}

// In the secret mode the chain halts here until the curtain restarts it. In the
// normal mode the last ball is on its way and nothing else would play the
// holder on: it plays on to 134, which ends the deal.
void PipeHolder::hold() {
  GameRoot* root = root_of(*this);
  if (!root || !normal_mode(*root)) stop();
}

void PipeHolder::ball_lost() {
  stop();
  finish_deal(*this);
}

// ---- パイプLv４ボール_385: the balls through the level-4 pipe -----------------------------

const rt::ClipTable& Lv4Ball::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeLv4Ball;
    t.frames = 24;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {{1, run(&Lv4Ball::rest)}, {23, run(&Lv4Ball::dropped)}, {24, run(&Lv4Ball::hold)}};
    return t;
  }();
  return t;
}

void Lv4Ball::rest() {
  register_once(*this);
  stop();
}

void Lv4Ball::dropped() {
  GameRoot* root = root_of(*this);
  if (name() != "ball1" || !root || !normal_mode(*root)) return;
  if (parent() && parent()->parent()) parent()->parent()->goto_and_play("bane");
}

void Lv4Ball::hold() { stop(); }

// ---- _パイプＬｖ5m_380: the level-5 pipe -------------------------------------------------

const PipePiece::Kind& Lv5Pipe::kind() {
  static const Kind k{pipe_cls::kPipeLv5, 5, true, true};
  return k;
}

// "ball" leads into 13 through the ball itself: placed on "ball", `balll`
// plays from its frame 1 and at its frame 6 advances this pipe to 13.
const rt::ClipTable& Lv5Pipe::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t = family_table(kind(), 24);
    t.labels = {{"on", 1}, {"ball", 12}, {"stay", 24}};
    t.scripts.front() = {1, run(&Lv5Pipe::rest_lv5)};
    t.scripts.push_back({13, run(&Lv5Pipe::shoot)});
    t.scripts.push_back({23, run(&Lv5Pipe::hold)});
    t.children.push_back(ChildSpec{"balll", pipe_cls::kPipeLv5Ball, 12, 23});
    return t;
  }();
  return t;
}

Lv5Pipe::Lv5Pipe() : PipePiece(table(), kind()) { bind("b_frame", b_frame); }

void Lv5Pipe::rest_lv5() {
  if (!acts()) return;
  b_frame = 6;
  rest();
}

void Lv5Pipe::shoot() {
  if (!acts()) return;
  child("balll").goto_and_play(b_frame);
}

void Lv5Pipe::hold() {
  if (acts()) stop();
}

// ---- パイプＬｖ6ボール_382: the ball leaving the level-5 pipe -------------------------------

const rt::ClipTable& Lv5Ball::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeLv5Ball;
    t.frames = 34;
    t.scripts = {{1, run(&Lv5Ball::start)}, {6, run(&Lv5Ball::hook)}, {34, run(&Lv5Ball::arrived)}};
    return t;
  }();
  return t;
}

void Lv5Ball::start() { register_once(*this); }

void Lv5Ball::hook() {
  if (!parent()) return;
  parent()->set("b_frame", current_frame() + 1);
  parent()->next_frame();
}

void Lv5Ball::arrived() {
  stop();
  world_child(*this, "quorrel").goto_and_play("go");
}

// ---- パイプＬｖ7_179: the level-7 pipe -------------------------------------------------

// Only a revived bone of two stages or more (turtle or monster) gets the shot
// (1-26). Otherwise the "dame" branch (27-72): the ball pops out and drops
// onto the headless body. Each branch plays the container once, at 26 or 51,
// which is when the container stands waiting for it.
const rt::ClipTable& Lv7Pipe::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeLv7;
    t.frames = 72;
    t.labels = {{"dame", 27}};
    t.scripts = {
        {1, run(&Lv7Pipe::start)},          {2, run(&Lv7Pipe::aim)},
        {19, run(&Lv7Pipe::shoot)},         {26, run(&Lv7Pipe::first_resume)},
        {33, run(&Lv7Pipe::go_on)},         {41, run(&Lv7Pipe::headless_ball)},
        {51, run(&Lv7Pipe::second_resume)}, {72, run(&Lv7Pipe::hold)},
    };
    return t;
  }();
  return t;
}

void Lv7Pipe::start() { register_once(*this); }

void Lv7Pipe::aim() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  if (!(root_is(*root, "ikikaeri", 1) && root->get("hone") >= Value(2))) goto_and_play("dame");
}

void Lv7Pipe::shoot() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  auto seed = world_child(*this, "t7");
  if (root_is(*root, "hone", 2))
    seed.child("kubi_nashi").goto_and_play("bound");
  else if (normal_mode(*root))
    seed.child("kubi").goto_and_play("ball");
}

void Lv7Pipe::first_resume() {
  stop();
  if (parent()) parent()->play();
}

void Lv7Pipe::go_on() { play(); }

void Lv7Pipe::headless_ball() {
  world_child(*this, "t7").child("kubi_nashi").goto_and_play("ball");
}

void Lv7Pipe::second_resume() {
  if (parent()) parent()->play();
}

void Lv7Pipe::hold() { stop(); }

}  // namespace game
