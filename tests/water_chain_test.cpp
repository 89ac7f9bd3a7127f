// The secret cube's water chain through real frames: how every piece rests
// after a build, the arrival and the drains with their single hand-on, and
// the lever's flips, with stand-ins for the clips the chain sends to.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

// The source and its cell are checked apart because the chain treats them as a pair: in every case
// here both rest on the same label, and the drain test tells only the source "off" yet expects the
// cell to dry as well.
const char* const kSource = "all_himitsu.shikaku_kon_yoko.suigen";
const char* const kCell = "all_himitsu.shikaku_kon_yoko.suigen_1masu";
// The pieces from the 5F river down, in the order the water reaches them.
const std::vector<std::string> kFlowing = {"kawa_5F", "taki_5F", "ike_3F"};
// Kept apart from kFlowing because one more condition rules it. In the cases below kFlowing is wet
// when suigen is 1 and slide_lvl is 0; these four also need lever_ichi at 1, so suigen 1,
// slide_lvl 0, lever_ichi 0 wets the first group and leaves this one dry.
const std::vector<std::string> kFront = {"kawa_3F", "taki_2F", "taki_1F", "kawa_1F"};

// Takes dotted names too, so "lever.ttt" reaches the clip inside the lever.
std::string piece(const std::string& name) { return "all_himitsu." + name; }
rt::Clip* cube(GameKit& kit) { return kit.find("all_himitsu"); }

// ---- the rests after a build ------------------------------------------------------------

struct RestCase {
  const char* name;
  // What is seeded before the build. lever_ichi is 0 for left and 1 for right; any slide_lvl other
  // than 0 in the cases stops the water right after the source.
  int suigen, slide_lvl, lever_ichi;
  bool source, flowing, front;  // on "on_stay"
  // A fence across the water's way reads "saku"; the other one stands open and reads "mizu" with
  // water running through or "non" when dry. The lever picks which is which: at 1 the back fence
  // is "saku", at 0 the front one is.
  const char* front_fence;
  const char* back_fence;
  // Store values after the build. kawa_1F is seeded with 1 in every case, so an expected 0 proves
  // that the build wrote it and did not just leave it alone.
  Keys saved;
};

class WaterRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(WaterRest, EveryPieceRestsAsTheStoreSays) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"suigen", c.suigen},
                     {"slide_lvl", c.slide_lvl},
                     {"lever_ichi", c.lever_ichi},
                     {"kawa_1F", 1}});
  // A fatal assertion inside a helper ends only that helper. Without this return the test would go
  // on to look up clips in a secret mode that was never entered.
  if (HasFatalFailure()) return;
  auto rest = [](bool wet) { return std::string(wet ? "on_stay" : "stay"); };
  EXPECT_EQ(label_of(kit, kSource), rest(c.source));
  EXPECT_EQ(label_of(kit, kCell), rest(c.source));
  for (const auto& p : kFlowing) EXPECT_EQ(label_of(kit, piece(p)), rest(c.flowing)) << p;
  for (const auto& p : kFront) EXPECT_EQ(label_of(kit, piece(p)), rest(c.front)) << p;
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_mae.ttt"), c.front_fence);
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_oku.ttt"), c.back_fence);
  EXPECT_EQ(label_of(kit, "all_himitsu.ike_3F.ttt"), c.lever_ichi == 0 ? "L0" : "R1");
  EXPECT_EQ(label_of(kit, "all_himitsu.lever.ttt"), c.lever_ichi == 0 ? "L_stay" : "R_stay");
  for (const char* trick : {"saku_mae", "saku_oku", "lever"}) {
    EXPECT_TRUE(kit.find(piece(trick))->visible()) << trick;
    EXPECT_EQ(secretkit::frame_of(kit, piece(trick)), 20) << trick;
  }
  // The cube's field follows the water itself, while the stored kawa_1F follows the lever. In
  // "Dry" the lever is right but nothing flows, so the field is 0 although the store keeps 1.
  EXPECT_EQ(cube(kit)->get("kawa_1F_ok"), Value(c.front ? 1 : 0));
  for (const auto& [key, value] : c.saved) EXPECT_EQ(medal(kit, key), value) << key;
  // Read last, so that the count covers the build and every lookup made above.
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Each row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. "Sideways" shows the first stop: suigen 1 wets the source, slide_lvl 1
// keeps the 5F river and all below it dry, and lever_ichi 1 still leaves the front fence open as
// "non".
INSTANTIATE_TEST_SUITE_P(
    Secret, WaterRest,
    ::testing::Values(
        RestCase{"Dry", 0, 0, 1, false, false, false, "non", "saku", {{"kawa_1F", 1}}},
        RestCase{"DryLeverLeft", 0, 0, 0, false, false, false, "saku", "non", {{"kawa_1F", 0}}},
        RestCase{"Front", 1, 0, 1, true, true, true, "mizu", "saku", {{"kawa_1F", 1}}},
        RestCase{"LeverLeft",
                 1,
                 0,
                 0,
                 true,
                 true,
                 false,
                 "saku",
                 "mizu",
                 {{"kawa_1F", 0}, {"lever_ichi", 0}}},
        RestCase{"Sideways", 1, 1, 1, true, false, false, "non", "saku", {{"kawa_1F", 1}}},
        RestCase{
            "VerticalLeverLeft", 1, 2, 0, true, false, false, "saku", "non", {{"kawa_1F", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- runs with stand-ins ------------------------------------------------------------------

// The clips of other floors the chain sends to, by the names the cube gives them.
struct StandIns {
  // Null until add_stand_ins fills it in. The tests read through these pointers without a check,
  // so a new field needs its own add there.
  Receiver* cloud = nullptr;
  Receiver* sun = nullptr;
  Receiver* fisher = nullptr;
  Receiver* pond_fisher = nullptr;
  Receiver* trolley = nullptr;
  Receiver* ground = nullptr;
  Receiver* bed1 = nullptr;
  Receiver* slide3 = nullptr;
};

// Call it after enter_secret and before the first send, so that the lists of reached labels hold
// only what the run under test causes. Clips are added from the outside in, since each add names
// its parent by path. The labels in braces are the ones a sender may go to, so a new target label
// has to be listed here.
StandIns add_stand_ins(Receivers& r) {
  StandIns s;
  s.cloud = in_front(r.add("all_himitsu", "kumo_R", {"ball_otosu"}));
  s.sun = r.add("all_himitsu.kumo_R", "taiyou", {"off"});
  in_front(r.add("all_himitsu", "tsuri", {"stay"}));
  s.fisher = r.add("all_himitsu.tsuri", "ttt", {"basho_kae"});
  s.pond_fisher = in_front(r.add("all_himitsu", "tsuri_mae", {"kaeru"}));
  in_front(r.add("all_himitsu", "torokko", {"stay"}));
  r.add("all_himitsu.torokko", "ttt", {"stay"});
  r.add("all_himitsu.torokko.ttt", "kasha", {"stay"});
  // The chain addresses the car four clips deep, so the three levels above it are there only to
  // make that path resolve; nothing looks at what they receive.
  s.trolley = r.add("all_himitsu.torokko.ttt.kasha", "body", {"ball_in"});
  s.ground = in_front(r.add("all_himitsu", "zimen_L", {"gouryuu_lever"}));
  s.bed1 = in_front(r.add("all_himitsu", "ball_kadan1", {"out"}));
  s.slide3 = in_front(r.add("all_himitsu", "slide3", {"R1"}));
  return s;
}

// A clip can show its resting label while it is still playing, so the tests ask this as well as
// the labels. The lever is listed along with its inner clip because either one can run on without
// the other.
bool all_rest(GameKit& kit) {
  for (const char* p : {"kawa_5F", "taki_5F", "ike_3F", "saku_mae", "saku_oku", "kawa_3F",
                        "taki_2F", "taki_1F", "kawa_1F", "lever", "lever.ttt"})
    if (kit.find(piece(p))->is_playing()) return false;
  return true;
}

// The water arrives from the 5F river down to the 1F river, and the right
// cloud's ball drops once at the end.
TEST(WaterRuns, ArrivalFillsTheChainAndDropsTheCloudsBall) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(
      kit,
      at_level(
          4,
          {{"suigen", 1}, {"slide_lvl", 1}, {"lever_ichi", 1}, {"slide3_ichi", 1}, {"slide3", 1}}));
  if (HasFatalFailure()) return;
  StandIns s = add_stand_ins(receivers);
  // Guards the start. Were the 1F river already wet, the wait for "on_stay" below would end at
  // once and prove nothing.
  ASSERT_EQ(label_of(kit, piece("kawa_1F")), "stay");
  // The slide is put upright only after the build. Built with slide_lvl 1 the pieces rest dry, and
  // with 0 in the store they would have been built full, leaving no arrival to watch.
  kit.root().S_medal().set("slide_lvl", 0);
  kit.find(piece("kawa_5F"))->goto_and_play("on");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, piece("kawa_1F")) == "on_stay"; }, 400));
  // The 1F river's resting label is not the end of the run: the extra ticks let late sends land,
  // and would also show a second ball.
  kit.ticks(30);
  for (const auto& p : kFlowing) EXPECT_EQ(label_of(kit, piece(p)), "on_stay") << p;
  for (const auto& p : kFront) EXPECT_EQ(label_of(kit, piece(p)), "on_stay") << p;
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_mae.ttt"), "mizu");
  // Comparing with a whole list checks the count too; a ball dropped twice would give two entries
  // and fail.
  EXPECT_EQ(s.cloud->reached, Labels{"ball_otosu"});
  EXPECT_EQ(s.fisher->reached, Labels{"basho_kae"});
  EXPECT_EQ(s.slide3->reached, Labels{"R1"});
  // slide3 was seeded with 1, so the 0 was written by the run, alongside the "R1" that its clip
  // received.
  EXPECT_EQ(medal(kit, "slide3"), Value(0));
  EXPECT_TRUE(s.sun->reached.empty());
  EXPECT_EQ(cube(kit)->get("kawa_1F_ok"), Value(1));
  EXPECT_TRUE(all_rest(kit));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct DrainCase {
  const char* name;
  Keys given;
  // Decides who gets the hand-on. An unset field sends the drain on to the sun; 1 means that a
  // ball waits on the lever and is dropped instead. Of the two lists below, just one is filled in
  // each case.
  Value lever_on;  // the cube's field as the drain starts
  Labels sun;      // what the sun is sent
  Labels trolley;  // what the trolley's car is sent
};

class WaterDrain : public ::testing::TestWithParam<DrainCase> {};

// A full chain drains to the bottom; the 1F river hands back exactly once
// and withers the planted beds.
TEST_P(WaterDrain, DrainsToTheBottomAndHandsBackOnce) {
  const DrainCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(4, c.given));
  if (HasFatalFailure()) return;
  StandIns s = add_stand_ins(receivers);
  ASSERT_EQ(label_of(kit, piece("kawa_1F")), "on_stay");
  // Planted after the build and before the drain, so that the zeros checked below can only come
  // from the river withering the beds.
  kit.root().S_medal().set("shokubutsu1", 1);
  kit.root().S_medal().set("shokubutsu_i", 1);
  // Must be set before the water reaches the bottom, where the choice between sun and ball is
  // made.
  cube(kit)->set("lever_on", c.lever_on);
  // The sun dries the source and starts the drain at the 5F river.
  kit.find(kSource)->goto_and_play("off");
  kit.find(piece("kawa_5F"))->goto_and_play("off");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, piece("kawa_1F")) == "stay"; }, 400));
  // A second hand-on would come after the river has settled, so time is left for it to show up in
  // the lists.
  kit.ticks(40);
  EXPECT_EQ(medal(kit, "suigen"), Value(0));
  EXPECT_EQ(label_of(kit, kSource), "stay");
  EXPECT_EQ(label_of(kit, kCell), "stay");
  for (const auto& p : kFlowing) EXPECT_EQ(label_of(kit, piece(p)), "stay") << p;
  for (const auto& p : kFront) EXPECT_EQ(label_of(kit, piece(p)), "stay") << p;
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_mae.ttt"), "non");
  EXPECT_EQ(s.sun->reached, c.sun);
  EXPECT_EQ(s.trolley->reached, c.trolley);
  EXPECT_TRUE(s.cloud->reached.empty());
  EXPECT_EQ(s.pond_fisher->reached, Labels{"kaeru"});
  EXPECT_EQ(s.bed1->reached, Labels{"out"});
  EXPECT_EQ(medal(kit, "shokubutsu1"), Value(0));
  EXPECT_EQ(medal(kit, "shokubutsu_i"), Value(0));
  EXPECT_EQ(cube(kit)->get("kawa_1F_ok"), Value(0));
  // Not compared with 0, because the sun's case begins with the field unset and may leave it so.
  // For the ball's case this shows that the waiting ball was used up.
  EXPECT_NE(cube(kit)->get("lever_on"), Value(1));
  EXPECT_TRUE(all_rest(kit));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The same store as the "Front" rest above, so the build itself fills every piece and no arrival
