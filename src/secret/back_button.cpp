/*
 * Runs the button that leaves the secret mode. Its timeline rests at frame 1, "off", "on" or the
 * end of "push", and of these stops only armed() makes it take a press. A press and the root's
 * back handler both go through kyoutsuu_F(), which shuts the related buttons before it sends the
 * root to "tsuujou_on".
 */
#include "secret/back_button.h"

#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/medal_button.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr rt::Rect kBackBox{-58, -24, 116, 48};
constexpr int kOff = 6, kOn = 13, kPush = 16, kFrames = 24;
}  // namespace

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

void SecretBackButton::barred() {
  stop();
  disarm_button(*this, "modoru_btn");
}

void SecretBackButton::armed() {
  stop();
  arm_button(*this, "modoru_btn", [this] { click(); });
}

void SecretBackButton::pressed() { stop(); }

void SecretBackButton::click() {
  // The order matters: kyoutsuu_F() leaves the button stopped on "off", and the jump to "push"
  // then replaces that. The other way round, the press would never be seen.
  kyoutsuu_F();
  goto_and_play("push");
}

// An egg click stays armed: the egg flight may still be out, and the next
// visit's panel rests the button afresh.
void SecretBackButton::kyoutsuu_F() {
  GameRoot* root = root_of(*this);
  // Without a root the method changes nothing, so the button also stays armed.
  if (!root) return;
  root->se_F("h_push");
  root->skip_stop_F();
  root->tweet_off_F();
  kinshi_F();
  if (auto* medal = root->child("footer").child("f_medal").as<MedalButton>()) medal->kinshi_F();
  root->set("game_joutai", "kinshi");
  if (auto* level_up = root->child("panel_himitsu").child("lvl_up").as<LevelUpButton>())
    level_up->kinshi_F();
  // The root takes over the count before its own timeline is sent away from the secret mode.
  root->set("takarabako_i", root->child("all_himitsu").get("takarabako_i"));
  root->goto_and_play("tsuujou_on");
}

void SecretBackButton::kinshi_F() {
  // Disarming here means the button is shut without relying on the "off" frame's script, which
  // disarms it as well.
  disarm_button(*this, "modoru_btn");
  goto_and_stop("off");
}

void SecretBackButton::draw(rt::Canvas& c) const {
  // The tests run from the highest frame down: frame 20 gets the dark pressed plate, frame 14 the
  // armed one, and frame 6 falls through to the disabled colour.
  const int f = current_frame();
  const char* caption = in_language(*this, "◀ もどる", "◀ BACK");
  if (f >= kPush)
    draw_plate(c, kBackBox, {palette::kButtonDark, palette::kWhite, 20, true}, caption);
  else if (f >= kOn)
    draw_plate(c, kBackBox, {palette::kLightBlue, palette::kInk, 20}, caption);
  else
    draw_plate(c, kBackBox, {palette::kDisabled, palette::kInk, 20}, caption);
}

SecretBackButton* secret_back_button(rt::Clip& root) {
  return root.child("panel_himitsu").child("modoru").as<SecretBackButton>();
}

std::optional<rt::Rect> SecretBackButton::art_bounds() const { return kBackBox; }

}  // namespace game
