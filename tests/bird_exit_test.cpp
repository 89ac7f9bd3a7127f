// The bird's exit pick: each rule's odds over a large sample at a fixed seed.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/random.h"
#include "secret/bird_body.h"
#include "support/memory_store.h"

namespace {

using game::bird_exit::Facts;

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; the four odds add up to 1.
struct OddsCase {
  std::string name;
  Facts facts;
  std::array<double, 4> odds;  // of exits 1 to 4
};

// The starting point for most rows: key found, chest taken, giant full. A row then changes only
// the facts its rule depends on.
Facts key_open() {
  Facts f;
  f.key_get = 1, f.takara_get = 1, f.akuma_lvl = 5;
  return f;
}
// The facts are taken by value, so each row alters its own copy. A plain function pointer accepts
// only lambdas that capture nothing.
Facts with(Facts f, void (*change)(Facts&)) {
  change(f);
  return f;
}

// The sideways rows with water fit first-draw odds of 0.375, 0.1875, 0.25 and 0.1875. Always
// redrawing a 3 leaves it 0.25 * 0.25 = 0.0625 and raises exit 1 to 0.375 * 1.25 = 0.46875. At
// 2/3, exit 3 keeps 0.25 / 3 + 0.25 * 2/3 * 0.25 = 0.125. With no redraw the first odds stand.
const OddsCase kCases[] = {
    {"NoKey", Facts{}, {0.1, 0.1, 0.1, 0.7}},
    {"ChestClosedGiantFull",
     with(key_open(), [](Facts& f) { f.takara_get = 0; }),
     {0.125, 0.625, 0.125, 0.125}},
    {"ChestClosedGiantSmall",
     with(key_open(), [](Facts& f) { f.takara_get = 0, f.akuma_lvl = 3; }),
     {1 / 6.0, 1 / 6.0, 0.5, 1 / 6.0}},
    {"ChestClosedSlidWithWater",
     with(key_open(), [](Facts& f) { f.takara_get = 0, f.slide_lvl = 1, f.suigen = 1; }),
     {0.5, 0.25, 0, 0.25}},
    {"ChestClosedSlidDry",
     with(key_open(), [](Facts& f) { f.takara_get = 0, f.slide_lvl = 2; }),
     {0.5, 1 / 6.0, 1 / 6.0, 1 / 6.0}},
    {"LeverLeft", with(key_open(), [](Facts& f) { f.suigen = 1; }), {0.125, 0.125, 0.125, 0.625}},
    // Sideways with water: a first 3 is drawn again always, at odds 2/3, or never.
    {"SidewaysNoChestBall",
     with(key_open(), [](Facts& f) { f.suigen = 1, f.lever_ichi = 1, f.slide_lvl = 1; }),
     {0.46875, 0.234375, 0.0625, 0.234375}},
    {"SidewaysOneChestBall",
     with(key_open(),
          [](Facts& f) { f.suigen = 1, f.lever_ichi = 1, f.slide_lvl = 1, f.takarabako_i = 1; }),
     {0.4375, 0.21875, 0.125, 0.21875}},
    {"SidewaysThreeChestBalls",
     with(key_open(),
          [](Facts& f) { f.suigen = 1, f.lever_ichi = 1, f.slide_lvl = 1, f.takarabako_i = 3; }),
     {0.375, 0.1875, 0.25, 0.1875}},
    {"SidewaysManyFull",
     with(key_open(),
          [](Facts& f) {
            // Three chest balls alone would mean no redraw, but with ball_max_i at 8 the odds are
            // again those of the row without chest balls.
            f.suigen = 1, f.lever_ichi = 1, f.slide_lvl = 1, f.takarabako_i = 3, f.ball_max_i = 8;
          }),
     {0.46875, 0.234375, 0.0625, 0.234375}},
    {"YellowFullGiantSmall",
     with(key_open(), [](Facts& f) { f.ki_now_lvl = 5, f.akuma_lvl = 2; }),
     {0.125, 0.125, 0.625, 0.125}},
    {"SlidUpright",
     with(key_open(), [](Facts& f) { f.slide_lvl = 2; }),
     {0.4375, 0.1875, 0.1875, 0.1875}},
    {"SidewaysYellowFull",
     with(key_open(), [](Facts& f) { f.slide_lvl = 1, f.ki_now_lvl = 5; }),
     {31 / 64.0, 15 / 64.0, 3 / 64.0, 15 / 64.0}},
    {"RiverWithPeachToGo",
     with(key_open(), [](Facts& f) { f.ao_kuro_ok = 1, f.kawa_1F_ok = 1, f.ball_max_i = 4; }),
     {1 / 6.0, 1 / 6.0, 1 / 6.0, 0.5}},
    {"YellowFullGiantFull",
     with(key_open(), [](Facts& f) { f.ki_now_lvl = 5; }),
     {0.125, 0.625, 0.125, 0.125}},
    {"PlantsUp",
     with(key_open(), [](Facts& f) { f.ao_kuro_ok = 1, f.shokubutsu_i = 3; }),
     {5 / 16.0, 5 / 16.0, 1 / 16.0, 5 / 16.0}},
    {"Otherwise", with(key_open(), [](Facts& f) { f.ao_kuro_ok = 1; }), {0.25, 0.25, 0.25, 0.25}},
};

class ExitOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(ExitOdds, MatchTheRule) {
  // With this many draws the standard error of a share is at most about 0.002, so the tolerance of
  // 0.01 below is some five times that. Fewer draws would need a wider tolerance.
  constexpr int kDraws = 60000;
  // The fixed seed makes every run draw the same sequence, so a result does not change from run to
  // run.
  rt::Random random(20);
  std::array<int, 4> seen{};
  for (int i = 0; i < kDraws; ++i) {
    const int exit = game::bird_exit::pick(GetParam().facts, random);
    // These stop the test before the count below would index outside the array.
    ASSERT_GE(exit, 1);
    ASSERT_LE(exit, 4);
    ++seen[exit - 1];
  }
  for (int e = 0; e < 4; ++e) {
    const double share = double(seen[e]) / kDraws;
    // Odds of zero are checked exactly, because a few stray draws would pass unnoticed within the
    // tolerance.
    if (GetParam().odds[e] == 0)
      EXPECT_EQ(seen[e], 0) << "exit " << e + 1;
    else
      EXPECT_NEAR(share, GetParam().odds[e], 0.01) << "exit " << e + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Bird, ExitOdds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The giant's size is read in 1..5, whatever a restore wrote.
TEST(BirdExit, ReadsTheGiantInItsRange) {
  support::MemoryStore medal("medal");
  const rt::Clip cube;
  // Each pair is the stored value and the one read back: 0 and -3 are raised to 1, 9 is lowered to
  // 5, and values already in range stay as they are.
  for (auto [stored, read] :
       {std::pair{0.0, 1.0}, {-3.0, 1.0}, {3.0, 3.0}, {5.0, 5.0}, {9.0, 5.0}}) {
    medal.set("akuma_lvl", rt::Value(stored));
    EXPECT_EQ(game::bird_exit::facts_of(medal, cube, 5).akuma_lvl, read) << stored;
  }
  // A giant stored above 5 counts as full: the key-found rule gives exit 2 its odds.
  Facts f = key_open();
  // The 9 is put straight into the facts, without passing through facts_of, so pick itself has to
  // treat it as full.
  f.takara_get = 0, f.akuma_lvl = 9;
  rt::Random random(3);
  int twos = 0;
  for (int i = 0; i < 20000; ++i) twos += game::bird_exit::pick(f, random) == 2;
  // 0.625 is what the table gives exit 2 for a closed chest and a full giant; a small giant would
  // give 1/6. The tolerance is wider than above because there are only 20000 draws.
  EXPECT_NEAR(twos / 20000.0, 0.625, 0.015);
}

}  // namespace
