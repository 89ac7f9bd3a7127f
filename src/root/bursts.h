#pragma once
// The level-up and medal bursts that code places on the root (they remove
// themselves when done), and the level marker that the normal world's clips
// place where an item levels up.

#include <string>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

// LEVEL_UP and MEDAL_UP: one class, two kinds. An instance whose name begins
// with "b" is a hidden preview and never plays its burst.
class Burst : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    int frames;         // the last frame is "stay"
    int removal_frame;  // the frame that takes the burst off the stage
    const char* sound;  // at the peak
    const char* caption;
    bool preview_stays;  // a preview stops on "stay" at once
    bool root_removes;   // removed by the root rather than from its parent
  };
  static const Kind& level_up();
  static const Kind& medal_up();
  static const rt::ClipTable& table(const Kind& kind);

  explicit Burst(const Kind& kind);

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();       // 1
  void wait();        // 6
  void peak_sound();  // 12
  void take_off();    // 31 or 33
  void rest();        // 32 or 34

  const Kind& kind_;
};

// LEVELUP各_167: named after the root level variable it raises ("m1" to "m10").
class LevelMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelMarker() : rt::Clip(table()) {}

 private:
  void raise_level();  // 1
};

void register_burst_clips(rt::ClipRegistry& r);

}  // namespace game
