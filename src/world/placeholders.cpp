/*
 * Runs the steps of the pot, pipe, hobbit and ball as frame scripts: a play moves the timeline to
 * its next scripted frame, which acts and halts. A step either hands the turn on itself or passes
 * that duty to the clip it starts elsewhere in the world. Conditions and results live in the
 * root's variables, which steps of different items read and write, so the order of the turns
 * decides what a step can do. A step whose condition fails hands on and steps back, to be tried
 * again at a later play.
 */
#include "world/placeholders.h"

#include <vector>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/trace.h"
#include "world/hobbit_art.h"
#include "world/pipe_markers.h"
#include "world/pipe_names.h"
#include "world/pipe_steps.h"
#include "world/world_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

// The pot's arrival runs from "on" to the hand-on at its end.
constexpr int kPotOn = 2, kPotArrived = 20;

// The list is taken by value and the markers go after it, so the caller's own children keep their
// places at the front.
std::vector<ChildSpec> with_markers(std::vector<ChildSpec> children, const char* clip_class) {
  for (ChildSpec& m : marker_children(clip_class)) children.push_back(std::move(m));
  return children;
}

}  // namespace

// Needs a "stay" label in the derived class's table; the tables here put it at frame 1, where this
// script runs.
void Placeholder::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

// ---- マテ_ツボ_334: the pot ----------------------------------------------------------

const rt::ClipTable& PotPlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kPotPlaceholder;
    t.frames = 46;
    t.labels = {{"stay", 1}, {"on", kPotOn}, {"tsubo_ok", 43}};
    t.scripts = {
        {1, run(&PotPlaceholder::rest)},         {kPotArrived, run(&PotPlaceholder::arrived)},
        {30, run(&PotPlaceholder::vase_placed)}, {40, run(&PotPlaceholder::pot_placed)},
        {42, run(&PotPlaceholder::later)},       {46, run(&PotPlaceholder::set_on_fire)},
    };
    t.children = with_markers({ChildSpec{"p6", pipe_cls::kPot, 1, 46},
                               ChildSpec{"vase", pipe_cls::kVase, 1, 46, {14, -6}}},
                              world_cls::kPotPlaceholder);
    return t;
  }();
  return t;
}

void PotPlaceholder::arrived() {
  hand_on(*this);
  stop();
}

// Setting `vase` also ends the lump of clay in draw(). The turn is handed on even without a root.
void PotPlaceholder::vase_placed() {
  if (auto* root = root_of(*this)) root->set("vase", 1);
  hand_on(*this);
  stop();
}

// With the flower already in the pot, the pot's steam hands the turn on. A pot
// that cannot take the flower hands on here, so the step never hangs.
void PotPlaceholder::pot_placed() {
  GameRoot* root = root_of(*this);
  // `vase` and `tsubo` change in the same script, so draw() doesn't find both unset and bring the
  // lump back.
  if (root) root->set("vase", 0), root->set("tsubo", 1);
  stop();
  // Either this hand_on or the pot clip ends the step, not both; hence the return before
  // pass_step_to.
  if (!root || !root_is(*root, "tsubo_flower", 1)) return hand_on(*this);
  pass_step_to(*this, child("p6"), "flower_in");
}

void PotPlaceholder::later() { hand_on_and_step_back(*this); }

void PotPlaceholder::set_on_fire() { hand_on_and_step_back(*this); }

void PotPlaceholder::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const GameRoot* root = root_of(*this);
  if (f < kPotOn || !root) return;
  if (root->get("vase") == Value(1) || root->get("tsubo") == Value(1)) return;
  // The 0.5 keeps the size above zero at the start. With `grown` at 1 the call gets 0, -4, 7.5,
  // 4.5; the second and fourth arguments add up to 0.5 at every stage, as the shift offsets the
  // growth.
  const double grown = art::progress(f, kPotOn, kPotArrived);
  c.ellipse(0, -4 * grown, 7 * grown + 0.5, 4 * grown + 0.5);
  c.fill(art::kClay, true);
  c.stroke(art::kLine, 0.8);
}

// ---- マテ_パイプ_ダミー__390: the pipe ---------------------------------------------------

const rt::ClipTable& PipePlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kPipePlaceholder;
    t.frames = 18;
    t.labels = {{"stay", 1}, {"on", 2}, {"owari", 17}};
    t.scripts = {
        {1, run(&PipePlaceholder::rest)},          {7, run(&PipePlaceholder::first_piece)},
        {9, run(&PipePlaceholder::second_piece)},  {11, run(&PipePlaceholder::third_piece)},
        {12, run(&PipePlaceholder::fourth_piece)}, {14, run(&PipePlaceholder::fifth_piece)},
        {16, run(&PipePlaceholder::sixth_piece)},  {18, run(&PipePlaceholder::later)},
    };
    return t;
  }();
  return t;
}

