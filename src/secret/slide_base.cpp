// The slide base scpt_slide: on each ball into the trolley it shuffles the 2F
// stands in three moves, steps the 3F suction pipe, saves where everything
// ended and sends the trolley on its way.

#include "secret/slide_base.h"

#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/cube.h"
#include "secret/cube_pipes.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::run;
using rt::Value;
namespace sc = slide_base_cls;
namespace ss = slide_shuffle;

namespace {
// Runs one shuffle along a timeline that starts at "on". Frame 11 reads the facts, has
// slide_shuffle make the draws and keeps the results in this clip's own fields; the three moves on
// 22, 34 and 46 read them back through picks() and play the chosen stands on the parent cube. A
// countdown beside them steps the pipe. Frame 57 writes the resulting positions to the store, and
// the last frame plays the trolley's route on and rests. The later frames rely on the fields set
// on frame 11.
constexpr int kBaseFrames = 80;
constexpr const char* kStands[] = {"slide1", "slide2", "slide3"};
constexpr const char* kPipe = "paip_3F_suikomi";

ss::Draw stage_draw(const rt::Clip& c) {
  // With no stage every draw is 0, so the shuffle still works but is fixed: with three stands k1
  // is slide1, k3 is slide2 and k2 is slide3.
  return [stage = c.stage()](uint32_t n) { return stage ? stage->random().draw(n) : 0u; };
}

// A pick is kept as a list of one name or none, and name_in() undoes it. An absent k1 thus comes
// back as an empty string, which first_move() skips.
Value one_name(const std::string& name) {
  return name.empty() ? Value::list() : Value::list({Value(name)});
}
std::string name_in(const Value& list) {
  auto l = list.as_list();
  return l && !l->empty() ? l->front().to_text() : std::string();
}

// An unset position becomes -1 and so matches neither 0 (left) nor 1 (right) in the rules of the
// third move.
double number_or_unset(const Value& v) { return v.is_unset() ? ss::kUnset : v.to_number(); }
}  // namespace

void add_slide_base_children(std::vector<rt::ChildSpec>& out, int from, int last) {
  // Under the rails: stand 1 by front track 1, stand 2 by front track 2,
  // stand 3 by back track 1.
  out.push_back(rt::ChildSpec{"scpt_slide", sc::kBase, from, last, {0, 424}});
  out.push_back(rt::ChildSpec{"slide1", sc::kStand1, from, last, {40, 446}});
  out.push_back(rt::ChildSpec{"slide2", sc::kStand2, from, last, {-90, 446}});
  out.push_back(rt::ChildSpec{"slide3", sc::kStand3, from, last, {120, 426}});
}

void register_slide_base_clips(rt::ClipRegistry& r) {
  r.add<SlideBase>();
  const char* classes[] = {sc::kStand1, sc::kStand2, sc::kStand3};
  // n is captured by value because the factory runs after this loop has ended. Stand numbers start
  // at 1, array indexes at 0.
  for (int n = 1; n <= 3; ++n)
    r.add(classes[n - 1], [n] { return std::make_shared<SlideStand>(n); });
  r.add<StandLight>();
}

const rt::ClipTable& SlideBase::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sc::kBase;
    t.frames = kBaseFrames;
    t.labels = {{"stay", 2}, {"on", 11}};
    t.scripts = {{1, run(&SlideBase::begin)},
                 {2, [](rt::Clip& c) { c.stop(); }},
                 {11, run(&SlideBase::shuffle)},
                 {20, run(&SlideBase::lights_out)},
                 {22, run(&SlideBase::first_move)},
                 {34, run(&SlideBase::second_move)},
                 {46, run(&SlideBase::third_move)},
                 {57, run(&SlideBase::save_stands)},
                 {kBaseFrames, run(&SlideBase::route_on)}};
    return t;
  }();
  return t;
}

void SlideBase::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}

ss::Facts SlideBase::facts() const {
  ss::Facts f;
  GameRoot* root = root_of(*this);
  // Without a root the defaults stand: every number 0 and the river not running.
  if (!root) return f;
  const rt::Store& m = root->S_medal();
  auto num = [&](const char* key) { return m.get(key).to_number(); };
  f.river_1F = m.get("kawa_1F") == Value(1);
  // Read from this clip, where shuffle() put it on frame 11, while the other facts come fresh from
  // the store at each call. One shuffle therefore keeps the same chousei through all its moves.
  f.chousei = get("chousei").to_number();
  f.station = trolley::station(root);
  f.akuma_lvl = num("akuma_lvl");
  f.slide_lvl = num("slide_lvl");
  f.suikomi_ichi = suction_down(m.get("suikomi_ichi")) ? 1 : 0;
  f.shokubutsu1 = num("shokubutsu1");
  f.shokubutsu2 = num("shokubutsu2");
  f.shokubutsu3 = num("shokubutsu3");
  f.shokubutsu4 = num("shokubutsu4");
  return f;
}

