// The normal cube world's order of a deal: arrivals, replays oldest first, the
// hobbit's turns, one `end` per step and the endings after the tenth. Items
// are doubles that hand on as the real ones do, so the order is what is pinned;
// the scenes are played to their scored end with the real items.

#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/forced_ending.h"
#include "support/game_kit.h"
#include "support/world_doubles.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using rt::Value;
using Steps = std::vector<std::vector<std::string>>;

// Plays deals with item doubles that write their turns to a shared event list. SetUp brings the
// game to the dealt tray; from there each tap is one step, and the tests compare the events of the
// steps or the world's variables after them.
class WorldOrder : public ::testing::Test {
 protected:
  WorldOrder() {
    // The doubles are registered before SetUp deals, so that the world is built from them.
    worldtest::use_item_doubles(kit.registry);
    worldtest::use_sleepy_hobbit(kit.registry);
    worldtest::use_ground_recorders(kit.registry);
  }
  void SetUp() override { kit.to_dealt_tray(); }

  // Dereferenced without a check, so it is for use only once SetUp has dealt.
  game::NormalWorld& world() { return *worldtest::world_of(kit); }
  // Taps the panels in turn and returns one list of events for each step. A later call goes on
  // with the same deal and returns only its own steps.
  Steps play(const std::vector<int>& taps) { return worldtest::steps_of(kit, taps); }
  // Counts exact matches over the whole log, not just the last step, so tests compare with a count
  // taken before or with the total of the deal.
  int count(const std::string& event) const {
    return static_cast<int>(
        std::count(worldtest::events().begin(), worldtest::events().end(), event));
  }

  // Declared before the kit, so the log is there before the first clip and outlives the last one.
  worldtest::TurnLog log;
  testkit::GameKit kit;
};

// ---- the replay rule ------------------------------------------------------------------

struct OrderCase {
  // Shown in failures and, with its spaces replaced, used as the test's name.
  const char* name;
  std::vector<int> taps;
  Steps steps;
};

