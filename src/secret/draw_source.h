#pragma once
// Where the secret cube's small random choices take their numbers: a draw of
// 0 to n-1. The game hands in the stage's one generator; tests hand in a table.

#include <cstdint>
#include <functional>

#include "runtime/clip.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace game {

using DrawFn = std::function<uint32_t(uint32_t n)>;

// The stage's generator; off the stage every draw is 0.
inline DrawFn stage_draws(const rt::Clip& c) {
  rt::Stage* s = c.stage();
  if (!s) return [](uint32_t) { return 0u; };
  return [s](uint32_t n) { return s->random().draw(n); };
}

}  // namespace game
