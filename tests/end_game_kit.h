#pragma once
// Stand-ins for the clips around the chest and the magic circle that other
// parts of the cube fill in: a nest that holds the real circle on its
// "mahouen_on" and "mahouen_stay" frames and rises on "su_up", and a 4F tile
// that holds the real chest body and rattles on "gatagata".

#include <memory>
#include <string>
#include <vector>

#include "runtime/stage.h"
#include "secret/chest.h"
#include "secret/magic_circle.h"
#include "secret/walls.h"
#include "secret_kit.h"

namespace endkit {

using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;

// A clip that logs the labels it is moved to; `born_with` is the circle's
// block being laid when the nest rose.
class LoggingStandIn : public rt::Clip {
 public:
  explicit LoggingStandIn(const rt::ClipTable& t) : rt::Clip(t) {}
  std::vector<std::string> reached;
  std::string rose_with;
};

inline rt::Script logs(bool stops) {
  return [stops](rt::Clip& c) {
    auto& me = static_cast<LoggingStandIn&>(c);
    me.reached.push_back(c.current_label());
    if (me.current_label() == "su_up")
      if (rt::Clip* circle = c.child("mahouen").get())
        me.rose_with = circle->get("block_name").to_text();
    if (stops) c.stop();
  };
}

// The nest: "mahouen_on" 3 (rests), "su_up" 10 (rises to 20), "mahouen_stay" 25.
inline const rt::ClipTable& nest_table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "test_nest";
    t.frames = 25;
    t.labels = {{"mahouen_on", 3}, {"su_up", 10}, {"mahouen_stay", 25}};
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }},
                 {3, logs(true)},
                 {10, logs(false)},
                 {20, [](rt::Clip& c) { c.stop(); }},
                 {25, logs(true)}};
    t.children = {rt::ChildSpec{"mahouen", game::circle_cls::kCircle, 3, 25, {0, 0}}};
    return t;
  }();
  return t;
}

// The 4F tile: "stay" 2, "gatagata" 3 (a short rattle back to "stay").
inline const rt::ClipTable& tile_table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "test_tile";
    t.frames = 8;
    t.labels = {{"stay", 2}, {"gatagata", 3}};
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }},
                 {2, logs(true)},
                 {3, logs(false)},
                 {8, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
    t.children = {rt::ChildSpec{"takara", game::chest_cls::kBody, 1, 8, {0, 0}}};
    return t;
  }();
  return t;
}

inline LoggingStandIn* add_stand_in(GameKit& kit, const rt::ClipTable& t, const std::string& name,
                                    rt::Point at) {
  const std::string cls = t.class_name;
  if (!kit.registry.has(cls))
    kit.registry.add(cls, [&t] { return std::make_shared<LoggingStandIn>(t); });
  auto clip = kit.stage->make_clip(cls);
  rt::Clip* cube = kit.find("all_himitsu");
  if (!clip || !cube) return nullptr;
  clip->set_name(name);
  clip->set_position(at.x, at.y);
  cube->add_child(clip);
  cube->set_child_index(clip.get(), 0);  // ahead of the cube's own clip of the name, if any
  return static_cast<LoggingStandIn*>(clip.get());
}

// The nest on the cube's top, its body a receiver of "mahouen_shoki".
struct Nest {
  LoggingStandIn* nest = nullptr;
  Receiver* body = nullptr;
};
inline Nest add_nest(GameKit& kit, Receivers& r) {
  Nest n;
  n.nest = add_stand_in(kit, nest_table(), "su", {0, 170});
  n.body = r.add("all_himitsu.su", "ttt", {"mahouen_shoki", "reset"});
  return n;
}

inline LoggingStandIn* add_tile(GameKit& kit) {
  return add_stand_in(kit, tile_table(), "shikaku_kon_tate2",
                      game::secret_walls::cell_centre(6, 13));
}

}  // namespace endkit
