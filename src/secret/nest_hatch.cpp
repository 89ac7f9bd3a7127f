// The hatch rule and the level-6 jump, as pure rules over one colour's progress.

#include <algorithm>
#include <cmath>

#include "root/game_root.h"
#include "secret/nest.h"

namespace game {

namespace {
constexpr double kCap = 3;        // below secret level 6 a colour holds here
constexpr double kJumpTo = 4;     // at secret level 6 a colour jumps here
constexpr double kCircleLvl = 6;  // the secret level of the magic circle

}  // namespace

double ColourProgress::threshold_of(double level) const {
  const int l = static_cast<int>(std::clamp(level, 1.0, 6.0));
  return threshold[l];
}

// A restore can write anything into the keys: a level reads in 0..max, whole.
ColourProgress read_progress(GameRoot& root, const std::string& colour) {
  ColourProgress p;
  const rt::Store& m = root.S_medal();
  p.max_lvl = root.get(colour + "_max_lvl").to_number_or_zero();
  p.now_lvl =
      std::clamp(std::floor(m.get(colour + "_now_lvl").to_number_or_zero()), 0.0, p.max_lvl);
  p.now_exp = std::max(0.0, m.get(colour + "_now_exp").to_number_or_zero());
  for (int l = 1; l <= 6; ++l)
    p.threshold[l] = root.get(colour + "_lvl" + std::to_string(l) + "_exp").to_number_or_zero();
  return p;
}

HatchResult hatch_rule(const ColourProgress& p, double himitsu_lvl) {
  HatchResult r;
  r.now_lvl = p.now_lvl;
  r.now_exp = p.now_exp;
  if (p.now_lvl < p.max_lvl) r.next_exp = p.threshold_of(p.now_lvl + 1);
  const bool circle = himitsu_lvl >= kCircleLvl;
  if (!(p.now_lvl < p.max_lvl && (circle || p.now_lvl < kCap))) return r;
  if (circle && p.now_lvl < kJumpTo) {
    // The whole gap to level 4 shows at once; the EXP moves one level per step
    // and never goes down, whatever a restore left in it.
    r.k_num = std::max(0.0, p.threshold_of(kJumpTo) - p.now_exp);
    r.now_exp = std::max(p.now_exp, p.threshold_of(p.now_lvl + 1));
    r.tokushu = r.lvl_up_ok = true;
  } else {
    r.now_exp = p.now_exp + 1;
    r.k_num = 1;
  }
  r.gave_exp = true;
  if (r.now_exp >= r.next_exp) {
    r.now_lvl += 1;
    if (r.now_lvl != 1) r.lvl_up_ok = true;  // the first hatch is a birth
    r.level_saved = true;
    r.reached_max = r.now_lvl >= p.max_lvl;
  }
  return r;
}

bool jump_step(ColourProgress& p) {
  if (!(p.now_lvl < kJumpTo)) return false;
  p.now_exp = std::max(p.now_exp, p.threshold_of(p.now_lvl + 1));
  p.now_lvl += 1;
  return true;
}

uint32_t HatchResult::score(uint32_t ten_exp_ari, uint32_t ten_exp_nashi) const {
  if (k_num <= 0) return ten_exp_nashi;
  return static_cast<uint32_t>(k_num) * ten_exp_ari;
}

}  // namespace game
