#include "runtime/random.h"

namespace rt {

uint32_t Random::draw(uint32_t n) {
  if (n <= 1) return 0;
  // Rejection sampling keeps the odds equal for every n.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t r;
  do r = engine_();
  while (r >= limit);
  return static_cast<uint32_t>(r % n);
}

double Random::unit() { return (engine_() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace rt
