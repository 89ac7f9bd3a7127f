// The hobbit's program on the world's own timeline: the turns that dig, the
// turns that wait, and the decisions that hand the turn to a ground clip.
// Grounds, ladder and seeds are recorders, so what the world sends is pinned.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/game_kit.h"
#include "support/world_doubles.h"
#include "world/blocks.h"
#include "world/world.h"
#include "world/world_names.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using rt::Value;
using Vars = std::vector<std::pair<const char*, Value>>;

class WorldTimeline : public ::testing::Test {
 protected:
  // The doubles go into the registry here, in the constructor, because gtest runs SetUp afterwards
  // and SetUp is what deals the tray.
  WorldTimeline() {
    worldtest::use_item_doubles(kit.registry);
    worldtest::use_ground_recorders(kit.registry);
    worldtest::use_river_double(kit.registry);
    worldtest::use_recorder(kit.registry, game::world_cls::kSeatedHobbit, {"stay", "neru"},
                            {"nemuke"});
    worldtest::use_recorder(kit.registry, game::world_cls::kWalker, {"stay"});
  }
  void SetUp() override { kit.to_dealt_tray(); }

  game::NormalWorld& world() { return *worldtest::world_of(kit); }
  // Returns "(missing)" for an absent clip, so a wrong path cannot pass for a clip that has
  // received no label, which reads as "".
  std::string label(const std::string& path) {
    rt::Clip* c = kit.find("all." + path);
    return c ? c->current_label() : "(missing)";
  }
  void set(const Vars& vars) {
    for (const auto& [name, v] : vars) kit.root().set(name, v);
  }
  // Adds one for each recorded "end" event; the count runs over the whole log, so a test that
  // plays several turns has to compare against an earlier reading.
  int ends() const {
    int n = 0;
    for (const auto& e : worldtest::events()) n += e == "end";
    return n;
  }

  // Declared before the kit, so it is constructed first and destroyed last, and the log is there
  // for the kit's whole lifetime.
  worldtest::TurnLog log;
  testkit::GameKit kit;
};

TEST_F(WorldTimeline, PondTurnDigsAndFillsThenTheRiverWaitsForTheWaterSource) {
  ASSERT_TRUE(worldtest::take_step(kit, 9));  // idle: no water source yet
  EXPECT_EQ(world().current_frame(), 13);
  kit.root().set("suigen", 1);
  ASSERT_TRUE(worldtest::take_step(kit, 1));  // the pond
  // The pond turn rests at 248, so the next turn plays into the wait at 250 and is stepped back to
  // 249, the frame the dry turns below expect.
  EXPECT_EQ(world().current_frame(), 248);
  EXPECT_EQ(kit.root().get("ike_ok"), Value(1));
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(label("b1_" + std::to_string(b)), "water") << b;
  // Block 10 is the first of the river's range, 10 to 26; it must stay unlabelled until the river
  // turn runs.
  EXPECT_EQ(label("b1_10"), "");

  kit.root().set("suigen", 0);  // dried out: every turn waits at 250
  for (int panel : {2, 3}) {
    // Earlier turns have already logged their ends, so each dry turn is measured as a difference
    // of exactly one.
    const int before = ends();
    ASSERT_TRUE(worldtest::take_step(kit, panel));
    EXPECT_EQ(world().current_frame(), 249);
    EXPECT_EQ(ends(), before + 1);
    EXPECT_EQ(label("b1_10"), "");
  }

  kit.root().set("suigen", 1);
  // Read just before the river turn, since the check below is about the step of one and not about
  // the level the earlier turns left.
  const Value water_level = kit.root().get("m2");
  ASSERT_TRUE(worldtest::take_step(kit, 4));  // the river, handed on by the river maker
  EXPECT_EQ(world().current_frame(), 428);
  for (int b = 10; b <= 26; ++b) EXPECT_EQ(label("b1_" + std::to_string(b)), "non") << b;
  EXPECT_EQ(kit.root().get("taki"), Value(1));
  EXPECT_EQ(kit.root().get("m2"), water_level + Value(1));  // the marker of frame 421
}

// ---- the decision at frame 14 ------------------------------------------------------------

struct HeadCase {
  const char* name;
  Vars root;
  // These two are set on the world clip, while the variables in the row's list go to the root.
  int neteru, catch_chu;
  const char* outcome;  // "sechi", "wake", "call back", "idle", "dig"
};

