// The treasure chest through real frames: a ball at the closed chest without
// the key brings the bubble and comes back with nothing saved; with the key it
// opens the chest, the key blinks, the last medal flies and turns and arms the
// level-up button; the open chest recolours a ball and bounces it back at
// every stage of the right pot. The recolouring is a pure rule fed draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "end_game_kit.h"
#include "first_floor_kit.h"
#include "runtime/random.h"
#include "secret/level_up_button.h"
#include "secret/medal_gauge.h"
#include "support/drawn_pixels.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;
namespace cd = game::chest_draws;

namespace {

const std::string kChest = "all_himitsu.shikaku_kon_tate2.takara";
const std::string kMedal = "all_himitsu.last_medal";

Keys at_level5(Keys more) {
  for (const auto& [k, v] : Keys{{"himitsu_lvl", 5},
                                 {"next_lvl", 30},
                                 {"get_medal_i", 25},
                                 {"now_medal_i", 25},
                                 {"lvl_up_ari", 0},
                                 {"takara_get", 0}})
    more.emplace(k, v);
  return more;
}

bool called(GameKit& kit, const std::string& call) {
  const auto& calls = kit.online.calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
int count(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}
game::LevelUpButton* button(GameKit& kit) {
  return rt::as<game::LevelUpButton>(kit.find("panel_himitsu.lvl_up"));
}

// Labels a clip passes through while ticks run, each once in a row.
struct Seen {
  Labels labels;
  void look(rt::Clip* c) {
    if (!c) return;
    const std::string l = c->current_label();
    if (labels.empty() || labels.back() != l) labels.push_back(l);
  }
  bool has(const std::string& l) const {
    return std::find(labels.begin(), labels.end(), l) != labels.end();
  }
};

// ---- the recolouring ------------------------------------------------------------------------

struct RecolourCase {
  const char* name;
  cd::Facts facts;
  const char* by_draw;  // draws 0..9: 'a' blue, 'k' black
};

class Recolouring : public ::testing::TestWithParam<RecolourCase> {};

TEST_P(Recolouring, EachDrawGivesTheColourTheRulesSay) {
  const RecolourCase& c = GetParam();
  std::string got;
  for (uint32_t draw = 0; draw < 10; ++draw)
    got += std::string(cd::colour_for(c.facts, draw)) == "kuro" ? 'k' : 'a';
  EXPECT_EQ(got, c.by_draw);
}

INSTANTIATE_TEST_SUITE_P(
    Chest, Recolouring,
    ::testing::Values(RecolourCase{"BlueLevel0AlwaysBlue", {0, 0, 12}, "aaaaaaaaaa"},
                      RecolourCase{"BlueLevel2BlackAt2In10", {2, 3, 12}, "kkaaaaaaaa"},
                      RecolourCase{"BlueLevel4BlackAt4In10", {4, 3, 12}, "kkkkaaaaaa"},
                      RecolourCase{"BlueLevel6WeightStaysAt4", {6, 3, 12}, "kkkkaaaaaa"},
                      RecolourCase{"BlackHeldBackAtExp11", {5, 11, 12}, "aaaaaaaaaa"},
                      RecolourCase{"BlueFullLetsBlackPast11", {6, 11, 12}, "kkkkaaaaaa"},
                      RecolourCase{"BlackAtExp10NotHeld", {5, 10, 12}, "kkkkaaaaaa"},
                      RecolourCase{"UnreadableLevelBlue", {-3, 0, 12}, "aaaaaaaaaa"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's generator feeds the rule a draw of 0..9 with equal odds.
TEST(Chest, RecolourDrawsOneInTen) {
  rt::Random random(11);
  int black = 0;
  for (int i = 0; i < 2000; ++i) black += std::string(cd::recolour({4, 0, 12}, random)) == "kuro";
  EXPECT_NEAR(black / 2000.0, 0.4, 0.04);
}

// ---- a ball at the closed chest -------------------------------------------------------------

// The right pot's third step throws the ball at the chest in the upright cube;
// without the key the bubble asks for it and the ball goes back to the hobbit.
TEST(Chest, WithoutTheKeyTheBubbleAsksAndTheBallComesBack) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level5({{"slide_lvl", 2}, {"vanilla_R_lvl", 2}, {"key_get", 0}}));
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = floorkit::add_stand_ins(kit, receivers);
  ASSERT_TRUE(endkit::add_tile(kit));
  rt::Clip* chest = kit.find(kChest);
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->current_label(), "stay");
  const uint32_t score = kit.root().local_score;
  kit.find("all_himitsu.uekibachi_R.ttt")->goto_and_play("go3");
  Seen chest_seen, bubble_seen;
  ASSERT_TRUE(kit.until(
      [&] {
        chest_seen.look(kit.find(kChest));
        bubble_seen.look(kit.find("all_himitsu.hukidashi_key"));
        return floorkit::all_at_rest(kit) && !s.nest->reached.empty();
      },
      2500));
  EXPECT_TRUE(chest_seen.has("key_hantei"));
  EXPECT_TRUE(chest_seen.has("hanekaeri"));
  EXPECT_EQ(bubble_seen.labels, (Labels{"stay", "on", "stay"}));
  EXPECT_EQ(chest->current_label(), "stay");
  EXPECT_EQ(s.nest->reached, (Labels{"ball_in", "hatch"}));  // the ball went on to the nest
  EXPECT_EQ(medal(kit, "takara_get"), Value(0));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(0));
  EXPECT_EQ(kit.root().S_iroiro().get("s_m26"), Value());
  EXPECT_EQ(kit.root().local_score, score);
  EXPECT_FALSE(called(kit, "GameService_UnlockAchievement achievement_quorrel_medal_26_get"));
  EXPECT_EQ(label_of(kit, "all_himitsu.last_medal"), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct KeyCase {
  int slide_lvl;
  int flight_from;  // "on_ue" 7, "on" 9
  bool sparkles;    // k1 .. k3 shown on the way
};

class KeyOpens : public ::testing::TestWithParam<KeyCase> {};

// With the key the chest opens once: saves, score and achievement; the key
// blinks; the last medal flies by the layout; the button turns and is armed.
TEST_P(KeyOpens, TheLastMedalFliesAndArmsTheLevelUp) {
  const KeyCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level5({{"slide_lvl", c.slide_lvl}, {"vanilla_R_lvl", 3}, {"key_get", 1}}));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(endkit::add_tile(kit));
  Receiver* pot = secretkit::in_front(receivers.add("all_himitsu.uekibachi_R", "ttt", {"next"}));
  ASSERT_TRUE(pot);
  EXPECT_EQ(label_of(kit, "all_himitsu.kagi_hyouzi"), "ari");
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  const uint32_t score = kit.root().local_score;
  kit.sound.take_log();
  rt::Clip* chest = kit.find(kChest);
  rt::Clip* last = kit.find(kMedal);
  ASSERT_TRUE(chest && last);
  chest->goto_and_play("key_hantei");  // as the hobbit throws
  Seen key_seen;
  int flight_from = 0;
  bool sparkles_shown = false;
  ASSERT_TRUE(kit.until(
      [&] {
        key_seen.look(kit.find("all_himitsu.kagi_hyouzi"));
        if (!flight_from && last->is_playing()) flight_from = last->current_frame();
        if (last->current_frame() == 20) sparkles_shown = last->child("k1").get()->visible();
        return flight_from && last->current_label() == "stay";
      },
      300));
  EXPECT_EQ(key_seen.labels, (Labels{"ari", "tenmetsu", "ari"}));
  EXPECT_EQ(flight_from, c.flight_from);
  EXPECT_EQ(sparkles_shown, c.sparkles);
  EXPECT_EQ(chest->current_frame(), 41);  // the medal opened the lid on its way
  EXPECT_EQ(medal(kit, "takara_get"), Value(1));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(1));
  EXPECT_EQ(kit.root().S_iroiro().get("s_m26"), Value(1));
  EXPECT_EQ(kit.root().local_score, score + 100);
  EXPECT_TRUE(called(kit, "GameService_UnlockAchievement achievement_quorrel_medal_26_get"));
  EXPECT_EQ(count(kit.sound.take_log(), "medal_get"), 1);
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "off");
  EXPECT_EQ(kit.root().fps_i, kit.root().fps_org);
  // The ball stays in the chest: the pot's body only stepped on.
  EXPECT_EQ(pot->reached, Labels{"next"});
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "lvl_up_kurun");
  EXPECT_EQ(button(kit)->armed_for(), game::LevelUpButton::Purpose::kLevelUp);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Chest, KeyOpens,
                         ::testing::Values(KeyCase{0, 7, true}, KeyCase{1, 7, false},
                                           KeyCase{2, 9, true}),
                         [](const auto& info) {
                           return "Slide" + std::to_string(info.param.slide_lvl);
                         });

