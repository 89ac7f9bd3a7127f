/*
 * Passes clip registration and child placement on to the chest and the magic circle, which start
 * separately but share one last frame.
 */
#include "secret/end_game.h"

#include "secret/chest.h"
#include "secret/magic_circle.h"

namespace game {

void register_end_game_clips(rt::ClipRegistry& r) {
  register_chest_clips(r);
  register_magic_circle_clips(r);
}

void add_end_game_children(std::vector<rt::ChildSpec>& out, int chest_from, int nest_from,
                           int last) {
  add_chest_children(out, chest_from, last);
  add_magic_circle_children(out, nest_from, last);
}

}  // namespace game
