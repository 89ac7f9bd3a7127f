// The flying medal as a pure step fed tables of draws, and the fountain
// through real frames in its holder and scene.

#include "secret/medal_fountain.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "secret/flying_medal.h"
#include "secret/medal_names.h"
#include "support/clip_kit.h"
#include "support/game_kit.h"

using game::FlyingMedalState;

namespace {

constexpr game::Shelves kShelves{100, 200, 300};

// A draw fed from a table; records the weights it was asked for.
struct Draws {
  std::deque<int> table;
  std::vector<int> asked;
  int operator()(int weight) {
    asked.push_back(weight);
    const int d = table.empty() ? 1 : table.front();
    if (!table.empty()) table.pop_front();
    return d;
  }
};

TEST(FlyingMedal, StartSpeedsCoverTheirRanges) {
  const FlyingMedalState low = game::launch_flying_medal(5, 6, 0, 0);
  EXPECT_DOUBLE_EQ(low.dx, -4);
  EXPECT_DOUBLE_EQ(low.dy, -40);
  const FlyingMedalState high = game::launch_flying_medal(5, 6, 0.999999, 0.999999);
  EXPECT_LT(high.dx, 4);
  EXPECT_GT(high.dy, -43);
  EXPECT_DOUBLE_EQ(low.px, 5);
  EXPECT_DOUBLE_EQ(low.scale, 2);
  EXPECT_EQ(low.kesu_k, 10);
}

TEST(FlyingMedal, OneTickInItsOrder) {
  FlyingMedalState s{10, 20, 3, -41, 2, 10};
  Draws d;
  EXPECT_FALSE(game::step_flying_medal(s, kShelves, std::ref(d)));
  EXPECT_DOUBLE_EQ(s.dy, -39);
  EXPECT_DOUBLE_EQ(s.px, 13);
  EXPECT_DOUBLE_EQ(s.py, -19);  // moved by the new speed
  EXPECT_DOUBLE_EQ(s.scale, 1.94);
  EXPECT_TRUE(d.asked.empty());
}

// A falling medal at a height y, with the weight it had and the draw it gets.
struct ShelfCase {
  const char* what;
  double y;
  int weight_before;
  std::deque<int> draws;
  int weight_after;
  bool asks;  // a draw is made
  bool vanishes;
};

void PrintTo(const ShelfCase& c, std::ostream* os) { *os << c.what; }

class ShelfWeights : public testing::TestWithParam<ShelfCase> {};

TEST_P(ShelfWeights, PickTheOddsOfVanishing) {
  const ShelfCase& c = GetParam();
  // dy 0 before the tick: falling by 2 after it; py lands on c.y.
  FlyingMedalState s{0, c.y - 2, 0, 0, 1, c.weight_before};
  Draws d{c.draws};
  EXPECT_EQ(game::step_flying_medal(s, kShelves, std::ref(d)), c.vanishes);
  EXPECT_EQ(s.kesu_k, c.weight_after);
  EXPECT_EQ(d.asked.empty(), !c.asks);
  if (c.asks) {
    EXPECT_EQ(d.asked, std::vector<int>{c.weight_after});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShelfWeights,
    testing::Values(ShelfCase{"above s1: weight 10, no draw", 90, 10, {0}, 10, false, false},
                    ShelfCase{"below s1, draw 0: gone", 150, 10, {0}, 5, true, true},
                    ShelfCase{"below s1, draw 4: stays", 150, 10, {4}, 5, true, false},
                    ShelfCase{"below s2, draw 0: gone", 250, 5, {0}, 2, true, true},
                    ShelfCase{"below s2, draw 1: stays", 250, 5, {1}, 2, true, false},
                    ShelfCase{
                        "below s3: weight 0, gone without a draw", 301, 2, {}, 0, false, true},
                    ShelfCase{"on s1 exactly is not below it", 100, 10, {0}, 10, false, false}));

TEST(FlyingMedal, RisingBelowTheLowestShelfDoesNotVanish) {
  FlyingMedalState s = game::launch_flying_medal(0, 400, 0.5, 0.5);
  Draws d{{0, 0, 0, 0, 0}};
  int ticks = 0;
  while (s.dy + game::kFlyingGravity <= 0) {
    ASSERT_FALSE(game::step_flying_medal(s, kShelves, std::ref(d))) << "tick " << ticks;
    ++ticks;
  }
  EXPECT_GT(ticks, 15);
  EXPECT_TRUE(d.asked.empty());
  // Falling again: it goes at the first shelf it passes below, here s1 with draw 0.
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) gone = game::step_flying_medal(s, kShelves, std::ref(d));
  EXPECT_TRUE(gone);
  EXPECT_EQ(d.asked.front(), 5);
}

TEST(FlyingMedal, WithoutShelvesNoDrawIsMade) {
  FlyingMedalState s{0, 1000, 0, 5, 1, 10};
  Draws d;
  EXPECT_FALSE(game::step_flying_medal(s, std::nullopt, std::ref(d)));
  EXPECT_TRUE(d.asked.empty());
}

// ---- the fountain through real frames -----------------------------------------------

struct FountainBench {
  testkit::GameKit kit;
  rt::ClipRef scene;
  FountainBench() {
    kit.to_title();
    kit.sound.take_log();
    scene = rt::ClipRef(game::show_medal_fountain(kit.root(), 240, 520).get());
  }
  rt::Clip* holder() { return scene ? scene->child("medal_tobidashi").get() : nullptr; }
  rt::Clip* fountain() { return holder() ? holder()->child("tobidashi").get() : nullptr; }
  int flying() {
    int n = 0;
    if (rt::Clip* f = fountain())
      for (auto& c : f->children()) n += c->class_name() == game::medal_cls::kFlyingMedal;
    return n;
  }
};

TEST(MedalFountain, FourPassesOfFiveThenItsSceneGoesOn) {
  FountainBench b;
  ASSERT_NE(b.fountain(), nullptr);
  EXPECT_EQ(b.scene->current_frame(), game::FountainScene::kWaitFrame);
  std::vector<rt::ClipRef> seen;
  auto note_new = [&] {
    for (auto& c : b.fountain()->children()) {
      bool known = false;
      for (auto& r : seen) known = known || r.get() == c.get();
      if (!known) seen.emplace_back(c.get());
    }
  };
  int most = 0, seisei = 0, ticks = 0;
  while (!b.scene->is_playing() && ticks < 400) {
    b.kit.ticks(1);
    ++ticks;
    ASSERT_NE(b.fountain(), nullptr) << "tick " << ticks;
    note_new();
    most = std::max(most, b.flying());
    for (const auto& s : b.kit.sound.take_log()) seisei += s == "seisei";
  }
  // The first pass runs from "go" (frame 2), the three others from "be" (frame 4).
  EXPECT_EQ(ticks, 37 + 3 * 35);
  EXPECT_EQ(b.fountain()->get("k").to_int(), 4);
  EXPECT_FALSE(b.fountain()->is_playing());
  EXPECT_EQ(seisei, 4);
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_GT(most, 5);
  // Played on once: it leaves its waiting frame and takes itself away at its end.
  b.kit.ticks(1);
  EXPECT_EQ(b.scene->current_frame(), game::FountainScene::kWaitFrame + 1);
  b.kit.ticks(20);
  EXPECT_FALSE(b.scene);
}

TEST(MedalFountain, EveryMedalVanishesAtTheShelves) {
  FountainBench b;
  b.kit.ticks(14);
  ASSERT_GT(b.flying(), 0);
  rt::Clip* f = b.fountain();
  f->stop();  // no more passes
  b.kit.ticks(120);
  EXPECT_EQ(b.flying(), 0);
}

// The medals' movers go with their clips: removing the fountain stops them.
TEST(MedalFountain, MedalsStopWithTheirFountain) {
  FountainBench b;
  b.kit.ticks(16);
  ASSERT_GT(b.flying(), 0);
  std::vector<rt::ClipRef> medals;
  for (auto& c : b.fountain()->children()) medals.emplace_back(c.get());
  b.fountain()->remove_from_parent();
  b.kit.ticks(3);
  for (auto& m : medals) EXPECT_FALSE(m);
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

}  // namespace
