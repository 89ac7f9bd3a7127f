#pragma once
// The medal fountain メダル飛び出しmm_247: four passes of five flying medals.
// It lives in a holder of our own that carries the three shelf lines s1, s2,
// s3 the medals vanish at, and the holder lives in a scene clip that stops
// and waits until the fountain plays it on after its last pass. Neither the
// world nor the root ever holds a fountain: playing either from a hold frame
// would break the deal or the screen flow.

#include <memory>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class MedalFountain : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MedalFountain();
  void draw(rt::Canvas& c) const override;

 private:
  void start();      // 1
  void throw_one();  // 6, 8, 10, 12, 14
  void sound();      // 7
  void pass_done();  // 39
  uint32_t k = 0, k_max = 4;
};

// The holder: shelves s1..s3 below the fountain `tobidashi` at its origin.
class FountainHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FountainHolder() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// A shelf line: where the falling medals thin out.
class FountainShelf : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FountainShelf() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// The scene: the holder `medal_tobidashi` appears, the scene waits on frame
// kWaitFrame for the fountain, then fades out and takes itself away.
class FountainScene : public rt::Clip {
 public:
  static constexpr int kWaitFrame = 1;
  static const rt::ClipTable& table();
  FountainScene() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void wait();      // 1
  void take_off();  // last
};

// Places a fountain scene at a point of the parent; the scene removes itself when done.
std::shared_ptr<rt::Clip> show_medal_fountain(rt::Clip& parent, double x, double y);

void register_fountain_clips(rt::ClipRegistry& r);

}  // namespace game
