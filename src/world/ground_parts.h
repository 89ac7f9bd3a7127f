#pragma once
// The ladder down into the dug hole, the three pedestals of the waterfall's
// steps, and the front and back ground pieces that show or hide with the pipe
// hole and the gold scene.

#include <optional>

#include "runtime/clip.h"

namespace game {

// 地上_ハシゴｍ_459, `hobbit_hashigo`: "on" sets the ladder.
class Ladder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Ladder() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void rest();          // 1, 70
  void check_bridge();  // 2
  void set_ladder();    // 69
};

// 土台ｍ_460, `daiza01` .. `daiza03`: rises when it appears, takes the small
// waterfall ("kotaki") and the gold ("gold"); the third closes the last turn.
class Pedestal : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Pedestal();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();   // 1
  void risen();   // 5
  void rest();    // 6, 24
  void gilded();  // 38
};

// 前_161, `chijou_mae` (shown once the gold scene has begun) and `h2` (the
// mouth of the pipe hole, shown once it is open); each decides when it is made.
class FrontPiece : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FrontPiece() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void decide();  // 1
};

// 後_265, `chijou_ushiro`: the back wall of the hole, gone in the gold scene.
class BackPiece : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BackPiece() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void decide();  // 1
};

}  // namespace game
