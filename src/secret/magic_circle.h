#pragma once
// The nest's magic circle, the cube's last level-up: it lays a square of 7 by 7
// blocks one a tick, lifts the nest at the centre block, brings its stairs one
// by one (the last registered first), lets its glow shine and sets level 6.
// A circle made at level 6 or more stands built at once.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "secret/blocks.h"
#include "secret/trick_host.h"

namespace game {

namespace circle_cls {
inline constexpr const char* kCircle = "_魔法円all_769";
inline constexpr const char* kGlow = "魔法円m_775";
// Pieces of our own: the stairs, the slab under the square, the runes on it, the shadow.
inline constexpr const char* kStair = "魔法円の階段";
inline constexpr const char* kSlab = "魔法円の土台";
inline constexpr const char* kRunes = "魔法円の紋様";
inline constexpr const char* kShadow = "魔法円の影";
}  // namespace circle_cls

namespace circle_frames {
inline constexpr int kLaying = 8, kBlockBirth = 9, kShadowOn = 10, kTrickLoop = 12,
                     kTrickBirth = 17, kGlowOn = 19, kEnd = 23, kRest = 24;
}  // namespace circle_frames

// The 49 block names in the order they lie in the table, row by row.
const std::vector<std::string>& circle_block_names();
inline constexpr const char* kCentreBlock = "b16_04_04";

void register_magic_circle_clips(rt::ClipRegistry& r);
// The circle's shadow on the cube, from the nest's level on.
void add_magic_circle_children(std::vector<rt::ChildSpec>& out, int from, int last);

// _魔法円all_769 (mahouen).
class MagicCircle : public rt::Clip, public TrickHost, public BlockHost {
 public:
  static const rt::ClipTable& table();
  MagicCircle();

  void t_load_F(const std::string& name) override;
  void t_on_F(const std::string& name) override;
  void block_tanjou_F();
  void t_tanjou_F();
  void end_F();
  void stay_F();
  // Resting built: what registers now stands built at once.
  bool shows_blocks_at_once() const override;

 private:
  void start();       // 1
  void lay_on();      // 8
  void shadow_on();   // 10
  void glow_on();     // 19
  void level_six();   // 23
  void rest_built();  // 24 "lvl6_stay"
};

// 魔法円m_775 (mmm): "stay", "on" (ends by playing the circle on), "on_stay",
// "on2" (a level-6 hatch), "tenmetsu" (a blinking loop).
class CircleGlow : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CircleGlow() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void take_pose();  // 1
  void shone();      // 15
};

// kaidan_B_L, kaidan_B_R, kaidan_F_L, kaidan_F_R: the circle's tricks.
class CircleStair : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CircleStair() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// block and ttt: the slab the square lies on, and the runes that show once it is laid.
class CirclePicture : public rt::Clip {
 public:
  static const rt::ClipTable& slab();
  static const rt::ClipTable& runes();
  explicit CirclePicture(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
};

// mahouen_kage: "stay" (none), "on" (darkening), "on_stay".
class CircleShadow : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CircleShadow() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void take_pose();  // 1
};

}  // namespace game
