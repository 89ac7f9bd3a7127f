#pragma once
// The footer's how-to-play panel how_to and the rules picture in it, a few
// pages turned by the arrows under it.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// 遊び方all_m_110: "stay" hidden, "pre_on" waiting before the first deal,
// "on" open, "off" closing.
class HowToPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HowToPanel() : rt::Clip(table()) {}

  void close_F();
  // Turns the picture's page by one, back (-1) or on (+1).
  void turn_page(int by);

 private:
  void first_pose();  // 1
  void opened();      // 16 "on"
  void closed();      // 25
  void rest();        // 29
  void show_arrows();
};

// 遊び方_全言語_m_128: the rules in "ja" (frame 1) or "en" (frame 2), chosen
// on frame 1 by the root's lang_i; takes no presses. Each opening of the panel
// makes it afresh, on its first page.
class HowToPicture : public rt::Clip {
 public:
  static constexpr int kPages = 3;
  static const rt::ClipTable& table();
  HowToPicture() : rt::Clip(table()) {}

  int page() const { return page_; }
  void show_page(int page);  // 1 to kPages; others are kept to that range

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void pick_language();  // 1
  int page_ = 1;
};

}  // namespace game
