/*
 * Runs the world's main timeline and closes the steps of the game. The order clip opens a step
 * with begin_step and, after its replays, either calls end() or plays the world on into the
 * hobbit's turn at frames 13 to 15. end() counts the step in "kkk" and lets only the first call in
 * a step through, so begin_step has to run before the next step can close. Once enough steps are
 * counted, start_ending chooses the final scene from the root's variables.
 */
#include "world/world.h"

#include <string>
#include <utility>

#include "clips/class_names.h"
#include "clips/register.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/sequencer.h"
#include "world/world_parts.h"

namespace game {

using rt::run;
using rt::Value;

namespace {

// The labels the code jumps to. "on" is the hobbit's arrival; "lvl8" stands on
// the bone wait so that a jump there still waits for the bone; "teashi_skip"
// passes over the limbs onto frame 1427. "clear_sub" skips the ground's part of
// the clear and starts where the level-7 pipe comes (see world_children.cpp).
constexpr int kFrames = 1610;
const std::pair<const char*, int> kLabels[] = {
    {"on", 3}, {"lvl8", 1353}, {"teashi_skip", 1426}, {"clear", 1429}, {"clear_sub", 1520}};

// Joins the scripts of one frame into a single one that runs them in the order they were added.
// The head scripts are added before the timeline's, so they go first on a shared frame.
rt::Script all_of(std::vector<rt::Script> scripts) {
  if (scripts.size() == 1) return scripts.front();
  return [scripts = std::move(scripts)](rt::Clip& c) {
    for (const auto& s : scripts) s(c);
  };
}

}  // namespace

const rt::ClipTable& NormalWorld::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kWorld;
    t.frames = kFrames;
    for (const auto& [label, frame] : kLabels) t.labels.emplace_back(label, frame);
    Frames frames;
    add_head_scripts(frames);
    add_timeline_scripts(frames);
    for (auto& [frame, scripts] : frames) t.scripts.emplace_back(frame, all_of(std::move(scripts)));
    t.children = children_table();
    return t;
  }();
  return t;
}

// The head of the timeline: the world at rest, the hobbit's arrival, its decision.
void NormalWorld::add_head_scripts(Frames& f) {
  f[1].push_back(run(&NormalWorld::enter_world));
  f[2].push_back(run(&NormalWorld::close_early_play));
  f[12].push_back(run(&NormalWorld::hobbit_arrived));
  // Frames 13 to 15 have to stay consecutive: a waiting job plays from 13 into the decision at 14,
  // and a decision that neither stops nor steps back runs into the digging at 15.
  f[13].push_back(run(&NormalWorld::take_waiting_job));
  f[14].push_back(run(&NormalWorld::hobbit_decides));
  f[15].push_back(run(&NormalWorld::start_digging));
}

NormalWorld::NormalWorld() : rt::Clip(table()) {}

void NormalWorld::enter_world() {
  GameRoot* root = root_of(*this);
  if (root) set_y(y() + root->kakushukuSlideY);
  // Keeps a second pass through frame 1 from pushing the clip to the root again. The fields below
  // are reset on each pass.
  if (root && get("MC_shoki") != Value(1)) {
    set("MC_shoki", 1);
    root->mc_push_F(this);
  }
  stop();
  for (const char* field : {"kkk", "hima_i", "yakuwari", "neteru", "catch_chu"}) set(field, 0);
}

// A play given before the hobbit has arrived closes the step.
void NormalWorld::close_early_play() {
  stop();
  end();
}

void NormalWorld::hobbit_arrived() {
  stop();
  junbanNext();
}

// Stepped back here by a clip that has woken or called back the hobbit.
void NormalWorld::take_waiting_job() {
  // With no job waiting the clip is left as it is: a playing world runs on into the decision,
  // while one that hima_F has stepped back waits here for the next play.
  if (get("yakuwari") != Value(1)) return;
  set("yakuwari", 0);
  play();
}

