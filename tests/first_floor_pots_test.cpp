// The flower pots through real frames: each rests on its stored level, each
// step grows a stem, pops a hobbit out that passes the ball on, and rests one
// level higher; the fifth turns the pot to stone. The hobbits' choices are a
// pure rule, pinned by a table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "first_floor_kit.h"
#include "runtime/stage.h"
#include "secret/pot_hobbits.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

// Gives the dotted path of one pot's marker: pot("L") is "all_himitsu.uekibachi_L". The tests
// append ".ttt" for the body, and ".ttt.v1" to ".ttt.v4", ".ttt.cover" or ".ttt.hobbit" for what
// stands inside it.
std::string pot(const char* side) { return std::string("all_himitsu.uekibachi_") + side; }

// ---- at rest ----------------------------------------------------------------------------------

struct PotRestCase {
  // A Value and not an int, so that a row can also store text such as "x".
  Value stored;
  int shown;  // the level the pot rests on
};

class PotRest : public ::testing::TestWithParam<PotRestCase> {};

// Both pots get the same stored value, so one row checks the left and the right against one
// expectation.
TEST_P(PotRest, RestsOnTheStoredLevelWithItsStems) {
  const PotRestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 1},
                     {"next_lvl", 10},
                     {"vanilla_L_lvl", c.stored},
                     {"vanilla_R_lvl", c.stored}});
  // A fatal assertion inside a called helper returns only from that helper, so the test has to ask
  // here and leave by itself.
  if (HasFatalFailure()) return;
  for (const char* side : {"L", "R"}) {
    rt::Clip* marker = kit.find(pot(side));
    ASSERT_TRUE(marker) << side;
    EXPECT_TRUE(marker->visible());
    EXPECT_EQ(marker->current_frame(), 20);
    rt::Clip* body = kit.find(pot(side) + ".ttt");
    ASSERT_TRUE(body) << side;
    // The shown level is the stored one held within 0 to 4: a stored 9 gives "stay4", while -2 and
    // the text "x" both give "stay0".
    EXPECT_EQ(body->current_label(), "stay" + std::to_string(c.shown)) << side;
    EXPECT_FALSE(body->is_playing());
    for (int n = 1; n <= 4; ++n) {
      rt::Clip* stem = kit.find(pot(side) + ".ttt.v" + std::to_string(n));
      ASSERT_TRUE(stem);
      // Stems fill up from v1: at level 2, v1 and v2 are visible and v3 and v4 are not.
      EXPECT_EQ(stem->visible(), n <= c.shown) << side << n;
      if (n > c.shown) continue;
      EXPECT_EQ(stem->current_label(), "on_stay") << side << n;
    }
  }
  // Compares with the raw value, so the limits apply to the display alone: 9 is still 9 here
  // though the pot shows 4. Only the left key is read back.
  EXPECT_EQ(medal(kit, "vanilla_L_lvl"), c.stored);  // the store keeps what it had
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Names go by row index, since gtest takes only letters, digits and underscores in them and a
// value such as -2 would not fit. Stored5 is therefore the row that stores 9, not a level 5.
INSTANTIATE_TEST_SUITE_P(FirstFloor, PotRest,
                         ::testing::Values(PotRestCase{Value(0), 0}, PotRestCase{Value(1), 1},
                                           PotRestCase{Value(2), 2}, PotRestCase{Value(3), 3},
                                           PotRestCase{Value(4), 4}, PotRestCase{Value(9), 4},
                                           PotRestCase{Value(-2), 0}, PotRestCase{Value("x"), 0}),
                         [](const auto& info) { return "Stored" + std::to_string(info.index); });

// ---- the steps ----------------------------------------------------------------------------------

struct StepCase {
  const char* name;
  const char* side;
  int level;         // before the step
  Keys keys;         // set once the cube stands
  const char* play;  // the body's label
  // Only whether the trolley list is empty counts in the test; the chest and window lists are
  // compared entry by entry, so order and repeats matter there.
  Labels trolley, chest, window;
  Labels nest;  // the ball reached the nest through a character
};

