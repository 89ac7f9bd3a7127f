#pragma once
// Stand-ins for the normal cube world's item and ground clips, so the world's
// order, turns and endings can be pinned on their own: each double keeps to
// the hand-on rules of the real clip and logs what it was asked to do.

#include <string>
#include <vector>

#include "runtime/clip_registry.h"
#include "runtime/trace.h"
#include "support/game_kit.h"

namespace game {
class NormalWorld;
}

namespace worldtest {

// What happened, in order: "arrive p3" and "replay p1" from the item doubles;
// "hobbit", "end" and "dropped" from the world's turn log.
std::vector<std::string>& events();

// Collects the world's turn log into events() while it lives.
class TurnLog {
 public:
  TurnLog();
  ~TurnLog();
  TurnLog(const TurnLog&) = delete;
  TurnLog& operator=(const TurnLog&) = delete;

 private:
  rt::TraceSink previous_;
};

// Items p1..p10 that arrive in a few frames and hand on at once when
// replayed; the hobbit's placeholder jumps the world to "on" instead.
void use_item_doubles(rt::ClipRegistry& r);
// An idle hobbit `h1` that falls asleep on "neru", whose sleep bubble ends the
// turn on its first pass and wakes it when told; awake, it ends the turn.
void use_sleepy_hobbit(rt::ClipRegistry& r);
// Clips that only rest on the labels they are sent to, every frame a stop;
// with `with_children`, each holds children of those names (recorders too).
void use_recorder(rt::ClipRegistry& r, const std::string& class_name,
                  const std::vector<std::string>& labels,
                  const std::vector<std::string>& with_children = {});
// The ground, the ladder, the first ground and the seed `t7` with its pipe.
void use_ground_recorders(rt::ClipRegistry& r);
// A river maker that plays the world on a few frames after "on".
void use_river_double(rt::ClipRegistry& r);

// The kit's world, or nullptr.
game::NormalWorld* world_of(testkit::GameKit& kit);
// Taps panel n once it is armed and waits until its step has closed.
bool take_step(testkit::GameKit& kit, int panel);
// The events of each step, for the taps in order.
std::vector<std::vector<std::string>> steps_of(testkit::GameKit& kit, const std::vector<int>& taps);

}  // namespace worldtest
