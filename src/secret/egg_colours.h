#pragma once
// The ten egg colours: their keys, their monsters' clip classes and top forms,
// the achievement each top form unlocks, and what the store and the root's
// level tables say of a colour.

#include <array>
#include <string>
#include <string_view>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

class GameRoot;

struct EggColour {
  const char* key;            // "normal", "aka", ...
  const char* monster_class;  // the colour clip
  int top;                    // its top form (frames 1..top)
  const char* achievement;    // unlocked whenever the top form shows
  bool takes_touches;
  rt::Color body, dark;  // the pictures' paint
  const char* name_ja;
  const char* name_en;
};

// In the order of the colour keys.
const std::array<EggColour, 10>& egg_colours();
// The colour of a key, or nullptr.
const EggColour* egg_colour(std::string_view key);

// A colour's stored level and EXP against the root's tables.
struct ColourLevel {
  int level = 0;  // stored level; anything not a number reads 0
  int max = 0;    // the colour's maximum
  double exp = 0;
  double next_exp = 0;  // the threshold of level + 1; 0 at the maximum
  // A level above the top reads as the maximum.
  bool at_max() const { return max > 0 && level >= max; }
};
ColourLevel colour_level(GameRoot& root, const std::string& colour);

// The secret cube's ball_color for a clip inside it ("" when it is not in the cube).
std::string cube_ball_color(const rt::Clip& inside);

}  // namespace game
