#pragma once
// The footer's other button sonota and the menu window it opens.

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

}  // namespace game
