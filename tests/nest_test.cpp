// The nest's hatch through real frames, from store presets: levels, EXP, the
// EXP text, the score and the level-up bursts; the full completion; the magic
// circle ending while an egg is out.

#include "secret/nest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nest_kit.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"

namespace {

using nestkit::count;
using nestkit::exp_text;
using nestkit::hatch;
using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using testkit::GameKit;

Keys at_level(int himitsu) {
  return {{"himitsu_lvl", himitsu}, {"next_lvl", 30}, {"get_medal_i", 25}, {"now_medal_i", 25}};
}

using Forms = std::vector<int>;

struct HatchCase {
  std::string name;
  int himitsu;
  std::string colour;
  int lvl, exp;          // stored before
  int new_lvl, new_exp;  // stored after
  std::string text;      // the EXP text, "" for none
  uint32_t score;        // the hatch's own
  int bursts;
  int ball_max_i;  // after; the cube's build counts the full colours first
  int form;        // the monster's form when the hatch ends
  Forms marks;     // the forms whose first showing the hatch marks, in the colour
};

const HatchCase kHatches[] = {
    // The first hatch of a colour is its birth: form 1, which marks nothing.
    {"FirstNormalEgg", 5, "normal", 0, 0, 1, 1, "EXP+1", 10, 0, 0, 1, {}},
    {"LevelUpBelowTheCap", 5, "aka", 1, 2, 2, 3, "EXP+1", 10, 1, 0, 2, {2}},
    {"HeldAtThreeBelowTheCircle", 5, "aka", 3, 6, 3, 6, "", 5, 0, 0, 3, {3}},
    // Each jump step shows the monster at the level it saved.
    {"JumpFromZero", 6, "normal", 0, 0, 4, 10, "EXP+10", 100, 4, 0, 4, {2, 3, 4}},
    {"JumpFromThree", 6, "ki", 3, 6, 4, 10, "EXP+4", 40, 1, 0, 4, {4}},
    {"OnePointAtTheCircle", 6, "normal", 4, 10, 4, 11, "EXP+1", 10, 0, 0, 4, {4}},
    {"YellowTopsAtFive", 6, "ki", 4, 13, 5, 14, "EXP+1", 10, 1, 1, 5, {5}},
    {"BlackTopsAtFive", 6, "kuro", 4, 11, 5, 12, "EXP+1", 10, 1, 1, 5, {5}},
    {"FullYellowGainsNothing", 6, "ki", 5, 14, 5, 14, "", 5, 0, 1, 5, {5}},
    // A restore may leave more EXP than the level holds: the jump keeps it.
    {"RestoredExpAboveTheJump", 6, "aka", 1, 12, 4, 12, "EXP+0", 5, 3, 0, 4, {2, 3, 4}},
    // A level above the top reads as full and stays as stored.
    {"RestoredLevelAboveTheTop", 6, "ki", 9, 20, 9, 20, "", 5, 0, 1, 5, {5}},
};

// The once-only marks of the monster's forms that are set, as (colour, form).
std::set<std::pair<std::string, int>> form_marks(GameKit& kit) {
  std::set<std::pair<std::string, int>> set;
  for (const char* colour : game::kEggColours)
    for (int f = 1; f <= 6; ++f)
      if (kit.root().S_iroiro().get("s_" + std::string(colour) + std::to_string(f)) == Value(1))
        set.emplace(colour, f);
  return set;
}

uint32_t mark_points(GameKit& kit) { return kit.root().get("ten_mons_lvl_up").to_uint(); }

class Hatch : public ::testing::TestWithParam<HatchCase> {};

TEST_P(Hatch, GivesTheTablesExperience) {
  const HatchCase& c = GetParam();
  GameKit kit;
  Keys keys = at_level(c.himitsu);
  keys[c.colour + "_now_lvl"] = c.lvl;
  keys[c.colour + "_now_exp"] = c.exp;
  enter_secret(kit, keys);
  if (HasFatalFailure()) return;
  const uint32_t score = kit.root().local_score;
  ASSERT_TRUE(form_marks(kit).empty());
  kit.sound.take_log();
  hatch(kit, c.colour);
  if (HasFatalFailure()) return;
  const auto sounds = kit.sound.take_log();
  EXPECT_EQ(medal(kit, c.colour + "_now_lvl"), Value(c.new_lvl));
  EXPECT_EQ(medal(kit, c.colour + "_now_exp"), Value(c.new_exp));
  EXPECT_EQ(exp_text(kit), c.text);
  // The hatch's own score, and the monster's marks for the forms it showed.
  std::set<std::pair<std::string, int>> marks;
  for (int f : c.marks) marks.emplace(c.colour, f);
  EXPECT_EQ(form_marks(kit), marks);
  EXPECT_EQ(kit.root().local_score - score, c.score + c.marks.size() * mark_points(kit));
  rt::Clip* monster = kit.find("all_himitsu.su.ttt.monster");
  ASSERT_TRUE(monster);
  EXPECT_EQ(monster->current_label(), c.colour);
  rt::Clip* forms = monster->child("ppp").get();
  ASSERT_TRUE(forms);
  EXPECT_EQ(forms->current_frame(), c.form);
  EXPECT_EQ(count(sounds, "lv_up"), c.bursts);
  EXPECT_EQ(count(sounds, "hatch"), 1);
  EXPECT_EQ(medal(kit, "ball_max_i"), Value(c.ball_max_i));
  EXPECT_EQ(kit.find("all_himitsu")->get("tamago_chu"), Value(0));
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "off");
  EXPECT_EQ(kit.stage->frame_rate(), 21);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Nest, Hatch, ::testing::ValuesIn(kHatches),
                         [](const auto& info) { return info.param.name; });

