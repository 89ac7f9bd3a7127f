/*
 * Shows the strip under the secret cube and its back button, and carries out the switch back to
 * the normal mode. SecretPanel places the button as its child "modoru", whose frames are its
 * state: resting, barred, armed or pressed. A click and the back key both end in kyoutsuu_F, which
 * bars this button and the footer's medal button before it sends the root to "tsuujou_on". Other
 * code finds the button through secret_back_button.
 */
#include "screens/secret_panel_stand_in.h"

#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/medal_button.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr rt::Rect kStrip{-232, -85, 464, 170};
constexpr rt::Rect kBackBox{-70, -40, 140, 80};
constexpr int kOff = 6, kOn = 13, kPush = 16, kFrames = 24;
}  // namespace

// ---- _all_1041 -------------------------------------------------------------------

const rt::ClipTable& SecretPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSecretPanel;
    t.scripts = {{1, run(&SecretPanel::below_letterbox)}};
    // The back box is 140 wide around its origin, so at x = 140 it covers 70 to 210 of the strip.
    // That clears the texts, which end at 65, and stays inside the edge at 232.
    t.children = {ChildSpec{"modoru", cls::kSecretBackButton, 1, 1, {140, 0}}};
    return t;
  }();
  return t;
}

void SecretPanel::below_letterbox() {
  shift_down(*this);
  stop();
}

std::optional<rt::Rect> SecretPanel::art_bounds() const { return kStrip; }

void SecretPanel::draw(rt::Canvas& c) const {
  c.rounded_rect(kStrip.x, kStrip.y, kStrip.w, kStrip.h, 14);
  c.fill(rt::Color::hex(0x3B2F5C), true);
  c.stroke(palette::kGold, 3);
  draw_centred_text(c, in_language(*this, "★ ひみつのキューブ", "★ SECRET CUBE"),
                    {-215, -60, 280, 50}, {24, palette::kGold, rt::Align::kCenter, true});
  draw_centred_text(c, in_language(*this, "メダルをあつめよう", "Collect the medals"),
                    {-215, 0, 280, 40}, {17, palette::kWhite, rt::Align::kCenter});
}

// ---- 戻るボタン_all_1042 ----------------------------------------------------------

const rt::ClipTable& SecretBackButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSecretBackButton;
    t.frames = kFrames;
    t.labels = {{"off", kOff}, {"on", kOn}, {"push", kPush}};
    t.scripts = {
        {1, run(&SecretBackButton::rest)},
        {kOff, run(&SecretBackButton::barred)},
        {kOn, run(&SecretBackButton::armed)},
        {kFrames, run(&SecretBackButton::pressed)},
    };
    t.children = {ChildSpec{"modoru_btn", cls::kSecretBackArea, 1, kFrames}};
    return t;
  }();
  return t;
}

// The back key in the secret mode leaves it as this button does.
void SecretBackButton::rest() {
  stop();
  if (GameRoot* root = root_of(*this))
    root->set_back_handler("himitsu", *this, [this] { kyoutsuu_F(); });
}

// Disarms here as well as in kinshi_F, so a plain jump to "off" from elsewhere also leaves no live
// click.
void SecretBackButton::barred() {
  stop();
  disarm_button(*this, "modoru_btn");
}

void SecretBackButton::armed() {
  stop();
  arm_button(*this, "modoru_btn", [this] { click(); });
}

// "push" plays from 16 and halts here on 24; the plate is still drawn sunk in until another jump.
void SecretBackButton::pressed() { stop(); }

void SecretBackButton::click() {
  // Must come before the jump to "push": kyoutsuu_F ends up in kinshi_F, which sends the button to
  // "off" and would otherwise cut the press animation short.
  kyoutsuu_F();
  goto_and_play("push");
}

// The level-up click and the chest's uses left join this once the secret
// cube and its panel are built.
void SecretBackButton::kyoutsuu_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("h_push");
  // Ends fast-forward before the mode changes, so the switch does not run at the skip rate.
  root->skip_stop_F();
  root->tweet_off_F();
  kinshi_F();
  if (auto* medal = root->child("footer").child("f_medal").as<MedalButton>()) medal->kinshi_F();
  // The state is already "kinshi" when the root starts to play "tsuujou_on".
  root->set("game_joutai", "kinshi");
  root->goto_and_play("tsuujou_on");
}

void SecretBackButton::kinshi_F() {
  disarm_button(*this, "modoru_btn");
  goto_and_stop("off");
}

void SecretBackButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const char* caption = in_language(*this, "◀ もどる", "◀ BACK");
  // Tests the highest frame first, since a frame in "push" also satisfies f >= kOn.
  if (f >= kPush)
    draw_plate(c, kBackBox, {palette::kButtonDark, palette::kWhite, 20, true}, caption);
  else if (f >= kOn)
    draw_plate(c, kBackBox, {palette::kLightBlue, palette::kInk, 20}, caption);
  else
    draw_plate(c, kBackBox, {palette::kDisabled, palette::kInk, 20}, caption);
}

SecretBackButton* secret_back_button(rt::Clip& root) {
  // Gives nullptr if the clip found there is not a SecretBackButton, so callers test the result.
  return root.child("panel_himitsu").child("modoru").as<SecretBackButton>();
}

// ---- registration ------------------------------------------------------------------

void register_secret_panel_stand_in(rt::ClipRegistry& r) {
  r.add<SecretPanel>();
  r.add<SecretBackButton>();
  register_hit_area(r, cls::kSecretBackArea, kBackBox);
}

}  // namespace game
