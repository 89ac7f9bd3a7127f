// The 2F trolley through real frames: how it rests after a build at either
// station, and trips from both stations that end at the other one with the
// ball handed to the receiver the route names; plus its crossing choices as
// pure rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "secret/trolley.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
namespace td = game::trolley_draws;

namespace {

const std::string kMarker = "all_himitsu.torokko";
const std::string kRattle = kMarker + ".scpt_gatagoto";
const std::string kRoute = kMarker + ".ttt";
const std::string kCar = kRoute + ".kasha";
const std::string kBody = kCar + ".body";

Keys level1(Keys more) {
  more.emplace("himitsu_lvl", 1);
  more.emplace("next_lvl", 10);
  return more;
}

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
        BiasCase{"t1_grown_orange_third", 675,
                 with({{"chousei", 1}, {"daidai", 6}, {"slide2", 1}}), 0.25, 0.42},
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
};

class TrolleyRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(TrolleyRest, CarStandsEmptyAtItsStationRattleStopped) {
  const RestCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, level1({{"torokko_ichi", c.torokko_ichi}}));
  kit.ticks(5);
  EXPECT_EQ(label_of(kit, kRoute), c.station);
  EXPECT_EQ(label_of(kit, kCar), c.pose);
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_EQ(label_of(kit, kRattle), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.rakka"), "stay");
  for (const std::string& p : {kRoute, kCar, kBody, kRattle})
    EXPECT_FALSE(kit.find(p)->is_playing()) << p;
  EXPECT_EQ(kit.find(kCar)->get("body_Y_gata"),
            Value(kit.find(kCar)->get("body_Y_goto").to_number() + 2));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Trolley, TrolleyRest,
                         ::testing::Values(RestCase{"station0", 0, "L_stay", "LLL"},
                                           RestCase{"station1", 1, "R_stay", "RRR"},
                                           RestCase{"restored_7_reads_as_1", 7, "R_stay", "RRR"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- trips ------------------------------------------------------------------------------

const char* const kReceivers[] = {"ball_kadan1", "ball_kadan2", "ball_kadan3", "ball_kadan4",
                                  "ball_mizu1",  "zimen_L"};

struct Trip {
  std::map<std::string, Receiver*> at;
  Receiver* suction = nullptr;
  // Ticks on which the rattle ran while the car was in the air.
  int rattle_running_in_air = 0;
  std::vector<std::string> masks;  // the mask's label on each drop
};

// A ball into the car; then what the slide base does at the end of its shuffle.
void ride(GameKit& kit, Trip& trip, int from_station) {
  kit.find(kBody)->goto_and_play("ball_in");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, kBody) == "ball_in_stay"; }, 100));
  ASSERT_EQ(kit.find("all_himitsu")->get("torokko_ball"), Value(1));
  kit.find(kRattle)->goto_and_play("on");
  kit.find(kRoute)->play();
  const char* home = from_station == 0 ? "R_stay" : "L_stay";
  ASSERT_TRUE(kit.until(
      [&] {
        rt::Clip* car = kit.find(kCar);
        const int f = car->current_frame();
        const bool in_air = f >= 137 || (f >= 20 && f <= 23) || (f >= 91 && f <= 94);
        if (in_air && kit.find(kRattle)->is_playing()) ++trip.rattle_running_in_air;
        rt::Clip* mask = kit.find(kBody + ".mask_m");
        if (mask && (trip.masks.empty() || secretkit::frame_of(kit, kBody) == 50))
          trip.masks.push_back(mask->current_label());
        return label_of(kit, kRoute) == home && !kit.find(kRoute)->is_playing();
      },
      3000))
      << "route stuck at frame " << secretkit::frame_of(kit, kRoute);
}

Trip receivers(Receivers& r) {
  Trip t;
  for (const char* name : kReceivers) t.at[name] = in_front(r.add("all_himitsu", name, {"on"}));
  r.add("all_himitsu", "paip_3F_suikomi", {"stay"});
  r.add("all_himitsu.paip_3F_suikomi", "ttt", {"stay"});
  t.suction = r.add("all_himitsu.paip_3F_suikomi.ttt", "ppp", {"suikomi_on"});
  return t;
}

int handed(const Trip& t) {
  int n = static_cast<int>(t.suction->reached.size());
  for (const auto& [name, rec] : t.at) n += static_cast<int>(rec->reached.size());
  return n;
}

