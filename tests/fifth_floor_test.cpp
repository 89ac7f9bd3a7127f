// The fifth floor through real frames: after a build the giant shows its
// clamped level and nothing resets it; the cannon's shot by the stored level
// (the rises save the new level, the fourth starts the sideways slide, a full
// giant puts out its hands and the ball goes to the back pipe); the volcano
// erupting to the trick its pick names, and every such trick taking the ball
// on, the right cloud through the giant's reset.

#include "secret/fifth_floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "secret/giant_level.h"
#include "secret_kit.h"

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
const std::string kCannon = kCube + ".taihou.ttt";
const std::string kGiant = kCube + ".akuma";
const std::string kFloat = kGiant + ".ttt";
const std::string kBody = kFloat + ".ppp";
const std::string kVolcano = kCube + ".yama";

int count_class(const rt::Clip& under, const std::string& cls) {
  int n = under.class_name() == cls ? 1 : 0;
  for (const auto& c : under.children()) n += count_class(*c, cls);
  return n;
}

int count_of(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}

// ---- after a build ----------------------------------------------------------------------

struct RestCase {
  const char* name;
  Value stored;
  int slide_lvl;
  int body_frame;
  bool floating;
  int seat_frame, sign_frame;
};

class GiantRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(GiantRest, ShowsTheClampedLevelAndKeepsTheStore) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"akuma_lvl", c.stored}, {"slide_lvl", c.slide_lvl}}));
  kit.ticks(200);
  EXPECT_EQ(frame_of(kit, kBody), c.body_frame);
  EXPECT_EQ(kit.find(kFloat)->is_playing(), c.floating);
  EXPECT_EQ(frame_of(kit, kGiant + ".suwaru"), c.seat_frame);
  EXPECT_EQ(frame_of(kit, kCube + ".taihou_joutai"), c.sign_frame);
  // The build forces 5 while a slide is on; otherwise the store keeps what it holds.
  EXPECT_TRUE(medal(kit, "akuma_lvl").same(c.slide_lvl ? Value(5) : c.stored));
  EXPECT_EQ(label_of(kit, kCannon), "stay");
  EXPECT_EQ(label_of(kit, kVolcano), "on_stay");
  EXPECT_EQ(count_class(kit.root(), game::fifth_cls::kReset), 0);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Fifth, GiantRest,
                         ::testing::Values(RestCase{"level3", Value(3), 0, 3, true, 2, 1},
                                           RestCase{"full", Value(5), 0, 5, false, 1, 1},
                                           RestCase{"restored_9", Value(9), 0, 5, false, 1, 1},
                                           RestCase{"restored_0", Value(0), 0, 1, true, 2, 1},
                                           RestCase{"restored_text", Value("x"), 0, 1, true, 2, 1},
                                           RestCase{"sideways", Value(2), 1, 5, false, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the shot ---------------------------------------------------------------------------

struct Shot {
  bool hands_out = false, ball_at_giant = false, slid = false;
  int nomikomi = 0;
  std::vector<std::string> sounds;
};

// The bird's ball into the cannon, until the ball is in the back pipe and the cannon rests.
Shot shoot(GameKit& kit, Receiver* pipe) {
  Shot s;
  kit.sound.take_log();
  kit.find(kCannon)->goto_and_play("go");
  const bool done = kit.until(
      [&] {
        if (frame_of(kit, kBody + ".te_max_L") > 1) s.hands_out = true;
        const int g = frame_of(kit, kGiant);
        if (g > 20 && g < 32) s.ball_at_giant = true;
        if (frame_of(kit, kCube) >= 382) s.slid = true;
        return !pipe->reached.empty() && label_of(kit, kCannon) == "stay" &&
               !kit.find(kCannon)->is_playing();
      },
      1500);
  EXPECT_TRUE(done) << "cannon at " << frame_of(kit, kCannon) << ", cube at "
                    << frame_of(kit, kCube);
  s.nomikomi = static_cast<int>(pipe->reached.size());
  s.sounds = kit.sound.take_log();
  return s;
}

struct ShotCase {
  const char* name;
  Value stored;
  Value saved;
  bool at_giant;  // else the hands come out
  bool slide;
};

class CannonShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(CannonShot, ByTheClampedLevelEndsInTheBackPipe) {
  const ShotCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"akuma_lvl", c.stored}}));
  Receivers r(kit);
  Receiver* pipe = in_front(r.add(kCube, "paip_oku", {"nomikomi"}));
  const uint32_t score = kit.root().local_score;
  const Shot s = shoot(kit, pipe);
  EXPECT_EQ(s.nomikomi, 1);
  EXPECT_EQ(kit.root().local_score, score);  // the full giant's hook adds nothing
  EXPECT_TRUE(medal(kit, "akuma_lvl").same(c.saved)) << medal(kit, "akuma_lvl").to_text();
  EXPECT_EQ(s.ball_at_giant, c.at_giant);
  EXPECT_EQ(s.hands_out, !c.at_giant);
  EXPECT_EQ(s.slid, c.slide);
  EXPECT_EQ(count_of(s.sounds, "lv_up"), c.at_giant ? 1 : 0);
  EXPECT_EQ(frame_of(kit, kBody), game::akuma_level(c.saved));
  EXPECT_EQ(label_of(kit, kBody + ".kao"), "on_stay");
  EXPECT_EQ(frame_of(kit, kBody + ".te_max_L"), 1);
  EXPECT_EQ(frame_of(kit, kBody + ".te_max_R"), 1);
  EXPECT_EQ(label_of(kit, kCannon + ".ppp"), "stay");
  // Below the top the giant floats again; at the top it stands.
  EXPECT_EQ(kit.find(kFloat)->is_playing(), game::akuma_level(c.saved) < 5);
  if (c.slide) {
    EXPECT_EQ(medal(kit, "slide_lvl"), Value(1));
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fifth, CannonShot,
    ::testing::Values(ShotCase{"restored_0_rises_from_1", Value(0), Value(2), true, false},
                      ShotCase{"level1", Value(1), Value(2), true, false},
                      ShotCase{"level2", Value(2), Value(3), true, false},
                      ShotCase{"rise_3_to_4", Value(3), Value(4), true, false},
                      ShotCase{"rise_4_to_5_slides", Value(4), Value(5), true, true},
                      ShotCase{"full_hands_out", Value(5), Value(5), false, false},
                      ShotCase{"restored_9_hands_out_store_kept", Value(9), Value(9), false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// The suction pipe's way in: at the full giant (always so while a slide is
// on) it ends in the back pipe too.
TEST(CannonShot, FromTheSuctionPipeAtTheFullGiantGoesToTheBackPipe) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", 1}}));
  Receivers r(kit);
  Receiver* pipe = in_front(r.add(kCube, "paip_oku", {"nomikomi"}));
  kit.find(kCannon)->goto_and_play("hairutoko");
  ASSERT_TRUE(kit.until([&] { return !pipe->reached.empty(); }, 300));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, kCannon) == "stay"; }, 60));
  EXPECT_EQ(pipe->reached.size(), 1u);
  EXPECT_EQ(medal(kit, "akuma_lvl"), Value(5));
  EXPECT_EQ(frame_of(kit, kGiant), 20);  // never shot at
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the volcano ------------------------------------------------------------------------

