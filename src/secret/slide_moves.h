#pragma once
// The secret cube's slide frames and the clips that carry each move: a push
// that sets the sideways slide going, and the three movers that the right
// cloud's moves bring onto the cube's timeline.

#include <map>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace slide_frames {
inline constexpr int kSideways = 382;        // "slide_yoko"
inline constexpr int kPushWait = 395;        // steps back and waits for the push
inline constexpr int kUpright = 446;         // "slide_tate": the cube waits for its mover
inline constexpr int kUprightGo = 459;       // "slide_tate_go"
inline constexpr int kBackSideways = 477;    // "slide_tate_naosu"
inline constexpr int kBackSidewaysGo = 479;  // "slide_tate_naosu_go"
inline constexpr int kBackNormal = 496;      // "slide_yoko_naosu"
inline constexpr int kBackNormalGo = 498;    // "slide_yoko_naosu_go"
}  // namespace slide_frames

// The slide's labels and frame scripts, added to the cube's table.
void add_slide_frames(rt::ClipTable& t, std::map<int, std::vector<rt::Script>>& scripts);
// The push and the movers, each only on its own move's frames.
void add_slide_children(std::vector<rt::ChildSpec>& out);
void register_slide_clips(rt::ClipRegistry& r);

// 横へ押すm: ours. Made when the sideways slide reaches its wait, it plays the
// cube on past it after a beat.
class SlidePush : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SlidePush() : rt::Clip(table()) {}

 private:
  void begin();  // 1
  void push();   // last frame
};

// _縦m_1033 (kumo_R_te_yoko): tips the cube upright and moves the couple.
class UprightMover : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  UprightMover() : rt::Clip(table()) {}

 private:
  void begin();       // 1
  void tip();         // 32
  void couple();      // 49
  void cloud_ball();  // 69
};

// _縦_直すm_1040: brings the upright cube back to sideways.
class UprightBackMover : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  UprightBackMover() : rt::Clip(table()) {}

 private:
  void begin();     // 1
  void tip_back();  // 36
  void done();      // 72
};

// _横m_1027 (kumo_R_te_yoko2): brings the sideways cube back to normal.
class SidewaysBackMover : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SidewaysBackMover() : rt::Clip(table()) {}

 private:
  void begin();       // 1
  void slide_back();  // 34
  void rest();        // 77
};

}  // namespace game
