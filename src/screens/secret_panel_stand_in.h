#pragma once
// The secret panel panel_himitsu as far as the screens need it: a strip under
// the secret cube with its back button modoru, so the switch between the two
// modes can be made there and back. The medal gauge, the level display and
// the level-up button come with the secret mode itself.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// _all_1041.
class SecretPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SecretPanel() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void below_letterbox();  // 1
};

// 戻るボタン_all_1042: "off" barred, "on" (13) armed, "push" the press.
class SecretBackButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SecretBackButton() : rt::Clip(table()) {}

  // Leaves the secret mode: the way back of this button, of the footer's medal
  // button and of the back key in the secret mode.
  void kyoutsuu_F();
  void kinshi_F();  // bars the button and shows "off"

  void draw(rt::Canvas& c) const override;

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
