#pragma once
// The secret mode entered through real frames: a dealt tray, one tap, the
// footer's medal button, the curtain and the slide, until the secret panel is
// ready (or its gauge run has ended). Stand-in receivers take the sends to
// clips of the cube that other parts of the game fill in.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "support/game_kit.h"

namespace secretkit {

using rt::Value;
using testkit::GameKit;
using Keys = std::map<std::string, Value>;

inline std::string label_of(GameKit& kit, const std::string& path) {
  rt::Clip* c = kit.find(path);
  return c ? c->current_label() : "(none)";
}
inline int frame_of(GameKit& kit, const std::string& path) {
  rt::Clip* c = kit.find(path);
  return c ? c->current_frame() : 0;
}
inline Value medal(GameKit& kit, const std::string& key) { return kit.root().S_medal().get(key); }

// The keys of a cube built up to `level`, with the medals its next level asks
// for; keys given in `more` win.
inline Keys at_level(int level, Keys more = {}) {
  more.emplace("himitsu_lvl", level);
  more.emplace("next_lvl", 5 + 5 * std::min(level, 5));
  return more;
}

// Sets "medal" keys before the root copies them (at its frame 2).
inline void start_with(GameKit& kit, const Keys& keys) {
  kit.start();
  kit.root().S_iroiro().set("how_to_shoki", 1);
  kit.root().S_medal().set("medal_ok", 1);
  // Every hidden medal won already, so the step tapped on the way shows none that
  // would change the counts given.
  for (int n = 6; n <= 25; ++n) kit.root().S_medal().set("m" + std::to_string(n), 1);
  for (const auto& [k, v] : keys) kit.root().S_medal().set(k, v);
}

// Until the root holds on its secret frame and the state is "himitsu" (the
// gauge run, if any, is over).
inline void enter_secret(GameKit& kit, const Keys& keys,
                         const std::function<void(GameKit&)>& setup = {}, int within = 2000) {
  start_with(kit, keys);
  if (setup) setup(kit);
  kit.to_dealt_tray();
  ASSERT_TRUE(kit.click("panel.p3"));
  ASSERT_TRUE(kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }, 5000));
  ASSERT_EQ(label_of(kit, "footer.f_medal"), "on_stay");
  ASSERT_TRUE(kit.click("footer.f_medal.medal_btn"));
  ASSERT_TRUE(kit.until([&] { return kit.root().current_frame() == 52; }, 400));
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_joutai") == Value("himitsu"); }, within));
}

// A clip with the labels a test sends to, recording every label it reaches
// by a jump, each time it is sent. Registered under a class name of the test's choosing.
class Receiver : public rt::Clip {
 public:
  static rt::ClipTable make_table(const std::string& cls, const std::vector<std::string>& labels) {
    rt::ClipTable t;
    t.class_name = cls;
    t.frames = static_cast<int>(labels.size()) * 2 + 1;
    for (size_t i = 0; i < labels.size(); ++i)
      t.labels.emplace_back(labels[i], static_cast<int>(i) * 2 + 2);
    t.scripts.push_back({1, [](rt::Clip& c) { c.stop(); }});
    for (size_t i = 0; i < labels.size(); ++i)
      t.scripts.push_back({static_cast<int>(i) * 2 + 2, [](rt::Clip& c) {
                             static_cast<Receiver&>(c).reached.push_back(c.current_label());
                             c.goto_and_stop(1);  // so the same label sent again counts again
                           }});
    return t;
  }
  explicit Receiver(const rt::ClipTable& t) : rt::Clip(t) {}
  std::vector<std::string> reached;
};

// Registers a receiver class and adds one by code under the clip at `parent`.
class Receivers {
 public:
  explicit Receivers(GameKit& kit) : kit_(kit) {}
  Receiver* add(const std::string& parent, const std::string& name,
                const std::vector<std::string>& labels) {
    // Tables outlive every kit: clips keep a reference to theirs to the end.
    static std::vector<std::unique_ptr<rt::ClipTable>> tables;
    const std::string cls = "test_receiver_" + std::to_string(tables.size());
    tables.push_back(std::make_unique<rt::ClipTable>(Receiver::make_table(cls, labels)));
    const rt::ClipTable* t = tables.back().get();
    kit_.registry.add(cls, [t] { return std::make_shared<Receiver>(*t); });
    auto clip = kit_.stage->make_clip(cls);
    if (!clip) return nullptr;
    clip->set_name(name);
    rt::Clip* holder = parent.empty() ? &kit_.root() : kit_.find(parent);
    if (!holder) return nullptr;
    holder->add_child(clip);
    return static_cast<Receiver*>(clip.get());
  }

 private:
  GameKit& kit_;
};

// Puts a stand-in before the cube's own clip of the same name, so that
// lookups by name find the stand-in.
inline Receiver* in_front(Receiver* r) {
  if (r && r->parent()) r->parent()->set_child_index(r, 0);
  return r;
}

}  // namespace secretkit
