/*
 * Gives the item clips one route to shared state: a helper climbs from the calling clip to the
 * game root, then reaches the world, the panel or a root variable from there. Without a root,
 * variable reads give an unset value and writes do nothing, so clips can also run off the stage.
 * The drawing helpers keep no state and work from their arguments alone.
 */
#include "world/bone_fire_water.h"

#include <algorithm>
#include <cmath>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "world/bone.h"
#include "world/fire.h"
#include "world/water_gold.h"
#include "world/world.h"
#include "world/world_parts.h"

namespace game {

using rt::Value;

namespace item_link {

rt::Handle world_of(const rt::Clip& c) {
  if (GameRoot* root = root_of(c)) return root->child("all");
  return rt::Handle(nullptr, "all (off stage, from " + c.path() + ")");
}

// A container that is not the cube world (a bench or a preview) gets its own
// order clip played, which is what the world's junbanNext does.
void junban_next(const rt::Clip& c) {
  rt::Handle world = world_of(c);
  if (auto* w = world.as<NormalWorld>()) return w->junbanNext();
  world.child("junban").play();
}

void world_max_check(const rt::Clip& c) {
  rt::Handle world = world_of(c);
  if (auto* w = world.as<NormalWorld>()) return w->max_check();
  rt::trace("max_check: no cube world above " + c.path());
}

void hand_on_and_stop(rt::Clip& c) {
  junban_next(c);
  c.stop();
}

// Stepping back makes the next play enter the same frame and run its script again. Fire, for
// example, hands on at 216, waits at 215, and hands on again when played.
void hand_on_and_step_back(rt::Clip& c) {
  junban_next(c);
  c.prev_frame();
}

void finish_deal(const rt::Clip& c) {
  if (GameRoot* root = root_of(c)) root->child("panel").goto_and_play("finish");
}

// The flag is set only after a root is found, so a call made off the stage doesn't use up the
// registration.
void register_once(rt::Clip& c) {
  GameRoot* root = root_of(c);
  if (!root || c.get("MC_shoki") == Value(1)) return;
  c.set("MC_shoki", 1);
  root->mc_push_F(&c);
}

bool on_stage(const rt::Clip& c) { return root_of(c) != nullptr; }

Value root_var(const rt::Clip& c, const std::string& name) {
  if (GameRoot* root = root_of(c)) return root->get(name);
  return Value();
}

void set_root_var(const rt::Clip& c, const std::string& name, const Value& v) {
  if (GameRoot* root = root_of(c)) root->set(name, v);
}

void add_root_var(const rt::Clip& c, const std::string& name, int n) {
  if (GameRoot* root = root_of(c)) root->set(name, root->get(name) + Value(n));
}

bool root_is(const rt::Clip& c, const std::string& name, const Value& v) {
  return root_var(c, name) == v;
}

// ---- drawing -------------------------------------------------------------------

namespace art {

// (nx, ny) is half the thickness at right angles to the shaft: from (0, 0) to (10, 0) with thick 4
// it is (0, 2). A zero length returns early, as it would divide by zero.
void bone(rt::Canvas& c, double x1, double y1, double x2, double y2, double thick) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  const double nx = -dy / len * thick * 0.5, ny = dx / len * thick * 0.5;
  c.move_to(x1 + nx, y1 + ny), c.line_to(x2 + nx, y2 + ny);
  c.line_to(x2 - nx, y2 - ny), c.line_to(x1 - nx, y1 - ny);
  c.close_path();
  c.fill(kBone, true);
  c.stroke(kBoneShade, 1.2);
  const double knob = thick * 0.62;
  for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    c.circle(x + nx, y + ny, knob);
    c.fill(kBone, true);
    c.stroke(kBoneShade, 1.2);
    c.circle(x - nx, y - ny, knob);
    c.fill(kBone, true);
    c.stroke(kBoneShade, 1.2);
  }
}

// A flicker of 0.5 stands upright; lower values lean left, higher ones right. The largest layer
// must come first, or it would cover the inner ones.
void flame(rt::Canvas& c, double cx, double base, double height, double flicker) {
  if (height <= 0) return;
  const double w = height * 0.42, bend = (flicker - 0.5) * w * 0.9;
  auto shape = [&](double scale, rt::Color colour) {
    const double h = height * scale, hw = w * scale;
    c.move_to(cx, base);
    c.curve_to(cx - hw * 1.2, base, cx - hw, base - h * 0.55, cx + bend * scale, base - h);
    c.curve_to(cx + hw, base - h * 0.55, cx + hw * 1.2, base, cx, base);
    c.close_path();
    c.fill(colour);
  };
  shape(1.0, kFlameOuter);
  shape(0.68, kFlameInner);
  shape(0.34, kFlameCore);
}

void logs(rt::Canvas& c, double cx, double base, double width) {
  const double h = width * 0.14;
  for (int side : {-1, 1}) {
    // Restoring after each log keeps the second tilt from adding to the first.
    c.save();
    c.transform(rt::Matrix::translate(cx, base - h * 0.5) * rt::Matrix::rotate_degrees(side * 12));
    c.rounded_rect(-width / 2, -h / 2, width, h, h / 2);
    c.fill(kLog, true);
    c.stroke(palette::kInk, 1);
    c.restore();
  }
}

// An empty or reversed range becomes a step at `to`, which avoids dividing by zero. Otherwise
// frame 60 between 52 and 69 gives 8/17, about 0.47.
double progress(int frame, int from, int to) {
  if (to <= from) return frame >= to ? 1.0 : 0.0;
  return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

}  // namespace art

}  // namespace item_link

void register_bone_fire_water_clips(rt::ClipRegistry& registry) {
  register_bone_clips(registry);
  // This call also registers the building and flame clips.
  register_fire_clips(registry);
  register_water_gold_clips(registry);
}

}  // namespace game
