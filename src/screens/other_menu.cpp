/*
 * Opens and closes the footer's menu window by moving one clip between a closed, a barred and an
 * open stretch of frames. Opening sets game_joutai to "sonota" and jumps to "oshikomi", whose
 * children bring in the shade, the window, the list and two ways to close. Closing puts
 * game_joutai back to the state that fits the current mode and returns to "stay", which takes
 * those children away.
 */
#include "screens/other_menu.h"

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
// These split the clip into closed (1 to 5), barred (6 to 11) and open (12 to 17); the children's
// spans and draw() both rest on the same limits.
constexpr int kOff = 6, kOshikomi = 12, kMenuFrames = 17;
// The window, centred over the play area, in the button's own space (the last
// place on the bar); the list lies on it.
constexpr rt::Placement kMenuWindowAt{-192, -370};
}  // namespace

// ---- the other button ------------------------------------------------------------

// The open window shades the whole stage; only its own buttons stay live.
const rt::ClipTable& OtherButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kOtherButton;
    t.frames = kMenuFrames;
    t.labels = {{"stay", 1}, {"off", kOff}, {"oshikomi", kOshikomi}};
    t.scripts = {
        {1, run(&OtherButton::closed)},
        {kOff, run(&OtherButton::barred)},
        {kOshikomi, run(&OtherButton::opened)},
    };
    // sonota_btn ends on frame 11 and sonota_btn_push takes its place from 12, so the bar's button
    // opens the menu in one state and closes it in the other. The window's top right corner is at
    // (-192 + 200, -370 - 290) = (8, -660), which puts close_btn 28 inside both edges.
    t.children = {
        ChildSpec{"sonota_btn", cls::kFooterSlot, 1, kOshikomi - 1},
        ChildSpec{"shade", cls::kStageShade, kOshikomi, kMenuFrames},
        ChildSpec{"window", cls::kMenuWindow, kOshikomi, kMenuFrames, kMenuWindowAt},
        ChildSpec{"list", cls::kMenuList, kOshikomi, kMenuFrames, kMenuWindowAt},
        ChildSpec{"sonota_btn_push", cls::kFooterSlot, kOshikomi, kMenuFrames},
        ChildSpec{"close_btn", cls::kCloseButton, kOshikomi, kMenuFrames, {-20, -632}},
    };
    return t;
  }();
  return t;
}

void OtherButton::closed() {
  stop();
  // Needed on each return to "stay": the open frames drop this child, and "off" takes its click
  // away.
  arm_button(*this, "sonota_btn", [this] { click_F(); });
  if (GameRoot* root = root_of(*this))
    root->set_back_handler("sonota", *this, [this] { click_close_F(); });
}

// The touch area is still present on frames 6 to 11, so greying the plate alone would leave it
// live.
void OtherButton::barred() { disarm_button(*this, "sonota_btn"); }

void OtherButton::opened() {
  arm_button(*this, "sonota_btn_push", [this] { click_close_F(); });
  arm_button(*this, "close_btn", [this] { click_close_F(); });
}

void OtherButton::click_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  // The name must match the one closed() registers its back handler under, so that the back key
  // closes the menu.
  root->set("game_joutai", "sonota");
  goto_and_stop("oshikomi");
}

void OtherButton::click_close_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  // Any mode other than "tsuujou" is taken as the secret one and restores "himitsu".
  root->set("game_joutai", root->mode_i == "tsuujou" ? "tsuujou" : "himitsu");
  goto_and_stop("stay");
}

std::optional<rt::Rect> OtherButton::art_bounds() const { return kFooterSlot; }

void OtherButton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const char* caption = in_language(*this, "≡メニュー", "≡MENU");
  if (f < kOff)
    draw_footer_plate(c, palette::kButton, palette::kInk, caption);
  else if (f < kOshikomi)
    draw_footer_plate(c, palette::kDisabled, palette::kInk, caption);
  else
    draw_footer_plate(c, palette::kButtonDark, palette::kWhite, caption, true);
}

// ---- registration ------------------------------------------------------------------

void register_other_menu(rt::ClipRegistry& r) {
  r.add<OtherButton>();
  // Centred on its origin, which the list shares: the list reaches 187 to each side and 228 down,
  // within the card's 200 and 290.
  register_card(r, cls::kMenuWindow, {{-200, -290, 400, 580}, palette::kPaper, "メニュー", "MENU"});
}

}  // namespace game
