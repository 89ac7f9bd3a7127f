// The secret cube's idle clips through real frames: the little tricks rest
// built after a rebuild and appear with the level-up, the state pictures
// settle once from the store, the shout and the turntable loop by their
// draws (pinned as pure steps over tables of draws), and the blue flame
// lights up and shows itself through its host.

#include "secret/idle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::Keys;
using secretkit::label_of;
using testkit::GameKit;
namespace idd = game::idle_draws;

namespace {

// Hands out the table's numbers in turn and notes each n asked for.
struct DrawTable {
  std::vector<uint32_t> draws;
  std::vector<uint32_t> asked;
  size_t next = 0;
  game::DrawFn fn() {
    return [this](uint32_t n) {
      asked.push_back(n);
      return next < draws.size() ? draws[next++] : 0u;
    };
  }
};

const std::vector<std::string> kMarkers = {"hashi_L", "turn1", "turn2", "turn3",
                                           "turn4",   "turn5", "turn6", "senro"};

// ---- the draws ------------------------------------------------------------------------------

struct ShoutCase {
  const char* name;
  std::vector<uint32_t> draws;
  std::vector<bool> shouts;     // each try's outcome; a shout is followed by its end
  std::vector<uint32_t> asked;  // the divisor of every draw
};

class ShoutDraws : public ::testing::TestWithParam<ShoutCase> {};

TEST_P(ShoutDraws, EachMissNarrowsTheOddsAndAShoutStartsThemFromForty) {
  const ShoutCase& c = GetParam();
  DrawTable table{c.draws};
  idd::ShoutOdds odds;
  std::vector<bool> outcomes;
  for (size_t i = 0; i < c.shouts.size(); ++i) {
    const bool shout = idd::shout_try(odds, table.fn());
    outcomes.push_back(shout);
    if (shout) idd::shout_over(odds);
  }
  EXPECT_EQ(outcomes, c.shouts);
  EXPECT_EQ(table.asked, c.asked);
}

std::vector<uint32_t> countdown(uint32_t from, uint32_t to) {
  std::vector<uint32_t> v;
  for (uint32_t n = from; n >= to; --n) v.push_back(n);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Idle, ShoutDraws,
    ::testing::Values(ShoutCase{"FirstTryHitsThenForty", {0, 5}, {true, false}, {20, 40}},
                      ShoutCase{"MissThenHit", {3, 0, 7}, {false, true, false}, {20, 19, 40}},
                      // Nineteen misses leave a divisor of 1: the twentieth try cannot miss.
                      ShoutCase{"CertainAfterNineteenMisses", std::vector<uint32_t>(19, 1),
                                [] {
                                  std::vector<bool> v(19, false);
                                  v.push_back(true);
                                  return v;
                                }(),
                                countdown(20, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurntableDraws, EachDrawNamesOneOfTheEightFacings) {
  for (uint32_t d = 0; d < 8; ++d) {
    DrawTable table{{d}};
    EXPECT_EQ(idd::turntable_stop_frame(table.fn()), static_cast<int>(d) + 1);
    EXPECT_EQ(table.asked, std::vector<uint32_t>{8});
  }
}

// ---- rests and the level-up ---------------------------------------------------------------

struct RestCase {
  const char* name;
  int level;
  int slide_lvl;
};

class IdleRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(IdleRest, MarkersStandBuiltAfterARebuild) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(c.level, {{"slide_lvl", c.slide_lvl}}));
  if (HasFatalFailure()) return;
  kit.ticks(3);
  for (const std::string& name : kMarkers) {
    rt::Clip* m = kit.find("all_himitsu." + name);
    ASSERT_EQ(m != nullptr, c.level >= 1) << name;
    if (!m) continue;
    EXPECT_EQ(m->current_frame(), 20) << name;
    EXPECT_TRUE(m->visible()) << name;
    EXPECT_FALSE(m->is_playing()) << name;
  }
  EXPECT_EQ(kit.find("all_himitsu.yahoo") != nullptr, c.level >= 4);
  EXPECT_EQ(kit.find("all_himitsu.turntable") != nullptr, c.level >= 1);
  EXPECT_TRUE(kit.find("all_himitsu")->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Idle, IdleRest,
                         ::testing::Values(RestCase{"Level0", 0, 0}, RestCase{"Level1", 1, 0},
                                           RestCase{"Level5", 5, 0}, RestCase{"Sideways", 5, 1},
                                           RestCase{"Vertical", 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first level-up reveals the bridge, the turntables and the rail one by one.
TEST(IdleLevelUp, MarkersAppearWithTheFirstLevel) {
  GameKit kit;
  enter_secret(kit, at_level(0, {{"now_medal_i", 5}}));
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  cube->goto_and_play("lvl1");
  ASSERT_TRUE(kit.until([&] { return !cube->is_playing(); }, 3000));
  EXPECT_EQ(cube->current_frame(), 79);  // end_F
  for (const std::string& name : kMarkers) {
    rt::Clip* m = kit.find("all_himitsu." + name);
    ASSERT_TRUE(m) << name;
    EXPECT_EQ(m->current_frame(), 15) << name;
    EXPECT_TRUE(m->visible()) << name;
  }
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the state pictures ---------------------------------------------------------------------

struct PictureCase {
  const char* name;
  int slide_lvl, suigen, lever_ichi;
  int swim_frame, gutter_frame;
};

class StatePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(StatePictures, SettleOnceFromTheStore) {
  const PictureCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", c.slide_lvl},
                                 {"suigen", c.suigen},
                                 {"lever_ichi", c.lever_ichi}}));
  if (HasFatalFailure()) return;
  EXPECT_EQ(frame_of(kit, "all_himitsu.pose_suiei"), c.swim_frame);
  EXPECT_EQ(frame_of(kit, "all_himitsu.pose_amadoi"), c.gutter_frame);
  // Once per showing: the store changing under them moves neither.
  kit.root().S_medal().set("slide_lvl", c.slide_lvl == 2 ? 0 : 2);
  kit.root().S_medal().set("suigen", 1 - c.suigen);
  kit.ticks(30);
  EXPECT_EQ(frame_of(kit, "all_himitsu.pose_suiei"), c.swim_frame);
  EXPECT_EQ(frame_of(kit, "all_himitsu.pose_amadoi"), c.gutter_frame);
  EXPECT_FALSE(kit.find("all_himitsu.pose_suiei")->is_playing());
}

INSTANTIATE_TEST_SUITE_P(Idle, StatePictures,
                         ::testing::Values(PictureCase{"WaterTo1F", 0, 1, 1, 1, 1},
                                           PictureCase{"LeverBack", 0, 1, 0, 2, 1},
                                           PictureCase{"Dry", 0, 0, 1, 2, 1},
                                           PictureCase{"Sideways", 1, 1, 1, 2, 1},
                                           PictureCase{"Upright", 2, 1, 1, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the idle loops -------------------------------------------------------------------------

TEST(IdleShout, AShoutStartsTheOddsAgainFromForty) {
  GameKit kit;
  enter_secret(kit, at_level(4));
  if (HasFatalFailure()) return;
  rt::Clip* shout = kit.find("all_himitsu.yahoo");
  ASSERT_TRUE(shout);
  EXPECT_EQ(shout->get("kakuritsu_org"), Value(40));
  const double before = shout->get("kakuritsu").to_number();
  EXPECT_TRUE(before >= 1 && (before <= 20 || before == 40)) << before;
  shout->set("kakuritsu", 1);  // the next try is certain
  ASSERT_TRUE(kit.until([&] { return shout->current_label() == "yahoo"; }, 20));
  ASSERT_TRUE(kit.until([&] { return shout->current_label() == "stay"; }, 60));
  EXPECT_EQ(shout->get("kakuritsu"), Value(40));
  EXPECT_TRUE(shout->is_playing());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Whatever facing is drawn, the spinner stops on exactly that one, within a
// few passes, and the standing hobbit takes it over.
TEST(IdleTurntable, SpinnerStopsOnlyOnTheDrawnFacing) {
  GameKit kit;
  enter_secret(kit, at_level(1));
  if (HasFatalFailure()) return;
  rt::Clip* table = kit.find("all_himitsu.turntable");
  ASSERT_TRUE(table);
  rt::Clip* spinner = table->child("hobbit_kurukuru").get();
  rt::Clip* stander = table->child("hobbit_teishi").get();
  for (int facing = 1; facing <= 8; ++facing) {
    ASSERT_TRUE(kit.until([&] { return table->current_frame() == 16; }, 200)) << facing;
    table->set("stop_frame", facing);
    int checks = 0;
    ASSERT_TRUE(kit.until(
        [&] {
          if (table->current_frame() == 30) ++checks;
          return table->current_frame() == 40;
        },
        200))
        << facing;
    EXPECT_LE(checks, 9) << facing;  // the first pass and at most eight more
    EXPECT_EQ(spinner->current_frame(), facing);
    EXPECT_FALSE(spinner->is_playing());
    EXPECT_FALSE(spinner->visible());
    EXPECT_TRUE(stander->visible());
    EXPECT_EQ(stander->current_frame(), facing);
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Taps run the flame up, through its burn and back down; lighting up shows
// it through the cube even when something hid it.
TEST(IdleBlueFlame, TapsRunItsThreeRunsAndItShowsItself) {
  GameKit kit;
  enter_secret(kit, at_level(1));
  if (HasFatalFailure()) return;
  rt::Clip* flame = kit.find("all_himitsu.hono_ao");
  ASSERT_TRUE(flame);
  EXPECT_EQ(flame->current_label(), "stay");
  EXPECT_FALSE(flame->is_playing());
  flame->set_visible(false);
  flame->fire_click();
  ASSERT_TRUE(kit.until([&] { return !flame->is_playing(); }, 40));
  EXPECT_EQ(flame->current_frame(), 19);
  EXPECT_TRUE(flame->visible());
  ASSERT_TRUE(kit.click("all_himitsu.hono_ao"));
  ASSERT_TRUE(kit.until([&] { return !flame->is_playing(); }, 40));
  EXPECT_EQ(flame->current_frame(), 44);
  ASSERT_TRUE(kit.click("all_himitsu.hono_ao"));
  ASSERT_TRUE(kit.until([&] { return !flame->is_playing(); }, 40));
  EXPECT_EQ(flame->current_label(), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
