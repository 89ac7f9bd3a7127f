/*
 * Runs one button through three faces: the medals needed, the level-up and the egg. Frame 1 picks
 * the face from the saved values, frames 2 to 20 turn it to the level-up face and 30 to 47 turn it
 * back. Reaching "egg_stay" arms the egg click by itself, while the level-up click waits for a
 * call to active_F. Either click disarms itself first, then sets the cube's clips going and leaves
 * the button on its pressed face.
 */
#include "secret/level_up_button.h"

#include <algorithm>
#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "screens/medal_button.h"
#include "screens/screen_parts.h"
#include "secret/back_button.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// "stay" 1; "lvl_up_kurun" 2..20; "on_stay" 21; "on_push" 24; "next_kurun" 30..47;
// "egg_stay" 58; "egg_push" 61.
constexpr int kTurnUp = 2, kTurned = 20, kOnStay = 21, kOnPush = 24, kTurnBack = 30,
              kTurnedBack = 47, kEggStay = 58, kEggPush = 61, kFrames = 64;
// Both the drawn plate and the reported bounds use this box.
constexpr rt::Rect kBox{-60, -30, 120, 60};
}  // namespace

const rt::ClipTable& LevelUpButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kLevelUpButton;
    t.frames = kFrames;
    t.labels = {{"stay", 1},           {"lvl_up_kurun", kTurnUp}, {"on_stay", kOnStay},
                {"on_push", kOnPush},  {"next_kurun", kTurnBack}, {"egg_stay", kEggStay},
                {"egg_push", kEggPush}};
    t.scripts = {
        {1, run(&LevelUpButton::pick_face)},      {7, run(&LevelUpButton::push_sound)},
        {14, run(&LevelUpButton::turn_sound)},    {kTurned, run(&LevelUpButton::turned)},
        {40, run(&LevelUpButton::push_sound)},    {kTurnedBack, run(&LevelUpButton::turned_back)},
        {kEggStay, run(&LevelUpButton::egg_face)}};
    t.children = {ChildSpec{"lvl_up_btn", secret_cls::kLevelUpArea, 1, kFrames},
                  ChildSpec{"next_medal_i", secret_cls::kNeededText, 1, 1, {0, 4}}};
    return t;
  }();
  return t;
}

// An earned level-up wins over the egg face up to level 5; from level 6 there
// is no cube level left to play, so a level-up the store still holds is dropped.
void LevelUpButton::pick_face() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::Store& m = root->S_medal();
  const bool earned = m.get("lvl_up_ari") == Value(1);
  // At level 6 with the flag still set, the flag is saved as 0, the next test fails, and the level
  // 5 test below sends the button to "egg_stay".
  if (earned && m.get("himitsu_lvl") >= Value(6)) root->save_F("S_medal", "lvl_up_ari", 0);
  // Has to come before the egg test: at level 5 with a level-up earned both would match, and the
  // level-up must still be playable.
  if (earned && !(m.get("himitsu_lvl") >= Value(6))) return goto_and_stop("on_stay");
  if (m.get("himitsu_lvl") >= Value(5)) return goto_and_stop("egg_stay");
  // next_medal_i is placed on frame 1 alone, so it is filled in only when no jump has left that
  // frame.
  if (auto* text = child("next_medal_i").as<rt::TextField>())
    text->set_text(m.get("next_lvl").to_text());
}

void LevelUpButton::push_sound() {
  if (GameRoot* root = root_of(*this)) root->se_F("p_push");
}

void LevelUpButton::turn_sound() {
  if (GameRoot* root = root_of(*this)) root->se_F("seisei");
}

void LevelUpButton::turned() { stop(); }

void LevelUpButton::turned_back() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  rt::Store& m = root->S_medal();
  // Level 5 has no further medal count to show, so the turn ends on the egg face instead of
  // "stay".
  if (m.get("himitsu_lvl") >= Value(5)) return goto_and_stop("egg_stay");
  // The hint comes on while fewer than 25 medals are counted; level_up_click sends it "out" under
  // the same limit.
  if (m.get("get_medal_i") < Value(25))
    root->child("all_himitsu").child("hint_w").goto_and_play("on");
  goto_and_stop("stay");
}

void LevelUpButton::egg_face() {
  stop();
  active_egg_F();
}

// ---- the two clicks -------------------------------------------------------------------

void LevelUpButton::active_F() {
  arm_button(*this, "lvl_up_btn", [this] { level_up_click(); });
  armed_for_ = Purpose::kLevelUp;
}

void LevelUpButton::kinshi_F() {
  // Both purposes share the one click area, so without this check a late call would take away the
  // egg's handler.
  if (armed_for_ != Purpose::kLevelUp) return;
  disarm_button(*this, "lvl_up_btn");
  armed_for_ = Purpose::kNone;
}

void LevelUpButton::active_egg_F() {
  arm_button(*this, "lvl_up_btn", [this] { egg_click(); });
  armed_for_ = Purpose::kEgg;
}

