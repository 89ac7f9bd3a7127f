#pragma once
// Registration of the cube world's clip classes, one function per group of items.

#include "runtime/clip_registry.h"

namespace game {

void register_placeholder_and_pipe_clips(rt::ClipRegistry& registry);
void register_bone_fire_water_clips(rt::ClipRegistry& registry);
void register_ground_hobbit_clips(rt::ClipRegistry& registry);
void register_block_clips(rt::ClipRegistry& registry);

}  // namespace game
