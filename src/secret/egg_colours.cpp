/*
 * Holds the fixed table of egg colours and reads a colour's progress under names built from its
 * key. Level and EXP come from the medal store, the maximum and threshold from the root, and each
 * number is filtered before use.
 */
#include "secret/egg_colours.h"

#include <algorithm>
#include <cmath>

#include "root/game_root.h"
#include "secret/cube.h"

namespace game {

using rt::Color;

const std::array<EggColour, 10>& egg_colours() {
  static const std::array<EggColour, 10> all = {{
      {"normal", "_01ノーマルall_627", 6, "achievement_pink_egg_lvl_max", true,
       Color::hex(0xFF9BC8), Color::hex(0xB8487E), "ノーマル", "Normal"},
      {"aka", "_04赤all_699", 6, "achievement_red_egg_lvl_max", true, Color::hex(0xE8403A),
       Color::hex(0x8E1A16), "あか", "Red"},
      {"daidai", "_02だいだいall_672", 6, "achievement_orange_egg_lvl_max", false,
       Color::hex(0xFF9A3C), Color::hex(0xB0560E), "だいだい", "Orange"},
      {"ki", "_03ピカピカall_707", 5, "achievement_yellow_egg_lvl_max", true, Color::hex(0xFFE14D),
       Color::hex(0xA88A00), "ピカピカ", "Yellow"},
      {"murasaki", "_05ぶどうall_680", 6, "achievement_purple_egg_lvl_max", true,
       Color::hex(0x9B59D0), Color::hex(0x532480), "ぶどう", "Purple"},
      {"shiro", "_06白all_689", 6, "achievement_white_egg_lvl_max", true, Color::hex(0xFAFAFA),
       Color::hex(0x8C96A0), "しろ", "White"},
      {"momo", "_07桃all_664", 6, "achievement_peach_egg_lvl_max", true, Color::hex(0xFFC4A0),
       Color::hex(0xC07A52), "もも", "Peach"},
      {"sekika", "_08石all_741", 6, "achievement_stone_egg_lvl_max", true, Color::hex(0x9C9C8E),
       Color::hex(0x55554A), "いし", "Stone"},
      {"ao", "_09パールall_654", 6, "achievement_blue_egg_lvl_max", true, Color::hex(0x7FC4F0),
       Color::hex(0x2F74A8), "パール", "Pearl"},
      {"kuro", "_10黒all_747", 5, "achievement_black_egg_lvl_max", false, Color::hex(0x34344A),
       Color::hex(0x0C0C14), "くろ", "Black"},
  }};
  return all;
}

// Matches the key's text exactly; an unknown or empty key gives nullptr, so check before use. A
// found pointer leads into the static table and stays valid while the program runs.
const EggColour* egg_colour(std::string_view key) {
  for (const EggColour& c : egg_colours())
    if (key == c.key) return &c;
  return nullptr;
}

namespace {
// A count the store or a restore may hold as anything: a whole number from 0.
int whole(const rt::Value& v) {
  const double d = v.to_number();
  if (!std::isfinite(d) || d < 0) return 0;
  // The cap must come before the cast, since converting a double beyond int's range is undefined.
  // Fractions are dropped: 3.9 gives 3, and 2e9 gives 1000000.
  return static_cast<int>(std::min(d, 1e6));
}
// Unlike whole, this keeps fractions and negatives; NaN and infinities become 0.
double amount(const rt::Value& v) {
  const double d = v.to_number();
  return std::isfinite(d) ? d : 0;
}
}  // namespace

ColourLevel colour_level(GameRoot& root, const std::string& colour) {
  ColourLevel l;
  l.level = whole(root.S_medal().get(colour + "_now_lvl"));
  l.max = whole(root.get(colour + "_max_lvl"));
  l.exp = amount(root.S_medal().get(colour + "_now_exp"));
  // at_max needs level and max filled in first. For aka at level 3 of 6 this reads aka_lvl4_exp; a
  // maximum of 0 never counts as reached, so the lookup still runs.
  if (!l.at_max())
    l.next_exp = amount(root.get(colour + "_lvl" + std::to_string(l.level + 1) + "_exp"));
  return l;
}

std::string cube_ball_color(const rt::Clip& inside) {
  const SecretCube* cube = cube_above(inside);
  return cube ? cube->get("ball_color").to_text() : "";
}

}  // namespace game
