/*
 * Switches the game into the secret mode and back with a single footer button whose frame decides
 * both its picture and what a tap does. Playing from "on" saves the medal flag on the way and
 * rests at "on_stay", where a tap starts the press. The press halts on frame 34 until the clip is
 * moved on to "push_stay", where the same touch area is armed for the way back. Leaving is handed
 * to the secret panel's back button, and this button then goes to "off". The badge reads the saved
 * flag once, when it is built.
 */
#include "screens/medal_button.h"

#include <algorithm>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "screens/footer.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"
#include "secret/back_button.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kOn = 2, kOnStay = 15, kPush = 20, kPushEnd = 34, kPushStay = 35, kOff = 38;
constexpr int kFrames = 40;
}  // namespace

// "on" (2 to 15) brings the button in; "push" (20 to 34) is the press.
const rt::ClipTable& MedalButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kMedalButton;
    t.frames = kFrames;
    t.labels = {{"on", kOn},
                {"on_stay", kOnStay},
                {"push", kPush},
                {"push_stay", kPushStay},
                {"off", kOff}};
    t.scripts = {
        {1, run(&MedalButton::hide)},
        {7, run(&MedalButton::mark_medals_waiting)},
        {kOnStay, run(&MedalButton::lead_to_secret)},
        {kPushEnd, run(&MedalButton::pressed)},
        {kPushStay, run(&MedalButton::lead_back)},
        {kOff, run(&MedalButton::barred)},
    };
    // Both children last from frame 2 to 40, through every visible state, so a handler armed in
    // one state has to be taken off before another state begins.
    t.children = {
        ChildSpec{"medal_btn", cls::kFooterSlot, kOn, kFrames},
        ChildSpec{"get_ari_mark", cls::kMedalBadge, kOn, kFrames},
    };
    return t;
  }();
  return t;
}

void MedalButton::hide() { stop(); }

// Every showing marks the medals as waiting, so the badge shows on the next build.
void MedalButton::mark_medals_waiting() {
  if (GameRoot* root = root_of(*this)) root->save_F("S_medal", "get_ari", 1);
}

void MedalButton::lead_to_secret() {
  stop();
  // Armed only on frame 15, so a tap does nothing while the button is still growing in.
  arm_button(*this, "medal_btn", [this] { click_F(); });
}

void MedalButton::pressed() { stop(); }

void MedalButton::lead_back() {
  stop();
  active_F();
}

void MedalButton::barred() {
  stop();
  disarm_button(*this, "medal_btn");
}

void MedalButton::click_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->skip_stop_F();
  // Disarmed before the press plays, so a second tap cannot start the change again while it is
  // under way.
  disarm_button(*this, "medal_btn");
  goto_and_play("push");
  root->child("maku").goto_and_play("on");
  root->tweet_off_F();
  root->child("footer").child("retry").goto_and_stop("off");
  stop_untapped_panels(*root, "kinshi");
}

// The way back is the secret panel's own leave routine.
void MedalButton::modoru_F() {
  GameRoot* root = root_of(*this);
  if (SecretBackButton* back = root ? secret_back_button(*root) : nullptr)
    back->kyoutsuu_F();
  else
    rt::trace("f_medal: no secret panel to leave the secret mode by");
  // Reached whether or not a back button was found; the script on "off" then disarms the touch
  // area, so the way back can be taken only once per arming.
  goto_and_stop("off");
}

void MedalButton::active_F() {
  arm_button(*this, "medal_btn", [this] { modoru_F(); });
}

// Removes the click without changing frame, so the BACK picture stays up; active_F() arms it
// again.
void MedalButton::kinshi_F() { disarm_button(*this, "medal_btn"); }

// ---- picture -----------------------------------------------------------------

std::optional<rt::Rect> MedalButton::art_bounds() const {
  if (current_frame() < kOn) return std::nullopt;
  return kFooterSlot;
}

void MedalButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kOn) return;
  const char* secret = in_language(*this, "★ひみつ", "★SECRET");
  if (f < kOnStay) {  // growing in
    // Counts frames from 1 over a span of 14: frame 2 gives 1/14, raised to the 0.1 floor, and
    // frame 8 gives 7/14 = 0.5. Frame 14 reaches 13/14, and the next branch draws full size from
    // frame 15.
    const double s = std::clamp((f - kOn + 1) / double(kOnStay - kOn + 1), 0.1, 1.0);
    c.save();
    c.transform(rt::Matrix::scale(s, s));
    draw_footer_plate(c, palette::kGold, palette::kInk, secret);
    c.restore();
  } else if (f < kPush) {
    draw_footer_plate(c, palette::kGold, palette::kInk, secret);
  } else if (f < kPushStay) {
    draw_footer_plate(c, palette::kButtonDark, palette::kWhite, secret, true);
  } else if (f < kOff) {
    draw_footer_plate(c, palette::kLightBlue, palette::kInk,
                      in_language(*this, "◀もどる", "◀BACK"));
  } else {
    draw_footer_plate(c, palette::kDisabled, palette::kInk, secret);
  }
}

// ---- badge -------------------------------------------------------------------

const rt::ClipTable& MedalBadge::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kMedalBadge;
    t.frames = 2;
    t.labels = {{"get_ari", 2}};
    t.scripts = {{1, run(&MedalBadge::pick)}};
    return t;
  }();
  return t;
}

void MedalBadge::pick() {
  // The badge lies on the button, so it gives up touches to leave the tap to medal_btn.
  set_takes_touches(false);
  GameRoot* root = root_of(*this);
  // The 1 matches what mark_medals_waiting() saves; with no root, or any other value, the badge
  // rests on frame 1 and draws nothing.
  if (root && root->S_medal().get("get_ari") == rt::Value(1))
    goto_and_stop("get_ari");
  else
    stop();
}

void MedalBadge::draw(rt::Canvas& c) const {
  if (current_label() != "get_ari") return;
  c.circle(38, -22, 10);
  c.fill(palette::kAccent, true);
  c.stroke(palette::kWhite, 2);
  // The text box is centred on the circle: 28 + 10 = 38 across and -32 + 10 = -22 down.
  draw_centred_text(c, "!", {28, -32, 20, 20}, {15, palette::kWhite, rt::Align::kCenter, true});
}

void register_medal_button(rt::ClipRegistry& r) {
  r.add<MedalButton>();
  r.add<MedalBadge>();
}

}  // namespace game
