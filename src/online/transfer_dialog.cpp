/*
 * Runs the title's transfer-in dialog, from the offer button through the code and password form to
 * a finished restore. The frame label is its state: "stay" shows the button, "on" the form and
 * "non" nothing. A tap on the button makes sure the device has a user id, signing up first if
 * needed, and the form then hands its checked texts to the online side. Replies may arrive after
 * the dialog or root has gone, so callbacks hold clip references and look the clips up again.
 */
#include "online/transfer_dialog.h"

#include "clips/palette.h"
#include "online/online.h"
#include "online/signup.h"
#include "online/transfer_screen.h"
#include "online/transport.h"
#include "root/game_root.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

// The button spans frames 2 to 14 and the form 15 to 29, since child ranges include their last
// frame. Frame 30 has no children, which makes "non" the hidden state.
constexpr int kStay = 2, kOn = 15, kNon = 30;
// In stage coordinates: the dialog sits at the root's origin.
constexpr double kX = 240, kY = 400;
// Offsets count from the middle of the 480 x 800 stage: at(-95, 140) puts the OK button at (145,
// 540).
constexpr rt::Placement at(double dx, double dy) { return {kX + dx, kY + dy}; }
constexpr rt::Placement kButtonAt{240, 643};  // between the start hint and the ID line
// The box is centred on the field's own position, reaching 150 to each side and 22 up and down.
constexpr rt::Rect kFieldBox{-150, -22, 300, 44};

constexpr const char* kFormNote = "引き継ぎ入力の文字";

TransferDialog* dialog_of(const rt::ClipRef& ref) { return rt::as<TransferDialog>(ref.get()); }
GameRoot* game_root(const rt::ClipRef& ref) { return rt::as<GameRoot>(ref.get()); }

}  // namespace

const rt::ClipTable& TransferDialog::table() {
  // The table is built on the first call and shared by every dialog after that.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTransferDialog;
    t.frames = kNon;
    t.labels = {{"stay", kStay}, {"on", kOn}, {"non", kNon}};
    t.scripts = {
        {1, run(&TransferDialog::first_rest)},
        {kStay, run(&TransferDialog::offered)},
        {kOn, run(&TransferDialog::form_open)},
    };
    t.children = {
        ChildSpec{"hikitsugi_btn", cls::kTransferInButton, kStay, kOn - 1, kButtonAt},
        ChildSpec{"shade", cls::kStageShade, kOn, kNon - 1},
        ChildSpec{"window", cls::kTransferCard, kOn, kNon - 1, at(0, 0)},
        ChildSpec{"note_txt", kFormNote, kOn, kNon - 1, at(0, -125)},
        ChildSpec{"code_head", cls::kCodeHeading, kOn, kNon - 1, at(0, -70)},
        ChildSpec{"Text_relationCode", cls::kCodeInput, kOn, kNon - 1, at(0, -33)},
        ChildSpec{"pass_head", cls::kPassHeading, kOn, kNon - 1, at(0, 17)},
        ChildSpec{"Text_relationPassword", cls::kPassInput, kOn, kNon - 1, at(0, 54)},
        ChildSpec{"ok_btn", cls::kOkButton, kOn, kNon - 1, at(-95, 140)},
        ChildSpec{"cancel_btn", cls::kCancelButton, kOn, kNon - 1, at(95, 140)},
        ChildSpec{"cancel_txt", cls::kCancelCaption, kOn, kNon - 1, at(95, 140)},
        ChildSpec{"close_btn", cls::kTransferDim, kOn, kNon - 1, transfer_dim_at(kX, kY)},
    };
    return t;
  }();
  return t;
}

// Offered on a device that has not dealt yet (a restore would otherwise mix two
// saves) and while a restore stands at a later step: its game data brought a
// dealt save, and only this form can take it on.
void TransferDialog::first_rest() {
  shift_down(*this);
  GameRoot* root = root_of(*this);
  // With how_to_shoki at 1, a download_status of 0 hides the dialog and a status of 1 offers it;
  // with how_to_shoki at 0 it is offered either way.
  const bool offer = root && (root->S_iroiro().get("how_to_shoki") == Value(0) ||
                              root->S_iroiro().get("download_status").to_int() != 0);
  goto_and_stop(offer ? "stay" : "non");
}

void TransferDialog::offered() {
  // Armed on each entry to "stay", because open_form disarms the button and closing the form comes
  // back here.
  arm_button(*this, "hikitsugi_btn", [this] { ask_transfer(); });
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", "title_gamen");
}

// The fields take what was issued or typed earlier in this run, through their filters.
void TransferDialog::form_open() {
  arm_button(*this, "ok_btn", [this] { start_restore(); });
  arm_button(*this, "cancel_btn", [this] { close_F(); });
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->set("game_joutai", "hikitsugi_on");
  const std::pair<const char*, const char*> fields[] = {
      {"Text_relationCode", "Temp_relation_code"},
      {"Text_relationPassword", "Temp_relation_pass"},
  };
  for (const auto& [field_name, kept] : fields) {
    auto* field = child(field_name).as<rt::InputField>();
    if (!field) continue;
    const Value v = root->get(kept);
    // type applies the field's filter, which is why the text is not simply set. A kept value that
    // is not a text leaves the field empty.
    field->set_text("");
    if (const std::string* text = v.text()) field->type(*text);
  }
}

