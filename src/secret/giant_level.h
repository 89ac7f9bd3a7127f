#pragma once
// The 5F giant's level as every reader sees it. A restore may have written
// any value into akuma_lvl; the store keeps what was written, and each reader
// takes it through this one clamp into 1..5 (anything unreadable is 1, the
// default).

#include <algorithm>
#include <cmath>

#include "root/game_root.h"
#include "runtime/value.h"

namespace game {

inline constexpr int kGiantMaxLevel = 5;

inline int akuma_level(const rt::Value& stored) {
  const double n = stored.to_number();
  if (std::isnan(n)) return 1;
  return static_cast<int>(std::clamp(std::floor(n), 1.0, double(kGiantMaxLevel)));
}

inline int akuma_level(GameRoot& root) { return akuma_level(root.S_medal().get("akuma_lvl")); }

}  // namespace game
