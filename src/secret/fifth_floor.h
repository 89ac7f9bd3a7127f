#pragma once
// The fifth floor's machines: the cannon that shoots a ball at the floating
// giant (each hit raises the giant, the fifth starts the sideways slide), the
// giant's reset, and the volcano that erupts a ball to a trick picked at
// random with biases.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace fifth_cls {
inline constexpr const char* kCannon = "_5F_大砲m_870";
inline constexpr const char* kCannonBody = "_5F_大砲元_871";
inline constexpr const char* kGunner = "砲台all_斜め後_左_878";
inline constexpr const char* kGiant = "all_5F巨人_853";
inline constexpr const char* kFloat = "フワフワ_5F巨人_854";
inline constexpr const char* kGiantBody = "元_5F巨人_855";
inline constexpr const char* kFace = "顔_856";
inline constexpr const char* kHandLeft = "左m_864";
inline constexpr const char* kHandRight = "右m_862";
inline constexpr const char* kReset = "_all_490";
inline constexpr const char* kVolcano = "_5F_山m_905";
inline constexpr const char* kVolcanoBody = "_5F_山元_906";
inline constexpr const char* kCannonState = "___大砲_721";
inline constexpr const char* kSitState = "___座る_738";
}  // namespace fifth_cls

// The volcano's pick: pure rules over the store's values, fed a draw source.
namespace volcano_draws {
// 0 to n-1 with equal odds (the game passes the stage's generator).
using Draw = std::function<uint32_t(uint32_t n)>;
struct Facts {
  int akuma_lvl = 1;  // clamped
  bool takara = false;
  double slide_lvl = 0, suigen = 0, torokko_ichi = 0;
  double momo_now_lvl = 0, ball_max_i = 0;
  bool ao_kuro_ok = false;
  double j_chousei = 0;  // worked out by the cube just before, with the chest open only
};
struct Pick {
  std::vector<std::string> list;
  std::string target;
};
// The list the eruption starts from.
std::vector<std::string> first_list();
// The candidates the store adds to it.
void add_candidates(std::vector<std::string>& list, const Facts& f);
// The whole pick from the list of the eruption's start: candidates, one of
// them, then the rules in order, each later one overriding.
Pick pick(std::vector<std::string> list, const Facts& f, const Draw& draw);
}  // namespace volcano_draws

void add_fifth_floor_children(std::vector<rt::ChildSpec>& out);
void register_fifth_floor_clips(rt::ClipRegistry& r);

// _5F_大砲m_870 (taihou).
class CannonMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CannonMarker() : rt::Clip(table()) {}
};

// _5F_大砲元_871 (ttt of taihou): takes the ball and shoots it.
class CannonBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CannonBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void begin();      // 1
  void shot();       // 45
  void puff();       // 50, 81
  void fire();       // 52
  void at_giant();   // 59
  void rebound();    // 67
  void into_pipe();  // 83
  void rest();       // 105
  void taken_in();   // end of "hairutoko"
};

// 砲台all_斜め後_左_878 (ppp of the cannon body).
class Gunner : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Gunner() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void flinched();  // 41
  void fired();     // 58
  void caught();    // 74
};

// 左m_864 and 右m_862: the hands of the full giant.
class GiantHand : public rt::Clip {
 public:
  static const rt::ClipTable& left();
  static const rt::ClipTable& right();
  GiantHand(const rt::ClipTable& t, bool right) : rt::Clip(t), right_(right) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable hand_table(const char* cls, int out_frame);
  void out();  // 26 (left), 28 (right)
  bool right_;
};

// all_5F巨人_853 (akuma): the giant's trick marker and its actions.
class GiantMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GiantMarker() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void swallow();      // 31
  void to_max();       // 47
  void rise();         // 48
  void risen();        // 67
  void rise_to_max();  // 111
  void at_max();       // 130
  void back_to_one();  // 150
  void hand_on();      // 161
  void save_body_level();
};

// フワフワ_5F巨人_854 (ttt of akuma): the floating loop.
class GiantFloat : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GiantFloat() : rt::Clip(table()) {}
};

// 元_5F巨人_855 (ppp of the loop): one frame per level, then "gatsun" and "modosu".
class GiantBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GiantBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void first_showing();  // 1
  void complete();       // 5
};

// 顔_856 (kao): swallows and spits the ball.
class GiantFace : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GiantFace() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void spits(bool at_max);  // 27 and 31
  void floats_again();      // 28
};

// _all_490: the giant squashed back to its first level.
class GiantReset : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GiantReset() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void squash();  // 37
  void shrink();  // 48
  void done();    // 74
};

// _5F_山m_905 (yama): picks where the erupted ball goes.
class VolcanoMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  VolcanoMarker() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();       // 1
  void fresh_list();  // 28
  void erupt();       // 89
};

// _5F_山元_906 (ttt of yama): takes the ball in.
class VolcanoBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  VolcanoBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// ___大砲_721 and ___座る_738: two-frame pictures of the cannon's aim and the
// seat on the full giant, chosen when they are made.
class CannonSeatPicture : public rt::Clip {
 public:
  static const rt::ClipTable& cannon();
  static const rt::ClipTable& seat();
  CannonSeatPicture(const rt::ClipTable& t, bool seat) : rt::Clip(t), seat_(seat) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable state_table(const char* cls);
  void choose();  // 1
  bool seat_;
};

}  // namespace game
