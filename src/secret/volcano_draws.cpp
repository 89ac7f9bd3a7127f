// The volcano's pick: the list of targets, one of them at random, then the
// biases in order, the last that fires winning. Each rule draws only when its
// condition holds, so a run replays exactly from the seed.

#include <algorithm>

#include "secret/fifth_floor.h"

namespace game::volcano_draws {

namespace {
// A draw kept inside 0..n-1 whatever the source gives.
uint32_t one_of(uint32_t n, const Draw& draw) { return std::min(draw(n), n - 1); }
bool odds(uint32_t in, uint32_t of, const Draw& draw) { return one_of(of, draw) < in; }
bool trolley_reachable(const Facts& f) {
  return f.torokko_ichi == 0 || (f.torokko_ichi == 1 && f.slide_lvl == 0);
}
}  // namespace

std::vector<std::string> first_list() { return {"kadou", "rakka", "huyuu"}; }

void add_candidates(std::vector<std::string>& list, const Facts& f) {
  if (f.akuma_lvl >= 5 && f.takara && f.slide_lvl == 0) list.push_back("kumo_R");
  if (f.slide_lvl == 1) list.push_back("kumo_L");
  if (f.slide_lvl == 2 && f.takara && f.suigen == 1) list.push_back("kumo_L");
  if (trolley_reachable(f)) list.push_back("torokko");
  if (f.suigen == 1 && f.slide_lvl == 0) list.push_back("ike_3F");
}

Pick pick(std::vector<std::string> list, const Facts& f, const Draw& draw) {
  add_candidates(list, f);
  if (list.empty()) return {};
  Pick p{list, list[one_of(static_cast<uint32_t>(list.size()), draw)]};
  if (!f.takara) {
    if (f.slide_lvl == 0 && f.akuma_lvl == 5 && odds(1, 2, draw)) p.target = "kumo_R";
    return p;
  }
  if (trolley_reachable(f) && odds(1, 3, draw)) p.target = "torokko";
  if (f.j_chousei == 1 && p.target != "torokko" && odds(1, 3, draw)) {
    p.list = {"kadou", "huyuu"};
    p.target = p.list[one_of(2, draw)];
  }
  if (f.suigen == 1 && f.slide_lvl == 0 && f.momo_now_lvl < 6 &&
      double(one_of(10, draw)) < f.ball_max_i)
    p.target = "ike_3F";
  if (f.slide_lvl == 1 && !f.ao_kuro_ok && odds(1, 4, draw)) p.target = "kumo_L";
  if (f.akuma_lvl >= 5 && f.slide_lvl == 0 && odds(2, 3, draw)) p.target = "kumo_R";
  return p;
}

}  // namespace game::volcano_draws
