// The volcano's pick as pure rules fed tables of draws (the list, the rule
// without the chest, the five rules with it, the last that fires winning),
// and the one clamp through which every reader sees the giant's level.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "secret/fifth_floor.h"
#include "secret/giant_level.h"

using rt::Value;
namespace vd = game::volcano_draws;

namespace {

using Names = std::vector<std::string>;

// A draw source reading a table, keeping the range of each draw asked for.
struct Draws {
  // Answers are handed out in order and unchanged, whatever range was asked for. That lets a case
  // feed 99 to a draw of range 4 and see how the pick copes.
  std::vector<uint32_t> table;
  std::vector<uint32_t> asked;
  size_t next = 0;
  vd::Draw source() {
    // The returned function holds a pointer to this object, so the Draws must outlive it and stay
    // where it is.
    return [this](uint32_t n) {
      // Recorded before the table is consulted, so a draw beyond the end of the table still shows
      // up in asked, although it is answered with 0.
      asked.push_back(n);
      return next < table.size() ? table[next++] : 0u;
    };
  }
};

// The map is taken by value because operator[] inserts a 0 for a missing name. A case therefore
// lists only the facts that matter to it, and the others read as 0.
vd::Facts facts(bool takara, std::map<std::string, double> v) {
  vd::Facts f;
  f.takara = takara;
  // The level alone defaults to 1, not 0, which matches what akuma_level() gives for an unset
  // value.
  f.akuma_lvl = v.count("akuma") ? static_cast<int>(v["akuma"]) : 1;
  f.slide_lvl = v["slide"], f.suigen = v["suigen"], f.torokko_ichi = v["torokko"];
  f.momo_now_lvl = v["momo"], f.ball_max_i = v["ball_max"];
  f.ao_kuro_ok = v["ao_kuro"] == 1;
  f.j_chousei = v["chousei"];
  return f;
}

struct PickCase {
  // Becomes the last part of the GoogleTest test name, so it must be unique in the suite and
  // contain no spaces or punctuation other than underscores.
  const char* name;
  vd::Facts facts;
  // The first answer chooses from the list, and each later one goes to the next rule that gets as
  // far as drawing. Changing which rules draw shifts the meaning of all the answers after it.
  std::vector<uint32_t> draws;
  Names list;  // after the pick
  const char* target;
  std::vector<uint32_t> asked;  // the range of every draw made, in order
};

class VolcanoPick : public ::testing::TestWithParam<PickCase> {};

// A rule that fires replaces the target chosen before it. In the case where e overrides, the draws
// 0, 0, 9, 1 choose kadou, then torokko, then ike_3F, and finally kumo_R.
TEST_P(VolcanoPick, ListThenRulesInOrderLastWins) {
  const PickCase& c = GetParam();
  Draws d{c.draws};
  const vd::Pick p = vd::pick(vd::first_list(), c.facts, d.source());
  EXPECT_EQ(p.list, c.list);
  EXPECT_EQ(p.target, c.target);
  // The ranges tell a silent rule from one that drew and missed, which the target alone can't.
  // With chousei at 2, the only draw is the 4 for the list, so the second rule never asked.
  EXPECT_EQ(d.asked, c.asked);
}

const Names kBase = {"kadou", "rakka", "huyuu"};
// Order matters as much as content, because the first draw is an index into this list. With
// torokko and ike_3F added, index 4 is ike_3F.
Names with(Names more) {
  Names l = kBase;
  l.insert(l.end(), more.begin(), more.end());
  return l;
}

// Limits are pinned by neighbouring cases: with ball_max at 4, a draw of 3 takes the pond and a 4
// misses, and momo at 6 stops the draw altogether. A rule can also choose a target absent from the
// list, as kumo_R is without the chest. The chousei 1 case first draws rakka from four entries.
// The 0 of 3 then fires the rule, which cuts the list to kadou and huyuu, and the 1 of 2 picks
// huyuu.
INSTANTIATE_TEST_SUITE_P(
    Volcano, VolcanoPick,
    ::testing::Values(
        // The list and one of it.
        PickCase{"list_trolley_at_station0",
                 facts(false, {{"akuma", 3}}),
                 {1},
                 with({"torokko"}),
                 "rakka",
                 {4}},
        PickCase{"list_pond_and_trolley_with_water",
                 facts(false, {{"suigen", 1}, {"torokko", 1}}),
                 {4},
                 with({"torokko", "ike_3F"}),
                 "ike_3F",
                 {5}},
        PickCase{"list_no_trolley_at_station1_sideways",
                 facts(false, {{"slide", 1}, {"torokko", 1}}),
                 {3},
                 with({"kumo_L"}),
                 "kumo_L",
                 {4}},
        PickCase{"draw_out_of_range_reads_as_last",
                 facts(false, {}),
                 {99},
                 with({"torokko"}),
                 "torokko",
                 {4}},
        // Without the chest only the full giant's half to the right cloud.
        PickCase{"no_chest_full_giant_half_right_cloud",
                 facts(false, {{"akuma", 5}, {"torokko", 1}}),
                 {0, 0},
                 with({"torokko"}),
                 "kumo_R",
                 {4, 2}},
        PickCase{"no_chest_full_giant_other_half_keeps",
                 facts(false, {{"akuma", 5}}),
                 {0, 1},
                 with({"torokko"}),
                 "kadou",
                 {4, 2}},
        PickCase{"no_chest_no_rule_sideways",
                 facts(false, {{"akuma", 5}, {"slide", 1}}),
                 {3},
                 with({"kumo_L", "torokko"}),
                 "kumo_L",
                 {5}},
        PickCase{"no_chest_pond_rule_silent",
                 facts(false, {{"suigen", 1}, {"ball_max", 10}, {"torokko", 1}}),
                 {0},
                 with({"torokko", "ike_3F"}),
                 "kadou",
                 {5}},
        // With the chest: (a) to (e).
        PickCase{"a_trolley_third",
                 facts(true, {{"slide", 1}, {"ao_kuro", 1}}),
                 {0, 0},
                 with({"kumo_L", "torokko"}),
                 "torokko",
                 {5, 3}},
        PickCase{"b_chousei1_router_or_float",
                 facts(true, {{"chousei", 1}, {"torokko", 1}, {"slide", 1}, {"ao_kuro", 1}}),
                 {1, 0, 1},
                 {"kadou", "huyuu"},
                 "huyuu",
                 {4, 3, 2}},
        PickCase{"b_not_after_trolley",
                 facts(true, {{"chousei", 1}, {"ao_kuro", 1}}),
                 {0, 0},
                 with({"torokko"}),
                 "torokko",
                 {4, 3}},
        PickCase{"b_chousei2_silent",
                 facts(true, {{"chousei", 2}, {"torokko", 1}, {"slide", 1}, {"ao_kuro", 1}}),
                 {1},
                 with({"kumo_L"}),
                 "rakka",
                 {4}},
        PickCase{"c_pond_below_ball_max",
                 facts(true, {{"suigen", 1}, {"momo", 5}, {"ball_max", 4}, {"torokko", 1}}),
                 {0, 2, 3},
                 with({"torokko", "ike_3F"}),
                 "ike_3F",
                 {5, 3, 10}},
        PickCase{"c_pond_draw_at_ball_max_misses",
                 facts(true, {{"suigen", 1}, {"momo", 5}, {"ball_max", 4}, {"torokko", 1}}),
                 {0, 2, 4},
                 with({"torokko", "ike_3F"}),
                 "kadou",
                 {5, 3, 10}},
        PickCase{"c_grown_pink_silent",
                 facts(true, {{"suigen", 1}, {"momo", 6}, {"ball_max", 10}, {"torokko", 1}}),
                 {0, 2},
                 with({"torokko", "ike_3F"}),
                 "kadou",
                 {5, 3}},
        PickCase{"d_sideways_quarter_left_cloud",
                 facts(true, {{"slide", 1}}),
                 {0, 1, 0},
                 with({"kumo_L", "torokko"}),
                 "kumo_L",
                 {5, 3, 4}},
        PickCase{"e_full_giant_overrides_trolley_and_pond",
                 facts(true, {{"akuma", 5}, {"suigen", 1}, {"ball_max", 10}}),
                 {0, 0, 9, 1},
                 with({"kumo_R", "torokko", "ike_3F"}),
                 "kumo_R",
                 {6, 3, 10, 3}},
        PickCase{"e_misses_pond_stays",
                 facts(true, {{"akuma", 5}, {"suigen", 1}, {"ball_max", 10}}),
                 {0, 0, 9, 2},
                 with({"kumo_R", "torokko", "ike_3F"}),
                 "ike_3F",
                 {6, 3, 10, 3}},
        PickCase{"upright_with_chest_and_water_left_cloud",
                 facts(true, {{"slide", 2}, {"suigen", 1}, {"ao_kuro", 1}}),
                 {3, 1},
                 with({"kumo_L", "torokko"}),
                 "kumo_L",
                 {5, 3}},
        PickCase{"upright_without_water_no_cloud",
                 facts(true, {{"slide", 2}, {"torokko", 1}}),
                 {0},
                 kBase,
                 "kadou",
                 {3}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the giant's level ------------------------------------------------------------------

struct ClampCase {
  const char* name;
  // Held as a Value and not an int, because the level may be stored as any kind and the conversion
  // is part of what is tested.
  Value stored;
  int seen;
};

class AkumaClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(AkumaClamp, ReadsInsideOneToFive) {
  // The value becomes a whole number before the limits apply: 2.7 drops to 2 and the text "4"
  // reads as 4, while 9 is held at 5. Unset and "MAX" are no numbers and end at the lower limit,
  // 1.
  EXPECT_EQ(game::akuma_level(GetParam().stored), GetParam().seen);
}

// Both ends are covered from inside and outside, so a limit moved by one shows up: 0 must rise to
// 1, while 5 must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Volcano, AkumaClamp,
    ::testing::Values(ClampCase{"unset", Value(), 1}, ClampCase{"zero", Value(0), 1},
                      ClampCase{"negative", Value(-3), 1}, ClampCase{"three", Value(3), 3},
                      ClampCase{"five", Value(5), 5}, ClampCase{"nine", Value(9), 5},
                      ClampCase{"fraction", Value(2.7), 2}, ClampCase{"text", Value("4"), 4},
                      ClampCase{"junk", Value("MAX"), 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
