/*
 * Runs the transfer-code screen as a clip on a timeline: scripts on frames 1, 13, 20 and 29 arm
 * the buttons, and the buttons' handlers move it between labels. The second OK uploads the waiting
 * orders and then the save, which goes out only once the orders are accepted or there were none to
 * send. A reply with a well-formed code and password leads to frame 29, whose script wipes the
 * local data, so that check must stay ahead of the jump. upload_out_ holds off a second tap while
 * a request is out.
 */
#include "online/transfer_screen.h"

#include "clips/palette.h"
#include "online/online.h"
#include "online/order_upload.h"
#include "online/transfer_dialog.h"
#include "online/transfer_rules.h"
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

// A page ends on the frame before the next label, and the child spans are written from these
// numbers: the first question is 13 to 19, the second 20 to 28, the code page the single frame 29.
constexpr int kStay = 2, kOn = 13, kOn2 = 20, kOn3 = 29;
// Centred on the stage, in the footer's space.
constexpr double kX = 240, kY = -340;
// Turns an offset from the window's centre into a position: at(-95, 140) is (145, -200).
constexpr rt::Placement at(double dx, double dy) { return {kX + dx, kY + dy}; }

constexpr const char* kFirstAsk = "引き継ぎ確認の文字";
constexpr const char* kSecondAsk = "引き継ぎ発行の文字";
constexpr const char* kCodeNote = "引き継ぎ控えの文字";
constexpr const char* kCodeText = "引き継ぎコードの文字";
constexpr const char* kPassText = "引き継ぎパスワードの文字";

// The upload callbacks hold a ClipRef and come through here instead of capturing this, since the
// screen may be gone when a reply arrives; they test the result for null.
TransferScreen* screen_of(const rt::ClipRef& ref) { return rt::as<TransferScreen>(ref.get()); }

}  // namespace

// cancel_btn lives through both confirmations; each page arms its own OK.
const rt::ClipTable& TransferScreen::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTransferScreen;
    t.frames = kOn3;
    t.labels = {{"stay", kStay}, {"on", kOn}, {"on2", kOn2}, {"on3", kOn3}};
    t.scripts = {
        {1, run(&TransferScreen::first_rest)},
        {kOn, run(&TransferScreen::first_ask)},
        {kOn2, run(&TransferScreen::second_ask)},
        {kOn3, run(&TransferScreen::code_shown)},
    };
    // The OK buttons of the two questions share a spot but have their own names and spans, so the
    // handler armed for the first cannot answer the second. Frame 29 has no cancel button: the
    // code is already issued by then.
    t.children = {
        ChildSpec{"shade", cls::kStageShade, kOn, kOn3},
        ChildSpec{"window", cls::kTransferCard, kOn, kOn3, at(0, 0)},
        ChildSpec{"first_txt", kFirstAsk, kOn, kOn2 - 1, at(0, -50)},
        ChildSpec{"ok_btn", cls::kOkButton, kOn, kOn2 - 1, at(-95, 140)},
        ChildSpec{"second_txt", kSecondAsk, kOn2, kOn3 - 1, at(0, -50)},
        ChildSpec{"ok2_btn", cls::kOkButton, kOn2, kOn3 - 1, at(-95, 140)},
        ChildSpec{"cancel_btn", cls::kCancelButton, kOn, kOn3 - 1, at(95, 140)},
        ChildSpec{"cancel_txt", cls::kCancelCaption, kOn, kOn3 - 1, at(95, 140)},
        ChildSpec{"note_txt", kCodeNote, kOn3, kOn3, at(0, -125)},
        ChildSpec{"code_head", cls::kCodeHeading, kOn3, kOn3, at(0, -55)},
        ChildSpec{"text_relationCode", kCodeText, kOn3, kOn3, at(0, -18)},
        ChildSpec{"pass_head", cls::kPassHeading, kOn3, kOn3, at(0, 32)},
        ChildSpec{"text_relationPassword", kPassText, kOn3, kOn3, at(0, 69)},
        ChildSpec{"ok3_btn", cls::kOkButton, kOn3, kOn3, at(0, 150)},
        ChildSpec{"close_btn", cls::kTransferDim, kOn, kOn3, transfer_dim_at(kX, kY)},
    };
    return t;
  }();
  return t;
}

