/*
 * Sends water and later gold through the world's blocks by making each block jump to one of its
 * own labels. The river and the first part of the gold sweep walk row 1 in a frame loop counted by
 * the clip variable "k". The waterfall and the rest of the sweep read the same table, pour(), so
 * the gold follows the course of the water. The river and the waterfall resume the world when they
 * are through, while the sweep just stops.
 */
#include "world/water_gold.h"

#include <string>
#include <vector>

#include "clips/class_names.h"
#include "root/game_root.h"
#include "world/bone_fire_water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

// The river's loop is frames 8 to 10: a block is filled at 9, "k" is raised at 10, and the clip
// jumps back to 8.
constexpr int kRiverFrames = 10, kRiverMouth = 7, kRiverOn2 = 8, kRiverFill = 9, kRiverCount = 10;
constexpr int kFallFrames = 32;
constexpr int kGoldFrames = 30, kGoldOn2 = 4;
// The sweep runs the waterfall's rows two frames ahead of the pour.
constexpr int kGoldLead = 2;
// Both loops walk row 1 from `k` (10 at frame 1) up to 25.
constexpr int kLoopEnd = 26;

// One row of the waterfall: its frame in the pour, its blocks, the block face
// (1, 2 or 3: "water"/"gold", "water2"/"gold2", "water3"/"gold3") and the
// pedestal whose small waterfall starts there.
struct Row {
  // Has to differ from row to row: row_at returns the first match, so a second row on the same
  // frame would never be found.
  int frame;
  std::vector<const char*> blocks;
  int face = 1;
  const char* pedestal = nullptr;
};

// Frames between the rows without an entry (21, 22 and 25) are pauses in the fall. A row without
// blocks only starts its pedestal.
const std::vector<Row>& pour() {
  static const std::vector<Row> rows = {
      {8, {"b1_64"}},
      {9, {"b1_30"}},
      {10, {"b1_27", "b1_28", "b1_29"}},
      {11, {"b2_5", "b2_6", "b2_7"}, 2},
      {12, {"b3_28", "b3_29", "b3_30"}, 2},
      {13, {"b5_22", "b5_23", "b5_24"}, 3},
      {14, {"b4_20", "b4_21", "b4_22"}, 3},
      {15, {"b6_13", "b6_14", "b6_15"}, 2},
      {16, {"b6_10", "b6_11", "b6_12"}},
      {17, {"b6_7", "b6_8", "b6_9"}},
      {18, {"b6_2", "b6_3", "b6_4"}},
      {19, {"b6_5", "b6_1"}},
      {20, {"b6_6"}, 1, "daiza01"},
      {23, {"b6_16"}},
      {24, {}, 1, "daiza02"},
      {26, {"b6_17"}},
      {27, {}, 1, "daiza03"},
  };
  return rows;
}

// The pointer stays valid because pour() keeps one constant vector for the whole run.
const Row* row_at(int frame) {
  for (const Row& r : pour())
    if (r.frame == frame) return &r;
  return nullptr;
}

std::string face_label(const char* base, int face) {
  // Face 1 carries no digit: with the base "water", face 1 gives "water" and face 2 gives
  // "water2".
  return face == 1 ? std::string(base) : std::string(base) + std::to_string(face);
}

// `k` has to stay a whole number, since its text completes the block's name: 10 gives "b1_10".
std::string row1(const Value& k) { return "b1_" + k.to_text(); }

}  // namespace

// ---- scpt_川生成_393 --------------------------------------------------------------

const rt::ClipTable& RiverMaker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kRiverMaker;
    t.frames = kRiverFrames;
    t.labels = {{"stay", 2}, {"on", 3}, {"on2", kRiverOn2}};
    t.scripts = {
        {1, run(&RiverMaker::rest)},
        {kRiverMouth, run(&RiverMaker::mouth)},
        {kRiverFill, run(&RiverMaker::fill_next)},
        {kRiverCount, run(&RiverMaker::count_on)},
    };
    return t;
  }();
  return t;
}

// `k` is set here only: a second start goes on from where the first ended.
void RiverMaker::rest() {
  set("k", 10);
  register_once(*this);
  goto_and_stop("stay");
}

// The mouth is filled on its own ahead of the loop, which ends at `b1_25`.
void RiverMaker::mouth() { world_of(*this).child("b1_26").goto_and_play("water"); }
void RiverMaker::fill_next() { world_of(*this).child(row1(get("k"))).goto_and_play("water"); }

void RiverMaker::count_on() {
  set("k", get("k") + Value(1));
  // `k` is raised before the test, so after `b1_25` it becomes 26 and the loop ends. Starting from
  // 10, that makes 16 passes.
  if (get("k") >= Value(kLoopEnd)) {
    stop();
    world_of(*this).play();
  } else {
    goto_and_play("on2");
  }
}

