#include "secret/cube.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube_pipes.h"
#include "secret/end_game.h"
#include "secret/fifth_floor.h"
#include "secret/fishing.h"
#include "secret/float_machine.h"
#include "secret/hint_window.h"
#include "secret/nest.h"
#include "secret/floor1.h"
#include "secret/secret_names.h"
#include "secret/sky.h"
#include "secret/small_clips.h"
#include "secret/slide_base.h"
#include "secret/trolley.h"
#include "secret/slide_moves.h"
#include "secret/walls.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace sf = secret_frames;

namespace {

// The level-up stretches of levels 1 to 5: where each starts, its bounces
// ("bound1", "bound2", "bound3" in turn) and the label its trick birth loops on.
struct Stretch {
  int start;
  std::vector<int> bounces;
  int trick_loop;
};
const Stretch kStretches[] = {
    {},
    {9, {22, 28, 32, 39, 45, 49, 56, 62, 66}, 68},
    {82, {95, 101, 105, 112, 118, 122, 129, 135, 139}, 142},
    {157, {171, 177, 181, 189, 195, 199, 207, 213, 217}, 219},
    {243, {254, 260, 264, 269, 275, 279, 284, 290, 294}, 296},
    {329, {338, 344, 348}, 350},
};
// "lvlN_stay": after level N's end_F, leading by play to its rest frame.
constexpr int kStayLabel[] = {7, 80, 155, 240, 326, 373};
constexpr int kSlideFirst = 382;
constexpr int kHouseFrom = 250;  // the house comes with level 4
constexpr int kBirdFrom = 329;   // the bird waits hidden from level 5's start
constexpr int kFirstFloorFrom = 10;  // the first floor's tricks come with level 1

rt::Script all_of(std::vector<rt::Script> scripts) {
  if (scripts.size() == 1) return scripts.front();
  return [scripts = std::move(scripts)](rt::Clip& c) {
    for (const auto& s : scripts) s(c);
  };
}

// Block clips stand only where the cube rests: from each rest label of their
// level and above to its rest frame, and through the slide frames. On the
// level-up stretches the walls are the cube's own picture.
void add_block_spans(std::vector<ChildSpec>& out, const std::string& name, const char* cls,
                     int level, rt::Placement at) {
  for (int n = level; n <= 5; ++n)
    out.push_back(ChildSpec{name, cls, kStayLabel[n], sf::kRest[n], at});
  out.push_back(ChildSpec{name, cls, kSlideFirst, sf::kFrames, at});
}

std::vector<ChildSpec> children_table() {
  using namespace secret_walls;
  std::vector<ChildSpec> out;
  for (const WallBlock& b : all_blocks()) {
    if (b.group == kBlockGroup10) continue;
    const rt::Point p = cell_centre(b.row, b.column);
    add_block_spans(out, b.name(), secret_cls::kBlock, b.level(), {p.x, p.y});
  }
  add_block_spans(out, "kabe10", secret_cls::kBlockGroup10, 4, {});
  const rt::Point house = cell_centre(5, 8);
  out.push_back(
      ChildSpec{"ie", secret_cls::kHouse, kHouseFrom, sf::kFrames, {house.x, house.y + 10}});
  out.push_back(ChildSpec{"torisan", secret_cls::kBird, kBirdFrom, sf::kFrames, {110, kTop - 22}});
  add_water_children(out);
  add_slide_children(out);
  add_sky_children(out);
  add_fishing_children(out);
  // The hint window stands from level 0's rest through every level-up stretch, and
  // in the slid layouts.
  for (ChildSpec& c : hint_window_children({{7, 374}, {382, 540}}, {240, 0})) out.push_back(c);
  add_first_floor_children(out, kFirstFloorFrom, sf::kFrames);
  add_trolley_children(out, kFirstFloorFrom, sf::kFrames);
  add_pipe_children(out);
  add_end_game_children(out, kStretches[3].start, kBirdFrom, sf::kFrames);
  add_fifth_floor_children(out);
  add_small_children(out, kFirstFloorFrom, sf::kFrames);
  add_float_children(out);
  add_nest_children(out, kBirdFrom, sf::kFrames);
  add_slide_base_children(out, kFirstFloorFrom, sf::kFrames);
  return out;
}

// The cube hops on each bounce, less each time.
std::vector<rt::MotionKey> motion_table() {
  std::vector<rt::MotionKey> keys{{1}};
  for (int n = 1; n <= 5; ++n) {
    const Stretch& s = kStretches[n];
    int before = s.start;
    keys.push_back({before});
    for (size_t i = 0; i < s.bounces.size(); ++i) {
      const int b = s.bounces[i];
      const double height = i % 3 == 0 ? 18 : i % 3 == 1 ? 9 : 4;
      keys.push_back({(before + b) / 2, 0, -height});
      keys.push_back({b});
      before = b;
    }
  }
  // The slides turn the cube about its centre: a quarter turn sideways, half of it tipped up.
  auto turned = [](int frame, double degrees) {
    const rt::Point centre{0, 350};
    const rt::Matrix r = rt::Matrix::rotate_degrees(degrees);
    const rt::Point moved = r.apply(centre);
    return rt::MotionKey{frame, centre.x - moved.x, centre.y - moved.y, 1, 1, degrees};
  };
  keys.push_back({kSlideFirst - 1});  // level 5 rests level
  for (auto [from, to, degrees] : {std::tuple{kSlideFirst, 458, -12.0}, std::tuple{459, 478, -90.0},
                                   std::tuple{479, 512, -12.0}}) {
    keys.push_back(turned(from, degrees));
    keys.push_back(turned(to, degrees));
  }
  keys.push_back({513});
  return keys;
}

}  // namespace

