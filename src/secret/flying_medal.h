#pragma once
// MEDAL_TOBIDASHI, one medal of the fountain: thrown up at its start, pulled
// down by gravity, shrinking, and taken away at the three shelf lines of the
// fountain's holder. Its motion is a pure step so that it can be checked
// against tables of draws.

#include <array>
#include <functional>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

struct FlyingMedalState {
  double px = 0, py = 0;  // where it is
  double dx = 0, dy = 0;  // speed per tick
  double scale = 2;
  int kesu_k = 10;  // vanishing weight: 10 never, 5, 2, 0 at once
};

inline constexpr double kFlyingGravity = 2;
inline constexpr double kFlyingShrink = 0.97;

// The start speeds from two uniform numbers in [0, 1): dx in [-4, 4), dy in (-43, -40].
FlyingMedalState launch_flying_medal(double px, double py, double u_dx, double u_dy);

// The y of the shelves s1, s2, s3 (s1 highest), in the medal's own units.
using Shelves = std::array<double, 3>;

// One tick: gravity, move, shrink; then, while falling and with shelves
// known, the weight by the lowest shelf passed and a draw in [0, weight).
// draw(weight) gives the whole part of a uniform number in [0, weight); it is
// not called for a weight of 10 or 0. True when the medal vanishes.
bool step_flying_medal(FlyingMedalState& s, const std::optional<Shelves>& shelves,
                       const std::function<int(int weight)>& draw);

class FlyingMedal : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FlyingMedal();

  const FlyingMedalState& state() const { return state_; }
  void draw(rt::Canvas& c) const override;

 private:
  void take_off();  // 1
  void tick();
  std::optional<Shelves> shelves() const;

  FlyingMedalState state_;
  bool gone_ = false;
};

}  // namespace game
