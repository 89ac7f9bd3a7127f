#pragma once
// The secret cube's first floor entered through real frames, with stand-in
// receivers for the clips that other parts of the cube fill in: the nest, the
// gutter, the window, the 2F waterfall, the squares the characters pass
// behind, and the pots and beds where a test needs them.

#include <string>
#include <vector>

#include "secret_kit.h"

namespace floorkit {

using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;

struct StandIns {
  Receiver* nest = nullptr;
  Receiver* gutter = nullptr;
  Receiver* window = nullptr;
  Receiver* waterfall_2f = nullptr;
};

inline StandIns add_stand_ins(GameKit& kit, Receivers& r) {
  StandIns s;
  secretkit::in_front(r.add("all_himitsu", "su", {"stay"}));
  s.nest = r.add("all_himitsu.su", "ttt", {"ball_in", "hatch"});
  r.add("all_himitsu", "amadoi", {"stay"});
  s.gutter = r.add("all_himitsu.amadoi", "ttt", {"go"});
  s.window = r.add("all_himitsu", "toushimado", {"on_vanilla"});
  // The cube has its own 2F waterfall; the stand-in takes its place in lookups.
  s.waterfall_2f = secretkit::in_front(r.add("all_himitsu", "taki_2F", {"ball_in"}));
  for (const char* square : {"shikaku_kadan_ue", "shikaku_kadan_shita", "shikaku_ike_mae"})
    r.add("all_himitsu", square, {"stay"});
  (void)kit;
  return s;
}

inline const char* const kCharacters[] = {"zobbit_1F_1", "zobbit_1F_2", "zobbit_1F_3",
                                          "zobbit_1F_4"};

// Every character stands still on its rest, its destination cleared.
inline bool all_at_rest(GameKit& kit) {
  for (const char* name : kCharacters) {
    rt::Clip* c = kit.find(std::string("all_himitsu.") + name);
    if (!c || c->is_playing() || c->current_label() != "on_stay") return false;
    if (c->get("ikisaki") != rt::Value("")) return false;
  }
  return true;
}

}  // namespace floorkit