class PotStep : public ::testing::TestWithParam<StepCase> {};

// Plays the step's label on the body and then waits twice: first for the pot to stop on its next
// rest, then for the characters, because the ball can still be on its way when the pot is done.
// The receivers are compared only after both waits.
TEST_P(PotStep, GrowsPassesTheBallOnAndRestsOneHigher) {
  const StepCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  const std::string key = std::string("vanilla_") + c.side + "_lvl";
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}, {key, c.level}});
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = floorkit::add_stand_ins(kit, receivers);
  receivers.add("all_himitsu", "shikaku_kon_tate2", {"stay"});
  // Every row expects an empty chest list; the chest is here so that a ball thrown to it by
  // mistake would show.
  Receiver* chest =
      receivers.add("all_himitsu.shikaku_kon_tate2", "takara",
                    {"ball_in", "kara", "key_hantei", "kara_3dan", "ball_in_4dan", "kara_4dan"});
  for (const auto& [k, v] : c.keys) kit.root().S_medal().set(k, v);
  rt::Clip* body = kit.find(pot(c.side) + ".ttt");
  ASSERT_TRUE(body);
  body->goto_and_play(c.play);
  const std::string rest = "stay" + std::to_string(c.level + 1);
  // The label and the stop are asked for together, since the body could carry the label while
  // still playing. A timeout prints the frame it had reached.
  ASSERT_TRUE(kit.until([&] { return body->current_label() == rest && !body->is_playing(); }, 800))
      << body->current_frame();
  EXPECT_EQ(medal(kit, key), Value(c.level + 1));
  for (int n = 1; n <= 4; ++n) {
    rt::Clip* stem = kit.find(pot(c.side) + ".ttt.v" + std::to_string(n));
    EXPECT_EQ(stem->visible(), n <= c.level + 1) << n;
  }
  ASSERT_TRUE(kit.until([&] { return floorkit::all_at_rest(kit); }, 1500));
  // The cube's own trolley takes the ball: its body holds it in the car.
  EXPECT_EQ(kit.find("all_himitsu")->get("torokko_ball") == Value(1), !c.trolley.empty());
  EXPECT_EQ(chest->reached, c.chest);
  EXPECT_EQ(s.window->reached, c.window);
  EXPECT_EQ(s.nest->reached, c.nest);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

const Labels kHatched = {"ball_in", "hatch"};
// The two sides are mirrored: the left pot's ball goes to the trolley with torokko_ichi 0 and the
// right pot's with 1. The pair below swaps the numbers, which sends the ball to a character in the
// rows that use it.
const Keys kLeftTrolley = {{"torokko_ichi", 0}}, kRightTrolley = {{"torokko_ichi", 1}};
const Keys kNoTrolleyL = {{"torokko_ichi", 1}}, kNoTrolleyR = {{"torokko_ichi", 0}};

// Each row fills exactly one of the four lists, so it also claims that the ball reached none of
// the other receivers. Level 0 goes with "go1" and ends on "stay1", level 3 with "go4" and
// "stay4".
INSTANTIATE_TEST_SUITE_P(
    FirstFloor, PotStep,
    ::testing::Values(
        StepCase{"Left1Trolley", "L", 0, kLeftTrolley, "go1", {"ball_in"}, {}, {}, {}},
        StepCase{"Left2Trolley", "L", 1, kLeftTrolley, "go2", {"ball_in"}, {}, {}, {}},
        StepCase{"Left3Character", "L", 2, kNoTrolleyL, "go3", {}, {}, {}, kHatched},
        StepCase{
            "Left4TowardsTheDryPond", "L", 3, {{"suigen", 0}}, "go4", {}, {}, {"on_vanilla"}, {}},
        StepCase{"Right1Character", "R", 0, kNoTrolleyR, "go1", {}, {}, {}, kHatched},
        StepCase{"Right1Trolley", "R", 0, kRightTrolley, "go1", {"ball_in"}, {}, {}, {}},
        StepCase{"Right2Trolley", "R", 1, kRightTrolley, "go2", {"ball_in"}, {}, {}, {}},
        StepCase{"Right3Character", "R", 2, kNoTrolleyR, "go3", {}, {}, {}, kHatched},
        StepCase{"Right4Trolley", "R", 3, kRightTrolley, "go4", {"ball_in"}, {}, {}, {}},
        // The gutter's ball lands in the empty pot and raises the first step.
        StepCase{"RightFromTheGutter", "R", 0, kNoTrolleyR, "amadoi_kara", {}, {}, {}, kHatched}),
    [](const auto& info) { return std::string(info.param.name); });

