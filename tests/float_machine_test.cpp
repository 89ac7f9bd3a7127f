// The float machine through real frames: how it rests after a build, its
// front run's paired depth swaps, the back run's route by water and station,
// and the inner clip's drop cut short by the plant's level in either pot.

#include "secret/float_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
namespace ff = game::float_frames;

namespace {

// These paths build on one another and are initialized in the order they stand here, so kCube must
// stay above kMachine and kMachine above kInner.
const std::string kCube = "all_himitsu";
const std::string kMachine = kCube + ".huyuu";
const std::string kInner = kMachine + ".ttt";
// The label a pot receives is its plant's level plus one: level 0 gives go1, level 4 gives go5. A
// receiver for a pot is given all five, so a wrong level shows up as a wrong label in reached.
const std::vector<std::string> kPotLabels = {"go1", "go2", "go3", "go4", "go5"};

// The squares whose depth the machine swaps with its own, as plain stand-ins.
struct Squares {
  // Adds the squares to the cube, so it has to run before a test notes a depth or calls
  // cube_order.
  explicit Squares(Receivers& r) {
    for (const char* name : {"shikaku10", "shikaku_huyuu_ie", "shikaku11"})
      r.add(kCube, name, {"stay"});
  }
};

// A square's depth in the cube: it changes only when the machine swaps with it.
int depth_of(GameKit& kit, const std::string& square) {
  return kit.find(kCube)->child_index(kit.find(kCube + "." + square));
}
// The pointers only serve as identities. Two equal snapshots mean the same clips in the same
// order, so a swap that is never undone, or a child added or replaced in between, breaks the
// equality.
std::vector<rt::Clip*> cube_order(GameKit& kit) {
  std::vector<rt::Clip*> order;
  for (const auto& c : kit.find(kCube)->children()) order.push_back(c.get());
  return order;
}

// ---- rest after a build -------------------------------------------------------------------

TEST(FloatMachineRest, BuiltAtRestInnerClipEmpty) {
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  rt::Clip* m = kit.find(kMachine);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->current_frame(), ff::kBuilt);
  EXPECT_EQ(m->current_label(), "on_stay");
  EXPECT_FALSE(m->is_playing());
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(kit.find(kInner)->current_frame(), 1);
  EXPECT_FALSE(kit.find(kInner)->is_playing());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The jump to frame 494 replaces the machine, so it has to be looked up again. The new one is
// visible and at rest at once, and the cube's trick_array stays empty; the level-up below differs,
// as it keeps the machine hidden until its turn.
TEST(FloatMachineRest, MadeAfreshInTheRelayoutStandsBuiltUnregistered) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"slide_lvl", 1}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find(kCube);
  rt::Clip* before = kit.find(kMachine);
  cube->goto_and_stop(494);  // back from upright: the relayout
  rt::Clip* m = kit.find(kMachine);
  ASSERT_TRUE(m);
  EXPECT_NE(m, before);
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(m->current_label(), "on_stay");
  EXPECT_FALSE(m->is_playing());
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// A level-up to 2 brings the machine in as a trick: hidden until its turn, then shown.
TEST(FloatMachineRest, LevelUpRevealsItAsATrick) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}, {"now_medal_i", 10}});
  if (HasFatalFailure()) return;
  kit.find(kCube)->goto_and_play("lvl2");
  // At level 1 the cube has no machine, so the test waits for the clip to exist and checks at that
  // moment that it is still hidden.
  ASSERT_TRUE(kit.until([&] { return kit.find(kMachine) != nullptr; }, 100));
  EXPECT_FALSE(kit.find(kMachine)->visible());
  ASSERT_TRUE(kit.until([&] { return !kit.find(kCube)->is_playing(); }, 400));
  rt::Clip* m = kit.find(kMachine);
  EXPECT_TRUE(m->visible());
  // The cube may stop before the machine does, hence a second wait. A revealed machine ends on
  // frame 15, not on the kBuilt frame where a built one rests.
  ASSERT_TRUE(kit.until([&] { return !m->is_playing(); }, 40));
  EXPECT_EQ(m->current_frame(), 15);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- arrivals ---------------------------------------------------------------------------

