/*
 * Replaces clips of the cube world with small timelines that log to one shared list, events(). The
 * use_* functions register factories under the world's class names, so they have to run before the
 * world creates those clips. While a game plays, the doubles find the world by walking up their
 * parents and call its junbanNext() or end(), and TurnLog adds the world's own trace lines to the
 * same list. steps_of() then taps panels one by one and cuts the list into one slice per step.
 */
#include "support/world_doubles.h"

#include <memory>

#include "root/game_root.h"
#include "runtime/clip.h"
#include "world/world.h"
#include "world/world_names.h"

namespace worldtest {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace wc = game::world_cls;

// One list for the whole process. Only a new TurnLog empties it, so a test without one would see
// the events of earlier tests.
std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

// Clears the log, then puts its own sink in place of the current one, which is kept for the
// destructor. Nested logs must therefore end in reverse order.
TurnLog::TurnLog() {
  events().clear();
  previous_ = rt::set_trace_sink([](std::string_view line) {
    if (line.find("debug turn:") == std::string_view::npos) return;
    if (line.find(": hobbit turn") != std::string_view::npos) events().push_back("hobbit");
    if (line.find(": end 1 of the step") != std::string_view::npos) events().push_back("end");
    if (line.find("dropped") != std::string_view::npos) events().push_back("dropped");
    // The offset 10 is the length of ": ending: ", so a line with ": ending: ring" logs "ending
    // ring".
    if (auto at = line.find(": ending: "); at != std::string_view::npos)
      events().push_back("ending " + std::string(line.substr(at + 10)));
  });
}

TurnLog::~TurnLog() { rt::set_trace_sink(std::move(previous_)); }

namespace {

// Starts at `c` itself and climbs; null in, or no world above, gives nullptr, and callers then
// skip the hand-on.
game::NormalWorld* world_above(rt::Clip* c) {
  for (; c; c = c->parent())
    if (auto* w = rt::as<game::NormalWorld>(c)) return w;
  return nullptr;
}

// Arrives by frame 4, then every replay hands on at frame 6 and steps back.
class ItemDouble : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "item_double";
      t.frames = 6;
      t.labels = {{"stay", 1}, {"on", 2}};
      t.scripts = {{1, run(&ItemDouble::rest)},
                   {4, run(&ItemDouble::arrived)},
                   {6, run(&ItemDouble::replayed)}};
      return t;
    }();
    return t;
  }
  ItemDouble() : rt::Clip(table()) {}

 private:
  void rest() { stop(); }
  void arrived() {
    events().push_back("arrive " + name());
    stop();
    if (auto* w = world_above(parent())) w->junbanNext();
  }
  void replayed() {
    events().push_back("replay " + name());
    if (auto* w = world_above(parent())) w->junbanNext();
    // Back on frame 5, the next play enters frame 6 again and its script runs once more. Without
    // this step a second replay would have no scripted frame ahead of it.
    prev_frame();
  }
};

class HobbitPlaceholderDouble : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "hobbit_placeholder_double";
      t.frames = 6;
      t.labels = {{"stay", 1}, {"on", 2}};
      t.scripts = {{1, run(&HobbitPlaceholderDouble::rest)},
                   {5, run(&HobbitPlaceholderDouble::arrived)}};
      return t;
    }();
    return t;
  }
  HobbitPlaceholderDouble() : rt::Clip(table()) {}

 private:
  void rest() { stop(); }
  void arrived() {
    events().push_back("arrive " + name());
    stop();
    // Here the parent's timeline is sent to "on" directly; junbanNext() is not called, unlike in
    // ItemDouble.
    if (parent()) parent()->goto_and_play("on");
  }
};

