// The idle loops: the shouting hobbit, the hobbit on the turntable, and the blue flame.

#include "root/game_root.h"
#include "secret/idle.h"
#include "secret/trick_host.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace ic = idle_cls;

// ---- the draws ------------------------------------------------------------------------------

namespace idle_draws {

// A draw of 0 is a hit, and a miss lowers the odds by one, so waiting makes a shout likelier. From
// 3, misses lead to 2, 1 and 0; at 0 the test short-circuits and the next try succeeds without a
// draw. That test also keeps a negative count from being cast to a huge unsigned one.
bool shout_try(ShoutOdds& odds, const DrawFn& draw) {
  if (odds.kakuritsu < 1 || draw(static_cast<uint32_t>(odds.kakuritsu)) == 0) return true;
  --odds.kakuritsu;
  return false;
}

// Undoes the countdown of the misses; kakuritsu_org itself is not changed by a try.
void shout_over(ShoutOdds& odds) { odds.kakuritsu = odds.kakuritsu_org; }

// Gives 1 to 8, the frame numbers that the spinner and the stander share. The remainder keeps the
// result in that range whatever the draw returns.
int32_t turntable_stop_frame(const DrawFn& draw) { return 1 + static_cast<int32_t>(draw(8) % 8); }

}  // namespace idle_draws

// ---- ___ヤッホー_723 -------------------------------------------------------------------------

namespace {
constexpr int kShoutFrames = 45;
}

// Frames 2 to 8 are the wait: a miss on 8 goes back to 2, a hit goes on to 9 and plays through to
// the last frame, which returns to 2.
const rt::ClipTable& Shout::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ic::kShout;
    t.frames = kShoutFrames;
    t.labels = {{"stay", 2}, {"yahoo", 9}};
    t.scripts = {
        {1, run(&Shout::begin)}, {8, run(&Shout::try_now)}, {kShoutFrames, run(&Shout::over)}};
    return t;
  }();
  return t;
}

Shout::Shout() : rt::Clip(table()) {
  bind("kakuritsu", odds_.kakuritsu);
  bind("kakuritsu_org", odds_.kakuritsu_org);
}

// The loops return to frame 2, not 1, so this reset does not wipe out the misses counted while
// waiting.
void Shout::begin() { odds_ = {}; }

void Shout::try_now() {
  goto_and_play(idle_draws::shout_try(odds_, stage_draws(*this)) ? "yahoo" : "stay");
}

void Shout::over() {
  // Without this the next wait would start from the odds that the last run of misses had worn
  // down.
  idle_draws::shout_over(odds_);
  goto_and_play("stay");
}

// ---- ___ターンテーブルm_729 ------------------------------------------------------------------

namespace {
constexpr int kTurntableFrames = 52;
// The spinner turns through its eight facings once per 8 ticks; the check
// comes round every 9, so every facing meets the check within 8 passes.
constexpr int kSpinLoop = 30;
constexpr int kCheck = 39;
// An odd distance shares no factor with 8. With 9, a spinner on facing 3 at one check is on 4 at
// the next; with 10 it would meet only every other facing and might never reach the drawn one.
static_assert((kCheck - kSpinLoop) % 2 == 1);
}  // namespace

const rt::ClipTable& Turntable::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ic::kTurntable;
    t.frames = kTurntableFrames;
    t.labels = {{"be2", 2}, {"be", kSpinLoop}};
    t.scripts = {{1, run(&Turntable::begin)},
                 {2, run(&Turntable::pose)},
                 {3, run(&Turntable::spin)},
                 {15, run(&Turntable::draw_stop)},
                 {kCheck, run(&Turntable::check)},
                 {40, run(&Turntable::stand)},
                 {kTurntableFrames, run(&Turntable::again)}};
    // Both hobbits live through the whole clip and are swapped by visibility, so the spinner keeps
    // its frame while hidden.
    t.children = {ChildSpec{"hobbit_kurukuru", ic::kSpinner, 1, kTurntableFrames},
                  ChildSpec{"hobbit_teishi", ic::kStander, 1, kTurntableFrames}};
    return t;
  }();
  return t;
}

