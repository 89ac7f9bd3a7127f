// The magic circle through real frames: the level-up click at level 5 shows it
// in the nest; it lays its 49 blocks one a tick, lifts the nest at the centre
// block, brings its stairs last first, glows and ends at level 6, by the egg
// button or through the nest body while an egg is out. A rebuilt level 6
// shows it built at once and scores nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "end_game_kit.h"
#include "support/drawn_pixels.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receivers;
using testkit::GameKit;
using Names = std::vector<std::string>;

namespace {

const std::string kCircle = "all_himitsu.su.mahouen";
const Names kStairsLastFirst = {"kaidan_F_R", "kaidan_F_L", "kaidan_B_R", "kaidan_B_L"};

const Keys kLevel5 = {{"himitsu_lvl", 5},  {"next_lvl", 30},  {"get_medal_i", 25},
                      {"now_medal_i", 25}, {"lvl_up_ari", 1}, {"takara_get", 1}};

int count(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}
bool called(GameKit& kit, const std::string& call) {
  const auto& calls = kit.online.calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// What the circle did tick by tick from the click on.
struct CircleRun {
  Names laid;                  // blocks in the order they were laid
  std::vector<int> laid_tick;  // the tick of each
  Names born;                  // stairs in the order they were born
};

CircleRun watch_until_rest(GameKit& kit, int within) {
  CircleRun run;
  int tick = 0;
  rt::Clip* circle = nullptr;
  const bool rested = kit.until(
      [&] {
        ++tick;
        circle = kit.find(kCircle);
        if (!circle) return false;
        const std::string block = circle->get("block_name").to_text();
        if (!block.empty() && (run.laid.empty() || run.laid.back() != block)) {
          run.laid.push_back(block);
          run.laid_tick.push_back(tick);
        }
        const std::string trick = circle->get("trick_name").to_text();
        if (!trick.empty() && (run.born.empty() || run.born.back() != trick))
          run.born.push_back(trick);
        return circle->current_frame() == game::circle_frames::kEnd && !circle->is_playing();
      },
      within);
  EXPECT_TRUE(rested);
  return run;
}

// ---- the level-up to 6 --------------------------------------------------------------------

struct LevelUpCase {
  const char* name;
  bool egg_out;
};

class CircleLevelUp : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(CircleLevelUp, LaysBlocksLiftsTheNestBringsStairsAndSetsLevelSix) {
  const bool egg_out = GetParam().egg_out;
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, kLevel5);
  if (HasFatalFailure()) return;
  const endkit::Nest nest = endkit::add_nest(kit, receivers);
  ASSERT_TRUE(nest.nest && nest.body);
  rt::Clip* cube = kit.find("all_himitsu");
  if (egg_out) cube->set("tamago_chu", 1);
  const uint32_t score = kit.root().local_score;
  kit.sound.take_log();

  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(nest.nest->reached, Names{"mahouen_on"});
  rt::Clip* circle = kit.find(kCircle);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->get("block_array").as_list()->size(), 49u);  // every block registered
  EXPECT_EQ(circle->get("trick_array").as_list()->size(), 4u);
  for (const std::string& b : game::circle_block_names())
    EXPECT_FALSE(kit.find(kCircle + "." + b + ".block")->visible()) << b;

  const CircleRun run = watch_until_rest(kit, 200);
  EXPECT_EQ(run.laid, game::circle_block_names());
  ASSERT_EQ(run.laid_tick.size(), 49u);
  EXPECT_EQ(run.laid_tick.back() - run.laid_tick.front(), 48);  // one a tick
  EXPECT_EQ(nest.nest->reached, (Names{"mahouen_on", "su_up"}));
  EXPECT_EQ(nest.nest->rose_with, "b16_04_04");
  EXPECT_EQ(run.born, kStairsLastFirst);
  for (const std::string& b : game::circle_block_names())
    EXPECT_TRUE(kit.find(kCircle + "." + b + ".block")->visible()) << b;
  for (const std::string& s : kStairsLastFirst) EXPECT_TRUE(kit.find(kCircle + "." + s)->visible());