// The chest hands the ball back: the hobbit bounces it down to character 4;
// the house keeps it: the throw only ends. Either way the pot rests one higher.
struct BounceCase {
  const char* name;
  int level;
  const char* receiver;  // under all_himitsu, dotted
  // What the receiver has recorded while the hobbit waits, before the return is played.
  Labels thrown;
  Labels nest;
};

class HobbitBounce : public ::testing::TestWithParam<BounceCase> {};

// Lets the step run until the hobbit stops, looks at what it threw, then plays the return itself
// in place of the chest or house and lets the pot and the characters finish.
TEST_P(HobbitBounce, CarriesOnAfterTheThrowUp) {
  const BounceCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}, {"vanilla_R_lvl", c.level}});
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = floorkit::add_stand_ins(kit, receivers);
  receivers.add("all_himitsu", "shikaku_kon_tate2", {"stay"});
  Receiver* chest =
      receivers.add("all_himitsu.shikaku_kon_tate2", "takara", {"ball_in", "key_hantei"});
  Receiver* house = receivers.add("all_himitsu", "ie", {"ball_in"});
  // With slide_lvl 2 the right pot's variants 2 to 4 choose "takara_on" at either station, as the
  // table at the end of the file shows, so torokko_ichi need not be set.
  kit.root().S_medal().set("slide_lvl", 2);
  kit.root().S_medal().set("takara_get", 0);
  rt::Clip* body = kit.find(pot("R") + ".ttt");
  body->goto_and_play("go" + std::to_string(c.level + 1));
  ASSERT_TRUE(kit.until([&] { return kit.find(pot("R") + ".ttt.hobbit") != nullptr; }, 300));
  rt::Clip* hobbit = kit.find(pot("R") + ".ttt.hobbit");
  ASSERT_TRUE(kit.until([&] { return !hobbit->is_playing(); }, 100));
  EXPECT_EQ(hobbit->current_frame(), 23);  // waiting for the ball to come back
  EXPECT_EQ((std::string(c.receiver) == "ie" ? house : chest)->reached, c.thrown);
  hobbit->goto_and_play("hanekaeri");
  const std::string rest = "stay" + std::to_string(c.level + 1);
  ASSERT_TRUE(kit.until([&] { return body->current_label() == rest && !body->is_playing(); }, 800));
  ASSERT_TRUE(kit.until([&] { return floorkit::all_at_rest(kit); }, 1500));
  // The house row plays the same return yet expects an empty nest, so it pins that no ball comes
  // down from step 4.
  EXPECT_EQ(s.nest->reached, c.nest);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    FirstFloor, HobbitBounce,
    ::testing::Values(BounceCase{"ChestOfStep2", 1, "takara", {"ball_in"}, kHatched},
                      BounceCase{"ChestOfStep3", 2, "takara", {"key_hantei"}, kHatched},
                      BounceCase{"HouseOfStep4", 3, "ie", {"ball_in"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the stone ----------------------------------------------------------------------------------

class PotStone : public ::testing::TestWithParam<const char*> {};

// Checks the pot twice: once partway, when stems, cover and ball are stone and the store already
// says 0, and once after the body has come back to "stay0" and the stems are hidden again.
TEST_P(PotStone, TheFifthStepTurnsToStoneAndStartsAgain) {
  const std::string side = GetParam();
  const std::string key = "vanilla_" + side + "_lvl";
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}, {key, 4}});
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = floorkit::add_stand_ins(kit, receivers);
  rt::Clip* body = kit.find(pot(side.c_str()) + ".ttt");
  rt::Clip* cube = kit.find("all_himitsu");
  // Drops the sounds logged so far, so that the count of "egg_go" below starts with this step.
  kit.sound.take_log();
  body->goto_and_play("go5");
  ASSERT_TRUE(kit.until([&] { return body->current_frame() >= 232; }, 100));
  EXPECT_EQ(cube->get("ball_color"), Value("sekika"));
  EXPECT_EQ(label_of(kit, pot(side.c_str()) + ".ttt.cover"), "sekika");
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(label_of(kit, pot(side.c_str()) + ".ttt.v" + std::to_string(n)), "sekika") << n;
  EXPECT_EQ(medal(kit, key), Value(0));
  ASSERT_TRUE(kit.until([&] { return body->current_label() == "stay0"; }, 800));
  ASSERT_TRUE(kit.until([&] { return floorkit::all_at_rest(kit); }, 1500));
  EXPECT_EQ(s.nest->reached, kHatched);
  int egg_go = 0;
  for (const auto& sound : kit.sound.take_log()) egg_go += sound == "egg_go";
  EXPECT_EQ(egg_go, 5);
  for (int n = 1; n <= 4; ++n)
    EXPECT_FALSE(kit.find(pot(side.c_str()) + ".ttt.v" + std::to_string(n))->visible()) << n;
  EXPECT_EQ(label_of(kit, pot(side.c_str()) + ".ttt.cover"), "normal");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstFloor, PotStone, ::testing::Values("L", "R"),
                         [](const auto& info) { return std::string(info.param); });

