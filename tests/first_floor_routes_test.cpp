// The first floor's ball routes through real frames: each landing spot sends
// its character, the character walks its route, hands over or carries the
// ball to the nest, and every character ends on its rest with no destination.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "first_floor_kit.h"
#include "runtime/stage.h"
#include "secret/floor1.h"

using floorkit::add_stand_ins;
using floorkit::all_at_rest;
using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

// One row per route, filled by position: after the name come keys, after and kawa_1F_ok, then the
// sender's three fields, then the four receivers' lists, the spots and the saved store. An empty
// receiver list is a claim too: that receiver must not have been reached.
struct RouteCase {
  const char* name;
  Keys keys;            // the store at entry
  // Applied after the cube has been built from keys, so only the running route can react to these
  // values. IntoThePondBehind gives lever_ichi at entry, IntoThePondInFront gives it here.
  Keys after;           // the store set once the cube stands
  Value kawa_1F_ok;     // the cube's field, unset: left as built
  // A landing spot or, in the rows for stone pots and beds, a character that is started straight
  // on the label of that stop.
  const char* sender;   // under all_himitsu
  const char* label;    // played on the sender
  // Where a character is bound, such as "vanilla" or "kadan2"; nullptr leaves the sender's own
  // value alone.
  const char* ikisaki;  // set on the sender first, when given
  Labels nest, gutter, window, waterfall_2f;
  std::vector<const char*> back_on_stay;  // spots and stand-ins sent to "stay"
  // Only the keys listed here are compared; a row with none leaves the store unchecked.
  Keys saved;                             // the store afterwards
};

class Route : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Route, CarriesTheBallOnAndEveryoneRests) {
  const RouteCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  Keys keys = {{"himitsu_lvl", 1}, {"next_lvl", 10}};
  // A row's value wins over the default: {"himitsu_lvl", 6} replaces the 1 while next_lvl stays
  // 10.
  for (const auto& [k, v] : c.keys) keys[k] = v;
  enter_secret(kit, keys);
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = add_stand_ins(kit, receivers);
  for (const auto& [k, v] : c.after) kit.root().S_medal().set(k, v);
  rt::Clip* cube = kit.find("all_himitsu");
  // Value(0) counts as set, so the dry beds do write a 0; {} is unset and keeps what the cube was
  // built with.
  if (!c.kawa_1F_ok.is_unset()) cube->set("kawa_1F_ok", c.kawa_1F_ok);
  ASSERT_TRUE(all_at_rest(kit));

  rt::Clip* sender = kit.find(std::string("all_himitsu.") + c.sender);
  ASSERT_TRUE(sender) << c.sender;
  // The destination goes in before the label plays, so it is there when the route's frames first
  // run. A character with an empty one waits at the pot instead, as PotRoute shows.
  if (c.ikisaki) sender->set("ikisaki", Value(c.ikisaki));
  sender->goto_and_play(c.label);
  // Everyone is still at rest just after a landing spot starts, so without these ticks the wait
  // below could succeed at once, before a character has moved.
  kit.ticks(150);  // every route is longer: the characters are under way
  ASSERT_TRUE(kit.until([&] { return all_at_rest(kit); }, 2500));
  // A second look 60 ticks later catches a character that reached its rest but was then sent off
  // again.
  kit.ticks(60);  // nothing starts again
  EXPECT_TRUE(all_at_rest(kit));

