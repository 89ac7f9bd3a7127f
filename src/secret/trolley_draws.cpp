/*
 * Settles by chance whether the trolley's car turns off at a crossing. Each turn function tests
 * its conditions in order, the first match winning, and a fixed answer uses up no draw. A nonzero
 * chousei selects a separate set of conditions. The caller supplies both the facts and the random
 * source, so nothing is kept between calls.
 */
#include "secret/trolley.h"

namespace game::trolley_draws {

bool one_in(uint32_t n, rt::Random& random) { return random.draw(n) == 0; }

bool turn_on_track1(const Facts& f, rt::Random& random) {
  if (f.chousei != 0) {
    if (f.shokubutsu1 == 1 && f.slide2_ichi == 1) return true;
    if (f.daidai_now_lvl < 6 && f.shokubutsu1 == 0 && f.slide2_ichi == 1) return false;
    return one_in(3, random);
  }
  if (f.ball_max_i > 5 && f.daidai_now_lvl < f.daidai_max_lvl && f.shokubutsu1 == 0 &&
      f.slide2_ichi == 1)
    return false;
  return one_in(f.daidai_now_lvl < 6 ? 3 : 2, random);
}

bool turn_on_front2(const Facts& f, rt::Random& random) {
  const bool purple_waits = f.murasaki_now_lvl < 6 && f.shokubutsu2 == 0 && f.slide2_ichi == 0;
  const bool white_waits = f.shiro_now_lvl < 6 && f.shokubutsu3 == 0 && f.slide1_ichi == 1;
  if (f.chousei != 0) {
    if (f.shokubutsu2 == 1 && f.slide2_ichi == 0) return true;
    if (purple_waits) return false;
    if (white_waits) return true;
    return one_in(2, random);
  }
  if (purple_waits) return one_in(4, random);
  if (white_waits) return true;
  return one_in(2, random);
}

// The odds go back in kakuritsu: 1 when only the murasaki condition holds, 2 when the shiro one
// holds too, 0 when the even draw or a fixed answer decided.
bool turn_on_back2(const Facts& f, rt::Random& random, int& kakuritsu) {
  kakuritsu = 0;
  if (f.chousei != 0) {
    if (f.shokubutsu2 == 1 && f.slide2_ichi == 0) return false;
    if (f.murasaki_now_lvl < 6 && f.shokubutsu2 == 0 && f.slide2_ichi == 0) {
      kakuritsu = 1;
      if (f.shiro_now_lvl < 6 && f.shokubutsu3 == 0 && f.slide1_ichi == 1) kakuritsu = 2;
      return one_in(static_cast<uint32_t>(kakuritsu), random);
    }
  }
  return one_in(2, random);
}

}  // namespace game::trolley_draws