// ---- the hobbits' choice ----------------------------------------------------------------------

TEST(PotHobbits, EachFamilyChoosesItsRunByTheSlideAndTheTrolley) {
  // slide_lvl 0, 1, 2 by torokko_ichi 0, 1: the run of each variant.
  const struct {
    bool right;
    int n;
    // Indexed by slide_lvl, then torokko_ichi: for the right pot's third variant, slide 0 gives
    // "nashi" at station 0 and "torokko_on" at station 1.
    const char* runs[3][2];
  } cases[] = {
      {true, 1, {{"nashi", "torokko_on"}, {"nashi", "torokko_on"}, {"nashi", "nashi"}}},
      {true, 2, {{"nashi", "takara_on"}, {"nashi", "takara_on"}, {"takara_on", "takara_on"}}},
      {true, 3, {{"nashi", "torokko_on"}, {"nashi", "nashi"}, {"takara_on", "takara_on"}}},
      {true, 4, {{"nashi", "torokko_on"}, {"takara_on", "takara_on"}, {"takara_on", "takara_on"}}},
      {false, 1, {{"torokko_on", "nashi"}, {"torokko_on", "nashi"}, {"torokko_on", "nashi"}}},
      {false, 2, {{"torokko_on", "nashi"}, {"torokko_on", "nashi"}, {"torokko_on", "nashi"}}},
      {false, 3, {{"torokko_on", "nashi"}, {"torokko_on", "nashi"}, {"torokko_on", "nashi"}}},
      {false, 4, {{"nageru", "nageru"}, {"nageru", "nageru"}, {"nageru", "nageru"}}},
  };
  // Eight rows by three slides by two stations make 48 checks, each a plain call with no cube
  // built. The message names the side, variant, slide and station of a mismatch.
  for (const auto& c : cases)
    for (int slide = 0; slide <= 2; ++slide)
      for (int station = 0; station <= 1; ++station)
        EXPECT_EQ(game::hobbit_first_run(c.right, c.n, Value(slide), Value(station)),
                  c.runs[slide][station])
            << (c.right ? "right " : "left ") << c.n << " slide " << slide << " station "
            << station;
}

}  // namespace