// The clip does not rest on frame 1 but goes on to the closed page. The back handler is registered
// under the string that first_ask writes to game_joutai, so the two must change together.
void TransferScreen::first_rest() {
  goto_and_stop("stay");
  if (GameRoot* root = root_of(*this))
    root->set_back_handler("sonota_hikitsugi", *this, [this] { close_F(); });
}

void TransferScreen::first_ask() {
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", "sonota_hikitsugi");
  arm_button(*this, "ok_btn", [this] { confirm_first(); });
  arm_button(*this, "cancel_btn", [this] { close_F(); });
}

void TransferScreen::second_ask() {
  if (GameRoot* root = root_of(*this)) root->set("game_joutai", "sonota_hikitsugi2");
  arm_button(*this, "ok2_btn", [this] { issue_code(); });
  arm_button(*this, "cancel_btn", [this] { close_F(); });
}

// The server has issued a code: this device's saves go at once.
void TransferScreen::code_shown() {
  arm_button(*this, "ok3_btn", [this] { finish(); });
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->data_reset_F();
  root->set("game_joutai", "kinshi");
}

// ---- the buttons -----------------------------------------------------------------

void TransferScreen::close_F() {
  // Without a root the page stays as it is, so the page and game_joutai change together or not at
  // all.
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->set("game_joutai", "sonota");
  goto_and_stop("stay");
}

// Only the sound depends on the root; the jump happens regardless, and second_ask then arms the
// next OK.
void TransferScreen::confirm_first() {
  if (GameRoot* root = root_of(*this)) root->se_F("egg_go");
  disarm_button(*this, "ok_btn");
  goto_and_stop("on2");
}

// The new orders go first, so the server's copy of the save holds them all;
// then the packed save data, whose reply carries the code.
void TransferScreen::issue_code() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // Tested before the sound, so a tap that is not taken is also silent.
  if (upload_out_) {
    rt::trace("transfer: a code is being issued; this tap is not taken");
    return;
  }
  root->se_F("egg_go");
  upload_out_ = true;
  rt::ClipRef self(this);
  // True means the save has to wait for this reply; false means no orders went out, and the save
  // is sent directly after the call.
  const bool orders_sent = root->platform().online.UploadOrders(
      [self](const Value& reply, const OrderBatch& sent) {
        TransferScreen* screen = screen_of(self);
        GameRoot* root = screen ? root_of(*screen) : nullptr;
        // A refused order upload ends the chain: the orders are not removed and the save is not
        // sent.
        if (!root || !root->platform().online.ResultCodeCheck(reply, true)) return;
        RemoveSentOrders(*root, sent);
        screen->send_game_data(*root);
      },
      [self] {
        if (TransferScreen* screen = screen_of(self)) screen->upload_out_ = false;
      });
  if (!orders_sent) send_game_data(*root);
}

void TransferScreen::send_game_data(GameRoot& root) {
  rt::ClipRef self(this);
  // The return value becomes the flag, so it is up again for this second request. It is stored
  // after the call returns, so the settled callback must not run inside the call, or its false
  // would be overwritten.
  upload_out_ = root.platform().online.ReqUploadGameData(
      [self](const Value& reply) {
        if (TransferScreen* screen = screen_of(self)) screen->ResUploadGameData(reply);
      },
      [self] {
        if (TransferScreen* screen = screen_of(self)) screen->upload_out_ = false;
      });
  if (!upload_out_) rt::trace("transfer: no user id; nothing is sent");
}

void TransferScreen::ResUploadGameData(const Value& reply) {
  GameRoot* root = root_of(*this);
  if (!root || !root->platform().online.ResultCodeCheck(reply, true)) return;
  // Either value may come as text or as a number: 123456 becomes "123456", while 12.5 or -1 gives
  // none. With the default rules a 13-digit code is then refused, as is a password with a space in
  // it.
  const std::optional<std::string> code = TransferText(reply.get("relation_code"));
  const std::optional<std::string> pass = TransferText(reply.get("relation_pass"));
  if (!code || !pass || !ValidTransferCode(*code) || !ValidTransferPassword(*pass)) {
    // Nothing is wiped for a code that could not be typed on the other device.
    rt::trace("transfer: the reply's code or password is not well formed; nothing is shown");
    // The second question stays up with ok2_btn still armed, so the user can try again.
    show_error_dialog(*root, ErrorMessage_Network);
    return;
  }
  disarm_button(*this, "ok2_btn");
  // The jump comes first because the two text fields exist only on frame 29; an earlier lookup
  // would not find them and the code would not be shown.
  goto_and_stop("on3");
  root->set("Temp_relation_code", *code);
  root->set("Temp_relation_pass", *pass);
  if (auto* field = child("text_relationCode").as<rt::TextField>()) field->set_text(*code);
  if (auto* field = child("text_relationPassword").as<rt::TextField>()) field->set_text(*pass);
}