struct TripCase {
  const char* name;
  Keys keys;
  const char* receiver;  // "suction" for the 3F pipe
  const char* mask;      // "" when nothing drops
};

class TrolleyTrip : public ::testing::TestWithParam<TripCase> {};

TEST_P(TrolleyTrip, EndsAtTheOtherStationBallHandedOnce) {
  const TripCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, level1({{"torokko_ichi", c.keys.at("torokko_ichi")}}));
  // After the build, which repairs the river's key by the lever.
  for (const auto& [k, v] : c.keys) kit.root().S_medal().set(k, v);
  Receivers r(kit);
  Trip trip = receivers(r);
  const int from = medal(kit, "torokko_ichi") == Value(0) ? 0 : 1;
  ride(kit, trip, from);
  EXPECT_EQ(medal(kit, "torokko_ichi"), Value(1 - from));
  EXPECT_EQ(kit.find("all_himitsu")->get("torokko_ball"), Value(0));
  EXPECT_EQ(label_of(kit, kBody), "stay");
  EXPECT_EQ(label_of(kit, kRattle), "stay");
  EXPECT_EQ(label_of(kit, kCar), from == 0 ? "RRR" : "LLL");
  EXPECT_EQ(handed(trip), 1);
  Receiver* want = std::string(c.receiver) == "suction" ? trip.suction : trip.at[c.receiver];
  EXPECT_EQ(want->reached, std::vector<std::string>({std::string(want == trip.suction ? "suikomi_on" : "on")}));
  EXPECT_EQ(trip.rattle_running_in_air, 0);
  EXPECT_EQ(trip.masks, *c.mask ? std::vector<std::string>{c.mask} : std::vector<std::string>{});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Trolley, TrolleyTrip,
    ::testing::Values(
        // With kawa_1F the first crossing always turns onto crossing track 4.
        TripCase{"from1_corner_into_bed4",
                 {{"torokko_ichi", 1}, {"kawa_1F", 1}, {"slide1_ichi", 0}, {"suikomi_ichi", 0}},
                 "ball_kadan4", "R2"},
        TripCase{"from1_suction_before_any_drop",
                 {{"torokko_ichi", 1}, {"kawa_1F", 1}, {"slide1_ichi", 1}, {"suikomi_ichi", 1}},
                 "suction", ""},
        TripCase{"from1_bed3_on_front1",
                 {{"torokko_ichi", 1}, {"kawa_1F", 1}, {"slide1_ichi", 1}, {"suikomi_ichi", 0}},
                 "ball_kadan3", "R3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Trips from both stations under many seeds: whatever the crossings choose,
// each ends at the other station with its one ball handed on, and replays
// exactly from its seed.
TEST(TrolleyTrips, EverySeedEndsAtTheOtherStationAndReplays) {
  for (int from : {0, 1})
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
      std::vector<std::string> first;
      for (int pass = 0; pass < 2; ++pass) {
        GameKit kit;
        enter_secret(kit, level1({{"torokko_ichi", from}}));
        Receivers r(kit);
        Trip trip = receivers(r);
        kit.stage->random().reseed(seed);
        ride(kit, trip, from);
        EXPECT_EQ(medal(kit, "torokko_ichi"), Value(1 - from)) << from << " seed " << seed;
        EXPECT_EQ(handed(trip), 1) << from << " seed " << seed;
        EXPECT_EQ(trip.rattle_running_in_air, 0);
        std::vector<std::string> got;
        for (const auto& [name, rec] : trip.at)
          if (!rec->reached.empty()) got.push_back(name);
        if (!trip.suction->reached.empty()) got.push_back("suction");
        if (pass == 0)
          first = got;
        else
          EXPECT_EQ(got, first) << from << " seed " << seed;
      }
    }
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
  enter_secret(kit, level1({{"torokko_ichi", 1}}));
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
    ::testing::Values(
        RouterCase{"nest", "hunka_rakka", "all_himitsu.su", "ttt", {"hunka_rakka"}},
        RouterCase{"float", "huyuu", "all_himitsu", "huyuu", {"go_mae", "go_oku"}},
        RouterCase{"pond", "ike_pocha", "all_himitsu", "ball_ike_pocha", {"on"}},
        RouterCase{"car_left", "torokko_L", "", "", {}},
        RouterCase{"car_right", "torokko_R", "", "", {}},
        RouterCase{"eruption_by_station", "marker", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