// Rebuilds just the names and the step count; the leftover array and the draw numbers keep their
// defaults, as the moves don't use them.
ss::Picks SlideBase::picks() const {
  ss::Picks p;
  p.k1 = name_in(get("k1"));
  p.k2 = name_in(get("k2"));
  p.k3 = name_in(get("k3"));
  p.suikomi_k_org = static_cast<int>(get("suikomi_k_org").to_number());
  return p;
}

void SlideBase::play_stands(const std::vector<std::string>& names) {
  if (rt::Clip* cube = parent())
    for (const std::string& n : names) cube->child(n).play();
}

void SlideBase::suction_step() {
  // Steps still to take, lowered by one per move. With 2 the pipe moves in the first and second
  // moves and stays put in the third.
  const double left = get("suikomi_k").to_number();
  if (left <= 0) return;
  set("suikomi_k", left - 1);
  if (rt::Clip* cube = parent()) cube->child(kPipe).play();
}

// 11: the draws, and the stands and the pipe about to move blink.
void SlideBase::shuffle() {
  SecretCube* cube = cube_above(*this);
  if (!root_of(*this) || !cube) return;
  // Called before j_chousei is read from the cube. The copy must be set on this clip before
  // facts() below, or the draws would use the value of the last shuffle.
  cube->j_chousei_hantei_F();
  set("chousei", cube->get("j_chousei"));
  const ss::Facts f = facts();
  const ss::Picks p = ss::pick(f, stage_draw(*this));
  rt::List left;
  for (const std::string& n : p.slide_array) left.push_back(Value(n));
  set("slide_array", Value::list(left));
  set("k1", one_name(p.k1));
  set("k2", one_name(p.k2));
  set("k3", one_name(p.k3));
  // k1_num keeps its former value while stand 3 sits out, whereas k1 itself is emptied.
  if (!p.k1.empty()) set("k1_num", p.k1_num);
  set("k3_num", p.k3_num);
  set("suikomi_k_org", p.suikomi_k_org);
  set("suikomi_k", p.suikomi_k_org);
  // Stand 3 blinks only when it takes part. lights_out() puts out its light either way.
  if (!f.river_1F) cube->child("slide3").child("ttt").goto_and_play("tenmetsu");
  for (const char* n : {"slide1", "slide2", kPipe})
    cube->child(n).child("ttt").goto_and_play("tenmetsu");
  // Stays 1 through the first two moves; third_move() sets it back to 0 before the positions are
  // saved on 57.
  cube->set("save_yokushi", 1);
}

void SlideBase::lights_out() {
  if (rt::Clip* cube = parent())
    for (const char* n : {"slide1", "slide2", "slide3", kPipe})
      cube->child(n).child("ttt").goto_and_stop("stay");
}

void SlideBase::first_move() {
  if (!root_of(*this)) return;
  play_stands(ss::first_move(picks()));
  suction_step();
}

void SlideBase::second_move() {
  if (!root_of(*this)) return;
  play_stands(ss::second_move(facts(), picks()));
  suction_step();
}

void SlideBase::third_move() {
  GameRoot* root = root_of(*this);
  rt::Clip* cube = parent();
  if (!root || !cube) return;
  cube->set("save_yokushi", 0);
  set("aka_lvl", root->S_medal().get("aka_now_lvl"));
  set("shiro_lvl", root->S_medal().get("shiro_now_lvl"));
  // Positions are read now, after two moves, so the last move is decided by where the stands have
  // ended up and not by where they began.
  ss::Standing s;
  s.slide1_ichi = number_or_unset(cube->get("slide1_ichi"));
  s.slide2_ichi = number_or_unset(cube->get("slide2_ichi"));
  s.aka_lvl = get("aka_lvl").to_number();
  s.shiro_lvl = get("shiro_lvl").to_number();
  play_stands(ss::third_move(facts(), picks(), s, stage_draw(*this)));
  suction_step();
}

// 57: the rattle starts; the stands' positions are saved, but never a field
// no stand has set, which would wipe the stored position.
void SlideBase::save_stands() {
  GameRoot* root = root_of(*this);
  rt::Clip* cube = parent();
  if (!root || !cube) return;
  cube->child("torokko").child("scpt_gatagoto").goto_and_play("on");
  for (const char* n : kStands) {
    const std::string key = std::string(n) + "_ichi";
    const Value v = cube->get(key);
    if (!v.is_unset()) root->save_F("S_medal", key, v);
  }
  // One or three steps flip the saved position, two leave it: with the pipe down, 3 steps save 0.
  // The total drawn on 11 is used because suikomi_k has been counted down by now.
  if (ss::toggles_suction(static_cast<int>(get("suikomi_k_org").to_number())))
    root->save_F("S_medal", "suikomi_ichi",
                 suction_down(root->S_medal().get("suikomi_ichi")) ? 0 : 1);
}

void SlideBase::route_on() {
  if (root_of(*this))
    if (rt::Clip* cube = parent()) cube->child("torokko").child("ttt").play();
  // Rests even when there is no trolley to play on, ready for the next "on".
  goto_and_stop("stay");
}

}  // namespace game