const rt::ClipTable& SecretCube::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kCube;
    t.frames = sf::kFrames;
    std::map<int, std::vector<rt::Script>> f;
    f[1].push_back(run(&SecretCube::build));
    f[sf::kRest[0]].push_back(run(&SecretCube::rest_level0));
    t.labels.emplace_back("lvl0_stay", kStayLabel[0]);
    for (int n = 1; n <= 5; ++n) {
      const Stretch& s = kStretches[n];
      t.labels.emplace_back("lvl" + std::to_string(n), s.start);
      t.labels.emplace_back("t_on" + std::to_string(n), s.trick_loop);
      t.labels.emplace_back("lvl" + std::to_string(n) + "_stay", kStayLabel[n]);
      void (SecretCube::*bounce[])() = {&SecretCube::bounce1, &SecretCube::bounce2,
                                        &SecretCube::bounce3};
      for (size_t i = 0; i < s.bounces.size(); ++i) f[s.bounces[i]].push_back(run(bounce[i % 3]));
      f[sf::kBirth[n]].push_back(run(&SecretCube::t_tanjou_F));
      f[sf::kEnd[n]].push_back(run(&SecretCube::end_F));
      if (n < 5) f[sf::kRest[n]].push_back(run(&SecretCube::rest));
    }
    t.labels.emplace_back("lvl6_stay", kStayLabel[5]);
    t.labels.emplace_back("slide_tate_stay", sf::kSlideUpRest);
    t.labels.emplace_back("slide_yoko_stay", sf::kSlideSideRest);
    t.labels.emplace_back("slide_stay", sf::kSlideNormalRest);
    f[sf::kSort].push_back(run(&SecretCube::t_sort_F));
    f[sf::kBirdCall].push_back(run(&SecretCube::call_bird));
    f[sf::kRest[5]].push_back(run(&SecretCube::rest_level5));
    f[443].push_back(run(&SecretCube::slid_sideways));
    f[474].push_back(run(&SecretCube::slid_upright));
    f[494].push_back(run(&SecretCube::rest_sideways));
    f[513].push_back(run(&SecretCube::slid_back));
    add_slide_frames(t, f);
    for (auto& [frame, scripts] : f) t.scripts.emplace_back(frame, all_of(std::move(scripts)));
    t.children = children_table();
    t.motion = motion_table();
    return t;
  }();
  return t;
}

bool SecretCube::shows_blocks_at_once() const { return current_frame() >= kSlideFirst; }

std::string rebuild_label(uint32_t himitsu_lvl) {
  return "lvl" + std::to_string(std::min<uint32_t>(himitsu_lvl, 6)) + "_stay";
}

// ---- frame 1: the build ----------------------------------------------------------

void SecretCube::build() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  set_y(y() + root->kakushukuSlideY);
  mc_push_once(*this);
  repair_store(*root);
  reset_fields(*root);
  // Last, so that the children placed there register into the fresh lists.
  goto_and_play(rebuild_label(root->local_himitsu_lvl));
}