// Without a source, the hobbit sets the pot if pot and fire are there and it is not yet set, and
// otherwise idles. With a source, a sleeping hobbit is woken, else a catching one is called back.
// If neither applies, nothing stops the clip and it goes on to dig.
void NormalWorld::hobbit_decides() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  auto is = [&](const char* name, int v) { return root->get(name) == Value(v); };
  const Value neteru = get("neteru"), catch_chu = get("catch_chu");
  // The job flag brings the decision round again: once the world is stepped back to 13,
  // take_waiting_job clears the flag and plays into 14.
  auto wake = [&] {
    set("yakuwari", 1);
    child("h1").child("nemuke").set("okiro", 1);
  };
  auto call_back = [&] {
    set("yakuwari", 1);
    child("h_catch").set("chuushi", 1);
  };
  if (is("suigen", 0) && is("tsubo_sechi", 0)) {
    if (!(is("tsubo", 1) && is("fire", 1))) return hima_F();
    stop();
    trace_turn("the hobbit sets the pot on the fire");
    if (neteru == Value(0) && catch_chu == Value(0)) {
      child("hobbit_shoki").goto_and_play("sechi");
      child("k1").set_visible(false);
      child("h1").set_visible(false);
      set("hima_i", 0);
    } else if (neteru == Value(1)) {
      wake();
    } else {
      call_back();
    }
    return;
  }
  if (is("suigen", 0)) return hima_F();
  if (neteru == Value(1)) {
    stop();
    return wake();
  }
  if (catch_chu == Value(1)) {
    stop();
    return call_back();
  }
  trace_turn("the hobbit digs on from frame " + std::to_string(current_frame()));
}

void NormalWorld::start_digging() {
  GameRoot* root = root_of(*this);
  if (root && root->get("paip_hole") == Value(1))
    child("hobbit_shoki").child("h1").set_visible(false);
  // Shows `k1` again, which is hidden when the pot is set on the fire.
  child("k1").set_visible(true);
  play();
}

// Five idle turns, asleep at the sixth, woken at the ninth; then again.
void NormalWorld::hima_F() {
  const Value hima_i = get("hima_i") + Value(1);
  set("hima_i", hima_i);
  trace_turn("idle turn " + hima_i.to_text());
  if (hima_i == Value(9)) {
    // `yakuwari` is not set here, so this waking brings no new decision at frame 13. Turns 6 and 9
    // do not close the step in this method; the others do.
    stop();
    child("h1").child("nemuke").set("okiro", 1);
    set("hima_i", 0);
  } else if (hima_i == Value(6)) {
    stop();
    set("neteru", 1);
    child("h1").goto_and_play("neru");
  } else {
    end();
    prev_frame();
  }
}

// ---- the order and the steps -----------------------------------------------------------

void NormalWorld::junbanNext() { child("junban").play(); }

void NormalWorld::max_check() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    const std::string m = "m" + std::to_string(n);
    // Replaces a number by text, so it has to come after the comparisons in start_ending. An `m3`
    // of 2 with an `m3max` of 2 becomes "MAX" and would no longer match a number.
    if (root->get(m) == root->get(m + "max")) root->set(m, "MAX");
  }
}

