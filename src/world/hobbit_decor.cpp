/*
 * Animates the small scenery: walking figures, a fish, smoke, rain, a chase, greenery, a title
 * word and a wing. Scripts on chosen frames stop a clip, loop it or jump to a label, and draw
 * works out the picture from the current frame, so changing a frame number affects both. Random
 * choices come from the stage, which is checked for null first. The walkers also read a root flag
 * that hides them while the hobbit is in the pipe.
 */
#include "world/hobbit_decor.h"

#include <algorithm>
#include <cmath>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/stage.h"
#include "world/ground_names.h"
#include "world/hobbit_art.h"
#include "world/pipe_steps.h"

namespace game {

using rt::ChildSpec;
using rt::run;

// Without a root the answer is false, so the walkers are drawn. SeatedHobbit::decide sets the flag
// when it chooses the pipe.
bool hobbit_in_the_pipe(const rt::Clip& any) {
  const GameRoot* root = root_of(any);
  return root && root_is(*root, "hobbit_paip_in", 1);
}

// ---- walkers -----------------------------------------------------------------------------

const rt::ClipTable& Walker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kWalker;
    t.frames = 9;
    t.scripts = {{1, run(&Walker::start)}, {9, run(&Walker::again)}};
    return t;
  }();
  return t;
}

// The same scripts as table(), plus a torch present through all nine frames. The loop script sits
// on the last frame, so a new length has to move it too.
const rt::ClipTable& Walker::torch_table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kTorchWalker;
    t.frames = 9;
    t.scripts = {{1, run(&Walker::start)}, {9, run(&Walker::again)}};
    t.children = {ChildSpec{"taimatsu", ground_cls::kTorch, 1, 9, {6, -12}}};
    return t;
  }();
  return t;
}

void Walker::start() { register_once(*this); }
void Walker::again() { goto_and_play(1); }

void Walker::draw(rt::Canvas& c) const {
  if (hobbit_in_the_pipe(*this)) return;
  art::draw_hobbit(c, 0, 0, art::Pose::kWalk, current_frame());
}

const rt::ClipTable& SideWalker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSideWalker;
    t.frames = 12;
    t.scripts = {{1, run(&SideWalker::start)}};
    return t;
  }();
  return t;
}

void SideWalker::start() { register_once(*this); }

void SideWalker::draw(rt::Canvas& c) const {
  if (hobbit_in_the_pipe(*this)) return;
  art::draw_hobbit(c, 0, 0, art::Pose::kWalk, current_frame());
}

// ---- the fish ----------------------------------------------------------------------------

namespace {
constexpr int kFlop = 2, kFlopEnd = 11;
}

const rt::ClipTable& Fish::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kFish;
    t.frames = kFlopEnd;
    // "stay" is its first frame, so the flops repeat.
    t.labels = {{"stay", 1}, {"mabataki", kFlop}};
    t.scripts = {{1, run(&Fish::watch)}, {kFlopEnd, run(&Fish::back)}};
    return t;
  }();
  return t;
}

Fish::Fish() : rt::Clip(table()) {
  bind("k_org", k_org);
  bind("k", k);
}

// Waits on frame 1 while the mover runs tick. back lands here again, so each flop ends by
// resetting `k` and starting a new wait.
void Fish::watch() {
  stop();
  k = k_org;
  if (rt::Stage* s = stage())
    s->add_mover(
        this, [this] { tick(); }, "flop");
}

void Fish::tick() {
  rt::Stage* s = stage();
  // draw(n) gives 0 to n - 1, so each tick has a 1 in `k` chance: with `k` at 50, a flop comes
  // after about 50 ticks on average.
  if (!s || s->random().draw(static_cast<uint32_t>(k)) != 0) return;
  // Taken off before the jump, so no second flop can start in mid-air; watch adds it again under
  // the same owner and name.
  s->remove_mover(this, "flop");
  goto_and_play("mabataki");
}

void Fish::back() { goto_and_stop("stay"); }