TEST(FloatMachineArrival, BothArrivalsAskTheRouterAndRest) {
  // Each label gets its own kit, so the second arrival can't pass on what the first one left in
  // the router or the machine.
  for (const char* label : {"go1", "hunka_rakka"}) {
    GameKit kit;
    enter_secret(kit, at_level(2));
    if (HasFatalFailure()) return;
    Receivers r(kit);
    Receiver* router = in_front(r.add(kCube, "rakka", {"huyuu"}));
    kit.find(kMachine)->goto_and_play(label);
    ASSERT_TRUE(kit.until([&] { return !router->reached.empty(); }, 40)) << label;
    EXPECT_EQ(router->reached, std::vector<std::string>{"huyuu"}) << label;
    // Checked as soon as the router has been reached, with no further ticks: the machine must
    // already be at rest when it hands over.
    EXPECT_EQ(label_of(kit, kMachine), "on_stay") << label;
    EXPECT_FALSE(kit.find(kMachine)->is_playing()) << label;
  }
}

// ---- the front run: the swaps pair by the copy -------------------------------------------

struct FrontCase {
  const char* name;
  int slide_lvl;        // in the store when the run starts
  int slide_lvl_later;  // written to the store on frame 130, after the copy
  bool swapped;         // stands behind shikaku_huyuu_ie over the drop
};

class FloatFrontRun : public ::testing::TestWithParam<FrontCase> {};

