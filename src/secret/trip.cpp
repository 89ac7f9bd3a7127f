/*
 * Decides from plain values whether the character trips and which colours the ball may take,
 * leaving every store lookup to the caller.
 */
#include "secret/trip.h"

namespace game::trip {

using rt::Value;

int koke_draw(double n, rt::Random& random) {
  // Written as a negated test so that a NaN count also returns 0 and takes nothing from the
  // generator.
  if (!(n > 0)) return 0;
  if (n >= 10) return static_cast<int>(random.draw(5));
  return static_cast<int>(random.draw(static_cast<uint32_t>(n)));
}

bool trips(double koke_kakuritsu, const Levels& ball_colour) {
  return koke_kakuritsu > 4 && ball_colour.now >= ball_colour.max;
}

std::vector<std::string> recolour_choices(const std::string& b_color, double n,
                                          const LevelsOf& levels, const Value& kuro_now_exp,
                                          const Value& kuro_lvl5_exp) {
  // Never empty. The ball's own colour appears twice when it also passes the tests below.
  std::vector<std::string> out{b_color};
  // With 100 needed for level 5 and 99 held, kuro is left out at n = 8 but allowed at n = 9.
  const bool kuro_one_short =
      n < 9 && kuro_now_exp == Value(kuro_lvl5_exp.to_number() - 1) && !kuro_lvl5_exp.is_unset();
  for (const char* colour : {"momo", "kuro", "ao", "shiro", "daidai"}) {
    const Levels l = levels(colour);
    if (!(l.now > Value(3) && l.now < l.max)) continue;
    if (std::string(colour) == "kuro" && kuro_one_short) continue;
    out.push_back(colour);
  }
  return out;
}

}  // namespace game::trip
