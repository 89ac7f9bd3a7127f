// A ball through the whole 2F trolley with every clip of the cube its own (at
// level 5, where every floor stands): the
// marker's eruption hands it to the car by station, the car starts the slide
// base, the shuffle moves the real stands and steps the real 3F pipe, and the
// route carries the ball to the real receiver the stored positions name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipes_kit.h"
#include "secret/slide_base.h"
#include "trolley_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using testkit::GameKit;

namespace {

const std::string kCube = "all_himitsu";
const std::string kMarker = kCube + ".torokko";
const std::string kRoute = kMarker + ".ttt";
const std::string kBody = kRoute + ".kasha.body";
const std::string kBase = kCube + ".scpt_slide";
const std::string kPipe = kCube + ".paip_3F_suikomi";

// Each receiver the route can hand a ball to, with the label it is sent.
struct Taker {
  const char* name;
  std::string path;
  const char* label;
};
const std::vector<Taker>& takers() {
  static const std::vector<Taker> all = {
      {"ball_kadan1", kCube + ".ball_kadan1", "on"}, {"ball_kadan2", kCube + ".ball_kadan2", "on"},
      {"ball_kadan3", kCube + ".ball_kadan3", "on"}, {"ball_kadan4", kCube + ".ball_kadan4", "on"},
      {"ball_mizu1", kCube + ".ball_mizu1", "on"},   {"zimen_L", kCube + ".zimen_L", "on"},
      {"suction", kPipe + ".ttt.ppp", "suikomi_on"}};
  return all;
}

struct Ride {
  std::vector<std::string> got;  // who took a ball, once per hand-over
  int pipe_moves = 0;            // plays of the 3F pipe
  Keys left_with;                // the stored positions when the ball left the car
};

// From the eruption until the route rests at the other station and the slide
// base at "stay", watching the receivers and the pipe on every tick.
Ride ride_from_eruption(GameKit& kit, int from) {
  Ride ride;
  std::vector<bool> was(takers().size(), false);
  bool pipe_was = false;
  kit.find(kMarker)->goto_and_play("hunka_rakka");
  const char* home = from == 0 ? "R_stay" : "L_stay";
  bool left = false;
  const bool arrived = kit.until(
      [&] {
        for (size_t i = 0; i < takers().size(); ++i) {
          const bool at = label_of(kit, takers()[i].path) == takers()[i].label;
          if (at && !was[i]) ride.got.push_back(takers()[i].name);
          was[i] = at;
        }
        const bool pipe = kit.find(kPipe)->is_playing();
        ride.pipe_moves += pipe && !pipe_was;
        pipe_was = pipe;
        const int b = secretkit::frame_of(kit, kBody);
        if (b >= 26 && b < 104 && !left) left = true, ride.left_with = trolleykit::positions(kit);
        return left && label_of(kit, kRoute) == home && !kit.find(kRoute)->is_playing() &&
               label_of(kit, kBase) == "stay";
      },
      3000);
  EXPECT_TRUE(arrived) << "route stuck at frame " << secretkit::frame_of(kit, kRoute);
  return ride;
}

struct RealTripCase {
  const char* name;
  int from;
  int kawa_1F;
};

class RealTrolleyTrip : public ::testing::TestWithParam<RealTripCase> {};

// Under several seeds: one hand-over, to the receiver the positions name; the
// pipe stepped as often as drawn; the stands left where the store says; the
// car empty at the other station.
TEST_P(RealTrolleyTrip, EruptionToTheReceiverThePositionsName) {
  const RealTripCase& c = GetParam();
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    GameKit kit;
    enter_secret(kit, secretkit::at_level(5, {{"torokko_ichi", c.from}, {"slide_lvl", 0}}));
    kit.root().S_medal().set("kawa_1F", c.kawa_1F);
    kit.stage->random().reseed(seed);
    const Ride ride = ride_from_eruption(kit, c.from);
    ASSERT_EQ(ride.got.size(), 1u) << "seed " << seed;
    EXPECT_TRUE(trolleykit::named_by_positions(ride.got[0], ride.left_with))
        << ride.got[0] << " seed " << seed;
    EXPECT_EQ(ride.pipe_moves, kit.find(kBase)->get("suikomi_k_org").to_number()) << seed;
    EXPECT_EQ(medal(kit, "torokko_ichi"), Value(1 - c.from)) << seed;
    EXPECT_EQ(kit.find(kCube)->get("torokko_ball"), Value(0)) << seed;
    for (int n = 1; n <= 3; ++n) {
      const std::string key = "slide" + std::to_string(n) + "_ichi";
      auto* stand = rt::as<game::SlideStand>(kit.find(kCube + ".slide" + std::to_string(n)));
      ASSERT_NE(stand, nullptr);
      EXPECT_FALSE(stand->is_playing()) << key << " seed " << seed;
      EXPECT_EQ(Value(game::SlideStand::position_at(stand->current_frame())), medal(kit, key))
          << key << " seed " << seed;
      EXPECT_EQ(kit.find(kCube)->get(key), medal(kit, key)) << key << " seed " << seed;
    }
    EXPECT_EQ(kit.stage->table_faults, 0) << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Trolley, RealTrolleyTrip,
                         ::testing::Values(RealTripCase{"from_station0", 0, 0},
                                           RealTripCase{"from_station1", 1, 0},
                                           RealTripCase{"from_station0_river", 0, 1},
                                           RealTripCase{"from_station1_river", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
