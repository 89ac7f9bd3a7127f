// The suction chain: the 3F pipe with its sleeve and run, the hole that
// brings it in, and the 4F and 5F pipes that carry the ball up.

#include "root/game_root.h"
#include "secret/cube_pipe_parts.h"
#include "secret/cube_pipes.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace pc = cube_pipe_cls;
namespace cp = cube_pipes;

namespace {
// The 3F pipe's stops: up at "U0" and 39, down at "D1" (32) and 46.
constexpr int kUp0 = 25, kDown1 = 32, kUp = 39, kDownLast = 46;
constexpr int kSleeveFrames = 13;
}  // namespace

// ---- 吸い込みm_789 ------------------------------------------------------------------------

const rt::ClipTable& SuctionPipe3F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kSuction3F;
    t.frames = kDownLast;
    t.labels = {{"on", 2}, {"U0", kUp0}, {"D1", kDown1}};
    // Each play from a rest makes one move and stops: 25 to 32 goes down, 32 to 39 goes up, and 39
    // to 46 goes down again. Frame 46 jumps back to "D1", the same down position, so the next play
    // goes up and the pipe can alternate without end.
    t.scripts = {{1, run(&SuctionPipe3F::hide_until_shown)},
                 {6, run(&SuctionPipe3F::appear)},
                 {15, run(&SuctionPipe3F::rest)},
                 {20, run(&SuctionPipe3F::rest)},
                 {kDown1, stop_here()},
                 {kUp, stop_here()},
                 {kDownLast, [](rt::Clip& c) { c.goto_and_stop("D1"); }}};
    // The sleeve and the run inside it are addressed from outside by path,
    // paip_3F_suikomi.ttt.ppp, when the trolley's ball is sucked up. These child names must stay
    // as they are.
    t.children = {ChildSpec{"ttt", pc::kSleeve, 1, kDownLast}};
    return t;
  }();
  return t;
}

// No entry of the trick list: the hole shows it.
void SuctionPipe3F::hide_until_shown() {
  mc_push_once(*this);
  stop();
  // Stopped on frame 1 and invisible, the pipe waits until SuctionHole::appear plays it from "on"
  // or SuctionHole::built makes it visible.
  set_visible(false);
}

void SuctionPipe3F::appear() { cp::appear(*this); }

// Runs on frame 15 at the end of an appearance, and on frame 20 when the hole jumps the pipe
// there. Either way the stored "suikomi_ichi" picks the resting frame, so the play never runs on
// into the moves by itself.
void SuctionPipe3F::rest() {
  goto_and_stop(suction_down(medal_key(*this, "suikomi_ichi")) ? "D1" : "U0");
}

// How far down the pipe is on a frame, from 0 (up) to 1 (down), in three ramps of seven frames
// each. Frame 30 gives 5/7, frame 32 gives 1, frame 36 gives 1 - 4/7 = 3/7, frame 39 gives 0 and
// frame 46 gives 1 again, which matches "D1" where the timeline then jumps.
double SuctionPipe3F::drop_at(int frame) {
  auto ramp = [](int f, int from, int to) { return double(f - from) / (to - from); };
  if (frame <= kUp0) return 0;
  if (frame <= kDown1) return ramp(frame, kUp0, kDown1);
  if (frame <= kUp) return 1 - ramp(frame, kDown1, kUp);
  return ramp(frame, kUp, kDownLast);
}

// ---- 吸い込み管 ----------------------------------------------------------------------------

const rt::ClipTable& SuctionSleeve::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kSleeve;
    t.frames = kSleeveFrames;
    t.labels = {{"stay", 1}, {"tenmetsu", 2}};
    // Frame 1 holds still; once played from "tenmetsu", frames 2 to 13 loop until something sends
    // the sleeve to another frame.
    t.scripts = {{1, cp::register_and_stop},
                 {kSleeveFrames, [](rt::Clip& c) { c.goto_and_play("tenmetsu"); }}};
    t.children = {ChildSpec{"ppp", pc::kSuctionRun, 1, kSleeveFrames}};
    return t;
  }();
  return t;
}

// ---- 吸い込み元元_791 ----------------------------------------------------------------------

const rt::ClipTable& SuctionRun::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kSuctionRun;
    t.frames = 17;
    t.labels = {{"stay", 1}, {"suikomi_on", 2}};
    t.scripts = {{1, stop_here()}, {17, cp::hand_on("paip_4F_suikomi.ttt", "ball_on", "stay")}};
    return t;
  }();
  return t;
}

// ---- paip_4F_suikomi, paip_5F_suikomi ------------------------------------------------------

