#pragma once
// The spring item (p8, m8, maximum 2) with its three chains of seven links,
// and the ball item (p3, m3, maximum 2): the ball resting in the level-2 pipe
// and the ball that falls off the cube.

#include <optional>

#include "runtime/clip.h"

namespace game {

// _バネ_342 (p8 in the world): on the pedestal or on the ground, by `dodai`.
class Spring : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Spring();

  int32_t i = 0;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();          // 1
  void choose_place();  // 21
  void chains_up();     // 28, 72
  void on_pedestal();   // 29
  void later();         // 32, 80, 102
  void sprout();        // 35
  void sprouted();      // 43
  void on_ground();     // 78
  void kicked_away();   // 99
  bool on_the_pedestal() const;
};

// バネ７連_銀_343 (b1..b3 in the spring).
class SpringChain : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SpringChain() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();       // 1
  void stood_up();   // 15
  void hold();       // 48
  void bounced();    // 67
  void swallowed();  // 101
};

// バネm2_346 (b1..b7 in a chain): each link hands on to the next one frame
// tick later; the seventh resumes the spring.
class SpringLink : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SpringLink() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void hold();     // 1
  void hand_on();  // 2
};

// ボールｍ_302 (ball in paip02): arrives, rests, is shot out.
class PipeBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PipeBall() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void hold();     // 1
  void arrived();  // 11
};

// ボールｍ落下用_378 (ball_rakka in the world): the ball that is lost.
class FallingBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FallingBall() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();    // 1
  void lost();    // 11
  void landed();  // 70
};

}  // namespace game
