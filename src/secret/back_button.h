#pragma once
// The secret panel's back button modoru: the way back to the normal cube, for
// this button, the footer's medal button and the back key in the secret mode.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// 戻るボタン_all_1042: "off" barred, "on" (13) armed, "push" the press.
class SecretBackButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SecretBackButton() : rt::Clip(table()) {}

  // Leaves the secret mode, handing the chest's uses of this visit to the root.
  void kyoutsuu_F();
  void kinshi_F();  // bars the button and shows "off"

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();     // 1
  void barred();   // 6 "off"
  void armed();    // 13 "on"
  void pressed();  // 24, the end of "push"
  void click();
};

// The back button of the root's secret panel, or nullptr.
SecretBackButton* secret_back_button(rt::Clip& root);

}  // namespace game
