#include "world/pipes.h"

#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/pipe_markers.h"
#include "world/pipe_names.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

// ---- the family of level pieces ------------------------------------------------------

const PipePiece::Kind& PipePiece::lv1() {
  static const Kind k{pipe_cls::kPipeLv1, 1, true, false};
  return k;
}
const PipePiece::Kind& PipePiece::lv3() {
  static const Kind k{pipe_cls::kPipeLv3, 3, true, false};
  return k;
}
const PipePiece::Kind& PipePiece::lv4() {
  static const Kind k{pipe_cls::kPipeLv4, 4, true, true};
  return k;
}
const PipePiece::Kind& PipePiece::lv6() {
  static const Kind k{pipe_cls::kPipeLv6, 6, false, false};
  return k;
}

// "on" stands on the resting frame 1, so the placeholder's jump there only
// plays the piece: frame 2 comes with the next tick. The level-1 piece holds
// the joints that later pieces add to; the level-4 piece holds the two balls.
rt::ClipTable PipePiece::family_table(const Kind& kind, int frames) {
  rt::ClipTable t;
  t.class_name = kind.class_name;
  t.frames = frames;
  t.labels = {{"on", 1}};
  t.scripts = {
      {1, run(&PipePiece::rest)}, {2, run(&PipePiece::arrive)}, {11, run(&PipePiece::arrived)}};
  t.children = marker_children(kind.class_name);
  return t;
}

const rt::ClipTable& PipePiece::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    rt::ClipTable t = family_table(k, 11);
    if (&k == &lv1()) t.children.push_back(ChildSpec{"p", pipe_cls::kPipeJoints, 1, 11});
    if (&k == &lv4()) {
      t.children.push_back(ChildSpec{"ball1", pipe_cls::kPipeLv4Ball, 1, 11, {-4, -40}});
      t.children.push_back(ChildSpec{"ball2", pipe_cls::kPipeLv4Ball, 1, 11, {4, -52}});
    }
    return t;
  };
  static const rt::ClipTable t1 = build(lv1()), t3 = build(lv3()), t4 = build(lv4()),
                             t6 = build(lv6());
  if (&kind == &lv1()) return t1;
  if (&kind == &lv3()) return t3;
  if (&kind == &lv4()) return t4;
  return t6;
}

bool PipePiece::acts() const { return !kind_.needs_root || root_of(*this); }

void PipePiece::rest() {
  if (!acts()) return;
  if (kind_.registers) register_once(*this);
  stop();
}

// The level-2 and level-3 pieces join onto the level-1 piece in the seed t4.
void PipePiece::arrive() {
  if (!acts()) return;
  GameRoot* root = root_of(*this);
  if (root) root->set("paip", kind_.level);
  if (kind_.level == 2 || kind_.level == 3)
    world_child(*this, "t4").child("paip01").child("p").next_frame();
}

void PipePiece::arrived() {
  if (!acts()) return;
  if (kind_.level != 6) {
    hand_on(*this);
    return stop();
  }
  stop();
  if (GameRoot* root = root_of(*this)) root->set("max_i", root->get("max_i") + Value(1));
  if (parent()) parent()->child("p2").next_frame();
  hand_on(*this);
}

// ---- p in paip01: the joints ---------------------------------------------------------

const rt::ClipTable& PipeJoints::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeJoints;
    t.frames = 3;
    t.scripts = {
        {1, run(&PipeJoints::hold)}, {2, run(&PipeJoints::hold)}, {3, run(&PipeJoints::hold)}};
    return t;
  }();
  return t;
}

// ---- _パイプLv2m_301: the level-2 pipe ---------------------------------------------------

const PipePiece::Kind& Lv2Pipe::kind() {
  static const Kind k{pipe_cls::kPipeLv2, 2, true, false};
  return k;
}

