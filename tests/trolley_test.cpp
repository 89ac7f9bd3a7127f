// The 2F trolley through real frames: how it rests after a build at either
// station, and trips from both stations that end at the other one with the
// ball handed to the receiver the route names; plus its crossing choices as
// pure rules.

#include "secret/trolley.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "secret_kit.h"
#include "trolley_kit.h"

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
using trolleykit::named_by_positions;
using trolleykit::positions;
namespace td = game::trolley_draws;

namespace {

const std::string kMarker = "all_himitsu.torokko";
const std::string kRattle = kMarker + ".scpt_gatagoto";
const std::string kRoute = kMarker + ".ttt";
const std::string kCar = kRoute + ".kasha";
const std::string kBody = kCar + ".body";

// ---- the crossing choices ---------------------------------------------------------------

// How often a rule turns over many draws: 0, 1 or somewhere between.
template <class F>
double turn_share(F rule) {
  rt::Random random(7);
  int turns = 0;
  for (int i = 0; i < 400; ++i) turns += rule(random) ? 1 : 0;
  return turns / 400.0;
}

struct BiasCase {
  const char* name;
  int crossing;  // 611, 675 or 699
  td::Facts facts;
  double low, high;  // the share of turns lies in [low, high]
  int kakuritsu;     // at 611 only
};

td::Facts with(std::map<std::string, double> v) {
  td::Facts f;
  f.chousei = v["chousei"];
  f.shokubutsu1 = v["s1"], f.shokubutsu2 = v["s2"], f.shokubutsu3 = v["s3"];
  f.slide1_ichi = v["slide1"], f.slide2_ichi = v["slide2"];
  f.daidai_now_lvl = v["daidai"], f.daidai_max_lvl = v["daidai_max"], f.ball_max_i = v["ball_max"];
  f.murasaki_now_lvl = v["murasaki"], f.shiro_now_lvl = v["shiro"];
  return f;
}

class CrossingBias : public ::testing::TestWithParam<BiasCase> {};

TEST_P(CrossingBias, FirstMatchingRuleDecides) {
  const BiasCase& c = GetParam();
  int kakuritsu = -1;
  const double share = turn_share([&](rt::Random& r) {
    if (c.crossing == 675) return td::turn_on_track1(c.facts, r);
    if (c.crossing == 699) return td::turn_on_front2(c.facts, r);
    return td::turn_on_back2(c.facts, r, kakuritsu);
  });
  EXPECT_GE(share, c.low);
  EXPECT_LE(share, c.high);
  if (c.crossing == 611) {
    EXPECT_EQ(kakuritsu, c.kakuritsu);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Trolley, CrossingBias,
    ::testing::Values(
        BiasCase{"t1_planted_turns", 675, with({{"chousei", 1}, {"s1", 1}, {"slide2", 1}}), 1, 1},
        BiasCase{"t1_young_orange_straight", 675,
                 with({{"chousei", 2}, {"daidai", 5}, {"slide2", 1}}), 0, 0},
        BiasCase{"t1_grown_orange_third", 675, with({{"chousei", 1}, {"daidai", 6}, {"slide2", 1}}),
                 0.25, 0.42},
        BiasCase{"t1_unset_big_ball_straight", 675,
                 with({{"ball_max", 6}, {"daidai", 3}, {"daidai_max", 8}, {"slide2", 1}}), 0, 0},
        BiasCase{"t1_unset_grown_half", 675, with({{"daidai", 6}, {"daidai_max", 6}}), 0.42, 0.58},
        BiasCase{"f2_planted_turns", 699, with({{"chousei", 1}, {"s2", 1}, {"murasaki", 9}}), 1, 1},
        BiasCase{"f2_purple_straight", 699, with({{"chousei", 1}, {"murasaki", 5}}), 0, 0},
        BiasCase{"f2_white_turns", 699,
                 with({{"chousei", 1}, {"murasaki", 6}, {"shiro", 5}, {"slide1", 1}}), 1, 1},
        BiasCase{"f2_unset_purple_quarter", 699, with({{"murasaki", 5}}), 0.18, 0.32},
        BiasCase{"b2_planted_straight", 611, with({{"chousei", 1}, {"s2", 1}}), 0, 0, 0},
        BiasCase{"b2_purple_certain", 611, with({{"chousei", 1}, {"murasaki", 5}}), 1, 1, 1},
        BiasCase{"b2_purple_white_half", 611,
                 with({{"chousei", 1}, {"murasaki", 5}, {"shiro", 5}, {"slide1", 1}}), 0.42, 0.58,
                 2},
        BiasCase{"b2_unset_half", 611, with({{"murasaki", 5}}), 0.42, 0.58, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- rests after a build ----------------------------------------------------------------

struct RestCase {
  const char* name;
  int torokko_ichi;
  const char* station;
  const char* pose;
  int slide[3];  // the stands' stored positions
};

class TrolleyRest : public ::testing::TestWithParam<RestCase> {};

// The car empty at its station with the rattle stopped, the router and the
// slide base at rest, and each stand where the store puts it, the cube told.
TEST_P(TrolleyRest, CarStandsEmptyAtItsStationRattleStopped) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(1, {{"torokko_ichi", c.torokko_ichi},
                                 {"slide1_ichi", c.slide[0]},
                                 {"slide2_ichi", c.slide[1]},
                                 {"slide3_ichi", c.slide[2]}}));
  kit.ticks(5);
  const std::string base = "all_himitsu.scpt_slide";
  EXPECT_EQ(label_of(kit, kRoute), c.station);
  EXPECT_EQ(label_of(kit, kCar), c.pose);
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_EQ(label_of(kit, kRattle), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.rakka"), "stay");
  EXPECT_EQ(label_of(kit, base), "stay");
  for (const std::string& p : {kRoute, kCar, kBody, kRattle, base})
    EXPECT_FALSE(kit.find(p)->is_playing()) << p;
  for (int n = 0; n < 3; ++n) {
    const std::string stand = "all_himitsu.slide" + std::to_string(n + 1);
    EXPECT_EQ(label_of(kit, stand), c.slide[n] == 0 ? "L0" : "R1") << stand;
    EXPECT_EQ(label_of(kit, stand + ".ttt"), "stay") << stand;
    EXPECT_TRUE(kit.find(stand)->visible()) << stand;
    EXPECT_EQ(kit.find("all_himitsu")->get("slide" + std::to_string(n + 1) + "_ichi"),
              Value(c.slide[n] == 0 ? 0 : 1))
        << stand;
  }
  EXPECT_EQ(kit.find(kCar)->get("body_Y_gata"),
            Value(kit.find(kCar)->get("body_Y_goto").to_number() + 2));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Trolley, TrolleyRest,
    ::testing::Values(RestCase{"station0", 0, "L_stay", "LLL", {0, 1, 0}},
                      RestCase{"station1", 1, "R_stay", "RRR", {1, 0, 1}},
                      RestCase{"restored_7_reads_as_1", 7, "R_stay", "RRR", {7, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- trips ------------------------------------------------------------------------------

const char* const kReceivers[] = {"ball_kadan1", "ball_kadan2", "ball_kadan3",
                                  "ball_kadan4", "ball_mizu1",  "zimen_L"};

struct Trip {
  std::map<std::string, Receiver*> at;
  Receiver* suction = nullptr;
  Receiver* pipe = nullptr;  // the 3F pipe, counting its steps
  int hops = 0;
  // Ticks on which the rattle ran while the car was in the air, or while the
  // ball left the car.
  int rattle_running_in_air = 0;
  int rattle_running_at_drop = 0;
  std::vector<std::string> masks;  // the mask's label on each drop
  Keys left_with;                  // the stored positions when the ball left the car
};

// A ball into the car, or none when `ball` is false (the slide base then runs
// on its own); the shuffle plays the route on, which runs to the other station.
void ride(GameKit& kit, Trip& trip, int from_station, bool ball = true) {
  if (ball)
    kit.find(kBody)->goto_and_play("ball_in");
  else
    kit.find("all_himitsu.scpt_slide")->goto_and_play("on");
  const char* home = from_station == 0 ? "R_stay" : "L_stay";
  int car_was = 0;
  ASSERT_TRUE(kit.until(
      [&] {
        const int f = kit.find(kCar)->current_frame();
        const bool rattling = kit.find(kRattle)->is_playing();
        if (f == 137 && car_was != 137) ++trip.hops;
        car_was = f;
        const bool in_air = f >= 137 || (f >= 20 && f <= 23) || (f >= 91 && f <= 94);
        if (in_air && rattling) ++trip.rattle_running_in_air;
        const int b = secretkit::frame_of(kit, kBody);
        if (b >= 26 && b < 104 && rattling) ++trip.rattle_running_at_drop;
        if (b >= 26 && b < 104 && trip.left_with.empty()) trip.left_with = positions(kit);
        rt::Clip* mask = kit.find(kBody + ".mask_m");
        if (mask && (trip.masks.empty() || b == 50)) trip.masks.push_back(mask->current_label());
        return label_of(kit, kRoute) == home && !kit.find(kRoute)->is_playing() &&
               label_of(kit, "all_himitsu.scpt_slide") == "stay";
      },
      3000))
      << "route stuck at frame " << secretkit::frame_of(kit, kRoute);
}

Trip receivers(Receivers& r) {
  Trip t;
  for (const char* name : kReceivers) t.at[name] = in_front(r.add("all_himitsu", name, {"on"}));
  t.pipe = in_front(r.add("all_himitsu", "paip_3F_suikomi", {"step"}));
  r.add("all_himitsu.paip_3F_suikomi", "ttt", {"stay", "tenmetsu"});
  t.suction = r.add("all_himitsu.paip_3F_suikomi.ttt", "ppp", {"suikomi_on"});
  return t;
}

// Who got the ball: a receiver's name, "suction", or "" when nobody did.
std::vector<std::string> takers(const Trip& t) {
  std::vector<std::string> got;
  for (const auto& [name, rec] : t.at)
    for (size_t i = 0; i < rec->reached.size(); ++i) got.push_back(name);
  for (size_t i = 0; i < t.suction->reached.size(); ++i) got.push_back("suction");
  return got;
}

// Ends at the other station, empty and still, every hop and drop with the rattle stopped.
void expect_arrived(GameKit& kit, const Trip& trip, int from) {
  EXPECT_EQ(medal(kit, "torokko_ichi"), Value(1 - from));
  EXPECT_EQ(kit.find("all_himitsu")->get("torokko_ball"), Value(0));
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_EQ(label_of(kit, kRattle), "stay");
  EXPECT_EQ(label_of(kit, kCar), from == 0 ? "RRR" : "LLL");
  EXPECT_EQ(trip.rattle_running_in_air, 0);
  EXPECT_EQ(trip.rattle_running_at_drop, 0);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The planted beds and the 1F river make the shuffle and the crossings follow
// their rules without a draw, so each case has one road.
struct TripCase {
  const char* name;
  Keys keys;
  const char* receiver;  // "suction" for the 3F pipe
  const char* mask;      // "" when nothing drops
  Keys saved;            // the stands and the pipe as the shuffle left them
};

class TrolleyTrip : public ::testing::TestWithParam<TripCase> {};

TEST_P(TrolleyTrip, ShuffleThenRideToTheReceiverTheStandsName) {
  const TripCase& c = GetParam();
  Keys keys = c.keys;
  keys.emplace("kawa_1F", 1);
  keys.emplace("shokubutsu_i", 1);
  keys.emplace("slide3_ichi", 1);
  GameKit kit;
  enter_secret(kit, at_level(1, keys));
  // Again after the build, which repairs the beds and the river's key by the lever.
  for (const auto& [k, v] : keys) kit.root().S_medal().set(k, v);
  kit.find("all_himitsu")->set("kawa_1F_ok", 1);
  Receivers r(kit);
  Trip trip = receivers(r);
  const int from = medal(kit, "torokko_ichi") == Value(0) ? 0 : 1;
  ride(kit, trip, from);
  expect_arrived(kit, trip, from);
  EXPECT_EQ(takers(trip), std::vector<std::string>{c.receiver});
  EXPECT_EQ(trip.masks, *c.mask ? std::vector<std::string>{c.mask} : std::vector<std::string>{});
  Keys saved = c.saved;
  saved.emplace("slide3_ichi", 1);  // stand 3 sits out and keeps its stored place
  EXPECT_EQ(positions(kit), saved);
}

Keys beds(int station, int s1, int s2, int s3, int s4, int slide1, int slide2) {
  return {{"torokko_ichi", station}, {"shokubutsu1", s1}, {"shokubutsu2", s2},
          {"shokubutsu3", s3},       {"shokubutsu4", s4}, {"slide1_ichi", slide1},
          {"slide2_ichi", slide2},   {"suikomi_ichi", 0}};
}
Keys plus(Keys k, Keys more) {
  for (auto& [key, v] : more) k[key] = v;
  return k;
}
Keys at(int slide1, int slide2, int suikomi) {
  return {{"slide1_ichi", slide1}, {"slide2_ichi", slide2}, {"suikomi_ichi", suikomi}};
}

INSTANTIATE_TEST_SUITE_P(
    Trolley, TrolleyTrip,
    ::testing::Values(
        // From station 1 the first crossing turns onto crossing track 4, then front track 1.
        TripCase{"from1_suction_before_bed3", beds(1, 0, 0, 1, 1, 0, 0), "suction", "",
                 at(1, 0, 1)},
        // A restored 7 reads as down, as the pipe shows it: two steps keep it
        // down and the car's ball is sucked up.
        TripCase{"from1_suction_restored_7", plus(beds(1, 0, 0, 1, 1, 0, 0), {{"suikomi_ichi", 7}}),
                 "suction", "", at(1, 0, 7)},
        TripCase{"from1_bed3", beds(1, 0, 0, 0, 1, 0, 0), "ball_kadan3", "R3", at(1, 0, 0)},
        TripCase{"from1_corner_into_bed4",
                 plus(beds(1, 0, 0, 0, 0, 0, 0), {{"shiro_now_lvl", 6}, {"suikomi_ichi", 1}}),
                 "ball_kadan4", "R2", at(0, 1, 0)},
        // From station 0: straight on at track 1 into bed 1, or a turn that
        // comes home on front track 1, with bed 3 before the suction.
        TripCase{"from0_straight_into_bed1", beds(0, 0, 1, 0, 0, 0, 0), "ball_kadan1", "R5",
                 at(1, 1, 0)},
        TripCase{"from0_suction_after_bed3_spot", beds(0, 1, 1, 1, 1, 1, 1), "suction", "",
                 at(0, 1, 1)},
        TripCase{"from0_bed3_before_suction", beds(0, 1, 1, 0, 1, 0, 1), "ball_kadan3", "R3",
                 at(1, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// With no ball the slide base still shuffles and sends the car, which passes
// every crossing without a hop and arrives empty.
TEST(TrolleyTrips, EmptyArrivalFromEitherStation) {
  for (int from : {0, 1}) {
    GameKit kit;
    enter_secret(kit, at_level(1, {{"torokko_ichi", from}}));
    Receivers r(kit);
    Trip trip = receivers(r);
    ride(kit, trip, from, false);
    expect_arrived(kit, trip, from);
    EXPECT_EQ(trip.hops, 0) << from;
    EXPECT_EQ(takers(trip), std::vector<std::string>{}) << from;
  }
}

// Trips from both stations under many seeds with stand 3 in the shuffle:
// whatever the draws choose, each ends at the other station with its one ball
// handed to a receiver the stands' positions name, and replays exactly from its
// seed. Between them the seeds reach every receiver.
TEST(TrolleyTrips, EverySeedEndsAtTheOtherStationAndReplays) {
  std::map<std::string, int> reached;
  for (int from : {0, 1})
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      std::vector<std::string> first;
      for (int pass = 0; pass < 2; ++pass) {
        GameKit kit;
        enter_secret(kit, at_level(1, {{"torokko_ichi", from}}));
        Receivers r(kit);
        Trip trip = receivers(r);
        kit.stage->random().reseed(seed);
        ride(kit, trip, from);
        expect_arrived(kit, trip, from);
        const std::vector<std::string> got = takers(trip);
        ASSERT_EQ(got.size(), 1u) << from << " seed " << seed;
        EXPECT_TRUE(named_by_positions(got[0], trip.left_with)) << got[0] << " seed " << seed;
        if (pass == 0) {
          first = got;
          ++reached[got[0]];
        } else {
          EXPECT_EQ(got, first) << from << " seed " << seed;
        }
      }
    }
  for (const char* name : {"ball_kadan1", "ball_kadan2", "ball_kadan3", "ball_kadan4", "ball_mizu1",
                           "zimen_L", "suction"})
    EXPECT_GT(reached[name], 0) << name;
}

}  // namespace

// ---- the falling-ball router ------------------------------------------------------------

namespace {

struct RouterCase {
  const char* name;
  const char* play;  // on the router; "marker" plays the marker's eruption run
  const char* holder;
  const char* receiver;
  std::vector<std::string> labels;  // the labels the receiver may get
};

class BallRouterRun : public ::testing::TestWithParam<RouterCase> {};

TEST_P(BallRouterRun, HandsOnOnceAndRests) {
  const RouterCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(1, {{"torokko_ichi", 1}}));
  Receivers r(kit);
  Receiver* got = nullptr;
  if (*c.receiver) {
    if (std::string(c.holder) != "all_himitsu")
      secretkit::in_front(r.add("all_himitsu", "su", {"stay"}));
    got = in_front(r.add(c.holder, c.receiver, c.labels));
  }
  if (std::string(c.play) == "marker") {
    kit.find(kMarker)->goto_and_play("hunka_rakka");
    ASSERT_TRUE(kit.until([&] { return label_of(kit, kMarker) == "on_stay"; }, 60));
    ASSERT_EQ(label_of(kit, "all_himitsu.rakka"), "torokko_R");
  } else
    kit.find("all_himitsu.rakka")->goto_and_play(c.play);
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "all_himitsu.rakka") == "stay"; }, 120));
  kit.ticks(40);  // the car body's ball_in run
  EXPECT_FALSE(kit.find("all_himitsu.rakka")->is_playing());
  if (got) {
    ASSERT_EQ(got->reached.size(), 1u);
    EXPECT_NE(std::find(c.labels.begin(), c.labels.end(), got->reached[0]), c.labels.end());
  } else {
    // The car holds the ball and waits for the shuffle.
    EXPECT_EQ(label_of(kit, kBody), "ball_in_stay");
    EXPECT_EQ(kit.find("all_himitsu")->get("torokko_ball"), Value(1));
  }
  if (std::string(c.play) == "marker") {
    EXPECT_EQ(label_of(kit, kMarker), "on_stay");
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Trolley, BallRouterRun,
    ::testing::Values(RouterCase{"nest", "hunka_rakka", "all_himitsu.su", "ttt", {"hunka_rakka"}},
                      RouterCase{"float", "huyuu", "all_himitsu", "huyuu", {"go_mae", "go_oku"}},
                      RouterCase{"pond", "ike_pocha", "all_himitsu", "ball_ike_pocha", {"on"}},
                      RouterCase{"car_left", "torokko_L", "", "", {}},
                      RouterCase{"car_right", "torokko_R", "", "", {}},
                      RouterCase{"eruption_by_station", "marker", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