void Fish::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Half a sine wave: 0 at frames 2 and 11, highest between 6 and 7. On frame 1 the fish lies
  // flat.
  const double hop = f >= kFlop ? std::sin(art::progress(f, kFlop, kFlopEnd) * M_PI) * 8 : 0;
  const double tilt = f >= kFlop ? std::sin(f * 1.5) * 25 : 0;
  c.save();
  c.transform(rt::Matrix::translate(0, -hop) * rt::Matrix::rotate_degrees(tilt));
  c.ellipse(0, 0, 6, 3);
  c.fill(rt::Color::hex(0xFF8A65), true);
  c.stroke(art::kLine, 0.6);
  c.move_to(-5, 0), c.line_to(-9, -3), c.line_to(-9, 3);
  c.close_path();
  c.fill(rt::Color::hex(0xFF7043));
  c.circle(3, -0.8, 0.8);
  c.fill(art::kLine);
  c.restore();
}

// ---- smoke and exhaust -------------------------------------------------------------------

const rt::ClipTable& Smoke::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSmoke;
    t.frames = 2;
    t.scripts = {{1, run(&Smoke::pick)}};
    return t;
  }();
  return t;
}

void Smoke::pick() {
  // draw(2) is 0 or 1, so the clip settles on frame 1, the small puff, or frame 2, the large one.
  const int frame = stage() ? 1 + int(stage()->random().draw(2)) : 1;
  goto_and_stop(frame);
}

void Smoke::draw(rt::Canvas& c) const {
  art::draw_puff(c, 0, 0, current_frame() == 1 ? 4 : 6, art::kSmokeGrey);
}

namespace {
constexpr int kRiseOn = 2, kRiseLoop = 10, kRiseEnd = 101;
}

const rt::ClipTable& RisingSmoke::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kRisingSmoke;
    t.frames = kRiseEnd;
    t.labels = {{"on", kRiseOn}, {"be", kRiseLoop}};
    // Frames 2 to 9 play once as a lead-in; the loop then runs from 10 to 101 and sets off one
    // exhaust puff a round, at 17.
    t.scripts = {{1, run(&RisingSmoke::start)},
                 {17, run(&RisingSmoke::puff)},
                 {71, run(&RisingSmoke::puff_stops)},
                 {kRiseEnd, run(&RisingSmoke::again)}};
    t.children = {ChildSpec{"kemuri", ground_cls::kExhaust, 1, kRiseEnd}};
    return t;
  }();
  return t;
}

void RisingSmoke::start() { goto_and_play("on"); }
void RisingSmoke::puff() { child("kemuri").goto_and_play("on"); }
void RisingSmoke::puff_stops() { child("kemuri").stop(); }
void RisingSmoke::again() { goto_and_play("be"); }

void RisingSmoke::draw(rt::Canvas& c) const {
  const double t = art::progress(current_frame(), kRiseLoop, kRiseEnd);
  for (int i = 0; i < 3; ++i) {
    // The puffs are a third of a round apart and wrap at 1. At frame 101 t is 1, which gives the
    // same picture as t 0 at frame 10, so the jump back does not show.
    const double u = std::fmod(t + i / 3.0, 1.0);
    // Each puff has faded to nothing by the time it starts again at the bottom. Halfway it is 20
    // up, with radius 5 and alpha 0.4.
    art::draw_puff(c, std::sin(u * 6) * 3, -u * 40, 3 + 4 * u,
                   rt::Color::hex(0xB0BEC5, 0.8 * (1 - u)));
  }
}

const rt::ClipTable& ExhaustHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kExhaustHolder;
    t.scripts = {{1, run(&ExhaustHolder::size_puff)}};
    t.children = {ChildSpec{"kemuri", ground_cls::kExhaust, 1, 1}};
    return t;
  }();
  return t;
}

ExhaustHolder::ExhaustHolder() : rt::Clip(table()) { bind("scale_org", scale_org); }

// Puffs of a little different sizes, 0.85 to 1.15 of the drawn one.
void ExhaustHolder::size_puff() {
  // draw(7) gives 0 to 6, and a 3 means full size. Without a stage the value already in
  // `scale_org` is used.
  if (rt::Stage* s = stage()) scale_org = 0.85 + 0.05 * s->random().draw(7);
  if (rt::Clip* puff = child("kemuri").get()) puff->set_scale(scale_org, scale_org);
}

namespace {
constexpr int kExhaustOn = 2, kExhaustEnd = 23;
}