// The rows pin precedence as well as results. With pot and fire both present, a sleeper or a
// running game of catch is dealt with before the pot is set; with neither water nor fire, even a
// sleeper (neteru 1 beside a set pot) is left alone and the turn idles.
const HeadCase kHead[] = {
    {"pot_and_fire_set_the_pot", {{"tsubo", 1}, {"fire", 1}}, 0, 0, "sechi"},
    {"pot_and_fire_wake_a_sleeper_first", {{"tsubo", 1}, {"fire", 1}}, 1, 0, "wake"},
    {"pot_and_fire_stop_catch_ball_first", {{"tsubo", 1}, {"fire", 1}}, 0, 1, "call back"},
    {"no_water_no_pot_is_idle", {}, 0, 0, "idle"},
    {"no_water_pot_set_is_idle", {{"tsubo_sechi", 1}}, 1, 0, "idle"},
    {"water_wakes_a_sleeper", {{"suigen", 1}}, 1, 0, "wake"},
    {"water_stops_catch_ball", {{"suigen", 1}}, 0, 1, "call back"},
    {"water_and_a_free_hobbit_dig", {{"suigen", 1}}, 0, 0, "dig"},
};

// Googletest finds this overload by argument type, so a failing case is reported by its row name
// and not as a dump of bytes.
void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

class HeadDecision : public WorldTimeline, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadDecision, FrameFourteenDecidesInOrder) {
  const HeadCase& c = GetParam();
  // Frame 13 has to run first so that the figures exist; the state is then set while the world is
  // stopped, and frame 14 decides on it.
  world().goto_and_stop(13);  // the hobbit has arrived, with its figures
  set(c.root);
  world().set("neteru", c.neteru);
  world().set("catch_chu", c.catch_chu);
  // Starting from 2 keeps three results apart: setting the pot resets the counter to 0, idling
  // raises it to 3, and the other outcomes leave it at 2.
  world().set("hima_i", 2);
  world().goto_and_play(14);
  const std::string outcome = c.outcome;
  rt::Clip* h1 = kit.find("all.h1");
  // Comparing two booleans checks both directions, so each outcome also proves that the signs of
  // the other outcomes are absent.
  EXPECT_EQ(label("hobbit_shoki") == "sechi", outcome == "sechi");
  EXPECT_EQ(world().get("yakuwari") == Value(1), outcome == "wake" || outcome == "call back");
  EXPECT_EQ(kit.find("all.h1.nemuke")->get("okiro") == Value(1), outcome == "wake");
  EXPECT_EQ(kit.find("all.h_catch")->get("chuushi") == Value(1), outcome == "call back");
  EXPECT_EQ(h1->visible(), outcome != "sechi");
  EXPECT_EQ(world().get("hima_i"), Value(outcome == "sechi" ? 0 : outcome == "idle" ? 3 : 2));
  // Idling steps back to 13 and ends the turn. The others stay on 14 with no end logged, and of
  // these only digging keeps the timeline playing.
  EXPECT_EQ(world().current_frame(), outcome == "idle" ? 13 : 14);
  EXPECT_EQ(world().is_playing(), outcome == "dig");
  EXPECT_EQ(ends(), outcome == "idle" ? 1 : 0);
}

// The row name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HeadDecision, ::testing::ValuesIn(kHead),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the level-6 turns at frame 1197 --------------------------------------------------

struct Level6Case {
  const char* name;
  Vars root;
  const char* clip;   // the clip sent, or "" when the turn waits
  const char* label;  // where it was sent
  bool grounds_to_non;
};

