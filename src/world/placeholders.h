#pragma once
// The item placeholders: world children whose timelines are an item's list of
// steps. The sequencer jumps one to "on" for its arrival and plays it plainly
// for each replay; each step sets the item's root variables and plays the
// clips that show the item elsewhere in the world. They draw nothing
// themselves, but for the water source.

#include <cstdint>
#include <optional>

#include "runtime/clip.h"

namespace game {

// What every placeholder does on frame 1: register once, rest at "stay".
class Placeholder : public rt::Clip {
 public:
  explicit Placeholder(const rt::ClipTable& t) : rt::Clip(t) {}

 protected:
  void rest();  // 1
};

// マテ_ツボ_334 (p6): the pot, its vase and its step on the fire.
class PotPlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  PotPlaceholder() : Placeholder(table()) {}
  // The lump of clay that the arrival brings, until the vase is made of it.
  void draw(rt::Canvas& c) const override;

 private:
  void arrived();      // 20
  void vase_placed();  // 30
  void pot_placed();   // 40
  void later();        // 42
  void set_on_fire();  // 46
};

// マテ_パイプ_ダミー__390 (p7): one pipe piece per step, in level order.
class PipePlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  PipePlaceholder() : Placeholder(table()) {}

 private:
  void first_piece();   // 7
  void second_piece();  // 9
  void third_piece();   // 11
  void fourth_piece();  // 12
  void fifth_piece();   // 14
  void sixth_piece();   // 16
  void later();         // 18
  // The hobbit sits in the open pipe: shut it in and wait at "owari" for good.
  bool shut_hobbit_in();
};

// マテ_ホビット_ダミー__391 (p9): its arrival is the world's own "on".
class HobbitPlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  HobbitPlaceholder() : Placeholder(table()) {}

 private:
  void arrive();  // 7
};

// マテ_ボール_ダミー__389 (p3): the ball decides once, on arrival.
class BallPlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  BallPlaceholder() : Placeholder(table()) {}

 private:
  void arrive();  // 7
  void later();   // 9
};

// マテ_宝_ダミー__392 (p5): wakes the seeds one level per step.
class SeedPlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  SeedPlaceholder();

  // Seeds of each kind still to walk in this level, from the highest down.
  uint32_t t_org = 12, s_org = 9, o_org = 6;
  uint32_t t = 12, s = 9, o = 6;
  int32_t i = 0;

 private:
  struct Level {
    int pass_frame;    // the second frame of the level's loop
    const char* loop;  // its first frame
    const char* end;   // the frame that stops and resets the counters
    bool first;        // seeds are woken by "on" rather than a plain play
    bool walk_s, walk_o;
  };
  static const Level kLevels[7];

  void start();                // 1
  void pass(const Level& lv);  // each level's loop
  void level_end();            // each end label
  void wait_for_waterfall();   // 17
  void later();                // 49
  void reset_counters();
  template <int N>
  void pass_of() {
    pass(kLevels[N]);
  }
};

// マテ_海_ダミー__388 (p2): brings the water source into view.
class SeaPlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  SeaPlaceholder() : Placeholder(table()) {}

 private:
  void show_source();  // 6
  void later();        // 24
};

// マテ_骨_ダミー__387 (p1): plays the bone's stages, then its crumbling.
class BonePlaceholder : public Placeholder {
 public:
  static const rt::ClipTable& table();
  BonePlaceholder() : Placeholder(table()) {}

 private:
  void step();   // 8
  void later();  // 10
};

// マテ_水源ｍ_162 (suigen): the water source, its gold sweep and its drought.
class WaterSource : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  WaterSource() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();       // 1
  void hold();        // 2
  void shown();       // 12
  void start_gold();  // 31
  void dried_out();   // 59
};

}  // namespace game
