/*
 * Lets a deal run to its finish with a one-frame world and an order clip that closes a turn as
 * soon as it plays. `junbanNext` plays the child `junban`; at frame 3 it calls its parent's `end`
 * and returns to rest. `end` counts steps in the world's own field `kkk`, resets the root's tray,
 * footer and frame rate, and at `GameRoot::panel_i` steps hands over to `start_ending`. The two
 * clips share state with the rest of the game through named root fields, which `draw` also reads
 * to show the placed items.
 */
#include "world/world_standin.h"

#include <string>
#include <vector>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "root/game_root.h"
#include "root/panel.h"
#include "runtime/canvas.h"
#include "runtime/stage.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

// Frame 1 only, until the world's own timeline comes: nothing plays the
// world yet, since the order clip closes every turn itself.
const rt::ClipTable& NormalWorld::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kWorld;
    t.frames = 1;
    t.scripts = {{1, run(&NormalWorld::enter_world)}};
    t.children = {ChildSpec{"junban", cls::kSequencer, 1, 1}};
    return t;
  }();
  return t;
}

NormalWorld::NormalWorld() : rt::Clip(table()) {}

void NormalWorld::enter_world() {
  GameRoot* root = root_of(*this);
  if (root) set_y(y() + root->kakushukuSlideY);
  if (root && get("MC_shoki") != Value(1)) {
    set("MC_shoki", 1);
    root->mc_push_F(this);
  }
  stop();
  // `kkk` must start as the number 0, since `end` adds 1 to whatever it finds there.
  for (const char* field : {"kkk", "hima_i", "yakuwari", "neteru", "catch_chu"}) set(field, 0);
}

void NormalWorld::junbanNext() { child("junban").play(); }

void NormalWorld::max_check() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    const std::string m = "m" + std::to_string(n);
    // Level `m3` is compared with `m3max`: 5 against 5 turns `m3` into text, 4 against 5 stays a
    // number.
    if (root->get(m) == root->get(m + "max")) root->set(m, "MAX");
  }
}

void NormalWorld::end() {
  GameRoot* root = root_of(*this);
  // Leaves before the count, so without a root no step is recorded.
  if (!root) return;
  set("kkk", get("kkk") + Value(1));
  root->se_F("p_over");
  auto tray = root->child("panel");
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    const std::string p = "p" + std::to_string(n);
    // For n = 3 the flag read is `ppp3` and the tray child is `p3`.
    if (root->get("pp" + p) == Value(1)) tray.child(p).goto_and_stop("on_stay");
  }
  auto footer = root->child("footer");
  footer.child("f_skip").goto_and_stop("off");
  root->set_frame_rate(root->fps_org);
  root->fps_i = root->fps_org;
  root->set("quorrel_chu", 0);
  // `kkk` was already raised above, so with ten panels the tenth call sees 10 and leaves before
  // the medal and the tweet.
  if (get("kkk") >= Value(GameRoot::panel_i)) return start_ending(*root);
  if (root->S_medal().get("medal_ok") == Value(1)) footer.child("f_medal").goto_and_stop("on_stay");
  root->tweet_on_F("hikaeme");
}

// Until the clear scenes exist every deal takes the plain finish.
void NormalWorld::start_ending(GameRoot& root) {
  // Levels are converted first, so that the finish starts with its "MAX" texts in place.
  max_check();
  root.child("panel").goto_and_play("finish");
}

// ---- picture: the cube, and the items placed on it so far -------------------------------

std::optional<rt::Rect> NormalWorld::art_bounds() const { return rt::Rect{-130, 150, 260, 260}; }

void NormalWorld::draw(rt::Canvas& c) const {
  c.move_to(-130, 190), c.line_to(90, 190), c.line_to(130, 150), c.line_to(-90, 150);
  c.close_path();
  c.fill(rt::Color::hex(0x7CB342), true);
  c.stroke(palette::kInk, 2);
  c.move_to(90, 190), c.line_to(130, 150), c.line_to(130, 370), c.line_to(90, 410);
  c.close_path();
  c.fill(rt::Color::hex(0x795548), true);
  c.stroke(palette::kInk, 2);
  c.rect(-130, 190, 220, 220);
  c.fill(rt::Color::hex(0xA1887F), true);
  c.stroke(palette::kInk, 2);

  const GameRoot* root = root_of(*this);
  if (!root) return;
  std::vector<std::string> placed;
  if (auto queue = root->get("junban").as_list())
    for (const Value& name : *queue) placed.push_back(name.to_text());
  if (root->get("hobbit") == Value(1)) placed.push_back("p9");
  // Two rows of five: index 6 gives column 1, row 1, so x = -108 + 44 = -64 and y = 310. Entries
  // past the tenth are not drawn.
  for (size_t i = 0; i < placed.size() && i < 10; ++i) {
    const double x = -108 + 44.0 * static_cast<double>(i % 5),
                 y = 230 + 80.0 * (i / 5 == 0 ? 0 : 1);
    const int item = panel_number(placed[i]);
    c.circle(x, y, 19);
    c.fill(item_tile_colour(item), true);
    c.stroke(palette::kInk, 1.5);
    draw_item_symbol(c, item, x, y, 13);
    // Swaps the leading letter, so item `p10` shows the level held in `m10`.
    const std::string level = "Lv" + root->get("m" + placed[i].substr(1)).to_text();
    c.text(level, {x - 22, y + 21, 44, 16}, {12, palette::kWhite, rt::Align::kCenter, true});
  }
}

// ---- the order clip, reduced to closing each turn -------------------------------------

const rt::ClipTable& OrderSequencer::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSequencer;
    t.frames = 3;
    t.labels = {{"stay", 1}, {"start", 2}};
    t.scripts = {{1, run(&OrderSequencer::rest)}, {3, run(&OrderSequencer::close_turn)}};
    return t;
  }();
  return t;
}

OrderSequencer::OrderSequencer() : rt::Clip(table()) {}

void OrderSequencer::rest() {
  GameRoot* root = root_of(*this);
  if (root && get("MC_shoki") != Value(1)) {
    set("MC_shoki", 1);
    root->mc_push_F(this);
  }
  stop();
}

void OrderSequencer::close_turn() {
  set("k", 1);
  if (auto* world = rt::as<NormalWorld>(parent())) world->end();
  // Landing on frame 1 runs `rest` again; its `MC_shoki` mark keeps the clip from being pushed to
  // the root twice.
  goto_and_stop("stay");
}

void register_world_clips(rt::ClipRegistry& registry) {
  registry.add<NormalWorld>();
  registry.add<OrderSequencer>();
}

}  // namespace game