// Follows one front run check by check, counting how often two squares change depth. The run must
// decide its swaps from the slide_lvl it copied early on, so that each swap is undone even if the
// store changes midway.
TEST_P(FloatFrontRun, SwapsPairAndTheRightPotGetsTheBall) {
  const FrontCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  // Set after entering, so the build doesn't see these values and only the run does. A right plant
  // at level 2 makes go3 the expected label.
  kit.root().S_medal().set("slide_lvl", c.slide_lvl);
  kit.root().S_medal().set("vanilla_R_lvl", 2);
  Receivers r(kit);
  Squares squares(r);
  Receiver* pot = in_front(r.add(kCube + ".uekibachi_R", "ttt", kPotLabels));
  const std::vector<rt::Clip*> before = cube_order(kit);
  const int ie_at_start = depth_of(kit, "shikaku_huyuu_ie");
  kit.find(kMachine)->goto_and_play("go_mae");
  int changes_ie = 0, changes10 = 0;
  int was_ie = ie_at_start, was10 = depth_of(kit, "shikaku10");
  bool swapped_at_drop = false;
  // The predicate does work besides waiting: it changes the store on frame 130, notes at the drop
  // whether the square has moved, and compares depths with the previous check. A swap undone
  // between two checks would go uncounted.
  ASSERT_TRUE(kit.until(
      [&] {
        rt::Clip* m = kit.find(kMachine);
        if (m->current_frame() == 130) kit.root().S_medal().set("slide_lvl", c.slide_lvl_later);
        const int now_ie = depth_of(kit, "shikaku_huyuu_ie"), now10 = depth_of(kit, "shikaku10");
        if (m->current_frame() == ff::kFrontDrop) swapped_at_drop = now_ie != ie_at_start;
        changes_ie += now_ie != was_ie, changes10 += now10 != was10;
        was_ie = now_ie, was10 = now10;
        // Both conditions are needed, because the machine also stops playing while the inner clip
        // drops the ball.
        return m->current_label() == "on_stay" && !m->is_playing();
      },
      400));
  // The machine's own copy keeps the starting value although the store now holds slide_lvl_later.
  EXPECT_EQ(kit.find(kMachine)->get("slide_lvl"), Value(c.slide_lvl));
  EXPECT_EQ(swapped_at_drop, c.swapped);
  // Two changes are one swap and its undoing; zero means the machine never went behind this
  // square. shikaku10 is swapped and restored in every case, whatever slide_lvl says.
  EXPECT_EQ(changes_ie, c.swapped ? 2 : 0);
  EXPECT_EQ(changes10, 2);
  EXPECT_EQ(cube_order(kit), before);
  EXPECT_EQ(pot->reached, std::vector<std::string>{"go3"});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The last two rows tell the copy from the store. With 0 then 1 the store asks for a swap at the
// drop but the copy doesn't, so changes_ie is 0; with 1 then 0 the swap is still made and undone,
// giving 2.
INSTANTIATE_TEST_SUITE_P(Float, FloatFrontRun,
                         ::testing::Values(FrontCase{"flat", 0, 0, false},
                                           FrontCase{"sideways", 1, 1, true},
                                           FrontCase{"upright", 2, 2, true},
                                           FrontCase{"slid_after_the_copy", 0, 1, false},
                                           FrontCase{"flat_after_the_copy", 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the back run: water and station ------------------------------------------------------

struct BackCase {
  const char* name;
  int suigen, slide_lvl, torokko_ichi;
  const char* to;  // "car", "pot" or "window"
};

class FloatBackRun : public ::testing::TestWithParam<BackCase> {};

TEST_P(FloatBackRun, RoutesByWaterAndStationAndComesHome) {
  const BackCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  for (auto [k, v] : Keys{{"suigen", c.suigen},
                          {"slide_lvl", c.slide_lvl},
                          {"torokko_ichi", c.torokko_ichi},
                          {"vanilla_L_lvl", 0}})
    kit.root().S_medal().set(k, v);
  Receivers r(kit);
  Squares squares(r);
  // All three targets listen in every case, so a ball sent to a second place is caught as well as
  // one that goes astray.
  Receiver* car = in_front(r.add(kCube + ".torokko.ttt.kasha", "body", {"ball_in"}));
  Receiver* pot = in_front(r.add(kCube + ".uekibachi_L", "ttt", kPotLabels));
  Receiver* window = in_front(r.add(kCube, "toushimado", {"on"}));
  const std::vector<rt::Clip*> before = cube_order(kit);
  const int square11 = depth_of(kit, "shikaku11");
  kit.find(kMachine)->goto_and_play("go_oku");
  // At home, or behind the falls; the drops only pause the machine.
  auto resting = [&] {
    // Not playing isn't enough, since a drop stops the machine too; the frame has to be one of the
    // two real resting places.
    rt::Clip* m = kit.find(kMachine);
    const int f = m->current_frame();
    return !m->is_playing() && (f == ff::kBuilt || f == ff::kBehindFalls);
  };
  // Waits until the run is past its routing frame, so the rest found next belongs to the chosen
  // route and not to the start.
  ASSERT_TRUE(kit.until([&] { return kit.find(kMachine)->current_frame() > ff::kBackRoute; }, 100));
  ASSERT_TRUE(kit.until(resting, 300));
  if (std::string(c.to) == "window") {
    // Behind the falls until the window hands the machine back.
    EXPECT_EQ(kit.find(kMachine)->current_frame(), ff::kBehindFalls);
    // While the machine waits behind the falls its swap with shikaku11 is still open. The order
    // check after the return proves that it was closed.
    EXPECT_NE(depth_of(kit, "shikaku11"), square11);
    // The window here is a receiver, so the test itself sends the machine home. Without this it
    // would stay behind the falls and never reach on_stay.
    kit.find(kMachine)->goto_and_play("taki_kaeru");
    ASSERT_TRUE(kit.until(resting, 200));
  }
  EXPECT_EQ(label_of(kit, kMachine), "on_stay");
  EXPECT_EQ(cube_order(kit), before);
  const std::string to = c.to;
  EXPECT_EQ(car->reached,
            to == "car" ? std::vector<std::string>{"ball_in"} : std::vector<std::string>{});
  EXPECT_EQ(pot->reached,
            to == "pot" ? std::vector<std::string>{"go1"} : std::vector<std::string>{});
  EXPECT_EQ(window->reached,
            to == "window" ? std::vector<std::string>{"on"} : std::vector<std::string>{});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Float, FloatBackRun,
                         ::testing::Values(BackCase{"water_station0_car", 1, 0, 0, "car"},
                                           BackCase{"water_station1_left_pot", 1, 0, 1, "pot"},
                                           BackCase{"water_restored_station7_left_pot", 1, 0, 7,
                                                    "pot"},
                                           BackCase{"dry_station0_window", 0, 0, 0, "window"},
                                           BackCase{"dry_station1_window", 0, 0, 1, "window"},
                                           BackCase{"slid_station0_window", 1, 1, 0, "window"},
                                           BackCase{"upright_station1_window", 1, 2, 1, "window"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the inner clip's drop, cut short by the plant ------------------------------------------

struct DropCase {
  const char* name;
  char side;
  // A Value rather than an int, so that a row can store text as well as numbers out of range.
  Value stored;       // vanilla_<side>_lvl
  const char* label;  // what the pot gets
  int ticks;          // from the drop's start until the pot gets it
};

class FloatDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(FloatDrop, TallerPlantShorterFallPotGetsLevelPlusOne) {
  const DropCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  kit.root().S_medal().set(std::string("vanilla_") + c.side + "_lvl", c.stored);
  Receivers r(kit);
  Receiver* pot =
      in_front(r.add(kCube + ".uekibachi_" + std::string(1, c.side), "ttt", kPotLabels));
  // The machine's own drop frame starts the inner clip's run and waits for it.
  rt::Clip* m = kit.find(kMachine);
  // Landing on the drop frame is enough to start the inner clip, so the run before it is skipped.
  // The right pot belongs to the front run and the left one to the back run.
  m->goto_and_stop(c.side == 'R' ? ff::kFrontDrop : ff::kPotLDrop);
  EXPECT_FALSE(m->is_playing());
  int ticks = 0;
  // The comma expression adds one for each check that finds the pot still empty and then yields
  // false to keep waiting. The check that finds the label isn't counted.
  ASSERT_TRUE(kit.until([&] { return !pot->reached.empty() || (++ticks, false); }, 40));
  EXPECT_EQ(pot->reached, std::vector<std::string>{c.label});
  EXPECT_EQ(ticks, c.ticks);
  // The digit in the label is the expected vanilla_i: go3 gives 3, from a stored level of 2.
  EXPECT_EQ(kit.find(kInner)->get("vanilla_i"), Value(c.label[2] - '0'));
  // The end of the drop must set the machine going again by the time the pot has its label;
  // otherwise it would never get back to on_stay.
  EXPECT_TRUE(m->is_playing());
  ASSERT_TRUE(kit.until([&] { return !m->is_playing(); }, 100));
  EXPECT_EQ(m->current_label(), "on_stay");
}

// Levels are held to 0 to 4 and text counts as 0: a stored 9 gives go5 after 8 ticks, just like 4,
// and -1 gives go1 like 0. Only the whole fall differs by side, 15 ticks on the right and 14 on
// the left; levels 1 to 4 take 13, 12, 10 and 8 on both.
INSTANTIATE_TEST_SUITE_P(
    Float, FloatDrop,
    ::testing::Values(
        DropCase{"R0_whole_fall", 'R', Value(0), "go1", 15},
        DropCase{"R1", 'R', Value(1), "go2", 13}, DropCase{"R2", 'R', Value(2), "go3", 12},
        DropCase{"R3", 'R', Value(3), "go4", 10}, DropCase{"R4_shortest", 'R', Value(4), "go5", 8},
        DropCase{"R_restored_9_as_4", 'R', Value(9), "go5", 8},
        DropCase{"R_restored_text_as_0", 'R', Value("x"), "go1", 15},
        DropCase{"L0_whole_fall", 'L', Value(0), "go1", 14},
        DropCase{"L1", 'L', Value(1), "go2", 13}, DropCase{"L2", 'L', Value(2), "go3", 12},
        DropCase{"L3", 'L', Value(3), "go4", 10}, DropCase{"L4_shortest", 'L', Value(4), "go5", 8},
        DropCase{"L_restored_minus1_as_0", 'L', Value(-1), "go1", 14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
