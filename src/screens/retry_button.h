#pragma once
// The footer's retry button: "on" during a deal, "tenmetsu" (blinking) after a
// finished deal, "off" while switching. Its click deals again behind the curtain.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// リトライボタンm_63.
class RetryButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RetryButton() : rt::Clip(table()) {}

  void click_F();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();    // 1
  void offer();   // 4 "on", 9 "tenmetsu"
  void barred();  // 17 "off"
};

// The glow that blinks around the retry button while it is offered.
class RetryGlow : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RetryGlow() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();  // 1
};

}  // namespace game