const rt::ClipTable& Exhaust::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kExhaust;
    t.frames = kExhaustEnd;
    t.labels = {{"on", kExhaustOn}};
    t.scripts = {{1, run(&Exhaust::start)}, {kExhaustEnd, run(&Exhaust::rest)}};
    return t;
  }();
  return t;
}

void Exhaust::start() {
  register_once(*this);
  goto_and_play("on");
}

void Exhaust::rest() { stop(); }

void Exhaust::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kExhaustOn || f >= kExhaustEnd) return;
  // Measured to frame 22, the last one drawn, so the puff has faded out completely before the clip
  // rests on the blank frame 23.
  const double t = art::progress(f, kExhaustOn, kExhaustEnd - 1);
  art::draw_puff(c, 0, -t * 12, 2 + 5 * t, rt::Color::hex(0x90A4AE, 0.85 * (1 - t)));
}

// ---- rain --------------------------------------------------------------------------------

namespace {
constexpr int kRainOn = 2, kRainLoopEnd = 10, kRainFrames = 14;
}

const rt::ClipTable& RainDrop::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kRain;
    t.frames = kRainFrames;
    t.labels = {{"on", kRainOn}};
    t.scripts = {{1, run(&RainDrop::start)}, {kRainLoopEnd, run(&RainDrop::again)}};
    return t;
  }();
  return t;
}

// Drops start at different points of their fall, so a shower is never in step.
void RainDrop::start() {
  // 14 frames less 5 leaves 9, so a drop enters between frames 1 and 9, before the loop script at
  // 10. A draw of 3 enters at frame 4.
  const uint32_t span = static_cast<uint32_t>(total_frames() - 5);
  goto_and_play(stage() ? 1 + int(stage()->random().draw(span)) : 1);
}

void RainDrop::again() { goto_and_play("on"); }

void RainDrop::draw(rt::Canvas& c) const {
  // Falls 6 a frame, from 12 at frame 2 to 60 at frame 10, where the loop starts over.
  const double y = 6.0 * std::min(current_frame(), kRainLoopEnd);
  c.move_to(0, y - 5), c.line_to(-1, y);
  c.stroke(rt::Color::hex(0x4FC3F7), 1.4);
}

// ---- the chase ---------------------------------------------------------------------------

namespace {
constexpr int kChaseBe = 2, kChaseBe2 = 29, kChaseEnd = 57;
}

const rt::ClipTable& Chaser::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kChase;
    t.frames = kChaseEnd;
    t.labels = {{"be", kChaseBe}, {"be2", kChaseBe2}};
    t.scripts = {
        {1, run(&Chaser::start)}, {41, run(&Chaser::pass_round)}, {kChaseEnd, run(&Chaser::again)}};
    return t;
  }();
  return t;
}

// The two start half a round apart.
void Chaser::start() { goto_and_play(name() == "oikakekko1" ? "be" : "be2"); }

// Coming round the back, the one in front goes behind the other.
void Chaser::pass_round() {
  rt::Clip* box = parent();
  if (!box) return;
  rt::Clip* one = box->child("oikakekko1").get();
  rt::Clip* two = box->child("oikakekko2").get();
  // The swap is a toggle. Each chaser calls it once a round at its own frame 41, about 255
  // degrees, on the far side of the ellipse, so the calls alternate. A skipped or doubled call
  // would leave the order reversed.
  if (one && two) box->swap_children(one, two);
}

void Chaser::again() { goto_and_play("be"); }

void Chaser::draw(rt::Canvas& c) const {
  const double a = art::progress(current_frame(), kChaseBe, kChaseEnd) * 2 * M_PI;
  const double x = std::cos(a) * 14, y = std::sin(a) * 4;
  const bool one = name() == "oikakekko1";
  c.ellipse(x, y - 3, 4, 3);
  c.fill(one ? rt::Color::hex(0xA1887F) : rt::Color::hex(0xFFFFFF), true);
  c.stroke(art::kLine, 0.6);
  // While sin(a) is positive the body runs left along the near side, so the head is on its left;
  // on the far side it runs right and the head changes ends.
  c.circle(x + (std::sin(a) > 0 ? -3 : 3), y - 5, 1.8);
  c.fill(one ? rt::Color::hex(0x8D6E63) : rt::Color::hex(0xFFCC80));
}

// ---- a block's greenery ------------------------------------------------------------------

namespace {
constexpr int kGreenOn = 2, kGreenEnd = 7;
}

