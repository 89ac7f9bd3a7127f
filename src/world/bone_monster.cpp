// The bone monster's head, its jaw and its headless body. The head stands on
// the bone (its own head) and on the seed `t7`, where the level-7 pipe feeds
// it the ball: it swallows it, passes it into the level-2 pipe and starts the
// kick chain; before the first five medals are won its jaw drops them first.

#include <cmath>

#include "clips/palette.h"
#include "root/game_root.h"
#include "world/bone.h"
#include "world/bone_fire_water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

constexpr int kHeadFrames = 161;
constexpr int kBall = 4, kSwallow = 6, kBallUp = 29, kOpenPipe = 36, kKicked = 49, kClosePipe = 60,
              kKaeru = 130, kMedalOrOn = 137, kKick = 140;

// The jaw: it waits on "medal" while the first five medals are to come; from
// "medal_go" it drops open, starts them at 175 and waits there for them.
constexpr int kJawFrames = 279;
constexpr int kJawMedal = 100, kHatch = 110, kJawStop = 122, kMedalGo = 123, kDrop = 175;

constexpr int kHeadlessFrames = 97;
constexpr int kBound = 2, kBoundPlays = 6, kBoundEnd = 37, kBallScene = 38, kTurtleBounce = 52,
              kBallEnd = 74;

bool cong_ok_unset(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  return root && root->S_iroiro().get("cong_ok") == Value();
}

}  // namespace

// ---- 骨_怪獣_頭_213 ---------------------------------------------------------------

const rt::ClipTable& MonsterHead::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kMonsterHead;
    t.frames = kHeadFrames;
    t.labels = {{"on_stay", 2}, {"stay", 3}, {"ball", kBall}, {"kaeru", kKaeru}};
    t.scripts = {
        {1, run(&MonsterHead::appear)},
        {kSwallow, run(&MonsterHead::swallow)},
        {kBallUp, run(&MonsterHead::ball_up_neck)},
        {kOpenPipe, run(&MonsterHead::open_pipe)},
        {kKicked, run(&MonsterHead::finish_kicked)},
        {kClosePipe, run(&MonsterHead::close_pipe)},
        {kMedalOrOn, run(&MonsterHead::medal_or_on)},
        {kKick, run(&MonsterHead::kick)},
        {kHeadFrames, run(&MonsterHead::back_to_rest)},
    };
    t.children = {ChildSpec{"shita_ago", item_cls::kMonsterJaw, 1, kHeadFrames, {2, 9}}};
    return t;
  }();
  return t;
}

// On the bone it is the bone's own head. On `t7` it shows, taking the place
// of the bone's own head, only for a monster with its limbs.
void MonsterHead::appear() {
  if (!on_stage(*this)) return;
  register_once(*this);
  stop();
  const rt::Clip* grandparent = parent() ? parent()->parent() : nullptr;
  if (dynamic_cast<const BoneHolder*>(grandparent)) return set_visible(true);
  if (!parent() || parent()->name() != "t7") return set_visible(false);
  const bool shown = root_var(*this, "m1") >= Value(4) && root_is(*this, "teashi_ok", 1);
  set_visible(shown);
  if (shown) world_of(*this).child("hone").child("p1").child("kubi").set_visible(false);
}

// The swallowed ball levels up, never past its maximum.
void MonsterHead::swallow() {
  if (!on_stage(*this)) return;
  if (root_var(*this, "m3") < root_var(*this, "m3max")) {
    add_root_var(*this, "m3", 1);
    add_root_var(*this, "max_i", 1);
  }
}

void MonsterHead::ball_up_neck() {
  if (!on_stage(*this) || !parent()) return;
  parent()->child("kubi_ball").goto_and_play("ageru");
}

void MonsterHead::open_pipe() {
  if (!on_stage(*this) || !parent()) return;
  parent()->child("paip02").child("p2").goto_and_play("hiraku");
}