// Loops while the hobbit sleeps: the first pass ends the turn; `okiro` wakes it.
class BubbleDouble : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "sleep_bubble_double";
      t.frames = 4;
      t.scripts = {{1, run(&BubbleDouble::start)}, {4, run(&BubbleDouble::look)}};
      return t;
    }();
    return t;
  }
  BubbleDouble() : rt::Clip(table()) {}

 private:
  // shoki marks that the turn is still to be ended by this bubble; okiro is the wake-up call, set
  // from outside and consumed in look().
  void start() {
    set("shoki", 1);
    set("okiro", 0);
  }
  // First pass: okiro 0 and shoki 1, so shoki is cleared and the turn ends. Later passes find both
  // at 0 and only loop over frames 2 to 4. Once okiro is 1 the bubble stops and sends its parent
  // to "okiru". That test comes first, so a bubble woken before its first pass ends no turn.
  void look() {
    auto* w = world_above(parent());
    if (get("okiro") == Value(1)) {
      set("okiro", 0);
      stop();
      if (parent()) parent()->goto_and_play("okiru");
      return;
    }
    if (get("shoki") == Value(1) && w) {
      set("shoki", 0);
      w->end();
      w->prev_frame();
    }
    // The loop returns to frame 2, not 1: start() would set shoki again and every pass would end
    // another turn.
    goto_and_play(2);
  }
};

// "neru" plays from frame 2 to the stop on 4, where the bubble child appears. The bubble later
// sends this clip to "okiru" on 5; frame 6 clears the world's neteru and frame 7 decides about the
// turn.
class SleepyHobbitDouble : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "sleepy_hobbit_double";
      t.frames = 8;
      t.labels = {{"stay", 1}, {"neru", 2}, {"okiru", 5}};
      t.scripts = {{1, run(&SleepyHobbitDouble::rest)},
                   {4, run(&SleepyHobbitDouble::rest)},
                   {6, run(&SleepyHobbitDouble::awake)},
                   {7, run(&SleepyHobbitDouble::decide)}};
      t.children = {ChildSpec{"nemuke", "sleep_bubble_double", 4, 7}};
      return t;
    }();
    return t;
  }
  SleepyHobbitDouble() : rt::Clip(table()) {}

 private:
  void rest() { stop(); }
  void awake() {
    if (auto* w = world_above(parent())) w->set("neteru", 0);
  }
  void decide() {
    stop();
    auto* w = world_above(parent());
    if (!w) return;
    // With yakuwari at 1 the world only steps back; its turn is not ended from here.
    if (w->get("yakuwari") == Value(1)) return w->prev_frame();
    w->end();
    w->prev_frame();
  }
};

// Rests on every frame; each label has a frame of its own.
class Recorder : public rt::Clip {
 public:
  explicit Recorder(const rt::ClipTable& t) : rt::Clip(t) {}
  void rest() { stop(); }
};

// Frame 1 carries no label and label i sits on frame i + 2: {"stay", "on"} gives three frames,
// with "stay" on 2 and "on" on 3. Each child spans the whole timeline.
const rt::ClipTable& recorder_table(const std::string& class_name,
                                    const std::vector<std::string>& labels,
                                    const std::vector<std::string>& children) {
  // Tables live as long as the test run: registries of earlier kits may still point at them.
  static std::vector<std::unique_ptr<rt::ClipTable>> tables;
  // `slot` refers to an element of the vector and is good only until the next emplace_back. The
  // table itself is on the heap, so the reference returned stays valid when the vector grows.
  auto& slot = tables.emplace_back(std::make_unique<rt::ClipTable>());
  slot->class_name = class_name;
  slot->frames = static_cast<int>(labels.size()) + 1;
  for (size_t i = 0; i < labels.size(); ++i) slot->labels.emplace_back(labels[i], int(i) + 2);
  for (int f = 1; f <= slot->frames; ++f) slot->scripts.emplace_back(f, run(&Recorder::rest));
  for (const std::string& c : children)
    slot->children.push_back(ChildSpec{c, "recorder_child", 1, slot->frames});
  return *slot;
}

}  // namespace

