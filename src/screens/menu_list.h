#pragma once
// The list inside the open other menu: the review page, the leaderboard, the
// achievements, the data transfer, the terms of use, the inquiry form, the
// three web links and the how-to-play button.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// その他リストall_83: on its frame 1 it arms every entry and stops. The
// entries' plates are drawn here; the children are their touch areas.
class MenuList : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MenuList() : rt::Clip(table()) {}

  // The entries' handlers.
  void open_review();
  void show_leaderboard();
  void show_achievements();
  void open_transfer();
  void open_terms();
  void open_inquiry();
  void open_brand_site();
  void open_maker_site();
  void open_partner_site();

  void draw(rt::Canvas& c) const override;

 private:
  void arm_entries();  // 1
};

// 遊び方ボタンm_86: frame 1 offers the how-to panel; "off" (in the secret
// mode) shows it unavailable and takes its click away.
class HowToButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HowToButton() : rt::Clip(table()) {}

  void click_how_to_F();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void offer();     // 1
  void withdraw();  // 2 "off"
};

}  // namespace game
