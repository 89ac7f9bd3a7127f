// The monster forms' choices as pure rules fed tables of draws, the form a
// stored level shows, and the browse step's table.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "secret/monster.h"

namespace md = game::monster_draws;

namespace {

// Draws fed from a table; records the n each draw was asked for.
struct Draws {
  // Used up from the front, one entry a draw, so the order in a row is the order in which the rule
  // draws.
  std::deque<uint32_t> table;
  std::vector<uint32_t> asked;
  // The returned function keeps a pointer to this object, so the Draws must outlive every call and
  // stay where it is. An empty table fails the test but still yields 0, which keeps front() from
  // being called on an empty deque.
  md::Draw source() {
    return [this](uint32_t n) {
      // Noted before the table is looked at, so a draw too many shows up in this list as well.
      asked.push_back(n);
      if (table.empty()) ADD_FAILURE() << "a draw more than the table holds (n=" << n << ")";
      const uint32_t d = table.empty() ? 0 : table.front();
      if (!table.empty()) table.pop_front();
      return d;
    };
  }
};

// ---- the eyes ----------------------------------------------------------------------------

struct TurnCase {
  // Becomes part of the gtest name: letters, digits and underscores only, and unique within the
  // suite.
  const char* name;
  int kakuritsu;
  std::deque<uint32_t> draws;
  md::EyesTurn turn;
  std::vector<uint32_t> asked;
};

// Shares its name with the enum md::EyesTurn, so the enum needs its md:: prefix here.
class EyesTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(EyesTurn, OneDrawThenTheMouthsOddsOnAHit) {
  const TurnCase& c = GetParam();
  // Works on a copy of the row's draws, since drawing pops them and the parameter is const.
  Draws d{c.draws};
  EXPECT_EQ(md::eyes_turn(c.kakuritsu, d.source()), c.turn);
  // Comparing the whole list also proves that no further draw was made: a miss must ask for 50 and
  // nothing else.
  EXPECT_EQ(d.asked, c.asked);
}

// Draw 0 is the hit. A second draw of 10 then gives the mouth on 0 and a blink on the other values
// listed. A kakuritsu of 0 is asked as 1, so the first draw still has a range to pick from.
INSTANTIATE_TEST_SUITE_P(
    MonsterEyes, EyesTurn,
    testing::Values(TurnCase{"miss_waits", 50, {7}, md::EyesTurn::kWait, {50}},
                    TurnCase{"hit_then_blink", 50, {0, 3}, md::EyesTurn::kBlink, {50, 10}},
                    TurnCase{"hit_then_mouth", 12, {0, 0}, md::EyesTurn::kMouth, {12, 10}},
                    TurnCase{"last_pass_is_certain", 1, {0, 9}, md::EyesTurn::kBlink, {1, 10}},
                    TurnCase{"worn_down_stays_certain", 0, {0, 5}, md::EyesTurn::kBlink, {1, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookCase {
  const char* name;
  std::deque<uint32_t> draws;
  md::EyesLook look;
  std::vector<uint32_t> asked;
};

class EyesLook : public testing::TestWithParam<LookCase> {};

TEST_P(EyesLook, SharedOrOwnWhitesThenPupils) {
  const LookCase& c = GetParam();
  Draws d{c.draws};
  // 4 and 5 are the ranges of the whites' and the pupils' draws, as the asked lists show.
  const md::EyesLook got = md::eyes_look(4, 5, d.source());
  EXPECT_EQ(got.white_L, c.look.white_L);
  EXPECT_EQ(got.white_R, c.look.white_R);
  EXPECT_EQ(got.pupils, c.look.pupils);
  EXPECT_EQ(d.asked, c.asked);
}

// Looks count from 1, so each is its draw plus one. With 4 of 10 the whites are shared: a single
// draw of 2 gives 3 for both. With 0 of 10 each side draws its own: 3 and 1 give 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    MonsterEyes, EyesLook,
    testing::Values(LookCase{"shared_whites", {4, 2, 0}, {3, 3, 1}, {10, 4, 5}},
                    LookCase{"own_whites_one_in_ten", {0, 3, 1, 4}, {4, 2, 5}, {10, 4, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the walking white form and its feet ---------------------------------------------------

struct StepCase {
  const char* name;
  const char* at;  // "start", a stand, or "feet:" + the label that ended
  std::deque<uint32_t> draws;
  const char* next;
  std::vector<uint32_t> asked;
};

class WalkAndFeet : public testing::TestWithParam<StepCase> {};

TEST_P(WalkAndFeet, NextLabel) {
  const StepCase& c = GetParam();
  Draws d{c.draws};
  // As a std::string, so that == compares the text and not two pointers.
  const std::string at = c.at;
  std::string next;
  // The prefix picks the rule: "feet:on2" goes to feet_after as "on2", and what is neither "start"
  // nor prefixed counts as a stand.
  if (at == "start")
    next = md::walk_start(d.source());
  else if (at.rfind("feet:", 0) == 0)
    next = md::feet_after(at.substr(5), d.source());
  else
    next = md::walk_after_stand(at, d.source());
  EXPECT_EQ(next, c.next);
  EXPECT_EQ(d.asked, c.asked);
}

// A stand is left only on draw 0 of 50. The middle then needs a second draw of 2 for the side,
// while the left and right stands have one way back and draw once.
INSTANTIATE_TEST_SUITE_P(
    Walk, WalkAndFeet,
    testing::Values(StepCase{"start_left", "start", {0}, "go_L", {2}},
                    StepCase{"start_right", "start", {1}, "go_R", {2}},
                    StepCase{"middle_stays", "be_C", {1}, "be_C", {50}},
                    StepCase{"middle_goes_left", "be_C", {0, 0}, "go_L", {50, 2}},
                    StepCase{"middle_goes_right", "be_C", {0, 1}, "go_R", {50, 2}},
                    StepCase{"left_stays", "be_L", {49}, "be_L", {50}},
                    StepCase{"left_walks_back", "be_L", {0}, "go_L_modoru", {50}},
                    StepCase{"right_stays", "be_R", {3}, "be_R", {50}},
                    StepCase{"right_walks_back", "be_R", {0}, "go_R_modoru", {50}},
                    StepCase{"feet_on_again", "feet:on", {5}, "on", {6}},
                    StepCase{"feet_on_to_skip", "feet:on", {0}, "on2", {6}},
                    StepCase{"feet_skip_again", "feet:on2", {0}, "on2", {2}},
                    StepCase{"feet_skip_to_on", "feet:on2", {1}, "on", {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the shown form and the browse step --------------------------------------------------

struct FormCase {
  // A double, so that a row can hold NAN.
  double mons_lvl;
  int top;
  double himitsu;
  int form;
};

TEST(MonsterFormPick, StoredLevelToForm) {
  // At secret levels 5 and 0 the form stops at 3, even for stored level 99, while a stored 2 stays
  // 2.
  const FormCase cases[] = {
      {1, 6, 6, 1},   {4, 6, 6, 4},    {6, 6, 6, 6},   {5, 5, 6, 5},
      {0, 6, 6, 1},   // never hatched: the first form, never a frame 0
      {-3, 6, 6, 1},  {NAN, 6, 6, 1},  // a restore's junk
      {9, 6, 6, 6},   {7, 5, 6, 5},    // above the top: the top form
      {2, 6, 5, 2},   {3, 6, 5, 3},    {4, 6, 5, 3}, {5, 6, 0, 3}, {99, 5, 5, 3},
  };
  for (const FormCase& c : cases)
    EXPECT_EQ(game::monster_form(c.mons_lvl, c.top, c.himitsu), c.form)
        << "level " << c.mons_lvl << " top " << c.top << " secret level " << c.himitsu;
}

struct BrowseCase {
  int shown, stored, top;
  bool up;
  int to;
};

TEST(MonsterBrowseStep, OneStepWrapsAtBothEnds) {
  // The pages run from 1 to the stored level, held between 1 and top. Stored 9 with top 6 pages
  // through 1 to 6, so down from 1 gives 6 and up from 6 gives 1.
  const BrowseCase cases[] = {
      {1, 4, 6, false, 4},  // down from the first form: the stored level
      {4, 4, 6, false, 3},  {2, 4, 6, false, 1},
      {4, 4, 6, true, 1},   // up at the stored level: the first form
      {1, 4, 6, true, 2},   {3, 4, 6, true, 4},
      {1, 1, 6, true, 1},   {1, 1, 6, false, 1},  // one form only
      {1, 9, 6, false, 6},  {6, 9, 6, true, 1},   // above the top: paged as the top
      {1, 0, 6, false, 1},  {1, 0, 6, true, 1},   // never hatched stays on form 1
      {5, 5, 5, true, 1},   {1, 5, 5, false, 5},
  };
  // The rows have no names, so the message carries the direction and levels of a failing one.
  for (const BrowseCase& c : cases)
    EXPECT_EQ(game::browse_form(c.shown, c.stored, c.top, c.up), c.to)
        << (c.up ? "up" : "down") << " from " << c.shown << " stored " << c.stored;
}

}  // namespace