// ---- scpt_滝生成_394 --------------------------------------------------------------

const rt::ClipTable& WaterfallMaker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kWaterfallMaker;
    t.frames = kFallFrames;
    t.labels = {{"stay", 2}, {"go01", 3}};
    t.scripts.push_back({1, run(&WaterfallMaker::rest)});
    // Every row gets the same method, which finds its blocks by the current frame. A new row
    // therefore needs only an entry in pour(), with a frame below 32 so that it comes before
    // stands().
    for (const Row& r : pour()) t.scripts.push_back({r.frame, run(&WaterfallMaker::pour_row)});
    t.scripts.push_back({kFallFrames, run(&WaterfallMaker::stands)});
    // The water source levels up as the waterfall stands.
    t.children = {ChildSpec{"m2", cls::kLevelMarker, kFallFrames, kFallFrames, {0, -30}}};
    return t;
  }();
  return t;
}

void WaterfallMaker::rest() {
  set("k", 10);
  register_once(*this);
  goto_and_stop("stay");
}

void WaterfallMaker::pour_row() {
  const Row* r = row_at(current_frame());
  if (!r) return;
  rt::Handle world = world_of(*this);
  for (const char* block : r->blocks)
    world.child(block).goto_and_play(face_label("water", r->face));
  if (r->pedestal) world.child(r->pedestal).goto_and_play("kotaki");
}

// The world waits stopped on its frame 1349 or 1351 for this.
void WaterfallMaker::stands() {
  stop();
  // Set before the world is resumed, so that the frames it plays next can read it.
  set_root_var(*this, "dandan_taki", 1);
  world_of(*this).play();
}

// ---- scpt_黄金_395 ----------------------------------------------------------------

const rt::ClipTable& GoldSweep::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kGoldSweep;
    t.frames = kGoldFrames;
    t.labels = {{"on", 2}, {"on2", kGoldOn2}};
    t.scripts = {
        {1, run(&GoldSweep::rest)},     {2, run(&GoldSweep::pond)},
        {3, run(&GoldSweep::mouth)},    {kGoldOn2, run(&GoldSweep::gild_next)},
        {5, run(&GoldSweep::count_on)},
    };
    // The lead puts the row of frame 8 on frame 6, right after the loop on 4 and 5, and the row of
    // frame 27 on 25. A greater lead would push the first row into the loop.
    for (const Row& r : pour())
      t.scripts.push_back({r.frame - kGoldLead, run(&GoldSweep::gild_row)});
    t.scripts.push_back({kGoldFrames, run(&GoldSweep::done)});
    return t;
  }();
  return t;
}

GoldSweep::GoldSweep() : rt::Clip(table()) { bind("i", i); }

void GoldSweep::rest() {
  set("k", 10);
  register_once(*this);
  stop();
}

void GoldSweep::pond() {
  rt::Handle world = world_of(*this);
  // The pond's nine blocks turn together in one frame. The index is the bound member, which is
  // left at 10 afterwards.
  for (i = 1; i <= 9; ++i) world.child("b1_" + std::to_string(i)).goto_and_play("gold");
}

void GoldSweep::mouth() { world_of(*this).child("b1_26").goto_and_play("gold"); }

// The music is asked for on every pass, so "lvl3" starts again each time.
void GoldSweep::gild_next() {
  if (GameRoot* root = root_of(*this)) root->bgm_F("lvl3");
  world_of(*this).child(row1(get("k"))).goto_and_play("gold");
}

void GoldSweep::count_on() {
  set("k", get("k") + Value(1));
  if (get("k") >= Value(kLoopEnd)) {
    // There is no jump and no stop in this branch: the clip plays on into frame 6, where the rows
    // of the waterfall begin to turn.
    world_of(*this).child("ootaki").goto_and_play("gold");
  } else {
    goto_and_play("on2");
  }
}

void GoldSweep::gild_row() {
  // Undoes the shift made in table(): frame 18 looks up the row of frame 20, which gilds `b6_6`
  // and the pedestal `daiza01`.
  const Row* r = row_at(current_frame() + kGoldLead);
  if (!r) return;
  rt::Handle world = world_of(*this);
  for (const char* block : r->blocks) world.child(block).goto_and_play(face_label("gold", r->face));
  if (r->pedestal) world.child(r->pedestal).goto_and_play("gold");
}

void GoldSweep::done() { stop(); }

void register_water_gold_clips(rt::ClipRegistry& registry) {
  registry.add<RiverMaker>();
  registry.add<WaterfallMaker>();
  registry.add<GoldSweep>();
}

}  // namespace game
