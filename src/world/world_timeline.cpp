// The hobbit's program on the world's own timeline, frames 15 to 1610: the
// pond, the river, the digs, the hole, the level-6 turns, the pedestals and the
// waterfall, the bone dig, the limbs, the last turn and the scenes.

#include <string>
#include <utility>
#include <vector>

#include "root/game_root.h"
#include "world/world.h"

namespace game {

using rt::run;
using rt::Value;

namespace {

// One change to a group of blocks on one world frame. With the defaults the blocks are sent to
// "non" and held there; `play` lets them run on from the label instead, as the pond does with
// "water" on frame 166.
struct BlockCue {
  int frame;
  std::vector<std::string> blocks;
  const char* label = "non";  // removed
  bool play = false;
};

// Both ends are included: `row("b8", 3, 8)` gives six names, `b8_3` to `b8_8`. A `from` above `to`
// gives an empty list.
std::vector<std::string> row(const std::string& layer, int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(layer + "_" + std::to_string(i));
  return names;
}

// One block a frame, `from` .. `to` of a layer, every `every` frames from `first`.
void every(std::vector<BlockCue>& cues, const std::string& layer, int from, int to, int first,
           int every) {
  // The frame follows from the distance to `from`, not from the block's number: for `b12` 4 to 7
  // from 1378 by 2, block 4 goes on 1378 and block 7 on 1384.
  for (int i = from; i <= to; ++i)
    cues.push_back({first + (i - from) * every, {layer + "_" + std::to_string(i)}});
}

// The schedule of the digs. A frame may appear more than once when its blocks need different
// labels, as 776 does with "non" and "black"; both entries run. The six blocks set to "black" from
// 743 to 785 are the same six removed on 1240, so a block added to one group belongs in the other
// as well.
std::vector<BlockCue> block_cues() {
  std::vector<BlockCue> c = {
      // The pond.
      {26, {"b1_1"}},
      {37, {"b1_2"}},
      {47, {"b1_3"}},
      {57, {"b1_4"}},
      {65, {"b1_5"}},
      {75, {"b1_6"}},
      {83, {"b1_7"}},
      {94, {"b1_8"}},
      {104, {"b1_9"}},
      {166, row("b1", 1, 9), "water", true},
      // The river.
      {281, {"b1_10"}},
      {294, {"b1_11"}},
      {302, {"b1_12"}},
      {310, {"b1_13"}},
      {313, {"b1_18"}},
      {318, {"b1_14"}},
      {322, {"b1_19"}},
      {326, {"b1_15"}},
      {330, {"b1_20"}},
      {334, {"b1_16"}},
      {338, {"b1_21"}},
      {342, {"b1_17"}},
      {346, {"b1_22"}},
      {354, {"b1_23"}},
      {362, {"b1_24"}},
      {370, {"b1_25"}},
      {407, {"b1_26"}},
      // The big dig.
      {451, {"b1_27"}},
      {462, {"b1_28"}},
      {468, {"b1_29"}},
      {472, {"b1_30"}},
      {474, {"b1_54"}},
      {482, {"b1_31", "b1_53"}},
      {490, {"b1_52"}},
      {491, {"b1_32"}},
      {498, {"b1_51"}},
      {499, {"b1_33"}},
      {502, {"b1_55"}},
      {506, {"b1_50"}},
      {509, {"b1_34"}},
      {513, {"b1_56"}},
      {516, {"b1_49"}},
      {521, {"b1_35", "b1_57"}},
      {526, {"b1_48"}},
      {529, {"b1_36", "b1_58"}},
      {534, {"b1_47"}},
      {537, {"b1_59"}},
      {542, {"b1_46"}},
      {550, {"b1_45"}},
      {559, {"b2_26"}},
      {560, {"b1_44", "b2_2"}},
      {564, {"b2_3"}},
      {572, {"b1_43", "b2_4"}},
      {573, {"b2_25"}},
      {576, {"b2_27"}},
      {580, {"b1_42", "b2_5"}},
      {584, {"b2_28"}},
      {588, {"b1_41", "b2_6", "b2_24"}},
      {595, {"b2_7"}},
      {598, {"b2_29"}},
      {600, {"b1_40"}},
      {602, {"b2_23"}},
      {610, {"b1_39"}},
      {612, {"b2_30"}},
      {613, {"b2_8"}},
      {616, {"b2_22"}},
      {618, {"b1_37"}},
      {626, {"b1_38"}},
      {628, {"b2_9", "b2_21"}},
      {636, {"b2_20"}},
      {637, {"b2_10"}},
      {643, {"b2_14"}},
      {648, {"b2_19"}},
      {654, {"b2_11"}},
      {655, {"b2_15"}},
      {656, {"b2_18"}},
      {661, {"b1_178", "b1_177", "b1_206"}, "green"},
      {663, {"b2_31", "b2_12"}},
      {664, {"b2_17"}},
      {672, {"b2_16"}},
      {675, {"b2_13"}},
      {677, {"b2_32"}},
      {693, {"b2_33"}},
      // The deep dig, with the scorched blocks.
      {724, {"b3_17"}},
      {725, {"b3_26"}},
      {733, {"b3_18"}},
      {735, {"b3_10", "b3_20"}},
      {739, {"b3_23"}},
      {741, {"b3_25"}},
      {743, {"b3_16"}, "black"},
      {745, {"b3_30"}},
      {752, {"b3_15"}},
      {753, {"b3_22"}, "black"},
      {755, {"b3_9", "b3_24"}},
      {759, {"b3_29"}},
      {762, {"b3_5"}},
      {767, {"b3_19"}},
      {769, {"b5_25"}},
      {771, {"b3_28"}},
      {776, {"b3_8"}},
      {776, {"b5_21", "b4_24", "b4_25"}, "black"},
      {780, {"b3_14"}},
      {785, {"b3_21"}},
      {785, {"b5_26"}, "black"},
      {790, {"b3_4"}},
      {801, {"b3_7", "b3_27"}},
      {805, {"b3_13"}},
      {815, {"b3_3"}},
      {816, {"b5_22"}},
      {824, {"b5_17"}},
      {827, {"b3_6"}},
      {831, {"b3_12"}},
      {833, {"b5_27"}},
      {840, {"b5_18"}},
      {841, {"b3_2"}},
      {854, {"b5_19"}},
      {855, {"b3_1"}},
      {858, {"b5_23"}},
      {862, {"b3_11"}},
      {868, {"b5_20"}},
      {872, {"b5_24"}},
      {876, {"b5_10"}},
      {885, {"b5_15"}},
      {891, {"b5_9"}},
      {892, {"b5_12"}},
      {897, {"b5_5"}},
      {900, {"b5_7"}},
      {906, {"b5_11"}},
      {909, {"b5_8"}},
      {915, {"b5_14"}},
      {918, {"b5_2"}},
      {924, {"b5_6"}},
      {925, {"b5_4"}},
      {936, {"b5_1"}},
      {941, {"b5_13"}},
      {951, {"b5_3"}},
      // The hole.
      {971, {"b4_6"}},
      {980, {"b4_1"}},
      {986, {"b4_7"}},
      {990, {"b4_11"}},
      {1000, {"b4_8"}},
      {1002, {"b4_16"}},
      {1006, {"b4_2"}},
      {1013, {"b4_12"}},
      {1018, {"b4_9"}},
      {1019, {"b4_17"}},
      {1023, {"b4_20"}},
      {1024, {"b4_3"}},
      {1033, {"b4_18"}},
      {1036, {"b4_10"}},
      {1037, {"b4_21"}},
      {1042, {"b4_4"}},
      {1045, {"b4_13"}},
      {1054, {"b4_26"}},
      {1057, {"b4_19"}},
      {1060, {"b4_5"}},
      {1061, {"b4_22"}},
      {1069, {"b4_14"}},
      {1076, {"b6_5"}},
      {1083, {"b4_23"}},
      {1087, {"b6_4"}},
      {1091, {"b4_15"}},
      {1095, {"b6_6"}},
      {1114, {"b6_12"}},
      {1115, {"b6_16"}},
      {1123, {"b6_11"}},
      {1127, {"b6_9"}},
      {1135, {"b6_15"}},
      {1143, {"b6_17"}},
      {1147, {"b6_10"}},
      {1151, {"b6_8"}},
      {1159, {"b6_14"}},
      {1173, {"b6_7"}},
      {1179, {"b6_3"}},
      {1181, {"b6_13"}},
      {1189, {"b6_1"}},
      {1195, {"b6_2"}},
      // After the level-6 turns the scorched blocks go.
      {1240, {"b4_24", "b4_25", "b5_21", "b5_26", "b3_16", "b3_22"}},
      // The pedestals.
      {1312, {"b8_1"}},
      {1316, {"b8_2"}},
      {1321, {"b9_1"}},
      {1325, {"b9_2"}},
      {1329, {"b9_3"}},
      {1349, row("b8", 3, 8)},
      {1349, row("b9", 4, 9)},
      // The bone dig.
      {1356, {"b10_1"}},
      {1358, {"b10_2"}},
      {1372, {"b12_1"}},
      {1374, {"b12_2"}},
      {1376, {"b12_3", "b11_7"}},
      {1402, {"b13_9"}},
      // Hands and feet.
      {1415, {"b12_11", "b12_14"}},
      {1417, {"b12_12", "b12_15"}},
      {1419, {"b12_13", "b12_16"}},
      {1421, {"b13_11", "b13_14"}},
      {1423, {"b13_12", "b13_15"}},
      {1425, {"b13_13", "b13_16"}},
  };
  // These evenly spaced runs dovetail with the single cues above: `b11_1` to `b11_6` go on 1360 to
  // 1370 and `b11_7` follows on 1376. Their place at the end of the list does not matter, because
  // cues are filed by frame.
  every(c, "b11", 1, 6, 1360, 2);
  every(c, "b12", 4, 7, 1378, 2);
  // Ends with `b13_8` on 1400, one beat before `b13_9` goes on 1402, the frame that also lowers
  // the bone.
  every(c, "b13", 1, 8, 1386, 2);
  return c;
}

rt::Script cue_script(BlockCue cue) {
  // The script owns its cue, as it runs long after the list built by `block_cues` is gone. Blocks
  // are looked up by name at each run, so no handle is kept between passes.
  return [cue = std::move(cue)](rt::Clip& world) {
    for (const std::string& name : cue.blocks) {
      rt::Handle block = world.child(name);
      if (cue.play)
        block.goto_and_play(cue.label);
      else
        block.goto_and_stop(cue.label);
    }
  };
}

}  // namespace

// Block moves of a frame run before its other work.
void NormalWorld::add_timeline_scripts(Frames& f) {
  // Keyed by frame, with one method serving several frames where the work is the same. A waiting
  // method steps back one frame, so what stands on the frame before it matters: 1196, 1350 and
  // 1352 hold `stop_and_end`, which closes the turn, while 249 and 1408 have no entry here, so the
  // methods on 250 and 1409 call `end` themselves.
  const std::pair<int, void (NormalWorld::*)()> program[] = {
      {248, &NormalWorld::pond_ready},         {250, &NormalWorld::wait_for_water},
      {410, &NormalWorld::start_river},        {421, &NormalWorld::river_greens},
      {423, &NormalWorld::river_music},        {428, &NormalWorld::stop_and_end},
      {699, &NormalWorld::stop_and_end},       {756, &NormalWorld::bridge_at_deep_dig},
      {957, &NormalWorld::stop_and_end},       {958, &NormalWorld::level5_decision},
      {1195, &NormalWorld::hole_open},         {1196, &NormalWorld::stop_and_end},
      {1197, &NormalWorld::level6_decision},   {1237, &NormalWorld::fire_grows},
      {1241, &NormalWorld::stop_and_end},      {1329, &NormalWorld::pipe5_ready},
      {1349, &NormalWorld::pedestals_stand},   {1350, &NormalWorld::stop_and_end},
      {1351, &NormalWorld::waterfall_or_lvl8}, {1352, &NormalWorld::stop_and_end},
      {1353, &NormalWorld::wait_for_bone},     {1402, &NormalWorld::bone_down},
      {1409, &NormalWorld::last_item_or_wait}, {1410, &NormalWorld::stop_and_end},
      {1411, &NormalWorld::skip_limbs},        {1425, &NormalWorld::limbs_done},
      {1427, &NormalWorld::last_turn},         {1428, &NormalWorld::end_and_stop},
      {1429, &NormalWorld::scene_play},        {1446, &NormalWorld::scene_cong},
      {1540, &NormalWorld::scene_stop},        {1552, &NormalWorld::scene_play},
      {1610, &NormalWorld::scene_last},
  };
  // Scripts are appended, so the order of these two loops is the order within a frame. On 1349,
  // for example, the last pedestal blocks go before `pedestals_stand` starts the ground clip.
  for (BlockCue& cue : block_cues()) f[cue.frame].push_back(cue_script(std::move(cue)));
  for (const auto& [frame, fn] : program) f[frame].push_back(run(fn));
}

namespace {
Value root_value(const rt::Clip& c, const char* name) {
  const GameRoot* root = root_of(c);
  // Without a root this yields an empty `Value`, and `root_is` then compares against that;
  // `root_set` does nothing.
  return root ? root->get(name) : Value();
}
bool root_is(const rt::Clip& c, const char* name, const Value& v) {
  return root_value(c, name) == v;
}
void root_set(rt::Clip& c, const char* name, const Value& v) {
  if (GameRoot* root = root_of(c)) root->set(name, v);
}
}  // namespace

// ---- the pond and the river ------------------------------------------------------------

void NormalWorld::pond_ready() {
  // The world halts on 248 until something plays it on; the next frames lead straight into the
  // test on 250.
  stop();
  root_set(*this, "ike_ok", 1);
  end();
}

// Each turn tests again until the water source is placed.
void NormalWorld::wait_for_water() {
  // Once `suigen` is no longer 0 the world passes through without stopping and without closing a
  // turn.
  if (!root_is(*this, "suigen", 0)) return;
  end();
  // Steps back to 249, so that the next play enters 250 and tests again.
  prev_frame();
}

// The river maker plays the world on once the water has run.
void NormalWorld::start_river() {
  stop();
  child("river").goto_and_play("on");
}

void NormalWorld::river_greens() {
  for (const auto& c : children()) {
    const std::string& n = c->name();
    // Tests for the prefix at position 0 and at least one character after it. `b10_1` fails here,
    // since its third character is not an underscore.
    if (n.size() < 4 || n.rfind("b1_", 0) != 0) continue;
    const std::string digits = n.substr(3);
    // Must come before `std::stoi`, which throws on text that is not a number or is too large; at
    // most three digits reach it.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) continue;
    const int number = std::stoi(digits);
    if (number < 1 || number > 206) continue;
    // Blocks without a `green` child are passed over.
    if (rt::Handle green = c->child("green")) green.goto_and_play("on");
  }
  root_set(*this, "taki", 1);
}

void NormalWorld::river_music() {
  if (GameRoot* root = root_of(*this)) root->bgm_F("lvl2");
}

void NormalWorld::stop_and_end() {
  // Holds the world on the closing frame; the next turn begins when the world is played again.
  stop();
  end();
}

// ---- the digs ----------------------------------------------------------------------------

void NormalWorld::bridge_at_deep_dig() {
  // The same pair of tests opens `level5_decision` and `level6_decision` for a bridge still at 0.
  // There is no stop here, so the deep dig continues whichever way the ground clip goes.
  if (!root_is(*this, "hashi_ok", 0) && root_is(*this, "tsuukoudome", 0))
    child("chijo02").goto_and_play("go");
  else
    child("chijo02").goto_and_stop("stay");
}

void NormalWorld::grounds_to_non() {
  // Clears all four ground clips, the one about to be used included. Callers that start a ground
  // clip must therefore do so after this call, or it is sent to "non" at once.
  for (const char* g : {"chijo00", "chijo01", "chijo02", "chijo03"}) child(g).goto_and_stop("non");
}

bool NormalWorld::ladder_may_go(bool test_bridge) const {
  // Needs the ladder unused, allowed, and the hole open; `ana_ok` is set by `hole_open` on frame
  // 1195. Callers pass `test_bridge` as false where they have already returned for `hashi` equal
  // to 4.
  return root_is(*this, "hashigo", 0) && root_is(*this, "hashigo_ok", 1) &&
         root_is(*this, "ana_ok", 1) && (!test_bridge || !root_is(*this, "hashi", 4));
}

// The turn goes on in a ground or ladder clip; the log says which.
void NormalWorld::send_turn(const char* clip, const char* label) {
  trace_turn("frame " + std::to_string(current_frame()) + " sends " + clip + " to \"" + label +
             "\"");
  // Moves only the named clip. Whether the world halts meanwhile is up to the caller:
  // `level6_decision` stops first, `level5_decision` does not.
  child(clip).goto_and_play(label);
}

// The world digs on while the ground clip it starts plays.
void NormalWorld::level5_decision() {
  // The tests run in order of precedence and the first matching case decides: bridge, flower,
  // setting the pot, broken pot, then the ladder with "lv4". With `hashi` 1, `tsubo_flower` 0 and
  // `vase` 1, for instance, the flower goes and the ladder is not considered. Where nothing
  // applies the dig simply plays on.
  auto is = [&](const char* n, int v) { return root_is(*this, n, v); };
  if (is("hashi", 0)) {
    if (!is("hashi_ok", 0) && is("tsuukoudome", 0)) send_turn("chijo02", "go");
    return;
  }
  if (is("tsubo_flower", 0) && is("vase", 1)) return send_turn("chijo03", "flower_go");
  if (is("tsubo_sechi", 0)) {
    if (is("tsubo", 1) && is("fire", 1)) {
      // Comes before the send, because `chijo03` is itself one of the clips cleared.
      grounds_to_non();
      send_turn("chijo03", "sechi");
    } else if (ladder_may_go(true)) {
      send_turn("hobbit_hashigo", "on");
    }
    return;
  }
  if (is("hashi", 4)) return;
  if (is("tsubo_ware", 1)) {
    if (ladder_may_go(false)) send_turn("hobbit_hashigo", "on");
    return;
  }
  if (ladder_may_go(false)) {
    send_turn("hobbit_hashigo", "on");
    // `chijo01` is started last, since the clearing would undo its "lv4".
    grounds_to_non();
    send_turn("chijo01", "lv4");
  }
}

void NormalWorld::hole_open() { root_set(*this, "ana_ok", 1); }

// To wait is to step back onto frame 1196, which stops and ends the turn; a
// clip started here closes the turn itself.
void NormalWorld::level6_decision() {
  // Unlike the level-5 decision, the world halts on 1197 while the chosen clip plays. Every path
  // below either sends a clip or waits, so no case falls through without an outcome.
  stop();
  root_set(*this, "lv6", 1);
  root_set(*this, "lv6_frame", current_frame());
  auto is = [&](const char* n, int v) { return root_is(*this, n, v); };
  auto send = [&](const char* clip, const char* label) { send_turn(clip, label); };
  auto wait = [&] {
    trace_turn("level-6 turn waits");
    // From 1196 the next play leads into 1197 again, so the whole choice is made afresh with the
    // fields as they then stand.
    prev_frame();
  };
  if (is("hashi", 0)) {
    if (!is("hashi_ok", 0) && is("tsuukoudome", 0)) return send("chijo02", "go");
    return wait();
  }
  if (is("tsubo_flower", 0) && is("vase", 1)) return send("chijo03", "flower_go");
  if (is("tsubo_sechi", 0)) {
    if (is("tsubo", 1) && is("fire", 1)) return send("chijo03", "sechi");
    if (ladder_may_go(true)) return send("hobbit_hashigo", "on");
    return wait();
  }
  if (is("hashi", 4)) return wait();
  if (is("tsubo_ware", 1)) {
    if (ladder_may_go(false)) return send("hobbit_hashigo", "on");
    return wait();
  }
  if (ladder_may_go(false)) {
    // Set on this path alone, before the ladder starts, so that the clips started here find it
    // already 1.
    root_set(*this, "seiki", 1);
    send("hobbit_hashigo", "on");
    grounds_to_non();
    return send("chijo01", "lv4");
  }
  wait();
}

// The fire's level, without a cap.
void NormalWorld::fire_grows() { root_set(*this, "m10", root_value(*this, "m10") + Value(1)); }

// ---- the pedestals and the waterfall ---------------------------------------------------

void NormalWorld::pipe5_ready() { root_set(*this, "paip5_ok", 1); }

// The waterfall maker plays the world on once the waterfall stands.
void NormalWorld::pedestals_stand() {
  stop();
  root_set(*this, "dodai", 1);
  // Must precede the choice below, as each branch gives `chijo01` its new label.
  grounds_to_non();
  // `taki_go` is compared as text. With "mae" the road decides: open plays "taki0", closed holds
  // the ground at "mae_stay" and tells the first pedestal through `takusu`. Any other value plays
  // "taki" without looking at the road.
  if (root_is(*this, "taki_go", Value("mae"))) {
    if (root_is(*this, "tsuukoudome", 0)) {
      child("chijo01").goto_and_play("taki0");
    } else {
      child("chijo01").goto_and_stop("mae_stay");
      // The pedestals appear on 1345, so on 1349 `daiza01` is at its frame 5, past the reset on
      // its frame 1.
      child("daiza01").set("takusu", 1);
    }
  } else {
    child("chijo01").goto_and_play("taki");
  }
}

void NormalWorld::waterfall_or_lvl8() {
  // A nonzero `dandan_taki` skips the waterfall step and jumps ahead. Otherwise an open road
  // starts "taki0" with the world held here, and a closed one steps back to 1350, which closes the
  // turn and leaves this test for the next.
  if (!root_is(*this, "dandan_taki", 0)) return goto_and_play("lvl8");
  if (root_is(*this, "tsuukoudome", 0)) {
    child("chijo01").goto_and_play("taki0");
    stop();
  } else {
    child("chijo01").goto_and_stop("mae_stay");
    prev_frame();
  }
}

void NormalWorld::wait_for_bone() {
  // Stepping back lands on 1352, which stops and ends the turn, so no `end` is needed here. With
  // the bone placed, the world runs on into the dig from 1356.
  if (root_is(*this, "hone", 0)) prev_frame();
}

// ---- the bone dig, the limbs and the last turn -----------------------------------------

void NormalWorld::bone_down() { child("hone").goto_and_play("down"); }

void NormalWorld::last_item_or_wait() {
  // Plays on into 1410, which closes the turn.
  if (root_is(*this, "tsubo_ware", 1)) return;
  if (root_is(*this, "tsuukoudome", 0)) {
    grounds_to_non();
    child("chijo00").goto_and_play("last_item");
    // The world stays on 1409 while the ground clip plays "last_item".
    stop();
    return;
  }
  // Frame 1408 closes nothing by itself, so the turn ends here before the step back; the next play
  // tests 1409 again.
  end();
  prev_frame();
}

void NormalWorld::skip_limbs() {
  // Without the bone the world jumps to "teashi_skip"; with it, it plays on through the hand and
  // foot cues on 1415 to 1425.
  if (root_is(*this, "hone", 0)) goto_and_play("teashi_skip");
}

// Runs after the last pair, `b13_13` and `b13_16`, has been removed on the same frame.
void NormalWorld::limbs_done() { root_set(*this, "teashi_ok", 1); }

// With flower and ivy the ground's last scene closes the turn. Without them the
// world only waits for an item to play it into frame 1428; this turn can come
// no earlier than the tenth step, so a turn still open is closed here, once,
// and the end of 1428 is then a second one in the step.
void NormalWorld::last_turn() {
  // Counted on either path, before the flower and ivy are looked at.
  root_set(*this, "max_i", root_value(*this, "max_i") + Value(1));
  if (root_is(*this, "tsubo_flower", 1) && root_is(*this, "tsubo_tsuta", 1)) {
    grounds_to_non();
    child("chijo00").goto_and_play("last");
    return stop();
  }
  stop();
  if (ends_in_step_ == 0) {
    trace_turn("the last turn closes at frame 1427");
    end();
  }
}

void NormalWorld::end_and_stop() {
  end();
  // Still needed when `end` is dropped as the step's second: without it the world would run on
  // into the scene on 1429.
  stop();
}

// ---- the scenes --------------------------------------------------------------------------

void NormalWorld::scene_play() { play(); }

void NormalWorld::scene_cong() {
  grounds_to_non();
  child("chijo02").goto_and_play("cong");
}

// Holds the world until the level-7 pipe plays it on. The pipe is placed on 1520, so its frame 26
// falls on 1545, after this stop; a resume sent before 1540 would be cancelled here.
void NormalWorld::scene_stop() { stop(); }

void NormalWorld::scene_last() {
  // Keeps the playhead from wrapping back to frame 1 after the last frame.
  stop();
  grounds_to_non();
  child("chijo02").goto_and_stop("last_skip");
}

}  // namespace game
