/*
 * Opens and closes the card with the music and effects switches from one place in the footer.
 * Frames 1 to 6 are the closed state and 7 to 12 the open one, each with its own touch area that
 * leads to the other. The areas are armed for the press, not the click, by the script of the frame
 * entered.
 */
#include "screens/sound_button.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/footer.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kOn = 7, kFrames = 12;
}  // namespace

const rt::ClipTable& SoundButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSoundButton;
    t.frames = kFrames;
    t.labels = {{"stay", 1}, {"on", kOn}};
    t.scripts = {{1, run(&SoundButton::closed)}, {kOn, run(&SoundButton::opened)}};
    // The card exists only on the open frames, so going back to "stay" removes it and its
    // switches.
    t.children = {
        ChildSpec{"sound_btn", cls::kFooterSlot, 1, kOn - 1},
        ChildSpec{"bgm_se", cls::kSoundSwitches, kOn, kFrames},
        ChildSpec{"sound_on_btn", cls::kFooterSlot, kOn, kFrames},
    };
    return t;
  }();
  return t;
}

void SoundButton::closed() {
  stop();
  arm_button_press(*this, "sound_btn", [this] { click_on_F(); });
}

void SoundButton::opened() {
  arm_button_press(*this, "sound_on_btn", [this] { click_off_F(); });
}

void SoundButton::click_on_F() {
  // Only the sound needs the root; the card opens or closes even without one.
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  disarm_button_press(*this, "sound_btn");
  goto_and_stop("on");
}

void SoundButton::click_off_F() {
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  disarm_button_press(*this, "sound_on_btn");
  // Landing on frame 1 runs closed, which arms "sound_btn" again for the next opening.
  goto_and_stop("stay");
}

void SoundButton::draw(rt::Canvas& c) const {
  const bool open = current_frame() >= kOn;
  const char* caption = in_language(*this, "♪サウンド", "♪SOUND");
  if (open)
    draw_footer_plate(c, palette::kGood, palette::kWhite, caption, true);
  else
    draw_footer_plate(c, palette::kButton, palette::kInk, caption);
}

// ---- the switches' card ----------------------------------------------------------

const rt::ClipTable& SoundSwitches::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSoundSwitches;
    // The card reaches from y = -190 to -56, so the switches at -154 and -92 sit 36 from its top
    // and bottom edges.
    t.children = {
        ChildSpec{"bgm", cls::kMusicToggle, 1, 1, {0, -154}},
        ChildSpec{"se", cls::kEffectsToggle, 1, 1, {0, -92}},
    };
    return t;
  }();
  return t;
}

void SoundSwitches::draw(rt::Canvas& c) const {
  c.rounded_rect(kCard.x, kCard.y, kCard.w, kCard.h, 14);
  c.fill(palette::kPaper, true);
  c.stroke(palette::kInk, 2);
  // A tail pointing down at the button.
  c.move_to(-12, kCard.y + kCard.h);
  // The tip lies at -190 + 134 + 14 = -42, above the button's top edge at -25. The tail is filled
  // after the card's outline is stroked, so it covers the line where the two meet.
  c.line_to(0, kCard.y + kCard.h + 14);
  c.line_to(12, kCard.y + kCard.h);
  c.close_path();
  c.fill(palette::kPaper);
}

void register_sound_button(rt::ClipRegistry& r) {
  r.add<SoundButton>();
  r.add<SoundSwitches>();
}

}  // namespace game