void PipePlaceholder::first_piece() {
  pass_step_to(*this, world_child(*this, "t4").child("paip01"), "on");
  // With `tane` still 0 the seeds' first pass has not run. The 0 written here is what
  // SeedPlaceholder::pass reads to leave t1 to t5 asleep.
  if (auto* root = root_of(*this); root && root_is(*root, "tane", 0)) root->set("mochiageru", 0);
  stop();
}

// True means the step is already passed on and the timeline moved to 17, so the caller must return
// at once. The next play then goes to 18, where later() hands on, and pieces three to six are
// skipped.
bool PipePlaceholder::shut_hobbit_in() {
  GameRoot* root = root_of(*this);
  if (!root || !root_is(*root, "hobbit_paip_in", 1) || !root_is(*root, "paip_wakka", 0))
    return false;
  goto_and_stop("owari");
  pass_step_to(*this, world_child(*this, "t7").child("paip02"), "toziru");
  return true;
}

// With `mochiageru` at 1 the piece comes whatever `tane` is, and `mochiageru2` is left alone.
// Otherwise it comes only while `tane` is 0, and clearing `mochiageru2` makes the seeds' passes
// leave out t1 to t7, s1 and s2. For example, `mochiageru` 0 with `tane` 1 gives no piece, and the
// turn goes on.
void PipePlaceholder::second_piece() {
  if (shut_hobbit_in()) return;
  GameRoot* root = root_of(*this);
  auto paip02 = world_child(*this, "t7").child("paip02");
  if (root && root_is(*root, "mochiageru", 1)) {
    pass_step_to(*this, paip02, "on");
  } else if (root && root_is(*root, "tane", 0)) {
    pass_step_to(*this, paip02, "on");
    root->set("mochiageru2", 0);
  } else {
    return hand_on_and_step_back(*this);
  }
  stop();
}

void PipePlaceholder::third_piece() {
  // Asked again here, since the hobbit may have gone in after the second piece was played.
  if (shut_hobbit_in()) return;
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "paip_hole", 1) && root->get("tane") >= Value(4) &&
      root_is(*root, "mochiageru2", 1)) {
    stop();
    pass_step_to(*this, world_child(*this, "t4").child("paip03"), "on");
    return;
  }
  hand_on_and_step_back(*this);
}

// The one piece after the first that has no condition: it neither checks for the hobbit nor reads
// the root.
void PipePlaceholder::fourth_piece() {
  stop();
  pass_step_to(*this, world_child(*this, "paip4_5").child("paip4"), "on");
}

// While `paip5_ok` is not 1, this frame holds back the sixth piece too, as the timeline must pass
// 14 to reach 16.
void PipePlaceholder::fifth_piece() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "paip5_ok", 1)) {
    stop();
    pass_step_to(*this, world_child(*this, "paip4_5").child("paip5"), "on");
    return;
  }
  hand_on_and_step_back(*this);
}

void PipePlaceholder::sixth_piece() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "paip6_ok", 1)) {
    stop();
    // This p6 is a child of paip02, inside t7; the pot placeholder above has a child of the same
    // name.
    pass_step_to(*this, world_child(*this, "t7").child("paip02").child("p6"), "on");
    return;
  }
  hand_on_and_step_back(*this);
}

void PipePlaceholder::later() { hand_on_and_step_back(*this); }

// ---- マテ_ホビット_ダミー__391: the hobbit ------------------------------------------------

const rt::ClipTable& HobbitPlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kHobbitPlaceholder;
    t.frames = 7;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {{1, run(&HobbitPlaceholder::rest)}, {7, run(&HobbitPlaceholder::arrive)}};
    return t;
  }();
  return t;
}

// Stops first: the world's jump may run scripts that look at this clip.
void HobbitPlaceholder::arrive() {
  stop();
  rt::trace("turn: the hobbit arrives");
  // There is no hand_on here: the turn is left to the world's own timeline from "on". The parent
  // is taken to be the world.
  if (rt::Clip* world = parent()) world->goto_and_play("on");
}

// ---- マテ_ボール_ダミー__389: the ball ----------------------------------------------------

const rt::ClipTable& BallPlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kBallPlaceholder;
    t.frames = 9;
    t.labels = {{"stay", 1}, {"on", 2}};
    t.scripts = {
        {1, run(&BallPlaceholder::rest)},
        {7, run(&BallPlaceholder::arrive)},
        {9, run(&BallPlaceholder::later)},
    };
    return t;
  }();
  return t;
}

// The one decision of the ball: the pipe as it stands now. The ball clip that
// plays hands the turn on; later replays only rest at frame 9.
void BallPlaceholder::arrive() {
  stop();
  GameRoot* root = root_of(*this);
  // `paip` at 1 gives the falling ball, at 2 the one inside paip02. A missing root counts as
  // falling.
  const bool into_pipe = root && root->get("paip") >= Value(2);
  rt::trace(into_pipe ? "ball: into the pipe" : "ball: falls");
  auto ball = into_pipe ? world_child(*this, "t7").child("paip02").child("ball")
                        : world_child(*this, "ball_rakka");
  pass_step_to(*this, ball, "on");
}

void BallPlaceholder::later() { hand_on_and_step_back(*this); }

}  // namespace game
