#pragma once
// メダル各_170: one of the twenty hidden medals m6 .. m25, placed inside the
// normal cube world's animations. It awards itself the first time it is shown
// once the secret mode is open; otherwise it is a plain picture. Its child `b`
// is the hidden preview of the medal burst.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

class HiddenMedal : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HiddenMedal();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void award();  // 1
};

// A small gold medal with a star, centred on the origin; shared by the pictures.
void draw_medal(rt::Canvas& c, double radius, double alpha = 1);

}  // namespace game
