#pragma once
// The first floor's four flowerbeds: a ball toggles a bed's plant while the
// river has water, colours the egg by the bed, and with all four planted the
// beds turn into full trees together.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

namespace bed_cls {
inline constexpr const char* kBed = "花壇_511";
inline constexpr const char* kPlant = "植物m_512";
inline constexpr const char* kTree = "広葉樹all_513";
inline constexpr const char* kRootCrop = "根菜all_514";
}  // namespace bed_cls

// ball_kadan1 to ball_kadan4: N is the last character of the name.
class Flowerbed : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Flowerbed() : rt::Clip(table()) {
    bind("kataban", kataban);
    bind("max_org", max_org);
    bind("shokubutsu_i", shokubutsu_i);
  }
  double kataban = 0, max_org = 0;
  rt::Value shokubutsu_i;
  int number() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  std::string key() const;  // shokubutsuN
  void rest_or_trees();     // 1
  void toggle_plant();      // 15
  void colour_ball();       // 37
  void all_four();          // 47
  void full_tree();         // 63
  void trees_stand();       // 72
  void back_to_planted();   // 81
  void call_character();    // 95, 148
  void trees_at_rest();     // 104
  void plant_removed();     // 130
  void show_sprout();
};

// 植物m_512 named kari (the sprout, shown while the bed is planted) or
// shokubutsu; its picture ppp is a tree while water reaches the front, else a root crop.
class Plant : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Plant() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void by_the_water();  // 1
};

// 広葉樹all_513 and 根菜all_514: the bed's fruit or crop, or ("max") a full tree.
class PlantPicture : public rt::Clip {
 public:
  static const rt::ClipTable& tree();
  static const rt::ClipTable& root_crop();
  explicit PlantPicture(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  static rt::ClipTable make(const char* cls);
  void by_the_bed();  // 1
};

}  // namespace game