// Arrived (11), kicked (58), the hobbit inside (97), shut (117), the ring
// closed (154), the ring running (164 to 227, looping).
const rt::ClipTable& Lv2Pipe::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t = family_table(kind(), 227);
    t.labels = {{"on", 1},
                {"kick", 50},
                {"hobbit_paip_in1", 60},
                {"hobbit_paip_in2", 80},
                {"hobbit_paip_in_stay", 98},
                {"toziru", 100},
                {"hobbit", 120},
                {"kick_wakka", 160}};
    t.scripts.insert(t.scripts.end(), {
                                          {54, run(&Lv2Pipe::kick)},
                                          {58, run(&Lv2Pipe::kicked)},
                                          {97, run(&Lv2Pipe::hobbit_sits)},
                                          {117, run(&Lv2Pipe::shut)},
                                          {135, run(&Lv2Pipe::ring_closes)},
                                          {154, run(&Lv2Pipe::ring_closed)},
                                          {164, run(&Lv2Pipe::ring_ball_goes)},
                                          {194, run(&Lv2Pipe::ring_hobbit_goes)},
                                          {227, run(&Lv2Pipe::ring_again)},
                                      });
    std::vector<ChildSpec> own = {
        ChildSpec{"p2", pipe_cls::kPipeLv2Inner, 1, 227, {0, -30}},
        ChildSpec{"p6", pipe_cls::kPipeLv6, 1, 227, {30, -44}},
        ChildSpec{"ball", pipe_cls::kPipeBall, 1, 227, {0, -30}},
        ChildSpec{"ball_guruguru", pipe_cls::kRingBall, 160, 227, {0, -30}},
        ChildSpec{"hobbit_guruguru", pipe_cls::kRingHobbit, 160, 227, {0, -30}},
    };
    t.children.insert(t.children.begin(), own.begin(), own.end());
    return t;
  }();
  return t;
}

// The ball is shot out through the seeds; from the second kick on (after the
// curtain's restart) the monster's head on t7 comes back for it.
void Lv2Pipe::kick() {
  GameRoot* root = root_of(*this);
  world_child(*this, "t7").goto_and_play("ball_start");
  world_child(*this, "t4").goto_and_play("ball_start");
  child("ball").goto_and_stop("non");
  if (!root) return;
  if (!root_is(*root, "kick_first", 0))
    world_child(*this, "t7").child("kubi").goto_and_play("kaeru");
  root->set("kick_first", root->get("kick_first") + Value(1));
}

void Lv2Pipe::kicked() { stop(); }

// The hobbit's climb into the pipe is a turn of the hobbit that nothing else
// closes: it closes here, once, and the world stays where it stands.
void Lv2Pipe::hobbit_sits() {
  goto_and_stop("hobbit_paip_in_stay");
  close_step(*this, "the hobbit sits in the pipe");
}

void Lv2Pipe::shut() {
  stop();
  close_step(*this, "the pipe shuts on the hobbit");
  if (NormalWorld* world = world_of(*this)) world->prev_frame();
}

void Lv2Pipe::ring_closes() {
  if (GameRoot* root = root_of(*this)) root->set("paip_wakka", 1);
  world_child(*this, "t4").child("paip01").set_visible(false);
  set("shoki", 1);
}

void Lv2Pipe::ring_closed() {
  stop();
  hand_on(*this);
}

void Lv2Pipe::ring_ball_goes() { child("ball_guruguru").goto_and_play("go"); }

void Lv2Pipe::ring_hobbit_goes() {
  stop();
  child("hobbit_guruguru").goto_and_play("go");
}

void Lv2Pipe::ring_again() { goto_and_play("kick_wakka"); }

// ---- _パイプＬｖ2_303: the inner part --------------------------------------------------

const rt::ClipTable& Lv2Inner::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kPipeLv2Inner;
    t.frames = 26;
    t.labels = {{"toziru", 3}, {"hiraku", 15}};
    t.scripts = {
        {1, run(&Lv2Inner::hold)},         {2, run(&Lv2Inner::hold)},
        {14, run(&Lv2Inner::hold)},        {23, run(&Lv2Inner::neck_emptied)},
        {26, run(&Lv2Inner::ball_inside)},
    };
    return t;
  }();
  return t;
}

void Lv2Inner::hold() { stop(); }

// Opening takes the ball out of the monster's neck on the seed into the pipe.
void Lv2Inner::neck_emptied() {
  if (parent() && parent()->parent()) parent()->parent()->child("kubi_ball").goto_and_stop("non");
}

void Lv2Inner::ball_inside() {
  if (parent()) parent()->child("ball").goto_and_stop("on_stay");
  stop();
}

}  // namespace game
