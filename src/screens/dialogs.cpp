#include "screens/dialogs.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/text_field.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {

// Centred on the stage, in the dialog's own space (the stage's).
constexpr rt::Placement kWindowAt{240, 400};
constexpr rt::Placement kCloseAt{412, 278};
constexpr int kStay = 2;

// A dialog is seen only while it is open; at rest it is hidden with
// everything in it, so its buttons keep their clicks but take no taps.
void show(rt::Clip& dialog, bool open) { dialog.set_visible(open); }

}  // namespace

// ---- OKダイアログall_51 --------------------------------------------------------

// The buttons live on every frame: a click armed at one opening survives
// until its own handler takes it off.
const rt::ClipTable& MessageDialog::table() {
  static const rt::ClipTable t = [] {
    constexpr int kOn = 15;
    rt::ClipTable t;
    t.class_name = cls::kMessageDialog;
    t.frames = kOn;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {
        {1, run(&MessageDialog::first_rest)},
        {kStay, run(&MessageDialog::hidden)},
        {kOn, run(&MessageDialog::opened)},
    };
    t.children = {
        ChildSpec{"shade", cls::kStageShade, 1, kOn},
        ChildSpec{"window", cls::kDialogWindow, 1, kOn, kWindowAt},
        ChildSpec{"error_txt", cls::kMessageText, 1, kOn},
        ChildSpec{"ok_btn", cls::kOkButton, 1, kOn, {240, 490}},
        ChildSpec{"close_btn", cls::kCloseButton, 1, kOn, kCloseAt},
    };
    return t;
  }();
  return t;
}

void MessageDialog::set_message(const std::string& text) {
  if (auto* field = child("error_txt").as<rt::TextField>()) field->set_text(text);
}

void MessageDialog::first_rest() { goto_and_stop("stay"); }

void MessageDialog::hidden() { show(*this, false); }

void MessageDialog::opened() {
  show(*this, true);
  arm_button(*this, "ok_btn", [this] { ok(); });
  arm_button(*this, "close_btn", [this] { close(); });
}

void MessageDialog::ok() {
  if (GameRoot* root = root_of(*this)) root->se_F("egg_go");
  disarm_button(*this, "ok_btn");
  goto_and_stop("stay");
}

void MessageDialog::close() {
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  disarm_button(*this, "close_btn");
  goto_and_stop("stay");
}

// ---- 閉じるダイアログall_46 and タイトルへ戻るダイアログall_142 ------------------

namespace {

void quit_app(GameRoot& root) {
  if (root.platform().exit_app) root.platform().exit_app();
}

// The curtain freezes the deal and ends on the title, which takes the play
// screen away; the dialog itself is left as it is.
void back_to_title(GameRoot& root) {
  root.se_F("egg_go");
  root.skip_stop_F();
  root.child("maku_s").goto_and_play("on_back");
}

}  // namespace

const ConfirmDialog::Kind& ConfirmDialog::quit_kind() {
  static const Kind k{cls::kExitDialog, cls::kQuitQuestion, "title_gamen", "dialog", quit_app};
  return k;
}

const ConfirmDialog::Kind& ConfirmDialog::title_kind() {
  static const Kind k{cls::kTitleDialog, cls::kTitleQuestion, "tsuujou", "dialog_title",
                      back_to_title};
  return k;
}

// Captions come with each opening, so they show the language of that moment.
const rt::ClipTable& ConfirmDialog::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    constexpr int kOn = 7, kFrames = 12;
    constexpr rt::Placement kOkAt{150, 490}, kNoAt{330, 490};
    rt::ClipTable t;
    t.class_name = k.class_name;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {
        {1, run(&ConfirmDialog::first_rest)},
        {kStay, run(&ConfirmDialog::hidden)},
        {kOn, run(&ConfirmDialog::opened)},
    };
    t.children = {
        ChildSpec{"shade", cls::kStageShade, 1, kFrames},
        ChildSpec{"window", cls::kDialogWindow, 1, kFrames, kWindowAt},
        ChildSpec{"question", k.question_cls, kOn, kFrames, kWindowAt},
        ChildSpec{"ok_btn", cls::kOkButton, 1, kFrames, kOkAt},
        ChildSpec{"cancel_btn", cls::kCancelButton, 1, kFrames, kNoAt},
        ChildSpec{"no_txt", cls::kNoCaption, kOn, kFrames, kNoAt},
        ChildSpec{"close_btn", cls::kCloseButton, 1, kFrames, kCloseAt},
    };
    return t;
  };
  static const rt::ClipTable quit = build(quit_kind());
  static const rt::ClipTable title = build(title_kind());
  return &kind == &quit_kind() ? quit : title;
}

void ConfirmDialog::first_rest() {
  shift_down(*this);
  goto_and_stop("stay");
}

void ConfirmDialog::hidden() {
  show(*this, false);
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", kind_.rest_state);
}

void ConfirmDialog::opened() {
  show(*this, true);
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", kind_.open_state);
  arm_button(*this, "ok_btn", [this] {
    if (GameRoot* root = root_of(*this)) kind_.on_ok(*root);
  });
  arm_button(*this, "cancel_btn", [this] { cancel(); });
  arm_button(*this, "close_btn", [this] { cancel(); });
}

void ConfirmDialog::cancel() {
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  goto_and_stop("stay");
}

// ---- registration ----------------------------------------------------------------

void register_dialogs(rt::ClipRegistry& r) {
  r.add<MessageDialog>();
  for (const ConfirmDialog::Kind* k : {&ConfirmDialog::quit_kind(), &ConfirmDialog::title_kind()})
    r.add(k->class_name, [k] { return std::make_shared<ConfirmDialog>(*k); });
  register_card(r, cls::kDialogWindow, {{-200, -150, 400, 300}, palette::kPaper, "", ""});
  // Below the close button's corner and above the OK button.
  register_text(r, cls::kMessageText, {60, 306, 360, 152},
                {20, palette::kInk, rt::Align::kCenter, false});
  const rt::TextStyle question{24, palette::kInk, rt::Align::kCenter, true};
  register_caption(r, cls::kQuitQuestion,
                   {"ゲームを終了しますか？", "Quit the game?", {-180, -96, 360, 110}, question});
  register_caption(
      r, cls::kTitleQuestion,
      {"タイトルへ戻りますか？", "Back to the title?", {-180, -96, 360, 110}, question});
  register_caption(
      r, cls::kNoCaption,
      {"いいえ", "No", {-70, -26, 140, 52}, {22, palette::kInk, rt::Align::kCenter, true}});
}

}  // namespace game
