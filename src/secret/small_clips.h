#pragma once
// The secret cube's small clips in one place for the cube and the registry:
// the idle poses and little tricks, and the movable router.

#include <vector>

#include "runtime/clip_registry.h"
#include "runtime/clip_table.h"

namespace game {

void add_small_children(std::vector<rt::ChildSpec>& out, int first_floor_from, int last);
void register_small_clips(rt::ClipRegistry& r);

}  // namespace game