Turntable::Turntable() : rt::Clip(table()) { bind("stop_frame", stop_frame_); }

// The standing hobbit starts on its own frame 1; the spinner waits hidden.
void Turntable::begin() {
  // Frame 2 poses the stander from this value before the first draw on frame 15.
  stop_frame_ = 1;
  if (rt::Clip* spinner = child("hobbit_kurukuru").get()) {
    spinner->stop();
    spinner->set_visible(false);
  }
}

void Turntable::pose() { child("hobbit_teishi").goto_and_stop(stop_frame_); }

// The spinner plays on from the facing where the last check stopped it, so the turn starts from
// the pose just shown.
void Turntable::spin() {
  child("hobbit_teishi").set_visible(false);
  child("hobbit_kurukuru").set_visible(true);
  child("hobbit_kurukuru").play();
}

// Drawn while the stander is hidden, so the new facing shows only once the spinner has reached it.
void Turntable::draw_stop() { stop_frame_ = idle_draws::turntable_stop_frame(stage_draws(*this)); }

// On a match the timeline simply runs on to frame 40 and stand(). A miss returns to 30, past the
// draw on 15, so the target stays the same while the spinner comes round to it.
void Turntable::check() {
  rt::Handle spinner = child("hobbit_kurukuru");
  if (spinner.current_frame() == stop_frame_)
    spinner.stop();
  else
    goto_and_play("be");
}

// The stander takes the same frame the spinner stopped on, so the swap does not change the facing.
void Turntable::stand() {
  child("hobbit_kurukuru").set_visible(false);
  child("hobbit_teishi").set_visible(true);
  child("hobbit_teishi").goto_and_stop(stop_frame_);
}

void Turntable::again() { goto_and_play("be2"); }

// It has no scripts of its own: it cycles through its facings until Turntable stops it.
const rt::ClipTable& TurntableHobbit::spinner() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ic::kSpinner;
    t.frames = 8;
    return t;
  }();
  return t;
}

const rt::ClipTable& TurntableHobbit::stander() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ic::kStander;
    t.frames = 8;
    // Keeps the stander from cycling by itself; Turntable picks its later frames.
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}};
    return t;
  }();
  return t;
}

// ---- 炎青mm_621 -----------------------------------------------------------------------------

namespace {
constexpr int kFlameFrames = 60;
// The resting frames at the end of the first two runs, each one before the label that tapped()
// plays next.
constexpr int kLit = 19, kBurnt = 44;
}  // namespace

const rt::ClipTable& BlueFlame::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ic::kBlueFlame;
    t.frames = kFlameFrames;
    t.labels = {{"stay", 2}, {"on", 3}, {"moeru", 20}, {"kieru", 45}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, run(&BlueFlame::begin)},
                 {2, stop},
                 {10, run(&BlueFlame::shown)},
                 {kLit, stop},
                 {kBurnt, stop},
                 {kFlameFrames, run(&BlueFlame::back)}};
    return t;
  }();
  return t;
}

void BlueFlame::begin() {
  // Without a root the clip gets no tap handler and just plays on to the stop on frame 2.
  if (!root_of(*this)) return;
  goto_and_stop("stay");
  on_click([this] { tapped(); });
}

// It never registers, so nothing hid it; its own host shows it all the same.
void BlueFlame::shown() { trick_on(*this); }

void BlueFlame::back() { goto_and_stop("stay"); }

// Each tap on a resting flame starts its next run: light up, burn, die down.
void BlueFlame::tapped() {
  // A tap during a run is dropped, not saved up for the next rest.
  if (is_playing()) return;
  const int f = current_frame();
  if (f == 2)
    goto_and_play("on");
  else if (f == kLit)
    goto_and_play("moeru");
  else if (f == kBurnt)
    goto_and_play("kieru");
}

}  // namespace game
