/*
 * Runs the long timeline of a piece of ground, on which the hobbit lays the bridge, fetches the
 * flower, sets the pot, opens the pipe hole, starts the waterfall and plays the final scenes.
 * Scripts at fixed frames do the work: they move other children of the world by name and pass
 * state on through root variables such as `tsubo_flower` and `tsuukoudome`. Many of them stop the
 * playhead, which then waits until another clip moves it on. At two points the work is handed to
 * another ground, which takes over at the following frame while this one goes back to "non". The
 * picture is worked out separately, from the current frame alone.
 */
#include "world/ground.h"

#include <iterator>
#include <string>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/trace.h"
#include "world/ground_markers.h"
#include "world/ground_names.h"
#include "world/ground_steps.h"
#include "world/hobbit_art.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

// Labels, in timeline order: each leads into the scripted frames of its stretch.
constexpr int kNon = 1, kStay = 2, kGo = 3, kFlowerStop = 34, kFlowerGo = 36, kSechi = 98,
              kFlowerOk = 150, kLv4 = 333, kMaeStay = 606, kTaki0 = 608, kTaki = 636, kTaki1 = 645,
              kLastItem = 667, kCatch = 755, kLast = 888, kCong = 982, kLastSkip = 1070;
// The label "last_skip" sits on the very last frame, so a jump there lands at the end of the
// timeline.
constexpr int kFrames = kLastSkip;

// The blocks around the pot, dug while the pipe hole is opened.
constexpr ground_steps::BlockRemoval kBlocks[] = {
    {248, {"b1_60"}}, {261, {"b1_61"}}, {265, {"b1_62"}},
    {275, {"b1_63"}}, {291, {"b2_62"}}, {310, {"b2_63", "b2_61", "b2_60"}},
};

}  // namespace

// One table serves every ground, so a script must not assume which ground it runs in. Frame
// numbers here, in `kBlocks` and in `kStretches` describe the same timeline; moving a step means
// changing all that mention it.
const rt::ClipTable& Ground::table() {
  static const rt::ClipTable t = [] {
    using namespace ground_cls;
    rt::ClipTable t;
    t.class_name = kGround;
    t.frames = kFrames;
    t.labels = {{"non", kNon},
                {"stay", kStay},
                {"go", kGo},
                {"flower_stop", kFlowerStop},
                {"flower_go", kFlowerGo},
                {"sechi", kSechi},
                {"flower_ok", kFlowerOk},
                {"lv4", kLv4},
                {"mae_stay", kMaeStay},
                {"taki0", kTaki0},
                {"taki", kTaki},
                {"taki1", kTaki1},
                {"last_item", kLastItem},
                {"catch", kCatch},
                {"last", kLast},
                {"cong", kCong},
                {"last_skip", kLastSkip}};
    t.scripts = {
        {1, run(&Ground::rest_at_non)},
        {4, run(&Ground::wait_for_first_ground)},
        {33, run(&Ground::lay_bridge)},
        {34, run(&Ground::flower_stop)},
        {38, run(&Ground::wait_for_first_ground)},
        {66, run(&Ground::pick_flower)},
        {97, run(&Ground::flower_in_vase)},
        {99, run(&Ground::start_setting)},
        {191, run(&Ground::pot_set)},
        {192, run(&Ground::show_set_pot)},
        {200, run(&Ground::wait_for_burst)},
        {330, run(&Ground::open_pipe_hole)},
        {331, run(&Ground::hand_to_chijo01)},
        {332, run(&Ground::lv6_wait)},
        {334, run(&Ground::down_the_hole)},
        {357, run(&Ground::wait_for_first_ground)},
        {400, run(&Ground::hand_to_chijo00)},
        {415, run(&Ground::clear_o6)},
        {461, run(&Ground::cut_branch)},
        {484, run(&Ground::ivy)},
        {532, run(&Ground::light_torch)},
        {603, run(&Ground::world_goes_on)},
        {604, run(&Ground::waterfall_ready)},
        {632, run(&Ground::pedestals_stand)},
        {634, run(&Ground::waterfall_behind)},
        {661, run(&Ground::start_waterfall)},
        {665, run(&Ground::rest)},
        {747, run(&Ground::drop_fruit)},
        {753, run(&Ground::rest)},
        {824, run(&Ground::steam_without_turn)},
        {856, run(&Ground::full_pot)},
        {886, run(&Ground::give_world_back)},
        {981, run(&Ground::gold)},
        {982, run(&Ground::go_on)},
        {1007, run(&Ground::building_down)},
        {1036, run(&Ground::building_up)},
        {1040, run(&Ground::building_down)},
        {1069, run(&Ground::building_up)},
    };
    // All block frames share one method, which passes the whole of `kBlocks` on together with the
    // clip. A new entry in that array therefore gets its script without a change here.
    for (const auto& b : kBlocks) t.scripts.emplace_back(b.frame, run(&Ground::remove_blocks));
    // The pieces that decide on their first frame are made afresh where the
    // scene they belong to begins: the back wall and the front turn with the
    // gold scene, the pipe hole shows once it is open, the pot once it is set.
    t.children = {
        ChildSpec{"chijou_ushiro", kBackPiece, 1, kCong - 1},
        ChildSpec{"chijou_ushiro", kBackPiece, kCong, kFrames},
        ChildSpec{"h2", kFrontPiece, 331, kFrames, {0, 2}},
        ChildSpec{"tsubo", kFinishedPot, 190, kFrames, {14, 0}},
        ChildSpec{"hhh", kTorchWalker, 520, 603, {-6, 0}},
        ChildSpec{"chijou_mae", kFrontPiece, kCong, kFrames, {0, 4}},
    };
    // The markers are appended last, after the pieces listed above.
    for (ChildSpec& m : ground_marker_children(kGround)) t.children.push_back(m);
    return t;
  }();
  return t;
}