// The bird's ball into the volcano, until the marker has erupted it and rests.
void erupt(GameKit& kit) {
  kit.find(kVolcano + ".ttt")->goto_and_play("go");
  ASSERT_TRUE(kit.until([&] { return frame_of(kit, kVolcano) > 20; }, 60));
  ASSERT_TRUE(kit.until(
      [&] { return frame_of(kit, kVolcano) == 20 && !kit.find(kVolcano)->is_playing(); }, 200));
}

const char* const kTargets[] = {"kadou", "rakka", "huyuu", "kumo_R", "kumo_L", "torokko", "ike_3F"};

struct EruptionCase {
  const char* name;
  Keys keys;
  std::set<std::string> all_seen;  // every one of these is picked under some seed
  int seeds;
};

class VolcanoEruption : public ::testing::TestWithParam<EruptionCase> {};

// Whatever the seed, the ball goes once to the trick the pick names, and the
// same seed picks the same again.
TEST_P(VolcanoEruption, SendsToTheNamedTrickAndReplaysFromTheSeed) {
  const EruptionCase& c = GetParam();
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(c.seeds); ++seed) {
    std::string first;
    for (int pass = 0; pass < 2; ++pass) {
      GameKit kit;
      enter_secret(kit, at_level(5, c.keys));
      Receivers r(kit);
      std::map<std::string, Receiver*> at;
      for (const char* name : kTargets) at[name] = in_front(r.add(kCube, name, {"hunka_rakka"}));
      kit.stage->random().reseed(seed);
      erupt(kit);
      const std::string target = kit.find(kVolcano)->get("rakka_ichi").to_text();
      int sent = 0;
      for (const auto& [name, rec] : at) {
        sent += static_cast<int>(rec->reached.size());
        if (name == target) {
          EXPECT_EQ(rec->reached, std::vector<std::string>{"hunka_rakka"});
        }
      }
      EXPECT_EQ(sent, 1) << "seed " << seed;
      if (pass == 0)
        first = target;
      else
        EXPECT_EQ(target, first) << "seed " << seed;
      seen.insert(target);
    }
  }
  for (const std::string& name : c.all_seen) EXPECT_TRUE(seen.count(name)) << name;
  for (const std::string& name : seen)
    EXPECT_NE(std::find(std::begin(kTargets), std::end(kTargets), name), std::end(kTargets));
}

