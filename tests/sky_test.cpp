// The sky over the secret cube through real frames: the right cloud's rain by
// the layout, the sun drying the source and waiting for the drain, a ball
// passed along the clouds to the left pot, and the drift's pure chooser.

#include "secret/sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

TEST(SkyChoice, DriftTakesItsDrawsAsTheTableSays) {
  const struct {
    int frame;
    uint32_t draw;
    const char* to;
  } cases[] = {{20, 0, "ue"},     {20, 1, "shita"}, {145, 0, "shita_be"},
               {145, 1, nullptr}, {71, 0, nullptr}, {165, 1, nullptr}};
  for (const auto& c : cases) {
    const char* to = game::drift_choice(c.frame, c.draw);
    EXPECT_EQ(to ? std::string(to) : "none", c.to ? std::string(c.to) : "none")
        << c.frame << " " << c.draw;
  }
}

TEST(SkyChoice, LeftPotStepIsTheVanillaKeptInRange) {
  const struct {
    double vanilla;
    const char* step;
  } cases[] = {{0, "go1"}, {1, "go2"},  {3, "go4"},           {4, "go5"},
               {9, "go5"}, {-2, "go1"}, {std::nan(""), "go1"}};
  for (const auto& c : cases) EXPECT_STREQ(game::left_pot_step(c.vanilla), c.step) << c.vanilla;
}

// Held, so that what a relayout removes can still be read.
using Held = std::shared_ptr<Receiver>;
Held held(Receiver* r) { return std::static_pointer_cast<Receiver>(r->shared_from_this()); }

struct Sky {
  Held fisher, rain_spot, gutter, pot;
};

Sky add_sky_stand_ins(Receivers& r) {
  Sky s;
  in_front(r.add("all_himitsu", "tsuri", {"stay"}));
  s.fisher = held(r.add("all_himitsu.tsuri", "ttt", {"houkoutenkan", "tsuri_saikai"}));
  s.rain_spot = held(in_front(r.add("all_himitsu", "ball_mizu1", {"on_kumo_R"})));
  in_front(r.add("all_himitsu", "amadoi", {"stay"}));
  s.gutter = held(r.add("all_himitsu.amadoi", "ttt", {"go"}));
  in_front(r.add("all_himitsu", "uekibachi_L", {"stay"}));
  s.pot = held(r.add("all_himitsu.uekibachi_L", "ttt", {"go1", "go2", "go3", "go4", "go5"}));
  in_front(r.add("all_himitsu", "tsuri_mae", {"kaeru"}));
  in_front(r.add("all_himitsu", "taki_kara", {"on"}));
  return s;
}

struct RainCase {
  const char* name;
  int slide_lvl, suigen;
  Labels fisher, rain_spot, gutter;
  int suigen_after;
  const char* cube_after;  // the cube's label once all is still
};

class Rain : public ::testing::TestWithParam<RainCase> {};

// A ball from the fisher's line: rain on the source at normal, into the
// gutter sideways with a dry source, else a move back of the slide.
TEST_P(Rain, TheBallOnTheLineRainsByTheLayout) {
  const RainCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit,
               at_level(5, {{"slide_lvl", c.slide_lvl}, {"suigen", c.suigen}, {"lever_ichi", 1}}));
  if (HasFatalFailure()) return;
  Sky s = add_sky_stand_ins(receivers);
  rt::Clip* cloud = kit.find("all_himitsu.kumo_R");
  cloud->goto_and_play("ball_on");
  ASSERT_TRUE(kit.until(
      [&] { return !kit.find("all_himitsu")->is_playing() && !cloud->is_playing(); }, 1500));
  kit.ticks(300);
  EXPECT_EQ(s.fisher->reached, c.fisher);
  EXPECT_EQ(s.rain_spot->reached, c.rain_spot);
  EXPECT_EQ(s.gutter->reached, c.gutter);
  EXPECT_EQ(medal(kit, "suigen"), Value(c.suigen_after));
  EXPECT_EQ(label_of(kit, "all_himitsu"), c.cube_after);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Secret, Rain,
    ::testing::Values(
        RainCase{"OnTheSource",
                 0,
                 0,
                 {"houkoutenkan", "tsuri_saikai"},
                 {"on_kumo_R"},
                 {},
                 1,
                 "lvl5_stay"},
        RainCase{"IntoTheGutter", 1, 0, {}, {}, {"go"}, 0, "slide_yoko_stay"},
        RainCase{"SidewaysFullGoesBackToNormal", 1, 1, {}, {}, {}, 1, "slide_stay"},
        RainCase{"UprightGoesBackSideways", 2, 0, {"tsuri_saikai"}, {}, {}, 0, "slide_yoko_stay"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sun at normal dries the source, waits for the drain's hand-back, then
// the cloud passes its ball along the clouds into the left pot, once.
TEST(SkyRuns, SunDriesTheChainAndTheBallReachesTheLeftPot) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(
      kit, at_level(5, {{"slide_lvl", 0}, {"suigen", 1}, {"lever_ichi", 1}, {"vanilla_L_lvl", 2}}));
  if (HasFatalFailure()) return;
  Sky s = add_sky_stand_ins(receivers);
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* sun = kit.find("all_himitsu.kumo_R.taiyou");
  kit.find("all_himitsu.kumo_R")->goto_and_play("tooate");
  ASSERT_TRUE(kit.until([&] { return sun->current_frame() == 28; }, 200));
  EXPECT_EQ(cube->get("taiyou_on"), Value(1));
  kit.ticks(10);
  EXPECT_EQ(sun->current_frame(), 28);  // waits for the drain
  ASSERT_TRUE(kit.until([&] { return s.pot->reached.size() == 1; }, 1500));
  kit.ticks(300);
  EXPECT_EQ(s.pot->reached, Labels{"go3"});
  EXPECT_EQ(medal(kit, "suigen"), Value(0));
  EXPECT_EQ(label_of(kit, "all_himitsu.kawa_1F"), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.shikaku_kon_yoko.suigen"), "stay");
  EXPECT_EQ(cube->get("taiyou_on"), Value(0));
  EXPECT_EQ(sun->current_label(), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.kumo_R"), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.kumo_L"), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// A ball sent right by the left cloud comes back to the right cloud; with
// the cube sideways it tips the cube upright.
TEST(SkyRuns, BallBackFromTheLeftTipsTheSidewaysCubeUpright) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(5, {{"slide_lvl", 1}, {"suigen", 0}, {"nyoubou", 1}}));
  if (HasFatalFailure()) return;
  add_sky_stand_ins(receivers);
  rt::Clip* cube = kit.find("all_himitsu");
  kit.find("all_himitsu.kumo_L")->goto_and_play("ball_in_kadou");
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == 474; }, 600));
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(2));
  EXPECT_EQ(medal(kit, "nyoubou"), Value(0));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
