#pragma once
// The steps the first ground and the ground clips share: setting the pot on
// the fire and digging the pipe hole under it, and handing the world's
// level-6 turn back when the world waits there.

#include <string_view>

#include "runtime/clip.h"

namespace game::ground_steps {

// The pot is about to be carried off: the pot and fire items make way.
void hide_pot_and_fire(rt::Clip& ground);
// `tsubo_sechi` becomes 1.
void pot_set(rt::Clip& ground);
// The set pot shows; the big fire bursts it; a three-part bridge burns.
void show_set_pot(rt::Clip& ground);
// Waits for a bursting pot, which plays the ground on when it has burst.
void wait_for_burst(rt::Clip& ground);
// The pipe hole opens; the pot and fire items come back, resting at "tsubo_ok".
void open_pipe_hole(rt::Clip& ground);
// Removes the blocks the table names for the ground's current frame.
struct BlockRemoval {
  int frame;
  const char* blocks[3];
};
void remove_blocks(rt::Clip& ground, const BlockRemoval* table, size_t count);
// When the world stands on `lv6_frame`, steps it back one frame, onto the
// frame that closes the turn; elsewhere the world closes its own turn.
void step_world_back_on_lv6(rt::Clip& from, std::string_view why);
// The world's current frame equals the root's `lv6_frame`.
bool world_on_lv6(const rt::Clip& from);

}  // namespace game::ground_steps
