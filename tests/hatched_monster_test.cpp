// Eggs played as a player plays them, in the real cube: the egg button, the
// bird, the route it picks and the hatch in the real nest; then the real
// monster at the new level with its card, and the next egg bringing the
// monster anew, below the circle and at it. At the circle the real arrows page
// it on the real nest.

#include <gtest/gtest.h>

#include <string>

#include "nest_kit.h"
#include "runtime/text_field.h"
#include "secret/nest.h"

namespace {

using nestkit::hatch_over;
using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using testkit::GameKit;

constexpr const char* kMonster = "all_himitsu.su.ttt.monster";

struct PlayedCase {
  std::string name;
  int himitsu;
  int lvl, exp;  // stored for every colour, so any route's recolouring hatches alike
  uint64_t seed;
  int level;  // the hatched colour's level after each of the two eggs
};

std::string text(GameKit& kit, const std::string& path) {
  auto* t = dynamic_cast<rt::TextField*>(kit.find(path));
  return t ? t->text() : "(no text)";
}

// The egg button, then the whole flight and hatch.
void play_egg(GameKit& kit) {
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  ASSERT_TRUE(kit.until([&] { return hatch_over(kit); }, 4000));
}

// The monster of the hatched colour at the form of its level, and its card.
void expect_monster_and_card(GameKit& kit, const PlayedCase& c) {
  const std::string colour = kit.find("all_himitsu")->get("ball_color").to_text();
  SCOPED_TRACE(colour);
  EXPECT_EQ(medal(kit, colour + "_now_lvl"), Value(c.level));
  rt::Clip* monster = kit.find(kMonster);
  ASSERT_TRUE(monster);
  EXPECT_EQ(monster->current_label(), colour);
  rt::Clip* forms = monster->child("ppp").get();
  ASSERT_TRUE(forms);
  EXPECT_EQ(forms->current_frame(), c.level);
  EXPECT_TRUE(forms->visible());
  const std::string lvl = "Lvl." + std::to_string(c.level);
  if (c.himitsu < 6) {
    EXPECT_EQ(label_of(kit, std::string(kMonster) + ".lvl_data"), "on0");
    EXPECT_EQ(text(kit, std::string(kMonster) + ".lvl_data.lvl_data_mikan.now_lvl_txt"), lvl);
    return;
  }
  const std::string card = std::string(kMonster) + ".lvl_data.lvl_data_org";
  const std::string max = kit.root().get(colour + "_max_lvl").to_text();
  const std::string next =
      kit.root().get(colour + "_lvl" + std::to_string(c.level + 1) + "_exp").to_text();
  EXPECT_EQ(label_of(kit, std::string(kMonster) + ".lvl_data"), "on");
  EXPECT_EQ(text(kit, card + ".now_lvl_txt"), lvl);
  EXPECT_EQ(text(kit, card + ".max_lvl_txt"), "/" + max);
  EXPECT_EQ(text(kit, card + ".next_lvl_txt"),
            medal(kit, colour + "_now_exp").to_text() + "/" + next);
  EXPECT_EQ(label_of(kit, std::string(kMonster) + ".yazirushi"), "on");
}

// An arrow tapped on the real nest: the nest body's browse step pages the form
// and writes the card.
void page(GameKit& kit, const char* arrow, int form, const std::string& level_text,
          const std::string& max_text) {
  SCOPED_TRACE(arrow);
  ASSERT_TRUE(kit.click(std::string(kMonster) + ".yazirushi." + arrow));
  rt::Clip* body = nestkit::body(kit);
  ASSERT_TRUE(kit.until([&] { return body->current_frame() == 215; }, 40));
  EXPECT_EQ(kit.find(std::string(kMonster) + ".ppp")->current_frame(), form);
  const std::string card = std::string(kMonster) + ".lvl_data.lvl_data_org";
  EXPECT_EQ(text(kit, card + ".now_lvl_txt"), level_text);
  EXPECT_EQ(text(kit, card + ".max_lvl_txt"), max_text);
}

Keys every_colour_at(int himitsu, int lvl, int exp) {
  Keys keys = {{"himitsu_lvl", himitsu}, {"next_lvl", 30}, {"get_medal_i", 25},
               {"now_medal_i", 25},      {"key_get", 1},   {"takara_get", 1}};
  for (const char* colour : game::kEggColours) {
    keys[std::string(colour) + "_now_lvl"] = lvl;
    keys[std::string(colour) + "_now_exp"] = exp;
  }
  return keys;
}

class PlayedEgg : public ::testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedEgg, ShowsTheMonsterAndItsCard) {
  const PlayedCase& c = GetParam();
  testkit::GameKitOptions options;
  options.seed = c.seed;
  GameKit kit(options);
  enter_secret(kit, every_colour_at(c.himitsu, c.lvl, c.exp));
  if (HasFatalFailure()) return;
  EXPECT_EQ(kit.find(kMonster), nullptr);  // no monster before the first hatch
  play_egg(kit);
  if (HasFatalFailure()) return;
  expect_monster_and_card(kit, c);
  if (HasFatalFailure()) return;

