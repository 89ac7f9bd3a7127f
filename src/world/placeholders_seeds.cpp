/*
 * Walks the world's numbered t, s and o seeds through seven levels, counting each kind down by one
 * per pass. One routine, pass(), serves all the levels and takes its differences from kLevels. The
 * root's `mochiageru` and `mochiageru2` hold the low numbers back. The counters outlive a level,
 * so each end label must refill them before the next one starts.
 */
#include <string>

#include "root/game_root.h"
#include "world/pipe_markers.h"
#include "world/pipe_steps.h"
#include "world/placeholders.h"
#include "world/world_names.h"

namespace game {

using rt::run;
using rt::Value;

// マテ_宝_ダミー__392. Each level is a two-frame loop that wakes one seed of
// each kind per pass, highest number first; the pass that finds `t` at 0 hands
// on and stops at the level's end label. Level 2 first waits for the waterfall.
const SeedPlaceholder::Level SeedPlaceholder::kLevels[7] = {
    {11, "on", "lv1end", true, true, true},     {19, "lv2", "lv2end", false, true, true},
    {24, "lv3", "lv3end", false, true, true},   {29, "lv4", "lv4end", false, true, true},
    {34, "lv5", "lv5end", false, false, true},  {39, "lv6", "lv6end", false, false, false},
    {44, "lv7", "lv7end", false, false, false},
};

const rt::ClipTable& SeedPlaceholder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kSeedPlaceholder;
    t.frames = 49;
    t.labels = {{"stay", 1},    {"on", 10},     {"lv1end", 15}, {"lv2", 18},    {"lv2end", 22},
                {"lv3", 23},    {"lv3end", 27}, {"lv4", 28},    {"lv4end", 32}, {"lv5", 33},
                {"lv5end", 37}, {"lv6", 38},    {"lv6end", 42}, {"lv7", 43},    {"lv7end", 47}};
    // The index in pass_of<N> must fit its frame: pass_of<1> sits at 19, one after "lv2", the loop
    // label in kLevels[1].
    t.scripts = {
        {1, run(&SeedPlaceholder::start)},       {11, run(&SeedPlaceholder::pass_of<0>)},
        {15, run(&SeedPlaceholder::level_end)},  {17, run(&SeedPlaceholder::wait_for_waterfall)},
        {19, run(&SeedPlaceholder::pass_of<1>)}, {22, run(&SeedPlaceholder::level_end)},
        {24, run(&SeedPlaceholder::pass_of<2>)}, {27, run(&SeedPlaceholder::level_end)},
        {29, run(&SeedPlaceholder::pass_of<3>)}, {32, run(&SeedPlaceholder::level_end)},
        {34, run(&SeedPlaceholder::pass_of<4>)}, {37, run(&SeedPlaceholder::level_end)},
        {39, run(&SeedPlaceholder::pass_of<5>)}, {42, run(&SeedPlaceholder::level_end)},
        {44, run(&SeedPlaceholder::pass_of<6>)}, {47, run(&SeedPlaceholder::level_end)},
        {49, run(&SeedPlaceholder::later)},
    };
    t.children = marker_children(world_cls::kSeedPlaceholder);
    return t;
  }();
  return t;
}

SeedPlaceholder::SeedPlaceholder() : Placeholder(table()) {
  bind("t_org", t_org), bind("s_org", s_org), bind("o_org", o_org);
  bind("t", t), bind("s", s), bind("o", o), bind("i", i);
}

void SeedPlaceholder::reset_counters() { t = t_org, s = s_org, o = o_org; }

// The world holds fewer seeds than the counters walk; missing ones are skipped.
void SeedPlaceholder::start() {
  reset_counters();
  const struct {
    const char* kind;
    uint32_t count;
  } kinds[] = {{"t", t_org}, {"s", s_org}, {"o", o_org}};
  for (const auto& k : kinds)
    for (i = 1; i <= static_cast<int32_t>(k.count); ++i)
      if (rt::Clip* seed = world_child(*this, k.kind + std::to_string(i)).get())
        seed->goto_and_stop("stay");
  rest();
}

void SeedPlaceholder::pass(const Level& lv) {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  if (lv.first) root->set("tane", 1);
  // Tested before the decrement, as `t` is unsigned and would wrap. From 12, twelve passes walk
  // the seeds and a thirteenth ends the level.
  if (t == 0) {
    hand_on(*this);
    goto_and_stop(lv.end);
    return;
  }
  const bool kept_down = root_is(*root, "mochiageru", 0);
  const bool kept_down2 = root_is(*root, "mochiageru2", 0);
  auto wake = [&](const std::string& name) {
    rt::Clip* seed = world_child(*this, name).get();
    if (!seed) return;
    if (lv.first)
      seed->goto_and_play("on");
    else
      seed->play();
  };
  // A seed held back still uses up its pass. With only `mochiageru` at 0, t7 and t6 wake and t5 to
  // t1 do not; with `mochiageru2` at 0, t7 is the first left out.
  if (!(t <= 5 && kept_down) && !(t <= 7 && kept_down2)) wake("t" + std::to_string(t));
  --t;
  // `s` runs out after nine passes while `t` goes on, so the check keeps it from wrapping below 0.
  if (lv.walk_s && s >= 1) {
    if (!(s <= 2 && kept_down2)) wake("s" + std::to_string(s));
    --s;
  }
  if (lv.walk_o && o >= 1) {
    wake("o" + std::to_string(o));
    --o;
  }
  goto_and_play(lv.loop);
}

void SeedPlaceholder::level_end() {
  stop();
  // Without this `t` would still be 0, and the next level would end on its first pass.
  reset_counters();
}

void SeedPlaceholder::wait_for_waterfall() {
  GameRoot* root = root_of(*this);
  // With `taki` at 1 nothing is done, and the timeline plays on into "lv2".
  if (!root || !root_is(*root, "taki", 1)) hand_on_and_step_back(*this);
}

void SeedPlaceholder::later() { hand_on_and_step_back(*this); }

}  // namespace game