// A step is the arrival, the replays of the queued items, the hobbit's turn once p9 has come, and
// one end. A tapped item joins the replays a step later. With 1, 2, 3, 9, 4 the step of p9 replays
// only p1 and p2, and p3 comes back in the step of p4. When p9 is tapped last, the item before it
// never replays at all.
const OrderCase kOrders[] = {
    {"taps 1 to 10 in order",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {{"arrive p1", "end"},
      {"arrive p2", "replay p1", "end"},
      {"arrive p3", "replay p1", "replay p2", "end"},
      {"arrive p4", "replay p1", "replay p2", "replay p3", "end"},
      {"arrive p5", "replay p1", "replay p2", "replay p3", "replay p4", "end"},
      {"arrive p6", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "end"},
      {"arrive p7", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "end"},
      {"arrive p8", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "end"},
      // The hobbit is never queued: p8, tapped just before it, does not replay.
      {"arrive p9", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "hobbit", "end"},
      {"arrive p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "replay p8", "hobbit", "end", "ending plain finish"}}},
    {"the hobbit first",
     {9, 1, 2, 3, 4, 5, 6, 7, 8, 10},
     {{"arrive p9", "hobbit", "end"},
      {"arrive p1", "hobbit", "end"},
      {"arrive p2", "replay p1", "hobbit", "end"},
      {"arrive p3", "replay p1", "replay p2", "hobbit", "end"},
      {"arrive p4", "replay p1", "replay p2", "replay p3", "hobbit", "end"},
      {"arrive p5", "replay p1", "replay p2", "replay p3", "replay p4", "hobbit", "end"},
      {"arrive p6", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "hobbit",
       "end"},
      {"arrive p7", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "hobbit", "end"},
      {"arrive p8", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "hobbit", "end"},
      {"arrive p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "replay p8", "hobbit", "end", "ending plain finish"}}},
    {"the hobbit fourth",
     {1, 2, 3, 9, 4, 5, 6, 7, 8, 10},
     {{"arrive p1", "end"},
      {"arrive p2", "replay p1", "end"},
      {"arrive p3", "replay p1", "replay p2", "end"},
      {"arrive p9", "replay p1", "replay p2", "hobbit", "end"},
      {"arrive p4", "replay p1", "replay p2", "replay p3", "hobbit", "end"},
      {"arrive p5", "replay p1", "replay p2", "replay p3", "replay p4", "hobbit", "end"},
      {"arrive p6", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "hobbit",
       "end"},
      {"arrive p7", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "hobbit", "end"},
      {"arrive p8", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "hobbit", "end"},
      {"arrive p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5", "replay p6",
       "replay p7", "replay p8", "hobbit", "end", "ending plain finish"}}},
    {"the hobbit last",
     {10, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     {{"arrive p10", "end"},
      {"arrive p1", "replay p10", "end"},
      {"arrive p2", "replay p10", "replay p1", "end"},
      {"arrive p3", "replay p10", "replay p1", "replay p2", "end"},
      {"arrive p4", "replay p10", "replay p1", "replay p2", "replay p3", "end"},
      {"arrive p5", "replay p10", "replay p1", "replay p2", "replay p3", "replay p4", "end"},
      {"arrive p6", "replay p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5",
       "end"},
      {"arrive p7", "replay p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5",
       "replay p6", "end"},
      {"arrive p8", "replay p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5",
       "replay p6", "replay p7", "end"},
      {"arrive p9", "replay p10", "replay p1", "replay p2", "replay p3", "replay p4", "replay p5",
       "replay p6", "replay p7", "hobbit", "end", "ending plain finish"}}},
};

// Lets GoogleTest print the case by name instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Joins the dealt world of WorldOrder with the table's parameter.
class ReplayRule : public WorldOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ReplayRule, EachStepReplaysTheEarlierItemsOldestFirstAndEndsOnce) {
  const OrderCase& c = GetParam();
  const Steps steps = play(c.taps);
  // Stops here on a different number of steps, since the loop indexes both lists together.
  ASSERT_EQ(steps.size(), c.steps.size());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], c.steps[i]) << "step " << i + 1;
  // The game is over only some time after the tenth step, so this waits, with a limit, instead of
  // checking at once.
  EXPECT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(1); }, 5000));
  // The world's own counter of accepted ends agrees with the ten steps.
  EXPECT_EQ(world().get("kkk"), Value(10));
}

INSTANTIATE_TEST_SUITE_P(Orders, ReplayRule, ::testing::ValuesIn(kOrders), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so "the hobbit last" becomes
  // the_hobbit_last.
  std::string n = info.param.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

// ---- the idle hobbit -------------------------------------------------------------------

TEST_F(WorldOrder, IdleHobbitRestsFiveTurnsSleepsAtTheSixthAndWakesAtTheNinth) {
  // The world's two variables and the label of h1 as they must stand once a turn has ended.
  struct After {
    int hima_i, neteru;
    const char* h1_label;
  };
  // hima_i counts the idle turns and neteru is 1 while the hobbit sleeps. Turns 1 to 5 only count,
  // turn 6 puts it to sleep, and turn 9 clears both. Turn 10 counts from 1 again, while h1 still
  // stands on the waking label.
  const After expected[] = {{1, 0, "stay"},  {2, 0, "stay"}, {3, 0, "stay"}, {4, 0, "stay"},
                            {5, 0, "stay"},  {6, 1, "neru"}, {7, 1, "neru"}, {8, 1, "neru"},
                            {0, 0, "okiru"}, {1, 0, "okiru"}};
  // p9 goes first, so that the hobbit has a turn in all ten steps.
  const int taps[] = {9, 1, 2, 3, 4, 5, 6, 7, 8, 10};
  for (int i = 0; i < 10; ++i) {
    const int ends_before = count("end");
    ASSERT_TRUE(worldtest::take_step(kit, taps[i])) << "turn " << i + 1;
    // Compared with the count before the tap, since the log keeps the ends of all earlier turns.
    EXPECT_EQ(count("end"), ends_before + 1) << "turn " << i + 1;
    EXPECT_EQ(world().get("hima_i"), Value(expected[i].hima_i)) << "turn " << i + 1;
    EXPECT_EQ(world().get("neteru"), Value(expected[i].neteru)) << "turn " << i + 1;
    EXPECT_EQ(kit.find("all.h1")->current_label(), expected[i].h1_label) << "turn " << i + 1;
    // The world comes back to the same resting frame after each turn, also after those where the
    // hobbit falls asleep or wakes.
    EXPECT_EQ(world().current_frame(), 13) << "turn " << i + 1;
  }
}

// ---- the endings -----------------------------------------------------------------------

struct EndingCase {
  // Root variables to force before the tenth tap, and the ending they must lead to, worded as in
  // the event log.
  const char* name;
  std::vector<std::pair<const char*, Value>> root_vars;
  const char* ending;
};

// Everything the clear scene asks for. The cases below spoil one value at a time to show that it
// counts.
const std::vector<std::pair<const char*, Value>> kClearSetting = {
    {"max_i", 8}, {"tsubo_sechi", 1}, {"tsubo_ware", 0}, {"m3", 1},
    {"m7", 6},    {"m8", 2},          {"m1", 5}};

// Appends the changes without removing the old entries. The test sets the variables in list order,
// so the later value wins: m3 is set to 1 and then to 2. The base is taken by value, so the shared
// list stays as it is.
std::vector<std::pair<const char*, Value>> with(std::vector<std::pair<const char*, Value>> base,
                                                std::vector<std::pair<const char*, Value>> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The clear scene is tried first. With m3 at 2 it falls away, and the same deal gets the sub-clear
// scene if paip is 6 and ball_ok is 1, or else the plain finish. The table copies kClearSetting
// while it is being initialized, so that list has to stay above it.
const EndingCase kEndings[] = {
    {"clear", kClearSetting, "the clear scene"},
    {"ball_at_its_maximum_is_no_clear", with(kClearSetting, {{"m3", 2}}), "plain finish"},
    {"ball_at_its_maximum_tries_the_sub_clear",
     with(kClearSetting, {{"m3", 2}, {"paip", 6}, {"ball_ok", 1}}), "the sub-clear scene"},
    {"broken_pot_is_no_clear", with(kClearSetting, {{"tsubo_ware", 1}}), "plain finish"},
    {"sub_clear", {{"paip", 6}, {"ball_ok", 1}}, "the sub-clear scene"},
    {"pipe_below_six_is_no_sub_clear", {{"paip", 5}, {"ball_ok", 1}}, "plain finish"},
    {"pipe_ring", {{"paip_wakka", 1}}, "the pipe ring"},
    {"plain_finish", {}, "plain finish"},
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class Endings : public WorldOrder, public ::testing::WithParamInterface<EndingCase> {};

// The tenth step is the hobbit's: its idle turn calls `end` and steps the world
// back, and the ending still plays. How the scenes end is pinned with the real
// items below.
TEST_P(Endings, TenthEndPicksTheFirstMatchingEnding) {
  const EndingCase& c = GetParam();
  // Nine steps without the hobbit, which leaves p9 for the tenth.
  ASSERT_EQ(play({1, 2, 3, 4, 5, 6, 7, 8, 10}).size(), 9u);
  // Set after the ninth step, so that nothing played earlier can change them before the tenth end
  // reads them.
  for (const auto& [name, v] : c.root_vars) kit.root().set(name, v);
  ASSERT_TRUE(worldtest::take_step(kit, 9));
  // The log names the chosen ending, and only once, even though the hobbit's turn steps the world
  // back after calling end.
  EXPECT_EQ(count("ending " + std::string(c.ending)), 1);
  EXPECT_EQ(count("end"), 10);
  const std::string ending = c.ending;
  if (ending == "the clear scene") {
    // The clear scene starts at 1429 and runs 111 frames to its wait at 1540, well inside the
    // limit of 200 below.
    EXPECT_EQ(world().current_frame(), 1429);
    EXPECT_TRUE(world().is_playing());
    EXPECT_EQ(kit.root().get("cong_chu"), Value(1));
    ASSERT_TRUE(kit.until([&] { return world().current_frame() == 1540; }, 200));
    EXPECT_FALSE(world().is_playing()) << "waits for the level-7 pipe";
    EXPECT_EQ(kit.find("all.chijo02")->current_label(), "cong");
  } else if (ending == "the sub-clear scene") {
    // The sub-clear scene joins the same stretch later, at 1520, and cong_chu stays 0, which tells
    // the two scenes apart.
    EXPECT_EQ(world().current_frame(), 1520);
    EXPECT_TRUE(world().is_playing());
    EXPECT_EQ(kit.root().get("cong_chu"), Value(0));
  } else if (ending == "the pipe ring") {
    // The ring is played by the pipe's own clip, so the world itself stays on its resting frame.
    EXPECT_EQ(kit.find("all.t7.paip02")->current_label(), "kick_wakka");
    EXPECT_EQ(world().current_frame(), 13);
  } else {
    // With no scene to play, the panel is sent to its finish right away.
    EXPECT_EQ(kit.find("panel")->current_label(), "finish");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Endings, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// The tenth end swaps a level for the text "MAX", so afterwards a level variable may hold a string
// instead of a number. The four values cover a level at its maximum, above it, lost and below it.
TEST_F(WorldOrder, PlainFinishTurnsOnlyLevelsAtTheirMaximumIntoMax) {
  // The levels are forced only after nine steps, so that only the tenth stands between setting and
  // checking them.
  ASSERT_EQ(play({1, 2, 3, 4, 5, 6, 7, 8, 10}).size(), 9u);
  kit.root().set("m1", 5);   // at its maximum
  kit.root().set("m10", 4);  // above it: the fire has no cap
  kit.root().set("m3", 0);   // lost
  kit.root().set("m2", 4);   // below it
  ASSERT_TRUE(worldtest::take_step(kit, 9));
  EXPECT_EQ(kit.root().get("m1"), Value("MAX"));
  EXPECT_EQ(kit.root().get("m10"), Value(4));
  EXPECT_EQ(kit.root().get("m3"), Value(0));
  EXPECT_EQ(kit.root().get("m2"), Value(4));
}

TEST_F(WorldOrder, NinthStepOffersTheShareMarkAndTheTenthDoesNot) {
  ASSERT_EQ(play({1, 2, 3, 4, 5, 6, 7, 8, 10}).size(), 9u);
  EXPECT_EQ(kit.root().get("tweet_ok"), Value(1));
  // The last panel is still armed, so the share mark does not block the tenth tap.
  EXPECT_EQ(kit.find("panel.p9")->current_label(), "on_stay");
  // Cleared by hand, so that a tenth step that offered the mark again would show as 1.
  kit.root().set("tweet_ok", 0);
  ASSERT_TRUE(worldtest::take_step(kit, 9));
  EXPECT_EQ(kit.root().get("tweet_ok"), Value(0));
  EXPECT_EQ(kit.root().get("quorrel_chu"), Value(0));
}

TEST_F(WorldOrder, ASecondEndInOneStepIsDroppedWithATraceLine) {
  ASSERT_EQ(play({1}).size(), 1u);
  // The step of p1 has already ended, so this call is one too many. It must leave kkk at 1 and be
  // counted as dropped.
  world().end();
  EXPECT_EQ(count("dropped"), 1);
  EXPECT_EQ(world().get("kkk"), Value(1));
  EXPECT_EQ(world().ends_dropped(), 1);
  // The next tap opens a new step whose end is accepted again, so the dropped one has not upset
  // the order.
  ASSERT_EQ(play({2}), (Steps{{"arrive p2", "replay p1", "end"}}));
}

// ---- the scenes, with every real clip in place -------------------------------------------

struct SceneCase {
  // A scene forced with real clips: the root values that bring it about, the cong_chu it must set,
  // and where its last clip comes to rest.
  const char* name;
  testkit::RootValues conditions;
  int cong_chu;
  const char* finisher;  // the clip that ends the scene, and the frame it rests on
  int finisher_frame;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// Does not build on WorldOrder, because that fixture registers doubles and these scenes need the
// real items.
class SceneEndings : public ::testing::TestWithParam<SceneCase> {};

// Both scenes reach the level-7 pipe, which plays its shot and then the world
// on from its wait at 1540; the chain ends the deal like a plain finish.
TEST_P(SceneEndings, ForcedBeforeTheTenthTapEndInAScoredDeal) {
  const SceneCase& c = GetParam();
  testkit::GameKit kit;
  kit.to_dealt_tray();
  kit.root().S_iroiro().set("cong_ok", 1);  // the first five medals are pinned elsewhere
  // Counts the order uploads among the recorded online calls. It is compared with the count before
  // the deal, so earlier calls do not matter.
  auto uploads = [&] {
    return std::count(kit.online.calls.begin(), kit.online.calls.end(), "ReqUploadOrder");
  };
  const auto uploads_before = uploads();
  ASSERT_TRUE(testkit::play_forced_deal(kit, c.conditions));
  EXPECT_EQ(kit.root().get("cong_chu"), Value(c.cong_chu));
  // The forced deal returns while the scene is still running; the deal counts as over only when
  // the chain of clips reaches its end.
  EXPECT_EQ(kit.root().get("game_owari"), Value(0)) << "a scene, not a plain finish";
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(1); }, 3000));

  // Checked as soon as the game is over, before more ticks run.
  EXPECT_EQ(kit.find(c.finisher)->current_frame(), c.finisher_frame);
  EXPECT_EQ(kit.root().S_iroiro().get("score_i"), Value(30)) << "a new order";
  // The order just played is marked as found in the same table that holds the score.
  EXPECT_EQ(kit.root().S_iroiro().get(testkit::order_key(testkit::kForcedOrder)), Value(1));
  EXPECT_EQ(uploads(), uploads_before + 1);
  // All ten panels have turned to their result.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(kit.find("panel.p" + std::to_string(n))->current_frame(), 60) << "result panel " << n;
  EXPECT_EQ(kit.find("footer.retry")->current_label(), "tenmetsu");
  // The world has played its scene to the end, and the deal was scored once.
  ASSERT_TRUE(kit.until([&] { return kit.find("all")->current_frame() == 1610; }, 600));
  // The world runs on after the scoring, from its wait at 1540 to 1610, so its last frame gets a
  // wait of its own.
  EXPECT_EQ(kit.find("all.chijo02")->current_label(), "last_skip");
  // Plenty of further ticks, so that a clip ending the deal a second time would show as a higher
  // score.
  kit.ticks(300);
  EXPECT_EQ(kit.root().S_iroiro().get("score_i"), Value(30));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The two scenes end in different clips, so each row names its own finisher and the frame expected
// there.
const SceneCase kScenes[] = {
    {"clear", testkit::clear_conditions(), 1, "all.paip4_5", 134},
    // No revived bone: the level-7 pipe's "dame" drops the ball on the headless body.
    {"sub_clear", testkit::sub_clear_conditions(), 0, "all.t7.kubi_nashi", 1},
};

INSTANTIATE_TEST_SUITE_P(RealItems, SceneEndings, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- invariants over many orders -------------------------------------------------------

TEST(WorldOrders, SeededSampleOfOrdersEachEndTenTimesAndFinish) {
  // A fixed seed gives the same orders on every run with the same standard library, so a failing
  // sample can be repeated by its number.
  std::mt19937 random(20240611);
  for (int sample = 0; sample < 6; ++sample) {
    std::vector<int> taps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::shuffle(taps.begin(), taps.end(), random);
    // Log and kit are made anew for each sample, so no state passes between deals. The log comes
    // first, as in the fixture, to outlive the kit.
    worldtest::TurnLog log;
    testkit::GameKit kit;
    worldtest::use_item_doubles(kit.registry);
    worldtest::use_sleepy_hobbit(kit.registry);
    worldtest::use_ground_recorders(kit.registry);
    kit.to_dealt_tray();
    const Steps steps = worldtest::steps_of(kit, taps);
    // Fewer than ten steps means that a tap was not taken or a turn did not finish, so the checks
    // below would say little.
    ASSERT_EQ(steps.size(), 10u) << "sample " << sample;
    for (size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(std::count(steps[i].begin(), steps[i].end(), "end"), 1) << "step " << i + 1;
    // Each step may show a single end and still have had a second one refused. No dropped entries
    // means that none was even tried.
    EXPECT_EQ(std::count(worldtest::events().begin(), worldtest::events().end(), "dropped"), 0);
    EXPECT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(1); }, 5000))
        << "sample " << sample;
    // Counted over the whole deal, including the finish that was just waited for.
    EXPECT_EQ(kit.stage->table_faults, 0) << "sample " << sample;
  }
}

}  // namespace
