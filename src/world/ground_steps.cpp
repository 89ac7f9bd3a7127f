/*
 * Holds the steps that ground clips take around setting the pot, opening the pipe hole and waiting
 * for a turn. They keep no state: conditions come from root values, and effects go to clips found
 * by name.
 */
#include "world/ground_steps.h"

#include <string>

#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game::ground_steps {

using rt::Value;

void hide_pot_and_fire(rt::Clip& ground) {
  world_child(ground, "p6").set_visible(false);
  world_child(ground, "p10").set_visible(false);
}

void pot_set(rt::Clip& ground) {
  if (GameRoot* root = root_of(ground)) root->set("tsubo_sechi", 1);
}

void show_set_pot(rt::Clip& ground) {
  GameRoot* root = root_of(ground);
  if (!root) return;
  rt::Handle pot = ground.child("tsubo");
  pot.set_visible(true);
  if (root_is(*root, "bigfire", 1)) {
    rt::trace("pot: set on the big fire, it bursts");
    pot.goto_and_play("haretsu");
  } else {
    pot.goto_and_stop("stay");
  }
  // Tested apart from the big fire, so three parts burn even under a pot that merely rests.
  if (root_is(*root, "hashi", 3)) world_child(ground, "o1").goto_and_play("fire_out");
}

void wait_for_burst(rt::Clip& ground) {
  GameRoot* root = root_of(ground);
  if (root && root_is(*root, "bigfire", 1)) ground.stop();
}

void open_pipe_hole(rt::Clip& ground) {
  if (GameRoot* root = root_of(ground)) root->set("paip_hole", 1);
  for (const char* item : {"p6", "p10"}) {
    rt::Handle h = world_child(ground, item);
    h.set_visible(true);
    h.goto_and_stop("tsubo_ok");
  }
}

// The scan goes on after a match, so a frame with more than three blocks can use several rows.
// Null slots are skipped.
void remove_blocks(rt::Clip& ground, const BlockRemoval* table, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (table[i].frame != ground.current_frame()) continue;
    for (const char* block : table[i].blocks)
      if (block) world_child(ground, block).goto_and_stop("non");
  }
}

bool world_on_lv6(const rt::Clip& from) {
  NormalWorld* world = world_of(from);
  GameRoot* root = root_of(from);
  return world && root && world->current_frame() == root->get("lv6_frame").to_int();
}

void step_world_back_on_lv6(rt::Clip& from, std::string_view why) {
  if (!world_on_lv6(from)) return;
  rt::trace("turn: " + from.path() + " " + std::string(why) + ": the world waits a turn");
  // world_on_lv6() has just found the world, so the pointer is not null here.
  world_of(from)->prev_frame();
}

}  // namespace game::ground_steps
