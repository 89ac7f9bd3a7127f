/*
 * Chooses an exit from 1 to 4 by weighted chance. facts_of copies the medal and cube fields into
 * one Facts, and pick tests that snapshot case by case. The first case that matches decides, so
 * the order of the tests matters: a later one relies on the earlier ones having failed. odds leans
 * towards one exit but leaves the other three possible.
 */
#include <algorithm>
#include <cmath>

#include "secret/bird_body.h"
#include "secret/giant_level.h"

namespace game::bird_exit {

namespace {
int any_exit(rt::Random& random) { return 1 + static_cast<int>(random.draw(4)); }

// Exit `to` with odds num/den, otherwise any exit (which may be `to` again).
int odds(uint32_t num, uint32_t den, int to, rt::Random& random) {
  // The fallback can draw `to` as well, so its real chance is above num/den: 3/5 for exit 4 comes
  // to 3/5 + 2/5 * 1/4 = 7/10.
  return random.draw(den) < num ? to : any_exit(random);
}

int key_found_chest_closed(const Facts& f, rt::Random& random) {
  if (f.slide_lvl == 0)
    return f.akuma_lvl >= kGiantMaxLevel ? odds(1, 2, 2, random) : odds(1, 3, 3, random);
  if (f.suigen == 1) {
    const int e = any_exit(random);
    // Exit 3 is folded into 1, so 1 comes half the time and 2 and 4 a quarter each.
    return e == 3 ? 1 : e;
  }
  return odds(1, 3, 1, random);
}

// Sideways with water: the cannon's exit is drawn again while the chest has
// recoloured few balls, and the float machine gets a second chance.
int sideways_with_water(const Facts& f, rt::Random& random) {
  int e = any_exit(random);
  if (e == 3) {
    // With fewer than 8 balls, a chest count of 1 redraws in 2 cases of 3, a count of 2 in 1 of 3,
    // and from 3 up the cannon's exit stands.
    if (f.takarabako_i == 0 || f.ball_max_i >= 8)
      e = any_exit(random);
    else if (f.takarabako_i + random.draw(3) <= 2)
      e = any_exit(random);
  }
  if (e != 3 && e != 1 && random.draw(4) == 0) e = 1;
  return e;
}
}  // namespace

Facts facts_of(const rt::Store& medal, const rt::Clip& cube, double ki_max_lvl) {
  Facts f;
  f.key_get = medal.get("key_get").to_number_or_zero();
  f.takara_get = medal.get("takara_get").to_number_or_zero();
  f.slide_lvl = medal.get("slide_lvl").to_number_or_zero();
  f.akuma_lvl = akuma_level(medal.get("akuma_lvl"));
  f.suigen = medal.get("suigen").to_number_or_zero();
  f.lever_ichi = medal.get("lever_ichi").to_number_or_zero();
  f.ao_kuro_ok = medal.get("ao_kuro_ok").to_number_or_zero();
  f.ball_max_i = medal.get("ball_max_i").to_number_or_zero();
  f.ki_now_lvl = medal.get("ki_now_lvl").to_number_or_zero();
  f.momo_now_lvl = medal.get("momo_now_lvl").to_number_or_zero();
  f.shokubutsu_i = medal.get("shokubutsu_i").to_number_or_zero();
  f.ki_max_lvl = ki_max_lvl;
  f.takarabako_i = cube.get("takarabako_i").to_number_or_zero();
  f.kawa_1F_ok = cube.get("kawa_1F_ok").to_number_or_zero();
  return f;
}

int pick(const Facts& f, rt::Random& random) {
  const bool ki_full = f.ki_now_lvl >= f.ki_max_lvl;
  const bool both_full = f.ao_kuro_ok == 1;
  if (f.key_get == 0) return odds(3, 5, 4, random);
  if (f.takara_get == 0) return key_found_chest_closed(f, random);
  if (f.suigen == 1 && f.slide_lvl == 0 && f.lever_ichi == 0) return odds(1, 2, 4, random);
  if (f.suigen == 1 && f.slide_lvl == 1 && !both_full) return sideways_with_water(f, random);
  if (ki_full && f.akuma_lvl < kGiantMaxLevel && f.slide_lvl == 0 && !both_full)
    return odds(1, 2, 3, random);
  if (f.slide_lvl != 0 && !both_full) {
    if (random.draw(4) == 0) return 1;
    const int e = any_exit(random);
    return f.slide_lvl != 2 && e == 3 && ki_full ? any_exit(random) : e;
  }
  // The draw runs from 0 to 14, so a ball_max_i of 5 gives exit 4 directly in 6 cases of 15, and
  // 14 or more does so every time.
  if (f.kawa_1F_ok == 1 && f.momo_now_lvl < 6 && both_full)
    return random.draw(15) <= f.ball_max_i ? 4 : any_exit(random);
  if (ki_full && !both_full && f.akuma_lvl >= kGiantMaxLevel && f.slide_lvl == 0)
    return odds(1, 2, 2, random);
  const int e = any_exit(random);
  // Exit 3 is redrawn once only, so here it still comes 1 time in 16.
  return !ki_full && e == 3 && f.shokubutsu_i >= 3 ? any_exit(random) : e;
}

}  // namespace game::bird_exit
