/*
 * Switches fast-forward on and off by changing the root's frame rate between fps_fff and fps_org.
 * The button moves between "on" and "on_push", and the script of the frame it lands on arms that
 * state's own touch area for the opposite switch. While "on_push" lasts, the child SkipMark blinks
 * and ticks on its own timeline.
 */
#include "screens/skip_button.h"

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
// "off" covers 1 to 5, "on" 6 to 11 and "on_push" 12 to 17; the children's spans and draw rely on
// the same borders.
constexpr int kOn = 6, kOnPush = 12, kFrames = 17;
constexpr int kMarkFrames = 20;
}  // namespace

// Each state has its own button, made afresh whenever the state is entered.
const rt::ClipTable& SkipButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSkipButton;
    t.frames = kFrames;
    t.labels = {{"off", 1}, {"on", kOn}, {"on_push", kOnPush}};
    t.scripts = {
        {1, run(&SkipButton::hide)},
        {kOn, run(&SkipButton::offer_skip)},
        {kOnPush, run(&SkipButton::offer_normal)},
    };
    t.children = {
        ChildSpec{"skip_btn", cls::kFooterSlot, kOn, kOnPush - 1},
        ChildSpec{"skip_push_btn", cls::kFooterSlot, kOnPush, kFrames},
        ChildSpec{"tenmetsu", cls::kSkipMark, kOnPush, kFrames},
    };
    return t;
  }();
  return t;
}

void SkipButton::hide() { stop(); }

// Does not stop the clip itself: the state holds because it is entered with goto_and_stop. Left
// playing, the clip would run from "on" into "on_push".
void SkipButton::offer_skip() {
  arm_button(*this, "skip_btn", [this] { skip_on_F(); });
}

void SkipButton::offer_normal() {
  arm_button(*this, "skip_push_btn", [this] { skip_off_F(); });
}

// Neither switch touches fps_i: only skip_stop_F and the end of a turn do.
void SkipButton::skip_on_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->set_frame_rate(root->fps_fff);
  // Disarmed before the jump, so the old area cannot fire again on its way out.
  disarm_button(*this, "skip_btn");
  goto_and_stop("on_push");
}

void SkipButton::skip_off_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->set_frame_rate(root->fps_org);
  disarm_button(*this, "skip_push_btn");
  goto_and_stop("on");
}

std::optional<rt::Rect> SkipButton::art_bounds() const {
  // The hidden button reports no picture of its own, in step with draw, which paints nothing on
  // those frames.
  if (current_frame() < kOn) return std::nullopt;
  return kFooterSlot;
}

void SkipButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kOn) return;
  if (f < kOnPush)
    draw_footer_plate(c, palette::kButton, palette::kInk,
                      in_language(*this, "▶▶スキップ", "▶▶SKIP"));
  else
    draw_footer_plate(c, palette::kAccent, palette::kWhite, "▶▶", true);
}

// ---- the blinking mark ---------------------------------------------------------

const rt::ClipTable& SkipMark::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSkipMark;
    t.frames = kMarkFrames;
    // The tick falls on frame 11, just as the ring goes dark after frames 1 to 10, so one pass of
    // 20 frames gives one sound.
    t.scripts = {{1, run(&SkipMark::begin)}, {11, run(&SkipMark::tick)}};
    return t;
  }();
  return t;
}

void SkipMark::begin() {
  // The mark sits on the same slot as "skip_push_btn"; if it took touches it could catch the tap
  // meant to end fast-forward.
  set_takes_touches(false);
  set_children_take_touches(false);
}

void SkipMark::tick() {
  if (GameRoot* root = root_of(*this)) root->se_F("skip");
}

// A ring that lights for the first half of each pass.
void SkipMark::draw(rt::Canvas& c) const {
  if (current_frame() > kMarkFrames / 2) return;
  const rt::Rect& b = kFooterSlot;
  c.rounded_rect(b.x - 3, b.y - 3, b.w + 6, b.h + 6, 14);
  c.stroke(palette::kGold, 4);
}

void register_skip_button(rt::ClipRegistry& r) {
  r.add<SkipButton>();
  r.add<SkipMark>();
}

}  // namespace game