// ---- the open chest ------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  Value vanilla;
  const char* label;  // the hobbit's throw
  int bounce_frame;
};

class OpenChest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenChest, RecoloursTheBallAndBouncesItBack) {
  const OpenCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit,
               at_level5({{"takara_get", 1}, {"vanilla_R_lvl", c.vanilla}, {"ao_now_lvl", 0}}));
  if (HasFatalFailure()) return;
  endkit::LoggingStandIn* tile = endkit::add_tile(kit);
  Receiver* hobbit = receivers.add("all_himitsu.uekibachi_R.ttt", "hobbit", {"hanekaeri"});
  ASSERT_TRUE(tile && hobbit);
  rt::Clip* chest = kit.find(kChest);
  EXPECT_EQ(chest->current_label(), "hiraku_stay");
  rt::Clip* cube = kit.find("all_himitsu");
  const Value uses = cube->get("takarabako_i");
  chest->goto_and_play(c.label);
  int before = 0;
  ASSERT_TRUE(kit.until(
      [&] {
        if (hobbit->reached.empty()) before = chest->current_frame();
        return !hobbit->reached.empty();
      },
      120));
  EXPECT_EQ(before + 1, c.bounce_frame);
  EXPECT_EQ(hobbit->reached, Labels{"hanekaeri"});
  EXPECT_EQ(chest->current_label(), "hiraku_stay");
  EXPECT_FALSE(chest->is_playing());
  EXPECT_EQ(tile->reached, (Labels{"gatagata", "stay"}));
  EXPECT_EQ(cube->get("ball_color"), Value("ao"));
  EXPECT_EQ(cube->get("takarabako_i"), uses + Value(1));
  EXPECT_EQ(medal(kit, "vanilla_R_lvl"), c.vanilla);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Chest, OpenChest,
                         ::testing::Values(OpenCase{"Stage2", Value(2), "kara", 96},
                                           OpenCase{"Stage3", Value(3), "kara_3dan", 93},
                                           OpenCase{"Stage4", Value(4), "kara_4dan", 95},
                                           OpenCase{"PastTheLastStageIsTheLast", Value(7),
                                                    "kara_4dan", 95},
                                           OpenCase{"Stage1", Value(1), "kara", 99},
                                           OpenCase{"Unreadable", Value("x"), "kara", 99}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the marker and the key display -----------------------------------------------------------

// The marker comes with the fourth floor as a trick and rests built; its
// rattle loops. The key display keeps to the screen's corner, rests by the
// store, and rests holding the key once the float machine has shown it found.
TEST(Chest, MarkerRattlesInALoopAndTheKeyDisplayRestsByTheStore) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 3}, {"next_lvl", 20}, {"key_get", 0}},
               [](GameKit& k) { k.root().kakushukuSlideY = 30; });
  if (HasFatalFailure()) return;
  rt::Clip* marker = kit.find("all_himitsu.takara");
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->visible());
  EXPECT_EQ(marker->current_frame(), 20);
  marker->goto_and_play("gatagata");
  Seen loop;
  for (int i = 0; i < 30; ++i) {
    kit.ticks(1);
    loop.look(marker);
  }
  EXPECT_TRUE(marker->is_playing());
  EXPECT_EQ(loop.labels, Labels{"gatagata"});
  rt::Clip* key = kit.find("all_himitsu.kagi_hyouzi");
  EXPECT_EQ(key->current_label(), "nashi");
  EXPECT_DOUBLE_EQ(key->y(), 104 - 30);  // up by the shift the cube went down by
  key->goto_and_play("on");
  ASSERT_TRUE(kit.until([&] { return !key->is_playing(); }, 30));
  EXPECT_EQ(key->current_label(), "ari");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the pictures -----------------------------------------------------------------------------

