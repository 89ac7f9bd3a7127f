// The secret panel through real frames: the gauge run that places won
// medals, the level-up button's faces and its two clicks, the level-ups of
// the cube with their scores and achievements, the trick births' order and
// the back button's hand-over.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/text_field.h"
#include "secret/cube.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receivers;
using testkit::GameKit;
using Purpose = game::LevelUpButton::Purpose;

namespace {

// Looks the button up anew on each call. Callers dereference the result without a check, so it
// fits only while "panel_himitsu" is on the stage: after enter_secret has succeeded and before the
// way back has removed the panel.
game::LevelUpButton* button(GameKit& kit) {
  return rt::as<game::LevelUpButton>(kit.find("panel_himitsu.lvl_up"));
}
// Asks whether the inner click clip carries a handler, which is separate from armed_for(), the
// button's own record of its purpose. Tests compare the two so that they cannot drift apart.
bool armed(GameKit& kit) { return kit.find("panel_himitsu.lvl_up.lvl_up_btn")->has_click(); }
// A slot is lit from the frame its medal lands (14) on, or resting at "on_stay".
int lit_slots(GameKit& kit) {
  int lit = 0;
  // The slots are named m1 to m25. frame_of gives 0 for a clip that is not found, so a missing
  // slot counts as unlit; each comparison adds 0 or 1.
  for (int n = 1; n <= 25; ++n)
    lit += frame_of(kit, "panel_himitsu.medal_gauge.memori.m" + std::to_string(n)) >= 14;
  return lit;
}
int count(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}
// Searches the call log from the start of the kit for one exact string, the call and its argument
// with a single space between. It shows that a call was made, not when or how often.
bool called(GameKit& kit, const std::string& call) {
  const auto& calls = kit.online.calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// ---- the gauge run ----------------------------------------------------------------------

struct RunCase {
  const char* name;
  // Must hold "now_medal_i": the sound check reads it with at(), which throws when the key is
  // absent.
  Keys given;
  // The total in place after the run, not the number newly placed. A run from 5 to 7 has 7 here,
  // and two medals land.
  int placed;
  int lvl_up_ari;
  bool armed;
  // The button's label once the run is over. "lvl_up_kurun" stands for a level-up earned during
  // the run, "on_stay" for one that was already waiting, and "stay" for none.
  const char* face;
};

class GaugeRun : public ::testing::TestWithParam<RunCase> {};

// Every waiting medal lands in turn; the run ends in the secret mode with the
// level-up click armed only when a level-up is earned.
TEST_P(GaugeRun, PlacesEveryWonMedal) {
  const RunCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, c.given);
  // The ASSERT macros inside enter_secret return from that helper alone. Without this check the
  // test would go on and dereference clips that may not exist.
  if (HasFatalFailure()) return;
  kit.ticks(30);  // the button's turn, if any, is over
  EXPECT_EQ(medal(kit, "now_medal_i"), Value(c.placed));
  // The root keeps its own unsigned copy of the count beside the "medal" store, and the run has to
  // move both together. The cast gives both sides of the comparison the same type.
  EXPECT_EQ(kit.root().local_now_medal_i, static_cast<uint32_t>(c.placed));
  EXPECT_EQ(lit_slots(kit), c.placed);
  EXPECT_EQ(medal(kit, "get_ari"), Value(0));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(c.lvl_up_ari));
  EXPECT_EQ(armed(kit), c.armed);
  EXPECT_EQ(button(kit)->armed_for(), c.armed ? Purpose::kLevelUp : Purpose::kNone);
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), c.face);
  EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "on");
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "push_stay");
  // One "f_over" sounds for each medal that lands in this run, so medals placed earlier are
  // subtracted: 12 - 0 gives 12, 25 - 20 gives 5, and equal counts give 0. This is the test's
  // first reading of the log, so it covers the way in too.
  EXPECT_EQ(count(kit.sound.take_log(), "f_over"), c.placed - c.given.at("now_medal_i").to_int());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The level-up flag follows from the medals placed against "next_lvl": 7 of 10 leaves it at 0,
