#pragma once
// The 2F slide base and its three stands. Each ball put into the trolley makes
// the base shuffle the stands and step the 3F suction pipe; then it restarts
// the trolley's rattle and plays its route on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace slide_base_cls {
inline constexpr const char* kBase = "scpt_スライド土台_501";
inline constexpr const char* kStand1 = "_2F_スライド台1m_591";
inline constexpr const char* kStand2 = "_2F_スライド台2m_587";
inline constexpr const char* kStand3 = "_2F_スライド台3m_585";
inline constexpr const char* kLight = "スライド台_点滅";  // ours: each stand's ttt
}  // namespace slide_base_cls

// The shuffle as pure rules over the store's and the cube's values, fed a draw
// (0 to n-1 with equal odds). The game feeds it the stage's generator.
namespace slide_shuffle {
using Draw = std::function<uint32_t(uint32_t n)>;

inline constexpr double kUnset = -1;  // a cube field no stand has set yet

struct Facts {
  bool river_1F = false;  // kawa_1F is 1: stand 3 sits out
  double chousei = 0;
  int station = 0;  // torokko_ichi, any value but 0 read as 1
  double akuma_lvl = 0, slide_lvl = 0, suikomi_ichi = 0;
  double shokubutsu1 = 0, shokubutsu2 = 0, shokubutsu3 = 0, shokubutsu4 = 0;
};

struct Picks {
  std::vector<std::string> slide_array;  // what is left after the draws
  std::string k1, k2, k3;                // k1 empty while stand 3 sits out
  uint32_t k1_num = 0, k3_num = 0;
  int suikomi_k_org = 1;
};

// The stands' positions on the cube and the egg levels read for the third move.
struct Standing {
  double slide1_ichi = kUnset, slide2_ichi = kUnset;
  double aka_lvl = 0, shiro_lvl = 0;
};

Picks pick(const Facts& f, const Draw& draw);
std::vector<std::string> first_move(const Picks& p);
std::vector<std::string> second_move(const Facts& f, const Picks& p);
std::vector<std::string> third_move(const Facts& f, const Picks& p, const Standing& s,
                                    const Draw& draw);
// An odd number of suction steps leaves the pipe the other way up.
inline bool toggles_suction(int suikomi_k_org) { return suikomi_k_org % 2 == 1; }
}  // namespace slide_shuffle

void add_slide_base_children(std::vector<rt::ChildSpec>& out, int from, int last);
void register_slide_base_clips(rt::ClipRegistry& r);

// scpt_スライド土台_501 (scpt_slide): "on" runs the shuffle from frame 11 to 80.
class SlideBase : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SlideBase() : rt::Clip(table()) {}

 private:
  void begin();         // 1
  void shuffle();       // 11
  void lights_out();    // 20
  void first_move();    // 22
  void second_move();   // 34
  void third_move();    // 46
  void save_stands();   // 57
  void route_on();      // 80
  void suction_step();  // each move
  void play_stands(const std::vector<std::string>& names);
  slide_shuffle::Facts facts() const;
  slide_shuffle::Picks picks() const;
};

// _2F_スライド台1m_591, 2m_587, 3m_585 (slide1 to slide3): one class, the
// stand's number picking its table.
class SlideStand : public rt::Clip {
 public:
  static const rt::ClipTable& table(int number);
  explicit SlideStand(int number) : rt::Clip(table(number)), number_(number) {}
  int number() const { return number_; }
  // Where the stand stands on a frame: 0 left, 1 right, between while it moves.
  static double position_at(int frame);
  void draw(rt::Canvas& c) const override;

 private:
  int number_;
};

// スライド台_点滅 (each stand's ttt): rests at "stay", blinks from "tenmetsu".
class StandLight : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  StandLight() : rt::Clip(table()) {}
  bool lit() const;
};

}  // namespace game
