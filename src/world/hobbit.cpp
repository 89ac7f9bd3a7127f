/*
 * Runs the idle hobbit as three frame-scripted clips that steer one another by jumping to labels.
 * The seated figure dozes off at frame 34, where its bubble appears and later sends it on to
 * waking; at frame 74 it reads world and root variables and picks what to do. For the pipe or the
 * ball game it starts the partner clip, and in the game the two take turns, each stopped while the
 * other plays. A turn is ended by close_step followed by the world's prev_frame.
 */
#include "world/hobbit.h"

#include <cmath>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/trace.h"
#include "world/ground_markers.h"
#include "world/ground_names.h"
#include "world/hobbit_art.h"
#include "world/hobbit_decor.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

// h1's labels: "neru" leads into 34, "okiru" into 40 and 74, "koudou_on" into 78.
constexpr int kNeru = 2, kAsleep = 34, kOkiru = 35, kKoudouOn = 75, kStartAction = 78,
              kOreNoTurn = 89, kThrownBack = 126, kCatchStay = 127;
// The bubble's loop, and the frames at which it looks at `okiro`.
constexpr int kBubbleOn = 38, kBubbleEnd = 73;
// h_catch's labels: "on" and "nageru" lead into the throws of 72-88, "ore_no_turn"
// into 101, "oku" into 113 and 131, "paip_go" into 212.
constexpr int kCatchOn = 2, kNageru = 60, kPartnerTurn = 89, kOku = 102, kRest = 131,
              kPaipGo = 132, kCatchFrames = 212;

constexpr rt::Color kPartnerCoat = rt::Color::hex(0x1E88E5);

}  // namespace

// ---- h1 ----------------------------------------------------------------------------------

const rt::ClipTable& SeatedHobbit::table() {
  // Built once, on the first call, and shared by the instances. It is static because the
  // constructor needs it for the base class, before the members exist.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSeatedHobbit;
    t.frames = kCatchStay;
    t.labels = {{"stay", 1},
                {"neru", kNeru},
                {"okiru", kOkiru},
                {"koudou_on", kKoudouOn},
                {"ore_no_turn", kOreNoTurn},
                {"catch_stay", kCatchStay}};
    t.scripts = {{1, run(&SeatedHobbit::sit)},
                 {kAsleep, run(&SeatedHobbit::asleep)},
                 {40, run(&SeatedHobbit::awake)},
                 {74, run(&SeatedHobbit::decide)},
                 {kStartAction, run(&SeatedHobbit::start_action)},
                 {88, run(&SeatedHobbit::wait)},
                 {kThrownBack, run(&SeatedHobbit::thrown_back)}};
    // The bubble is placed on frame 34 alone, so it is there while the hobbit sleeps and goes when
    // waking moves on to 35.
    t.children = {ChildSpec{"nemuke", ground_cls::kSleepBubble, kAsleep, kAsleep, {10, -22}}};
    for (ChildSpec& m : ground_marker_children(ground_cls::kSeatedHobbit)) t.children.push_back(m);
    return t;
  }();
  return t;
}

SeatedHobbit::SeatedHobbit() : rt::Clip(table()) { bind("koudou", koudou); }

void SeatedHobbit::sit() {
  if (root_of(*this)) goto_and_stop("stay");
}

void SeatedHobbit::asleep() {
  if (root_of(*this)) stop();
}

void SeatedHobbit::awake() {
  if (!root_of(*this)) return;
  if (NormalWorld* world = world_of(*this)) world->set("neteru", 0);
}

// Awake, the hobbit takes the waiting job, climbs into the pipe, plays
// catch-ball, or ends the turn.
void SeatedHobbit::decide() {
  // The tests stand in order of priority: the waiting job first, then the pipe, then catch-ball.
  // With `suigen` 0, `m3` 1, `m7` 2 and `m5` 1, both later conditions hold and the pipe wins.
  GameRoot* root = root_of(*this);
  NormalWorld* world = world_of(*this);
  if (!root || !world) return;
  stop();
  if (world->get("yakuwari") == Value(1)) {
    rt::trace("hobbit: awake for the waiting job");
    return world->prev_frame();
  }
  const bool no_water = root_is(*root, "suigen", 0);
  if (no_water && root_is(*root, "m3", 1) && root_is(*root, "m7", 2)) {
    rt::trace("hobbit: climbs into the pipe");
    // Frame 75 has no script and `koudou` is first read at 78, so setting it after the jump is
    // still in time.
    goto_and_play("koudou_on");
    root->set("hobbit_paip_in", 1);
    koudou = "paip";
    return;
  }
  if (no_water && root_is(*root, "m5", 1)) {
    rt::trace("hobbit: plays catch-ball");
    goto_and_play("koudou_on");
    // Stays 1 until maybe_stop clears it. The turn is left open here; the partner's first throw
    // closes it.
    world->set("catch_chu", 1);
    koudou = "catch_ball";
    return;
  }
  close_step(*this, "the hobbit has nothing to do");
  world->prev_frame();
}