// while 25 of 25 sets it to 1. "WonEqualsPlaced" enters with "get_ari" set and nothing to place,
// and the run must still end and clear that flag.
INSTANTIATE_TEST_SUITE_P(
    Secret, GaugeRun,
    ::testing::Values(
        RunCase{"FiveWon",
                {{"get_medal_i", 5}, {"now_medal_i", 0}, {"get_ari", 1}},
                5,
                1,
                true,
                "lvl_up_kurun"},
        RunCase{"TwelveWon",
                {{"get_medal_i", 12}, {"now_medal_i", 0}, {"get_ari", 1}},
                12,
                1,
                true,
                "lvl_up_kurun"},
        RunCase{"SevenWithALevelUpWaiting",
                {{"get_medal_i", 7}, {"now_medal_i", 5}, {"get_ari", 1}, {"lvl_up_ari", 1}},
                7,
                1,
                true,
                "on_stay"},
        RunCase{"SevenBelowTheNextLevel",
                {{"get_medal_i", 7},
                 {"now_medal_i", 5},
                 {"get_ari", 1},
                 {"himitsu_lvl", 1},
                 {"next_lvl", 10}},
                7,
                0,
                false,
                "stay"},
        RunCase{"WonEqualsPlaced",
                {{"get_medal_i", 5},
                 {"now_medal_i", 5},
                 {"get_ari", 1},
                 {"himitsu_lvl", 1},
                 {"next_lvl", 10}},
                5,
                0,
                false,
                "stay"},
        // A restore may claim more than the 25 slots; the run stops at the last.
        RunCase{"ThirtyRestored",
                {{"get_medal_i", 30},
                 {"now_medal_i", 20},
                 {"get_ari", 1},
                 {"himitsu_lvl", 4},
                 {"next_lvl", 25}},
                25,
                1,
                true,
                "lvl_up_kurun"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the button's faces --------------------------------------------------------------------

struct FaceCase {
  const char* name;
  Keys given;
  const char* label;
  Purpose armed_for;
  // The flag expected after entry, which may differ from the one in `given`: "LevelUpDroppedAtSix"
  // puts in 1 and expects 0.
  int lvl_up_ari;
};

class ButtonFace : public ::testing::TestWithParam<FaceCase> {};

// None of these cases sets "get_ari", so the face comes from the stored level, medals and level-up
// flag, without newly won medals to place first.
TEST_P(ButtonFace, ShowsWhatTheStoreSays) {
  const FaceCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, c.given);
  if (HasFatalFailure()) return;
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), c.label);
  EXPECT_EQ(button(kit)->armed_for(), c.armed_for);
  // A handler must be present exactly when the button has a purpose, whichever of the two purposes
  // it is.
  EXPECT_EQ(armed(kit), c.armed_for != Purpose::kNone);
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(c.lvl_up_ari));
  // The number is checked on the "stay" face alone. It is the total the next level asks for, not
  // the medals still missing: with 17 placed and "next_lvl" 20 the text is that of 20, not 3.
  if (std::string(c.label) == "stay") {
    auto* needed = rt::as<rt::TextField>(kit.find("panel_himitsu.lvl_up.next_medal_i"));
    ASSERT_TRUE(needed);
    EXPECT_EQ(needed->text(), medal(kit, "next_lvl").to_text());
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The cases pin an order of precedence. At level 5 a waiting level-up comes before the egg; at
// level 6 the egg face shows even when the flag was set, and the flag is cleared. Below level 5
// with no flag, the button shows the medals needed.
INSTANTIATE_TEST_SUITE_P(
    Secret, ButtonFace,
    ::testing::Values(
        FaceCase{"MedalsNeeded", {{"next_lvl", 5}}, "stay", Purpose::kNone, 0},
        FaceCase{"MedalsNeededLevel3",
                 {{"himitsu_lvl", 3}, {"next_lvl", 20}, {"now_medal_i", 17}},
                 "stay",
                 Purpose::kNone,
                 0},
        FaceCase{"LevelUpEarned",
                 {{"himitsu_lvl", 2},
                  {"next_lvl", 15},
                  {"now_medal_i", 15},
                  {"get_medal_i", 15},
                  {"lvl_up_ari", 1}},
                 "on_stay",
                 Purpose::kLevelUp,
                 1},
        FaceCase{"LevelUpWinsOverTheEggAtFive",
                 {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"now_medal_i", 25}, {"lvl_up_ari", 1}},
                 "on_stay",
                 Purpose::kLevelUp,
                 1},
        FaceCase{"EggAtFive",
                 {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"now_medal_i", 25}},
                 "egg_stay",
                 Purpose::kEgg,
                 0},
        FaceCase{"EggAtSix",
                 {{"himitsu_lvl", 6}, {"next_lvl", 35}, {"now_medal_i", 25}},
                 "egg_stay",
                 Purpose::kEgg,
                 0},
        // A restore that kept a level-up at level 6 has nothing left to play.
        FaceCase{"LevelUpDroppedAtSix",
                 {{"himitsu_lvl", 6}, {"next_lvl", 35}, {"now_medal_i", 25}, {"lvl_up_ari", 1}},
                 "egg_stay",
                 Purpose::kEgg,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One click handler: each arm replaces the other, each disarm removes only its own.
TEST(SecretButton, OneHandlerForTwoPurposes) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"now_medal_i", 25}});
  if (HasFatalFailure()) return;
  game::LevelUpButton* b = button(kit);
  ASSERT_EQ(b->armed_for(), Purpose::kEgg);
  // Arming for a level-up takes over from the egg without a disarm in between.
  b->active_F();
  EXPECT_EQ(b->armed_for(), Purpose::kLevelUp);
  // The egg's disarm arrives while the level-up holds the click, so it must leave the handler
  // alone. The next pair of calls checks the same the other way round, and the last disarm matches
  // its purpose and does remove the handler.
  b->kinshi_egg_F();
  EXPECT_TRUE(armed(kit));
  b->active_egg_F();
  b->kinshi_F();
  EXPECT_TRUE(armed(kit));
  EXPECT_EQ(b->armed_for(), Purpose::kEgg);
  b->kinshi_egg_F();
  EXPECT_FALSE(armed(kit));
  EXPECT_EQ(b->armed_for(), Purpose::kNone);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- level-ups ---------------------------------------------------------------------------

