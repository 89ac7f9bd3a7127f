#pragma once
// The first floor's landing spots: each rests on "stay" (frame 1, where it
// registers with the curtain once) and, played a label as a ball lands, sends
// the character who fetches it. A spot shows its ball while it is off its rest.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

class LandingSpot : public rt::Clip {
 public:
  // 水1_571, 水2_574, 地面_594, 地面右_あまどいから__593, ボール_雨樋から__538, ボール池へm_500.
  static const rt::ClipTable& water1();
  static const rt::ClipTable& water2();
  static const rt::ClipTable& ground_left();
  static const rt::ClipTable& ground_right();
  static const rt::ClipTable& gutter_ball();
  static const rt::ClipTable& to_pond();
  // ボール池ぽちゃm_814 with its sinking ball `ball`, and the sinking ball ボール沈む_815.
  static const rt::ClipTable& into_pond();
  static const rt::ClipTable& sinking_ball();
  // The empty waterfall taki_kara (a piece of our own) with its rolling ball
  // `ball`, ボール_地面コロコロm_499; and the fruit a character carries.
  static const rt::ClipTable& empty_waterfall();
  static const rt::ClipTable& rolling_ball();
  static const rt::ClipTable& fruit();

  explicit LandingSpot(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

}  // namespace game
