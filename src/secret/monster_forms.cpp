// The forms' own clips: the still forms, the level-5 form with its mouth and
// eyes, the walking white form with its feet, and the sparkle.

#include "root/game_root.h"
#include "secret/level_data.h"
#include "secret/monster.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace mc = monster_cls;
namespace md = monster_draws;

namespace {
rt::Script halt() {
  return [](rt::Clip& c) { c.stop(); };
}
rt::Script jump_play(const char* label) {
  return [label](rt::Clip& c) { c.goto_and_play(label); };
}
void refuse_touches(rt::Clip& c) {
  c.set_takes_touches(false);
  c.set_children_take_touches(false);
}
// The level-5 form's eye line and mouth, above its feet.
constexpr double kEyeY = -38, kMouthY = -22;
}  // namespace

// ---- the still forms --------------------------------------------------------------------

const rt::ClipTable& MonsterForm::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kForm;
    t.frames = 24;  // a slow bob, looping
    // A motion key holds the frame, x, y, two scales and an angle. The form rises by 2 up to frame
    // 12 and is back at its start on frame 24, so the loop has no jump.
    t.motion = {{1}, {12, 0, -2}, {24}};
    return t;
  }();
  return t;
}

const rt::ClipTable& MonsterFirstForm::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kLvl1;
    t.frames = 20;  // a wobble, looping
    // It leans 5 degrees one way on frame 6 and 5 the other way on frame 16, and is upright again
    // at the loop's end.
    t.motion = {{1}, {6, 0, 0, 1, 1, -5}, {16, 0, 0, 1, 1, 5}, {20}};
    return t;
  }();
  return t;
}

MonsterFirstForm::MonsterFirstForm() : rt::Clip(table()) { refuse_touches(*this); }

// ---- lvl5_751 and its mouth and eyes ------------------------------------------------------

const rt::ClipTable& MonsterGrownForm::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kLvl5;
    t.frames = 25;
    t.scripts = {{25, run(&MonsterGrownForm::start_mouth)}};
    // Both children last through all 25 frames, because the script on the last frame still needs
    // the mouth, and the mouth in turn needs the eyes.
    t.children = {ChildSpec{"me", mc::kEyes, 1, 25, {0, kEyeY}},
                  ChildSpec{"kuchi", mc::kMouth, 1, 25, {0, kMouthY}}};
    // It pops in and settles.
    t.motion = {{1, 0, 0, 0.85, 0.85}, {6, 0, 0, 1.08, 1.08}, {10}, {25}};
    return t;
  }();
  return t;
}

MonsterGrownForm::MonsterGrownForm() : rt::Clip(table()) { refuse_touches(*this); }

// Stopping keeps the form from looping, which would replay the pop and start the mouth again. The
// eyes are still waiting on their frame 1 at this point; it is the mouth's first run that sets
// them going.
void MonsterGrownForm::start_mouth() {
  stop();
  child("kuchi").goto_and_play("on");
}

const rt::ClipTable& MonsterMouth::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kMouth;
    t.frames = 23;
    t.labels = {{"stay", 2}, {"on", 4}};
    auto eyes = [](const char* label) {
      // The mouth reaches the eyes through the form that holds both, so the name "me" must match
      // the child's name in the form's table.
      return [label](rt::Clip& mouth) {
        if (rt::Clip* form = mouth.parent()) form->child("me").goto_and_play(label);
      };
    };
    // One run goes from "on" at 4 to 23. On frame 11, with the mouth fully open, the eyes begin to
    // smile; on 17, as it starts to close, they begin to open again.
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {11, eyes("nya_on")},
                 {17, eyes("nya_off")},
                 {23, [eyes](rt::Clip& c) {
                    // The eyes are told to go on before the mouth rests. After the first run and
                    // after each later one, this puts them back in their waiting loop.
                    eyes("stay")(c);
                    c.goto_and_stop("stay");
                  }}};
    return t;
  }();
  return t;
}

