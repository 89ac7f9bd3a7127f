#pragma once
// The 4F treasure chest: its marker (a trick of the cube), its body in the 4F
// tile, the key display and the bubble asking for the key, and the last medal
// that flies out when the key opens it. The open chest recolours every ball
// thrown in to blue or black.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/random.h"

namespace game {

namespace chest_cls {
inline constexpr const char* kMarker = "_4F_宝箱m_848";
inline constexpr const char* kBody = "_4F_宝箱元_849";
inline constexpr const char* kKeyDisplay = "カギ表示用_822";
inline constexpr const char* kBubble = "吹き出しm_835";
inline constexpr const char* kLastMedal = "ラストメダルmm_833";
// Pieces of our own: the marker's glint, the medal and its sparkles.
inline constexpr const char* kGlint = "宝箱のきらめき";
inline constexpr const char* kMedal = "ラストメダルの絵";
inline constexpr const char* kSparkle = "ラストメダルのきら";
}  // namespace chest_cls

// The colour a ball leaves the open chest with: pure rules fed a draw.
namespace chest_draws {
struct Facts {
  double ao_now_lvl = 0;
  double kuro_now_exp = 0;
  double kuro_lvl5_exp = 12;
};
// The black weight: blue's level, 0 to 4.
int black_weight(const Facts& f);
// `draw` is a whole number in 0..9.
const char* colour_for(const Facts& f, uint32_t draw);
const char* recolour(const Facts& f, rt::Random& random);
}  // namespace chest_draws

void register_chest_clips(rt::ClipRegistry& r);
// The marker with the 4F from `chest_from`; the key display, the bubble and the
// last medal on every frame from 2.
void add_chest_children(std::vector<rt::ChildSpec>& out, int chest_from, int last);

// _4F_宝箱m_848 (takara): comes in as a trick; "gatagata" rattles in a loop.
class ChestMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ChestMarker() : rt::Clip(table()) {}
};

// _4F_宝箱元_849: closed ("stay") until the key opens it, open ("hiraku_stay") for good.
class ChestBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ChestBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
  // 13, 93, 95, 96 at that stage of the right pot; 15 and 99 (level 0) at any.
  void bounce_at(int level);

 private:
  void rest_by_store();  // 1
  void key_check();      // 26
  void key_blinks();     // 31
  void medal_flies();    // 39
  void recolour_ball();  // 73
  void rattle_done();    // 85
};

// カギ表示用_822 (kagi_hyouzi): "nashi", "on" (the key found), "ari", "tenmetsu".
class KeyDisplay : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  KeyDisplay() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void place_and_rest();  // 1
  void blinked();         // 49
};

// 吹き出しm_835 (hukidashi_key): "stay", "on" (asks for the key, then bounces the ball).
class KeyBubble : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  KeyBubble() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// ラストメダルmm_833 (last_medal): "stay", "on_ue" (out and up), "on" (the upright cube).
class LastMedal : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LastMedal() : rt::Clip(table()) {}
  // Where the flight starts and ends, in the clip's own space.
  rt::Point from() const { return from_; }
  rt::Point to() const { return to_; }

 private:
  void take_off();       // 7, 9
  void fly();            // every frame of the flight
  void hide_sparkles();  // 14
  void arm_level_up();   // 40
  rt::Point from_{}, to_{0, 300};
};

// The last medal's picture, and one of its sparkles k1 .. k3.
class MedalPiece : public rt::Clip {
 public:
  static const rt::ClipTable& medal();
  static const rt::ClipTable& sparkle();
  static const rt::ClipTable& glint();
  explicit MedalPiece(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
};

// Pictures the chest's clips share.
void draw_chest(rt::Canvas& c, double lid_open, bool with_ball);
void draw_key(rt::Canvas& c, double scale, rt::Color colour);
void draw_last_medal(rt::Canvas& c, double r);

}  // namespace game
