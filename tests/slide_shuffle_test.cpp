// The slide base's shuffle as pure rules fed tables of draws: which stands it
// picks, how many suction steps it takes, and what each move plays.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "secret/slide_base.h"

namespace ss = game::slide_shuffle;
using Names = std::vector<std::string>;

namespace {

// Draws taken from a table in turn; records the range each was asked for.
struct Draws {
  // Answers are taken from the front, so a row lists its draws in the order the rules ask for
  // them.
  std::deque<uint32_t> table;
  // Keeping the ranges lets a test check what was drawn and in which order, as well as the
  // outcome.
  std::vector<uint32_t> asked;
  ss::Draw draw() {
    // The function holds a pointer to this object, so the Draws must outlive it and stay where it
    // is. Answers are not reduced to the range n, so a row must list values already below it.
    return [this](uint32_t n) {
      asked.push_back(n);
      // An empty table answers 0 without complaint, but the request is still recorded in asked,
      // which is where an extra draw shows.
      const uint32_t d = table.empty() ? 0 : table.front();
      if (!table.empty()) table.pop_front();
      return d;
    };
  }
};

// ---- the picks -------------------------------------------------------------------------

struct PickCase {
  const char* name;
  bool river_1F;
  std::deque<uint32_t> draws;
  // Listed in the order they are settled: k1 and k3 are drawn, k2 is the stand left over.
  const char *k1, *k3, *k2;
  std::vector<uint32_t> asked;
};

class ShufflePicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(ShufflePicks, K1FirstThenK3FromTheRestK2WhatIsLeft) {
  const PickCase& c = GetParam();
  ss::Facts f;
  f.river_1F = c.river_1F;
  // The row is const and draw() pops its table, so Draws works on a copy.
  Draws d{c.draws, {}};
  const ss::Picks p = ss::pick(f, d.draw());
  EXPECT_EQ(p.k1, c.k1);
  EXPECT_EQ(p.k3, c.k3);
  EXPECT_EQ(p.k2, c.k2);
  EXPECT_EQ(p.slide_array, Names{c.k2});
  // The closing 3 in each expected list is the suction steps' draw, made even though this test
  // does not check its result.
  EXPECT_EQ(d.asked, c.asked);
  Names all{p.k2, p.k3};
  if (*c.k1) all.push_back(p.k1);
  // The first move plays each picked stand: three, or two when there is no k1. Only the count is
  // compared, so the order is left open.
  EXPECT_EQ(ss::first_move(p).size(), all.size());
}

// Draws index into the stands still free. With {2, 0, 0}, 2 of three takes slide3 as k1, 0 of the
// remaining slide1 and slide2 takes slide1 as k3, and slide2 is left as k2. With the river, {1, 0}
// goes straight to k3: 1 of slide1 and slide2 takes slide2.
INSTANTIATE_TEST_SUITE_P(
    Slides, ShufflePicks,
    ::testing::Values(
        PickCase{"three_last_first", false, {2, 0, 0}, "slide3", "slide1", "slide2", {3, 2, 3}},
        PickCase{"three_first_first", false, {0, 1, 2}, "slide1", "slide3", "slide2", {3, 2, 3}},
        PickCase{"three_middle_first", false, {1, 1, 1}, "slide2", "slide3", "slide1", {3, 2, 3}},
        // With water in the 1F river stand 3 sits out: no k1 is drawn.
        PickCase{"river_two_second", true, {1, 0}, "", "slide2", "slide1", {2, 3}},
        PickCase{"river_two_first", true, {0, 2}, "", "slide1", "slide2", {2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the suction steps -----------------------------------------------------------------

struct StepsCase {
  const char* name;
  ss::Facts facts;
  uint32_t draw;  // the steps' own draw, 0..2
  int steps;
};

// River water is fixed on, so stand 3 sits out and pick makes just one stand draw before the
// steps' draw. SuctionSteps relies on that when it builds its table.
ss::Facts facts(double chousei, int station, double suikomi, double s3, double s4, double akuma = 0,
                double slide_lvl = 0) {
  ss::Facts f;
  f.river_1F = true;
  f.chousei = chousei, f.station = station, f.suikomi_ichi = suikomi;
  f.shokubutsu3 = s3, f.shokubutsu4 = s4, f.akuma_lvl = akuma, f.slide_lvl = slide_lvl;
  return f;
}

class SuctionSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(SuctionSteps, LastMatchingRuleWins) {
  const StepsCase& c = GetParam();
  // The leading 0 feeds the one stand draw; c.draw then reaches the steps' draw. Without it the
  // row's value would pick a stand instead.
  Draws d{{0, c.draw}, {}};
  EXPECT_EQ(ss::pick(c.facts, d.draw()).suikomi_k_org, c.steps);
}

// With no rule matching, the count is the draw plus one. Rows where a rule decides use a draw that
// would give another count, so a rule that fails to fire shows. The counts steer the pipe to one
// end: bed3_station1 takes 3 steps from 0 and 2 from 1, and since only an odd count turns it, both
// end at 1. The tipped giant takes 2 from 0 and 3 from 1, ending at 0.
INSTANTIATE_TEST_SUITE_P(
    Slides, SuctionSteps,
    ::testing::Values(StepsCase{"drawn_one", facts(0, 1, 0, 1, 1), 0, 1},
                      StepsCase{"drawn_three", facts(0, 0, 1, 0, 0), 2, 3},
                      StepsCase{"giant_tipped_up", facts(0, 1, 0, 0, 0, 5, 2), 0, 2},
                      StepsCase{"giant_tipped_down", facts(0, 1, 1, 0, 0, 6, 2), 1, 3},
                      StepsCase{"giant_sideways_drawn", facts(0, 1, 1, 0, 0, 5, 1), 0, 1},
                      StepsCase{"giant_young_drawn", facts(0, 1, 0, 0, 0, 4, 2), 1, 2},
                      StepsCase{"bed3_station1_up", facts(1, 1, 0, 1, 0), 0, 3},
                      StepsCase{"bed3_station1_down", facts(1, 1, 1, 1, 0), 2, 2},
                      StepsCase{"bed4_station0_up", facts(2, 0, 0, 0, 1), 0, 3},
                      StepsCase{"bed4_station0_down", facts(1, 0, 1, 0, 1), 2, 2},
                      StepsCase{"no_bed4_station0_down", facts(1, 0, 1, 1, 0), 0, 3},
                      StepsCase{"no_bed4_station0_up", facts(1, 0, 0, 1, 0), 2, 2},
                      StepsCase{"no_bed3_station1_down", facts(1, 1, 1, 0, 1), 0, 3},
                      StepsCase{"no_bed3_station1_up", facts(1, 1, 0, 0, 1), 2, 2},
                      // The beds' rules come after the giant's and win over it.
                      StepsCase{"beds_over_giant", facts(1, 1, 0, 1, 0, 5, 2), 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SuctionSteps, OnlyAnOddCountTurnsThePipe) {
  EXPECT_TRUE(ss::toggles_suction(1));
  EXPECT_FALSE(ss::toggles_suction(2));
  EXPECT_TRUE(ss::toggles_suction(3));
}

// ---- the moves -------------------------------------------------------------------------

TEST(ShuffleMoves, SecondMoveByChouseiAndBed4) {
  // k2 is slide3 so that the fixed pair slide1, slide2 expected for chousei 1 cannot come from the
  // picks.
  ss::Picks p;
  p.k2 = "slide3", p.k3 = "slide1";
  EXPECT_EQ(ss::second_move(facts(0, 1, 0, 0, 1), p), (Names{"slide3", "slide1"}));
  EXPECT_EQ(ss::second_move(facts(1, 1, 0, 0, 1), p), (Names{"slide1", "slide2"}));
  EXPECT_EQ(ss::second_move(facts(2, 0, 0, 0, 0), p), Names{});
}

struct ThirdCase {
  const char* name;
  ss::Facts facts;
  // Stand positions use 0 for left and 1 for right, as in the store.
  ss::Standing at;
  std::deque<uint32_t> draws;
  Names plays;
};

// The suction position is fixed at 0 and the river at on; the third move's rows vary only what is
// passed here.
ss::Facts beds(double chousei, int station, double s1, double s2, double s3, double s4) {
  ss::Facts f = facts(chousei, station, 0, s3, s4);
  f.shokubutsu1 = s1, f.shokubutsu2 = s2;
  return f;
}
ss::Standing at(double slide1, double slide2, double aka = 0, double shiro = 0) {
  return ss::Standing{slide1, slide2, aka, shiro};
}

class ThirdMove : public ::testing::TestWithParam<ThirdCase> {};

TEST_P(ThirdMove, FollowsItsNestedRules) {
  const ThirdCase& c = GetParam();
  ss::Picks p;
  // The same picks serve every row, so slide3 among the plays can only have come from k3.
  p.k2 = "slide2", p.k3 = "slide3";
  Draws d{c.draws, {}};
  EXPECT_EQ(ss::third_move(c.facts, p, c.at, d.draw()), c.plays);
  // Exact equality catches both a draw too many, which the empty table would answer with 0, and a
  // listed draw that was never taken.
  EXPECT_EQ(d.asked.size(), c.draws.size()) << "draws taken";
}

// With chousei 0, k3 is played and a draw of 0 adds k2. From station 1 without bed 4, aka 5
// against shiro 6 moves stand 1 if it is on the right, else stand 2; 6 against 5 does the reverse.
// Levels 2 and 2, or 6 and 6, leave it to a draw: 0 gives slide1, 1 gives slide2. From station 0
// no draw is taken, and kUnset counts as neither left nor right, so nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Slides, ThirdMove,
    ::testing::Values(
        ThirdCase{"plain_k3_and_k2", beds(0, 1, 0, 0, 0, 0), at(0, 0), {0}, {"slide3", "slide2"}},
        ThirdCase{"plain_k3_only", beds(0, 0, 0, 0, 0, 0), at(1, 1), {1}, {"slide3"}},
        // From station 1.
        ThirdCase{"bed4_left_moves_1", beds(1, 1, 0, 0, 0, 1), at(0, 1), {}, {"slide1"}},
        ThirdCase{"bed4_right_moves_2", beds(1, 1, 0, 0, 0, 1), at(1, 0), {}, {"slide2"}},
        ThirdCase{"right_red_only_1", beds(1, 1, 0, 0, 0, 0), at(1, 0, 5, 6), {}, {"slide1"}},
        ThirdCase{"right_white_only_2", beds(1, 1, 0, 0, 0, 0), at(1, 0, 6, 5), {}, {"slide2"}},
        ThirdCase{"left_red_only_2", beds(1, 1, 0, 0, 0, 0), at(0, 0, 5, 6), {}, {"slide2"}},
        ThirdCase{"left_white_only_1", beds(1, 1, 0, 0, 0, 0), at(0, 0, 6, 5), {}, {"slide1"}},
        ThirdCase{
            "right_both_young_draws", beds(1, 1, 0, 0, 0, 0), at(1, 0, 2, 2), {0}, {"slide1"}},
        ThirdCase{"left_both_grown_draws", beds(1, 1, 0, 0, 0, 0), at(0, 0, 6, 6), {1}, {"slide2"}},
        // From station 0.
        ThirdCase{"bed3_right_moves_1", beds(1, 0, 1, 1, 1, 0), at(1, 0), {}, {"slide1"}},
        ThirdCase{"bed3_left_stays", beds(1, 0, 1, 1, 1, 0), at(0, 0), {}, {}},
        ThirdCase{"no_bed3_left_moves_1", beds(1, 0, 1, 1, 0, 0), at(0, 1), {}, {"slide1"}},
        ThirdCase{"no_bed1_left_2", beds(2, 0, 0, 1, 1, 0), at(0, 0), {}, {"slide2"}},
        ThirdCase{"no_bed2_right_2", beds(1, 0, 1, 0, 0, 0), at(1, 1), {}, {"slide2"}},
        ThirdCase{"beds_1_2_hold_2", beds(1, 0, 1, 1, 0, 0), at(1, 1), {}, {}},
        ThirdCase{"unset_stand_never_matches",
                  beds(1, 0, 1, 1, 0, 0),
                  at(ss::kUnset, ss::kUnset),
                  {},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