struct LevelUpCase {
  const char* name;
  // Used for both the won and the placed count, so no medal is waiting and the button is ready as
  // soon as the secret mode is entered.
  int placed;
  int lvl_up_ari_after;
  const char* face_after;
  bool armed_after;
};

class FirstLevelUp : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(FirstLevelUp, RaisesTheCubeScoresAndTurnsTheButton) {
  const LevelUpCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"get_medal_i", c.placed}, {"now_medal_i", c.placed}, {"lvl_up_ari", 1}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(armed(kit));
  // Taken after the way in, so that points scored by the tap on the tray do not count towards the
  // level-up.
  const uint32_t score = kit.root().local_score;
  // Empties the log, so that its front after the click is the first sound the click itself makes.
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(kit.sound.take_log().front(), "h_push");
  // While the cube plays, the state is "kinshi" and both the back button and the level-up button
  // have lost their handlers, so neither can be clicked in the middle of a level-up. The state and
  // the back button return when the cube has stopped.
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "on_push");
  EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "off");
  EXPECT_FALSE(kit.find("panel_himitsu.modoru.modoru_btn")->has_click());
  EXPECT_FALSE(armed(kit));
  EXPECT_EQ(label_of(kit, "all_himitsu"), "lvl1");

  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_TRUE(kit.until([&] { return !cube->is_playing(); }, 200));
  EXPECT_EQ(cube->current_frame(), 79);  // stopped by its end
  // Holds what sounded since the reading just after the click, which is the cube's whole run up to
  // its stop.
  const auto log = kit.sound.take_log();
  for (const char* bounce : {"bound1", "bound2", "bound3"})
    EXPECT_EQ(count(log, bounce), 3) << bounce;
  // The first floor's characters and pots, the trolley, its three slide stands,
  // the bridge, the six turntables and the rail track are born.
  EXPECT_EQ(count(log, "lv_up"), 18);
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(1));
  EXPECT_EQ(kit.root().local_himitsu_lvl, 1u);
  // The next threshold is 5 + 5 * level, so level 1 asks for 10 medals. The level-up flag is then
  // decided against this new number.
  EXPECT_EQ(medal(kit, "next_lvl"), Value(10));
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl1"), Value(1));
  EXPECT_EQ(kit.root().local_score, score + 300);
  EXPECT_TRUE(called(kit, "GameService_UnlockAchievement achievement_ostrel_cube_lvl_1"));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(c.lvl_up_ari_after));
  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "on");
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "push_stay");
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl"), "lvl_up");
  kit.ticks(8);  // the display's marker makes its burst on the stage
  const auto& top = kit.root().children();
  // The burst is a child of the root, not of the panel, and is recognised by its class name.
  EXPECT_TRUE(std::any_of(top.begin(), top.end(),
                          [](const auto& c) { return c->class_name() == "LEVEL_UP"; }));

  // With the 8 ticks before, this makes 60 since the cube stopped, enough for the button to finish
  // its turn and settle on its next face.
  kit.ticks(52);
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), c.face_after);
  EXPECT_EQ(armed(kit), c.armed_after);
  EXPECT_EQ(frame_of(kit, "panel_himitsu.lvl.lvl"), 2);  // the display shows level 1
  // An empty Value means the key has not been set; the fifth level-up is the one that sets it.
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl_max"), Value());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Both cases reach level 1, where "next_lvl" becomes 10. With 5 medals placed the flag falls to 0
// and the button rests unarmed; with 10 the next level-up is already earned, so the button turns
// and is armed again.
INSTANTIATE_TEST_SUITE_P(Secret, FirstLevelUp,
                         ::testing::Values(LevelUpCase{"FivePlaced", 5, 0, "stay", false},
                                           LevelUpCase{"TenPlaced", 10, 1, "lvl_up_kurun", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fifth level-up brings the bird and the congratulation; the button
// becomes the egg button.
TEST(SecretLevelUp, FifthBringsTheBirdAndTheEggButton) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 4},
                     {"next_lvl", 25},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"lvl_up_ari", 1}});
  if (HasFatalFailure()) return;
  const uint32_t score = kit.root().local_score;
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  rt::Clip* cube = kit.find("all_himitsu");
  // The cube waits at 368 while the bird comes in. The bird's landing sends it on to 372, so the
  // steps below must be awaited in this order.
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == 368; }, 100));
  EXPECT_FALSE(cube->is_playing());
  rt::Clip* bird = kit.find("all_himitsu.torisan");
  ASSERT_TRUE(bird);
  ASSERT_TRUE(kit.until([&] { return bird->visible(); }, 40));
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == 372; }, 60));
  EXPECT_EQ(bird->current_frame(), 25);  // landed, it played the cube on
  EXPECT_FALSE(cube->is_playing());
  const auto log = kit.sound.take_log();
  EXPECT_EQ(count(log, "braboo"), 1);
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(5));
  // 5 + 5 * 5 is 30, more than the 25 slots can hold, so the level-up flag ends at 0 even with
  // every slot filled.
  EXPECT_EQ(medal(kit, "next_lvl"), Value(30));
  EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(0));
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl5"), Value(1));
  EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl_max"), Value(1));
  // The usual 300 for a level-up and 1000 more for completing the fifth level.
  EXPECT_EQ(kit.root().local_score, score + 1300);
  EXPECT_TRUE(called(kit, "GameService_UnlockAchievement achievement_ostrel_cube_lvl_5"));
  EXPECT_EQ(label_of(kit, "panel_himitsu.medal_gauge"), "cong");
  kit.ticks(80);
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  EXPECT_EQ(button(kit)->armed_for(), Purpose::kEgg);
  // The clip must already exist at level 5, since it is dereferenced here, but it stays hidden.
  EXPECT_FALSE(kit.find("panel_himitsu.medal_gauge.m26")->visible());  // not yet level 6
  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// At level 5 the level-up shows the nest's magic circle instead of a cube label.
