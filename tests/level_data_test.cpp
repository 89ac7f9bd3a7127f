// The level data beside the monster, in the real secret cube through real
// frames and real taps: the card's texts and backing, the overview of ten
// cards with its pointer, the blinking until the overview was first opened,
// the picker once every colour is full, and the reduced card below level 6.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "monster_kit.h"

using monsterkit::label;
using monsterkit::MonsterBench;
using monsterkit::text_of;
using rt::Value;
using secretkit::at_level;
using secretkit::Keys;

namespace {

// What a player can read off one card. Everything is kept as text, so that "Lvl.MAX" and "--/--"
// compare just like numbers do; backing is the frame label of the clip "beta".
struct CardLook {
  std::string level, max, exp, backing;
};

CardLook look_of(rt::Clip* card) {
  // The check keeps child() from being called on a card that does not exist.
  return {text_of(card, "now_lvl_txt"), text_of(card, "max_lvl_txt"), text_of(card, "next_lvl_txt"),
          label(card ? card->child("beta").get() : nullptr)};
}

// Reads the card once and uses EXPECT throughout, so one run reports every part that differs, each
// with the name of its case.
void expect_look(rt::Clip* card, const CardLook& want, const std::string& what) {
  const CardLook got = look_of(card);
  EXPECT_EQ(got.level, want.level) << what;
  EXPECT_EQ(got.max, want.max) << what;
  EXPECT_EQ(got.exp, want.exp) << what;
  EXPECT_EQ(got.backing, want.backing) << what;
}

// ---- the card of the shown colour ------------------------------------------------------------

struct CardCase {
  // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  Keys keys;
  const char* colour;
  CardLook look;
};

class LevelDataCard : public testing::TestWithParam<CardCase> {};

// The steps build on each other: the cube is entered with the saved keys and the colour, then the
// monster is shown, and only then are the card and its arrows brought out. The panel must rest at
// "on" before the card is read.
TEST_P(LevelDataCard, TextsAndBacking) {
  const CardCase& c = GetParam();
  MonsterBench b;
  b.enter(c.keys, c.colour);
  b.show_monster();
  b.show_card_and_arrows();
  ASSERT_EQ(label(b.panel()), "on");
  expect_look(b.card(), c.look, c.name);
  EXPECT_FALSE(b.card()->child("yazirushi").get()->visible());  // never on the shown card
  EXPECT_EQ(b.card()->get("ball_color"), Value(c.colour));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// The backing follows an order of precedence. A full colour reads "max" and a colour at level 0
// reads "kuro", both even while data_w_shoki is unset; only the colours in between blink with
// "tenmetsu" until it is 1 and then show "stay". Full depends on the colour: "ki" is full at 5,
// while "ao" at 5 still shows "/6" and 13/14. A stored level above the top, like 9 of 6, is shown
// as full.
INSTANTIATE_TEST_SUITE_P(
    LevelData, LevelDataCard,
    testing::Values(
        CardCase{"growing",
                 at_level(6, {{"normal_now_lvl", 2}, {"normal_now_exp", 4}, {"data_w_shoki", 1}}),
                 "normal",
                 {"Lvl.2", "/6", "4/6", "stay"}},
        CardCase{"blue_near_its_top",
                 at_level(6, {{"ao_now_lvl", 5}, {"ao_now_exp", 13}, {"data_w_shoki", 1}}),
                 "ao",
                 {"Lvl.5", "/6", "13/14", "stay"}},
        CardCase{"blinks_until_the_overview_was_opened",
                 at_level(6, {{"aka_now_lvl", 3}, {"aka_now_exp", 6}}),
                 "aka",
                 {"Lvl.3", "/6", "6/10", "tenmetsu"}},
        CardCase{"never_hatched_is_dark",
                 at_level(6, {{"momo_now_lvl", 0}}),
                 "momo",
                 {"Lvl.0", "/6", "0/1", "kuro"}},
        CardCase{"yellow_full_at_5",
                 at_level(6, {{"ki_now_lvl", 5}, {"ki_now_exp", 14}}),
                 "ki",
                 {"Lvl.MAX", "", "--/--", "max"}},
        CardCase{"restored_above_the_top_reads_full",
                 at_level(6, {{"normal_now_lvl", 9}}),
                 "normal",
                 {"Lvl.MAX", "", "--/--", "max"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the overview ----------------------------------------------------------------------------

TEST(LevelData, OverviewShowsEveryColourWithThePointerOnTheShownOne) {
  MonsterBench b;
  // data_w_shoki is left out so the card starts out blinking, and the colours not named here stay
  // at level 0. The four looks checked below thus cover a growing card, a full one, one with the
  // lower top of 5 and a dark one.
  b.enter(at_level(6, {{"murasaki_now_lvl", 2},
                       {"murasaki_now_exp", 3},
                       {"kuro_now_lvl", 5},
                       {"ki_now_lvl", 4},
                       {"ki_now_exp", 12}}),
          "murasaki");
  b.show_monster();
  b.show_card_and_arrows();
  ASSERT_EQ(label(b.card()->child("beta").get()), "tenmetsu");
  // Empties the log, so that the "p_push" found later can only come from this tap.
  b.kit.sound.take_log();
  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));
  EXPECT_EQ(label(b.panel()), "all");
  // Opening the overview is what stores the flag, and the card behind it stops blinking at once
  // although it is hidden.
  EXPECT_EQ(b.kit.root().S_medal().get("data_w_shoki"), Value(1));
  EXPECT_EQ(label(b.card()->child("beta").get()), "stay");
  EXPECT_FALSE(b.card()->visible());
  const auto sounds = b.kit.sound.take_log();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "p_push"), sounds.end());
  struct Want {
    const char* colour;
    CardLook look;
  };
  const Want wants[] = {{"murasaki", {"Lvl.2", "/6", "3/6", "stay"}},
                        {"kuro", {"Lvl.MAX", "", "--/--", "max"}},
                        {"ki", {"Lvl.4", "/5", "12/14", "stay"}},
                        {"normal", {"Lvl.0", "/6", "0/1", "kuro"}}};
  for (const Want& w : wants) expect_look(b.panel()->child(w.colour).get(), w.look, w.colour);
  for (const game::EggColour& c : game::egg_colours()) {
    rt::Clip* card = b.panel()->child(c.key).get();
    ASSERT_NE(card, nullptr) << c.key;
    // One side is made a std::string so that the texts are compared and not two pointers. Only the
    // shown colour's card may have its pointer visible, which the check holds for the other cards
    // too.
    EXPECT_EQ(card->child("yazirushi").get()->visible(), std::string(c.key) == "murasaki") << c.key;
    // Laid out on the stage, inside it, whatever holds the panel.
    const rt::Point at = card->local_to_global({0, 0});
    EXPECT_GT(at.x, 40);
    EXPECT_LT(at.x, 440);
    EXPECT_GT(at.y, 150);
    EXPECT_LT(at.y, 620);
  }
  // Back to the card, which the overview left as it was.
  ASSERT_TRUE(b.tap(b.panel()->child("all_off_btn").get()));
  EXPECT_EQ(label(b.panel()), "on");
  EXPECT_TRUE(b.card()->visible());
  expect_look(b.card(), {"Lvl.2", "/6", "3/6", "stay"}, "back on the card");
  // And open again: the button was armed anew.
  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));
  EXPECT_EQ(label(b.panel()), "all");
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// The blinking lasts until the overview was opened once, over restarts.
TEST(LevelData, BlinkingStopsForGoodOnceTheOverviewWasOpened) {
  // The flag is part of the saved keys, so starting a new bench with it at 1 stands for a restart
  // after the overview was opened.
  for (const int opened : {0, 1}) {
    MonsterBench b;
    b.enter(at_level(6, {{"normal_now_lvl", 2}, {"data_w_shoki", opened}}), "normal");
    b.show_monster();
    b.show_card_and_arrows();
    rt::Clip* beta = b.card()->child("beta").get();
    b.kit.ticks(60);  // past the end of a blink: it loops
    EXPECT_EQ(label(beta), opened ? "stay" : "tenmetsu") << opened;
    // The label alone would not show a frozen blink: the blinking backing must still be playing,
    // the steady one must be stopped.
    EXPECT_EQ(beta->is_playing(), !opened) << opened;
  }
}

// ---- the picker ------------------------------------------------------------------------------

Keys all_full() {
  // Puts every colour at its own top, since tops differ: "ki_now_lvl" becomes 5 and
  // "normal_now_lvl" 6. emplace does not replace a key that at_level has already set.
  Keys k = at_level(6);
  for (const game::EggColour& c : game::egg_colours())
    k.emplace(std::string(c.key) + "_now_lvl", c.top);
  return k;
}

TEST(LevelData, PickerShowsThePickedMonsterFromItsFirstForm) {
  MonsterBench b;
  b.enter(all_full(), "normal");
  // The picker depends on this count: with all ten colours full the same button leads to "comp",
  // where the overview test got "all".
  ASSERT_EQ(b.kit.root().S_medal().get("ball_max_i"), Value(10));
  b.show_monster();
  b.show_card_and_arrows();
  // The monster starts on its highest form, frame 6. The return to frame 1 further down is
  // therefore the work of the pick and not simply where it began.
  ASSERT_EQ(b.ppp()->current_frame(), 6);
  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));
  ASSERT_EQ(label(b.panel()), "comp");
  for (const game::EggColour& c : game::egg_colours()) {
    rt::Clip* p = b.panel()->child(c.key).get();
    ASSERT_NE(p, nullptr) << c.key;
    EXPECT_EQ(label(p), c.key);
  }
  b.kit.sound.take_log();
  // Each colour in the picker has a button of its own, with the same name as the panel's button
  // that opened it, so it must be looked up inside the colour's clip.
  ASSERT_TRUE(b.tap(b.panel()->child("kuro").child("all_on_btn").get()));
  EXPECT_EQ(b.cube->get("ball_color"), Value("kuro"));
  EXPECT_EQ(label(b.monster), "kuro");
  EXPECT_EQ(b.ppp()->class_name(), "_10黒all_747");
  EXPECT_EQ(b.ppp()->current_frame(), 1);
  EXPECT_EQ(label(b.panel()), "on");
  // The card follows the form on show and not the saved level: "kuro" is stored as full, yet its
  // first form reads "Lvl.1" of "/5".
  EXPECT_EQ(text_of(b.card(), "now_lvl_txt"), "Lvl.1");
  EXPECT_EQ(text_of(b.card(), "max_lvl_txt"), "/5");
  EXPECT_EQ(label(b.card()->child("data_you").get()), "kuro");
  const auto sounds = b.kit.sound.take_log();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "egg_go"), sounds.end());
  // The picked colour pages as its own.
  ASSERT_TRUE(b.page("uuu"));
  EXPECT_EQ(b.ppp()->current_frame(), 2);
  EXPECT_EQ(text_of(b.card(), "now_lvl_txt"), "Lvl.2");
  // Paging wraps around. From form 2 the first "ddd" goes to 1 and the second to 5, the top of
  // "kuro"; the six forms of the colour shown before no longer count.
  ASSERT_TRUE(b.page("ddd"));
  ASSERT_TRUE(b.page("ddd"));
  EXPECT_EQ(b.ppp()->current_frame(), 5);
  EXPECT_EQ(text_of(b.card(), "now_lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// Picking the colour already shown starts it over from its first form too.
TEST(LevelData, PickingTheShownColourStartsOver) {
  MonsterBench b;
  b.enter(all_full(), "shiro");
  b.show_monster();
  b.show_card_and_arrows();
  // Without this check frame 1 at the end would prove nothing, as the colour itself does not
  // change in this test.
  ASSERT_EQ(b.ppp()->current_frame(), 6);
  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));
  ASSERT_TRUE(b.tap(b.panel()->child("shiro").child("all_on_btn").get()));
  EXPECT_EQ(b.ppp()->current_frame(), 1);
  EXPECT_EQ(text_of(b.card(), "now_lvl_txt"), "Lvl.1");
  // "shiro" has its top at 6, so the first form reads "/6" here where "kuro" had "/5".
  EXPECT_EQ(text_of(b.card(), "max_lvl_txt"), "/6");
}

