#pragma once
// The footer's skip button f_skip: fast-forward while an item plays. Hidden
// ("off") between turns; "on" offers it; "on_push" while it runs.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// スキップボタンm_69.
class SkipButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SkipButton() : rt::Clip(table()) {}

  void skip_on_F();
  void skip_off_F();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void hide();          // 1 "off"
  void offer_skip();    // 6 "on"
  void offer_normal();  // 12 "on_push"
};

// スキップ_マーク_点滅_音入り__74: blinks while fast-forward runs, with a tick
// of sound each pass.
class SkipMark : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SkipMark() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();  // 1
  void tick();   // 11
};

}  // namespace game
