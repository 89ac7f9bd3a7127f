// The first floor at rest through real frames: the characters come with the
// first level-up and stand built on every later build, also after a slide's
// relayout; the landing spots wait on "stay". Character 4's trip and the
// ball's new colour are pure rules, pinned by tables.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "first_floor_kit.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "secret/trip.h"

using rt::Value;
using secretkit::enter_secret;
using testkit::GameKit;

namespace {

const char* const kSpots[] = {"taki_kara",  "ball_ike_he", "ball_ike_pocha", "zimen_L",
                              "ball_mizu2", "ball_mizu1",  "zimen_R"};

struct RestCase {
  const char* name;
  int level;
  int slide_lvl;
};

class FirstFloorRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(FirstFloorRest, StandsAsTheStoreSays) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", c.level},
                     {"next_lvl", 5 + 5 * std::min(c.level, 5)},
                     {"slide_lvl", c.slide_lvl}});
  if (HasFatalFailure()) return;
  for (const char* name : floorkit::kCharacters) {
    rt::Clip* ch = kit.find(std::string("all_himitsu.") + name);
    ASSERT_EQ(ch != nullptr, c.level >= 1) << name;
    if (!ch) continue;
    EXPECT_TRUE(ch->visible()) << name;
    EXPECT_EQ(ch->current_frame(), 20) << name;
    EXPECT_FALSE(ch->is_playing()) << name;
    EXPECT_EQ(ch->get("ikisaki"), Value("")) << name;
  }
  for (const char* name : kSpots) {
    rt::Clip* spot = kit.find(std::string("all_himitsu.") + name);
    ASSERT_TRUE(spot) << name;
    EXPECT_EQ(spot->current_label(), "stay") << name;
    EXPECT_FALSE(spot->is_playing()) << name;
  }
  EXPECT_TRUE(kit.find("all_himitsu")->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstFloor, FirstFloorRest,
                         ::testing::Values(RestCase{"Level0", 0, 0}, RestCase{"Level1", 1, 0},
                                           RestCase{"Level4", 4, 0}, RestCase{"Level6", 6, 0},
                                           RestCase{"Sideways", 5, 1}, RestCase{"Vertical", 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Made afresh by the relayout, character 1 and the pond ball stand at rest at
// once, shown, without registering.
TEST(FirstFloorRelayout, MadeAfreshStandsBuilt) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"slide_lvl", 1}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* before = kit.find("all_himitsu.zobbit_1F_1");
  cube->goto_and_stop(494);  // back from upright: the relayout
  rt::Clip* ch = kit.find("all_himitsu.zobbit_1F_1");
  ASSERT_TRUE(ch);
  EXPECT_NE(ch, before);
  EXPECT_TRUE(ch->visible());
  EXPECT_EQ(ch->current_label(), "on_stay");
  EXPECT_FALSE(ch->is_playing());
  EXPECT_EQ(secretkit::label_of(kit, "all_himitsu.ball_ike_pocha"), "stay");
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- character 4's trip ---------------------------------------------------------------------

TEST(Character4Trip, DrawsByTheColoursAtTheirMaximum) {
  // n, and the values the draw takes.
  const struct {
    double n;
    int bound;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {6, 6}, {9, 9}, {10, 5}, {-1, 1}};
  for (const auto& c : cases) {
    rt::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(game::trip::koke_draw(c.n, random));
    EXPECT_EQ(static_cast<int>(seen.size()), c.bound) << c.n;
    EXPECT_EQ(*seen.begin(), 0) << c.n;
    EXPECT_EQ(*seen.rbegin(), c.bound - 1) << c.n;
  }
  // n = 0 leaves the generator untouched.
  rt::Random a(3), b(3);
  game::trip::koke_draw(0, a);
  EXPECT_EQ(a.draw(1000), b.draw(1000));
}

TEST(Character4Trip, TripsAboveFourWithTheColourAtItsMaximum) {
  const struct {
    double koke;
    Value now, max;
    bool trips;
  } cases[] = {{5, Value(6), Value(6), true},  {8, Value(7), Value(6), true},
               {4, Value(6), Value(6), false}, {5, Value(5), Value(6), false},
               {0, Value(6), Value(6), false}, {6, Value(), Value(6), false},
               {6, Value(6), Value(), false}};
  for (const auto& c : cases)
    EXPECT_EQ(game::trip::trips(c.koke, {c.now, c.max}), c.trips)
        << c.koke << " " << c.now.to_text() << "/" << c.max.to_text();
  // So the odds are nil at n 5 or less, and at 10 (draws 0 to 4).
  for (double n : {1.0, 5.0, 10.0}) {
    rt::Random random(11);
    for (int i = 0; i < 200; ++i)
      EXPECT_FALSE(game::trip::trips(game::trip::koke_draw(n, random), {Value(6), Value(6)}));
  }
}

TEST(Character4Trip, RecoloursAmongTheColoursStillGrowing) {
  // Every colour at level 4 of maximum 6 unless the case says otherwise.
  struct Case {
    const char* name;
    double n;
    std::map<std::string, int> now;
    Value kuro_exp;
    std::vector<std::string> choices;
  };
  const std::vector<std::string> all = {"aka", "momo", "kuro", "ao", "shiro", "daidai"};
  const Case cases[] = {
      {"AllGrowing", 6, {}, Value(10), all},
      {"AtMaximumOrLowLeftOut",
       6,
       {{"momo", 6}, {"ao", 3}, {"shiro", 7}},
       Value(10),
       {"aka", "kuro", "daidai"}},
      {"BlackOneShortBelowNine", 8, {}, Value(99), {"aka", "momo", "ao", "shiro", "daidai"}},
      {"BlackOneShortAtNine", 9, {}, Value(99), all},
      {"BlackNotOneShort", 8, {}, Value(98), all},
  };
  for (const Case& c : cases) {
    auto levels = [&](const std::string& colour) {
      auto it = c.now.find(colour);
      return game::trip::Levels{Value(it == c.now.end() ? 4 : it->second), Value(6)};
    };
    EXPECT_EQ(game::trip::recolour_choices("aka", c.n, levels, c.kuro_exp, Value(100)), c.choices)
        << c.name;
  }
}

// The game's trip uses the stage's generator: at level 6 with nine colours
// at their maximum and the ball's too, some runs trip and recolour.
TEST(Character4Trip, TheRouteTripsAndRecolours) {
  GameKit kit;
  secretkit::Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 6}, {"next_lvl", 30}, {"normal_now_lvl", 99}});
  if (HasFatalFailure()) return;
  floorkit::add_stand_ins(kit, receivers);
  kit.root().S_medal().set("ball_max_i", 9);
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* ch = kit.find("all_himitsu.zobbit_1F_4");
  int trips = 0, runs = 0;
  for (; runs < 12; ++runs) {
    cube->set("ball_color", Value("normal"));
    ch->set("irokae_array", Value());
    kit.find("all_himitsu.zimen_R")->goto_and_play("on");
    kit.ticks(150);
    ASSERT_TRUE(kit.until([&] { return floorkit::all_at_rest(kit); }, 1000));
    const double koke = ch->get("koke_kakuritsu").to_number();
    EXPECT_TRUE(koke >= 0 && koke <= 8) << koke;
    EXPECT_EQ(ch->get("irokae_array").is_list(), koke > 4);
    if (koke > 4) {
      ++trips;
    } else {
      EXPECT_EQ(cube->get("ball_color"), Value("normal"));
    }
  }
  EXPECT_GT(trips, 0);
  EXPECT_LT(trips, runs);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
