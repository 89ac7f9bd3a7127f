#include "world/ground_markers.h"

#include "clips/class_names.h"
#include "world/ground_names.h"

namespace game {

// Each level marker here stands on a stretch that a deal passes at most once:
// the bridge is laid once, the pot is set once (on the first ground or on a
// ground clip), the ladder is set once, the waterfall pours once, the fruit
// falls once; the hobbit falls asleep at most once a deal, since its idle
// count needs six turns to reach its sleep and starts again only when woken
// at nine or when the pot is set. The children named m6, m8, m9 and m10 that
// would raise an item past its maximum, or that sit in a loop, are the hidden
// medals of those names.
//
// With the other items' markers this gives: seeds 1 + six levels + two here
// = 9; pot 1 + vase and pot + four here (set on the fire once, on one ground
// or the other; the flower, the ivy, both together) = 7, and a pot that
// bursts keeps the 0 it lost, since no marker follows the burst; hobbit 1 +
// five here = 6; water source 1 + its arrival, the river, the waterfall and
// the sleep here = 5.
const std::vector<MarkerSpan>& ground_marker_spans() {
  using namespace ground_cls;
  static const std::vector<MarkerSpan> spans = {
      {kBridgeSeed, "m5", false, 47, 49, "the bridge seed is ready for three parts"},
      {kBridgeSeed, "m5", false, 128, 132, "the bridge is laid with one part"},
      {kBridgeSeed, "m5", false, 186, 190, "the bridge is laid with two parts"},
      {kBridgeSeed, "m5", false, 302, 306, "the bridge is laid with three parts"},
      {kBridgeSeed, "m17", true, 205, 232, "the bridge burns"},
      {kFirstGround, "m6", false, 114, 116, "the pot is set on the fire"},
      {kFirstGround, "m9", false, 254, 256, "the hobbit opens the pipe hole"},
      {kGround, "m6", false, 95, 97, "the flower goes into the vase"},
      {kGround, "m6", false, 189, 191, "the pot is set on the fire"},
      {kGround, "m9", false, 328, 330, "the hobbit opens the pipe hole"},
      {kGround, "m6", false, 482, 484, "the ivy grows on the pot"},
      {kGround, "m9", false, 598, 603, "the hobbit comes up from the hole"},
      {kGround, "m9", false, 646, 661, "the hobbit lets the waterfall pour"},
      {kGround, "m9", false, 756, 824, "the hobbit catches the fruit"},
      {kGround, "m6", false, 858, 886, "the pot holds the flower and the ivy"},
      {kLadder, "m9", false, 66, 69, "the ladder is set"},
      {kPedestal, "m9", true, 10, 24, "the small waterfall runs over a pedestal"},
      {kFinishedPot, "m14", true, 20, 36, "the pot bursts"},
      {kSteam, "m6", true, 20, 40, "the pot steams"},
      {kVase, "m8", true, 3, 3, "a flower in the vase"},
      {kLightSeed, "m10", true, 97, 100, "the fruit is caught"},
      {kSeatedHobbit, "m2", false, 18, 20, "the hobbit falls asleep"},
      {kSleepBubble, "m23", true, 60, 72, "the hobbit sleeps"},
      {kCatchBall, "m24", true, 90, 100, "a throw of catch-ball"},
  };
  return spans;
}

std::vector<rt::ChildSpec> ground_marker_children(std::string_view clip_class) {
  std::vector<rt::ChildSpec> out;
  for (const MarkerSpan& m : ground_marker_spans()) {
    if (clip_class != m.clip) continue;
    const char* cls = m.medal ? ground_cls::kHiddenMedal : cls::kLevelMarker;
    out.push_back(rt::ChildSpec{m.name, cls, m.first, m.last, rt::Placement{0, -20}});
  }
  return out;
}

}  // namespace game
