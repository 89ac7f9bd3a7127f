#pragma once
// The first floor's two flower pots: a marker (a trick of the cube) holding
// the pot's body ttt, which raises a vanilla plant in four steps with a hobbit
// popping out after each, and turns to stone at the fifth.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/value.h"

namespace game {

namespace pot_cls {
inline constexpr const char* kMarker = "_1F_植木鉢_右_m_536";
inline constexpr const char* kBodyR = "_1F_植木鉢_右_元_537";
inline constexpr const char* kBodyL = "_1F_植木鉢_左_元_519";
inline constexpr const char* kStem = "茎_葉_520";
inline constexpr const char* kVanillaL = "___バニラひだり_735";
inline constexpr const char* kVanillaR = "___バニラみぎ_732";
inline constexpr const char* kPullBack = "ホビット引っ込むm_532";
inline constexpr const char* kPopOut = "ホビット飛び出しm_528";
// Pieces of our own: the pot's rim and its ball, each plain or stone.
inline constexpr const char* kCover = "植木鉢の縁";
inline constexpr const char* kPotBall = "植木鉢の玉";
}  // namespace pot_cls

// A stored vanilla level read into 0..4: anything else would name no rest of
// the pot. The store keeps what it holds.
int vanilla_level(const rt::Value& stored);

// uekibachi_R and uekibachi_L: the side is the last letter of the name.
class PotMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PotMarker() : rt::Clip(table()) {}

 private:
  void register_with_body();  // 1
};

// The pot's body, one table per side.
class PotBody : public rt::Clip {
 public:
  static const rt::ClipTable& right();
  static const rt::ClipTable& left();
  explicit PotBody(const rt::ClipTable& t) : rt::Clip(t) {}
  // "L" or "R", from the marker's name.
  std::string side() const;
  // The side's level through the clamp.
  int level() const;
  void save_level(int level);
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  static rt::ClipTable make(bool right);
  void rest_on_level();          // 1 "stay"
  void rest(int n);              // "stay0" .. "stay4"
  void grow(int n);              // "go1" .. "go4"
  void turn_to_stone(int stem);  // 225 and the stems after it
  void call_for_stone();         // 257
};

// 茎_葉_520: a stem that grows once, rests grown, or stands as stone.
class Stem : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Stem() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void place();  // 1
  void grown();  // 10: saves the level one higher
  void stone();  // 20 "sekika": saves level 0
};

// The rim and the ball of the pot, the vanilla pictures and the hobbit's
// pop-out and pull-back clips: small clips of one picture each.
class PotPiece : public rt::Clip {
 public:
  static const rt::ClipTable& cover();
  static const rt::ClipTable& pot_ball();
  static const rt::ClipTable& vanilla_left();
  static const rt::ClipTable& vanilla_right();
  static const rt::ClipTable& pop_out();
  static const rt::ClipTable& pull_back();
  explicit PotPiece(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

}  // namespace game