void MonsterHead::finish_kicked() {
  if (!on_stage(*this) || !root_is(*this, "kick_first", 1)) return;
  world_max_check(*this);
  finish_deal(*this);
}

void MonsterHead::close_pipe() {
  if (!on_stage(*this) || !parent()) return;
  parent()->child("paip02").child("p2").goto_and_play("toziru");
}

// The medal scene belongs to the secret mode: the jaw only starts it, and
// plays this head on again when the medals are out.
void MonsterHead::medal_or_on() {
  GameRoot* root = root_of(*this);
  if (!root || !cong_ok_unset(*this)) return;
  stop();
  root->child("footer").child("retry").goto_and_stop("off");
  child("shita_ago").goto_and_play("medal_go");
}

void MonsterHead::kick() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  if (root->mode_i == "tsuujou" && parent()) parent()->child("paip02").goto_and_play("kick");
  stop();
}

void MonsterHead::back_to_rest() {
  if (on_stage(*this)) goto_and_stop("stay");
}

// ---- 骨_怪獣_頭_下_215 -------------------------------------------------------------

const rt::ClipTable& MonsterJaw::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kMonsterJaw;
    t.frames = kJawFrames;
    t.labels = {{"stay", 2}, {"medal", kJawMedal}, {"medal_go", kMedalGo}};
    t.scripts = {
        {1, run(&MonsterJaw::rest)},
        {kHatch, run(&MonsterJaw::hatch)},
        {kJawStop, run(&MonsterJaw::stop_here)},
        {kDrop, run(&MonsterJaw::drop_medals)},
        {kJawFrames, run(&MonsterJaw::hand_back)},
    };
    return t;
  }();
  return t;
}

void MonsterJaw::rest() {
  register_once(*this);
  if (cong_ok_unset(*this)) return goto_and_stop("medal");
  stop();
}

void MonsterJaw::hatch() {
  if (GameRoot* root = root_of(*this)) root->se_F("hatch");
}

void MonsterJaw::stop_here() { stop(); }

// The medal holder steps this jaw one frame, then plays it on when done.
void MonsterJaw::drop_medals() {
  stop();
  if (GameRoot* root = root_of(*this)) root->child("medal_shoki5").goto_and_play("on");
}

void MonsterJaw::hand_back() {
  stop();
  if (parent()) parent()->play();
}

// ---- 骨_怪獣_頭無し_323 ------------------------------------------------------------

const rt::ClipTable& HeadlessMonster::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kHeadlessMonster;
    t.frames = kHeadlessFrames;
    t.labels = {{"bound", kBound}, {"ball", kBallScene}};
    t.scripts = {
        {1, run(&HeadlessMonster::rest)},
        {kBoundPlays, run(&HeadlessMonster::play_on)},
        {kBoundEnd, run(&HeadlessMonster::bound_finish)},
        {kTurtleBounce, run(&HeadlessMonster::turtle_bounce)},
        {kBallEnd, run(&HeadlessMonster::ball_finish)},
        {kHeadlessFrames, run(&HeadlessMonster::back_to_rest)},
    };
    t.children = {ChildSpec{"m16", item_cls::kHiddenMedal, kTurtleBounce + 1, kBallEnd, {0, -60}}};
    return t;
  }();
  return t;
}

void HeadlessMonster::rest() { stop(); }
void HeadlessMonster::play_on() { play(); }

// The ball is lost either way; "ball" arriving during "bound" cuts it short,
// so the deal is finished once.
void HeadlessMonster::bound_finish() {
  set_root_var(*this, "m3", 0);
  world_max_check(*this);
  finish_deal(*this);
  goto_and_stop(1);
}

void HeadlessMonster::turtle_bounce() {
  world_of(*this).child("hone").child("p1").child("kame_head").goto_and_play("bound");
}

void HeadlessMonster::ball_finish() {
  set_root_var(*this, "m3", 0);
  world_max_check(*this);
  finish_deal(*this);
}

