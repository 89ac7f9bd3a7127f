#pragma once
// The level data beside the monster: the card of its colour with level, maximum
// and EXP; at secret level 6 an overview of all ten colours behind a button,
// which becomes a picker once every colour is full; below level 6 a reduced
// card with the level alone.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace level_data_cls {
inline constexpr const char* kPanel = "レベルデータall_640";
inline constexpr const char* kCard = "レベルデータ_641";
inline constexpr const char* kBacking = "ベタm_642";
inline constexpr const char* kReducedCard = "レベルデータ_未完__643";
inline constexpr const char* kColourPanel = "パネルm_644";
inline constexpr const char* kEggPicture = "_卵_473";
// Pieces of our own.
inline constexpr const char* kPointer = "レベルデータの矢印";
inline constexpr const char* kOpenArea = "一覧ボタン領域";
inline constexpr const char* kCloseArea = "とじるボタン領域";
inline constexpr const char* kPickArea = "えらぶボタン領域";
inline constexpr const char* kLevelText = "レベルの文字";
inline constexpr const char* kMaxText = "最大レベルの文字";
inline constexpr const char* kExpText = "経験値の文字";
inline constexpr const char* kReducedText = "未完のレベルの文字";
}  // namespace level_data_cls

void register_level_data_clips(rt::ClipRegistry& r);

// A card's level texts: "Lvl.MAX" and an empty maximum at or above the
// colour's maximum, else "Lvl." + level and "/" + maximum.
void write_level_texts(rt::Clip& card, int level, int max);

// レベルデータall_640 (lvl_data).
class LevelDataPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelDataPanel() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  // The overview covers the stage and takes every tap that reaches it.
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void card_shown();      // 14 "on"
  void overview_shown();  // 22 "all"
  void picker_shown();    // 29 "comp"
  void open_overview();
  void back_to_card();
  // Lays the ten children of the overview out on the stage, whatever holds the panel.
  void lay_out_grid();
};

// レベルデータ_641 (lvl_data_org, or named by a colour key).
class LevelCard : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelCard() : rt::Clip(table()) {}

 private:
  void read_colour();  // 1
  void write();        // 9 "on"
};

// ベタm_642 (beta): the card's backing; it blinks until the overview was opened.
class CardBacking : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  CardBacking() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void take_pose();  // 1
};

// The card's pointer yazirushi.
class LevelCardPointer : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelCardPointer() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// レベルデータ_未完__643: the level alone, at most 3.
class ReducedLevelCard : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ReducedLevelCard() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void read_level();  // 1
  void write();       // 9 "on"
};

// パネルm_644 (named by a colour key): a colour to pick in the overview.
class MonsterPickPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterPickPanel() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest_on_own_colour();  // 1
  void arm();                 // each colour's first frame
  void pick();
};

}  // namespace game
