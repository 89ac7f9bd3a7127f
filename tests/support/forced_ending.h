#pragma once
// A deal whose tenth step ends in a chosen way: nine real taps, then root
// values held until the world's tenth `end` has read them (the tenth step's
// own replays would otherwise move the levels), then the tenth tap.

#include <string>
#include <utility>
#include <vector>

#include "runtime/value.h"
#include "support/game_kit.h"

namespace testkit {

using RootValues = std::vector<std::pair<std::string, rt::Value>>;

// The ball in the clear is level 1; the monster has its limbs, so the level-7
// pipe shoots it into the head; the spring stands on its pedestal at its
// maximum, so the kick chain bounces on to the title word and the holder's end.
RootValues clear_conditions();
// The pipe at level 6 and the ball through it; the bone as the order left it.
RootValues sub_clear_conditions();

// The order every forced deal is played in: the spring comes last.
inline const std::vector<int> kForcedOrder = {6, 10, 9, 2, 5, 4, 7, 3, 1, 8};

// Taps the first nine of `order` on a dealt tray, holds `values` through the
// tenth step and taps the tenth; false when a step does not close.
bool play_forced_deal(GameKit& kit, const RootValues& values,
                      const std::vector<int>& order = kForcedOrder);

// The order key of `order` ("s_p6p10...").
std::string order_key(const std::vector<int>& order);

}  // namespace testkit