void use_item_doubles(rt::ClipRegistry& r) {
  for (const char* cls :
       {wc::kBonePlaceholder, wc::kSeaPlaceholder, wc::kBallPlaceholder, wc::kBuilding,
        wc::kSeedPlaceholder, wc::kPotPlaceholder, wc::kPipePlaceholder, wc::kSpring, wc::kFire})
    r.add(cls, [] { return std::make_shared<ItemDouble>(); });
  r.add(wc::kHobbitPlaceholder, [] { return std::make_shared<HobbitPlaceholderDouble>(); });
}

void use_sleepy_hobbit(rt::ClipRegistry& r) {
  r.add(wc::kSeatedHobbit, [] { return std::make_shared<SleepyHobbitDouble>(); });
  r.add("sleep_bubble_double", [] { return std::make_shared<BubbleDouble>(); });
}

void use_recorder(rt::ClipRegistry& r, const std::string& class_name,
                  const std::vector<std::string>& labels,
                  const std::vector<std::string>& with_children) {
  const rt::ClipTable& t = recorder_table(class_name, labels, with_children);
  // The factory captures the table by reference, which works because recorder_table() never frees
  // one.
  r.add(class_name, [&t] { return std::make_shared<Recorder>(t); });
  // All recorder children share one class, added once per registry. The inner call passes no
  // children, so the recursion ends there.
  if (!with_children.empty() && !r.has("recorder_child"))
    use_recorder(r, "recorder_child", {"stay", "on", "kick_wakka", "go"});
}

void use_ground_recorders(rt::ClipRegistry& r) {
  use_recorder(r, wc::kGround,
               {"non", "stay", "go", "flower_go", "sechi", "lv4", "taki", "taki0", "mae_stay",
                "last_item", "last", "cong", "last_skip"});
  use_recorder(r, wc::kFirstGround, {"stay", "sechi", "flower_ok"}, {"h1"});
  use_recorder(r, wc::kLadder, {"on"});
  use_recorder(r, wc::kPedestal, {"kotaki", "gold"});
  use_recorder(r, wc::kDarkSeed, {"stay", "on", "on_stay"}, {"paip02"});
  use_recorder(r, wc::kCatchBall, {"stay", "on"});
  use_recorder(r, wc::kBoneHolder, {"down", "taki"});
}

void use_river_double(rt::ClipRegistry& r) {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "river_double";
    t.frames = 6;
    t.labels = {{"stay", 1}, {"on", 2}};
    // From "on" the clip runs to frame 5, where it stops itself and sets its parent playing again.
    t.scripts = {{1, run(&Recorder::rest)}, {5, [](rt::Clip& c) {
                                               c.stop();
                                               if (c.parent()) c.parent()->play();
                                             }}};
    return t;
  }();
  r.add(wc::kRiverMaker, [] { return std::make_shared<Recorder>(t); });
}

game::NormalWorld* world_of(testkit::GameKit& kit) {
  return rt::as<game::NormalWorld>(kit.find("all"));
}

// Looks the panel up anew on each check, so it may appear while waiting. Returns false if the
// panel does not reach "on_stay", the click fails, or the root's quorrel_chu is not 0 within the
// limit.
bool take_step(testkit::GameKit& kit, int panel) {
  const std::string path = "panel.p" + std::to_string(panel);
  auto armed = [&] { return kit.find(path) && kit.find(path)->current_label() == "on_stay"; };
  if (!kit.until(armed, 5000) || !kit.click(path)) return false;
  return kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }, 5000);
}

std::vector<std::vector<std::string>> steps_of(testkit::GameKit& kit,
                                               const std::vector<int>& taps) {
  std::vector<std::vector<std::string>> out;
  for (int panel : taps) {
    // Marks where this step's events begin: with 5 logged before the tap and 8 after it, the slice
    // holds entries 5 to 7.
    const size_t from = events().size();
    if (!take_step(kit, panel)) {
      // A failed step adds this marker and ends the run, so the result can be shorter than `taps`.
      out.push_back({"step did not close"});
      break;
    }
    out.emplace_back(events().begin() + static_cast<long>(from), events().end());
  }
  return out;
}

}  // namespace worldtest
