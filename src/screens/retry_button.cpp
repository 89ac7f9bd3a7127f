/*
 * Runs the footer button that deals again, together with the glow that blinks around it. The frame
 * number is the button's whole state: frame scripts arm or disarm the touch area "retry_btn", and
 * draw picks the plate's colours from the same number. A click goes to click_F, which resets the
 * deal's values on the root, starts the curtain and leaves the button barred.
 */
#include "screens/retry_button.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/sound.h"
#include "screens/footer.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
// Frames 4 to 16 show the lit plate, the rest the disabled one. "off" (17) is only passed through:
// its script moves on to 18 and stays there.
constexpr int kOn = 4, kTenmetsu = 9, kOff = 17, kOffStay = 18, kFrames = 20;
constexpr int kGlowFrames = 12;
}  // namespace

const rt::ClipTable& RetryButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kRetryButton;
    t.frames = kFrames;
    t.labels = {{"on", kOn}, {"tenmetsu", kTenmetsu}, {"off", kOff}, {"off_stay", kOffStay}};
    t.scripts = {
        {1, run(&RetryButton::rest)},
        {kOn, run(&RetryButton::offer)},
        {kTenmetsu, run(&RetryButton::offer)},
        {kOff, run(&RetryButton::barred)},
    };
    // The glow lives on frames 9 to 16 only, so leaving "tenmetsu" for "off" takes it away without
    // further code. The touch area spans all 20 frames, so barred can still reach it on 17.
    t.children = {
        ChildSpec{"hikari", cls::kRetryGlow, kTenmetsu, kOff - 1},
        ChildSpec{"retry_btn", cls::kFooterSlot, 1, kFrames},
    };
    return t;
  }();
  return t;
}

void RetryButton::rest() { stop(); }

// Serves both "on" and "tenmetsu", so a jump straight to either one leaves the button armed.
void RetryButton::offer() {
  arm_button(*this, "retry_btn", [this] { click_F(); });
}

void RetryButton::barred() {
  disarm_button(*this, "retry_btn");
  goto_and_stop("off_stay");
}

// Silence first, so nothing of the old deal plays over the push sound.
void RetryButton::click_F() {
  // Without a root nothing happens at all, and the button keeps its state.
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->platform().sound.stop_all();
  root->se_F("f_push");
  root->bgm_F("lvl0");
  root->set("quorrel_chu", 0);
  auto skip = root->child("footer").child("f_skip");
  skip.goto_and_stop("off");
  root->set("panel_zumi_i", 0);
  root->set("junban", rt::Value::list());
  root->tweet_off_F();
  root->child("maku").goto_and_play("retry");
  skip.goto_and_stop("off");
  // Fast-forward may have changed the running rate, so both the rate and fps_i, the root's record
  // of it, go back to fps_org together.
  root->set_frame_rate(root->fps_org);
  root->fps_i = root->fps_org;
  stop_untapped_panels(*root, "kinshi");
  // Landing on "off" runs barred, which disarms the click, so a second tap cannot start another
  // deal.
  goto_and_stop("off");
}

std::optional<rt::Rect> RetryButton::art_bounds() const { return kFooterSlot; }

void RetryButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const char* caption = in_language(*this, "↻リトライ", "↻RETRY");
  if (f >= kOn && f < kOff)
    draw_footer_plate(c, palette::kButton, palette::kInk, caption);
  else
    draw_footer_plate(c, palette::kDisabled, palette::kInk, caption);
}

// ---- the glow ----------------------------------------------------------------

const rt::ClipTable& RetryGlow::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kRetryGlow;
    t.frames = kGlowFrames;
    t.scripts = {{1, run(&RetryGlow::begin)}};
    return t;
  }();
  return t;
}

void RetryGlow::begin() { set_takes_touches(false); }

void RetryGlow::draw(rt::Canvas& c) const {
  // Lit on frames 1 to 6 and dark on 7 to 12, which makes the blink as the clip loops.
  if (current_frame() > kGlowFrames / 2) return;
  const rt::Rect& b = kFooterSlot;
  c.rounded_rect(b.x - 4, b.y - 4, b.w + 8, b.h + 8, 15);
  c.stroke(palette::kGold, 5);
}

void register_retry_button(rt::ClipRegistry& r) {
  r.add<RetryButton>();
  r.add<RetryGlow>();
}

}  // namespace game