Ground::Ground() : rt::Clip(table()) {}

// A new ground parks itself on "non" and draws no hobbit until something sends it to a working
// label.
void Ground::rest_at_non() {
  register_once(*this);
  goto_and_stop("non");
}

// Returns true when it has already sent this ground to "stay". A caller with more to do must then
// return at once, or its step would run although the ground is meant to be waiting.
bool Ground::held_by_first_ground() {
  if (!world_child(*this, "hobbit_shoki")) return false;
  rt::trace("ground: " + path() + " waits at stay while the first ground stands");
  goto_and_stop("stay");
  return true;
}

void Ground::wait_for_first_ground() { held_by_first_ground(); }

// The playhead stops before anything is checked, so the ground waits here even when no bridge part
// is played.
void Ground::lay_bridge() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  static const char* const kLabels[] = {"hashi", "hashi_2", "hashi_3"};
  const int parts = root->get("hashi_ok").to_int();
  // Only 1 to 3 name a bridge part; any other value would index outside `kLabels`. With `hashi_ok`
  // at 2, for example, index 1 picks "hashi_2".
  if (parts < 1 || parts > 3) return;
  world_child(*this, "o1").goto_and_play(kLabels[parts - 1]);
}

void Ground::flower_stop() {
  stop();
  ground_steps::step_world_back_on_lv6(*this, "the bridge is laid");
}

void Ground::pick_flower() { world_child(*this, "s6").goto_and_stop("non"); }

// The root variable is set as well as the vase being played, because later steps read it:
// `start_setting` to choose its path and `full_pot` to decide whether the pot is complete.
void Ground::flower_in_vase() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("tsubo_flower", 1);
  world_child(*this, "p6").child("vase").goto_and_play("flower_in");
  ground_steps::step_world_back_on_lv6(*this, "the flower is in the vase");
}

void Ground::start_setting() {
  // The wait is tested first, so a ground held back by the first one leaves the pot and the fire
  // as they are.
  if (held_by_first_ground()) return;
  ground_steps::hide_pot_and_fire(*this);
  GameRoot* root = root_of(*this);
  // With the flower already in the vase the playhead jumps from frame 99 to 150; otherwise it
  // plays through the frames between.
  if (root && root_is(*root, "tsubo_flower", 1)) goto_and_play("flower_ok");
}

void Ground::pot_set() { ground_steps::pot_set(*this); }
void Ground::show_set_pot() { ground_steps::show_set_pot(*this); }
void Ground::wait_for_burst() { ground_steps::wait_for_burst(*this); }
void Ground::remove_blocks() { ground_steps::remove_blocks(*this, kBlocks, std::size(kBlocks)); }
void Ground::open_pipe_hole() { ground_steps::open_pipe_hole(*this); }

// The next frame number is read before this ground leaves for "non", since the jump changes
// `current_frame`. From frame 331, `chijo01` is stopped on 332.
void Ground::hand_to_chijo01() {
  const int next = current_frame() + 1;
  world_child(*this, "chijo01").goto_and_stop(next);
  goto_and_stop("non");
}

void Ground::lv6_wait() { ground_steps::step_world_back_on_lv6(*this, "the pot is set"); }

// When `hashi` is 4 the ground stops at the top of the hole; otherwise it plays on into the climb.
// This is a different variable from the `hashi_ok` that `lay_bridge` reads.
void Ground::down_the_hole() {
  if (held_by_first_ground()) return;
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "hashi", 4)) stop();
}

