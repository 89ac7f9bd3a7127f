#pragma once
// The pipe item (level variable m7, maximum 6): six level pieces that come in
// one per step, the level-2 pipe's long timeline with the hobbit inside and the
// ring, the kick chain through the level-4 and level-5 pipes, and the
// level-7 pipe that shoots the ball into the bone monster.

#include <optional>

#include "runtime/clip.h"

namespace game {

// The six level pieces, one family. Each waits on frame 1 ("on" stands there),
// sets the root's `paip` to its level on frame 2 and hands on on frame 11.
class PipePiece : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    int level;
    bool registers;   // the level-6 piece does not register with the curtain
    bool needs_root;  // the level-4 and level-5 pieces act only on the stage
  };
  static const Kind& lv1();
  static const Kind& lv3();
  static const Kind& lv4();
  static const Kind& lv6();
  static const rt::ClipTable& table(const Kind& kind);

  explicit PipePiece(const Kind& kind) : PipePiece(table(kind), kind) {}

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 protected:
  PipePiece(const rt::ClipTable& t, const Kind& kind) : rt::Clip(t), kind_(kind) {}
  // The family's part of a piece's table: frames 1, 2, 11, the marker m7.
  static rt::ClipTable family_table(const Kind& kind, int frames);
  bool acts() const;
  void rest();     // 1
  void arrive();   // 2
  void arrived();  // 11

  const Kind& kind_;
};

// The child `p` of paip01: pipe joints that the level-2 and level-3 pieces add.
class PipeJoints : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PipeJoints() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void hold() { stop(); }
};

// _パイプLv2m_301 (paip02 in the seed t7).
class Lv2Pipe : public PipePiece {
 public:
  static const Kind& kind();
  static const rt::ClipTable& table();
  Lv2Pipe() : PipePiece(table(), kind()) {}

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void kick();              // 54
  void kicked();            // 58
  void hobbit_sits();       // 97
  void shut();              // 117
  void ring_closes();       // 135
  void ring_closed();       // 154
  void ring_ball_goes();    // 164
  void ring_hobbit_goes();  // 194
  void ring_again();        // 227
};

// _パイプＬｖ2_303 (p2 in paip02): the inner part that opens for the ball.
class Lv2Inner : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Lv2Inner() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void hold();          // 1, 2, 14
  void neck_emptied();  // 23
  void ball_inside();   // 26
};

// パイプＬｖ4_5ｍ_379 (paip4_5 in the world): the springs of the kick chain.
class PipeHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PipeHolder() : rt::Clip(table()) {}

 private:
  void rest();             // 1
  void onto_the_spring();  // 8
  void second_chain();     // 21
  void first_chain();      // 35
  void last_ball();        // 48
  void hold();             // 49: only while the chain halts
  void ball_lost();        // 134
};

// パイプLv４ボール_385 (ball1, ball2 in paip4).
class Lv4Ball : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Lv4Ball() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();     // 1
  void dropped();  // 23
  void hold();     // 24
};

// _パイプＬｖ5m_380 (paip5 in paip4_5).
class Lv5Pipe : public PipePiece {
 public:
  static const Kind& kind();
  static const rt::ClipTable& table();
  Lv5Pipe();

  // The frame from which `balll` is played: 6, then 7 once its hook has run.
  int32_t b_frame = 6;

  void draw(rt::Canvas& c) const override;

 private:
  void rest_lv5();  // 1
  void shoot();     // 13
  void hold();      // 23
};

// パイプＬｖ6ボール_382 (balll in paip5): the ball that flies to the title word.
class Lv5Ball : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Lv5Ball() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();    // 1
  void hook();     // 6
  void arrived();  // 34
};

// パイプＬｖ7_179: stands on the timeline of the clip it resumes, and plays by
// itself once shown. Its container waits stopped until played at 26 (the shot)
// or 51 (the "dame" branch).
class Lv7Pipe : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Lv7Pipe() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();          // 1
  void aim();            // 2
  void shoot();          // 19
  void first_resume();   // 26
  void go_on();          // 33
  void headless_ball();  // 41
  void second_resume();  // 51
  void hold();           // 72
};

// ボールぐるぐる_313 (ball_guruguru in paip02): three laps of the ring.
class RingBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RingBall();

  rt::Value k, k_max;

  void draw(rt::Canvas& c) const override;

 private:
  void rest();      // 1
  void lap_done();  // 49
  void stopped();   // 111
};

// ボビットぐるぐるm_314 (hobbit_guruguru in paip02): laps without end; the
// first one ends the deal.
class RingHobbit : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RingHobbit();

  rt::Value tomare;

  void draw(rt::Canvas& c) const override;

 private:
  void rest();      // 1
  void lap_done();  // 55
};

}  // namespace game
