// The slide base's shuffle: which stands each of its three moves plays, and
// how many steps the suction pipe takes.

#include "secret/slide_base.h"

namespace game::slide_shuffle {

namespace {
// Decides the shuffle from the facts, the picks and a supplied draw, and touches no clip or store,
// so the same inputs and draws give the same moves. pick() runs first and settles the order of the
// stands and the pipe's step count; the three move functions then return the names of the stands
// to play. With chousei at 0 the later moves follow the draws, otherwise they follow the stored
// levels and positions.
std::string take(std::vector<std::string>& from, uint32_t at) {
  std::string name = from.at(at);
  from.erase(from.begin() + at);
  return name;
}

int suction_steps(const Facts& f, const Draw& draw) {
  // Drawn even when a rule below overrides it, so the number of draws taken doesn't depend on
  // those rules.
  int steps = static_cast<int>(draw(3)) + 1;
  if (f.akuma_lvl >= 5 && f.slide_lvl == 2) steps = f.suikomi_ichi == 0 ? 2 : 3;
  if (f.chousei == 0) return steps;
  // Ordered rules, each overriding the ones before it when it holds.
  const int if_up = f.suikomi_ichi == 0 ? 3 : 2;
  const int if_down = f.suikomi_ichi == 1 ? 3 : 2;
  if (f.shokubutsu3 == 1 && f.station == 1) steps = if_up;
  if (f.shokubutsu4 == 1 && f.station == 0) steps = if_up;
  if (f.shokubutsu4 == 0 && f.station == 0) steps = if_down;
  if (f.shokubutsu3 == 0 && f.station == 1) steps = if_down;
  return steps;
}
}  // namespace

Picks pick(const Facts& f, const Draw& draw) {
  Picks p;
  p.slide_array = {"slide1", "slide2"};
  if (!f.river_1F) {
    p.slide_array.push_back("slide3");
    p.k1_num = draw(3);
    p.k1 = take(p.slide_array, p.k1_num);
  }
  p.k3_num = draw(static_cast<uint32_t>(p.slide_array.size()));
  p.k3 = take(p.slide_array, p.k3_num);
  // One name is always left here: three less two, or two less one.
  p.k2 = p.slide_array.front();
  p.suikomi_k_org = suction_steps(f, draw);
  return p;
}

std::vector<std::string> first_move(const Picks& p) {
  std::vector<std::string> out;
  if (!p.k1.empty()) out.push_back(p.k1);
  out.push_back(p.k2);
  out.push_back(p.k3);
  return out;
}

std::vector<std::string> second_move(const Facts& f, const Picks& p) {
  if (f.chousei == 0) return {p.k2, p.k3};
  if (f.shokubutsu4 == 1) return {"slide1", "slide2"};
  return {};
}

std::vector<std::string> third_move(const Facts& f, const Picks& p, const Standing& s,
                                    const Draw& draw) {
  auto either = [&] { return std::vector<std::string>{draw(2) == 0 ? "slide1" : "slide2"}; };
  if (f.chousei == 0) {
    std::vector<std::string> out{p.k3};
    if (draw(2) == 0) out.push_back(p.k2);
    return out;
  }
  if (f.station == 1) {
    if (f.shokubutsu4 == 1) return {s.slide1_ichi == 0 ? "slide1" : "slide2"};
    const bool red = s.aka_lvl < 6, white = s.shiro_lvl < 6;
    if (red == white) return either();
    // Only one egg still growing: the stand that leads its ball on moves.
    const bool right = s.slide1_ichi == 1;
    // Red alone with slide1 at the right moves slide1; white alone there moves slide2. With slide1
    // elsewhere the choice is reversed.
    return {red == right ? "slide1" : "slide2"};
  }
  std::vector<std::string> out;
  // Both stands may move, or neither. An unset position matches no test, so its stand stays.
  if (f.shokubutsu3 == 1 ? s.slide1_ichi == 1 : s.slide1_ichi == 0) out.push_back("slide1");
  if ((f.shokubutsu1 == 0 && s.slide2_ichi == 0) || (f.shokubutsu2 == 0 && s.slide2_ichi == 1))
    out.push_back("slide2");
  return out;
}

}  // namespace game::slide_shuffle
