/*
 * Climbs from a clip to its world and moves the turn along there: hand_on advances the queue,
 * pass_step_to gives the step to another clip or falls back to hand_on, and close_step ends it. No
 * state is kept here; the guards are script variables on the clip and the root.
 */
#include "world/pipe_steps.h"

#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/world.h"

namespace game {

using rt::Value;

// The search starts at the parent, so a clip is never its own world.
NormalWorld* world_of(const rt::Clip& clip) {
  for (rt::Clip* c = clip.parent(); c; c = c->parent())
    if (auto* world = rt::as<NormalWorld>(c)) return world;
  return nullptr;
}

rt::Handle world_child(const rt::Clip& clip, std::string_view name) {
  if (NormalWorld* world = world_of(clip)) return world->child(name);
  return rt::Handle(nullptr, "(no world)." + std::string(name));
}

void register_once(rt::Clip& clip) {
  GameRoot* root = root_of(clip);
  // Without a root the flag stays unset, so a later call can still register the clip.
  if (!root || clip.get("MC_shoki") == Value(1)) return;
  clip.set("MC_shoki", 1);
  root->mc_push_F(&clip);
}

bool root_is(const GameRoot& root, const std::string& var, int value) {
  return root.get(var) == Value(value);
}

bool normal_mode(const GameRoot& root) { return root.mode_i == "tsuujou"; }

void hand_on(rt::Clip& from) {
  NormalWorld* world = world_of(from);
  if (!world) return rt::trace("turn: " + from.path() + " hands on outside a world");
  rt::trace("turn: " + from.path() + " hands on");
  world->junbanNext();
}

void hand_on_and_step_back(rt::Clip& clip) {
  hand_on(clip);
  clip.prev_frame();
}

bool pass_step_to(rt::Clip& from, const rt::Handle& to, std::string_view label) {
  rt::Clip* target = to.get();
  // An empty label skips the lookup, so any existing target takes the step.
  if (target && (label.empty() || target->resolve(label))) {
    if (label.empty())
      target->play();
    else
      target->goto_and_play(label);
    return true;
  }
  rt::trace("turn: " + from.path() + " finds no clip to take \"" + std::string(label) +
            "\"; the step goes on from here");
  hand_on(from);
  return false;
}

bool close_step(rt::Clip& from, std::string_view why) {
  NormalWorld* world = world_of(from);
  GameRoot* root = root_of(from);
  // False here means no world or root; below it means already closed.
  if (!world || !root) return false;
  if (root_is(*root, "quorrel_chu", 0)) {
    rt::trace("turn: " + from.path() + " " + std::string(why) +
              ": the step is closed already, end dropped");
    return false;
  }
  rt::trace("turn: " + from.path() + " " + std::string(why) + ": end");
  world->end();
  return true;
}

void finish_deal(rt::Clip& from) {
  GameRoot* root = root_of(from);
  if (!root) return;
  rt::trace("turn: " + from.path() + " ends the deal");
  // Without a world the check is skipped, but the panel still plays.
  if (NormalWorld* world = world_of(from)) world->max_check();
  root->child("panel").goto_and_play("finish");
}

}  // namespace game