const rt::ClipTable& MonsterEyes::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kEyes;
    t.frames = 39;
    t.labels = {{"stay", 2}, {"mabataki", 9}, {"nya_on", 20}, {"nya_off", 35}};
    // From "stay" the eyes play frames 2 to 8 and draw on 8: they wait another round, blink from 9
    // to 19, or hand over to the mouth. Frame 34 holds the smile if the mouth has not yet sent
    // "nya_off", and 39 ends it.
    t.scripts = {{1, run(&MonsterEyes::wait_for_mouth)}, {8, run(&MonsterEyes::take_turn)},
                 {15, run(&MonsterEyes::look_around)},   {19, run(&MonsterEyes::blinked)},
                 {34, halt()},                    {39, run(&MonsterEyes::blinked)}};
    t.children = {ChildSpec{"shiro_me_L", mc::kEyeWhite, 1, 39, {-11, 0}},
                  ChildSpec{"shiro_me_R", mc::kEyeWhite, 1, 39, {11, 0}},
                  ChildSpec{"kuro_me", mc::kPupils, 1, 39},
                  ChildSpec{"mabuta", mc::kEyelids, 1, 39}};
    return t;
  }();
  return t;
}

MonsterEyes::MonsterEyes() : rt::Clip(table()) { bind("kakuritsu", kakuritsu_); }

// The eyes rest on frame 1 until the mouth's last frame sends them to "stay".
void MonsterEyes::wait_for_mouth() {
  kakuritsu_ = 50;
  stop();
}

void MonsterEyes::take_turn() {
  switch (md::eyes_turn(kakuritsu_, md::stage_draw(*this))) {
    case md::EyesTurn::kMouth:
      // The eyes stay on frame 8 while the mouth opens; its frame 11 moves them on to "nya_on".
      stop();
      if (rt::Clip* form = parent()) form->child("kuchi").goto_and_play("on");
      return;
    case md::EyesTurn::kBlink:
      return goto_and_play("mabataki");
    case md::EyesTurn::kWait:
      // Each round without a turn improves the odds: 1 in 50, then 1 in 49, and so on. After 49
      // waits the value is 1, so the 50th draw is sure to give a blink or a turn of the mouth.
      if (kakuritsu_ > 1) --kakuritsu_;
      return goto_and_play("stay");
  }
}

// This runs on frame 15, the first with open lids after a blink, so the new look appears as the
// eyes open. It then stays until the next blink.
void MonsterEyes::look_around() {
  rt::Clip* left = child("shiro_me_L").get();
  rt::Clip* right = child("shiro_me_R").get();
  rt::Clip* pupils = child("kuro_me").get();
  if (!left || !right || !pupils) return;
  // The left white's frame count serves for both sides, as the two are clips of the same kind.
  const md::EyesLook look =
      md::eyes_look(left->total_frames(), pupils->total_frames(), md::stage_draw(*this));
  left->goto_and_stop(look.white_L);
  right->goto_and_stop(look.white_R);
  pupils->goto_and_stop(look.pupils);
}

void MonsterEyes::blinked() {
  // Both a blink and a smile end here, and the odds start again from 1 in 50.
  kakuritsu_ = 50;
  goto_and_play("stay");
}

const rt::ClipTable& MonsterEyePart::table(Kind kind) {
  static const rt::ClipTable white = [] {
    rt::ClipTable t;
    t.class_name = mc::kEyeWhite;
    t.frames = 4;  // round, tall, sleepy, wide
    // Without the stop on frame 1 the clip would play through its shapes; the eyes choose the
    // frame themselves.
    t.scripts = {{1, halt()}};
    return t;
  }();
  static const rt::ClipTable pupils = [] {
    rt::ClipTable t;
    t.class_name = mc::kPupils;
    t.frames = 5;  // ahead, left, right, up, down
    t.scripts = {{1, halt()}};
    return t;
  }();
  // The lids need no frame count, since their picture depends on the frame of the eyes.
  static const rt::ClipTable lids = [] {
    rt::ClipTable t;
    t.class_name = mc::kEyelids;
    t.scripts = {{1, halt()}};
    return t;
  }();
  return kind == Kind::kWhite ? white : kind == Kind::kPupils ? pupils : lids;
}

// ---- lvl6_白_694 and its feet ----------------------------------------------------------------

namespace {
// Starting the feet at "on" lets them choose their own steps and hops until the walker sends them
// back to "stay".
void feet(rt::Clip& walker, bool on) {
  if (on)
    walker.child("ashi").goto_and_play("on");
  else
    walker.child("ashi").goto_and_stop("stay");
}
rt::Script feet_rest() {
  return [](rt::Clip& c) { feet(c, false); };
}
// The end of a stand: a walk on, with the feet, or the stand again.
rt::Script stand_ends(const char* stand) {
  return [stand](rt::Clip& c) {
    const std::string next = md::walk_after_stand(stand, md::stage_draw(c));
    // next is a std::string, so this compares the text of the labels. The feet are started only
    // when the walker really leaves; a repeated stand leaves them at rest.
    if (next != stand) feet(c, true);
    c.goto_and_play(next);
  };
}
}  // namespace

