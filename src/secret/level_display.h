#pragma once
// The secret panel's level display lvl: a small cube, the level number (the
// level picture of the blocks) and a "MAX" plate; "lvl_up" celebrates a new
// level and places the monster level-up marker that makes the burst.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// _レベル_all_1048.
class LevelDisplay : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelDisplay() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void at_rest();       // 1 "stay"
  void back_to_rest();  // 15
};

// LEVELUP各_モンスター_768: a level-up burst where it stands, when its parent
// says a level-up happened (lvl_up_ok 1).
class MonsterLevelMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterLevelMarker() : rt::Clip(table()) {}

 private:
  void burst();  // 1
};

// The display's small cube, and the "MAX" plate (frame "max").
class DisplayCube : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  DisplayCube() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

class MaxBadge : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MaxBadge() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void pick();  // 1
};

}  // namespace game
