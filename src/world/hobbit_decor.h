#pragma once
// The small looping decorations of the normal cube world: walking figures,
// a flopping fish, smoke and exhaust, rain, a chase, the greenery that turns
// a block green, the title word `quorrel` and the wing of the secret mode's bird.

#include <cstdint>
#include <optional>

#include "runtime/clip.h"

namespace game {

// True once the hobbit has climbed into the level-2 pipe: from then on the pipe
// draws it, and none of its figures on the cube does.
bool hobbit_in_the_pipe(const rt::Clip& any);

// 前_歩_右_m_274 and 前たいまつ2_歩m_434 (which carries the torch `taimatsu`):
// a nine-frame walk.
class Walker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  static const rt::ClipTable& torch_table();
  explicit Walker(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void again();  // 9
};

// 横_歩く_右_m_318: a walker seen from the side, looping by itself.
class SideWalker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SideWalker() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
};

// お魚ピチピチm_163: rests, and flops with one chance in `k` per tick.
class Fish : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Fish();
  void draw(rt::Canvas& c) const override;

 private:
  void watch();  // 1
  void back();   // 11
  void tick();   // every frame tick while it rests
  int32_t k_org = 70;
  int32_t k = 70;
};

// 煙m_198: one of two puffs, each with odds 1/2.
class Smoke : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Smoke() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void pick();  // 1
};

// 煙m_上昇__890: rising smoke that plays its puff `kemuri` on every loop.
class RisingSmoke : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RisingSmoke() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();       // 1
  void puff();        // 17
  void puff_stops();  // 71
  void again();       // 101
};

// 排気ガス_フィールド_mm_195: sets its puff's size once.
class ExhaustHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ExhaustHolder();

 private:
  void size_puff();  // 1
  double scale_org = 1;
};

// 排気ガス_フィールド_ｍ_196: one puff of exhaust.
class Exhaust : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Exhaust() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void rest();   // 23
};

// 雨_降下_476: a drop falling from a random point of its fall, again and again.
class RainDrop : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RainDrop() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void again();  // 10
};

// 追いかけっこ_739: `oikakekko1` and `oikakekko2` run after each other.
class Chaser : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Chaser() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();       // 1
  void pass_round();  // 41
  void again();       // 57
};

// ブロック緑ｍ_27, a block's `green`: greenery sprouts, then the block turns green.
class BlockGreenery : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BlockGreenery() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();        // 1
  void turn_block();  // 7
};

// ＱＵＯＲＲＥＬ_176, `quorrel`: the title word, played by the last ball.
class TitleWord : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TitleWord() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void rest();   // 17
  void reset();  // 29
};

// 羽2_928, `hane_L` and `hane_R` of the bird: "patapata" flaps, "ta" has landed.
class Wing : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Wing() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void flap();   // 8
};

}  // namespace game