void SeatedHobbit::start_action() {
  if (!root_of(*this)) return;
  world_child(*this, "h_catch").goto_and_play(koudou == "paip" ? "paip_go" : "on");
  play();
}

void SeatedHobbit::wait() {
  if (root_of(*this)) stop();
}

// Hands the rally back to the partner, which stopped at its own frame 88 when it sent the hobbit
// to 89. One exchange runs partner 60-88, hobbit 89-126, partner 89-101, then partner 60 again.
void SeatedHobbit::thrown_back() {
  if (!root_of(*this)) return;
  stop();
  world_child(*this, "h_catch").goto_and_play("ore_no_turn");
}

// Once the partner lifts it into the pipe, the hobbit is the pipe's to draw.
bool SeatedHobbit::in_the_pipe() const {
  const int f = current_frame();
  // decide raises the flag as it leaves 74, but the partner takes over only at 78. Frames 75 to 77
  // are exempt so that the walk is still seen; from 78 the partner's clip draws the hobbit being
  // lifted.
  const bool walking_to_partner = f >= kKoudouOn && f < kStartAction;
  return hobbit_in_the_pipe(*this) && !walking_to_partner;
}

std::optional<rt::Rect> SeatedHobbit::art_bounds() const {
  if (in_the_pipe()) return std::nullopt;
  return rt::Rect{-10, -22, 20, 22};
}

void SeatedHobbit::draw(rt::Canvas& c) const {
  if (in_the_pipe()) return;
  const int f = current_frame();
  if (f < kNeru) return art::draw_hobbit(c, 0, 0, art::Pose::kSit, 0);
  if (f <= kAsleep)
    return art::draw_hobbit(c, 0, 0, f < 20 ? art::Pose::kSit : art::Pose::kSleep, 0);
  if (f < kKoudouOn)
    return art::draw_hobbit(c, 0, 0, f < 55 ? art::Pose::kSleep : art::Pose::kStand, f);
  if (f < kOreNoTurn) return art::draw_hobbit(c, 0, 0, art::Pose::kWalk, f);
  if (f < kCatchStay) {  // throwing the ball back to the partner on the right
    art::draw_hobbit(c, 0, 0, art::Pose::kThrow, f);
    // The ball leaves ten frames into the throw and shows from frame 100 to 125. At frame 112 t is
    // 13/27, about 0.48, which puts it near x 22 and at the top of its arc, close to y -34.
    const double t = art::progress(f, kOreNoTurn + 10, kThrownBack);
    if (t > 0 && t < 1) art::draw_ball(c, art::mix(6, 40, t), -20 - 14 * std::sin(t * 3.14), 2.5);
    return;
  }
  art::draw_hobbit(c, 0, 0, art::Pose::kStand, 0);
}

// ---- nemuke -----------------------------------------------------------------------------

const rt::ClipTable& SleepBubble::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSleepBubble;
    t.frames = kBubbleEnd;
    t.labels = {{"on", kBubbleOn}};
    t.scripts = {{1, run(&SleepBubble::start)}};
    // A wake request is noticed at the next of these frames: one set at 45 waits until 50, one set
    // after 72 until 44 of the next pass.
    for (int f : {44, 50, 56, 62, 67, 72}) t.scripts.emplace_back(f, run(&SleepBubble::look));
    t.scripts.emplace_back(kBubbleEnd, run(&SleepBubble::pass_end));
    t.children = ground_marker_children(ground_cls::kSleepBubble);
    return t;
  }();
  return t;
}

SleepBubble::SleepBubble() : rt::Clip(table()) {
  bind("shoki", shoki);
  bind("okiro", okiro);
}

void SleepBubble::start() {
  shoki = 1;
  okiro = 0;
  goto_and_play("on");
}

// This class only clears `okiro`; the 1 comes from outside it. Clearing it uses up the request,
// and the stop keeps the bubble from running on to pass_end.
void SleepBubble::look() {
  if (okiro != 1) return;
  okiro = 0;
  stop();
  rt::trace("hobbit: woken");
  if (rt::Clip* hobbit = parent()) hobbit->goto_and_play("okiru");
}

// Falling asleep ends the turn, on the first pass only.
void SleepBubble::pass_end() {
  if (shoki == 1) {
    // Cleared at once, so later passes only loop and one nap ends one turn.
    shoki = 0;
    close_step(*this, "the hobbit falls asleep");
    if (NormalWorld* world = world_of(*this)) world->prev_frame();
  }
  goto_and_play("on");
}

void SleepBubble::draw(rt::Canvas& c) const {
  const double t = art::progress(current_frame(), kBubbleOn, kBubbleEnd);
  const double r = 3 + 5 * t;
  c.circle(0, 0, r);
  c.fill(rt::Color::hex(0xE1F5FE, 0.85), true);
  c.stroke(rt::Color::hex(0x81D4FA), 0.8);
  c.text("z", {-r, -r, 2 * r, 2 * r}, {r * 1.4, art::kLine, rt::Align::kCenter, true});
}

