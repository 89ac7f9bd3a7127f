#pragma once
// Character 4's trip on the way to the magic circle and the colour the ball
// takes when it falls: pure rules, fed the store's values and the game's one
// random generator.

#include <functional>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "runtime/value.h"

namespace game::trip {

// A colour's stored level and its maximum.
struct Levels {
  rt::Value now, max;
};
using LevelsOf = std::function<Levels(const std::string& colour)>;

// The draw for n colours at their maximum: 0..n-1 below 10 (0 without a draw
// when n is 0 or less), 0..4 from 10 on.
int koke_draw(double n, rt::Random& random);

// It trips when the draw is above 4 and the ball's colour has reached its maximum.
bool trips(double koke_kakuritsu, const Levels& ball_colour);

// The colours the fallen ball may take: its own first, then momo, kuro, ao,
// shiro and daidai, each when above 3 and below its maximum; kuro not when
// fewer than 9 colours are at their maximum and its experience stands one short
// of level 5's.
std::vector<std::string> recolour_choices(const std::string& b_color, double n,
                                          const LevelsOf& levels, const rt::Value& kuro_now_exp,
                                          const rt::Value& kuro_lvl5_exp);

}  // namespace game::trip
