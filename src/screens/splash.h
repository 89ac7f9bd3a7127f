#pragma once
// The opening splash over the held root; a tap skips it. Either way the splash
// curtain starts exactly once and brings the title.

#include <cstdint>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// スプラッシュall_5.
class Splash : public rt::Clip {
 public:
  static constexpr int kFrames = 252;
  static const rt::ClipTable& table();
  Splash();

  int32_t skip_on = 0;  // 1 once the player skipped

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void begin();  // 1
  void skip();
  void end();  // 252
};

}  // namespace game
