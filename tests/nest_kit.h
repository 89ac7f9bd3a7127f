#pragma once
// The nest driven through real frames: a ball ends in it, and the hatch runs
// to its end (the body stopped on its end frame).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text_field.h"
#include "secret_kit.h"

namespace nestkit {

using rt::Value;
using testkit::GameKit;

constexpr int kHatchEnd = 188;

inline rt::Clip* body(GameKit& kit) { return kit.find("all_himitsu.su.ttt"); }

inline bool hatch_over(GameKit& kit) {
  rt::Clip* b = body(kit);
  return b && b->current_frame() == kHatchEnd && !b->is_playing();
}

// The text the EXP holder shows, "" while it shows none.
inline std::string exp_text(GameKit& kit) {
  auto* t = dynamic_cast<rt::TextField*>(kit.find("all_himitsu.su.ttt.exp.ttt.exp"));
  return t ? t->text() : "";
}

inline int count(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}

// A ball of the colour arrives by the route's label and hatches.
inline void hatch(GameKit& kit, const std::string& colour, const char* arrival = "hatch") {
  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_TRUE(cube && body(kit));
  cube->set("ball_color", colour);
  cube->set("tamago_chu", 1);
  body(kit)->goto_and_play(arrival);
  ASSERT_TRUE(kit.until([&] { return hatch_over(kit); }, 1200));
}

}  // namespace nestkit
