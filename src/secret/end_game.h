#pragma once
// The secret mode's end game: the treasure chest with its key and the last
// medal, and the nest's magic circle of level 6.

#include <vector>

#include "runtime/clip_registry.h"
#include "runtime/clip_table.h"

namespace game {

void register_end_game_clips(rt::ClipRegistry& r);
// The chest's cube children with the 4F from `chest_from`, the circle's shadow
// with the nest from `nest_from`.
void add_end_game_children(std::vector<rt::ChildSpec>& out, int chest_from, int nest_from,
                           int last);

}  // namespace game