// Unlike the hand-over to `chijo01`, the other ground is set playing: from frame 400, `chijo00`
// goes on from 401.
void Ground::hand_to_chijo00() {
  const int next = current_frame() + 1;
  world_child(*this, "chijo00").goto_and_play(next);
  goto_and_stop("non");
}

void Ground::clear_o6() { world_child(*this, "o6").goto_and_stop("non"); }

void Ground::cut_branch() { world_child(*this, "t8").child("eda").goto_and_stop("non"); }

// The first `tsubo` is this ground's own child, placed from frame 190 on, and the second is the
// clip inside it. The variable records the ivy for `full_pot`.
void Ground::ivy() {
  child("tsubo").child("tsubo").child("yuge").goto_and_play("on");
  if (GameRoot* root = root_of(*this)) root->set("tsubo_tsuta", 1);
}

// The variable makes torch tips that start later light themselves. The tip in the walker's hand
// has already made its choice on its first frame, so it is moved on directly; `hhh` is on the
// timeline from frame 520 to 603, which covers this step at 532.
void Ground::light_torch() {
  if (GameRoot* root = root_of(*this)) root->set("taimatsu_on", 1);
  child("hhh").child("taimatsu").child("saki").next_frame();
}

void Ground::world_goes_on() {
  NormalWorld* world = world_of(*this);
  GameRoot* root = root_of(*this);
  if (!world || !root) return;
  // The world resumes one frame after the stored one, so the script of the stored frame is not
  // entered again: a stored 120 gives 121.
  const int from = root->get("lv6_frame").to_int() + 1;
  rt::trace("turn: " + path() + " plays the world from " + std::to_string(from));
  world->goto_and_play(from);
}

// The road decides whether the work goes on. The building sets `tsuukoudome` to 1 when its hole
// closes the road and back to 0 when the road opens; while it is not 0 the ground stops here.
void Ground::waterfall_ready() {
  world_child(*this, "o2").next_frame();
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "tsuukoudome", 0))
    goto_and_play("taki0");
  else
    stop();
}

// With `dodai` at 1 the jump to "taki1" at frame 645 passes over frame 634. Without it the
// playhead runs on into that frame, where `waterfall_behind` stops it.
void Ground::pedestals_stand() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "dodai", 1)) goto_and_play("taki1");
}

void Ground::waterfall_behind() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("taki_go", "ushiro");
}

void Ground::start_waterfall() {
  world_child(*this, "b1_64").goto_and_stop("non");
  world_child(*this, "taki01").goto_and_play("go01");
}

void Ground::rest() { stop(); }

void Ground::drop_fruit() { world_child(*this, "t8").goto_and_play("rakka"); }

// The steam puffs for the picture only: the pot must not hand a turn on here.
void Ground::steam_without_turn() {
  rt::Handle pot = child("tsubo").child("tsubo");
  // This must come before the steam is played, so that the pot already has its turn switched off
  // when the steam starts.
  pot.set("junban_ari", 0);
  pot.child("yuge").goto_and_play("on");
}

void Ground::full_pot() {
  GameRoot* root = root_of(*this);
  // With both the flower and the ivy in the pot, the ground plays on and gives the world back only
  // at frame 886. If either is missing it stops here and lets the world go on at once.
  if (root && root_is(*root, "tsubo_flower", 1) && root_is(*root, "tsubo_tsuta", 1)) return play();
  stop();
  if (NormalWorld* world = world_of(*this)) world->play();
}

void Ground::give_world_back() {
  stop();
  if (NormalWorld* world = world_of(*this)) world->play();
}

void Ground::gold() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->set("max_i", root->get("max_i") + Value(1));
  stop();
  world_child(*this, "suigen").goto_and_play("gold");
  root->set("tounyu", 1);
}

// Playing is ordered explicitly because `gold` stops one frame earlier and "cong" may also be
// entered without playing.
void Ground::go_on() { play(); }

// The ground stops while the building sinks. When the building reaches the bottom, its own script
// stops it and sets `chijo02` playing.
void Ground::building_down() {
  stop();
  world_child(*this, "p4").goto_and_play("down");
}

void Ground::building_up() {
  stop();
  world_child(*this, "p4").goto_and_play("up");
}

// ---- picture: the hobbit at the work of the stretch the playhead is in ----------------------

