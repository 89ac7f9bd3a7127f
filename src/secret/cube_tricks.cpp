// The secret cube's protocol for the clips that register with it, and the
// level-up ending.

#include <algorithm>
#include <string>

#include "online/online.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"

namespace game {

using rt::Value;

namespace {

// The front is copied out before the erase shifts the rest down. The list must not be empty, so
// both callers test for that first.
Value take_front(rt::List& list) {
  Value front = list.front();
  list.erase(list.begin());
  return front;
}

}  // namespace

// The flag is set only once a root is found, so a call made without one leaves the clip free to
// register later.
void mc_push_once(rt::Clip& clip) {
  GameRoot* root = root_of(clip);
  if (!root || clip.get("MC_shoki") == Value(1)) return;
  clip.set("MC_shoki", 1);
  root->mc_push_F(&clip);
}

// The search starts at the parent, so a cube passed in never finds itself.
SecretCube* cube_above(const rt::Clip& clip) {
  for (rt::Clip* p = clip.parent(); p; p = p->parent())
    if (auto* cube = rt::as<SecretCube>(p)) return cube;
  return nullptr;
}

// Direct children are tried before any deeper level, so a name used twice gives the child nearest
// this clip. Below that the first branch with a match wins.
rt::Clip* find_descendant(const rt::Clip& under, const std::string& name) {
  for (const auto& c : under.children())
    if (c->name() == name && !c->destroyed()) return c.get();
  for (const auto& c : under.children())
    if (rt::Clip* found = find_descendant(*c, name)) return found;
  return nullptr;
}

rt::Clip* block_list_holder(const rt::Clip& clip) {
  for (rt::Clip* p = clip.parent(); p; p = p->parent())
    if (p->get("block_array").is_list()) return p;
  return nullptr;
}

// ---- tricks -----------------------------------------------------------------------

void SecretCube::t_load_F(const std::string& name) {
  list_of(*this, "trick_array").push_back(Value(name));
  if (rt::Clip* trick = child(name).get()) {
    trick->stop();
    // The trick stays hidden until t_on_F shows it by the same name.
    trick->set_visible(false);
  } else {
    rt::trace("secret cube: no trick " + name + " to load");
  }
}

void SecretCube::t_on_F(const std::string& name) { child(name).set_visible(true); }

// In the order of the names' character codes.
void SecretCube::t_sort_F() {
  rt::List& list = list_of(*this, "trick_array");
  // Text order, not number order: "shikaku10" comes before "shikaku7" because '1' sorts below '7'.
  // Equal names keep the order they registered in.
  std::stable_sort(list.begin(), list.end(),
                   [](const Value& a, const Value& b) { return a.to_text() < b.to_text(); });
}

// The first registered is born first; the loop back to "t_on" + the next level
// brings the next one at the same interval.
void SecretCube::t_tanjou_F() {
  rt::List& list = list_of(*this, "trick_array");
  if (list.empty()) return;
  bear_trick(*this, take_front(list).to_text());
}

void SecretCube::block_tanjou_F() {
  rt::List& list = list_of(*this, "block_array");
  if (list.empty()) return;
  // The name leaves the list before the search, so a block that isn't found is traced once and not
  // tried again.
  const std::string name = take_front(list).to_text();
  set("block_name", name);
  if (rt::Clip* block = find_descendant(*this, name))
    block->goto_and_play("on");
  else
    rt::trace("secret cube: no block " + name + " to build");
  // Reached only when a name was taken, whether or not its block was found. An empty list returns
  // above and leaves the playhead alone.
  prev_frame();
}

void SecretCube::stay_F() { rest_listed_built(*this); }

// ---- the level-up ending ----------------------------------------------------------

void SecretCube::end_F() {
  // Each call raises the level by one and the next goal by five, so it must run once per level-up.
  // From level 2 with a goal of 10 it saves 3 and 15.
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  root->local_himitsu_lvl += 1;
  const uint32_t level = root->local_himitsu_lvl;
  root->save_F("S_medal", "himitsu_lvl", level);
  root->local_next_lvl += 5;
  root->save_F("S_medal", "next_lvl", root->local_next_lvl);
  root->score_gentei_F(root->get("ten_himitsu_lvl_up").to_uint(),
                       "s_himitsu_lvl" + std::to_string(level));
  auto panel = root->child("panel_himitsu");
  panel.child("lvl").goto_and_play("lvl_up");
  root->platform().online.GameService_UnlockAchievement("achievement_ostrel_cube_lvl_" +
                                                        std::to_string(level));
  auto* button = panel.child("lvl_up").as<LevelUpButton>();
  // The goal here is already the raised one: with 15 saved above, 15 medals offer the next
  // level-up at once, while 14 clear "lvl_up_ari".
  if (root->S_medal().get("now_medal_i") >= Value(root->local_next_lvl)) {
    if (button) {
      button->goto_and_play("lvl_up_kurun");
      button->active_F();
    }
  } else {
    root->save_F("S_medal", "lvl_up_ari", 0);
    panel.child("lvl_up").goto_and_play("next_kurun");
    root->tweet_on_F("hakkiri");
  }
  panel.child("modoru").goto_and_stop("on");
  root->child("footer").child("f_medal").goto_and_stop("push_stay");
  root->set("game_joutai", "himitsu");
  // The last level earns this score on top of its own per-level one.
  if (level >= 5) {
    root->se_F("braboo");
    panel.child("medal_gauge").goto_and_play("cong");
    root->score_gentei_F(root->get("ten_himitsu_lvl_max").to_uint(), "s_himitsu_lvl_max");
  }
  stop();
}

void SecretCube::j_chousei_hantei_F() {
  set("j_chousei", 0);
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::Store& m = root->S_medal();
  // The result stays 0 unless both tests hold. It is then 1, or 2 once "ki_now_lvl" reaches the
  // root's maximum: with a maximum of 10, 9 gives 1 and 10 gives 2.
  if (m.get("shokubutsu_i") > Value(0) && get("kawa_1F_ok") == Value(1)) {
    set("j_chousei", 1);
    if (m.get("ki_now_lvl") >= root->get("ki_max_lvl")) set("j_chousei", 2);
  }
}

}  // namespace game
