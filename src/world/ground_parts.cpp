/*
 * Drives the ladder, the pedestals and the front and back pieces, whose scripts read the root's
 * variables to choose between going on, hiding and moving the world. The ladder and the pedestals
 * play labelled stretches and stop at the end of each, so another clip has to start the next one.
 * The front and back pieces only decide on frame 1 whether to hide. Several instances share a
 * class here, and the instance name picks the behaviour.
 */
#include "world/ground_parts.h"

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

using rt::run;
using rt::Value;

// ---- the ladder --------------------------------------------------------------------------

namespace {
// The ladder takes effect on 69 but stops on 70, so set_ladder runs once for each pass from "on".
constexpr int kLadderOn = 2, kLadderSet = 69, kLadderFrames = 70;
}

const rt::ClipTable& Ladder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kLadder;
    t.frames = kLadderFrames;
    t.labels = {{"stay", 1}, {"on", kLadderOn}};
    t.scripts = {{1, run(&Ladder::rest)},
                 {kLadderOn, run(&Ladder::check_bridge)},
                 {kLadderSet, run(&Ladder::set_ladder)},
                 {kLadderFrames, run(&Ladder::rest)}};
    t.children = ground_marker_children(ground_cls::kLadder);
    return t;
  }();
  return t;
}

void Ladder::rest() { stop(); }

// No ladder over a burnt bridge.
void Ladder::check_bridge() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "hashi", 4)) {
    rt::trace("ladder: the bridge is burnt, no ladder");
    // Going back to frame 1 means set_ladder on 69 is not reached, so hashigo keeps its old value.
    prev_frame();
  }
}

void Ladder::set_ladder() {
  world_child(*this, "o2").goto_and_play("hashigo_go");
  GameRoot* root = root_of(*this);
  if (!root) return;
  // The flag is written before the world is stepped back, so whatever that step runs already finds
  // the ladder set. While seiki is 1 the flag is still written but the world stays where it is.
  root->set("hashigo", 1);
  if (!root_is(*root, "seiki", 1)) ground_steps::step_world_back_on_lv6(*this, "the ladder is set");
}

void Ladder::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kLadderOn) return;
  art::draw_ladder(c, 0, 0, 64 * art::progress(f, kLadderOn, kLadderSet));
}

// ---- the pedestals -----------------------------------------------------------------------

namespace {
// Frames 1 to 5 raise the pedestal, 7 to 24 run the small waterfall and 25 to 38 gild it. The
// stops on 6 and 24 keep one stretch from running into the next.
constexpr int kRisen = 5, kKotaki = 7, kKotakiEnd = 24, kGold = 25, kPedestalFrames = 38;
}

const rt::ClipTable& Pedestal::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kPedestal;
    t.frames = kPedestalFrames;
    t.labels = {{"kotaki", kKotaki}, {"gold", kGold}};
    t.scripts = {{1, run(&Pedestal::start)},
                 {kRisen, run(&Pedestal::risen)},
                 {6, run(&Pedestal::rest)},
                 {kKotakiEnd, run(&Pedestal::rest)},
                 {kPedestalFrames, run(&Pedestal::gilded)}};
    t.children = ground_marker_children(ground_cls::kPedestal);
    return t;
  }();
  return t;
}

// The start script clears takusu again on frame 1, so a value meant for risen has to be set after
// frame 1 and before frame 5.
Pedestal::Pedestal() : rt::Clip(table()) { set("takusu", 0); }

void Pedestal::start() {
  register_once(*this);
  set("takusu", 0);
}

// daiza01 moves the world on when the road was closed as the waterfall began:
// that turn waits for the pedestal, not for the waterfall.
void Pedestal::risen() {
  // daiza02 passes this frame and stops on 6 instead; the other pedestals stop here. Only daiza01
  // with takusu at 1 goes on to move the world, so daiza03 just stands.
  if (name() == "daiza02") return;
  stop();
  if (name() != "daiza01" || get("takusu") != Value(1)) return;
  if (NormalWorld* world = world_of(*this)) {
    rt::trace("turn: " + path() + " moves the world on");
    world->next_frame();
  }
}

