// The fisher through real frames: where it rests after a build, its walk
// down to the pond and back, and the ball its line hands the right cloud.
// Also the sky's rest after a build.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest_kit.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

struct FisherRestCase {
  const char* name;
  int level, suigen, slide_lvl;
  bool at_pond;
};

class FisherRest : public ::testing::TestWithParam<FisherRestCase> {};

TEST_P(FisherRest, RestsWhereTheWaterIs) {
  const FisherRestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", c.level},
                     {"next_lvl", 5 + 5 * c.level},
                     {"suigen", c.suigen},
                     {"slide_lvl", c.slide_lvl}});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(kit.find("all_himitsu.tsuri")->visible());
  EXPECT_EQ(frame_of(kit, "all_himitsu.tsuri"), 20);
  if (c.at_pond) {
    EXPECT_EQ(label_of(kit, "all_himitsu.tsuri.ttt"), "non");
  } else {
    EXPECT_EQ(frame_of(kit, "all_himitsu.tsuri.ttt"), 1);
  }
  EXPECT_EQ(label_of(kit, "all_himitsu.tsuri_mae"), c.at_pond ? "on_stay" : "stay");
  EXPECT_EQ(frame_of(kit, "all_himitsu.tsuri_pose"), c.at_pond ? 1 : 2);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, FisherRest,
                         ::testing::Values(FisherRestCase{"Dry", 4, 0, 0, false},
                                           FisherRestCase{"Flowing", 4, 1, 0, true},
                                           FisherRestCase{"SourceFullSideways", 5, 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The water reaching the pond moves the fisher down; the drain sends it back up.
TEST(FisherRuns, DownToThePondAndBack) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 4}, {"next_lvl", 25}, {"suigen", 0}});
  if (HasFatalFailure()) return;
  rt::Clip* body = kit.find("all_himitsu.tsuri.ttt");
  rt::Clip* pond = kit.find("all_himitsu.tsuri_mae");
  body->goto_and_play("basho_kae");
  ASSERT_TRUE(kit.until([&] { return body->current_label() == "non"; }, 200));
  EXPECT_FALSE(body->is_playing());
  ASSERT_TRUE(kit.until([&] { return pond->current_label() == "on_stay"; }, 200));
  kit.ticks(5);
  EXPECT_FALSE(pond->is_playing());
  pond->goto_and_play("kaeru");
  ASSERT_TRUE(kit.until([&] { return body->current_frame() == 258; }, 200));
  kit.ticks(5);
  EXPECT_EQ(body->current_frame(), 258);
  EXPECT_EQ(pond->current_label(), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct LineCase {
  const char* name;
  int suigen, slide_lvl;
  Labels cloud;
};

class FisherLine : public ::testing::TestWithParam<LineCase> {};

// A ball from the bird: the fisher up top hands it to the right cloud once,
// full source or not; only a fisher down by flowing water keeps no line out.
TEST_P(FisherLine, BallGoesToTheCloudUnlessTheFisherIsAtThePond) {
  const LineCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(
      kit,
      {{"himitsu_lvl", 4}, {"next_lvl", 25}, {"suigen", c.suigen}, {"slide_lvl", c.slide_lvl}});
  if (HasFatalFailure()) return;
  auto* cloud = receivers.add("all_himitsu", "kumo_R", {"ball_on"});
  rt::Clip* body = kit.find("all_himitsu.tsuri.ttt");
  body->goto_and_play("go");
  ASSERT_TRUE(kit.until([&] { return !body->is_playing(); }, 400));
  EXPECT_EQ(cloud->reached, c.cloud);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, FisherLine,
                         ::testing::Values(LineCase{"DrySource", 0, 1, {"ball_on"}},
                                           LineCase{"FullSourceSideways", 1, 1, {"ball_on"}},
                                           LineCase{"FullSourceVertical", 1, 2, {"ball_on"}},
                                           LineCase{"WaterFlowing", 1, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FullSourceCase {
  const char* name;
  int slide_lvl, lever_ichi;
  int slide_after;
  const char* fisher_after;  // the body's label once the egg has hatched
};

class FisherBall : public ::testing::TestWithParam<FullSourceCase> {};

// With a full source and the slides out of line, the fisher's ball goes by the
// real cloud, which puts the slides back, and on down the floors to the nest.
TEST_P(FisherBall, FullSourceBallReachesTheNest) {
  const FullSourceCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"suigen", 1},
                     {"slide_lvl", c.slide_lvl},
                     {"lever_ichi", c.lever_ichi}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* cloud = kit.find("all_himitsu.kumo_R");
  rt::Clip* body = kit.find("all_himitsu.tsuri.ttt");
  ASSERT_TRUE(cube && cloud && body);
  cube->set("ball_color", "normal");
  cube->set("tamago_chu", 1);
  body->goto_and_play("go");
  ASSERT_TRUE(kit.until([&] { return cloud->current_label() == "ball_on"; }, 200));
  ASSERT_TRUE(kit.until([&] { return nestkit::hatch_over(kit); }, 3000));
  EXPECT_EQ(cube->get("tamago_chu"), Value(0));
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(c.slide_after));
  EXPECT_EQ(medal(kit, "suigen"), Value(1));
  EXPECT_EQ(body->current_label(), c.fisher_after);
  EXPECT_EQ(label_of(kit, "all_himitsu.tsuri_mae"), c.slide_after == 0 ? "on_stay" : "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, FisherBall,
                         ::testing::Values(FullSourceCase{"SidewaysLeverLeft", 1, 0, 0, "non"},
                                           FullSourceCase{"SidewaysLeverRight", 1, 1, 0, "non"},
                                           FullSourceCase{"Vertical", 2, 1, 1, "stay"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a build every cloud and the sun rest, and only from level 5.
TEST(SkyRest, CloudsAndSunRestFromLevelFive) {
  for (int level : {4, 5}) {
    GameKit kit;
    enter_secret(kit, {{"himitsu_lvl", level}, {"next_lvl", 5 + 5 * level}});
    if (HasFatalFailure()) return;
    for (const char* cloud : {"kumo_R", "kumo_L", "kumo_R_oku", "kumo_L_oku"}) {
      rt::Clip* c = kit.find(std::string("all_himitsu.") + cloud);
      EXPECT_EQ(c != nullptr, level == 5) << cloud;
      if (c) {
        EXPECT_FALSE(c->is_playing()) << cloud;
      }
    }
    if (level == 5) {
      EXPECT_EQ(label_of(kit, "all_himitsu.kumo_R"), "stay");
      EXPECT_EQ(label_of(kit, "all_himitsu.kumo_R.taiyou"), "stay");
      EXPECT_EQ(label_of(kit, "all_himitsu.kumo_L"), "stay");
    }
    EXPECT_EQ(kit.stage->table_faults, 0);
  }
}

}  // namespace
