#pragma once
// The footer's other button sonota with the window it opens, and the footer's
// how-to-play panel how_to.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// _その他ボタンall_80: "stay" closed, "off" barred, "oshikomi" open.
class OtherButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  OtherButton() : rt::Clip(table()) {}

  void click_F();        // open
  void click_close_F();  // close; also the back key while the menu is in front

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void closed();  // 1 "stay"
  void barred();  // 6 "off"
  void opened();  // 12 "oshikomi"
};

// 遊び方all_m_110: "stay" hidden, "pre_on" waiting before the first deal,
// "on" open, "off" closing.
class HowToPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HowToPanel() : rt::Clip(table()) {}

  void close_F();

 private:
  void first_pose();  // 1
  void opened();      // 16 "on"
  void closed();      // 25
  void rest();        // 29
};

}  // namespace game
