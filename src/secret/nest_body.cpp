// The nest body: the hatch with its experience, the lights, the monster's
// showing, and the level-6 jump that repeats the level-up moment per level.

#include <string>

#include "online/online.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/level_up_button.h"
#include "secret/monster.h"
#include "secret/nest.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kOnStay = 2, kHatch = 30, kFall = 38, kBallIn = 46, kCircleHatch = 112,
              kHatchOn = 118, kHatched = 179, kReshow = 180, kEndOrStep = 188, kKirikae = 206,
              kReset = 216, kCircleEnded = 240, kFrames = 240;
// Nine frames apart; the position in the list picks the light, so 124 lights h1 and 160 lights h5.
constexpr int kLightFrames[] = {124, 133, 142, 151, 160};

bool at_circle_level(GameRoot& root) { return root.S_medal().get("himitsu_lvl") >= Value(6); }

// The egg button back at its egg face with the egg click armed, also when it
// already stands there.
void egg_button_ready(GameRoot& root) {
  auto button = root.child("panel_himitsu").child("lvl_up");
  button.goto_and_stop("egg_stay");
  if (auto* b = button.as<LevelUpButton>()) b->active_egg_F();
}
}  // namespace

const rt::ClipTable& NestBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kBody;
    t.frames = kFrames;
    t.labels = {{"on_stay", kOnStay},
                {"hatch", kHatch},
                {"hunka_rakka", kFall},
                {"ball_in", kBallIn},
                {"hatch_mahouen", kCircleHatch},
                {"hatch_on", kHatchOn},
                {"tokushu_on", kReshow},
                {"kirikae", kKirikae},
                {"reset", kReset},
                {"mahouen_shoki", kCircleEnded}};
    t.scripts = {{1, run(&NestBody::begin)},           {kOnStay, [](rt::Clip& c) { c.stop(); }},
                 {55, run(&NestBody::hatch)},          {66, run(&NestBody::circle_branch)},
                 {111, run(&NestBody::to_hatch_on)},   {kHatched, run(&NestBody::hatched)},
                 {kReshow, run(&NestBody::reshow)},    {kEndOrStep, run(&NestBody::next_or_end)},
                 {194, run(&NestBody::blink)},         {205, run(&NestBody::step_shown)},
                 {209, run(&NestBody::browse)},        {215, [](rt::Clip& c) { c.stop(); }},
                 {kReset, run(&NestBody::clear_last)}, {219, run(&NestBody::cover_off)},
                 {232, run(&NestBody::swap_back)},     {238, run(&NestBody::rest)}};
    for (int n = 0; n < 5; ++n)
      t.scripts.push_back(
          {kLightFrames[n], [n](rt::Clip& c) { static_cast<NestBody&>(c).light(n + 1); }});
    // mahouen_shoki is the last frame; its script comes last so the table stays in order.
    t.scripts.push_back({kCircleEnded, run(&NestBody::circle_ended)});
    // The egg ends on 178 and the monster starts on 179, so they never share a frame. The monster
    // lasts to 215, which covers the repeats from "tokushu_on" and the "kirikae" pages, and is
    // gone at "reset".
    t.children = {ChildSpec{"exp", nest_cls::kExpHolder, 1, kFrames, {0, -74}},
                  ChildSpec{"tamago", nest_cls::kEgg, kHatch, kHatched - 1, {0, -12}},
                  ChildSpec{"monster", nest_cls::kMonster, kHatched, 215, {0, -14}},
                  ChildSpec{"lvl_up_m", secret_cls::kMonsterLevelMarker, 182, 186, {0, -50}}};
    // The lights are 16 apart and centred on the nest: h1 at x = -32, h3 at 0, h5 at 32.
    for (int n = 1; n <= 5; ++n)
      t.children.push_back(ChildSpec{
          "h" + std::to_string(n), nest_cls::kLight, 1, kFrames, {-32.0 + 16 * (n - 1), 8}});
    return t;
  }();
  return t;
}

void NestBody::begin() {
  mc_push_once(*this);
  // Clears the flags that reshow and next_or_end test, so a first pass over their frames is not
  // taken for a repeat.
  for (const char* k : {"tokushu", "kurikaeshi", "lvl_up_ok"}) set(k, 0);
  goto_and_stop("on_stay");
}

