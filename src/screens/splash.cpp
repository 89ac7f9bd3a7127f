/*
 * Plays a 252-frame splash that a press anywhere on the stage can cut short. Frame 1 clears
 * skip_on and arms the stage-sized child; after that either skip() or end() sends the root's
 * "maku_s" to "on". draw() works out the opacity of both names from the current frame alone, so it
 * keeps no state of its own.
 */
#include "screens/splash.h"

#include <algorithm>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

// The whole stage is the skip button.
const rt::ClipTable& Splash::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSplash;
    t.frames = kFrames;
    t.scripts = {{1, run(&Splash::begin)}, {kFrames, run(&Splash::end)}};
    t.children = {ChildSpec{"skip_btn", cls::kSplashSkipArea, 1, kFrames}};
    return t;
  }();
  return t;
}

Splash::Splash() : rt::Clip(table()) { bind("skip_on", skip_on); }

void Splash::begin() {
  arm_button(*this, "skip_btn", [this] { skip(); });
  skip_on = 0;
}

void Splash::skip() {
  // The timeline is not stopped here, so end() can still run later; this flag makes it return
  // right after its stop().
  skip_on = 1;
  if (GameRoot* root = root_of(*this)) root->child("maku_s").goto_and_play("on");
  disarm_button(*this, "skip_btn");
}

// The end starts the curtain unless a skip already did; a tap after the end
// finds the skip disarmed, so the curtain starts once either way.
void Splash::end() {
  stop();
  if (skip_on != 0) return;
  disarm_button(*this, "skip_btn");
  if (GameRoot* root = root_of(*this)) root->child("maku_s").goto_and_play("on");
}

std::optional<rt::Rect> Splash::art_bounds() const {
  return rt::Rect{0, 0, rt::kStageWidth, rt::kStageHeight};
}

// The maker's name fades in, holds and fades out; the game's name follows.
void Splash::draw(rt::Canvas& c) const {
  c.rect(-400, -600, 1280, 2000);
  c.fill(palette::kWhite);
  const int f = current_frame();
  auto fade = [f](int from, int to) {
    // Both ramps last 20 frames and the smaller one wins. For fade(1, 120), frame 11 gives 10/20 =
    // 0.5, frames 21 to 100 give 1, and frame 110 is back at 0.5.
    const double in = std::clamp((f - from) / 20.0, 0.0, 1.0);
    const double out = std::clamp((to - f) / 20.0, 0.0, 1.0);
    return std::min(in, out);
  };
  if (double a = fade(1, 120); a > 0) {
    c.begin_group();
    draw_centred_text(c, "Orvinde", {0, 330, 480, 70},
                      {52, palette::kInk, rt::Align::kCenter, true});
    draw_centred_text(c, "presents", {0, 405, 480, 30},
                      {20, palette::kDisabled, rt::Align::kCenter});
    c.end_group(a);
  }
  // The range ends 40 frames past the last one, at 292, so on frame 252 the outward ramp is still
  // clamped to 1 and the name stays opaque when the clip stops.
  if (double a = fade(125, kFrames + 40); a > 0) {
    c.begin_group();
    c.rounded_rect(90, 300, 300, 200, 24);
    c.fill(palette::kPanelBack);
    draw_centred_text(c, "QUORREL\nBOX", {90, 300, 300, 200},
                      {46, palette::kWhite, rt::Align::kCenter, true});
    c.end_group(a);
  }
  draw_centred_text(c, in_language(*this, "タップでスキップ", "Tap to skip"), {0, 720, 480, 30},
                    {18, palette::kDisabled, rt::Align::kCenter});
}

void register_splash(rt::ClipRegistry& r) {
  r.add<Splash>();
  register_hit_area(r, cls::kSplashSkipArea, {0, 0, rt::kStageWidth, rt::kStageHeight});
}

}  // namespace game