  // The next egg clears the nest; its hatch brings the monster anew.
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(kit.find(kMonster), nullptr);
  ASSERT_TRUE(kit.until([&] { return hatch_over(kit); }, 4000));
  expect_monster_and_card(kit, c);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// One EXP point takes level 1 with 2 EXP to level 2, and a second egg keeps any
// colour there, whichever route the bird picks and whatever colour it gives. At
// the circle a colour never hatched jumps to level 4 and the next egg keeps it there.
INSTANTIATE_TEST_SUITE_P(Nest, PlayedEgg,
                         ::testing::Values(PlayedCase{"Seed1", 5, 1, 2, 1, 2},
                                           PlayedCase{"Seed4", 5, 1, 2, 4, 2},
                                           PlayedCase{"Seed9", 5, 1, 2, 9, 2},
                                           PlayedCase{"AtTheCircleSeed2", 6, 0, 0, 2, 4},
                                           PlayedCase{"AtTheCircleSeed7", 6, 0, 0, 7, 4}),
                         [](const auto& info) { return info.param.name; });

// At the circle a colour never hatched jumps to level 4 and its card shows the
// EXP toward 5; the arrows tapped on the real nest page the form and the card,
// and the next egg's hatch shows the monster anew at its level.
TEST(PlayedEggAtTheCircle, CardAndArrowsOnTheRealNest) {
  GameKit kit;
  enter_secret(kit, every_colour_at(6, 0, 0));
  if (HasFatalFailure()) return;
  const PlayedCase at_four{"", 6, 0, 0, 0, 4};
  for (const char* colour : {"ki", "normal"}) {
    SCOPED_TRACE(colour);
    nestkit::hatch(kit, colour);
    if (HasFatalFailure()) return;
    expect_monster_and_card(kit, at_four);
    const std::string max = "/" + kit.root().get(std::string(colour) + "_max_lvl").to_text();
    page(kit, "uuu", 1, "Lvl.1", max);
    page(kit, "ddd", 4, "Lvl.4", max);
    page(kit, "ddd", 3, "Lvl.3", max);
    if (HasFatalFailure()) return;
    nestkit::body(kit)->goto_and_play("reset");
    ASSERT_TRUE(kit.until([&] { return label_of(kit, "all_himitsu.su.ttt") == "on_stay"; }, 60));
    EXPECT_EQ(kit.find(kMonster), nullptr);
  }
  // Yellow again: EXP 11 of 14 at level 4.
  nestkit::hatch(kit, "ki");
  if (HasFatalFailure()) return;
  expect_monster_and_card(kit, at_four);
  EXPECT_EQ(medal(kit, "ki_now_exp"), Value(11));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