void SecretCube::repair_store(GameRoot& root) {
  rt::Store& m = root.S_medal();
  auto is = [&](const char* key, int v) { return m.get(key) == Value(v); };
  auto save = [&](const std::string& key, const Value& v) { root.save_F("S_medal", key, v); };
  const bool slid = !is("slide_lvl", 0);
  if (slid) save("akuma_lvl", 5);
  if (slid || is("suigen", 0) || is("lever_ichi", 0) || m.get("shokubutsu_i") >= Value(4)) {
    for (const char* k :
         {"shokubutsu1", "shokubutsu2", "shokubutsu3", "shokubutsu4", "shokubutsu_i"})
      save(k, 0);
    root.local_shokubutsu_i = Value(0);
  }
  int at_max = 0;
  for (const char* colour :
       {"normal", "aka", "daidai", "murasaki", "shiro", "ki", "momo", "sekika", "ao", "kuro"}) {
    const std::string c = colour;
    if (m.get(c + "_now_lvl") >= root.get(c + "_max_lvl")) ++at_max;
  }
  set("l_max_i", at_max);
  save("ball_max_i", at_max);
  if (!slid && is("suigen", 1) && is("lever_ichi", 1)) save("slide3", 0);
  if (!is("ao_kuro_ok", 1) && m.get("ao_now_lvl") >= root.get("ao_max_lvl") &&
      m.get("kuro_now_lvl") >= root.get("kuro_max_lvl"))
    save("ao_kuro_ok", 1);
}

void SecretCube::reset_fields(GameRoot& root) {
  set("block_array", Value::list());
  set("trick_array", Value::list());
  set("block_name", "");
  set("trick_name", "");
  for (const char* k : {"shoki", "ie_shoki", "akuma_shoki"}) set(k, 1);
  set("ball_color", "normal");
  for (const char* k :
       {"torokko_ball", "save_yokushi", "taiyou_on", "slide_on", "j_chousei", "tamago_chu"})
    set(k, 0);
  const Value kept = root.get("takarabako_i");
  const bool none = kept.is_unset() || root.S_medal().get("slide_lvl") == Value(0);
  set("takarabako_i", none ? Value(0) : kept);
}

// ---- the level timeline ----------------------------------------------------------

void SecretCube::rest_level0() { stop(); }

void SecretCube::bounce1() {
  if (GameRoot* root = root_of(*this)) root->se_F("bound1");
}
void SecretCube::bounce2() {
  if (GameRoot* root = root_of(*this)) root->se_F("bound2");
}
void SecretCube::bounce3() {
  if (GameRoot* root = root_of(*this)) root->se_F("bound3");
}

void SecretCube::rest() {
  stay_F();
  stop();
}

// The bird lands and plays the cube on from its own frame 25.
void SecretCube::call_bird() {
  stop();
  child("torisan").goto_and_play("on");
}

// Levels 5 and 6 rest here, or on the slide pose the store says. Blocks and
// tricks made afresh by the jump to a slide pose register again and are shown
// at once; the gutter follows the pose.
void SecretCube::rest_level5() {
  stay_F();
  child("torisan").goto_and_stop("on_stay");
  GameRoot* root = root_of(*this);
  const Value slide = root ? root->S_medal().get("slide_lvl") : Value(0);
  if (slide == Value(1)) {
    goto_and_stop("slide_yoko_stay");
    stay_F();
    child("amadoi").goto_and_stop("yoko_stay");
  } else if (slide == Value(2)) {
    goto_and_stop("slide_tate_stay");
    stay_F();
    child("amadoi").goto_and_stop("tate_stay");
    rt::Clip* gutter = child("amadoi").get();
    rt::Clip* cover = child("shikaku_amadoi").get();
    if (gutter && cover)
      swap_children(gutter, cover);
    else
      rt::trace("secret cube: no gutter and cover to swap on " + path());
  } else {
    stop();
  }
}

}  // namespace game

namespace game {

// The picture of each frame: at rest the level's floors, the walls standing as
// blocks; on a level-up stretch the next floor rising with the bounces and the
// walls drawn, the new level's appearing one by one.
SecretCube::Look SecretCube::look_at(int frame) {
  Look look;
  if (frame >= kSlideFirst) {
    look.level = 5;
    look.slide = frame <= 458 || (frame >= 479 && frame <= 512) ? 1 : frame <= 478 ? 2 : 0;
    return look;
  }
  for (int n = 5; n >= 1; --n) {
    if (frame >= kStayLabel[n]) {
      look.level = n;
      look.walls_drawn = frame > sf::kRest[n];
      return look;
    }
    const Stretch& s = kStretches[n];
    if (frame >= s.start) {
      look.level = n - 1;
      look.walls_drawn = true;
      look.rising = std::clamp(double(frame - s.start) / (s.bounces.back() - s.start), 0.0, 1.0);
      return look;
    }
  }
  return look;
}

}  // namespace game
