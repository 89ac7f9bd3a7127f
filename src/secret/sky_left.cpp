// The back clouds, which pass a ball between the right and the left cloud,
// and the left cloud, which drops a ball into the empty waterfall, sends one
// back to the right, or lowers one into the left flower pot.

#include <algorithm>
#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret/sky.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

// Moves a ball through the sky by letting clips start one another: a clip's table runs a method on
// a given frame, and the method finds a neighbour by name through the parent cube and plays it
// from a label. Towards the left the ball goes from the right back cloud to the left back cloud
// and on to the left cloud; towards the right it takes the same way back. The left cloud can also
// stop for its hand, which plays it on, and then start the left pot at a step chosen by the stored
// vanilla_L_lvl. Its bobbing is a separate child that loops by random draws.
const char* drift_choice(int frame, uint32_t draw) {
  if (frame == 20) return draw == 0 ? "ue" : "shita";
  // Null means no jump. The clip would reach "shita_be" on 150 anyway, so a draw of 0 merely skips
  // frames 146 to 149.
  if (frame == 145) return draw == 0 ? "shita_be" : nullptr;
  return nullptr;
}

const char* left_pot_step(double vanilla_L_lvl) {
  static const char* const kSteps[] = {"go1", "go2", "go3", "go4", "go5"};
  // Clamped before the cast so that the index stays within the five steps: 2.7 gives index 2 and
  // "go3", 7 gives "go5", and a negative number or NaN falls through both tests to "go1".
  const double level = vanilla_L_lvl >= 0 && vanilla_L_lvl <= 4 ? vanilla_L_lvl
                       : vanilla_L_lvl > 4                      ? 4
                                                                : 0;
  return kSteps[static_cast<int>(level)];
}

// ---- the back clouds ----------------------------------------------------------------------

rt::ClipTable BackCloud::back_table(const char* cls, bool right) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = right ? 66 : 59;
  // Two stretches, one for each direction. On the right they are 2 to 39 and 40 to 66, on the left
  // 2 to 31 and 32 to 59.
  t.labels = {{"stay", 1}, {"tooate", 2}, {"tooate_R", right ? 40 : 32}};
  t.scripts = {{1, run(&BackCloud::begin)},
               {right ? 30 : 31, run(&BackCloud::pass_back)},
               {right ? 57 : 59, run(&BackCloud::pass_on)}};
  // The right cloud plays on after its hand-over on 30 or 57, so it needs rests of its own.
  // Without the one on 39 it would run into "tooate_R" on 40 and send the ball the other way as
  // well.
  if (right) {
    t.scripts.emplace_back(39, run(&BackCloud::rest));
    t.scripts.emplace_back(66, run(&BackCloud::rest));
  }
  return t;
}

const rt::ClipTable& BackCloud::right() {
  static const rt::ClipTable t = back_table(sky_cls::kBackRight, true);
  return t;
}
const rt::ClipTable& BackCloud::left() {
  static const rt::ClipTable t = back_table(sky_cls::kBackLeft, false);
  return t;
}

void BackCloud::begin() {
  mc_push_once(*this);
  stop();
}

// Towards the right cloud: the right back cloud hands it on and rests later, the left at once.
void BackCloud::pass_back() {
  rt::Clip* cube = parent();
  if (cube) cube->child(right_ ? "kumo_R" : "kumo_R_oku").goto_and_play("tooate");
  if (!right_) goto_and_stop("stay");
}

// Towards the left cloud: the right back cloud starts the left one, which starts the left cloud
// itself. The right one then plays on to its rest on 66, while the left one rests here.
void BackCloud::pass_on() {
  rt::Clip* cube = parent();
  if (cube) cube->child(right_ ? "kumo_L_oku" : "kumo_L").goto_and_play("tooate_R");
  if (!right_) goto_and_stop("stay");
}

void BackCloud::rest() { goto_and_stop("stay"); }

// ---- 雲_左m_486 ----------------------------------------------------------------------------

namespace {
// First frame of the volcano's ball, used by both the label and draw(). It comes right after the
// rest on 248, so the ordinary stretches never reach it.
constexpr int kEruptionFrom = 249;
constexpr int kLeftFrames = 258;
}  // namespace