// ---- h_catch ----------------------------------------------------------------------------

const rt::ClipTable& CatchBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kCatchBall;
    t.frames = kCatchFrames;
    t.labels = {{"stay", 1},         {"on", kCatchOn},
                {"nageru", kNageru}, {"ore_no_turn", kPartnerTurn},
                {"oku", kOku},       {"paip_go", kPaipGo}};
    // Frames 60 to 101 are the rally, broken by the stop at 88. The walk off, 102 to 131, and the
    // lift, 132 to 212, are entered by their labels.
    t.scripts = {{1, run(&CatchBall::start)},
                 {51, run(&CatchBall::hide_o2)},
                 {72, run(&CatchBall::maybe_stop)},
                 {88, run(&CatchBall::hobbit_turn)},
                 {101, run(&CatchBall::partner_throws)},
                 {113, run(&CatchBall::show_o2)},
                 {kRest, run(&CatchBall::rest)},
                 {kCatchFrames, run(&CatchBall::into_pipe)}};
    t.children = ground_marker_children(ground_cls::kCatchBall);
    return t;
  }();
  return t;
}

CatchBall::CatchBall() : rt::Clip(table()) {
  bind("shoki", shoki);
  bind("chuushi", chuushi);
}

void CatchBall::start() {
  if (!root_of(*this)) return;
  goto_and_stop("stay");
  shoki = 1;
  chuushi = 0;
}

void CatchBall::hide_o2() {
  if (root_of(*this)) world_child(*this, "o2").set_visible(false);
}

// Told to stop: the hobbit stands, and the world, stepped back onto its frame
// 13, lets it take the waiting job.
void CatchBall::maybe_stop() {
  // `chuushi` is looked at only here, in the middle of the partner's throw. The hobbit is then
  // waiting at its frame 88 or 126, so moving it to "catch_stay" cuts no throw short.
  if (!root_of(*this) || chuushi != 1) return;
  chuushi = 0;
  rt::trace("hobbit: catch-ball stops for a job");
  NormalWorld* world = world_of(*this);
  if (world) world->set("catch_chu", 0);
  world_child(*this, "h1").goto_and_stop("catch_stay");
  if (world) world->prev_frame();
  goto_and_play("oku");
}

void CatchBall::hobbit_turn() {
  if (!root_of(*this)) return;
  stop();
  world_child(*this, "h1").goto_and_play("ore_no_turn");
}

// The first throw ends the turn; the game goes on through later turns.
void CatchBall::partner_throws() {
  if (!root_of(*this)) return;
  // The jump back to "nageru" happens on each pass, but only the first ends a turn; `shoki` goes
  // back to 1 in start alone.
  if (shoki == 1) {
    shoki = 0;
    close_step(*this, "the first throw of catch-ball");
    if (NormalWorld* world = world_of(*this)) world->prev_frame();
  }
  goto_and_play("nageru");
}

void CatchBall::show_o2() {
  if (root_of(*this)) world_child(*this, "o2").set_visible(true);
}

void CatchBall::rest() {
  if (root_of(*this)) stop();
}

// Ends the lift by starting `paip02`. The first entry needs both `mochiageru` and `m5` at 1;
// otherwise the second is played.
void CatchBall::into_pipe() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  const bool lifted = root_is(*root, "mochiageru", 1) && root_is(*root, "m5", 1);
  world_child(*this, "t7")
      .child("paip02")
      .goto_and_play(lifted ? "hobbit_paip_in1" : "hobbit_paip_in2");
}

std::optional<rt::Rect> CatchBall::art_bounds() const {
  if (current_frame() == 1 || current_frame() == kRest) return std::nullopt;
  return rt::Rect{-10, -22, 20, 22};
}

void CatchBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1 || f == kRest) return;  // resting, or gone after walking off
  // Both figures are drawn here, the lifted one on top. Its feet rise from y -14 to -26 and are at
  // -20 halfway, at frame 172.
  if (f >= kPaipGo) {  // lifting the hobbit up to the pipe
    art::draw_hobbit(c, 0, 0, art::Pose::kCarry, f, false, kPartnerCoat);
    const double up = art::progress(f, kPaipGo, kCatchFrames);
    return art::draw_hobbit(c, 2, -14 - 12 * up, art::Pose::kStand, f);
  }
  if (f >= kOku) {  // the partner walks off
    return art::draw_hobbit(c, 20 * art::progress(f, kOku, 131), 0, art::Pose::kWalk, f, true,
                            kPartnerCoat);
  }
  const bool throwing = (f >= kNageru && f < 72) || f >= kPartnerTurn;
  art::draw_hobbit(c, 0, 0, throwing ? art::Pose::kThrow : art::Pose::kStand, f, false,
                   kPartnerCoat);
  if (f >= kNageru && f < 88) {  // the ball on its way to the hobbit on the left
    const double t = art::progress(f, kNageru, 87);
    art::draw_ball(c, art::mix(-6, -40, t), -20 - 14 * std::sin(t * 3.14), 2.5);
  }
}

}  // namespace game