// The button is disarmed before the reset and the curtain, so a second tap cannot start them
// twice. Without a root it stays armed and nothing happens.
void TransferScreen::finish() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  disarm_button(*this, "ok3_btn");
  root->skip_stop_F();
  root->data_reset_F();
  root->child("maku_s").goto_and_play("on_back");
}

// ---- the close area ----------------------------------------------------------------

const rt::ClipTable& TransferDim::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTransferDim;
    return t;
  }();
  return t;
}

// Alpha 0 belongs to the placement, not to draw, so raising the clip's alpha is enough to show the
// rectangle.
rt::Placement transfer_dim_at(double x, double y) {
  rt::Placement p{x, y};
  p.alpha = 0;
  return p;
}

// Paints the same box that art_bounds reports; change them together.
void TransferDim::draw(rt::Canvas& c) const {
  const rt::Rect& b = kTransferWindowBox;
  c.rounded_rect(b.x, b.y, b.w, b.h, 18);
  c.fill(palette::kShade);
}

std::optional<rt::Rect> TransferDim::art_bounds() const { return kTransferWindowBox; }

// ---- registration --------------------------------------------------------------------

void register_transfer_clips(rt::ClipRegistry& r) {
  // The tables name their children by class-name string, so a text used in table() needs an entry
  // here under the same constant.
  r.add<TransferScreen>();
  r.add<TransferDim>();
  register_card(r, cls::kTransferCard,
                {kTransferWindowBox, palette::kPaper, "データ引き継ぎ", "DATA TRANSFER"});
  const rt::TextStyle body{20, palette::kInk, rt::Align::kCenter, false};
  const rt::TextStyle heading{18, palette::kInk, rt::Align::kCenter, true};
  register_caption(r, kFirstAsk,
                   {"引き継ぎコードを発行すると、\nこの端末のセーブデータは\nすべて消去されます。\n"
                    "よろしいですか？",
                    "Issuing a transfer code erases\nall save data on this device.\nContinue?",
                    {-195, -110, 390, 200},
                    body});
  register_caption(r, kSecondAsk,
                   {"本当に発行しますか？\n発行した後は、この端末で\n続きを遊ぶことはできません。",
                    "Issue the code now?\nYou cannot go on playing\non this device afterwards.",
                    {-195, -110, 390, 200},
                    body});
  register_caption(r, kCodeNote,
                   {"新しい端末のタイトル画面で\nこのコードとパスワードを入力してください。",
                    "Enter this code and password on\nthe title screen of your new device.",
                    {-200, -40, 400, 80},
                    {18, palette::kInk, rt::Align::kCenter, false}});
  register_caption(r, cls::kCodeHeading,
                   {"引き継ぎコード", "Transfer code", {-150, -14, 300, 28}, heading});
  register_caption(r, cls::kPassHeading, {"パスワード", "Password", {-150, -14, 300, 28}, heading});
  register_caption(
      r, cls::kCancelCaption,
      {"キャンセル", "Cancel", {-70, -26, 140, 52}, {20, palette::kInk, rt::Align::kCenter, true}});
  const rt::TextStyle shown{30, palette::kInk, rt::Align::kCenter, true};
  // These two start without text; ResUploadGameData fills them in.
  register_text(r, kCodeText, {-170, -22, 340, 44}, shown);
  register_text(r, kPassText, {-170, -22, 340, 44}, shown);
  // Takes the default rules, the same limits ResUploadGameData checks with, so a code shown here
  // is one the dialog's rules accept.
  register_transfer_dialog(r);
}

}  // namespace game