namespace {
// Both upper pipes share this timeline and differ only in class name and in the body placed as
// "ttt". Playing "on" halts at 15, while a jump to "on_stay" lands on 20 and skips the appearance.
rt::ClipTable marker_table(const char* cls, const char* body_cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 20;
  t.labels = {{"on", 2}, {"on_stay", 20}};
  t.scripts = {{1, cp::register_trick}, {6, cp::appear}, {15, stop_here()}, {20, stop_here()}};
  t.children = {ChildSpec{"ttt", body_cls, 1, 20}};
  // The pipe grows up out of the floor as it appears.
  t.motion = {{1, 0, 0, 1, 0.1}, {6, 0, 0, 1, 0.1}, {15}};
  return t;
}
}  // namespace

const rt::ClipTable& SuctionMarker::floor4() {
  static const rt::ClipTable t = marker_table(pc::kSuction4F, pc::kSuctionBody4F);
  return t;
}

const rt::ClipTable& SuctionMarker::floor5() {
  static const rt::ClipTable t = marker_table(pc::kSuction5F, pc::kSuctionBody5F);
  return t;
}

// ---- 吸込元_パイプ4F_842 -------------------------------------------------------------------

const rt::ClipTable& SuctionBody4F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kSuctionBody4F;
    t.frames = 33;
    t.labels = {{"stay", 1}, {"ball_on", 2}};
    // The 5F body is started on frame 31, two frames before this one returns to "stay", so the two
    // runs overlap briefly.
    t.scripts = {{1, cp::register_and_stop},
                 {31,
                  [](rt::Clip& c) {
                    if (root_of(c)) cube_child(c, "paip_5F_suikomi.ttt").goto_and_play("ball_on");
                  }},
                 {33, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
    return t;
  }();
  return t;
}

// ---- 吸込元_5Fパイプ_998 -------------------------------------------------------------------

namespace {
// From here to the last frame is the run that ends at the cannon; frames 2 to 41 are the one that
// ends at the house.
constexpr int kSlideRun = 42, kBody5FFrames = 67;
}

const rt::ClipTable& SuctionBody5F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kSuctionBody5F;
    t.frames = kBody5FFrames;
    t.labels = {{"stay", 1}, {"ball_on", 2}, {"ball_on_slide", kSlideRun}};
    // With no slide on, the ball plays 2 to 41: the puff at 30, the house at 32, back to "stay" at
    // 41. With "slide_lvl" at 1, frame 13 jumps to 42, so neither of those scripts runs and the
    // ball leaves at 67 for the cannon. The stop at 41 keeps the first run from spilling into the
    // second.
    t.scripts = {{1, cp::register_and_stop},
                 {13, run(&SuctionBody5F::to_slide_run)},
                 {30, run(&SuctionBody5F::puff)},
                 {32, run(&SuctionBody5F::to_house)},
                 {41, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {kBody5FFrames, cp::hand_on("taihou.ttt", "hairutoko", "stay")}};
    t.children = {ChildSpec{"bowan", secret_cls::kPuff, 1, kBody5FFrames, {-44, -48}}};
    return t;
  }();
  return t;
}

// While a slide is on the house is out of reach: the ball goes on to the cannon.
void SuctionBody5F::to_slide_run() {
  if (medal_key(*this, "slide_lvl") > Value(0)) goto_and_play("ball_on_slide");
}

void SuctionBody5F::puff() { child("bowan").goto_and_play("on"); }

void SuctionBody5F::to_house() {
  if (root_of(*this)) cube_child(*this, "ie").goto_and_play("lvl_up");
}

// ---- 穴_吸い込みm_797 ----------------------------------------------------------------------

const rt::ClipTable& SuctionHole::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kHole;
    t.frames = 20;
    t.labels = {{"on", 2}, {"on_stay", 20}};
    t.scripts = {{1, [](rt::Clip& c) { trick_load(c); }},
                 {6, run(&SuctionHole::appear)},
                 {15, stop_here()},
                 {20, run(&SuctionHole::built)}};
    return t;
  }();
  return t;
}

// The hole and the 3F pipe are siblings on the cube, so the pipe is reached through the parent.
// Playing its "on" takes it through its own frames 6 and 15, where it appears and then settles.
void SuctionHole::appear() {
  cp::appear(*this);
  if (rt::Clip* cube = parent()) cube->child("paip_3F_suikomi").goto_and_play("on");
}

// Built at once (a rebuild): the pipe is shown resting where the store says.
void SuctionHole::built() {
  stop();
  rt::Clip* cube = parent();
  if (!cube) return;
  rt::Handle pipe = cube->child("paip_3F_suikomi");
  // The pipe hid itself on its first frame and the jump below passes over its frame 6, so it has
  // to be made visible here.
  pipe.set_visible(true);
  // Frame 20 rather than "U0" or "D1": its script calls SuctionPipe3F::rest, which reads the store
  // and picks between them.
  pipe.goto_and_stop(20);
}

}  // namespace game
