#pragma once
// The real game up to a dealt tray, with the item clips of the pipe world
// placed in its normal world by hand next to recording stand-ins for the clips
// of other items: each stand-in logs every label it is sent to and every plain
// play, so a test reads what an item told the rest of the world to do.
// The world's order clip and the tray are stand-ins too, so that a hand-on or
// the deal's finish goes no further; hand-ons are counted from the turn log.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace.h"
#include "support/game_kit.h"
#include "world/pipe_names.h"
#include "world/world_names.h"
#include "world/world_parts.h"

namespace testkit {

class WorldItems {
  std::deque<rt::ClipTable> tables_;  // before the kit, so it outlives every clip

 public:
  // Every label a stand-in answers to.
  static const std::vector<std::string>& probe_labels() {
    static const std::vector<std::string> labels = {
        "on",        "stay",     "on_stay", "ball_start", "kaeru",  "ball",   "bound",
        "non",       "ageru",    "taki",    "go",         "supo",   "boyon",  "kinoko",
        "flower_in", "gaikotsu", "finish",  "start",      "hiraku", "toziru", "down"};
    return labels;
  }

  WorldItems() {
    game::register_placeholder_and_pipe_clips(kit.registry);
    define_probe("probe", {});
    kit.registry.add("quiet", [] { return std::make_shared<rt::Clip>(); });
    define_probe("probe_t4", {{"paip01", game::pipe_cls::kPipeLv1, 1, 1, {}},
                              {"paip03", game::pipe_cls::kPipeLv3, 1, 1, {0, 20}}});
    define_probe("probe_t7", {{"paip02", game::pipe_cls::kPipeLv2, 1, 1, {}},
                              {"kubi", "probe", 1, 1, {}},
                              {"kubi_nashi", "probe", 1, 1, {}},
                              {"kubi_ball", "probe", 1, 1, {}}});
    define_probe("probe_bone_holder", {{"p1", "probe", 1, 1, {}}});
    previous_sink_ = rt::set_trace_sink([this](std::string_view l) { trace.emplace_back(l); });
    kit.to_dealt_tray();
    world = kit.find("all");
    install(world, "junban", "quiet");
    install(&kit.root(), "panel", "probe");
    trace.clear();
  }
  ~WorldItems() { rt::set_trace_sink(std::move(previous_sink_)); }
  WorldItems(const WorldItems&) = delete;
  WorldItems& operator=(const WorldItems&) = delete;

  // Puts a fresh clip of the class under the parent in place of any child of that name.
  rt::Clip* install(rt::Clip* parent, const std::string& name, const std::string& cls) {
    while (rt::Clip* old = parent->child(name).get()) old->destroy();
    auto clip = kit.stage->make_clip(cls);
    if (!clip) return nullptr;
    clip->set_name(name);
    parent->add_child(clip);
    return clip.get();
  }
  rt::Clip* install(const std::string& name, const std::string& cls) {
    return install(world, name, cls);
  }
  // The pipe world's containers: the two dark seeds with their pipes, the
  // holder of the level-4 and level-5 pipes, the spring, and the clips the
  // pipes play (bone holder, title word, gold sweep, falling ball).
  void install_pipe_world() {
    install("t4", "probe_t4");
    install("t7", "probe_t7");
    install("paip4_5", game::world_cls::kPipeHolder);
    install("p8", game::world_cls::kSpring);
    install("ball_rakka", game::world_cls::kFallingBall);
    install("hone", "probe_bone_holder");
    install("quorrel", "probe");
    install("gold", "probe");
  }

  rt::Clip* find(const std::string& path) { return kit.find(path); }
  game::GameRoot& root() { return kit.root(); }
  void set(const std::string& var, const rt::Value& v) { root().set(var, v); }
  rt::Value var(const std::string& name) { return root().get(name); }
  void ticks(int n) { kit.ticks(n); }

  // Turn-log lines of hand-ons so far.
  int hand_ons() const { return count_trace("hands on"); }
  int count_trace(std::string_view what) const {
    int n = 0;
    for (const std::string& l : trace) n += l.find(what) != std::string::npos;
    return n;
  }
  int count_log(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : log) n += e == entry;
    return n;
  }
  bool logged(const std::string& entry) const { return count_log(entry) > 0; }
  // Steps the world's end has closed in this deal.
  rt::Value ends() const { return world->get("kkk"); }

  GameKit kit;
  rt::Clip* world = nullptr;
  std::vector<std::string> trace;
  // "name@label" for a label sent to a stand-in, "name:played" for a plain play.
  std::vector<std::string> log;

  // A stand-in: label k stands on frame 2k+1 and stops there; the frame after
  // each stop records a plain play and steps back without recording the label again.
  void define_probe(const std::string& cls, std::vector<rt::ChildSpec> children = {}) {
    auto& t = tables_.emplace_back();
    t.class_name = cls;
    const auto& labels = probe_labels();
    t.frames = static_cast<int>(2 * labels.size() + 2);
    auto played = [this](rt::Clip& c) {
      log.push_back(c.name() + ":played");
      c.set("stepping_back", 1);
      c.prev_frame();
    };
    t.scripts.push_back({1, [](rt::Clip& c) {
                           c.set("stepping_back", 0);
                           c.stop();
                         }});
    t.scripts.push_back({2, played});
    for (size_t k = 0; k < labels.size(); ++k) {
      const int frame = static_cast<int>(2 * k + 3);
      t.labels.push_back({labels[k], frame});
      t.scripts.push_back({frame, [this, label = labels[k]](rt::Clip& c) {
                             if (c.get("stepping_back") == rt::Value(1))
                               c.set("stepping_back", 0);
                             else
                               log.push_back(c.name() + "@" + label);
                             c.stop();
                           }});
      t.scripts.push_back({frame + 1, played});
    }
    for (rt::ChildSpec& child : children) child.last = t.frames;
    t.children = std::move(children);
    kit.registry.add(cls, [&t] { return std::make_shared<rt::Clip>(t); });
  }

 private:
  rt::TraceSink previous_sink_;
};

}  // namespace testkit
