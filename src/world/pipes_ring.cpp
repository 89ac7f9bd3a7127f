// The pipe ring: the ball's three laps and the hobbit's laps without end,
// both inside the level-2 pipe. The hobbit's first lap ends the deal.

#include "root/game_root.h"
#include "world/pipe_names.h"
#include "world/pipe_steps.h"
#include "world/pipes.h"

namespace game {

using rt::run;
using rt::Value;

// ---- ボールぐるぐる_313 --------------------------------------------------------------------

const rt::ClipTable& RingBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kRingBall;
    t.frames = 112;
    t.labels = {{"go", 2}, {"tomaru", 50}, {"stay", 112}};
    t.scripts = {
        {1, run(&RingBall::rest)}, {49, run(&RingBall::lap_done)}, {111, run(&RingBall::stopped)}};
    return t;
  }();
  return t;
}

RingBall::RingBall() : rt::Clip(table()) { bind("k", k), bind("k_max", k_max); }

void RingBall::rest() {
  k = 0, k_max = 2;
  stop();
}

void RingBall::lap_done() {
  if (!root_of(*this)) return stop();
  k = k + Value(1);
  if (k <= k_max) return goto_and_play("go");
  k = 0;
  goto_and_play("tomaru");
}

void RingBall::stopped() {
  if (root_of(*this) && parent()) parent()->child("hobbit_guruguru").set("tomare", 1);
  goto_and_stop("stay");
}

// ---- ボビットぐるぐるm_314 ------------------------------------------------------------------

const rt::ClipTable& RingHobbit::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pipe_cls::kRingHobbit;
    t.frames = 56;
    t.labels = {{"go", 2}, {"stay", 56}};
    t.scripts = {{1, run(&RingHobbit::rest)}, {55, run(&RingHobbit::lap_done)}};
    return t;
  }();
  return t;
}

RingHobbit::RingHobbit() : rt::Clip(table()) { bind("tomare", tomare); }

void RingHobbit::rest() {
  tomare = 0;
  stop();
}

// Once the ball has stopped, the hobbit finishes its lap and sets the pipe
// going again, which starts the ball's next three laps.
void RingHobbit::lap_done() {
  if (!root_of(*this) || !parent()) return stop();
  rt::Clip& pipe = *parent();
  if (pipe.get("shoki") == Value(1)) {
    pipe.set("shoki", 0);
    finish_deal(*this);
  }
  if (tomare == Value(0)) return goto_and_play("go");
  tomare = 0;
  pipe.play();
  goto_and_stop("stay");
}

}  // namespace game
