// The end game as a player meets it, every clip of the cube real but the nest
// and the 4F tile: the right pot's third step throws the egg ball at the chest,
// the found key opens it, the last medal flies and arms the level-up, and the
// player's tap brings the magic circle, which ends at level 6 through the
// nest body, the egg still being in the chest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "end_game_kit.h"
#include "secret/level_up_button.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receivers;
using testkit::GameKit;

namespace {

TEST(EndGame, TheKeyOpensTheChestAndTheLastLevelUpFollowsWithAnEggOut) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"lvl_up_ari", 0},
                     {"slide_lvl", 2},
                     {"vanilla_R_lvl", 2},
                     {"key_get", 1},
                     {"takara_get", 0}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(endkit::add_tile(kit));
  const endkit::Nest nest = endkit::add_nest(kit, receivers);
  ASSERT_TRUE(nest.nest);
  kit.find("all_himitsu")->set("tamago_chu", 1);  // the bird's egg is out
  const uint32_t score = kit.root().local_score;
  kit.sound.take_log();

  kit.find("all_himitsu.uekibachi_R.ttt")->goto_and_play("go3");
  ASSERT_TRUE(kit.until(
      [&] {
        auto* b = rt::as<game::LevelUpButton>(kit.find("panel_himitsu.lvl_up"));
        return b && b->armed_for() == game::LevelUpButton::Purpose::kLevelUp;
      },
      800));
  EXPECT_EQ(medal(kit, "takara_get"), Value(1));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(1));
  EXPECT_EQ(label_of(kit, "all_himitsu.shikaku_kon_tate2.takara"), "hiraku");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "all_himitsu.last_medal") == "stay"; }, 10));

  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  ASSERT_TRUE(kit.until([&] { return !nest.body->reached.empty(); }, 300));
  EXPECT_EQ(nest.body->reached, std::vector<std::string>{"mahouen_shoki"});
  EXPECT_EQ(nest.nest->rose_with, "b16_04_04");
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(6));
  EXPECT_EQ(medal(kit, "next_lvl"), Value(35));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(0));
  EXPECT_EQ(kit.root().S_iroiro().get("s_m26"), Value(1));
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl6"), Value(1));
  EXPECT_EQ(kit.root().local_score, score + 100 + 1000);
  const auto log = kit.sound.take_log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "braboo"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "medal_get"), 1);
  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  kit.ticks(30);
  EXPECT_EQ(label_of(kit, "panel_himitsu.medal_gauge"), "comp_stay");
  EXPECT_TRUE(kit.find("panel_himitsu.medal_gauge.m26")->visible());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