const rt::ClipTable& LeftCloud::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sky_cls::kLeftCloud;
    t.frames = kLeftFrames;
    // The stretches are 3 to 33, 34 to 76, 77 to 248 and 249 to 258. The first three end in a
    // script that returns to "stay"; the last jumps to "otosu" instead. Moving a label means
    // moving the script that closes the stretch before it.
    t.labels = {
        {"stay", 2}, {"otosu", 3}, {"ball_in_kadou", 34}, {"tooate_R", 77}, {"L_owari", 200},
        {"hunka_rakka", kEruptionFrom}};
    t.scripts = {{1, run(&LeftCloud::begin)},
                 {10, run(&LeftCloud::swap_depth)},
                 {33, run(&LeftCloud::empty_fall)},
                 {63, run(&LeftCloud::puff)},
                 {76, run(&LeftCloud::pass_back)},
                 {78, run(&LeftCloud::swap_depth)},
                 {102, run(&LeftCloud::holds_ball)},
                 {162, run(&LeftCloud::swap_depth)},
                 {194, [](rt::Clip& c) { static_cast<LeftCloud&>(c).early(4); }},
                 {196, [](rt::Clip& c) { static_cast<LeftCloud&>(c).early(3); }},
                 {198, [](rt::Clip& c) { static_cast<LeftCloud&>(c).early(2); }},
                 {199, [](rt::Clip& c) { static_cast<LeftCloud&>(c).early(1); }},
                 {200, run(&LeftCloud::to_pot)},
                 {231, run(&LeftCloud::swap_depth)},
                 {248, run(&LeftCloud::rest)},
                 // The volcano's ball comes down into the cloud, which drops it as "otosu" does.
                 {kLeftFrames, [](rt::Clip& c) { c.goto_and_play("otosu"); }}};
    // The children span the whole timeline, so the scripts find them on whatever frame they run.
    // The drift paints the cloud's body and the hand plays its own frames even while this clip is
    // stopped.
    t.children = {ChildSpec{"ttt", sky_cls::kDrift, 1, kLeftFrames},
                  ChildSpec{"te", sky_cls::kHand, 1, kLeftFrames, {0, 14}},
                  ChildSpec{"bowan", secret_cls::kPuff, 1, kLeftFrames, {0, 10}}};
    return t;
  }();
  return t;
}

void LeftCloud::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kEruptionFrom) return;
  // Goes from 0 on frame 249 to 1 on 258, bringing the ball from (60, -40) to the cloud's origin.
  // On 252 it is 3/9, which puts the ball at (40, -26.7).
  const double t = double(f - kEruptionFrom) / (kLeftFrames - kEruptionFrom);
  c.circle(60 * (1 - t), -40 * (1 - t), 3.5);
  c.fill(rt::Color::hex(0xF2D36B), true);
  c.stroke(palette::kInk, 1);
}

void LeftCloud::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}

// Trades places with the square each time it runs, so the order depends on how often it has run
// and not on the frame. A new jump that skips one of its frames would leave the two the other way
// round.
void LeftCloud::swap_depth() {
  rt::Clip* cube = parent();
  rt::Clip* square = cube ? cube->child("shikaku_kumo_L").get() : nullptr;
  if (square) cube->swap_children(this, square);
}

void LeftCloud::empty_fall() {
  if (rt::Clip* cube = parent()) cube->child("taki_kara").goto_and_play("on");
  // Without this the clip would play on into "ball_in_kadou" on 34.
  goto_and_stop("stay");
}

void LeftCloud::puff() { child("bowan").goto_and_play("on"); }

void LeftCloud::pass_back() {
  if (rt::Clip* cube = parent()) cube->child("kumo_L_oku").goto_and_play("tooate");
  goto_and_stop("stay");
}

// The hand lowers the ball towards the left pot and plays the cloud on.
void LeftCloud::holds_ball() {
  // Holds the cloud on 102 while the hand plays from 2 to 20. CloudHand::lowered() then calls
  // play() on this clip, which carries it on towards the pot.
  stop();
  child("te").goto_and_play("on");
}