// The two switches choose which keys go to the store; the body's own variables are updated either
// way. The key is built from the body's ball_color, so hatch must set that before calling this.
void NestBody::save_progress(GameRoot& root, bool exp, bool level) {
  const std::string colour = get("ball_color").to_text();
  if (exp) root.save_F("S_medal", colour + "_now_exp", progress_.now_exp);
  if (level) root.save_F("S_medal", colour + "_now_lvl", progress_.now_lvl);
  set("now_exp", progress_.now_exp);
  set("now_lvl", progress_.now_lvl);
}

// Takes the colour from the cube, runs hatch_rule on its stored progress, then saves, shows and
// scores the outcome. Without a root or cube nothing changes.
void NestBody::hatch() {
  GameRoot* root = root_of(*this);
  SecretCube* cube = cube_above(*this);
  if (!root || !cube) return;
  set("tokushu", 0);
  set("lvl_up_ok", 0);
  child("exp").set("k_num", 0);
  root->se_F("egg_go");
  const std::string colour = cube->get("ball_color").to_text();
  set("ball_color", colour);
  progress_ = read_progress(*root, colour);
  const Value max_i = root->S_medal().get("ball_max_i");
  set("max_i", max_i);
  set("max_lvl", progress_.max_lvl);
  // For example, at level 1 with 4 EXP and a level 2 threshold of 5, the EXP becomes 5, the level
  // 2, and lvl_up_ok is set.
  const HatchResult r = hatch_rule(progress_, root->S_medal().get("himitsu_lvl").to_number());
  set("next_exp", r.next_exp);
  set("tokushu", r.tokushu ? 1 : 0);
  set("lvl_up_ok", r.lvl_up_ok ? 1 : 0);
  // progress_ outlives this frame: next_or_end carries the level-6 jump on from these values,
  // without reading the store again.
  progress_.now_exp = r.now_exp;
  progress_.now_lvl = r.now_lvl;
  save_progress(*root, r.gave_exp, r.level_saved);
  // The number has to be in place before the holder plays, because ExpText copies it into its
  // field once, on reaching its colour frame.
  child("exp").set("k_num", r.k_num);
  if (r.gave_exp) child("exp").goto_and_play("on");
  // Counts a colour on the hatch that brings it to its top level; later hatches of that colour
  // gain no level, so hatch_rule leaves reached_max false.
  if (r.reached_max) root->save_F("S_medal", "ball_max_i", max_i.to_int() + 1);
  root->score_mugen_F(
      r.score(root->get("ten_exp_ari").to_uint(), root->get("ten_exp_nashi").to_uint()));
}

void NestBody::circle_branch() {
  GameRoot* root = root_of(*this);
  // At level 6 the playhead skips to 112 and runs on into "hatch_on". Below it, play continues to
  // 111, where to_hatch_on jumps over 112..117, so both ways meet at 118.
  if (root && at_circle_level(*root)) goto_and_play("hatch_mahouen");
}

void NestBody::to_hatch_on() { goto_and_play("hatch_on"); }

void NestBody::light(int n) { child("h" + std::to_string(n)).goto_and_play("on2"); }

// The egg is out no more; the nest comes in front of the roof's edge.
void NestBody::hatched() {
  GameRoot* root = root_of(*this);
  rt::Clip* nest = parent();
  SecretCube* cube = cube_above(*this);
  if (!root || !nest || !cube) return;
  rt::Clip* edge = cube->child("su_ue").get();
  // Swaps only when the edge shares the nest's parent and has the higher child index. swapped_
  // records it, so that swap_back undoes nothing but this swap.
  if (edge && edge->parent() == nest->parent() &&
      cube->child_index(edge) > cube->child_index(nest)) {
    cube->swap_children(edge, nest);
    swapped_ = true;
  }
  cube->set("tamago_chu", 0);
  root->se_F("hatch");
  if (at_circle_level(*root)) {
    for (int n = 1; n <= 5; ++n) child("h" + std::to_string(n)).goto_and_stop("off");
    nest->child("mahouen").child("mmm").goto_and_play("on2");
  }
}