void HeadlessMonster::back_to_rest() { goto_and_stop(1); }

// ---- pictures ------------------------------------------------------------------

namespace {

constexpr rt::Color kBallRed = rt::Color::hex(0xE53935);

void ball(rt::Canvas& c, double x, double y, double r) {
  c.circle(x, y, r);
  c.fill(kBallRed, true);
  c.stroke(palette::kInk, 1.2);
  c.circle(x - r * 0.35, y - r * 0.35, r * 0.3);
  c.fill(rt::Color::hex(0xFFFFFF, 0.7));
}

}  // namespace

void MonsterHead::draw(rt::Canvas& c) const {
  const int f = current_frame();
  c.move_to(-20, -4);  // skull and snout
  c.curve_to(-22, -24, 8, -26, 14, -12);
  c.line_to(30, -6), c.line_to(30, 4), c.line_to(-16, 8);
  c.close_path();
  c.fill(art::kBone, true);
  c.stroke(palette::kInk, 1.5);
  c.ellipse(-4, -12, 6, 5);  // eye socket
  c.fill(palette::kInk);
  c.circle(-3, -12, 1.6);
  c.fill(rt::Color::hex(0xFF5252));
  for (int i = 0; i < 4; ++i) {  // upper teeth
    const double x = 8 + 5.5 * i;
    c.move_to(x, 3), c.line_to(x + 2.5, 8), c.line_to(x + 5, 3);
    c.close_path();
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 0.8);
  }
  if (f >= kBall && f <= kBallUp) {  // the swallowed ball goes down the throat
    const double p = art::progress(f, kBall, kBallUp);
    ball(c, 26 - 30 * p, 6 + 18 * p, 6 * (1 - 0.4 * p));
  }
}

void MonsterJaw::draw(rt::Canvas& c) const {
  const int f = current_frame();
  double open = 0;
  if (f >= kMedalGo && f <= kDrop) open = art::progress(f, kMedalGo, kMedalGo + 20);
  if (f > kDrop) open = 1 - art::progress(f, kJawFrames - 30, kJawFrames);
  c.save();
  c.transform(rt::Matrix::rotate_degrees(34 * open));
  c.move_to(-14, -2), c.line_to(28, -2), c.curve_to(26, 8, 0, 10, -14, 4);
  c.close_path();
  c.fill(art::kBone, true);
  c.stroke(palette::kInk, 1.5);
  for (int i = 0; i < 3; ++i) {  // lower teeth
    const double x = 10 + 5.5 * i;
    c.move_to(x, -2), c.line_to(x + 2.5, -7), c.line_to(x + 5, -2);
    c.close_path();
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 0.8);
  }
  c.restore();
  if (f >= kJawMedal && f <= kDrop) {  // the medals wait between the teeth
    c.circle(18, -1, 4.5);
    c.fill(palette::kGold, true);
    c.stroke(palette::kButtonDark, 1);
  }
}

// A stack of vertebrae; the ball bounces on it or drops into it. It shows
// only in those scenes: at rest it is nowhere in the world.
void HeadlessMonster::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kBound) return;
  for (int i = 0; i < 4; ++i) {
    c.rounded_rect(-9 + i, -12.0 * (i + 1), 18 - 2 * i, 10, 3);
    c.fill(art::kBone, true);
    c.stroke(palette::kInk, 1.2);
  }
  if (f <= kBoundEnd) {
    const double p = art::progress(f, kBound, kBoundEnd);
    ball(c, 0, -56 - 28 * std::abs(std::sin(p * M_PI * 3)), 7);
  } else if (f >= kBallScene && f <= kBallEnd) {
    const double p = art::progress(f, kBallScene, kTurtleBounce);
    ball(c, 0, -90 + 40 * p, 7);
  }
}

void register_monster_clips(rt::ClipRegistry& registry) {
  registry.add<MonsterHead>();
  registry.add<MonsterJaw>();
  registry.add<HeadlessMonster>();
}

}  // namespace game
