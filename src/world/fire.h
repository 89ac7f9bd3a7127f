#pragma once
// Item 10, the fire (`p10`), with its big flame `hi`; item 4, the building
// (`p4`), with its body `owan`; and the small flame loops, the eyes of the
// tower flame and the torch.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace item_cls {
inline constexpr const char* kFire = "_炎_325";
inline constexpr const char* kBigFlame = "炎_大ｍ_327";
inline constexpr const char* kBuilding = "_建物_354";
inline constexpr const char* kFirePicture = "炎ｍ_407";
inline constexpr const char* kFlameLoop = "炎01ｍ_329";
inline constexpr const char* kBigFlameLoop = "炎02大_399";
inline constexpr const char* kTowerFlame = "炎大m_塔__367";
inline constexpr const char* kHugeTowerFlame = "炎特大m_塔__368";
inline constexpr const char* kEye = "目m_370";
inline constexpr const char* kTorch = "たいまつ_414";
// Our own names: the building's body and the torch's tip are named only by instance.
inline constexpr const char* kBuildingBody = "建物_本体";
inline constexpr const char* kTorchTip = "たいまつ_先";
}  // namespace item_cls

// _炎_325, the world's `p10`: burns, grows big, puffs four times, then leaps
// into the building, the pond or the sky.
class Fire : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Fire() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();             // 1
  void arrive();           // 26
  void hand_on_stop();     // 39, 52
  void big_fire();         // 69
  void puff_or_jump();     // 71
  void flame_leaps();      // 80
  void leap_away();        // 112
  void drought();          // 170
  void into_pond();        // 194
  void rest_handing_on();  // 216, 244
};

// 炎_大ｍ_327, the fire's `hi`: loops "be"; a puff when `go_on` is 1, the
// fire's leap when it is 2.
class BigFlame : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BigFlame() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void start();   // 1
  void check();   // 9
  void loop();    // 17
  void puffed();  // 46
  void landed();  // 62
};

// _建物_354, the world's `p4`: digs a hole that closes the road, opens it
// again once the waterfall runs, can burn, and sinks and rises in the clear scene.
class Building : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Building() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();             // 1
  void arrive();           // 26
  void dig();              // 27
  void road_closed();      // 44
  void wait_for_water();   // 45
  void body_lv2();         // 52, 232
  void lawn();             // 57
  void road_open();        // 80
  void at_maximum();       // 103
  void rest_handing_on();  // 105
  void sunk();             // 132
  void ring_closes();      // 149
  void stop_here();        // 173
  void step_back();        // 176
  void open_hole();        // 180
  void burning();          // 225, 251
  void road_clear();       // 226
  void burn_body();        // 237
  void burnt_down();       // 270
};

// 建物_本体, the building's `owan`: "ana", "lv2", "shibahu", "ana_stay", "fire".
class BuildingBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BuildingBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 炎ｍ_407: a fire picture, big while the big fire burns.
class FirePicture : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FirePicture() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void choose();  // 1
};

// The four flame loops, one class told apart by its kind.
class FlameLoop : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    int frames;
    bool registers;        // with the curtain, once
    bool loops_off_stage;  // its last frame jumps back even off the stage
    bool stops_off_stage;  // its last frame stops it off the stage
    double height;
    bool tower;  // carries a flame `hi` of its own
    bool eyes;   // carries the eyes `me1`, `me2`
  };
  static const Kind& small();
  static const Kind& big();
  static const Kind& tower();
  static const Kind& huge_tower();
  static const rt::ClipTable& table(const Kind& kind);

  explicit FlameLoop(const Kind& kind) : rt::Clip(table(kind)), kind_(kind) {}
  void draw(rt::Canvas& c) const override;

 private:
  void first();      // 1
  void loop_back();  // last frame
  const Kind& kind_;
};

// 目m_370, `me1` and `me2` of the huge tower flame: `me1` blinks both, at
// odds of one in `k` per tick.
class Eye : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Eye();
  void draw(rt::Canvas& c) const override;

 private:
  void rest();    // 1
  void opened();  // 7
  void watch();   // each tick, for `me1`
  uint32_t k_org = 100, k = 100;
};

// たいまつ_414, the torch; its tip `saki` is lit when `taimatsu_on` is 1.
class Torch : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Torch() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// たいまつ_先, the torch's `saki`: frame 1 unlit, frame 2 lit.
class TorchTip : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TorchTip() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void light_if_on();  // 1
};

void register_fire_clips(rt::ClipRegistry& registry);
// The building (fire_building.cpp) and the flames, eyes and torch (fire_flames.cpp).
void register_building_clips(rt::ClipRegistry& registry);
void register_flame_clips(rt::ClipRegistry& registry);

}  // namespace game
