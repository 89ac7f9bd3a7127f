#pragma once
// The footer bar (the root's footer): the row of buttons at the bottom of the
// play screen, and the how-to-play panel and the other menu that open from it.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

inline constexpr double kFooterHeight = 60;
// The touch box of a button in its place on the bar, around the button's origin.
inline constexpr rt::Rect kFooterSlot{-44, -25, 88, 50};
// Place i (0 to 4, left to right) on the bar.
rt::Placement footer_slot(int i);
// The plate of a footer button, drawn in its place.
void draw_footer_plate(rt::Canvas& c, rt::Color fill, rt::Color ink, const char* caption,
                       bool pressed = false);

// フッター_all_62.
class Footer : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Footer() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void below_letterbox();  // 1
};

}  // namespace game
