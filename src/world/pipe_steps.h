#pragma once
// What the pipe, ball, spring and placeholder clips share: reaching the world
// and the root, handing the turn on, closing a step, ending the deal. Every
// hand-on and close leaves a turn-log line in the trace.

#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/handle.h"

namespace game {

class GameRoot;
class NormalWorld;

// The normal world that holds the clip (its nearest ancestor of that class), or nullptr.
NormalWorld* world_of(const rt::Clip& clip);
// A child of the world by instance name; none when the world or the child is missing.
rt::Handle world_child(const rt::Clip& clip, std::string_view name);
// Registers the clip once with the curtain's list (`mc_push_F`), guarded by its `MC_shoki`.
void register_once(rt::Clip& clip);
// The root variable as a number compared loosely, for the many tests of flags and levels.
bool root_is(const GameRoot& root, const std::string& var, int value);
// True while the normal mode is shown: the kick chain goes on only then.
bool normal_mode(const GameRoot& root);

// The step goes on to the next queued item: the world's junbanNext.
void hand_on(rt::Clip& from);
// A resting step: hands on and steps back one frame, so every later replay of
// the step tests the same frame again and hands on at once.
void hand_on_and_step_back(rt::Clip& clip);
// Plays the clip that carries the step on from the label (a plain play when
// the label is empty). When that clip is missing, or lacks the label, the step
// would never be handed on: `from` hands on itself, with a trace line.
// True when the clip took the step.
bool pass_step_to(rt::Clip& from, const rt::Handle& to, std::string_view label);
// Closes the step with the world's end, unless it is closed already
// (`quorrel_chu` 0): a second end in one step is dropped with a trace line.
// True when end was called.
bool close_step(rt::Clip& from, std::string_view why);
// The deal's ending scene is over: max_check, then the tray plays "finish".
void finish_deal(rt::Clip& from);

}  // namespace game
