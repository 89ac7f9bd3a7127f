// The monster in the real secret cube through real frames: the form a stored
// level shows, the marks and achievements of each showing, blue and black
// topping out in either order, the browse arrows tapped as a player would, and
// the forms' own animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "monster_kit.h"
#include "runtime/trace.h"

using monsterkit::label;
using monsterkit::MonsterBench;
using monsterkit::text_of;
using rt::Value;
using secretkit::at_level;
using secretkit::Keys;

namespace {

// ---- the form shown, with its mark and achievement --------------------------------------

struct ShowCase {
  const char* name;
  Keys keys;
  const char* colour;
  int form;
  const char* mark;         // the mark scored by the showing, or ""
  const char* achievement;  // unlocked by it, or ""
};

class MonsterShows : public testing::TestWithParam<ShowCase> {};

TEST_P(MonsterShows, FormMarkAndAchievement) {
  const ShowCase& c = GetParam();
  MonsterBench b;
  b.enter(c.keys, c.colour);
  const double before = b.score();
  const size_t calls = b.kit.online.calls.size();
  b.show_monster();
  ASSERT_NE(b.ppp(), nullptr);
  EXPECT_EQ(b.ppp()->class_name(), game::egg_colour(c.colour)->monster_class);
  EXPECT_EQ(label(b.monster), c.colour);
  EXPECT_EQ(b.ppp()->current_frame(), c.form);
  EXPECT_FALSE(b.ppp()->is_playing());
  EXPECT_EQ(b.monster->get("shoki"), Value(0));
  // Only the form reached scores: none below it, and frame 1 never.
  for (int f = 1; f <= game::egg_colour(c.colour)->top; ++f) {
    const std::string key = "s_" + std::string(c.colour) + std::to_string(f);
    EXPECT_EQ(b.mark(key) == Value(1), key == c.mark) << key;
  }
  EXPECT_EQ(b.score() - before, *c.mark ? 50 : 0);
  std::vector<std::string> unlocked(b.kit.online.calls.begin() + calls, b.kit.online.calls.end());
  std::erase_if(unlocked,
                [](const std::string& s) { return s.find("Unlock") == std::string::npos; });
  EXPECT_EQ(unlocked, *c.achievement
                          ? std::vector<std::string>{std::string("GameService_UnlockAchievement ") +
                                                     c.achievement}
                          : std::vector<std::string>{});
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Monster, MonsterShows,
    testing::Values(
        ShowCase{"first_normal_is_born", at_level(6, {{"normal_now_lvl", 1}}), "normal", 1, "", ""},
        ShowCase{"normal_at_4", at_level(6, {{"normal_now_lvl", 4}}), "normal", 4, "s_normal4", ""},
        ShowCase{"normal_tops_out", at_level(6, {{"normal_now_lvl", 6}}), "normal", 6, "s_normal6",
                 "achievement_pink_egg_lvl_max"},
        ShowCase{"yellow_tops_out_at_5", at_level(6, {{"ki_now_lvl", 5}}), "ki", 5, "s_ki5",
                 "achievement_yellow_egg_lvl_max"},
        ShowCase{"black_restored_above_top", at_level(6, {{"kuro_now_lvl", 8}}), "kuro", 5,
                 "s_kuro5", "achievement_black_egg_lvl_max"},
        ShowCase{"never_hatched_rests_on_form_1", at_level(6, {{"aka_now_lvl", 0}}), "aka", 1, "",
                 ""},
        ShowCase{"below_level_6_a_restored_5_shows_3",
                 {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"momo_now_lvl", 5}},
                 "momo",
                 3,
                 "s_momo3",
                 ""},
        ShowCase{"stone_at_2_sparkles", at_level(6, {{"sekika_now_lvl", 2}}), "sekika", 2,
                 "s_sekika2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first call of load_F after the monster's frame 1 sets the form; the
// end of "non" reads the store again.
TEST(Monster, SetsTheFormOnceUntilItComesBack) {
  MonsterBench b;
  b.enter(at_level(6, {{"normal_now_lvl", 4}, {"aka_now_lvl", 5}}), "normal");
  b.show_monster();
  ASSERT_EQ(b.ppp()->current_frame(), 4);
  b.monster->goto_and_stop("aka");
  EXPECT_EQ(b.ppp()->class_name(), "_04赤all_699");
  EXPECT_EQ(b.ppp()->current_frame(), 1);
  EXPECT_FALSE(b.ppp()->is_playing());
  b.monster->goto_and_stop("normal");
  EXPECT_EQ(b.ppp()->current_frame(), 1);
  // A jump step saved a new level; the monster leaves and shows itself anew.
  b.kit.root().S_medal().set("normal_now_lvl", 5);
  b.monster->goto_and_play("non");
  ASSERT_TRUE(b.kit.until([&] { return label(b.monster) == "normal"; }, 40));
  EXPECT_EQ(b.ppp()->current_frame(), 5);
  EXPECT_EQ(b.mark("s_normal5"), Value(1));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// ---- blue and black ------------------------------------------------------------------------

struct PairCase {
  const char* name;
  Keys before;  // at the visit's start
  Keys saved;   // what the hatch saves before the monster shows
  const char* colour;
  Value ok;
};

class BlueAndBlack : public testing::TestWithParam<PairCase> {};

TEST_P(BlueAndBlack, TheSecondToTopOutSetsTheFlag) {
  const PairCase& c = GetParam();
  MonsterBench b;
  b.enter(at_level(6, c.before), c.colour);
  ASSERT_EQ(b.kit.root().S_medal().get("ao_kuro_ok"), Value(0));
  for (const auto& [k, v] : c.saved) b.kit.root().save_F("S_medal", k, v);
  b.show_monster();
  EXPECT_EQ(b.kit.root().S_medal().get("ao_kuro_ok"), c.ok);
}

INSTANTIATE_TEST_SUITE_P(Monster, BlueAndBlack,
                         testing::Values(PairCase{"black_full_then_blue_tops",
                                                  {{"kuro_now_lvl", 5}, {"ao_now_lvl", 5}},
                                                  {{"ao_now_lvl", 6}},
                                                  "ao",
                                                  Value(1)},
                                         PairCase{"blue_full_then_black_tops",
                                                  {{"ao_now_lvl", 6}, {"kuro_now_lvl", 4}},
                                                  {{"kuro_now_lvl", 5}},
                                                  "kuro",
                                                  Value(1)},
                                         PairCase{"blue_tops_first",
                                                  {{"kuro_now_lvl", 4}, {"ao_now_lvl", 5}},
                                                  {{"ao_now_lvl", 6}},
                                                  "ao",
                                                  Value(0)},
                                         PairCase{"black_tops_first",
                                                  {{"ao_now_lvl", 5}, {"kuro_now_lvl", 4}},
                                                  {{"kuro_now_lvl", 5}},
                                                  "kuro",
                                                  Value(0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- browsing with the arrows ----------------------------------------------------------------

struct Step {
  const char* arrow;
  int form;
  const char* level_text;
  const char* max_text;
};

struct BrowseCase {
  const char* name;
  Keys keys;
  const char* colour;
  int shown;  // before the first step
  std::vector<Step> steps;
};

class MonsterBrowse : public testing::TestWithParam<BrowseCase> {};

TEST_P(MonsterBrowse, ArrowsPageTheFormsAndTheCard) {
  const BrowseCase& c = GetParam();
  MonsterBench b;
  b.enter(c.keys, c.colour);
  b.show_monster();
  b.show_card_and_arrows();
  ASSERT_EQ(b.ppp()->current_frame(), c.shown);
  std::set<int> seen{c.shown};
  for (const Step& s : c.steps) {
    b.kit.sound.take_log();
    ASSERT_TRUE(b.page(s.arrow)) << s.arrow;
    EXPECT_EQ(b.body->get("houkou"), Value(s.arrow));
    EXPECT_EQ(b.ppp()->current_frame(), s.form) << s.arrow;
    EXPECT_EQ(text_of(b.card(), "now_lvl_txt"), s.level_text);
    EXPECT_EQ(text_of(b.card(), "max_lvl_txt"), s.max_text);
    const auto sounds = b.kit.sound.take_log();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "f_push"), sounds.end());
    seen.insert(s.form);
  }
  // Each form from 2 scored once, however often it showed.
  const double scored = b.kit.root().S_iroiro().get("score_i").to_number();
  for (int f : seen)
    EXPECT_EQ(b.mark("s_" + std::string(c.colour) + std::to_string(f)) == Value(1), f >= 2) << f;
  b.show_monster();  // showing them all again scores nothing more
  b.show_card_and_arrows();
  for (const Step& s : c.steps) ASSERT_TRUE(b.page(s.arrow));
  EXPECT_EQ(b.kit.root().S_iroiro().get("score_i").to_number(), scored);
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Monster, MonsterBrowse,
                         testing::Values(BrowseCase{"level_4_wraps_both_ways",
                                                    at_level(6, {{"normal_now_lvl", 4}}),
                                                    "normal",
                                                    4,
                                                    {{"uuu", 1, "Lvl.1", "/6"},
                                                     {"uuu", 2, "Lvl.2", "/6"},
                                                     {"ddd", 1, "Lvl.1", "/6"},
                                                     {"ddd", 4, "Lvl.4", "/6"},
                                                     {"ddd", 3, "Lvl.3", "/6"}}},
                                         BrowseCase{"full_yellow_reads_max_at_its_top",
                                                    at_level(6, {{"ki_now_lvl", 5}}),
                                                    "ki",
                                                    5,
                                                    {{"uuu", 1, "Lvl.1", "/5"},
                                                     {"ddd", 5, "Lvl.MAX", ""},
                                                     {"ddd", 4, "Lvl.4", "/5"}}},
                                         BrowseCase{"black_restored_above_top",
                                                    at_level(6, {{"kuro_now_lvl", 9}}),
                                                    "kuro",
                                                    5,
                                                    {{"uuu", 1, "Lvl.1", "/5"},
                                                     {"ddd", 5, "Lvl.MAX", ""}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The top form unlocks its achievement at every showing, the browse's too.
TEST(Monster, TopFormUnlocksAtEveryShowing) {
  MonsterBench b;
  b.enter(at_level(6, {{"ki_now_lvl", 5}}), "ki");
  b.show_monster();
  b.show_card_and_arrows();
  for (const char* arrow : {"uuu", "ddd", "uuu", "ddd"}) ASSERT_TRUE(b.page(arrow));
  EXPECT_EQ(b.unlocks("achievement_yellow_egg_lvl_max"), 3);
}

// Until the hatch end shows them the arrows have no buttons to press.
TEST(Monster, ArrowsAtRestHaveNoButtons) {
  MonsterBench b;
  b.enter(at_level(6, {{"normal_now_lvl", 3}}), "normal");
  b.show_monster();
  EXPECT_EQ(label(b.arrows()), "stay");
  EXPECT_EQ(b.arrows()->child("ddd").get(), nullptr);
  EXPECT_EQ(b.arrows()->child("uuu").get(), nullptr);
}

// ---- the forms' animations through real frames -----------------------------------------------

// The grown form pops in and starts its mouth, which makes the eyes grin and
// then sets them looking about: blinks come, and now and then the mouth again.
TEST(MonsterForms, GrownFormsMouthLeadsTheEyes) {
  MonsterBench b;
  b.enter(at_level(6, {{"aka_now_lvl", 5}}), "aka");
  b.show_monster();
  rt::Clip* form = b.ppp()->child("mmm").get();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->class_name(), "lvl5_751");
  rt::Clip* mouth = form->child("kuchi").get();
  rt::Clip* eyes = form->child("me").get();
  EXPECT_EQ(label(eyes), "");  // waiting on frame 1
  ASSERT_TRUE(b.kit.until([&] { return label(mouth) == "on"; }, 30));
  // The mouth's next turn is a draw of 1 in 10 on the eyes' events, a few hundred
  // frames apart: watch until it came and the eyes blinked, however the draws fall.
  std::vector<std::string> eye_labels;
  int mouths = 0, kakuritsu_low = 50;
  std::string mouth_was = "on";
  const bool both = b.kit.until(
      [&] {
        const std::string l = label(eyes);
        if (!l.empty() && (eye_labels.empty() || eye_labels.back() != l)) eye_labels.push_back(l);
        if (label(mouth) == "on" && mouth_was == "stay") ++mouths;
        mouth_was = label(mouth);
        kakuritsu_low = std::min(kakuritsu_low, eyes->get("kakuritsu").to_int());
        return mouths >= 1 &&
               std::find(eye_labels.begin(), eye_labels.end(), "mabataki") != eye_labels.end();
      },
      60000);
  ASSERT_TRUE(both) << mouths << " mouths, eyes " << eye_labels.size();
  ASSERT_GE(eye_labels.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(eye_labels.begin(), eye_labels.begin() + 3),
            (std::vector<std::string>{"nya_on", "nya_off", "stay"}));
  EXPECT_LT(kakuritsu_low, 50);
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// The walking white form steps out from the middle with its feet going, and
// the feet rest whenever it stands at a side.
TEST(MonsterForms, WhiteTopFormWalksOnItsFeet) {
  MonsterBench b;
  b.enter(at_level(6, {{"shiro_now_lvl", 6}}), "shiro");
  b.show_monster();
  rt::Clip* walker = b.ppp()->child("mmm").get();
  ASSERT_NE(walker, nullptr);
  ASSERT_EQ(walker->class_name(), "lvl6_白_694");
  rt::Clip* feet = walker->child("ashi").get();
  ASSERT_TRUE(b.kit.until([&] { return walker->current_frame() > 33; }, 40));
  EXPECT_TRUE(label(walker) == "go_L" || label(walker) == "go_R") << label(walker);
  EXPECT_TRUE(feet->is_playing());
  std::set<std::string> places;
  for (int i = 0; i < 4000; ++i) {
    b.kit.ticks(1);
    const std::string at = label(walker);
    places.insert(at);
    if (at == "be_L" || at == "be_R") {
      ASSERT_EQ(label(feet), "stay") << at;
    }
    const int f = walker->current_frame();
    const bool walking = (f >= 40 && f < 78) || (f >= 85 && f < 117) || (f >= 121 && f < 156) ||
                         (f >= 163 && f < 198);
    if (walking) {
      ASSERT_TRUE(feet->is_playing()) << at << " " << f;
    }
  }
  EXPECT_TRUE(places.count("be_L") || places.count("be_R"));
  EXPECT_TRUE(places.count("go_L_modoru") || places.count("go_R_modoru"));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// The sparkle of a level-2 form loops on the stage and rests off it.
TEST(MonsterForms, SparkleLoopsOnlyOnTheStage) {
  MonsterBench b;
  b.enter(at_level(6, {{"ki_now_lvl", 2}}), "ki");
  b.show_monster();
  rt::Clip* kiran = b.ppp()->child("kiran").get();
  ASSERT_NE(kiran, nullptr);
  ASSERT_TRUE(b.kit.until([&] { return kiran->current_frame() == 29; }, 40));
  b.kit.ticks(1);
  EXPECT_EQ(kiran->current_frame(), 1);
  EXPECT_TRUE(kiran->is_playing());
  auto loose = b.kit.stage->make_clip(game::monster_cls::kSparkle);
  loose->goto_and_play(30);
  EXPECT_EQ(loose->current_frame(), 30);
  EXPECT_FALSE(loose->is_playing());
}

}  // namespace

namespace {

// A ball colour that is no colour key, or an unknown browse direction, is traced
// and changes nothing.
TEST(Monster, BadColourOrDirectionIsTracedNotShown) {
  MonsterBench b;
  b.enter(at_level(6, {{"normal_now_lvl", 3}}), "violet");
  std::vector<std::string> lines;
  auto previous = rt::set_trace_sink([&](std::string_view l) { lines.emplace_back(l); });
  b.show_monster();
  EXPECT_EQ(b.monster->current_frame(), 1);
  EXPECT_EQ(b.ppp(), nullptr);
  b.cube->set("ball_color", "normal");
  b.monster->goto_and_stop("non");
  b.monster->goto_and_play(79);
  b.kit.ticks(2);
  ASSERT_EQ(b.ppp()->current_frame(), 3);
  b.monster->browse_F("sideways");
  EXPECT_EQ(b.ppp()->current_frame(), 3);
  rt::set_trace_sink(std::move(previous));
  auto names = [&](const char* what) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(names("violet"));
  EXPECT_TRUE(names("sideways"));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

}  // namespace
