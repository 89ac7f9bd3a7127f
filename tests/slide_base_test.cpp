// The 2F slide base and its stands through real frames: each stand's move and
// the frame it tells the cube on, and the shuffle's saves: the suction pipe
// turned only by an odd number of steps, a stand that sat out kept as stored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "secret_kit.h"
#include "support/drawn_pixels.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;

namespace {

const std::string kCube = "all_himitsu";
const std::string kBase = kCube + ".scpt_slide";

// ---- the stands' moves ---------------------------------------------------------------------

struct MoveCase {
  const char* name;
  int stand;
  int from;         // stored position: 0 left, 1 right
  const char* how;  // "play", or a label played
  int tells_on;     // the stand's frame on which the cube learns the new position
  int rests_on;     // the frame it stops on
};

class StandMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(StandMove, OneWayPerPlayTellingTheCube) {
  const MoveCase& c = GetParam();
  const std::string n = std::to_string(c.stand);
  GameKit kit;
  enter_secret(kit, at_level(1, {{"slide" + n + "_ichi", c.from}}));
  rt::Clip* stand = kit.find(kCube + ".slide" + n);
  rt::Clip* cube = kit.find(kCube);
  ASSERT_EQ(cube->get("slide" + n + "_ichi"), Value(c.from));
  if (std::string(c.how) == "play")
    stand->play();
  else
    stand->goto_and_play(c.how);
  // One frame a tick: the frame entered is the one after the last seen, also
  // when its script stops the stand elsewhere.
  int told = 0, seen = stand->current_frame();
  ASSERT_TRUE(kit.until(
      [&] {
        if (!told && cube->get("slide" + n + "_ichi") == Value(1 - c.from)) told = seen + 1;
        seen = stand->current_frame();
        return !stand->is_playing();
      },
      40));
  EXPECT_EQ(told, c.tells_on);
  EXPECT_EQ(stand->current_frame(), c.rests_on);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Slides, StandMove,
                         ::testing::Values(MoveCase{"stand1_right", 1, 0, "play", 30, 38},
                                           MoveCase{"stand1_left", 1, 1, "play", 40, 28},
                                           MoveCase{"stand2_right", 2, 0, "play", 33, 38},
                                           MoveCase{"stand2_left", 2, 1, "play", 43, 28},
                                           // Stand 3 tells its right only once it stands there.
                                           MoveCase{"stand3_right", 3, 0, "play", 38, 38},
                                           MoveCase{"stand3_left", 3, 1, "play", 47, 28},
                                           // The 3F river pushes stand 3 back from the right.
                                           MoveCase{"stand3_pushed_by_river", 3, 1, "R1", 47, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the shuffle's saves -------------------------------------------------------------------

struct Shuffled {
  int steps = 0;  // plays of the suction pipe
  bool stand3_blinked = false;
  Value suikomi_before, suikomi_after;
};

// Plays the slide base "on" with stand-ins for the pipe and the trolley's
// receivers, and waits until it rests again.
Shuffled shuffle(GameKit& kit) {
  Receivers r(kit);
  Receiver* pipe = in_front(r.add(kCube, "paip_3F_suikomi", {"step"}));
  r.add(kCube + ".paip_3F_suikomi", "ttt", {"stay", "tenmetsu"});
  for (const char* name :
       {"ball_kadan1", "ball_kadan2", "ball_kadan3", "ball_kadan4", "ball_mizu1", "zimen_L"})
    in_front(r.add(kCube, name, {"on"}));
  Shuffled s;
  s.suikomi_before = medal(kit, "suikomi_ichi");
  kit.find(kBase)->goto_and_play("on");
  EXPECT_TRUE(kit.until(
      [&] {
        s.stand3_blinked |= label_of(kit, kCube + ".slide3.ttt") == "tenmetsu";
        return label_of(kit, kBase) == "stay" && !kit.find(kBase)->is_playing();
      },
      200));
  s.steps = pipe ? static_cast<int>(pipe->reached.size()) : -1;
  s.suikomi_after = medal(kit, "suikomi_ichi");
  return s;
}

// Over many draws of the step count: the pipe's stored position turns exactly
// when it took an odd number of steps, and both counts occur.
TEST(SlideShuffle, SuctionTurnsOnlyOnAnOddStepCount) {
  bool odd = false, even = false;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    GameKit kit;
    enter_secret(kit, at_level(1, {{"suikomi_ichi", static_cast<int>(seed % 2)}}));
    kit.stage->random().reseed(seed);
    const Shuffled s = shuffle(kit);
    ASSERT_GE(s.steps, 1) << seed;
    ASSERT_LE(s.steps, 3) << seed;
    EXPECT_EQ(kit.find(kBase)->get("suikomi_k_org"), Value(s.steps)) << seed;
    const bool turned = s.suikomi_after != s.suikomi_before;
    EXPECT_EQ(turned, s.steps % 2 == 1) << seed;
    EXPECT_EQ(s.suikomi_after.is_unset(), false);
    (s.steps % 2 ? odd : even) = true;
  }
  EXPECT_TRUE(odd);
  EXPECT_TRUE(even);
}

struct SitOutCase {
  const char* name;
  int kawa_1F;
  bool stand3_in;   // stand 3 takes part: it blinks and moves
  bool never_told;  // the cube holds no position for stand 3 when the shuffle starts
};

class StandThree : public ::testing::TestWithParam<SitOutCase> {};

// Stand 3 blinks and moves only without water in the 1F river; sitting out it
// keeps its stored position, which the save at the end must not wipe.
TEST_P(StandThree, TakesPartOnlyWithoutTheRiver) {
  const SitOutCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(1, {{"slide3_ichi", 1}}));
  kit.root().S_medal().set("kawa_1F", c.kawa_1F);  // after the build's repair
  if (c.never_told) kit.find(kCube)->set("slide3_ichi", Value());
  const Shuffled s = shuffle(kit);
  EXPECT_EQ(s.stand3_blinked, c.stand3_in);
  const Value k1 = kit.find(kBase)->get("k1");
  ASSERT_TRUE(k1.is_list());
  EXPECT_EQ(k1.as_list()->empty(), !c.stand3_in);
  if (!c.stand3_in) {
    EXPECT_EQ(medal(kit, "slide3_ichi"), Value(1));
    EXPECT_EQ(label_of(kit, kCube + ".slide3"), "R1");
  }
  for (const char* key : {"slide1_ichi", "slide2_ichi", "slide3_ichi"})
    EXPECT_FALSE(medal(kit, key).is_unset()) << key;
  EXPECT_EQ(kit.find(kCube)->get("save_yokushi"), Value(0));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Slides, StandThree,
                         ::testing::Values(SitOutCase{"river_sits_out", 1, false, false},
                                           SitOutCase{"river_never_told", 1, false, true},
                                           SitOutCase{"dry_takes_part", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---- the stands' picture ---------------------------------------------------------------

namespace {

struct Drawn {
  double mean_x = 0;
  int glowing = 0;  // pixels in the blink's yellow
};

Drawn drawn(const rt::Clip& stand) {
  rt::Surface s(480, 800);
  testkit::draw_as_on_stage(s, stand);
  Drawn d;
  int n = 0;
  const uint8_t* px = s.pixels();
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const uint8_t* p = px + y * s.stride() + x * 4;  // B, G, R, A
      if (p[3] == 0) continue;
      d.mean_x += x, ++n;
      d.glowing += p[2] > 0xF0 && p[1] > 0xD0 && p[0] < 0x80;
    }
  if (n) d.mean_x /= n;
  return d;
}

TEST(SlideStandPicture, StandsOnItsSideAndGlowsWhileBlinking) {
  GameKit kit;
  enter_secret(kit, at_level(1, {{"slide1_ichi", 0}}));
  rt::Clip* stand = kit.find(kCube + ".slide1");
  const Drawn left = drawn(*stand);
  EXPECT_EQ(left.glowing, 0);
  stand->goto_and_stop("R1");
  const Drawn right = drawn(*stand);
  EXPECT_GT(right.mean_x - left.mean_x, 10);
  kit.find(kCube + ".slide1.ttt")->goto_and_play("tenmetsu");
  int lit = 0, dark = 0;
  for (int i = 0; i < 16; ++i) {
    kit.ticks(1);
    (drawn(*stand).glowing > 20 ? lit : dark) += 1;
  }
  EXPECT_GT(lit, 0);
  EXPECT_GT(dark, 0);
}

}  // namespace