  // Whole lists are compared, so a ball delivered twice or a "hatch" before "ball_in" fails just
  // as a missing one does.
  EXPECT_EQ(s.nest->reached, c.nest);
  EXPECT_EQ(s.gutter->reached, c.gutter);
  EXPECT_EQ(s.window->reached, c.window);
  EXPECT_EQ(s.waterfall_2f->reached, c.waterfall_2f);
  for (const char* path : c.back_on_stay) {
    rt::Clip* spot = kit.find(std::string("all_himitsu.") + path);
    ASSERT_TRUE(spot) << path;
    // Only the first four letters count, because spots rest on "stay" while a pot's body rests on
    // "stay" plus its level, as in "stay0".
    EXPECT_EQ(spot->current_label().substr(0, 4), "stay") << path;
    EXPECT_FALSE(spot->is_playing()) << path;
  }
  // Pins what the fruit run does to the store: a shokubutsu_i of 4 comes down to 0, while one of 3
  // stays 3.
  for (const auto& [k, v] : c.saved) EXPECT_EQ(medal(kit, k), v) << k;
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The nest's two labels in the order it must reach them: it takes the ball, then hatches.
const Labels kHatched = {"ball_in", "hatch"};

// Rows that share a sender can differ in one input that decides the end: ball_mizu1 leads to the
// nest from "mizu" but to the gutter from "on", and ball_ike_pocha leads to the nest with
// lever_ichi 0 but to the 2F waterfall with 1. MagicCircleOnTheRight puts ball_max_i at 0 to rule
// out chance: character 4 then draws 0, and a trip needs a draw above 4. A new row needs a unique
// name of letters and digits, since gtest builds the test's name from it.
INSTANTIATE_TEST_SUITE_P(
    FirstFloor, Route,
    ::testing::Values(
        RouteCase{"WaterSpotFromTheWaterfall",
                  {},
                  {},
                  {},
                  "ball_mizu1",
                  "mizu",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_mizu1"},
                  {}},
        RouteCase{"WaterSpotFromTheRightCloud",
                  {},
                  {},
                  {},
                  "ball_mizu1",
                  "on_kumo_R",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_mizu1"},
                  {}},
        RouteCase{"WaterSpotFromTheTrolleyGoesToTheGutter",
                  {},
                  {},
                  {},
                  "ball_mizu1",
                  "on",
                  nullptr,
                  {},
                  {"go"},
                  {},
                  {},
                  {"ball_mizu1"},
                  {}},
        RouteCase{"SecondWaterSpot",
                  {},
                  {},
                  {},
                  "ball_mizu2",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_mizu2"},
                  {}},
        RouteCase{"SecondWaterSpotInTheRiver",
                  {},
                  {{"kawa_1F", 1}},
                  {},
                  "ball_mizu2",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_mizu2"},
                  {}},
        RouteCase{"DryLeftGround",
                  {},
                  {{"kawa_1F", 0}, {"kawa_1F_ok", 1}},
                  {},
                  "zimen_L",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_L"},
                  {}},
        // The stored flag counts, not the cube's.
        RouteCase{"LeftGroundInTheStoredRiver",
                  {},
                  {{"kawa_1F", 1}},
                  Value(0),
                  "zimen_L",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_L"},
                  {}},
        RouteCase{"LeftGroundFromTheLever",
                  {},
                  {},
                  {},
                  "zimen_L",
                  "gouryuu_lever",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_L"},
                  {}},
        RouteCase{"RightGround",
                  {},
                  {},
                  {},
                  "zimen_R",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_R"},
                  {}},
        RouteCase{"RightGroundFromBehind",
                  {},
                  {},
                  {},
                  "zimen_R",
                  "on_kage",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_R"},
                  {}},
        // The gutter's ball in the right pot: character 4 takes it as the right ground's.
        RouteCase{"BallFromTheGutter",
                  {},
                  {},
                  {},
                  "uekibachi_R.ttt.ball_amadoi_kara",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"uekibachi_R.ttt.ball_amadoi_kara"},
                  {}},
        RouteCase{"TowardsTheDryPond",
                  {},
                  {},
                  {},
                  "ball_ike_he",
                  "on",
                  nullptr,
                  {},
                  {},
                  {"on_vanilla"},
                  {},
                  {"ball_ike_he"},
                  {}},
        // Behind the pond the ball comes out of the empty waterfall and rolls to character 3.
        RouteCase{"IntoThePondBehind",
                  {{"lever_ichi", 0}},
                  {},
                  {},
                  "ball_ike_pocha",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_ike_pocha", "taki_kara"},
                  {}},
        RouteCase{"IntoThePondInFront",
                  {},
                  {{"lever_ichi", 1}},
                  {},
                  "ball_ike_pocha",
                  "on",
                  nullptr,
                  {},
                  {},
                  {},
                  {"ball_in"},
                  {"ball_ike_pocha"},
                  {}},
        RouteCase{"EmptyWaterfall",
                  {},
                  {},
                  {},
                  "taki_kara",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"taki_kara"},
                  {}},
        RouteCase{"LeftStonePot",
                  {},
                  {},
                  {},
                  "zobbit_1F_3",
                  "uekibachi_L",
                  "vanilla",
                  kHatched,
                  {},
                  {},
                  {},
                  {"uekibachi_L.ttt"},
                  {}},
        RouteCase{"RightStonePot",
                  {},
                  {},
                  {},
                  "zobbit_1F_4",
                  "uekibachi_R",
                  "vanilla",
                  kHatched,
                  {},
                  {},
                  {},
                  {"uekibachi_R.ttt"},
                  {}},
        // Beds: dry, the ball is picked up; watered with no plant, nothing to pick up.
        RouteCase{"DryBed1",
                  {},
                  {},
                  Value(0),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan1",
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_kadan1"},
                  {}},
        RouteCase{"DryBed2",
                  {},
                  {},
                  Value(0),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan2",
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_kadan2"},
                  {}},
        RouteCase{"DryBed3",
                  {},
                  {},
                  Value(0),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan3",
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_kadan3"},
                  {}},
        RouteCase{"DryBed4",
                  {},
                  {},
                  Value(0),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan4",
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_kadan4"},
                  {}},
        RouteCase{"WateredBareBed1Skips",
                  {},
                  {},
                  Value(1),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan1",
                  kHatched,
                  {},
                  {},
                  {},
                  {},
                  {}},
        RouteCase{"WateredBareBed4Skips",
                  {},
                  {},
                  Value(1),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan4",
                  kHatched,
                  {},
                  {},
                  {},
                  {},
                  {}},
        RouteCase{"PlantedBedOfThreeGivesFruit",
                  {},
                  {{"shokubutsu3", 1}, {"shokubutsu_i", 3}},
                  Value(1),
                  "zobbit_1F_1",
                  "ball_RRR",
                  "kadan3",
                  kHatched,
                  {},
                  {},
                  {},
                  {},
                  {{"shokubutsu3", 1}, {"shokubutsu_i", 3}}},
        // Four planted: the fruit run harvests them all and the beds start again.
        RouteCase{
            "PlantedBedsOfFourAreHarvested",
            {},
            {{"shokubutsu1", 1},
             {"shokubutsu2", 1},
             {"shokubutsu3", 1},
             {"shokubutsu4", 1},
             {"shokubutsu_i", 4}},
            Value(1),
            "zobbit_1F_1",
            "ball_RRR",
            "kadan2",
            kHatched,
            {},
            {},
            {},
            {},
            {{"shokubutsu1", 0}, {"shokubutsu2", 0}, {"shokubutsu4", 0}, {"shokubutsu_i", 0}}},
        // From level 6 the routes pass by the magic circle and come back to hatch in the nest.
        RouteCase{"MagicCircleByCharacter2",
                  {{"himitsu_lvl", 6}},
                  {},
                  {},
                  "ball_mizu1",
                  "mizu",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"ball_mizu1"},
                  {}},
        RouteCase{"MagicCircleInFront",
                  {{"himitsu_lvl", 6}},
                  {},
                  {},
                  "taki_kara",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"taki_kara"},
                  {}},
        RouteCase{"MagicCircleBehind",
                  {{"himitsu_lvl", 6}},
                  {},
                  {},
                  "zimen_L",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_L"},
                  {}},
        RouteCase{"MagicCircleOnTheRight",
                  {{"himitsu_lvl", 6}},
                  {{"ball_max_i", 0}},
                  {},
                  "zimen_R",
                  "on",
                  nullptr,
                  kHatched,
                  {},
                  {},
                  {},
                  {"zimen_R"},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the pot route, through a stand-in hobbit ---------------------------------------------

struct PotCase {
  const char* name;
  const char* character;
  const char* side;
  // A label on the character's own timeline. In both rows it is spelled like the pot's clip, but
  // side finds the pot and this one moves the character.
  const char* pot_label;
  // The frame the character stops on until its catch label is played.
  int waits_on;
};

class PotRoute : public ::testing::TestWithParam<PotCase> {};

// With no destination the character waits at the pot and plays the hobbit
// on; the hobbit's catch takes it on to the nest.
TEST_P(PotRoute, WaitsForTheHobbitsCatch) {
  const PotCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}});
  if (HasFatalFailure()) return;
  const floorkit::StandIns s = add_stand_ins(kit, receivers);
  // Placed on the pot's body under the name "hobbit", the same path where a pot's step puts the
  // real one, so that the character's call finds it. It needs no label but "stay", as the test
  // only asks whether it was set playing.
  Receiver* hobbit =
      receivers.add(std::string("all_himitsu.") + c.side + ".ttt", "hobbit", {"stay"});
  rt::Clip* character = kit.find(std::string("all_himitsu.") + c.character);
  // No ikisaki is set first, unlike in the stone pot rows of Route: there the same label with
  // "vanilla" goes on to the nest without help, here the character stops halfway.
  character->goto_and_play(c.pot_label);
  // A stop here means waiting, not rest: the character stands at the pot on frame 51 or 52, not on
  // "on_stay".
  ASSERT_TRUE(kit.until([&] { return !character->is_playing(); }, 200));
  EXPECT_EQ(character->current_frame(), c.waits_on);
  // The test itself plays nothing on the hobbit, so it can only be the character's route that
  // started it.
  EXPECT_TRUE(hobbit->is_playing());  // played on
  character->goto_and_play(std::string(c.pot_label) + "_catch");
  // No ticks are run first as in Route: the character is already away from its rest, so the wait
  // cannot succeed too early.
  ASSERT_TRUE(kit.until([&] { return all_at_rest(kit); }, 400));
  EXPECT_EQ(s.nest->reached, kHatched);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Character 3 serves the left pot and stops on frame 51, character 4 the right pot and stops on
// 52, so each row carries its own frame.
INSTANTIATE_TEST_SUITE_P(
    FirstFloor, PotRoute,
    ::testing::Values(PotCase{"Left", "zobbit_1F_3", "uekibachi_L", "uekibachi_L", 51},
                      PotCase{"Right", "zobbit_1F_4", "uekibachi_R", "uekibachi_R", 52}),
    [](const auto& info) { return std::string(info.param.name); });

// The sender that finds no character leaves a trace and nothing breaks.
TEST(FirstFloorSends, ToMissingClipsGoByName) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 1}, {"next_lvl", 10}});
  if (HasFatalFailure()) return;
  rt::Clip* spot = kit.find("all_himitsu.ball_mizu1");
  spot->goto_and_play("mizu");
  // Gives the spot time to send character 2 off, so that the wait below covers the walk and not
  // only the spot's own run.
  kit.ticks(150);
  // No nest: character 2 walks its route to the end all the same.
  ASSERT_TRUE(kit.until([&] { return all_at_rest(kit) && !spot->is_playing(); }, 2500));
  EXPECT_EQ(spot->current_frame(), 1);
  // A send that finds no clip must not be counted as a table fault either.
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