TEST(SecretLevelUp, AtFiveShowsTheMagicCircle) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"lvl_up_ari", 1}});
  if (HasFatalFailure()) return;
  auto* nest = in_front(receivers.add("all_himitsu", "su", {"mahouen_on"}));
  ASSERT_TRUE(nest);
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(nest->reached, std::vector<std::string>{"mahouen_on"});
  EXPECT_EQ(frame_of(kit, "all_himitsu"), 374);
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- trick births -------------------------------------------------------------------------

// A trick of the protocol that logs the order in which it is born.
class TrickProbe : public rt::Clip {
 public:
  // Frame 1 registers the probe with its parent, which must therefore be the cube. It has no stop
  // of its own, so the probe counts on t_load_F to hold it there until its birth sends it to "on".
  // Frame 2 logs the birth, frame 6 reports it to the cube, and frame 15 is where it rests.
  static const rt::ClipTable& table() {
    // A function-local static is built once and lasts to the end of the program, so every probe
    // can keep its reference to the table.
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "test_trick";
      t.frames = 20;
      t.labels = {{"on", 2}};
      t.scripts = {
          {1, [](rt::Clip& c) { rt::as<game::SecretCube>(c.parent())->t_load_F(c.name()); }},
          {2, [](rt::Clip& c) { births().push_back(c.name()); }},
          {6, [](rt::Clip& c) { rt::as<game::SecretCube>(c.parent())->t_on_F(c.name()); }},
          {15, [](rt::Clip& c) { c.stop(); }}};
      return t;
    }();
    return t;
  }
  TrickProbe() : rt::Clip(table()) {}
  // One log is shared by all probes and survives from one test case to the next, so a test has to
  // clear it before it adds its own.
  static std::vector<std::string>& births() {
    static std::vector<std::string> log;
    return log;
  }
};