// ---- the buttons -----------------------------------------------------------------

void TransferDialog::close_F() {
  // Closing does not stop a restore that is under way. Its completion still reaches restored,
  // which moves the dialog on from "stay" as well.
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  goto_and_stop("stay");
}

// A restore needs this device's own user id for its completion report.
void TransferDialog::ask_transfer() {
  GameRoot* root = root_of(*this);
  // A second tap while the sign-up is out is ignored, so one device does not ask for two ids.
  if (!root || signup_out_) return;
  root->se_F("egg_go");
  if (HasUserId(*root)) return open_form();
  signup_out_ = true;
  rt::ClipRef self(this), root_ref(root);
  root->platform().online.ReqSignUp(
      [self, root_ref](const Value& reply) {
        // The root and the dialog are looked up separately, because the id belongs to the root and
        // is worth storing without a dialog.
        GameRoot* root = game_root(root_ref);
        // The id is kept even when the dialog has gone meanwhile.
        if (!root || TakeSignUpReply(*root, reply, true) != SignUpReply::kStored) return;
        // Reached only with an id stored by this very reply. If another reply stored one first,
        // the form stays closed and the next tap opens it directly.
        root->platform().online.Wendaro_ShowBanner();
        if (TransferDialog* dialog = dialog_of(self)) dialog->open_form();
      },
      true,
      [self] {
        // The flag is cleared here and not in the reply handler, which does not run when the
        // request fails; the button would otherwise stay dead after a lost connection.
        if (TransferDialog* dialog = dialog_of(self)) dialog->signup_out_ = false;
      });
}

void TransferDialog::open_form() {
  disarm_button(*this, "hikitsugi_btn");
  goto_and_stop("on");
}

// A field that is not there reads as empty text.
std::string TransferDialog::field_text(const char* name) const {
  auto* field = child(name).as<rt::TextField>();
  return field ? field->text() : std::string();
}

void TransferDialog::start_restore() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  Online& online = root->platform().online;
  // Tested before the sound and the checks, so a tap during a request has no effect on the
  // player's side. StartDownLoad would refuse it too, but its result is not read here.
  if (online.DownloadRequestOut()) {
    rt::trace("transfer-in: the restore is under way; this tap is not taken");
    return;
  }
  root->se_F("egg_go");
  const std::string code = field_text("Text_relationCode");
  const std::string pass = field_text("Text_relationPassword");
  // StartDownLoad also turns down malformed input, but only by returning false; checking first is
  // what lets the player see a message.
  if (!ValidTransferCode(code, rules_) || !ValidTransferPassword(pass, rules_)) {
    rt::trace("transfer-in: the code or password is not well formed; nothing is sent");
    show_error_dialog(*root, kMessageBadTransferInput);
    return;
  }
  // The restore keeps the completion for as long as its chain runs, which may be longer than this
  // dialog exists, so it gets a reference instead of this.
  rt::ClipRef self(this);
  online.StartDownLoad(
      [self] {
        if (TransferDialog* dialog = dialog_of(self)) dialog->restored();
      },
      code, pass);
}

void TransferDialog::restored() {
  // The dialog is closed before the root is looked up, so it leaves the form even when there is no
  // root to show the closing message.
  disarm_button(*this, "ok_btn");
  goto_and_stop("non");
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::Handle dialog = root->child("ok_dialog");
  dialog.goto_and_stop("on");
  if (auto* text = dialog.child("error_txt").as<rt::TextField>())
    text->set_text(kMessageTransferDone);
}

// ---- the transfer button -----------------------------------------------------------

const rt::ClipTable& TransferInButton::table() {
  // The table needs no frames or children, because draw paints the whole button.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTransferInButton;
    return t;
  }();
  return t;
}

void TransferInButton::draw(rt::Canvas& c) const {
  draw_plate(c, kPlate, {palette::kLightBlue, palette::kInk, 18},
             in_language(*this, "データ引き継ぎ", "Data transfer"));
}

// ---- registration --------------------------------------------------------------------

void register_transfer_dialog(rt::ClipRegistry& r, TransferRules rules) {
  // The rules are captured by value, as the factory runs long after this function's argument is
  // gone.
  r.add(cls::kTransferDialog, [rules] { return std::make_shared<TransferDialog>(rules); });
  r.add<TransferInButton>();
  const rt::TextStyle typed{26, palette::kInk, rt::Align::kCenter, true};
  // Both inputs share the box and style and differ in the characters they accept and their
  // greatest length.
  auto input = [typed](const char* filter, size_t most) {
    auto field = std::make_shared<rt::InputField>(filter, most);
    field->set_box(kFieldBox);
    field->style() = typed;
    return field;
  };
  // The length limits come from the same rules the dialog checks against, so a change to them
  // reaches both places. The code takes digits only, the password letters and digits.
  r.add(cls::kCodeInput, [input, rules] { return input("0-9", rules.code_max); });
  r.add(cls::kPassInput, [input, rules] { return input("a-zA-Z0-9", rules.pass_max); });
  register_caption(r, kFormNote,
                   {"前の端末で発行した\n引き継ぎコードとパスワードを\n入力してください。",
                    "Enter the transfer code and\npassword issued on your\nprevious device.",
                    {-200, -45, 400, 90},
                    {18, palette::kInk, rt::Align::kCenter, false}});
}

}  // namespace game
