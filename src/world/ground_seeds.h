#pragma once
// The seeds of the normal cube world. Each stops at the end of every stage of
// its life, so a plain play from the seed placeholder shows one stage; a seed
// played past its last stage steps back and stays there. The dark seeds carry
// the pipes and the monster's head and pass the kick chain's ball on; the
// bridge seed lays the bridge over the dug hole and can burn it.

#include <initializer_list>
#include <optional>
#include <vector>

#include "runtime/clip.h"

namespace game {

// What the seed clips share: resting, stepping back, and their stage.
class Seed : public rt::Clip {
 public:
  Seed(const rt::ClipTable& t, std::initializer_list<int> stage_ends)
      : rt::Clip(t), stage_ends_(stage_ends) {}
  // Stages shown so far: how many stage ends the playhead has reached.
  int stage() const;

  std::optional<rt::Rect> art_bounds() const override;

 protected:
  void rest();             // stops at a stage's end
  void rest_registered();  // frame 1 of the seeds the curtain stops
  void settle();           // past the last stage: back one frame

 private:
  std::vector<int> stage_ends_;
};

// 種01ｍ淡_287: a light seed without a pipe; t8's fruit drops for the hobbit.
class LightSeed : public Seed {
 public:
  static const rt::ClipTable& table();
  LightSeed();
  void draw(rt::Canvas& c) const override;

 private:
  void fruit_lands();   // 96
  void fruit_caught();  // 100
};

// 種01ｍ濃_296: t4 and t7, which carry the pipes; their "ball_start" passes the
// kick chain's ball up to the level-4 pipe.
class DarkSeed : public Seed {
 public:
  static const rt::ClipTable& table();
  DarkSeed();
  void draw(rt::Canvas& c) const override;

 private:
  void start();       // 1
  void stage_four();  // 38
  void balls_at_87();
  void balls_at_97();
  void balls_at_135();  // and 136
  void ball_to_pipe();  // 149
  void show(const char* ball, bool visible);
  bool is(const char* seed) const { return name() == seed; }
};

// 種02ｍ_371: o1, which makes ready up to three parts of the bridge and lays
// them when a ground clip tells it; the big fire or the pot on it burns them.
class BridgeSeed : public Seed {
 public:
  static const rt::ClipTable& table();
  BridgeSeed();
  void draw(rt::Canvas& c) const override;

 private:
  void start();        // 1
  void ready_one();    // 29
  void ready_two();    // 39
  void ready_three();  // 49
  void laid_one();     // 132
  void laid_two();     // 190
  void laid_three();   // 306
  void burn_which();   // "fire_out": the two-part or the three-part bridge
  void burnt();        // 197, 311
  void burnt_two();    // 233
  void ready(int parts);
  void laid(int parts, bool can_burn);
};

// 種03ｍ_352: the flower seeds s; one in bloom sets the root's `flower`.
class FlowerSeed : public Seed {
 public:
  static const rt::ClipTable& table();
  FlowerSeed();
  void draw(rt::Canvas& c) const override;

 private:
  void bloom();  // 25
};

// o2 and o6, small vines woken with the o seeds: o2 climbs the ladder, o6 is
// cleared away by the hobbit.
class SmallSeed : public Seed {
 public:
  static const rt::ClipTable& table();
  SmallSeed();
  void draw(rt::Canvas& c) const override;
};

// `eda`, the light seed's branch: gone from "non" on.
class SeedBranch : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SeedBranch() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest() { stop(); }
};

// `kubi_ball`, the ball rising in the monster's neck ("ageru"), gone at "non".
class NeckBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  NeckBall() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest() { stop(); }
};

// `ball1` .. `ball3`, the kick chain's ball on its way up a dark seed.
class KickBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  KickBall() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

}  // namespace game