struct OrderCase {
  // The level to be reached. The cube is entered one below it with exactly 5 * level medals
  // placed, so level 2 starts at level 1 with 10 of 10.
  int level;
  std::vector<std::string> born;
};

class TrickOrder : public ::testing::TestWithParam<OrderCase> {};

// Level 1 sorts its tricks by name; the other levels keep the order they came in.
TEST_P(TrickOrder, BirthsFollowTheLevelsOrder) {
  const int level = GetParam().level;
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", level - 1},
                     {"next_lvl", 5 * level},
                     {"get_medal_i", 5 * level},
                     {"now_medal_i", 5 * level},
                     {"lvl_up_ari", 1}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  TrickProbe::births().clear();
  // Added out of alphabetical order on purpose: sorting gives t_a, t_b, t_c and arrival gives t_c,
  // t_a, t_b, so the two rules cannot be mistaken for each other.
  for (const char* name : {"t_c", "t_a", "t_b"}) {
    auto trick = std::make_shared<TrickProbe>();
    trick->set_name(name);
    cube->add_child(trick);
    // Adding the child runs its frame 1 script, so by now the trick is registered and hidden.
    EXPECT_FALSE(trick->visible());
  }
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  // The level's own tricks are born with the probes, one sound each.
  const int first_birth = game::secret_frames::kBirth[level];
  // Stops one frame before the births begin, because they empty "trick_array". Read any later, the
  // list would no longer give the full number to compare with the sounds.
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == first_birth - 1; }, 300));
  const int registered = static_cast<int>(cube->get("trick_array").as_list()->size());
  ASSERT_TRUE(kit.until([&] { return !cube->is_playing(); }, 300));
  EXPECT_EQ(TrickProbe::births(), GetParam().born);
  // At least the three probes; the level's own tricks may add more, so the exact number is taken
  // from the cube.
  EXPECT_GE(registered, 3);
  EXPECT_EQ(count(kit.sound.take_log(), "lv_up"), registered);
  // Gives the probe born last time to run to its resting frame, 15, before the frames are
  // compared.
  kit.ticks(15);
  for (const char* name : {"t_a", "t_b", "t_c"}) {
    EXPECT_TRUE(cube->child(name).get()->visible()) << name;
    EXPECT_EQ(cube->child(name).get()->current_frame(), 15) << name;
  }
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(level));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, TrickOrder,
                         ::testing::Values(OrderCase{1, {"t_a", "t_b", "t_c"}},
                                           OrderCase{2, {"t_c", "t_a", "t_b"}}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// ---- the egg click ---------------------------------------------------------------------------

TEST(SecretEgg, SendsTheBirdAndResetsTheNestFromTheSecondEgg) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit,
               {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"get_medal_i", 25}, {"now_medal_i", 25}});
  if (HasFatalFailure()) return;
  auto* bird = in_front(receivers.add("all_himitsu.torisan", "ttt", {"egg_on"}));
  in_front(receivers.add("all_himitsu", "su", {"mahouen_on"}));
  auto* nest = receivers.add("all_himitsu.su", "ttt", {"reset"});
  ASSERT_TRUE(bird && nest);
  rt::Clip* cube = kit.find("all_himitsu");
  // Any colour other than "normal" would do; it lets the test see that the click puts the colour
  // back.
  cube->set("ball_color", "aka");
  kit.sound.take_log();

  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(kit.sound.take_log().front(), "h_push");
  EXPECT_EQ(bird->reached, std::vector<std::string>{"egg_on"});
  EXPECT_TRUE(nest->reached.empty());  // the first egg of a visit has nothing to reset
  // A fresh cube has 1 here. The first egg turns it to 0, and that is what makes the second click
  // send "reset" to the nest.
  EXPECT_EQ(cube->get("shoki"), Value(0));
  EXPECT_EQ(cube->get("ball_color"), Value("normal"));
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "on");
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_push");
  EXPECT_FALSE(armed(kit));

  button(kit)->active_egg_F();  // as the hatch does when it ends
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_EQ(nest->reached, std::vector<std::string>{"reset"});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the way back ---------------------------------------------------------------------------

