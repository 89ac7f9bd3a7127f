#pragma once
// The secret panel panel_himitsu under the secret cube: the medal gauge, the
// level display, the level-up button and the back button.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// _all_1041.
class SecretPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SecretPanel() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void below_letterbox();  // 1
};

}  // namespace game