// The higher the pot's vanilla, the sooner the cloud is over it.
void LeftCloud::early(int level) {
  GameRoot* root = root_of(*this);
  // Called on 194, 196, 198 and 199 with 4, 3, 2 and 1. At level 3 the first call doesn't match,
  // and the second jumps from 196 to "L_owari" on 200. A level that matches none, such as 0 or 5,
  // plays through to 200. The jumps pass over no swap_depth() frame.
  if (root && root->S_medal().get("vanilla_L_lvl") == Value(level)) goto_and_play("L_owari");
}

void LeftCloud::to_pot() {
  GameRoot* root = root_of(*this);
  rt::Clip* cube = parent();
  // Without a root or a cube the pot isn't started, but the cloud still plays on to its rest on
  // 248.
  if (!root || !cube) return;
  const double vanilla = root->S_medal().get("vanilla_L_lvl").to_number();
  cube->child("uekibachi_L").child("ttt").goto_and_play(left_pot_step(vanilla));
}

// Runs on 248 and keeps the clip out of the volcano's frames, which begin on 249.
void LeftCloud::rest() { goto_and_stop("stay"); }

// ---- ___雲ひだりm_718 -----------------------------------------------------------------------

const rt::ClipTable& LeftCloudDrift::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sky_cls::kDrift;
    t.frames = 165;
    t.labels = {{"stay", 1}, {"go", 2}, {"ue", 21}, {"shita", 72}, {"shita_be", 150}};
    // An endless loop: 1 jumps to "go", 20 picks "ue" or "shita", and both lead back to "stay".
    // The jump on 71 keeps "ue" from running on into "shita".
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_play("go"); }},
                 {20, run(&LeftCloudDrift::choose)},
                 {71, [](rt::Clip& c) { c.goto_and_play("stay"); }},
                 {145, run(&LeftCloudDrift::choose)},
                 {165, [](rt::Clip& c) { c.goto_and_play("stay"); }}};
    return t;
  }();
  return t;
}

void LeftCloudDrift::choose() {
  // Without a stage there is no draw and the clip just plays on, from 20 straight into "ue" on 21.
  if (!stage()) return;
  if (const char* to = drift_choice(current_frame(), stage()->random().draw(2))) goto_and_play(to);
}

// ---- 雲の手 -------------------------------------------------------------------------------

const rt::ClipTable& CloudHand::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sky_cls::kHand;
    t.frames = 20;
    t.labels = {{"on", 2}};
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}, {20, run(&CloudHand::lowered)}};
    return t;
  }();
  return t;
}

void CloudHand::lowered() {
  // Back to frame 1, where draw() paints no hand, before the cloud moves off; the next "on" lowers
  // it again from the top.
  goto_and_stop(1);
  if (rt::Clip* cloud = parent()) cloud->play();
}

// ---- in the cube ----------------------------------------------------------------------------

// The sky comes with the cube's top, at level 5.
void add_sky_children(std::vector<ChildSpec>& out) {
  constexpr int kFrom = 330;
  const int last = secret_frames::kFrames;
  // These names are how the clouds find each other: the scripts look them up with cube->child(),
  // so renaming one means changing the lookups too.
  out.push_back(ChildSpec{"kumo_R_oku", sky_cls::kBackRight, kFrom, last, {60, 112}});
  out.push_back(ChildSpec{"kumo_L_oku", sky_cls::kBackLeft, kFrom, last, {-60, 112}});
  out.push_back(ChildSpec{"kumo_R", sky_cls::kRightCloud, kFrom, last, {135, 128}});
  out.push_back(ChildSpec{"kumo_L", sky_cls::kLeftCloud, kFrom, last, {-135, 128}});
}

void register_sky_clips(rt::ClipRegistry& r) {
  r.add<RightCloud>();
  r.add<Sun>();
  // One class serves both back clouds, so each factory passes a table and a side. The two must
  // agree: the flag decides whom the cloud hands the ball to and whether it rests at once, while
  // the table decides on which frames.
  r.add(sky_cls::kBackRight, [] { return std::make_shared<BackCloud>(BackCloud::right(), true); });
  r.add(sky_cls::kBackLeft, [] { return std::make_shared<BackCloud>(BackCloud::left(), false); });
  r.add<LeftCloud>();
  r.add<LeftCloudDrift>();
  r.add<CloudHand>();
}

}  // namespace game