namespace {

enum class Prop { kNone, kPlank, kFlower, kPot, kPick, kWater, kFruit, kStar };

// Both end frames belong to the stretch. The hobbit moves in a straight line from `x0`, `y0` to
// `x1`, `y1` over it; equal ends keep him in place.
struct Stretch {
  int from, to;
  art::Pose pose;
  double x0, y0, x1, y1;
  Prop prop;
};

// Frames 520-603 are drawn by the torch walker `hhh`. A ground resting on
// "stay" shows no hobbit: it only waits for its turn.
constexpr Stretch kStretches[] = {
    {kGo, 33, art::Pose::kCarry, -30, 0, 4, 0, Prop::kPlank},
    {kFlowerStop, kFlowerStop, art::Pose::kStand, 4, 0, 4, 0, Prop::kNone},
    {kFlowerGo, 66, art::Pose::kWalk, -10, 0, 24, 0, Prop::kNone},
    {67, 97, art::Pose::kCarry, 24, 0, -6, 0, Prop::kFlower},
    {kSechi, 191, art::Pose::kCarry, -24, 0, 10, 0, Prop::kPot},
    {192, 247, art::Pose::kStand, 6, 0, 6, 0, Prop::kNone},
    {248, 330, art::Pose::kDig, 2, 0, -8, 6, Prop::kPick},
    {331, 332, art::Pose::kStand, -8, 6, -8, 6, Prop::kNone},
    {kLv4, 400, art::Pose::kClimb, -4, 0, -4, 40, Prop::kNone},
    {401, 519, art::Pose::kWalk, -4, 40, 20, 40, Prop::kNone},
    {604, kTaki1 - 1, art::Pose::kStand, 20, 40, 20, 40, Prop::kWater},
    {kTaki1, 666, art::Pose::kDig, 20, 40, 30, 40, Prop::kWater},
    {kLastItem, 754, art::Pose::kStand, 10, 40, 10, 40, Prop::kNone},
    {kCatch, 886, art::Pose::kCarry, 10, 40, 14, 0, Prop::kFruit},
    {kLast, 981, art::Pose::kWalk, 14, 0, 0, 0, Prop::kNone},
    {kCong, kLastSkip, art::Pose::kThrow, 0, 0, 0, 0, Prop::kStar},
};

// Props are placed relative to the hobbit's current position, so they travel with him. The star
// also climbs one unit per frame and drops back every eighth frame.
void draw_prop(rt::Canvas& c, Prop prop, double x, double y, int frame) {
  switch (prop) {
    case Prop::kPlank:
      return art::draw_plank(c, x - 2, y - 12, 16);
    case Prop::kFlower:
      return art::draw_flower(c, x + 7, y - 10, 8);
    case Prop::kPot:
      return art::draw_pot(c, x + 8, y - 8, false, false);
    case Prop::kPick:
      c.move_to(x + 6, y - 10), c.line_to(x + 10, y - 2);
      return c.stroke(art::kWood, 1.4);
    case Prop::kWater:
      return art::draw_puff(c, x + 12, y - 4, 4, art::kWater);
    case Prop::kFruit:
      c.circle(x + 7, y - 12, 2.5);
      return c.fill(rt::Color::hex(0xE53935));
    case Prop::kStar:
      return art::draw_star(c, x, y - 30 - (frame % 8), 6, art::kGold);
    case Prop::kNone:
      return;
  }
}

// The first matching stretch wins, so the ranges should not overlap. Frames in no stretch, such as
// 1, 2, 35, 520 to 603 and 887, give null, and callers must check for it.
const Stretch* stretch_at(int frame) {
  for (const Stretch& s : kStretches)
    if (frame >= s.from && frame <= s.to) return &s;
  return nullptr;
}

}  // namespace

// Uses the same lookup as `draw`, so the ground has no bounds on exactly the frames where it draws
// nothing.
std::optional<rt::Rect> Ground::art_bounds() const {
  if (!stretch_at(current_frame())) return std::nullopt;
  return rt::Rect{-40, -40, 80, 84};
}

void Ground::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const Stretch* s = stretch_at(f);
  if (!s) return;
  const double t = art::progress(f, s->from, s->to);
  const double x = art::mix(s->x0, s->x1, t), y = art::mix(s->y0, s->y1, t);
  // The ladder is sized from the whole stretch, not the current position, so it stands still while
  // the hobbit moves along it. For the climb from 0 to 40 its length is 44.
  if (s->pose == art::Pose::kClimb) art::draw_ladder(c, s->x0, s->y1, s->y1 - s->y0 + 4);
  // The last argument is true when the stretch leads to the right or stays in place; from 24 to
  // -6, with the flower, it is false.
  art::draw_hobbit(c, x, y, s->pose, f, s->x1 >= s->x0);
  draw_prop(c, s->prop, x, y, f);
}

}  // namespace game
