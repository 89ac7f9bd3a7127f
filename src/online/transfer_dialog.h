#pragma once
// The title's transfer-in dialog hikitsugi_dialog (引き継ぎボタン_42): the
// transfer button, then a form for the code and password that restores the
// save of another device. "stay" (2) the button shown, "on" (15) the form,
// "non" (30) nothing; offered only before the first deal.

#include <optional>
#include <string>

#include "online/transfer_rules.h"
#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace cls {
inline constexpr const char* kTransferDialog = "引き継ぎボタン_42";
inline constexpr const char* kTransferInButton = "引き継ぎボタンの絵";
inline constexpr const char* kCodeInput = "引き継ぎコード入力";
inline constexpr const char* kPassInput = "引き継ぎパスワード入力";
}  // namespace cls

// Shown when the form's code or password breaks the rules.
inline constexpr const char* kMessageBadTransferInput =
    "引き継ぎコードとパスワードを正しく入力してください。\n"
    "Please enter the transfer code and password correctly.";
inline constexpr const char* kMessageTransferDone = "データの引き継ぎが行われました。";

class TransferDialog : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  explicit TransferDialog(TransferRules rules = {}) : rt::Clip(table()), rules_(rules) {}

  // The close action: back to the transfer button.
  void close_F();

 private:
  void first_rest();  // 1
  void offered();     // 2 "stay"
  void form_open();   // 15 "on"

  void ask_transfer();  // hikitsugi_btn
  void open_form();
  void start_restore();  // ok_btn
  void restored();       // the restore's completion
  std::string field_text(const char* name) const;

  TransferRules rules_;
  bool signup_out_ = false;  // one sign-up per tap
};

// The title's transfer button: a plate with its caption.
class TransferInButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TransferInButton() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kPlate; }

 private:
  static constexpr rt::Rect kPlate{-100, -19, 200, 38};
};

// The dialog, its button and its input fields (register_transfer_clips calls it).
void register_transfer_dialog(rt::ClipRegistry& registry, TransferRules rules = {});

}  // namespace game