  // The ending.
  const auto log = kit.sound.take_log();
  EXPECT_EQ(count(log, "lv_up"), 5);  // four stairs and the glow
  EXPECT_EQ(count(log, "braboo"), 1);
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(6));
  EXPECT_EQ(medal(kit, "next_lvl"), Value(35));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(0));
  EXPECT_EQ(kit.root().local_himitsu_lvl, 6u);
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl6"), Value(1));
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl_max"), Value());
  EXPECT_EQ(kit.root().local_score, score + 1000);
  EXPECT_TRUE(called(kit, "GameService_UnlockAchievement achievement_ostrel_cube_lvl_max"));
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl"), "lvl_up");
  EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "on");
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "push_stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  EXPECT_EQ(kit.root().get("tweet_ok"), Value(0));  // no sharing
  EXPECT_EQ(nest.body->reached, egg_out ? Names{"mahouen_shoki"} : Names{});
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), egg_out ? "on_push" : "egg_stay");
  kit.ticks(30);
  EXPECT_EQ(label_of(kit, "panel_himitsu.medal_gauge"), "comp_stay");
  EXPECT_TRUE(kit.find("panel_himitsu.medal_gauge.m26")->visible());
  EXPECT_EQ(label_of(kit, kCircle), "t_on6");                 // it rests where it ended, once
  EXPECT_EQ(secretkit::frame_of(kit, kCircle + ".mmm"), 15);  // shone, resting lit
  EXPECT_EQ(label_of(kit, "all_himitsu.mahouen_kage"), "on_stay");
  EXPECT_EQ(count(kit.sound.take_log(), "braboo"), 0);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(MagicCircle, CircleLevelUp,
                         ::testing::Values(LevelUpCase{"NoEggOut", false},
                                           LevelUpCase{"EggOut", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rebuild --------------------------------------------------------------------------

// A circle made at level 6 stands built at once: blocks at "on_stay", stairs
// shown on their frame 20, glow and shadow lit; no score, no sound, no faults.
TEST(MagicCircle, ARebuiltLevelSixShowsTheCircleBuilt) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 6},
                     {"next_lvl", 35},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"takara_get", 1}});
  if (HasFatalFailure()) return;
  const uint32_t score = kit.root().local_score;
  EXPECT_EQ(label_of(kit, "all_himitsu.mahouen_kage"), "on_stay");
  const endkit::Nest nest = endkit::add_nest(kit, receivers);
  ASSERT_TRUE(nest.nest);
  kit.sound.take_log();
  nest.nest->goto_and_stop("mahouen_stay");  // as the nest's own rest at level 6
  rt::Clip* circle = kit.find(kCircle);
  ASSERT_TRUE(circle);
  kit.ticks(3);
  EXPECT_EQ(circle->current_label(), "lvl6_stay");
  EXPECT_FALSE(circle->is_playing());
  for (const std::string& b : game::circle_block_names()) {
    rt::Clip* block = kit.find(kCircle + "." + b);
    EXPECT_EQ(block->current_label(), "on_stay") << b;
    EXPECT_TRUE(block->child("block").get()->visible()) << b;
    EXPECT_EQ(block->child("block").get()->current_frame(), 7) << b;  // kind 6
  }
  for (const std::string& s : kStairsLastFirst) {
    EXPECT_TRUE(kit.find(kCircle + "." + s)->visible()) << s;
    EXPECT_EQ(kit.find(kCircle + "." + s)->current_frame(), 20) << s;
  }
  EXPECT_TRUE(circle->get("block_array").as_list()->empty());
  EXPECT_TRUE(circle->get("trick_array").as_list()->empty());
  EXPECT_EQ(label_of(kit, kCircle + ".mmm"), "on_stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.mahouen_kage"), "on_stay");
  EXPECT_TRUE(kit.sound.take_log().empty());
  EXPECT_EQ(kit.root().local_score, score);
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(6));
  EXPECT_EQ(medal(kit, "next_lvl"), Value(35));
  EXPECT_TRUE(nest.body->reached.empty());
  // The gauge shows the last medal's slot from level 6 on.
  EXPECT_TRUE(kit.find("panel_himitsu.medal_gauge.m26")->visible());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the pictures -------------------------------------------------------------------------

// The square fills block by block as it is laid; the stairs, the glow and
// the shadow each draw once they are out.
TEST(MagicCircle, PicturesShowTheLayingTheStairsTheGlowAndTheShadow) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, kLevel5);
  if (HasFatalFailure()) return;
  endkit::add_nest(kit, receivers);
  rt::Clip* shadow = kit.find("all_himitsu.mahouen_kage");
  ASSERT_TRUE(shadow);
  EXPECT_EQ(testkit::drawn_pixels(*shadow), 0);
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  rt::Clip* circle = kit.find(kCircle);
  rt::Clip* glow = kit.find(kCircle + ".mmm");
  ASSERT_TRUE(circle && glow);
  EXPECT_EQ(testkit::drawn_pixels(*glow), 0);
  auto blocks_drawn = [&] {
    int n = 0;
    for (const std::string& b : game::circle_block_names())
      n += testkit::drawn_pixels(*kit.find(kCircle + "." + b)) > 0;
    return n;
  };
  EXPECT_EQ(blocks_drawn(), 0);
  ASSERT_TRUE(kit.until([&] { return circle->get("block_name") != Value(""); }, 40));
  kit.ticks(8);  // a block shows a few ticks into its build
  for (int i = 0; i < 4; ++i) {
    const int before = blocks_drawn();
    kit.ticks(1);
    EXPECT_EQ(blocks_drawn(), before + 1) << "tick " << i;
  }
  ASSERT_TRUE(
      kit.until([&] { return circle->current_frame() >= game::circle_frames::kTrickBirth; }, 80));
  EXPECT_GT(testkit::drawn_pixels(*shadow), 0);
  ASSERT_TRUE(kit.until([&] { return kit.find(kCircle + ".kaidan_F_R")->visible(); }, 20));
  EXPECT_GT(testkit::drawn_pixels(*kit.find(kCircle + ".kaidan_F_R")), 0);
  ASSERT_TRUE(kit.until([&] { return glow->current_label() == "on"; }, 80));
  kit.ticks(2);
  EXPECT_GT(testkit::drawn_pixels(*glow), 0);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
