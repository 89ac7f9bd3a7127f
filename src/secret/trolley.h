#pragma once
// The 2F trolley: a marker holding the rattle and the route clip, the car that
// hops and turns on the route, its body that takes and drops the ball, the mask
// over a dropping ball, and the router that animates balls falling between tricks.

#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/random.h"
#include "runtime/value.h"

namespace game {

namespace trolley_cls {
inline constexpr const char* kMarker = "トロッコm_599";
inline constexpr const char* kRattle = "scpt_ガタゴト制御_600";
inline constexpr const char* kRoute = "貨車all_601";
inline constexpr const char* kCar = "貨車2_602";
inline constexpr const char* kBody = "貨車_BODY_605";
inline constexpr const char* kMask = "落下ボールのマスク_609";
inline constexpr const char* kRouter = "トロッコ_噴火落下m_837";
}  // namespace trolley_cls

// The crossing choices of the trip from station 0: pure rules over the store's
// values, fed the game's one generator. True turns onto the crossing track.
namespace trolley_draws {
struct Facts {
  double chousei = 0;
  double shokubutsu1 = 0, shokubutsu2 = 0, shokubutsu3 = 0;
  double slide1_ichi = 0, slide2_ichi = 0;
  double daidai_now_lvl = 0, daidai_max_lvl = 0, ball_max_i = 0;
  double murasaki_now_lvl = 0, shiro_now_lvl = 0;
};
bool turn_on_track1(const Facts& f, rt::Random& random);        // frame 675
bool turn_on_front2(const Facts& f, rt::Random& random);        // frame 699
// Frame 611; `kakuritsu` gets the divisor used, 0 when none was.
bool turn_on_back2(const Facts& f, rt::Random& random, int& kakuritsu);
// True with odds 1/n.
bool one_in(uint32_t n, rt::Random& random);
}  // namespace trolley_draws

void add_trolley_children(std::vector<rt::ChildSpec>& out, int from, int last);
void register_trolley_clips(rt::ClipRegistry& r);

// トロッコm_599 (torokko).
class TrolleyMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TrolleyMarker() : rt::Clip(table()) {}
  void gata_F();  // body to its rattle height
  void goto_F();  // body to its rest height
  void draw(rt::Canvas& c) const override;

 private:
  void register_trick();  // 1
  void appear();          // 6
  void rest() { stop(); }
  void ball_to_router();  // 47
};

// scpt_ガタゴト制御_600 (scpt_gatagoto).
class Rattle : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Rattle() : rt::Clip(table()) {}

 private:
  void begin();  // 1
  void up();     // 8
  void down();   // 15
  void loop();   // 23
};

// 貨車all_601 (ttt): one long timeline of track segments.
class TrolleyRoute : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TrolleyRoute() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 貨車2_602 (kasha).
class TrolleyCar : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TrolleyCar() : rt::Clip(table()) {}
  bool started() const { return started_; }
  void draw(rt::Canvas& c) const override;

 private:
  bool started_ = false;
};

// 貨車_BODY_605 (body).
class TrolleyBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TrolleyBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 落下ボールのマスク_609 (mask_m).
class DropMask : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  DropMask() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// トロッコ_噴火落下m_837 (rakka).
class BallRouter : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BallRouter() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

}  // namespace game