// The chest reads closed, knocked, opening and open; the key display empty
// or holding the key; the bubble only while it asks; the medal flies down to
// the gauge's last slot.
TEST(Chest, PicturesShowEachState) {
  GameKit kit;
  enter_secret(kit, at_level5({{"key_get", 1}, {"vanilla_R_lvl", 3}}));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(endkit::add_tile(kit));
  rt::Clip* chest = kit.find(kChest);
  auto drawn_at = [&](rt::Clip* c, int frame) {
    c->goto_and_stop(frame);
    return testkit::drawn_pixels(*c);
  };
  const int closed = drawn_at(chest, 2), opening = drawn_at(chest, 36), open = drawn_at(chest, 100);
  EXPECT_GT(closed, 200);
  EXPECT_NE(opening, closed);
  EXPECT_NE(open, closed);
  rt::Clip* key = kit.find("all_himitsu.kagi_hyouzi");
  EXPECT_GT(drawn_at(key, 16), drawn_at(key, 2));
  rt::Clip* bubble = kit.find("all_himitsu.hukidashi_key");
  EXPECT_EQ(drawn_at(bubble, 2), 0);
  EXPECT_GT(drawn_at(bubble, 10), 300);

  chest->goto_and_play("key_hantei");
  rt::Clip* last = kit.find(kMedal);
  ASSERT_TRUE(kit.until([&] { return last->current_frame() == 16; }, 200));
  rt::Clip* medal_picture = last->child("medal").get();
  EXPECT_GT(testkit::drawn_pixels(*medal_picture), 200);
  const double high = medal_picture->local_to_global({0, 0}).y;
  ASSERT_TRUE(kit.until([&] { return last->current_frame() == 39; }, 40));
  const rt::Point landed = medal_picture->local_to_global({0, 0});
  const rt::Point slot =
      kit.find("panel_himitsu.medal_gauge")->local_to_global(game::last_slot_position());
  EXPECT_GT(landed.y, high + 100);
  EXPECT_NEAR(landed.x, slot.x, 1);
  EXPECT_NEAR(landed.y, slot.y, 1);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
