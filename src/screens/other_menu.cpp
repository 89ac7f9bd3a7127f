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
constexpr int kOff = 6, kOshikomi = 12, kMenuFrames = 17;
constexpr int kStay = 2, kPreOn = 4, kOn = 16, kClosing = 20, kClosed = 25, kPanelFrames = 29;
// The windows, centred over the play area; the menu's in the button's own
// space (the last place on the bar), the how-to panel's in the bar's.
constexpr rt::Placement kMenuWindowAt{-192, -370};
constexpr rt::Placement kHowToWindowAt{240, -425};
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
    t.children = {
        ChildSpec{"sonota_btn", cls::kFooterSlot, 1, kOshikomi - 1},
        ChildSpec{"shade", cls::kStageShade, kOshikomi, kMenuFrames},
        ChildSpec{"window", cls::kMenuWindow, kOshikomi, kMenuFrames, kMenuWindowAt},
        ChildSpec{"sonota_btn_push", cls::kFooterSlot, kOshikomi, kMenuFrames},
        ChildSpec{"close_btn", cls::kCloseButton, kOshikomi, kMenuFrames, {-20, -632}},
    };
    return t;
  }();
  return t;
}

void OtherButton::closed() {
  stop();
  arm_button(*this, "sonota_btn", [this] { click_F(); });
  if (GameRoot* root = root_of(*this))
    root->set_back_handler("sonota", *this, [this] { click_close_F(); });
}

void OtherButton::barred() { disarm_button(*this, "sonota_btn"); }

void OtherButton::opened() {
  arm_button(*this, "sonota_btn_push", [this] { click_close_F(); });
  arm_button(*this, "close_btn", [this] { click_close_F(); });
}

void OtherButton::click_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->set("game_joutai", "sonota");
  goto_and_stop("oshikomi");
}

void OtherButton::click_close_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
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

// ---- the how-to panel --------------------------------------------------------------

// The window sits over the cube, clear of the tray: a panel tap is what
// closes it on the first deal. "off" slides it down and away through the top.
const rt::ClipTable& HowToPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kHowToPanel;
    t.frames = kPanelFrames;
    t.labels = {{"stay", kStay}, {"pre_on", kPreOn}, {"on", kOn}, {"off", kClosing}};
    t.scripts = {
        {1, run(&HowToPanel::first_pose)},
        {kOn, run(&HowToPanel::opened)},
        {kClosed, run(&HowToPanel::closed)},
        {kPanelFrames, run(&HowToPanel::rest)},
    };
    t.children = {
        ChildSpec{"window", cls::kHowToWindow, kOn, kPanelFrames - 1, kHowToWindowAt},
        ChildSpec{"ppp", cls::kHowToPicture, kOn, kPanelFrames - 1, kHowToWindowAt},
        ChildSpec{"close_btn", cls::kCloseButton, kOn, kClosing - 1, {432, -637}},
    };
    t.motion = {{kClosing}, {kPanelFrames - 1, 0, -700}};
    return t;
  }();
  return t;
}

void HowToPanel::first_pose() {
  GameRoot* root = root_of(*this);
  if (root && root->S_iroiro().get("how_to_shoki") == rt::Value(0))
    goto_and_stop("pre_on");
  else
    goto_and_stop("stay");
}

void HowToPanel::opened() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("how_to_on", 1);
  arm_button(*this, "close_btn", [this] { close_F(); });
}

void HowToPanel::closed() {
  if (GameRoot* root = root_of(*this)) root->set("how_to_on", 0);
}

void HowToPanel::rest() { goto_and_stop("stay"); }

void HowToPanel::close_F() {
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  disarm_button(*this, "close_btn");
  goto_and_play("off");
}

// ---- registration ------------------------------------------------------------------

namespace {

const char* const kRulesJa =
    "10枚のパネルを1枚ずつタップしよう。\n\n"
    "タップしたアイテムがキューブに現れ、それまでに出たアイテムが順番にもう一度動きます。\n\n"
    "タップの順番しだいで、アイテムのレベルが上がります。10個ぜんぶをMAXにできるかな？\n\n"
    "はじめての順番は30点、同じ順番は10点。";
const char* const kRulesEn =
    "Tap the ten panels one at a time.\n\n"
    "Each item you tap appears in the cube, then every item placed before it moves again, "
    "oldest first.\n\n"
    "The order of your taps decides how far each item levels up. Can you bring all ten to "
    "MAX?\n\n"
    "A new order scores 30 points, a repeated one 10.";

}  // namespace

void register_other_menu(rt::ClipRegistry& r) {
  r.add<OtherButton>();
  r.add<HowToPanel>();
  register_card(r, cls::kMenuWindow, {{-200, -290, 400, 580}, palette::kPaper, "メニュー", "MENU"});
  register_card(r, cls::kHowToWindow,
                {{-220, -240, 440, 480}, palette::kPaper, "あそびかた", "HOW TO PLAY"});
  register_caption(r, cls::kHowToPicture,
                   {kRulesJa,
                    kRulesEn,
                    {-195, -180, 390, 410},
                    {19, palette::kInk, rt::Align::kLeft, false},
                    false});
}

}  // namespace game
