#pragma once
// The idle hobbit of the normal cube world: seated `h1`, which falls asleep,
// wakes and decides what to do; its sleep bubble `nemuke`, which ends the
// turn of falling asleep and wakes it when told; and the catch-ball pair
// `h_catch`, whose first throw ends a turn and which the world stops when
// the hobbit has a job.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/clip.h"

namespace game {

// 前_座る寝る__445.
class SeatedHobbit : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SeatedHobbit();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void sit();           // 1
  void asleep();        // 34
  void awake();         // 40
  void decide();        // 74
  void start_action();  // 78
  void wait();          // 88
  void thrown_back();   // 126
  bool in_the_pipe() const;

  std::string koudou;
};

// 眠気_446: looks at `okiro` six times a pass of its loop.
class SleepBubble : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SleepBubble();

  void draw(rt::Canvas& c) const override;

 private:
  void start();     // 1
  void look();      // 44, 50, 56, 62, 67, 72
  void pass_end();  // 73

  int32_t shoki = 1;
  int32_t okiro = 0;
};

// 前_キャッチボール__448: the partner of catch-ball, and the way into the pipe.
class CatchBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CatchBall();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();           // 1
  void hide_o2();         // 51
  void maybe_stop();      // 72
  void hobbit_turn();     // 88
  void partner_throws();  // 101
  void show_o2();         // 113
  void rest();            // 131
  void into_pipe();       // 212

  int32_t shoki = 1;
  int32_t chuushi = 0;
};

}  // namespace game
