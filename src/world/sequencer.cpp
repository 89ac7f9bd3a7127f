#include "world/sequencer.h"

#include <string>

#include "clips/class_names.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/world.h"

namespace game {

using rt::run;
using rt::Value;

// "stay" rests; "start" leads into 3; "be" waits for a replayed item's hand-on.
const rt::ClipTable& OrderSequencer::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSequencer;
    t.frames = 20;
    t.labels = {{"stay", 1}, {"start", 2}, {"be", 13}};
    t.scripts = {{1, run(&OrderSequencer::rest)},          {3, run(&OrderSequencer::begin_step)},
                 {9, run(&OrderSequencer::start_arrival)}, {11, run(&OrderSequencer::wait_arrival)},
                 {12, run(&OrderSequencer::replay_next)},  {20, run(&OrderSequencer::replay_next)}};
    return t;
  }();
  return t;
}

OrderSequencer::OrderSequencer() : rt::Clip(table()) {}

NormalWorld* OrderSequencer::world() const { return rt::as<NormalWorld>(parent()); }

void OrderSequencer::rest() {
  GameRoot* root = root_of(*this);
  if (root && get("MC_shoki") != Value(1)) {
    set("MC_shoki", 1);
    root->mc_push_F(this);
  }
  stop();
}

void OrderSequencer::begin_step() {
  set("k", 1);
  hand_on_at_arrival_ = false;
  GameRoot* root = root_of(*this);
  if (NormalWorld* w = world(); w && root) w->begin_step(root->get("d_name").to_text());
}

void OrderSequencer::start_arrival() {
  GameRoot* root = root_of(*this);
  NormalWorld* w = world();
  if (!root || !w || root->get("quorrel_chu") != Value(1)) return;
  const std::string name = root->get("d_name").to_text();
  rt::Handle item = w->child(name);
  if (item) {
    item.goto_and_play("on");
  } else {
    // An item whose clip is not there cannot hand on; the order goes on without it.
    rt::trace("junban: no item " + name + " in the world; its arrival is skipped");
    hand_on_at_arrival_ = true;
  }
  root->se_F("shutsugen");
}

void OrderSequencer::wait_arrival() {
  if (hand_on_at_arrival_) {
    hand_on_at_arrival_ = false;
    return;
  }
  stop();
}

// The newest entry is never replayed: in every step but the hobbit's it is the
// item that has just arrived, and the hobbit is never queued.
void OrderSequencer::replay_next() {
  GameRoot* root = root_of(*this);
  NormalWorld* w = world();
  if (!root || !w) return goto_and_stop("stay");
  const auto queue = root->get("junban").as_list();
  const double length = queue ? static_cast<double>(queue->size()) : 0;
  const Value k = get("k");
  if (k < Value(length)) {
    const std::string name = (*queue)[static_cast<size_t>(k.to_int() - 1)].to_text();
    set("k", k + Value(1));
    w->log_replay(name);
    if (rt::Handle item = w->child(name)) {
      item.play();
      goto_and_stop("be");
    } else {
      rt::trace("junban: no item " + name + " in the world; its replay is skipped");
      goto_and_play("be");
    }
    return;
  }
  if (root->get("hobbit") == Value(1)) {
    w->log_hobbit_turn();
    w->play();
  } else {
    w->end();
  }
  goto_and_stop("stay");
}

}  // namespace game