// has to be played first.
const Keys kFull = {{"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 1}};

INSTANTIATE_TEST_SUITE_P(
    Secret, WaterDrain,
    ::testing::Values(DrainCase{"ToTheSun", kFull, Value(), {"off"}, {}},
                      DrainCase{"ToTheBallOnTheLever", kFull, Value(1), {}, {"ball_in"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the lever left the drain ends at the pond, which hands back to the sun itself.
TEST(WaterRuns, LeverLeftThePondHandsBack) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(4, {{"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 0}}));
  if (HasFatalFailure()) return;
  StandIns s = add_stand_ins(receivers);
  kit.find(kSource)->goto_and_play("off");
  kit.find(piece("kawa_5F"))->goto_and_play("off");
  // Waits on the pond, not the 1F river: with the lever left that river is dry from the start, and
  // waiting for it would end before the drain had moved.
  ASSERT_TRUE(kit.until([&] { return label_of(kit, piece("ike_3F")) == "stay"; }, 400));
  kit.ticks(40);
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_oku.ttt"), "non");
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_mae.ttt"), "saku");
  EXPECT_EQ(s.sun->reached, Labels{"off"});
  EXPECT_EQ(s.pond_fisher->reached, Labels{"kaeru"});
  EXPECT_TRUE(s.cloud->reached.empty());
  EXPECT_TRUE(all_rest(kit));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// A drain that overtakes a fill on its way down finds the 1F river dry: the
// front fence hands back itself and leaves the beds alone.
TEST(WaterRuns, DrainOverADryRiverHandsBackAtTheFrontFence) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(4, {{"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 0}}));
  if (HasFatalFailure()) return;
  StandIns s = add_stand_ins(receivers);
  // Only the store is changed, so the fences and rivers still rest as built for the left lever
  // while the pond now drains toward the front. That gives a wet pond above a dry 1F river.
  kit.root().S_medal().set("lever_ichi", 1);
  kit.root().S_medal().set("shokubutsu1", 1);
  ASSERT_EQ(cube(kit)->get("kawa_1F_ok"), Value(0));
  kit.find(piece("ike_3F"))->goto_and_play("off");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, piece("ike_3F")) == "stay"; }, 400));
  kit.ticks(40);
  EXPECT_EQ(s.sun->reached, Labels{"off"});
  EXPECT_TRUE(s.bed1->reached.empty());
  // The bed stays planted because the withering belongs to the 1F river, which had no water to
  // lose. Compare WaterDrain, where the same medal ends at 0.
  EXPECT_EQ(medal(kit, "shokubutsu1"), Value(1));
  EXPECT_EQ(label_of(kit, piece("kawa_3F")), "stay");
  EXPECT_TRUE(all_rest(kit));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the lever ----------------------------------------------------------------------------

struct FlipCase {
  const char* name;
  Keys given;
  Labels trolley, ground;
  Keys saved;
  const char* front_fence;
  const char* back_fence;
  const char* river_1F;
};

class LeverFlip : public ::testing::TestWithParam<FlipCase> {};

// A ball flips the lever; it drops once, at once without water, else when
// the river below has settled. No cloud ball and no sun come of it.
TEST_P(LeverFlip, FlipsTheFencesAndDropsTheBallOnce) {
  const FlipCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(4, c.given));
  if (HasFatalFailure()) return;
  StandIns s = add_stand_ins(receivers);
  kit.find(piece("lever"))->goto_and_stop("kirikae");
  // Read before any tick: the field must already be set by the jump to "kirikae" itself.
  EXPECT_EQ(cube(kit)->get("lever_on"), Value(1));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, piece("lever")) == "on_stay"; }, 400));
  kit.ticks(60);
  EXPECT_EQ(s.trolley->reached, c.trolley);
  EXPECT_EQ(s.ground->reached, c.ground);
  EXPECT_TRUE(s.cloud->reached.empty());
  EXPECT_TRUE(s.sun->reached.empty());
  for (const auto& [key, value] : c.saved) EXPECT_EQ(medal(kit, key), value) << key;
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_mae.ttt"), c.front_fence);
  EXPECT_EQ(label_of(kit, "all_himitsu.saku_oku.ttt"), c.back_fence);
  EXPECT_EQ(label_of(kit, piece("kawa_1F")), c.river_1F);
  // Here an exact 0 is right, unlike in the drain test, because the flip has just set the field to
  // 1 and dropping the ball has to clear it.
  EXPECT_EQ(cube(kit)->get("lever_on"), Value(0));
  EXPECT_TRUE(all_rest(kit));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// torokko_ichi picks the receiver: 1 sends the ball to the ground, 0 or no value given to the
// trolley. In "WaterTurnedAway" lever_ichi goes from 1 to 0, so the front fence closes to "saku",
// the back one runs as "mizu", and the 1F river dries, taking the stored kawa_1F from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Secret, LeverFlip,
    ::testing::Values(FlipCase{"DryToTheTrolley",
                               {{"suigen", 0}, {"lever_ichi", 1}, {"torokko_ichi", 0}},
                               {"ball_in"},
                               {},
                               {{"lever_ichi", 0}},
                               "saku",
                               "non",
                               "stay"},
                      FlipCase{"DryToTheGround",
                               {{"suigen", 0}, {"lever_ichi", 0}, {"torokko_ichi", 1}},
                               {},
                               {"gouryuu_lever"},
                               {{"lever_ichi", 1}},
                               "non",
                               "saku",
                               "stay"},
                      FlipCase{"WaterTurnedAway",
                               {{"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 1}, {"kawa_1F", 1}},
                               {"ball_in"},
                               {},
                               {{"lever_ichi", 0}, {"kawa_1F", 0}},
                               "saku",
                               "mizu",
                               "stay"},
                      FlipCase{
                          "WaterLedToTheFront",
                          {{"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 0}, {"torokko_ichi", 1}},
                          {},
                          {"gouryuu_lever"},
                          {{"lever_ichi", 1}, {"kawa_1F", 1}},
                          "mizu",
                          "saku",
                          "on_stay"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
