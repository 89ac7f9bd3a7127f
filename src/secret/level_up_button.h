#pragma once
// The secret panel's level-up button lvl_up: it shows the medals the next
// level needs, turns to the level-up face once they are placed, and from level
// 5 on becomes the egg button. One button, one click handler: the button keeps
// which purpose holds it, so arming one replaces the other and each disarm
// removes only its own.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// レベルアップ_all_1044.
class LevelUpButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelUpButton() : rt::Clip(table()) {}

  void active_F();      // arms the level-up click
  void kinshi_F();      // disarms it, when it is the one armed
  void active_egg_F();  // arms the egg click
  void kinshi_egg_F();  // disarms it, when it is the one armed

  enum class Purpose { kNone, kLevelUp, kEgg };
  Purpose armed_for() const { return armed_for_; }

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void pick_face();    // 1
  void push_sound();   // 7, 40
  void turn_sound();   // 14
  void turned();       // 20
  void turned_back();  // 47
  void egg_face();     // 58 "egg_stay"
  void level_up_click();
  void egg_click();

  Purpose armed_for_ = Purpose::kNone;
};

}  // namespace game