void NestBody::reshow() {
  // Frame 180 is passed twice in a repeat: first from 179 with the flag at 0, then by step_shown's
  // jump with it at 1. Clearing it makes each jump reset the monster once.
  if (get("kurikaeshi") != Value(1)) return;
  set("kurikaeshi", 0);
  child("monster").goto_and_play("non");
}

void NestBody::next_or_end() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  // One level per pass. A colour at level 0 leaves hatch at 1, then passes here go to 2, 3 and 4;
  // on the next one jump_step returns false and the hatch ends. In between, play runs through
  // blink at 194 and step_shown at 205, which returns to 180.
  if (get("tokushu") == Value(1) && jump_step(progress_)) {
    save_progress(*root, true, true);
    root->skip_stop_F();
    return play();
  }
  end_hatch(*root);
}

void NestBody::end_hatch(GameRoot& root) {
  // Holds on 188, inside the monster's span, so the monster stays on view.
  stop();
  egg_button_ready(root);
  root.tweet_on_F("hikaeme");
  auto monster = child("monster");
  if (at_circle_level(root)) {
    monster.child("lvl_data").goto_and_stop("on");
    monster.child("yazirushi").goto_and_stop("on");
  } else {
    monster.child("lvl_data").goto_and_stop("on0");
  }
  // The counter stays at 10 or more, so this runs at the end of later hatches too. The sound is
  // the part held back once s_full_comp is 1, and that key is tested before score_gentei_F
  // receives it.
  if (root.S_medal().get("ball_max_i") >= Value(10)) {
    if (root.S_iroiro().get("s_full_comp") != Value(1)) root.se_F("braboo");
    root.score_gentei_F(root.get("ten_full_comp").to_uint(), "s_full_comp");
    root.platform().online.GameService_UnlockAchievement("achievement_quorrel_box__full_complete");
  }
  root.skip_stop_F();
}

void NestBody::blink() {
  rt::Clip* nest = parent();
  if (!nest) return;
  nest->child("mahouen").child("mmm").goto_and_play("tenmetsu");
  nest->goto_and_play("tenmetsu");
}

// Ends the blink begun at 194: circle and nest go back to standing still before the body replays
// from 180. The flag is set before the jump because reshow reads it there.
void NestBody::step_shown() {
  set("kurikaeshi", 1);
  if (rt::Clip* nest = parent()) {
    nest->child("mahouen").child("mmm").goto_and_stop("on_stay");
    nest->goto_and_stop("mahouen_stay");
  }
  goto_and_play("tokushu_on");
}

// One page of the arrows over the shown colour's forms up to its stored level;
// the monster re-reads the colour into this body and writes its card.
void NestBody::browse() {
  // After the page is written, play stops at 215, the monster's last frame, short of "reset".
  if (auto* monster = child("monster").as<Monster>()) monster->browse_F(get("houkou").to_text());
}

void NestBody::clear_last() {
  for (int n = 1; n <= 5; ++n) child("h" + std::to_string(n)).goto_and_stop("off");
  // The holder has no text on frame 1, so this takes the EXP text away; k_num keeps its value.
  child("exp").goto_and_stop(1);
}

void NestBody::cover_off() {
  if (SecretCube* cube = cube_above(*this)) cube->child("shikaku10").goto_and_stop("non");
}

void NestBody::swap_back() {
  rt::Clip* nest = parent();
  SecretCube* cube = cube_above(*this);
  // Without a swap from hatched, the order is left as it is.
  if (!swapped_ || !nest || !cube) return;
  rt::Clip* edge = cube->child("su_ue").get();
  if (edge && edge->parent() == nest->parent() && cube->child_index(edge) < cube->child_index(nest))
    cube->swap_children(edge, nest);
  swapped_ = false;
}

// Jumps away at 238, so plain play never runs into "mahouen_shoki" on 240; that frame is entered
// by its label.
void NestBody::rest() { goto_and_stop("on_stay"); }

// The magic circle ended its level-up while an egg was out: that egg is over.
void NestBody::circle_ended() {
  GameRoot* root = root_of(*this);
  if (SecretCube* cube = cube_above(*this)) cube->set("tamago_chu", 0);
  goto_and_stop("on_stay");
  if (root) egg_button_ready(*root);
}

}  // namespace game