// Defined above the tables that use it, because these objects are initialised at run time in the
// order they appear in the file.
const Vars kLadderReady = {{"hashigo", 0}, {"hashigo_ok", 1}, {"ana_ok", 1}};
// Appends without removing duplicates. Since set() writes in order, the later entry wins: a
// default of hashi_ok 0 followed by a row's hashi_ok 1 leaves 1.
Vars plus(Vars a, const Vars& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Small changes of state move the result. With hashi 2, the pot set and the ladder ready, chijo01
// goes to lv4; adding tsubo_ware 1 leaves only the ladder sent, and hashi 4 makes the turn wait
// although the ladder is ready. Each row names one clip, so the lv4 row does not check the ladder
// itself.
const Level6Case kLevel6[] = {
    {"bridge_ready_goes", {{"hashi", 0}, {"hashi_ok", 1}}, "chijo02", "go", false},
    {"bridge_closed_road_waits",
     {{"hashi", 0}, {"hashi_ok", 1}, {"tsuukoudome", 1}},
     "",
     "",
     false},
    {"flower_for_the_vase", {{"hashi", 1}, {"vase", 1}}, "chijo03", "flower_go", false},
    {"pot_on_the_fire", {{"hashi", 1}, {"tsubo", 1}, {"fire", 1}}, "chijo03", "sechi", false},
    {"ladder_before_the_pot", plus({{"hashi", 1}}, kLadderReady), "hobbit_hashigo", "on", false},
    {"nothing_before_the_pot_waits", {{"hashi", 1}}, "", "", false},
    {"burnt_bridge_waits", plus({{"hashi", 4}, {"tsubo_sechi", 1}}, kLadderReady), "", "", false},
    {"broken_pot_ladder", plus({{"hashi", 2}, {"tsubo_sechi", 1}, {"tsubo_ware", 1}}, kLadderReady),
     "hobbit_hashigo", "on", false},
    {"ladder_and_level_four", plus({{"hashi", 2}, {"tsubo_sechi", 1}}, kLadderReady), "chijo01",
     "lv4", true},
    {"ladder_set_waits", {{"hashi", 2}, {"tsubo_sechi", 1}, {"hashigo", 1}}, "", "", false},
};

void PrintTo(const Level6Case& c, std::ostream* os) { *os << c.name; }

class Level6Decision : public WorldTimeline, public ::testing::WithParamInterface<Level6Case> {};

TEST_P(Level6Decision, FrameElevenNinetySevenSendsOneClipOrWaits) {
  const Level6Case& c = GetParam();
  set(plus({{"hashi_ok", 0}, {"tsuukoudome", 0}, {"vase", 0}, {"tsubo_flower", 0}}, c.root));
  // The defaults are written before the row's own values, so a row lists only what differs from a
  // closed, empty state.
  world().goto_and_play(1197);
  EXPECT_EQ(kit.root().get("lv6"), Value(1));
  EXPECT_EQ(kit.root().get("lv6_frame"), Value(1197));
  EXPECT_FALSE(world().is_playing());
  const bool waits = std::string(c.clip).empty();
  // Waiting steps back one frame, so the next turn plays into 1197 and decides again; a sent clip
  // leaves the world stopped on 1197 with no end logged yet.
  EXPECT_EQ(world().current_frame(), waits ? 1196 : 1197);
  EXPECT_EQ(ends(), waits ? 1 : 0);
  // A waiting row has an empty clip name, and looking that up would ask for the bare path "all.".
  if (!waits) {
    EXPECT_EQ(label(c.clip), c.label);
  }
  EXPECT_EQ(label("chijo00") == "non", c.grounds_to_non);
  EXPECT_EQ(kit.root().get("seiki") == Value(1), std::string(c.label) == "lv4");
}

INSTANTIATE_TEST_SUITE_P(Table, Level6Decision, ::testing::ValuesIn(kLevel6),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTimeline, LevelFiveDecisionDigsOnWhileTheGroundPlays) {
  set(plus({{"hashi", 2}, {"tsubo_sechi", 1}}, kLadderReady));
  // Uses the same state as the lv4 row of the level-6 table, but here the world keeps playing and
  // seiki stays 0, where frame 1197 stops and sets it to 1.
  world().goto_and_play(958);
  EXPECT_TRUE(world().is_playing());
  EXPECT_EQ(label("hobbit_hashigo"), "on");
  EXPECT_EQ(label("chijo01"), "lv4");
  EXPECT_EQ(label("chijo00"), "non");
  EXPECT_EQ(kit.root().get("seiki"), Value(0));
}

// ---- the waterfall, the bone and the last turn -------------------------------------------

TEST_F(WorldTimeline, StandingWaterfallJumpsToLvl8WhichStillWaitsForTheBone) {
  set({{"dandan_taki", 1}, {"hone", 0}});
  world().goto_and_play(1351);
  EXPECT_EQ(world().current_frame(), 1352);  // lvl8 stepped back onto the closing frame
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(label("chijo01"), "");  // the ground clip is not started
}

TEST_F(WorldTimeline, WaterfallOnAClosedRoadWaits) {
  set({{"dandan_taki", 0}, {"tsuukoudome", 1}});
  // The wait steps back to 1350, and chijo01 is left on mae_stay, whereas the standing waterfall
  // above leaves that clip without a label.
  world().goto_and_play(1351);
  EXPECT_EQ(world().current_frame(), 1350);
  EXPECT_EQ(label("chijo01"), "mae_stay");
  EXPECT_EQ(ends(), 1);
}

// The last turn waits for an item to play the world into 1428; it is closed at
// 1427 all the same, once, so the deal cannot hang there.
TEST_F(WorldTimeline, WithoutTheBoneTheLimbsAreSkippedAndTheLastTurnClosesOnce) {
  set({{"hone", 0}, {"max_i", 3}, {"tsubo_flower", 1}, {"tsubo_tsuta", 0}});
  // One call lands on 1426 because the limb frames are jumped over, which is why the limb blocks
  // below keep an empty label. With tsubo_tsuta 0 the pot lacks the ivy that the last scene needs.
  world().goto_and_play(1411);
  EXPECT_EQ(world().current_frame(), 1426);
  kit.ticks(1);
  EXPECT_EQ(world().current_frame(), 1427);
  EXPECT_FALSE(world().is_playing());
  EXPECT_EQ(kit.root().get("max_i"), Value(4));
  EXPECT_EQ(kit.root().get("teashi_ok"), Value(0));
  for (const char* b : {"b12_11", "b12_16", "b13_11", "b13_16"}) EXPECT_EQ(label(b), "") << b;
  EXPECT_EQ(ends(), 1);
  world().play();  // an item plays the world on
  kit.ticks(1);
  EXPECT_EQ(world().current_frame(), 1428);
  EXPECT_EQ(ends(), 1);
  // Frame 1428 asks for an end too, but the turn was already closed at 1427, so the request is
  // counted as dropped and the log still holds one.
  EXPECT_EQ(world().ends_dropped(), 1);
}

TEST_F(WorldTimeline, FlowerAndIvyInThePotStartTheGroundsLastScene) {
  set({{"tsubo_flower", 1}, {"tsubo_tsuta", 1}});
  world().goto_and_play(1427);
  EXPECT_EQ(label("chijo00"), "last");
  EXPECT_EQ(label("chijo01"), "non");
  EXPECT_FALSE(world().is_playing());
}

TEST_F(WorldTimeline, FireGrowsWithoutACapAtTwelveThirtySeven) {
  kit.root().set("m10", 3);
  // Going to a frame runs its script even when the world stops there, so the change shows without
  // a tick.
  world().goto_and_stop(1237);
  EXPECT_EQ(kit.root().get("m10"), Value(4));
}

// ---- the blocks ----------------------------------------------------------------------------

TEST(WorldBlocks, LayoutPlacesEveryNamedBlockOnceInsideTheCube) {
  std::set<std::string> names;
  // insert() reports false in .second for a repeated name, so a duplicate fails here by name
  // before it could distort the total below.
  for (const auto& b : game::block_layout()) {
    EXPECT_TRUE(names.insert(b.name).second) << b.name;
    EXPECT_GE(b.x, game::cube::kLeft - 1) << b.name;
    EXPECT_LE(b.x, game::cube::kRight + game::cube::kBackShift) << b.name;
    EXPECT_GE(b.y, game::cube::kBack) << b.name;
    EXPECT_LE(b.y, game::cube::kBottom) << b.name;
  }
  // 169 on the top, 36 + 30 + 29 + 27 + 17 + 8 + 9 + 2 + 7 + 13 + 15 below, 8 decorations.
  EXPECT_EQ(names.size(), 169u + 193u + 8u);
  for (const char* n : {"b1_1", "b1_64", "b1_100", "b1_206", "b2_63", "b4_52", "b13_16", "b2_13hh"})
    EXPECT_TRUE(names.count(n)) << n;
  // The b1 numbers have gaps: b1_206 exists while these two do not, so a loop over the numbers
  // cannot assume a block behind each one.
  EXPECT_FALSE(names.count("b1_140"));
  EXPECT_FALSE(names.count("b1_145"));
}

TEST_F(WorldTimeline, TheProgramNamesNoBlockTheWorldLacks) {
  std::vector<std::string> missing;
  // The sink captures the local vector by reference, so the previous sink has to be put back
  // before the test returns.
  auto previous = rt::set_trace_sink([&](std::string_view line) {
    if (line.find("on missing clip all.b") != std::string_view::npos) missing.emplace_back(line);
  });
  set({{"suigen", 1}, {"hone", 1}, {"dandan_taki", 0}, {"tsuukoudome", 0}});
  // Stopping on each frame in turn visits the whole range, including stretches that a jump would
  // skip in play.
  for (int f = 15; f <= 1610; ++f) world().goto_and_stop(f);
  rt::set_trace_sink(std::move(previous));
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_EQ(label("b13_16"), "non");
  EXPECT_EQ(label("b1_206"), "green");
  EXPECT_EQ(label("b3_22"), "non");  // scorched, then cleared at 1240
}

TEST_F(WorldTimeline, GreeneryGrowsOnTheRiverTurnOnlyOnBlocksThatHoldIt) {
  world().goto_and_stop(421);
  EXPECT_EQ(kit.root().get("taki"), Value(1));
  // Two blocks are compared: b1_100 is of the green class, while b1_1 has no "green" child, so
  // growth must not be expected on it.
  rt::Clip* with = kit.find("all.b1_100");
  ASSERT_NE(with, nullptr);
  EXPECT_EQ(with->class_name(), game::world_cls::kGreenBlock);
  EXPECT_EQ(kit.find("all.b1_1")->child("green").get(), nullptr);
}

}  // namespace