// Every arrival label hatches the same way.
TEST(NestArrivals, EachRouteLabelHatches) {
  for (const char* arrival : {"hatch", "hunka_rakka", "ball_in"}) {
    GameKit kit;
    enter_secret(kit, at_level(5));
    if (HasFatalFailure()) return;
    hatch(kit, "daidai", arrival);
    if (HasFatalFailure()) return;
    EXPECT_EQ(medal(kit, "daidai_now_lvl"), Value(1)) << arrival;
  }
}

// The tenth full colour scores the full completion once and plays "braboo" once.
TEST(NestFullCompletion, ScoresOnce) {
  GameKit kit;
  Keys keys = at_level(6);
  for (const char* c : game::kEggColours) keys[std::string(c) + "_now_lvl"] = 6;
  keys["ki_now_lvl"] = keys["kuro_now_lvl"] = 5;
  keys["aka_now_lvl"] = 5;
  keys["aka_now_exp"] = 15;
  enter_secret(kit, keys);
  if (HasFatalFailure()) return;
  EXPECT_EQ(medal(kit, "ball_max_i"), Value(9));
  const uint32_t score = kit.root().local_score;
  kit.sound.take_log();
  hatch(kit, "aka");
  if (HasFatalFailure()) return;
  EXPECT_EQ(medal(kit, "ball_max_i"), Value(10));
  // The red monster's top form shows for the first time and marks it.
  EXPECT_EQ(form_marks(kit), (std::set<std::pair<std::string, int>>{{"aka", 6}}));
  const uint32_t mark = mark_points(kit);
  EXPECT_EQ(kit.root().local_score - score, 100000000u + 10 + mark);
  EXPECT_EQ(kit.root().S_iroiro().get("s_full_comp"), Value(1));
  const auto& calls = kit.online.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "GameService_UnlockAchievement achievement_quorrel_box__full_complete"),
            calls.end());

  kit.find("all_himitsu.su.ttt")->goto_and_play("reset");
  kit.ticks(30);
  hatch(kit, "aka");
  if (HasFatalFailure()) return;
  EXPECT_EQ(count(kit.sound.take_log(), "braboo"), 1);
  EXPECT_EQ(kit.root().local_score - score, 100000000u + 10 + mark + 5);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The magic circle ending while an egg is out ends that egg: the nest rests
