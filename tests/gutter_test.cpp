// The rain gutter and the 4F tile through real frames: where the gutter's body
// drops a ball for every slide, trolley station and right vanilla; how the
// gutter rests after a build and after a slide's relayout; and the tile's
// rattle with the chest body placed in it by its class.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pipes_kit.h"
#include "secret/cube_pipes.h"

using pipeskit::kCube;
using pipeskit::stand_in;
using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;

namespace {

const std::string kGutter = kCube + ".amadoi";
const std::string kBody = kGutter + ".ttt";
const std::string kTile = kCube + ".shikaku_kon_tate2";

// ---- the body's routes ------------------------------------------------------------------

struct RouteCase {
  const char* name;
  int slide_lvl;
  Value torokko_ichi, vanilla_R_lvl;
  const char* receiver;  // a key of the receivers below
  const char* label;
};

class GutterRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(GutterRoute, BallDropsWhereSlideStationAndVanillaSay) {
  const RouteCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", c.slide_lvl},
                                 {"torokko_ichi", c.torokko_ichi},
                                 {"vanilla_R_lvl", c.vanilla_R_lvl}}));
  Receivers r(kit);
  std::map<std::string, Receiver*> at{
      {"pot", stand_in(kit, r, "uekibachi_R.ttt", {"amadoi_kara"})},
      {"pot_ball", stand_in(kit, r, "uekibachi_R.ttt.ball_amadoi_kara", {"on"})},
      {"trolley", stand_in(kit, r, "torokko.ttt.kasha.body", {"ball_in"})},
      {"ground", stand_in(kit, r, "zimen_R", {"on", "on_kage"})}};
  kit.find(kBody)->goto_and_play("go");
  auto handed = [&] {
    size_t n = 0;
    for (const auto& [name, rec] : at) n += rec->reached.size();
    return n;
  };
  ASSERT_TRUE(kit.until([&] { return handed() > 0; }, 120));
  kit.ticks(40);
  EXPECT_EQ(handed(), 1u);
  EXPECT_EQ(at.at(c.receiver)->reached, std::vector<std::string>{c.label});
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_FALSE(kit.find(kBody)->is_playing());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gutter, GutterRoute,
    ::testing::Values(
        // Upright: always the right pot, its ball once the vanilla has grown.
        RouteCase{"upright_st0_bare", 2, Value(0), Value(0), "pot", "amadoi_kara"},
        RouteCase{"upright_st1_bare", 2, Value(1), Value(0), "pot", "amadoi_kara"},
        RouteCase{"upright_st0_grown", 2, Value(0), Value(2), "pot_ball", "on"},
        RouteCase{"upright_st1_full", 2, Value(1), Value(4), "pot_ball", "on"},
        // Otherwise the trolley at station 1 ...
        RouteCase{"level_st1", 0, Value(1), Value(0), "trolley", "ball_in"},
        RouteCase{"level_st1_grown", 0, Value(1), Value(3), "trolley", "ball_in"},
        RouteCase{"sideways_st1", 1, Value(1), Value(0), "trolley", "ball_in"},
        // ... else the right ground, in the shade of a slide.
        RouteCase{"level_st0", 0, Value(0), Value(0), "ground", "on"},
        RouteCase{"level_st0_grown", 0, Value(0), Value(2), "ground", "on"},
        RouteCase{"sideways_st0", 1, Value(0), Value(1), "ground", "on_kage"},
        // Restored values read through the trolley's and the vanilla's clamps.
        RouteCase{"station_7_is_1", 0, Value(7), Value(0), "trolley", "ball_in"},
        RouteCase{"vanilla_negative_bare", 2, Value(0), Value(-3), "pot", "amadoi_kara"},
        RouteCase{"vanilla_text_bare", 2, Value(0), Value("x"), "pot", "amadoi_kara"},
        RouteCase{"vanilla_9_grown", 2, Value(0), Value(9), "pot_ball", "on"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the marker's rests -----------------------------------------------------------------

struct RestCase {
  const char* name;
  int slide_lvl;
  const char* label;
};

class GutterRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(GutterRest, BuiltGutterFollowsTheLayout) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", c.slide_lvl}}));
  EXPECT_EQ(label_of(kit, kGutter), c.label);
  EXPECT_FALSE(kit.find(kGutter)->is_playing());
  EXPECT_TRUE(kit.find(kGutter)->visible());
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Gutter, GutterRest,
                         ::testing::Values(RestCase{"level", 0, "on_stay"},
                                           RestCase{"sideways", 1, "yoko_stay"},
                                           RestCase{"upright", 2, "tate_stay"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cube's relayouts make the gutter afresh: it stands built in the new
// layout at once, outside the trick list.
TEST(GutterRelayout, MadeAfreshItStandsBuilt) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", 1}}));
  rt::Clip* cube = kit.find(kCube);
  rt::Clip* before = kit.find(kGutter);
  cube->goto_and_stop(494);  // back from upright to sideways
  ASSERT_NE(kit.find(kGutter), before);
  EXPECT_EQ(label_of(kit, kGutter), "yoko_stay");
  EXPECT_TRUE(kit.find(kGutter)->visible());
  cube->goto_and_stop(513);  // back to level
  EXPECT_EQ(label_of(kit, kGutter), "on_stay");
  EXPECT_TRUE(kit.find(kGutter)->visible());
  kit.ticks(3);
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
}

// The slide runs end in the poses the cube's rest frames send it to.
TEST(GutterSlides, EachRunEndsInItsPose) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  rt::Clip* gutter = kit.find(kGutter);
  const std::pair<const char*, int> runs[] = {
      {"slide_yoko", 45}, {"slide_tate", 64}, {"slide_tate_naosu", 82}, {"slide_yoko_naosu", 20}};
  for (const auto& [run, stop] : runs) {
    gutter->goto_and_play(run);
    ASSERT_TRUE(kit.until([&] { return !gutter->is_playing(); }, 60)) << run;
    EXPECT_EQ(gutter->current_frame(), stop) << run;
  }
  EXPECT_EQ(gutter->current_label(), "on_stay");
}

// ---- the 4F tile ------------------------------------------------------------------------

TEST(Tile4F, RattlesBrieflyAndRestsAtStay) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  rt::Clip* tile = kit.find(kTile);
  ASSERT_EQ(tile->current_label(), "stay");
  rt::Clip* pipe = kit.find(kTile + ".paip_4F_oku1");
  tile->goto_and_play("gatagata");
  bool shook = false;
  ASSERT_TRUE(kit.until(
      [&] {
        shook = shook || tile->content_matrix().tx != 0;
        return !tile->is_playing();
      },
      30));
  EXPECT_TRUE(shook);
  EXPECT_EQ(tile->current_label(), "stay");
  EXPECT_EQ(tile->content_matrix().tx, 0);
  EXPECT_EQ(kit.find(kTile + ".paip_4F_oku1"), pipe) << "the pipe lives through the rattle";
  // The chest rests its parent from within the rattle.
  tile->goto_and_play("gatagata");
  kit.ticks(4);
  tile->goto_and_stop("stay");
  kit.ticks(3);
  EXPECT_EQ(tile->current_label(), "stay");
  EXPECT_FALSE(tile->is_playing());
}

// The chest body stands in the tile by its class name; without that class
// the tile stands without it, traced.
TEST(Tile4F, HoldsTheChestBodyByItsClass) {
  GameKit kit;
  static const rt::ClipTable chest =
      Receiver::make_table(game::cube_pipe_cls::kChestBody, {"stay", "hiraku_stay"});
  kit.registry.add(game::cube_pipe_cls::kChestBody,
                   [] { return std::make_shared<Receiver>(chest); });
  enter_secret(kit, at_level(5));
  rt::Clip* takara = kit.find(kTile + ".takara");
  ASSERT_NE(takara, nullptr);
  EXPECT_EQ(takara->class_name(), game::cube_pipe_cls::kChestBody);
  EXPECT_EQ(takara->parent(), kit.find(kTile));
}

TEST(Tile4F, UnknownChestClassIsNoCrash) {
  GameKit kit;
  kit.registry.add(game::cube_pipe_cls::kChestBody, [] { return std::shared_ptr<rt::Clip>(); });
  enter_secret(kit, at_level(5));
  EXPECT_EQ(kit.find(kTile + ".takara"), nullptr);
  EXPECT_NE(kit.find(kTile + ".paip_4F_oku1"), nullptr);
  kit.find(kTile)->goto_and_play("gatagata");
  kit.ticks(20);
  EXPECT_EQ(label_of(kit, kTile), "stay");
}

}  // namespace
