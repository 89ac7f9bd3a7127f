#pragma once
// The sky over the secret cube: the right cloud with the sun, which rains on
// the source, dries it and starts the slide's moves back; two back clouds
// that pass a ball along; the left cloud with its idle drift and its hand.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace sky_cls {
inline constexpr const char* kRightCloud = "雲_右m_471";
inline constexpr const char* kSun = "太陽m_478";
inline constexpr const char* kLeftCloud = "雲_左m_486";
inline constexpr const char* kDrift = "___雲ひだりm_718";
// Ours: the back clouds and the left cloud's hand.
inline constexpr const char* kBackRight = "雲_右奥";
inline constexpr const char* kBackLeft = "雲_左奥";
inline constexpr const char* kHand = "雲の手";
}  // namespace sky_cls

// The drift's draws: the label frame 20 or 145 jumps to for a draw of 0 or 1
// (each 1/2), or none when it plays on.
const char* drift_choice(int frame, uint32_t draw);
// The left pot's step the left cloud hands a ball to: "go1" .. "go5".
const char* left_pot_step(double vanilla_L_lvl);

// 雲_右m_471, with the sun taiyou and the puff bowan.
class RightCloud : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RightCloud() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void begin();         // 1
  void by_the_slide();  // 33
  void fisher_turns();  // 45
  void rain_fills();    // 86
  void fisher_again();  // 104
  void rain_ball();     // 122
  void rest();          // 140, 166, 266
  void into_gutter();   // 166
  void slide_or_sun();  // 193
  void sun_out();       // 211
  void drops_ball();    // 225
  void passes_ball();   // 266
};

// 太陽m_478: dries the source; at slide_lvl 0 it waits for the drain.
class Sun : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Sun() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();  // 1
  void dries();  // 28
  void sets();   // 44
  void gone();   // 52
};

// kumo_R_oku and kumo_L_oku: a ball passed right to left ("tooate_R") or back ("tooate").
class BackCloud : public rt::Clip {
 public:
  static const rt::ClipTable& right();
  static const rt::ClipTable& left();
  BackCloud(const rt::ClipTable& t, bool right) : rt::Clip(t), right_(right) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable back_table(const char* cls, bool right);
  void begin();      // 1
  void pass_back();  // 30 (right), 31 (left)
  void pass_on();    // 57 (right), 59 (left)
  void rest();       // 39, 66 (right)
  bool right_;
};

// 雲_左m_486, with bowan, te and ttt.
class LeftCloud : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LeftCloud() : rt::Clip(table()) {}
  // The volcano's ball coming down into the cloud ("hunka_rakka").
  void draw(rt::Canvas& c) const override;

 private:
  void begin();           // 1
  void swap_depth();      // 10, 78, 162, 231
  void empty_fall();      // 33
  void puff();            // 63
  void pass_back();       // 76
  void holds_ball();      // 102
  void early(int level);  // 194, 196, 198, 199
  void to_pot();          // 200
  void rest();            // 248
};

// ___雲ひだりm_718: the left cloud bobbing up and down while idle.
class LeftCloudDrift : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LeftCloudDrift() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void choose();  // 20, 145
};

// The left cloud's hand te: lowers the ball it holds, then plays the cloud on.
class CloudHand : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CloudHand() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void lowered();  // last frame
};

void add_sky_children(std::vector<rt::ChildSpec>& out);
void register_sky_clips(rt::ClipRegistry& r);

}  // namespace game
