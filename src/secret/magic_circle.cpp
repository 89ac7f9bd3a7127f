// The magic circle's timeline, the protocol it offers its blocks and stairs,
// and the level-6 ending.

#include "secret/magic_circle.h"

#include <cstdio>

#include "online/online.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace cf = circle_frames;

namespace {

constexpr int kSide = 7;
// A laid block is a flat tile of the square, seen from above and in front.
constexpr double kTileW = 14, kTileH = 7, kSkew = 2;
constexpr double kBlockScaleX = kTileW / 20, kBlockScaleY = kTileH / 20;

rt::Placement tile_at(int row, int column) {
  rt::Placement p;
  p.x = (column - 4) * kTileW + (4 - row) * kSkew;
  p.y = 8 + (row - 4) * kTileH;
  p.scale_x = kBlockScaleX, p.scale_y = kBlockScaleY;
  return p;
}

std::string block_name(int row, int column) {
  char name[16];
  std::snprintf(name, sizeof name, "b16_%02d_%02d", row, column);
  return name;
}

// Once a piece has run its own frame 1 it may be moved; before, it takes its pose itself.
void rest_built_if_ready(rt::Handle piece) {
  if (piece.get("ready") == Value(1)) piece.goto_and_stop("on_stay");
}

}  // namespace

const std::vector<std::string>& circle_block_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int r = 1; r <= kSide; ++r)
      for (int c = 1; c <= kSide; ++c) out.push_back(block_name(r, c));
    return out;
  }();
  return names;
}

const rt::ClipTable& MagicCircle::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = circle_cls::kCircle;
    t.frames = cf::kRest;
    t.labels = {{"lvl6", 2}, {"t_on6", cf::kTrickLoop}, {"lvl6_stay", cf::kRest}};
    t.scripts = {{1, run(&MagicCircle::start)},
                 {cf::kLaying, run(&MagicCircle::lay_on)},
                 {cf::kBlockBirth, run(&MagicCircle::block_tanjou_F)},
                 {cf::kShadowOn, run(&MagicCircle::shadow_on)},
                 {cf::kTrickBirth, run(&MagicCircle::t_tanjou_F)},
                 {cf::kGlowOn, run(&MagicCircle::glow_on)},
                 {cf::kEnd, run(&MagicCircle::level_six)},
                 {cf::kRest, run(&MagicCircle::rest_built)}};
    // Back to front: the slab, the back stairs, the square, its runes, the
    // front stairs, the glow over everything.
    auto whole = [](std::string name, const char* cls, rt::Placement at = {}) {
      return ChildSpec{std::move(name), cls, 1, cf::kRest, at};
    };
    t.children.push_back(whole("block", circle_cls::kSlab));
    t.children.push_back(whole("kaidan_B_L", circle_cls::kStair, {-58, -16}));
    t.children.push_back(whole("kaidan_B_R", circle_cls::kStair, {58, -16, -1}));
    for (int r = 1; r <= kSide; ++r)
      for (int c = 1; c <= kSide; ++c)
        t.children.push_back(whole(block_name(r, c), secret_cls::kBlock, tile_at(r, c)));
    t.children.push_back(whole("ttt", circle_cls::kRunes, {0, 8}));
    t.children.push_back(whole("kaidan_F_L", circle_cls::kStair, {-62, 36}));
    t.children.push_back(whole("kaidan_F_R", circle_cls::kStair, {62, 36, -1}));
    t.children.push_back(whole("mmm", circle_cls::kGlow, {0, 8}));
    return t;
  }();
  return t;
}

// Made before any child's frame 1, so that every block and stair finds them.
MagicCircle::MagicCircle() : rt::Clip(table()) {
  set("block_array", Value::list());
  set("trick_array", Value::list());
  set("block_name", "");
  set("trick_name", "");
}

bool MagicCircle::shows_blocks_at_once() const { return current_frame() == cf::kRest; }

// ---- the protocol --------------------------------------------------------------------

void MagicCircle::t_load_F(const std::string& name) {
  rt::Clip* trick = child(name).get();
  if (!trick) return rt::trace("magic circle: no trick " + name + " to load");
  if (shows_blocks_at_once()) {
    trick->set_visible(true);
    return trick->goto_and_stop(20);
  }
  list_of(*this, "trick_array").push_back(Value(name));
  trick->stop();
  trick->set_visible(false);
}

void MagicCircle::t_on_F(const std::string& name) { child(name).set_visible(true); }

// One block a tick: the step back to the frame before plays on again.
void MagicCircle::block_tanjou_F() {
  rt::List& blocks = list_of(*this, "block_array");
  if (blocks.empty()) return;
  const std::string name = blocks.front().to_text();
  blocks.erase(blocks.begin());
  set("block_name", name);
  child(name).goto_and_play("on");
  if (name == kCentreBlock)
    if (rt::Clip* nest = parent()) nest->goto_and_play("su_up");
  prev_frame();
}

// The last registered is born first.
void MagicCircle::t_tanjou_F() {
  rt::List& tricks = list_of(*this, "trick_array");
  if (tricks.empty()) return;
  const std::string name = tricks.back().to_text();
  tricks.pop_back();
  bear_trick(*this, name);
}

void MagicCircle::stay_F() { rest_listed_built(*this); }

// ---- the timeline ----------------------------------------------------------------------

void MagicCircle::start() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  if (get("shoki") != Value(1)) {
    set("shoki", 1);
    root->mc_push_F(this);
  }
  if (root->S_medal().get("himitsu_lvl") >= Value(6)) return goto_and_stop("lvl6_stay");
  goto_and_play("lvl6");
}

void MagicCircle::lay_on() { play(); }

void MagicCircle::shadow_on() { cube_child(*this, "mahouen_kage").goto_and_play("on"); }

void MagicCircle::glow_on() {
  stop();
  child("mmm").goto_and_play("on");
}

void MagicCircle::level_six() {
  end_F();
  stop();
}

// A rebuilt level 6: the circle stands built, scoring nothing. Pieces that
// have not yet run their frame 1 take this pose there themselves.
void MagicCircle::rest_built() {
  stop();
  stay_F();
  rest_built_if_ready(child("mmm"));
  rest_built_if_ready(cube_child(*this, "mahouen_kage"));
}

// ---- the level-6 ending ------------------------------------------------------------------

void MagicCircle::end_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->local_himitsu_lvl += 1;
  root->save_F("S_medal", "himitsu_lvl", root->local_himitsu_lvl);
  root->local_next_lvl += 5;
  root->save_F("S_medal", "next_lvl", root->local_next_lvl);
  root->score_gentei_F(root->get("ten_mahouen").to_uint(), "s_himitsu_lvl6");
  auto panel = root->child("panel_himitsu");
  panel.child("lvl").goto_and_play("lvl_up");
  root->platform().online.GameService_UnlockAchievement("achievement_ostrel_cube_lvl_max");
  root->save_F("S_medal", "lvl_up_ari", 0);
  root->se_F("braboo");
  panel.child("modoru").goto_and_stop("on");
  root->child("footer").child("f_medal").goto_and_stop("push_stay");
  root->set("game_joutai", "himitsu");
  panel.child("medal_gauge").goto_and_play("cong");
  SecretCube* cube = cube_above(*this);
  if (cube && cube->get("tamago_chu") == Value(1)) {
    if (rt::Clip* nest = parent()) nest->child("ttt").goto_and_play("mahouen_shoki");
  } else {
    panel.child("lvl_up").goto_and_stop("egg_stay");
  }
}

}  // namespace game
