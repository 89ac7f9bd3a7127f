#pragma once
// The footer's transfer-code screen hikitsugi (データ引き継ぎall_135): two
// confirmations, then the new orders and the packed save data go up, the
// server's code and password are shown and this device's saves are wiped.
// "stay" closed, "on" (13) first confirmation, "on2" (20) second, "on3" (29)
// the code shown.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

// Pieces both transfer screens are built from.
namespace cls {
inline constexpr const char* kTransferDim = "引き継ぎの覆い";
inline constexpr const char* kTransferCard = "引き継ぎ画面の窓";
inline constexpr const char* kCodeHeading = "引き継ぎコードの見出し";
inline constexpr const char* kPassHeading = "パスワードの見出し";
inline constexpr const char* kCancelCaption = "キャンセルの文字";
}  // namespace cls

// The window of both screens, around its centre.
inline constexpr rt::Rect kTransferWindowBox{-215, -210, 430, 420};

class TransferScreen : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TransferScreen() : rt::Clip(table()) {}

  // The close action: back to the menu under it.
  void close_F();
  // Whether the uploads of the last ok2_btn tap are still out.
  bool upload_out() const { return upload_out_; }

 private:
  void first_rest();  // 1
  void first_ask();   // 13 "on"
  void second_ask();  // 20 "on2"
  void code_shown();  // 29 "on3"

  void confirm_first();  // ok_btn
  void issue_code();     // ok2_btn
  void finish();         // ok3_btn
  void send_game_data(GameRoot& root);
  void ResUploadGameData(const rt::Value& reply);

  bool upload_out_ = false;  // one transfer code per tap
};

// The close area close_btn over a transfer screen's window: it takes no tap,
// and the communicating icon dims the screen with it while a request is out.
class TransferDim : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TransferDim() : rt::Clip(table()) { set_takes_touches(false); }
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// Where a transfer screen's close area goes: over its window, hidden until dimmed.
rt::Placement transfer_dim_at(double x, double y);

// Both transfer screens and their pieces. They take the place of any stand-in
// registered under the same class names, so this runs after the screens' own.
void register_transfer_clips(rt::ClipRegistry& registry);

}  // namespace game