// empty and the egg button takes clicks again.
TEST(NestCircleEnd, EndsTheEggOut) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  ASSERT_TRUE(kit.until([&] { return cube->get("tamago_chu") == Value(1); }, 60));
  kit.find("all_himitsu.su.ttt")->goto_and_play("mahouen_shoki");
  EXPECT_EQ(cube->get("tamago_chu"), Value(0));
  EXPECT_EQ(label_of(kit, "all_himitsu.su.ttt"), "on_stay");
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  auto* button = dynamic_cast<game::LevelUpButton*>(kit.find("panel_himitsu.lvl_up"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->armed_for(), game::LevelUpButton::Purpose::kEgg);
  kit.ticks(200);
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(label_of(kit, "all_himitsu.torisan.ttt"), "egg_on");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace

namespace {

struct RestCase {
  std::string name;
  int himitsu;
  bool slid;  // made after the slide relayout
  std::string label;
  double body_y;
};

class NestRest : public ::testing::TestWithParam<RestCase> {};

// Built as a trick, or made after a relayout, the nest rests over the circle from level 6.
TEST_P(NestRest, RestsByTheSecretLevel) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(c.himitsu));
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  if (c.slid) {
    cube->set("slide_on", 1);
    kit.find("all_himitsu.su")->remove_from_parent();
    cube->goto_and_stop(game::secret_frames::kRest[5] - 1);
  }
  rt::Clip* nest = kit.find("all_himitsu.su");
  ASSERT_TRUE(nest);
  EXPECT_TRUE(nest->visible());
  EXPECT_EQ(nest->current_label(), c.label);
  EXPECT_FALSE(nest->is_playing());
  EXPECT_EQ(kit.find("all_himitsu.su.ttt")->y(), c.body_y);
  EXPECT_EQ(label_of(kit, "all_himitsu.su.ttt"), "on_stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Nest, NestRest,
                         ::testing::Values(RestCase{"Five", 5, false, "on_stay", 0},
                                           RestCase{"Six", 6, false, "mahouen_stay", -34},
                                           RestCase{"FiveSlid", 5, true, "on_stay", 0},
                                           RestCase{"SixSlid", 6, true, "mahouen_stay", -34}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

using secretkit::in_front;
using secretkit::Receiver;
using secretkit::Receivers;

// Stand-ins for the monster with its card and arrows, the circle's glow, the
// roof's edge before the nest and the cover square.
struct Around {
  Receiver *monster, *card, *arrows, *glow, *edge, *cover;
  Around(GameKit& kit, Receivers& r) {
    monster = in_front(r.add("all_himitsu.su.ttt", "monster", {"non"}));
    card = r.add("all_himitsu.su.ttt.monster", "lvl_data", {"on", "on0"});
    arrows = r.add("all_himitsu.su.ttt.monster", "yazirushi", {"on"});
    if (!kit.find("all_himitsu.su.mahouen")) r.add("all_himitsu.su", "mahouen", {"stay"});
    glow = in_front(r.add("all_himitsu.su.mahouen", "mmm", {"on2", "tenmetsu", "on_stay"}));
    edge = r.add("all_himitsu", "su_ue", {"stay"});  // added last: in front of the nest
    cover = in_front(r.add("all_himitsu", "shikaku10", {"non"}));
  }
};

using Labels = std::vector<std::string>;

int depth(GameKit& kit, const std::string& name) {
  rt::Clip* cube = kit.find("all_himitsu");
  return cube->child_index(cube->child(name).get());
}

// Below the circle the card rests for the colour; at the circle each jump step
// shows the monster anew while the glow blinks, and the arrows come at the end.
TEST(NestShowing, TellsTheMonsterTheCircleAndTheRoof) {
  for (int himitsu : {5, 6}) {
    SCOPED_TRACE(himitsu);
    GameKit kit;
    Receivers receivers(kit);
    enter_secret(kit, at_level(himitsu));
    if (HasFatalFailure()) return;
    Around a(kit, receivers);
    ASSERT_LT(depth(kit, "su"), depth(kit, "su_ue"));
    hatch(kit, "normal");
    if (HasFatalFailure()) return;
    EXPECT_GT(depth(kit, "su"), depth(kit, "su_ue"));  // the nest in front while it shows
    if (himitsu == 6) {
      EXPECT_EQ(a.monster->reached, (Labels{"non", "non", "non"}));
      EXPECT_EQ(a.glow->reached, (Labels{"on2", "tenmetsu", "on_stay", "tenmetsu", "on_stay",
                                         "tenmetsu", "on_stay"}));
      EXPECT_EQ(a.card->reached, Labels{"on"});
      EXPECT_EQ(a.arrows->reached, Labels{"on"});
      EXPECT_EQ(label_of(kit, "all_himitsu.su"), "mahouen_stay");
    } else {
      EXPECT_TRUE(a.monster->reached.empty());
      EXPECT_TRUE(a.glow->reached.empty());
      EXPECT_EQ(a.card->reached, Labels{"on0"});
      EXPECT_TRUE(a.arrows->reached.empty());
    }
    // The next egg clears the nest and puts the roof's edge back in front.
    kit.find("all_himitsu.su.ttt")->goto_and_play("reset");
    ASSERT_TRUE(kit.until([&] { return label_of(kit, "all_himitsu.su.ttt") == "on_stay"; }, 60));
    EXPECT_LT(depth(kit, "su"), depth(kit, "su_ue"));
    EXPECT_EQ(a.cover->reached, Labels{"non"});
    EXPECT_EQ(nestkit::exp_text(kit), "");
    EXPECT_EQ(kit.stage->table_faults, 0);
  }
}

}  // namespace

namespace {

// The level-up click at level 5 rests the real nest where the circle comes.
TEST(NestCircle, TheLevelUpAtFiveRestsTheNestForTheCircle) {
  GameKit kit;
  Keys keys = at_level(5);
  keys["lvl_up_ari"] = 1;
  enter_secret(kit, keys);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  rt::Clip* nest = kit.find("all_himitsu.su");
  EXPECT_EQ(nest->current_label(), "mahouen_on");
  kit.ticks(10);
  EXPECT_FALSE(nest->is_playing());
  nest->goto_and_play("su_up");  // as the circle does when its middle block is laid
  ASSERT_TRUE(kit.until([&] { return !nest->is_playing(); }, 40));
  EXPECT_EQ(nest->current_label(), "su_up");
  EXPECT_EQ(kit.find("all_himitsu.su.ttt")->y(), -34);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
