/*
 * Runs the two footer screens, transfer and inquiry, from one clip class whose differences come
 * from a Kind record. A screen rests at "stay" with no children; a jump to "on" builds the shade,
 * window, note and buttons, and opened() then records the open state in game_joutai and arms the
 * buttons. Closing sets game_joutai to "sonota", the state of the menu still lying underneath, and
 * returns to "stay". The back handler is registered under the same open-state name that opened()
 * sets, so the two must stay equal.
 */
#include "screens/later_screens.h"

#include "clips/palette.h"
#include "online/inquiry.h"
#include "root/game_root.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kStay = 2, kOn = 13, kFrames = 14;
// Centred on the stage, in the footer's space; the shade covers the menu under it.
constexpr double kCentreX = 240, kCentreY = -340;
constexpr rt::Placement kWindowAt{kCentreX, kCentreY};
constexpr rt::Placement kCancelAt{kCentreX, kCentreY + 85};
// Measured from the window's centre: the window reaches 200 right and 150 up, so this centre lies
// 24 inside both edges of its top right corner.
constexpr rt::Placement kCloseAt{kCentreX + 176, kCentreY - 126};
constexpr rt::Placement kOkAt{kCentreX, kCentreY + 20};
constexpr rt::Rect kWindowBox{-200, -150, 400, 300};
}  // namespace

// The transfer screen has no close button of its own: its close area takes no
// tap there, and the communicating icon dims it.
const LaterScreen::Kind& LaterScreen::transfer_kind() {
  // Static because each screen keeps a reference to its Kind, and table() tells the kinds apart by
  // address.
  static const Kind k{cls::kTransferScreen, cls::kTransferWindow, "sonota_hikitsugi", false};
  return k;
}

const LaterScreen::Kind& LaterScreen::inquiry_kind() {
  static const Kind k{cls::kInquiryScreen, cls::kInquiryWindow, "sonota_toiawase", true};
  return k;
}

const rt::ClipTable& LaterScreen::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    rt::ClipTable t;
    t.class_name = k.class_name;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {{1, run(&LaterScreen::first_rest)}, {kOn, run(&LaterScreen::opened)}};
    t.children = {
        ChildSpec{"shade", cls::kStageShade, kOn, kFrames},
        ChildSpec{"window", k.window_cls, kOn, kFrames, kWindowAt},
        ChildSpec{"note", cls::kLaterNote, kOn, kFrames, kWindowAt},
        ChildSpec{"cancel_btn", cls::kCancelButton, kOn, kFrames, kCancelAt},
        ChildSpec{"cancel_txt", cls::kCloseCaption, kOn, kFrames, kCancelAt},
    };
    // The inquiry screen: its OK opens the form in the browser.
    if (k.close_box) {
      // opened() arms these two under the same close_box test; both places must agree, or it would
      // look for buttons that were not built.
      t.children.push_back(ChildSpec{"close_btn", cls::kCloseButton, kOn, kFrames, kCloseAt});
      t.children.push_back(ChildSpec{"ok_btn", cls::kOkButton, kOn, kFrames, kOkAt});
    }
    return t;
  };
  static const rt::ClipTable transfer = build(transfer_kind());
  static const rt::ClipTable inquiry = build(inquiry_kind());
  // The comparison is by address, not by fields, so a copy of the transfer Kind would get the
  // inquiry table.
  return &kind == &transfer_kind() ? transfer : inquiry;
}

void LaterScreen::first_rest() {
  goto_and_stop("stay");
  if (GameRoot* root = root_of(*this))
    root->set_back_handler(kind_.open_state, *this, [this] { close_F(); });
}

void LaterScreen::opened() {
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", kind_.open_state);
  // Arming waits for frame 13 because the buttons do not exist on earlier frames.
  arm_button(*this, "cancel_btn", [this] { close_F(); });
  if (kind_.close_box) {
    arm_button(*this, "close_btn", [this] { close_F(); });
    arm_button(*this, "ok_btn", [this] { open_form_F(); });
  }
}

void LaterScreen::open_form_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  OpenInquiryForm(*root);
  root->set("game_joutai", "sonota");
  goto_and_stop("stay");
}

void LaterScreen::close_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->set("game_joutai", "sonota");
  goto_and_stop("stay");
}

void register_later_screens(rt::ClipRegistry& r) {
  // k is a pointer to a static Kind and is captured by value, so the factory stays valid after the
  // loop ends.
  for (const LaterScreen::Kind* k : {&LaterScreen::transfer_kind(), &LaterScreen::inquiry_kind()})
    r.add(k->class_name, [k] { return std::make_shared<LaterScreen>(*k); });
  register_card(r, cls::kTransferWindow,
                {kWindowBox, palette::kPaper, "データ引き継ぎ", "DATA TRANSFER"});
  register_card(r, cls::kInquiryWindow,
                {kWindowBox, palette::kPaper, "お問い合わせ", "CONTACT US"});
  register_caption(r, cls::kLaterNote,
                   {"この画面はまだ準備中です。",
                    "This screen is not ready yet.",
                    {-180, -80, 360, 110},
                    {20, palette::kInk, rt::Align::kCenter, false}});
  register_caption(
      r, cls::kCloseCaption,
      {"とじる", "Close", {-70, -26, 140, 52}, {22, palette::kInk, rt::Align::kCenter, true}});
}

}  // namespace game
