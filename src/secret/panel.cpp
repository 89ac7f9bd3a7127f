/*
 * Draws a gold-edged strip with a centred title in the current language and places four child
 * clips on it, while a script on frame 1 shifts the panel down once and stops it there.
 */
#include "secret/panel.h"

#include "clips/palette.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
// Centred on the clip's origin, since -232 + 464 = 232 and -85 + 170 = 85. Both draw and
// art_bounds read it, so a resize keeps the picture and its bounds together.
constexpr rt::Rect kStrip{-232, -85, 464, 170};
}  // namespace

const rt::ClipTable& SecretPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSecretPanel;
    t.scripts = {{1, run(&SecretPanel::below_letterbox)}};
    t.children = {
        ChildSpec{"medal_gauge", secret_cls::kGauge, 1, 1, {-80, -30}},
        ChildSpec{"lvl", secret_cls::kLevelDisplay, 1, 1, {-160, 42}},
        ChildSpec{"lvl_up", secret_cls::kLevelUpButton, 1, 1, {152, -40}},
        ChildSpec{"modoru", cls::kSecretBackButton, 1, 1, {152, 44}},
    };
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
                    {-100, 20, 180, 44}, {18, palette::kGold, rt::Align::kCenter, true});
}

}  // namespace game