struct BackCase {
  const char* name;
  // True leaves by the back key, false by the panel's own button; both must give the same result.
  bool key;
};

class SecretBack : public ::testing::TestWithParam<BackCase> {};

// Leaving hands this visit's chest uses to the root and keeps an armed egg click.
TEST_P(SecretBack, HandsTheChestUsesToTheRoot) {
  GameKit kit;
  // The setup runs before the tray is dealt, so the root already holds 1 when the cube is made and
  // the cube starts its count from there.
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"now_medal_i", 25}, {"slide_lvl", 1}},
               [](GameKit& k) { k.root().set("takarabako_i", 1); });
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  EXPECT_EQ(cube->get("takarabako_i"), Value(1));
  // Changed on the cube alone, so a 4 on the root afterwards can only have been handed over on
  // leaving.
  cube->set("takarabako_i", 4);
  if (GetParam().key) {
    // A posted key waits in the stage's input until a tick handles it.
    kit.stage->post({rt::InputKind::kBack, {}});
    kit.ticks(1);
  } else {
    ASSERT_TRUE(kit.click("panel_himitsu.modoru.modoru_btn"));
  }
  // The hand-over is checked before the slide back begins to be awaited: the cube that holds the
  // count is removed during it. The button is looked at here for the same reason.
  EXPECT_EQ(kit.root().get("takarabako_i"), Value(4));
  EXPECT_EQ(kit.root().current_label(), "tsuujou_on");
  EXPECT_EQ(button(kit)->armed_for(), Purpose::kEgg);
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_joutai") == Value("tsuujou"); }, 400));
  EXPECT_EQ(kit.find("all_himitsu"), nullptr);
  EXPECT_EQ(kit.find("panel_himitsu"), nullptr);
  // Read again once the normal mode is back, to show that the end of the slide does not overwrite
  // the count.
  EXPECT_EQ(kit.root().get("takarabako_i"), Value(4));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, SecretBack,
                         ::testing::Values(BackCase{"BackButton", false},
                                           BackCase{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// With every medal placed, the real button plays the five cube levels one
// after another, each scoring and unlocking once, and ends on the egg face.
TEST(SecretLevelUp, TheButtonPlaysLevelsOneToFive) {
  GameKit kit;
  enter_secret(kit, {{"get_medal_i", 25}, {"now_medal_i", 25}, {"lvl_up_ari", 1}});
  if (HasFatalFailure()) return;
  const uint32_t score = kit.root().local_score;
  rt::Clip* cube = kit.find("all_himitsu");
  // The thresholds after each level are 10, 15, 20, 25 and 30. With 25 medals placed, levels 1 to
  // 4 each leave another level-up earned, and level 5 does not.
  for (int level = 1; level <= 5; ++level) {
    // The click is armed again only after the button has turned to its new face, so each round
    // waits for it before clicking.
    ASSERT_TRUE(kit.until([&] { return armed(kit); }, 100)) << level;
    ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn")) << level;
    EXPECT_EQ(label_of(kit, "all_himitsu"), "lvl" + std::to_string(level));
    // The click has set the state to "kinshi"; its return to "himitsu" marks the end of the
    // level-up, after which the store can be read.
    ASSERT_TRUE(kit.until([&] { return kit.root().get("game_joutai") == Value("himitsu"); }, 300))
        << level;
    EXPECT_FALSE(cube->is_playing());
    EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(level));
    EXPECT_EQ(medal(kit, "next_lvl"), Value(5 + 5 * level));
    EXPECT_EQ(medal(kit, "lvl_up_ari"), Value(level < 5 ? 1 : 0));
    EXPECT_EQ(kit.root().S_iroiro().get("s_himitsu_lvl" + std::to_string(level)), Value(1));
    EXPECT_TRUE(called(
        kit, "GameService_UnlockAchievement achievement_ostrel_cube_lvl_" + std::to_string(level)));
  }
  kit.ticks(80);
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  EXPECT_EQ(button(kit)->armed_for(), Purpose::kEgg);
  // Five level-ups at 300 each and the 1000 for the fifth make 2500.
  EXPECT_EQ(kit.root().local_score, score + 5 * 300 + 1000);
  // The display's frame is the level plus one, so level 5 stands on frame 6.
  EXPECT_EQ(frame_of(kit, "panel_himitsu.lvl.lvl"), 6);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the cube's own rules, on the real cube ------------------------------------------------

struct RouteCase {
  int shokubutsu_i;
  int kawa_1F_ok;
  int ki_now_lvl;
  // The expected result. It is 0 without plants or without water; with both it is 1 at a
  // "ki_now_lvl" of 4 and 2 at 5 or 6.
  int j_chousei;
};

TEST(SecretCubeRules, RouteAdjustmentByPlantsWaterAndYellow) {
  GameKit kit;
  enter_secret(kit, {});
  if (HasFatalFailure()) return;
  auto* cube = rt::as<game::SecretCube>(kit.find("all_himitsu"));
  ASSERT_TRUE(cube);
  const RouteCase cases[] = {{0, 1, 5, 0}, {2, 0, 5, 0}, {2, 1, 4, 1}, {2, 1, 5, 2}, {1, 1, 6, 2}};
  for (const RouteCase& c : cases) {
    // Two of the inputs live in the root's "medal" store and the third on the cube. All three are
    // set again for each case, as the same cube serves them all and keeps the values of the case
    // before.
    kit.root().S_medal().set("shokubutsu_i", c.shokubutsu_i);
    kit.root().S_medal().set("ki_now_lvl", c.ki_now_lvl);
    cube->set("kawa_1F_ok", c.kawa_1F_ok);
    cube->j_chousei_hantei_F();
    EXPECT_EQ(cube->get("j_chousei"), Value(c.j_chousei))
        << c.shokubutsu_i << " " << c.kawa_1F_ok << " " << c.ki_now_lvl;
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Block birth takes the first registered block and steps the cube back; an
// empty list does nothing.
TEST(SecretCubeRules, BlockBirthTakesTheFrontAndStepsBack) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}});
  if (HasFatalFailure()) return;
  auto* cube = rt::as<game::SecretCube>(kit.find("all_himitsu"));
  ASSERT_TRUE(cube);
  // The higher name is added first, so taking b02_11_06 shows that blocks are born in order of
  // arrival and not sorted by name.
  for (const char* name : {"b02_11_06", "b01_10_01"}) {
    auto block = kit.stage->make_clip(game::secret_cls::kBlock);
    block->set_name(name);
    cube->add_child(block);
    EXPECT_FALSE(block->child("block").get()->visible());
  }
  // Exactly two shows that the blocks register themselves when added and that this cube had none
  // waiting.
  ASSERT_EQ(cube->get("block_array").as_list()->size(), 2u);
  const int at = cube->current_frame();
  cube->block_tanjou_F();
  EXPECT_EQ(cube->current_frame(), at - 1);
  EXPECT_EQ(cube->get("block_name"), Value("b02_11_06"));
  EXPECT_TRUE(cube->child("b02_11_06").get()->is_playing());
  EXPECT_EQ(cube->get("block_array").as_list()->size(), 1u);
  // Sends the block still waiting straight to its resting label and takes it off the list, which
  // the last birth below relies on to find nothing.
  cube->stay_F();
  EXPECT_EQ(cube->child("b01_10_01").get()->current_label(), "on_stay");
  // Back to the starting frame, so that a wrong step by the empty birth would show as a change.
  cube->goto_and_stop(at);
  cube->block_tanjou_F();  // nothing left
  EXPECT_EQ(cube->current_frame(), at);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace

namespace {

// An egg sent out when the player leaves leaves the button unarmed; the next
// visit's panel rests it on the egg face, armed.
TEST(SecretEgg, TheNextVisitRearmsTheEggButton) {
  GameKit kit;
  enter_secret(kit,
               {{"himitsu_lvl", 6}, {"next_lvl", 35}, {"get_medal_i", 25}, {"now_medal_i", 25}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_FALSE(armed(kit));
  // Leaves while the egg is still out, so nothing has armed the button again on this visit.
  ASSERT_TRUE(kit.click("panel_himitsu.modoru.modoru_btn"));
  // The footer's button has to be back at "on_stay" before it can open the secret mode again. The
  // second entry is written out because enter_secret would start the kit and set the store anew.
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "footer.f_medal") == "on_stay"; }, 400));
  ASSERT_TRUE(kit.click("footer.f_medal.medal_btn"));
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_joutai") == Value("himitsu"); }, 400));
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  EXPECT_EQ(button(kit)->armed_for(), Purpose::kEgg);
  EXPECT_EQ(kit.find("all_himitsu")->get("shoki"), Value(1));  // a fresh cube
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