INSTANTIATE_TEST_SUITE_P(
    Fifth, VolcanoEruption,
    ::testing::Values(
        // The full giant's rule sends most balls to the right cloud.
        EruptionCase{"full_giant_with_chest",
                     {{"akuma_lvl", 7},
                      {"takara_get", 1},
                      {"suigen", 1},
                      {"ball_max_i", 3},
                      {"torokko_ichi", 0}},
                     {"kumo_R"},
                     8},
        // Without the chest and below the top: the plain list, each name in turn.
        EruptionCase{"plain_list",
                     {{"akuma_lvl", 2}, {"takara_get", 0}, {"torokko_ichi", 0}},
                     {"kadou", "rakka", "huyuu", "torokko"},
                     24},
        // Sideways the left cloud joins the list.
        EruptionCase{"sideways_left_cloud",
                     {{"slide_lvl", 1}, {"takara_get", 0}, {"torokko_ichi", 1}},
                     {"kadou", "rakka", "huyuu", "kumo_L"},
                     24}),
    [](const auto& info) { return std::string(info.param.name); });

struct TargetCase {
  const char* name;
  const char* target;
  const char* next_holder;  // where the stand-in for the next trick stands
  const char* next;         // its name; "" when the ball rests in the trolley car
  const char* label;
};

class VolcanoTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(VolcanoTarget, TakesTheEruptionAndHandsTheBallOn) {
  const TargetCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(5, {{"akuma_lvl", 5}, {"torokko_ichi", 0}}));
  Receivers r(kit);
  Receiver* next = nullptr;
  if (*c.next) {
    if (std::string(c.next_holder) != kCube) in_front(r.add(kCube, "su", {"stay"}));
    next = in_front(r.add(c.next_holder, c.next, {c.label}));
  }
  kit.find(kCube + "." + c.target)->goto_and_play("hunka_rakka");
  ASSERT_TRUE(kit.until(
      [&] {
        return next ? !next->reached.empty()
                    : label_of(kit, kCube + ".torokko.ttt.kasha.body") == "ball_in_stay";
      },
      400));
  kit.ticks(30);
  if (next) {
    EXPECT_EQ(next->reached, std::vector<std::string>{c.label});
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fifth, VolcanoTarget,
    ::testing::Values(TargetCase{"router_to_nest", "rakka", "all_himitsu.su", "ttt", "hunka_rakka"},
                      TargetCase{"trolley_car", "torokko", "", "", ""},
                      TargetCase{"pond", "ike_3F", "all_himitsu", "ball_ike_pocha", "on"},
                      TargetCase{"left_cloud_drops", "kumo_L", "all_himitsu", "taki_kara", "on"},
                      TargetCase{"right_cloud_through_reset", "kumo_R", "all_himitsu", "taki_kara",
                                 "on"}),
    [](const auto& info) { return std::string(info.param.name); });

// The right cloud's run: the ball lands on the full giant, the reset squashes
// it back to level 1 (saved), then the left cloud carries the ball on. The
// reset stands only on that run.
TEST(GiantReset, OnlyOnTheRightCloudsRunBackToLevelOne) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"akuma_lvl", 5}}));
  Receivers r(kit);
  Receiver* fall = in_front(r.add(kCube, "taki_kara", {"on"}));
  kit.find(kCube + ".kumo_R")->goto_and_play("hunka_rakka");
  ASSERT_TRUE(kit.until([&] { return count_class(kit.root(), game::fifth_cls::kReset) == 1; }, 5));
  bool squashed = false;
  ASSERT_TRUE(kit.until(
      [&] {
        if (frame_of(kit, kBody) > 5) squashed = true;
        return !fall->reached.empty();
      },
      300));
  EXPECT_TRUE(squashed);
  EXPECT_EQ(medal(kit, "akuma_lvl"), Value(1));
  EXPECT_EQ(frame_of(kit, kBody), 1);
  EXPECT_TRUE(kit.find(kFloat)->is_playing());
  EXPECT_EQ(label_of(kit, kGiant), "on_stay");
  EXPECT_EQ(label_of(kit, kCube + ".kumo_R"), "stay");
  EXPECT_EQ(count_class(kit.root(), game::fifth_cls::kReset), 0);
  EXPECT_EQ(frame_of(kit, kGiant + ".suwaru"), 2);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- every real clip in place -------------------------------------------------------------

// No stand-ins: the rise to the top slides the cube sideways, the slide makes
// the giant spit, and the volcano then erupts in the sideways cube.
TEST(FifthFloorReal, RiseToTheTopSlideThenEruption) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"akuma_lvl", 4}, {"takara_get", 1}}));
  kit.find(kCannon)->goto_and_play("go");
  ASSERT_TRUE(kit.until([&] { return medal(kit, "slide_lvl") == Value(1); }, 1500));
  ASSERT_TRUE(kit.until(
      [&] { return label_of(kit, kCannon) == "stay" && !kit.find(kCannon)->is_playing(); }, 400));
  EXPECT_EQ(medal(kit, "akuma_lvl"), Value(5));
  EXPECT_EQ(frame_of(kit, kBody), 5);
  erupt(kit);
  const std::string target = kit.find(kVolcano)->get("rakka_ichi").to_text();
  EXPECT_NE(std::find(std::begin(kTargets), std::end(kTargets), target), std::end(kTargets));
  EXPECT_NE(target, "kumo_R");  // sideways: the giant's cloud is not in play
  kit.ticks(300);
  EXPECT_EQ(medal(kit, "akuma_lvl"), Value(5));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
