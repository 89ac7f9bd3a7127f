#pragma once
// The bird torisan of the secret cube: it arrives with the fifth level-up and
// from then on rests on the cube. Its body, which delivers the eggs, is a
// child of its own.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// 鳥さんm_916: hidden until level 5 plays it in; "on_stay" shows it landed.
class BirdMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BirdMarker() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void wait_hidden();  // 1
  void appear();       // 6
  void landed();       // 25
  void perched();      // 29 "on_stay"
};

}  // namespace game
