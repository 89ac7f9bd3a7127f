#pragma once
// The fifth-floor fisher: it fishes up top, hands the right cloud a ball on
// its line, moves down to the 3F pond when the water arrives and goes back
// up when the pond drains.

#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace fishing_cls {
inline constexpr const char* kMarker = "釣りm_1015";
inline constexpr const char* kBody = "釣り元_1016";
inline constexpr const char* kPondFisher = "釣り元_２F池__1019";
inline constexpr const char* kPose = "___釣りm_725";
}  // namespace fishing_cls

// 釣りm_1015 (tsuri): a trick; its body ttt.
class FishingMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FishingMarker() : rt::Clip(table()) {}

 private:
  void register_trick();  // 1
  void appear();          // 6
  void built();           // 15
  void rest();            // 20
};

// 釣り元_1016: the fisher up top and its moves.
class FishingBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FishingBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();           // 1
  void by_the_source();   // 11
  void line_to_cloud();   // 110
  void wait();            // 116, 122, 258
  void back_to_stay();    // 152, 324
  void join_the_water();  // 199
  void at_the_pond();     // 238
};

// 釣り元_２F池__1019 (tsuri_mae): the fisher at the pond.
class PondFisher : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PondFisher() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();      // 1
  void arrived();    // 63
  void goes_back();  // 101
};

// ___釣りm_725: frame 1 while water flows (the fisher is away), else 2.
class FishingPose : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FishingPose() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void by_the_water();  // 1
};

void add_fishing_children(std::vector<rt::ChildSpec>& out);
void register_fishing_clips(rt::ClipRegistry& r);

}  // namespace game
