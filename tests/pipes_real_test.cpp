// The pipes and the gutter with every real clip of the cube in place: a
// trolley trip whose ball the 3F pipe sucks up to the house, and the cannon's
// ball through the back pipes and the gutter into the real receivers.

#include <gtest/gtest.h>

#include <string>

#include "pipes_kit.h"
#include "secret/cube_pipes.h"

using pipeskit::kCube;
using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using testkit::GameKit;

namespace {

const std::string kRoute = kCube + ".torokko.ttt";
const std::string kBody = kRoute + ".kasha.body";

bool all_bodies_rest(GameKit& kit) {
  for (const char* b : {".paip_3F_suikomi.ttt.ppp", ".paip_4F_suikomi.ttt", ".paip_5F_suikomi.ttt",
                        ".shikaku_kon_tate2.paip_4F_oku1", ".amadoi.ttt"}) {
    rt::Clip* c = kit.find(kCube + b);
    if (!c || c->is_playing() || c->current_label() != "stay") return false;
  }
  return label_of(kit, kCube + ".paip_oku") == "on_stay";
}

// From station 1 with the 1F river running the car turns onto crossing track 4
// and passes under the lowered pipe before any drop.
TEST(PipesWithRealClips, TrolleyTripEndsInTheSuctionPipeAndLevelsTheHouseUp) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"torokko_ichi", 1}, {"suikomi_ichi", 1}, {"slide_lvl", 0}}));
  for (const auto& [k, v] : Keys{{"kawa_1F", 1}, {"slide1_ichi", 1}})
    kit.root().S_medal().set(k, v);
  const Value house_before = medal(kit, "ie_lvl");
  ASSERT_EQ(label_of(kit, kCube + ".paip_3F_suikomi"), "D1");
  // A ball rides in the car; the trip starts as the slide's shuffle starts it.
  kit.find(kCube)->set("torokko_ball", 1);
  kit.find(kBody)->goto_and_stop("ball_in_stay");
  kit.find(kCube + ".torokko.scpt_gatagoto")->goto_and_play("on");
  kit.find(kRoute)->play();
  ASSERT_TRUE(kit.until([&] { return medal(kit, "ie_lvl") != house_before; }, 3000))
      << "route at " << secretkit::frame_of(kit, kRoute) << ", body " << label_of(kit, kBody);
  EXPECT_EQ(medal(kit, "ie_lvl"), Value(house_before.to_number() + 1));
  ASSERT_TRUE(kit.until(
      [&] { return label_of(kit, kRoute) == "L_stay" && !kit.find(kRoute)->is_playing(); }, 3000));
  EXPECT_EQ(medal(kit, "torokko_ichi"), Value(0));
  EXPECT_EQ(kit.find(kCube)->get("torokko_ball"), Value(0));
  EXPECT_TRUE(kit.until([&] { return all_bodies_rest(kit); }, 200));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct DownCase {
  const char* name;
  Keys keys;
  const char* watched;  // cube-relative
  const char* label;    // the label it reaches
};

class PipesDownWithRealClips : public ::testing::TestWithParam<DownCase> {};

TEST_P(PipesDownWithRealClips, CannonBallReachesTheRealReceiver) {
  const DownCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, c.keys));
  kit.find(kCube + ".paip_oku")->goto_and_play("nomikomi");
  const std::string watched = kCube + "." + c.watched;
  ASSERT_TRUE(kit.until([&] { return label_of(kit, watched) == c.label; }, 300))
      << watched << " at " << label_of(kit, watched);
  EXPECT_TRUE(kit.until([&] { return all_bodies_rest(kit); }, 200));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pipes, PipesDownWithRealClips,
    ::testing::Values(
        DownCase{"ground", {{"slide_lvl", 0}, {"torokko_ichi", 0}}, "zimen_R", "on"},
        DownCase{"ground_in_shade", {{"slide_lvl", 1}, {"torokko_ichi", 0}}, "zimen_R", "on_kage"},
        DownCase{"trolley",
                 {{"slide_lvl", 0}, {"torokko_ichi", 1}},
                 "torokko.ttt.kasha.body",
                 "ball_in_stay"},
        DownCase{
            "bare_pot", {{"slide_lvl", 2}, {"vanilla_R_lvl", 0}}, "uekibachi_R.ttt", "amadoi_kara"},
        DownCase{"grown_pot",
                 {{"slide_lvl", 2}, {"vanilla_R_lvl", 2}},
                 "uekibachi_R.ttt.ball_amadoi_kara",
                 "on"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tile holds whichever chest body the game has registered.
TEST(PipesWithRealClips, TileHoldsTheRegisteredChestBody) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  rt::Clip* takara = kit.find(kCube + ".shikaku_kon_tate2.takara");
  if (kit.registry.make(game::cube_pipe_cls::kChestBody)) {
    ASSERT_NE(takara, nullptr);
    EXPECT_EQ(takara->class_name(), game::cube_pipe_cls::kChestBody);
  } else {
    EXPECT_EQ(takara, nullptr);
  }
  EXPECT_EQ(label_of(kit, kCube + ".shikaku_kon_tate2"), "stay");
}

}  // namespace