const rt::ClipTable& BlockGreenery::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kBlockGreenery;
    t.frames = kGreenEnd;
    t.labels = {{"on", kGreenOn}};
    t.scripts = {{1, run(&BlockGreenery::rest)}, {kGreenEnd, run(&BlockGreenery::turn_block)}};
    return t;
  }();
  return t;
}

void BlockGreenery::rest() { stop(); }

void BlockGreenery::turn_block() {
  // Stops before moving the parent on, so one growth advances the block by one frame.
  stop();
  if (parent()) parent()->next_frame();
}

void BlockGreenery::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kGreenOn) return;
  // Works out as the frame number less 2, from 0 at frame 2 to 5 at frame 7. draw_sprout adds
  // leaves from a height of 3, so they open at frame 5.
  const double h = 5 * art::progress(f, kGreenOn, kGreenEnd);
  for (double x : {-4.0, 0.0, 4.0}) art::draw_sprout(c, x, -3, h, rt::Color::hex(0x7CB342));
}

// ---- the title word ----------------------------------------------------------------------

namespace {
constexpr int kWordGo = 2, kWordShown = 17, kWordEnd = 29;
}

const rt::ClipTable& TitleWord::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kTitleWord;
    t.frames = kWordEnd;
    t.labels = {{"go", kWordGo}};
    t.scripts = {{1, run(&TitleWord::start)},
                 {kWordShown, run(&TitleWord::rest)},
                 {kWordEnd, run(&TitleWord::reset)}};
    return t;
  }();
  return t;
}

// Stays blank until sent to "go". The word then builds up and holds at frame 17; playing on from
// there leads to 29, where reset blanks it again.
void TitleWord::start() {
  register_once(*this);
  stop();
}

void TitleWord::rest() { stop(); }
void TitleWord::reset() { goto_and_stop(1); }

void TitleWord::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kWordGo) return;
  static const char* const kLetters[] = {"Q", "U", "O", "R", "R", "E", "L"};
  for (int i = 0; i < 7; ++i) {
    // Each letter starts 2 frames after the one before and takes 4 to settle: "U" runs from frame
    // 4 to 8 and is highest, 10 up, at 6.
    const double t = art::progress(f, kWordGo + i * 2, kWordGo + i * 2 + 4);
    if (t <= 0) continue;
    const double bounce = std::sin(t * M_PI) * 10;
    c.text(kLetters[i], {-56.0 + 16 * i, -24 - bounce, 16, 24},
           {22, rt::Color::hex(0xE4572E), rt::Align::kCenter, true});
  }
}

// ---- the bird's wing ---------------------------------------------------------------------

namespace {
constexpr int kFlapFrom = 2, kFlapTo = 8, kLanded = 9;
}

const rt::ClipTable& Wing::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kWing;
    t.frames = kLanded;
    // Frame 9 lies past the loop script on 8, so flapping does not run into it; the label "ta"
    // leads there.
    t.labels = {{"stay", 1}, {"patapata", kFlapFrom}, {"ta", kLanded}};
    t.scripts = {{1, run(&Wing::start)}, {kFlapTo, run(&Wing::flap)}};
    return t;
  }();
  return t;
}

void Wing::start() {
  register_once(*this);
  stop();
}

void Wing::flap() { goto_and_play("patapata"); }

void Wing::draw(rt::Canvas& c) const {
  const int f = current_frame();
  double angle = 10;
  // One beat takes 6 frames: 0 at frame 2, about 35 degrees at 3 and 4, 0 at 5, about -35 at 6 and
  // 7. Frame 8 matches frame 2, where the loop resumes.
  if (f >= kFlapFrom && f <= kFlapTo) angle = std::sin((f - kFlapFrom) * M_PI / 3) * 40;
  if (f == kLanded) angle = 60;
  const double side = name() == "hane_L" ? -1 : 1;
  c.save();
  // Rotated first and mirrored afterwards, so one angle moves both wings alike.
  c.transform(rt::Matrix::scale(side, 1) * rt::Matrix::rotate_degrees(-angle));
  c.ellipse(8, 0, 9, 3.5);
  c.fill(rt::Color::hex(0xFFFFFF), true);
  c.stroke(art::kLine, 0.7);
  c.restore();
}

}  // namespace game
