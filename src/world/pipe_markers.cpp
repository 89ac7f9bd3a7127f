#include "world/pipe_markers.h"

#include "clips/class_names.h"
#include "world/pipe_names.h"
#include "world/world_names.h"

namespace game {

// The pot's vase and pot here, with the ground's four on the route of the flower
// and the ivy (set on the fire, the flower, the ivy, both together), bring it
// from 1 to its maximum 7. Its return to the fire ("tsubo_ok") holds none: a pot
// that burst comes back there and must keep the level 0 it lost. The pipe's
// piece of level 1 holds no marker: the pipe starts at level 1, and the five
// pieces after it bring it to its maximum 6. The spring reaches its
// maximum with its mushrooms, not on arrival, so a ball can still drop into
// a spring at level 1.
const std::vector<MarkerSpan>& marker_spans() {
  using namespace pipe_cls;
  using namespace world_cls;
  static const std::vector<MarkerSpan> spans = {
      {kWaterSource, "m2", false, 3, 12, "the source comes into view"},
      {kWaterSource, "m20", true, 13, 31, "the gold sweep starts"},
      {kSeedPlaceholder, "m5", false, 18, 22, "seeds level 2"},
      {kSeedPlaceholder, "m5", false, 23, 27, "seeds level 3"},
      {kSeedPlaceholder, "m5", false, 28, 32, "seeds level 4"},
      {kSeedPlaceholder, "m5", false, 33, 37, "seeds level 5"},
      {kSeedPlaceholder, "m5", false, 38, 42, "seeds level 6"},
      {kSeedPlaceholder, "m5", false, 43, 47, "seeds level 7"},
      {kPotPlaceholder, "m6", false, 21, 30, "the vase"},
      {kPotPlaceholder, "m6", false, 31, 40, "the pot"},
      {kPipeLv2, "m7", false, 2, 11, "pipe level 2"},
      {kPipeLv2, "m25", true, 135, 154, "the ring closes"},
      {kPipeLv3, "m7", false, 2, 11, "pipe level 3"},
      {kPipeLv4, "m7", false, 2, 11, "pipe level 4"},
      {kPipeLv5, "m7", false, 2, 11, "pipe level 5"},
      {kPipeLv6, "m7", false, 2, 11, "pipe level 6"},
      {kPipeHolder, "m13", true, 3, 49, "the kick through the springs"},
      {kSpring, "m8", false, 36, 43, "the mushrooms sprout"},
      {kSpring, "m12", true, 22, 32, "the spring on the pedestal"},
      {kSpring, "m15", true, 99, 102, "the spring kicked away"},
      {kSpringChain, "m18", true, 70, 101, "the ball drops into the chain"},
      {kFallingBall, "m11", true, 12, 70, "the ball falls"},
  };
  return spans;
}

std::vector<rt::ChildSpec> marker_children(std::string_view clip_class) {
  return marker_children(marker_spans(), clip_class);
}

std::vector<rt::ChildSpec> marker_children(const std::vector<MarkerSpan>& spans,
                                           std::string_view clip_class) {
  std::vector<rt::ChildSpec> out;
  for (const MarkerSpan& m : spans) {
    if (clip_class != m.clip) continue;
    const char* cls = m.medal ? world_cls::kHiddenMedal : cls::kLevelMarker;
    out.push_back(rt::ChildSpec{m.name, cls, m.first, m.last, rt::Placement{0, -24}});
  }
  return out;
}

}  // namespace game