const rt::ClipTable& MonsterWalker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kWalker;
    t.frames = 201;
    // Each stand is 6 frames long and draws once at its end, with odds of 1 in 50 to leave. The
    // walks lead from the middle to a side and, with the "modoru" labels, back to the middle.
    t.labels = {{"be_C", 34}, {"go_L", 40},  {"be_L", 79},  {"go_L_modoru", 85},
                {"go_R", 121}, {"be_R", 157}, {"go_R_modoru", 163}};
    t.scripts = {{33,
                  [](rt::Clip& c) {
                    feet(c, true);
                    c.goto_and_play(md::walk_start(md::stage_draw(c)));
                  }},
                 {39, stand_ends("be_C")},
                 {78, feet_rest()},
                 {84, stand_ends("be_L")},
                 {117, feet_rest()},
                 {120, jump_play("be_C")},
                 {156, feet_rest()},
                 {162, stand_ends("be_R")},
                 {198, feet_rest()},
                 {201, jump_play("be_C")}};
    // The body and feet are separate children, so the feet can step at their own pace while the
    // motion below carries both sideways.
    t.children = {ChildSpec{"hontai", mc::kWalkerBody, 1, 201},
                  ChildSpec{"ashi", mc::kFeet, 1, 201}};
    constexpr double kSide = 34;
    // The walker is 34 to the left on frames 78 to 84 and 34 to the right on 156 to 162; the
    // paired keys hold it still during a stand. Each jump joins frames with the same x: 120 and
    // 201 are at 0, as is "be_C", and both outward walks start from 0.
    t.motion = {{1},          {40},         {78, -kSide}, {84, -kSide}, {117}, {121},
                {156, kSide}, {162, kSide}, {198},        {201}};
    return t;
  }();
  return t;
}

const rt::ClipTable& MonsterWalkerBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kWalkerBody;
    return t;
  }();
  return t;
}

const rt::ClipTable& MonsterFeet::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kFeet;
    t.frames = 23;
    t.labels = {{"stay", 1}, {"on", 2}, {"on2", 13}};
    // The feet wait on frame 1 until the walker starts them. A step round ends on 12 and a hop on
    // 23, and each end draws the next one: after a step a hop has odds of 1 in 6, after a hop 1 in
    // 2.
    t.scripts = {{1, halt()},
                 {12, [](rt::Clip& c) { c.goto_and_play(md::feet_after("on", md::stage_draw(c))); }},
                 {23, [](rt::Clip& c) {
                    c.goto_and_play(md::feet_after("on2", md::stage_draw(c)));
                  }}};
    return t;
  }();
  return t;
}

// ---- キランm_lvl2_656 -------------------------------------------------------------------------

const rt::ClipTable& MonsterSparkle::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kSparkle;
    // The picture is drawn on the first 15 frames, so the rest of the loop is the pause between
    // two twinkles.
    t.frames = 30;
    // Off the stage it rests, so that a sparkle left behind costs nothing.
    t.scripts = {{30, [](rt::Clip& c) {
                    if (c.root())
                      c.goto_and_play(1);
                    else
                      c.stop();
                  }}};
    return t;
  }();
  return t;
}

// ---- registration -----------------------------------------------------------------------------

void register_nest_monster_clips(rt::ClipRegistry& r) {
  r.add<Monster>();
  // The loop variable must stay a reference. The factory keeps it for later, and MonsterColour
  // finds its table by the address of the entry in egg_colours().
  for (const EggColour& c : egg_colours())
    r.add(c.monster_class, [&c] { return std::make_shared<MonsterColour>(c); });
  r.add<MonsterForm>();
  r.add<MonsterFirstForm>();
  r.add<MonsterGrownForm>();
  r.add<MonsterMouth>();
  r.add<MonsterEyes>();
  // One class serves three clip names. The kind is captured by value because the loop variable is
  // gone by the time a factory runs.
  for (MonsterEyePart::Kind k : {MonsterEyePart::Kind::kWhite, MonsterEyePart::Kind::kPupils, MonsterEyePart::Kind::kLids})
    r.add(MonsterEyePart::table(k).class_name, [k] { return std::make_shared<MonsterEyePart>(k); });
  r.add<MonsterWalker>();
  r.add<MonsterWalkerBody>();
  r.add<MonsterFeet>();
  r.add<MonsterSparkle>();
  // The arrows and the level data are registered here too, so one call covers the monster and its
  // children.
  register_arrow_clips(r);
  register_level_data_clips(r);
}

}  // namespace game
