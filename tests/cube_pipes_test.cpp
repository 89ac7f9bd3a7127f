// The suction and back pipes through real frames: the 3F pipe's steps and
// rests by `suikomi_ichi`, the hole that brings it in, the suction up to the
// house or the cannon, and every entry label handing the ball to the receiver
// its table names (stand-ins for the clips other parts of the game build).

#include "secret/cube_pipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipes_kit.h"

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

const std::string kPipe = kCube + ".paip_3F_suikomi";
const std::string kHole = kCube + ".ana_suikomi";

// A missing clip counts as not resting, so this can be polled before the clip is built, and a
// wrong path fails the test instead of crashing it.
bool rests(GameKit& kit, const std::string& path) {
  rt::Clip* c = kit.find(path);
  return c && !c->is_playing();
}

// ---- the 3F pipe ------------------------------------------------------------------------

struct PipeRestCase {
  // Used as the suffix of the generated test name, where gtest accepts only letters, digits and
  // underscores. The same holds for the other case structs.
  const char* name;
  Value suikomi_ichi;
  const char* label;
};

class SuctionPipeRest : public ::testing::TestWithParam<PipeRestCase> {};

// Builds the scene straight from the store, with no level-up played: 0 rests the pipe at "U0", 1
// at "D1", and a stored 7 at "D1" as well. The hole then rests at "on_stay", unlike the "on" it
// reaches after a level-up.
TEST_P(SuctionPipeRest, BuiltPipeIsShownWhereTheStoreSays) {
  const PipeRestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"suikomi_ichi", c.suikomi_ichi}}));
  EXPECT_EQ(label_of(kit, kPipe), c.label);
  EXPECT_TRUE(rests(kit, kPipe));
  EXPECT_TRUE(kit.find(kPipe)->visible());
  EXPECT_EQ(label_of(kit, kHole), "on_stay");
  EXPECT_EQ(label_of(kit, kPipe + ".ttt"), "stay");
  EXPECT_EQ(label_of(kit, kPipe + ".ttt.ppp"), "stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Pipes, SuctionPipeRest,
                         ::testing::Values(PipeRestCase{"up", Value(0), "U0"},
                                           PipeRestCase{"down", Value(1), "D1"},
                                           PipeRestCase{"restored_7_down", Value(7), "D1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each play is one step; the pipe's pose after n steps from its rest is the
// rest's pose toggled n times, as the slide's toggled `suikomi_ichi` says.
TEST(SuctionPipeSteps, EachPlayMovesOneStepAndStops) {
  for (int start : {0, 1}) {
    GameKit kit;
    enter_secret(kit, at_level(5, {{"suikomi_ichi", start}}));
    rt::Clip* pipe = kit.find(kPipe);
    // Frame 32 is the rest of the lowered pipe and frame 39 that of the raised one. A pipe that
    // starts up therefore goes down first: 32, 39, 32, 39.
    const std::vector<int> want_frames =
        start == 0 ? std::vector<int>{32, 39, 32, 39} : std::vector<int>{39, 32, 39, 32};
    for (size_t step = 0; step < want_frames.size(); ++step) {
      pipe->play();
      ASSERT_TRUE(kit.until([&] { return !pipe->is_playing(); }, 30)) << start << " step " << step;
      EXPECT_EQ(pipe->current_frame(), want_frames[step]) << start << " step " << step;
      // Start plus steps taken, odd for down. With start 1 and the first step that is 2, so the
      // pipe is up, on frame 39, and drop_at gives 0.
      const bool down = (start + step + 1) % 2 == 1;
      EXPECT_EQ(game::SuctionPipe3F::drop_at(pipe->current_frame()), down ? 1.0 : 0.0);
      // A few more ticks show that the pipe has really come to rest and was not just caught
      // between two moves.
      kit.ticks(3);
      EXPECT_EQ(pipe->current_frame(), want_frames[step]) << "stays put between steps";
    }
  }
}

// On a level-up the hole appears and brings the pipe in, resting as the store says.
TEST(SuctionHole, AppearingBringsThePipeIn) {
  for (int ichi : {0, 1}) {
    GameKit kit;
    enter_secret(kit, at_level(5, {{"suikomi_ichi", ichi}}));
    // Entering the scene has already built the pipe, so it is sent back to its hidden first frame
    // to give the hole something to bring in.
    kit.find(kPipe)->goto_and_stop(1);
    ASSERT_FALSE(kit.find(kPipe)->visible());
    kit.find(kHole)->goto_and_play("on");
    // Both conditions are needed. The pipe already rests on frame 1 when the hole starts, so
    // waiting for it alone would end at once, and the hole alone could finish while the pipe is
    // still moving.
    ASSERT_TRUE(kit.until([&] { return rests(kit, kHole) && rests(kit, kPipe); }, 60));
    EXPECT_EQ(kit.find(kHole)->current_frame(), 15);
    EXPECT_TRUE(kit.find(kPipe)->visible());
    EXPECT_EQ(label_of(kit, kPipe), ichi == 0 ? "U0" : "D1");
  }
}

// The slide's shuffle blinks the sleeve and stops it again.
TEST(SuctionPipeSleeve, BlinksUntilStopped) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  rt::Clip* sleeve = kit.find(kPipe + ".ttt");
  sleeve->goto_and_play("tenmetsu");
  // After 40 ticks the sleeve is still playing under the same label, so the blinking loops and
  // does not run out into the next label.
  kit.ticks(40);
  EXPECT_TRUE(sleeve->is_playing());
  EXPECT_EQ(sleeve->current_label(), "tenmetsu");
  sleeve->goto_and_stop("stay");
  kit.ticks(3);
  EXPECT_EQ(sleeve->current_label(), "stay");
  EXPECT_FALSE(sleeve->is_playing());
  EXPECT_EQ(label_of(kit, kPipe + ".ttt.ppp"), "stay");
}

// ---- the level-ups that bring them ----------------------------------------------------

struct LevelUpCase {
  const char* name;
  int level;                                               // reached by the level-up
  std::vector<std::pair<const char*, const char*>> clips;  // cube-relative, resting label
};

class PipesLevelUp : public ::testing::TestWithParam<LevelUpCase> {};

// Each floor's pipes come with the level-up that builds the floor: absent
// before, born as tricks, resting built after.
TEST_P(PipesLevelUp, FloorsPipesAppearWithTheirLevel) {
  const LevelUpCase& c = GetParam();
  GameKit kit;
  // The scene starts one level below the one tested, with a level-up pending. The medals are fixed
  // at 25, which covers `next_lvl` in each case: 10, 15 and 20.
  enter_secret(kit, {{"himitsu_lvl", c.level - 1},
                     {"next_lvl", 5 * c.level},
                     {"get_medal_i", 25},
                     {"now_medal_i", 25},
                     {"lvl_up_ari", 1}});
  // Checking for absence first proves that the clips found later come from the level-up and not
  // from entering the scene.
  for (const auto& [clip, label] : c.clips) EXPECT_EQ(kit.find(kCube + "." + clip), nullptr);
  rt::Clip* button = kit.find("panel_himitsu.lvl_up.lvl_up_btn");
  // The button takes clicks only after a while, so a click sent before it has a handler would be
  // lost.
  ASSERT_TRUE(kit.until([&] { return button->has_click(); }, 100));
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_joutai") == Value("himitsu"); }, 600));
  kit.ticks(20);  // the last one born finishes its appearance
  for (const auto& [clip, label] : c.clips) {
    const std::string path = kCube + "." + clip;
    // Has to be an ASSERT, because the next line dereferences the same lookup.
    ASSERT_NE(kit.find(path), nullptr) << clip;
    EXPECT_TRUE(kit.find(path)->visible()) << clip;
    EXPECT_TRUE(rests(kit, path)) << clip;
    EXPECT_EQ(label_of(kit, path), label) << clip;
  }
  // An empty list means that no trick is left waiting after the last appearance.
  EXPECT_TRUE(kit.find(kCube)->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The resting labels are those reached by appearing, such as "on" for the hole. The third floor is
// given no `suikomi_ichi`, and its pipe comes to rest at "D1".
INSTANTIATE_TEST_SUITE_P(
    Pipes, PipesLevelUp,
    ::testing::Values(
        LevelUpCase{"third_floor", 2, {{"ana_suikomi", "on"}, {"paip_3F_suikomi", "D1"}}},
        LevelUpCase{"fourth_floor",
                    3,
                    {{"paip_4F_suikomi", "on"}, {"shikaku_kon_tate2", "stay"}, {"amadoi", "on"}}},
        LevelUpCase{"fifth_floor", 4, {{"paip_5F_suikomi", "on"}, {"paip_oku", "on"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the suction up to the house or the cannon ------------------------------------------

struct SuctionCase {
  const char* name;
  int slide_lvl;
  bool to_cannon;
};

class Suction : public ::testing::TestWithParam<SuctionCase> {};

// Follows the ball along the whole way, from the 3F sleeve through the 4F and 5F bodies. Level 0
// of the slide leads to the house, levels 1 and 2 to the cannon.
TEST_P(Suction, BallGoesUpToTheHouseOrWithASlideToTheCannon) {
  const SuctionCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", c.slide_lvl}}));
  Receivers r(kit);
  Receiver* house = stand_in(kit, r, "ie", {"lvl_up"});
  Receiver* cannon = stand_in(kit, r, "taihou.ttt", {"hairutoko"});
  kit.find(kPipe + ".ttt.ppp")->goto_and_play("suikomi_on");
  // Either receiver ends the wait, so a wrong turn shows up as a clear mismatch below and not as a
  // timeout.
  ASSERT_TRUE(kit.until([&] { return !house->reached.empty() || !cannon->reached.empty(); }, 200));
  // Leaves time for a second hand-over. The exact comparison of the lists would then fail on the
  // extra entry.
  kit.ticks(40);
  EXPECT_EQ(house->reached,
            c.to_cannon ? std::vector<std::string>{} : std::vector<std::string>{"lvl_up"});
  EXPECT_EQ(cannon->reached,
            c.to_cannon ? std::vector<std::string>{"hairutoko"} : std::vector<std::string>{});
  // Each body must be back at "stay", ready to take the next ball.
  for (const char* body :
       {".paip_3F_suikomi.ttt.ppp", ".paip_4F_suikomi.ttt", ".paip_5F_suikomi.ttt"}) {
    EXPECT_EQ(label_of(kit, kCube + body), "stay") << body;
    EXPECT_TRUE(rests(kit, kCube + body)) << body;
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Pipes, Suction,
                         ::testing::Values(SuctionCase{"no_slide_house", 0, false},
                                           SuctionCase{"sideways_cannon", 1, true},
                                           SuctionCase{"upright_cannon", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- every entry label ------------------------------------------------------------------

struct EntryCase {
  const char* name;
  Keys keys;
  const char* sender;  // cube-relative
  const char* label;
  const char* receiver;  // cube-relative
  const char* receives;
  const char* sender_rests;
};

class EntryLabel : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryLabel, HandsTheBallToTheNamedReceiverOnce) {
  const EntryCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, c.keys));
  Receivers r(kit);
  Receiver* got = stand_in(kit, r, c.receiver, {c.receives});
  const std::string sender = kCube + "." + c.sender;
  kit.find(sender)->goto_and_play(c.label);
  ASSERT_TRUE(kit.until([&] { return !got->reached.empty(); }, 200)) << c.receiver;
  kit.ticks(30);
  EXPECT_EQ(got->reached, std::vector<std::string>{c.receives});
  EXPECT_EQ(label_of(kit, sender), c.sender_rests);
  EXPECT_TRUE(rests(kit, sender));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The rows join up into chains, where the receiver and label of one row are the sender and label
// of the next: 3F to 4F to 5F to the house, and on the back side `paip_oku` to `paip_4F_oku1` to
// the gutter to the ground. Renaming an entry label therefore means changing two rows. At 5F the
// label itself picks the goal: "ball_on" goes to the house, "ball_on_slide" to the cannon.
INSTANTIATE_TEST_SUITE_P(
    Pipes, EntryLabel,
    ::testing::Values(
        EntryCase{"hole_on", {}, "ana_suikomi", "on", "paip_3F_suikomi", "on", "on"},
        EntryCase{"run_3F",
                  {},
                  "paip_3F_suikomi.ttt.ppp",
                  "suikomi_on",
                  "paip_4F_suikomi.ttt",
                  "ball_on",
                  "stay"},
        EntryCase{"body_4F",
                  {},
                  "paip_4F_suikomi.ttt",
                  "ball_on",
                  "paip_5F_suikomi.ttt",
                  "ball_on",
                  "stay"},
        EntryCase{"body_5F", {}, "paip_5F_suikomi.ttt", "ball_on", "ie", "lvl_up", "stay"},
        EntryCase{"body_5F_slide",
                  {},
                  "paip_5F_suikomi.ttt",
                  "ball_on_slide",
                  "taihou.ttt",
                  "hairutoko",
                  "stay"},
        EntryCase{"back_5F",
                  {},
                  "paip_oku",
                  "nomikomi",
                  "shikaku_kon_tate2.paip_4F_oku1",
                  "tsuuka",
                  "on_stay"},
        EntryCase{
            "back_4F", {}, "shikaku_kon_tate2.paip_4F_oku1", "tsuuka", "amadoi.ttt", "go", "stay"},
        EntryCase{
            "gutter_ground", {{"torokko_ichi", 0}}, "amadoi.ttt", "go", "zimen_R", "on", "stay"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