void Pedestal::rest() { stop(); }

// The gold reaches the last pedestal: the spring's mushrooms, the bone's
// revival, or the world itself goes on with the last turn.
void Pedestal::gilded() {
  stop();
  if (name() != "daiza03") return;
  GameRoot* root = root_of(*this);
  if (!root) return;
  // Counted before the choice below, so max_i rises by one whichever way the turn goes on.
  root->set("max_i", root->get("max_i") + Value(1));
  // The order is a priority: with bane_ok at 1 and hone at 2, only p8 is played. The world is
  // played from here only when neither applies.
  if (root_is(*root, "bane_ok", 1)) {
    world_child(*this, "p8").goto_and_play("kinoko");
  } else if (root->get("hone") > Value(0)) {
    world_child(*this, "hone").goto_and_play("taki");
  } else if (NormalWorld* world = world_of(*this)) {
    rt::trace("turn: " + path() + " plays the world");
    world->play();
  }
}

// Full height from the first frame on, although the drawn block is still rising until frame 5.
std::optional<rt::Rect> Pedestal::art_bounds() const { return rt::Rect{-9, -16, 18, 16}; }

void Pedestal::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const double h = 16 * art::progress(f, 1, kRisen);
  const bool gold = f >= kGold;
  c.rect(-8, -h, 16, h);
  c.fill(gold ? art::kGold : rt::Color::hex(0x9E9E9E), true);
  c.stroke(art::kLine, 0.8);
  if (f >= kKotaki && f < kGold) {  // the small waterfall running over it
    // The water takes six frames to fall, from the top at -16 to 6 below the pedestal's foot, then
    // keeps that length until the gold begins.
    const double run = art::progress(f, kKotaki, kKotaki + 6);
    c.rect(4, -h, 5, (h + 6) * run);
    c.fill(rt::Color::hex(0x4FC3F7, 0.85));
  }
}

// ---- the front and back pieces -------------------------------------------------------------

const rt::ClipTable& FrontPiece::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kFrontPiece;
    t.scripts = {{1, run(&FrontPiece::decide)}};
    return t;
  }();
  return t;
}

// This can hide a piece but never show it: once hidden, it stays so when tounyu or paip_hole
// changes later, unless other code makes it visible. Without a root the piece stays as it is.
void FrontPiece::decide() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  if (name() == "chijou_mae" && root_is(*root, "tounyu", 0)) set_visible(false);
  if (name() == "h2" && root_is(*root, "paip_hole", 0)) set_visible(false);
}

void FrontPiece::draw(rt::Canvas& c) const {
  if (name() == "h2") {  // the mouth of the pipe hole
    c.ellipse(0, 0, 9, 4);
    c.fill(rt::Color::hex(0x212121), true);
    c.stroke(rt::Color::hex(0x78909C), 1.5);
    return;
  }
  c.rect(-40, -3, 80, 7);  // the ground in front, lit by the gold
  c.fill(rt::Color::hex(0xD4A017), true);
  c.stroke(art::kLine, 0.6);
}

const rt::ClipTable& BackPiece::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kBackPiece;
    t.scripts = {{1, run(&BackPiece::decide)}};
    return t;
  }();
  return t;
}

void BackPiece::decide() {
  GameRoot* root = root_of(*this);
  // The reverse of the test for chijou_mae: tounyu at 0 hides the front piece, and at 1 the back
  // wall.
  if (root && root_is(*root, "tounyu", 1)) set_visible(false);
}

void BackPiece::draw(rt::Canvas& c) const {
  // Nothing while the ground rests: the wall belongs to the stretch that plays.
  if (parent() && parent()->current_frame() == 1) return;
  c.rect(-40, -36, 80, 36);
  c.fill(rt::Color::hex(0x5D4037, 0.35));
}

}  // namespace game
