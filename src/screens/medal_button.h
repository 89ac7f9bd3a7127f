#pragma once
// The footer's medal button f_medal: into the secret mode and back. Hidden
// until medals exist; "on" brings it in, "on_stay" leads to the secret mode,
// "push_stay" leads back, "off" while anything moves.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// メダルボタンm_75.
class MedalButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MedalButton() : rt::Clip(table()) {}

  void click_F();   // to the secret mode
  void modoru_F();  // back from it
  void active_F();  // arms the way back
  void kinshi_F();  // bars the way back

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void hide();                 // 1
  void mark_medals_waiting();  // 7
  void lead_to_secret();       // 15 "on_stay"
  void pressed();              // 34
  void lead_back();            // 35 "push_stay"
  void barred();               // 38 "off"
};

// ボタン_ベタ_ゲット有判定m_76: the mark that won medals wait to be placed.
class MedalBadge : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MedalBadge() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void pick();  // 1
};

}  // namespace game
