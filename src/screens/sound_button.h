#pragma once
// The footer's sound button f_sound: opens the music and effect switches
// above the bar ("on") and closes them ("stay"). It reacts to the press itself.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// サウンドボタンm_102.
class SoundButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SoundButton() : rt::Clip(table()) {}

  void click_on_F();
  void click_off_F();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kSlot; }

 private:
  static constexpr rt::Rect kSlot{-44, -25, 88, 50};
  void closed();  // 1 "stay"
  void opened();  // 7 "on"
};

// bgm_se: the card above the button that holds the two switches.
class SoundSwitches : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SoundSwitches() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kCard; }

 private:
  static constexpr rt::Rect kCard{-86, -190, 172, 134};
};

}  // namespace game