void LevelUpButton::kinshi_egg_F() {
  if (armed_for_ != Purpose::kEgg) return;
  disarm_button(*this, "lvl_up_btn");
  armed_for_ = Purpose::kNone;
}

void LevelUpButton::level_up_click() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("h_push");
  // Disarmed before anything starts, so a second press cannot launch the level twice. The back and
  // medal buttons follow, and game_joutai goes to "kinshi"; for the last level, MagicCircle::end_F
  // later sets it to "himitsu".
  kinshi_F();
  if (auto* back = parent() ? rt::as<SecretBackButton>(parent()->child("modoru").get()) : nullptr)
    back->kinshi_F();
  if (auto* medal = root->child("footer").child("f_medal").as<MedalButton>()) medal->kinshi_F();
  root->set("game_joutai", "kinshi");
  rt::Store& m = root->S_medal();
  auto cube = root->child("all_himitsu");
  // At level 0 the hint is left alone.
  if (!(m.get("himitsu_lvl") == Value(0)) && m.get("get_medal_i") < Value(25))
    cube.child("hint_w").goto_and_play("out");
  root->tweet_off_F();
  const Value level = m.get("himitsu_lvl");
  // The label is the level being entered: level 0 plays "lvl1" and level 4 plays "lvl5". From
  // level 5 on the nest's magic circle takes over instead of a cube label.
  if (level < Value(5))
    cube.goto_and_play("lvl" + std::to_string(level.to_int() + 1));
  else
    cube.child("su").goto_and_stop("mahouen_on");
  goto_and_stop("on_push");
}

void LevelUpButton::egg_click() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("h_push");
  kinshi_egg_F();
  root->child("footer").child("f_skip").goto_and_stop("on");
  auto cube = root->child("all_himitsu");
  auto bird = cube.child("torisan").child("ttt");
  bird.child("door_L").set_visible(true);
  bird.child("door_R").set_visible(true);
  bird.goto_and_play("egg_on");
  cube.set("ball_color", "normal");
  // With shoki at 0 the nest plays its "reset"; any other value is only cleared to 0, so that the
  // next egg click resets.
  if (cube.get("shoki") == Value(0))
    cube.child("su").child("ttt").goto_and_play("reset");
  else
    cube.set("shoki", 0);
  root->tweet_off_F();
  goto_and_stop("egg_push");
}

// ---- the faces ------------------------------------------------------------------------

std::optional<rt::Rect> LevelUpButton::art_bounds() const { return kBox; }

void LevelUpButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // A turn squeezes the plate to a line and opens it with the other face.
  double squeeze = 1;
  // Closing runs from 1 at frame 2 to 1/12 at frame 13, and opening from 1/6 at frame 14 to 1 at
  // frame 19. The turn back does the same over 30 to 39 and 40 to 46.
  if (f >= kTurnUp && f < 14) squeeze = 1 - (f - kTurnUp) / 12.0;
  if (f >= 14 && f < kTurned) squeeze = (f - 14 + 1) / 6.0;
  if (f >= kTurnBack && f < 40) squeeze = 1 - (f - kTurnBack) / 10.0;
  if (f >= 40 && f < kTurnedBack) squeeze = (f - 40 + 1) / 7.0;
  // The two ranges join into 14 to 39, so the face changes at 14 and 40, where the plate is nearly
  // shut.
  const bool level_up_face = (f >= 14 && f < kTurnBack) || (f >= kTurnBack && f < 40);
  const bool egg_face = f >= kEggStay;
  const bool pressed = (f >= kOnPush && f < kTurnBack) || f >= kEggPush;
  c.save();
  // The floor keeps the scale off zero; the smallest squeeze the frames give is 1/12, about 0.083.
  c.transform(rt::Matrix::scale(1, std::max(squeeze, 0.05)));
  const char* caption = egg_face        ? in_language(*this, "たまご", "EGG")
                        : level_up_face ? in_language(*this, "レベルアップ!", "LEVEL UP!")
                                        : in_language(*this, "あと", "NEED");
  PlateLook look{palette::kLightBlue, palette::kInk, 17, pressed};
  if (level_up_face)
    look = {pressed ? palette::kButtonDark : palette::kAccent, palette::kWhite, 17, pressed};
  if (egg_face) look = {pressed ? palette::kDisabled : palette::kGold, palette::kInk, 20, pressed};
  // Frame 1 has no caption, as the "NEXT" line and the medal number fill the plate there.
  draw_plate(c, kBox, look, f == 1 ? "" : caption);
  if (f == 1) {
    // The medals needed: a medal mark and the number in next_medal_i.
    c.circle(-38, 0, 11);
    c.fill(palette::kGold, true);
    c.stroke(palette::kButtonDark, 2);
    c.text(in_language(*this, "つぎ", "NEXT"), {-58, -28, 116, 18},
           {13, palette::kInk, rt::Align::kCenter});
  }
  if (egg_face) {
    c.ellipse(-38, 0, 9, 12);
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 1.5);
  }
  c.restore();
}

}  // namespace game
