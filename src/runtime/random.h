#pragma once
// The one seeded random generator of the game.

#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void reseed(uint64_t seed) { engine_.seed(seed); }
  // 0 to n-1 with equal odds; 0 when n is 0.
  uint32_t draw(uint32_t n);
  // A number in [0, 1).
  double unit();

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt
