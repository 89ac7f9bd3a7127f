#pragma once
// The three wave clips of the cube world: the river generator (`river`), the
// waterfall generator (`taki01`) and the gold sweep (`gold`). Each turns its
// sibling blocks one block or one row per frame; the river and the waterfall
// play the world on when done.

#include <cstdint>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace item_cls {
inline constexpr const char* kRiverMaker = "scpt_川生成_393";
inline constexpr const char* kWaterfallMaker = "scpt_滝生成_394";
inline constexpr const char* kGoldSweep = "scpt_黄金_395";
}  // namespace item_cls

// scpt_川生成_393: water into `b1_26`, then `b1_10` .. `b1_25`, one per loop.
class RiverMaker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RiverMaker() : rt::Clip(table()) {}

 private:
  void rest();       // 1
  void mouth();      // 7
  void fill_next();  // 9
  void count_on();   // 10
};

// scpt_滝生成_394: from "go01", the waterfall row by row over the pedestals.
class WaterfallMaker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  WaterfallMaker() : rt::Clip(table()) {}

 private:
  void rest();      // 1
  void pour_row();  // 8-27, one row a frame
  void stands();    // 32
};

// scpt_黄金_395: from "on", the same blocks turn to gold, with the music "lvl3".
class GoldSweep : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GoldSweep();

 private:
  void rest();       // 1
  void pond();       // 2
  void mouth();      // 3
  void gild_next();  // 4
  void count_on();   // 5
  void gild_row();   // 6-25
  void done();       // 30
  uint32_t i = 0;    // loop index over the pond's blocks
};

void register_water_gold_clips(rt::ClipRegistry& registry);

}  // namespace game
