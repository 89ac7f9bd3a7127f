#pragma once
// The hint window in a stand-in for the secret cube that places it as the cube
// will: the whole game to the title, the root held, the stand-in on the root.

#include <memory>
#include <string>
#include <vector>

#include "secret/hint_window.h"
#include "support/game_kit.h"

namespace testkit {

inline const rt::ClipTable& cube_stand_in() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "hint_cube_stand_in";
    t.frames = 2;
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}};
    t.children = game::hint_window_children({{1, 2}}, {0, 0});
    return t;
  }();
  return t;
}

struct HintBench {
  testkit::GameKit kit;
  rt::Clip* cube = nullptr;

  // Medals won and hints opened as the store holds them before the window is made.
  explicit HintBench(int level, std::vector<int> won = {}, std::vector<int> opened = {}) {
    kit.registry.add("hint_cube_stand_in",
                     [] { return std::make_shared<rt::Clip>(cube_stand_in()); });
    kit.to_title();
    kit.root().stop();
    rt::Store& m = kit.root().S_medal();
    m.set("himitsu_lvl", level);
    m.set("get_medal_i", 5 + int(won.size()));
    for (int n : won) m.set("m" + std::to_string(n), 1);
    for (int n : opened) m.set("h" + std::to_string(n), 1);
    auto c = kit.stage->make_clip("hint_cube_stand_in");
    c->set_name("cube");
    kit.root().add_child(c);
    cube = c.get();
    kit.sound.take_log();
  }
  rt::Clip* find(const std::string& path) { return kit.find("cube.hint_w." + path); }
  rt::Clip* window() { return kit.find("cube.hint_w"); }
  std::string card(int i) {
    rt::Clip* c = find("hint_m.p" + std::to_string(i));
    if (!c) return "absent";
    const std::string label = c->current_label();
    return label == "non" ? label : label + " " + c->get("kataban").to_text();
  }
  std::vector<std::string> sounds() { return kit.sound.take_log(); }
};

}  // namespace testkit