// ---- the reduced card ------------------------------------------------------------------------

TEST(LevelData, ReducedCardNeverShowsAboveLevel3) {
  // Pairs of stored level and text on the card. Up to 3 the stored level is shown as it is; 5 is
  // held at "Lvl.3".
  const std::pair<int, const char*> cases[] = {
      {0, "Lvl.0"}, {2, "Lvl.2"}, {3, "Lvl.3"}, {5, "Lvl.3"}};
  for (const auto& [stored, text] : cases) {
    MonsterBench b;
    // himitsu_lvl is 5 here, one below the level at which the full card of the tests above is
    // used.
    b.enter({{"himitsu_lvl", 5}, {"next_lvl", 30}, {"daidai_now_lvl", stored}}, "daidai");
    b.show_monster();
    // Sends the panel straight to the reduced card's label instead of going through
    // show_card_and_arrows().
    b.panel()->goto_and_stop("on0");
    EXPECT_EQ(text_of(b.panel()->child("lvl_data_mikan").get(), "now_lvl_txt"), text) << stored;
    // Only the shown colour has its reduced card on the panel; the clip asked for here must not
    // have been made.
    EXPECT_EQ(b.panel()->child("lvl_data_org").get(), nullptr);
    EXPECT_EQ(b.kit.stage->table_faults, 0);
  }
}

}  // namespace