void NormalWorld::end() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  if (ends_in_step_ > 0) {
    // Each step closes once; a later closer in the same step would count a step too many.
    ++ends_dropped_;
    trace_turn("a second end in this step is dropped");
    return;
  }
  ++ends_in_step_;
  set("kkk", get("kkk") + Value(1));
  trace_turn("end 1 of the step (kkk " + get("kkk").to_text() + ")");
  root->se_F("p_over");
  auto tray = root->child("panel");
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    // The prefix is added to a name that already starts with "p": item 3 is looked up as "ppp3".
    const std::string p = "p" + std::to_string(n);
    if (root->get("pp" + p) == Value(1)) tray.child(p).goto_and_stop("on_stay");
  }
  auto footer = root->child("footer");
  footer.child("f_skip").goto_and_stop("off");
  root->set_frame_rate(root->fps_org);
  root->fps_i = root->fps_org;
  // The order clip starts an arrival only while this is 1.
  root->set("quorrel_chu", 0);
  if (get("kkk") >= Value(GameRoot::panel_i)) {
    // The caller may still step the world back; the ending must come after that.
    after_script([weak = weak_from_this()] {
      // hima_F, for one, calls prev_frame right after end(): a jump to "clear" at 1429 made at
      // once would be taken back to 1428. The weak pointer covers a world that is gone by the time
      // the callback runs.
      if (auto self = std::static_pointer_cast<NormalWorld>(weak.lock());
          self && !self->destroyed())
        self->start_ending();
    });
    // The last step leaves here, so the medal button and the tweet below belong to earlier steps
    // only.
    return;
  }
  if (root->S_medal().get("medal_ok") == Value(1)) footer.child("f_medal").goto_and_stop("on_stay");
  root->tweet_on_F("hikaeme");
}

void NormalWorld::start_ending() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  auto is = [&](const char* name, int v) { return root->get(name) == Value(v); };
  std::string levels = "levels at frame " + std::to_string(current_frame()) + ":";
  for (const char* name :
       {"max_i", "tsubo_sechi", "tsubo_ware", "m3", "m7", "m8", "m1", "paip", "ball_ok"}) {
    levels += ' ';
    levels += name;
    levels += '=';
    levels += root->get(name).to_text();
  }
  trace_turn(levels);
  // Tested first, so it wins over the pipe endings when their conditions hold too. The values have
  // to match exactly: `m8` at 1 instead of 2 is enough to miss this scene.
  if (is("max_i", 8) && is("tsubo_sechi", 1) && is("tsubo_ware", 0) && is("m3", 1) && is("m7", 6) &&
      is("m8", 2) && is("m1", 5)) {
    trace_turn("ending: the clear scene");
    root->set("cong_chu", 1);
    return goto_and_play("clear");
  }
  if (is("paip", 6) && is("ball_ok", 1)) {
    trace_turn("ending: the sub-clear scene");
    return goto_and_play("clear_sub");
  }
  if (is("paip_wakka", 1)) {
    // The ring runs in the pipe's own clip. If that clip is absent, control falls through to the
    // plain finish; if it is there, the finish below is not started from here.
    if (rt::Handle ring = child("t7").child("paip02")) {
      trace_turn("ending: the pipe ring");
      return ring.goto_and_play("kick_wakka");
    }
    trace_turn("ending: the pipe ring has no pipe to run in; plain finish");
  } else {
    trace_turn("ending: plain finish");
  }
  max_check();
  root->child("panel").goto_and_play("finish");
}

// ---- the turn log ----------------------------------------------------------------------

void NormalWorld::begin_step(const std::string& arriving) {
  // `kkk` still counts only the closed steps, so with 2 closed this is step 3. The number is
  // stored because end() raises `kkk` before it writes its trace line.
  step_ = get("kkk").to_int() + 1;
  ends_in_step_ = 0;
  trace_turn("arrival " + arriving);
}

void NormalWorld::log_replay(const std::string& item) { trace_turn("replay " + item); }

void NormalWorld::log_hobbit_turn() {
  trace_turn("hobbit turn from frame " + std::to_string(current_frame()));
}

void NormalWorld::trace_turn(const std::string& what) const {
  rt::trace("debug turn: step " + std::to_string(step_) + ": " + what);
}

void register_world_clips(rt::ClipRegistry& registry) {
  registry.add<NormalWorld>();
  registry.add<OrderSequencer>();
  register_block_clips(registry);
  register_placeholder_and_pipe_clips(registry);
  register_bone_fire_water_clips(registry);
  register_ground_hobbit_clips(registry);
}

}  // namespace game
