#pragma once
// The two curtains that cover every big change of screen: maku_s (splash to
// title, and back to the title from play) and maku (the switch between the
// normal and the secret cube, and the restart of a deal). Both freeze the deal
// by stopping every registered clip before the root jumps.

#include <cstdint>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

class GameRoot;

// Stops every clip of the root's mc_array that is still there, in list order.
void stop_registered_clips(GameRoot& root, uint32_t& i);

// 幕m_12 (the root's maku): "stay", "on" (mode switch), "retry".
class ModeCurtain : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ModeCurtain();

  uint32_t i = 0;  // the stop-all's loop counter
  void all_mc_stop_F();

  // How much of the stage it covers at this frame, 0 to 1.
  double cover() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();               // 1
  void freeze();             // 11
  void freeze_again();       // 12, 30
  void forget_registered();  // 17
  void move_root();          // 18
  void finish_switch();      // 25
  void restart_deal();       // 31
  void put_back_clear_scene(GameRoot& root);
};

// 幕_スプラッシュ_m_14 (the root's maku_s): "stay", "on" (splash to title),
// "on_back" (back to the title).
class SplashCurtain : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SplashCurtain();

  double cover() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();               // 1, 25, 44
  void show_title();         // 18
  void freeze();             // 35
  void freeze_again();       // 36
  void forget_registered();  // 39
  void back_to_title();      // 40
};

}  // namespace game
