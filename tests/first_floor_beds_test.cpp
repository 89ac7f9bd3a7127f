// The flowerbeds through real frames: a ball on a watered bed plants it or
// takes its plant away, every bed colours the egg, the fourth planted turns
// all four into full trees, and taking one of four returns the others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "first_floor_kit.h"
#include "runtime/stage.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receivers;
using testkit::GameKit;

namespace {

std::string bed(int n) { return "all_himitsu.ball_kadan" + std::to_string(n); }
std::string sprout(int n) { return bed(n) + ".kari.ppp"; }

// Water reaches the first floor, so the entry keeps the planted beds.
const Keys kWatered = {
    {"himitsu_lvl", 1}, {"next_lvl", 10}, {"suigen", 1}, {"lever_ichi", 1}, {"slide_lvl", 0}};

struct BedKit {
  GameKit kit;
  Receivers receivers{kit};
  floorkit::StandIns s;
  rt::Clip* cube = nullptr;
  void enter(const Keys& more, int kawa_1F_ok) {
    Keys keys = kWatered;
    for (const auto& [k, v] : more) keys[k] = v;
    enter_secret(kit, keys);
    s = floorkit::add_stand_ins(kit, receivers);
    cube = kit.find("all_himitsu");
    cube->set("kawa_1F_ok", kawa_1F_ok);
  }
  // The ball lands on bed N and is carried to the nest.
  void ball_on(int n) {
    kit.find(bed(n))->goto_and_play("on");
    kit.ticks(150);
    ASSERT_TRUE(kit.until([&] { return floorkit::all_at_rest(kit); }, 2500));
  }
};

TEST(Flowerbeds, RestAsTheStoreSays) {
  BedKit b;
  b.enter({{"shokubutsu1", 1}, {"shokubutsu_i", 1}}, 1);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(label_of(b.kit, bed(1)), "kouyouju_stay");
  EXPECT_TRUE(b.kit.find(bed(1) + ".kari")->visible());
  EXPECT_EQ(label_of(b.kit, sprout(1)), "daidai");
  for (int n = 2; n <= 4; ++n) {
    EXPECT_EQ(label_of(b.kit, bed(n)), "stay") << n;
    EXPECT_FALSE(b.kit.find(bed(n) + ".kari")->visible()) << n;
  }
  EXPECT_EQ(label_of(b.kit, bed(3) + ".shokubutsu.ppp"), "remon");
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// Dry, the ball leaves the plants alone and still colours the egg.
TEST(Flowerbeds, DryBedOnlyColoursTheBall) {
  const char* colours[] = {"", "daidai", "murasaki", "shiro", "aka"};
  for (int n = 1; n <= 4; ++n) {
    BedKit b;
    b.enter({}, 0);
    if (::testing::Test::HasFatalFailure()) return;
    b.ball_on(n);
    EXPECT_EQ(b.cube->get("ball_color"), Value(colours[n])) << n;
    EXPECT_EQ(medal(b.kit, "shokubutsu" + std::to_string(n)), Value(0)) << n;
    EXPECT_EQ(b.s.nest->reached, (std::vector<std::string>{"ball_in", "hatch"})) << n;
    EXPECT_EQ(label_of(b.kit, bed(n)), "stay") << n;
    EXPECT_EQ(b.kit.stage->table_faults, 0);
  }
}

// Planted to four: full trees and a yellow egg, then character 1 harvests
// them all and the beds start again.
TEST(Flowerbeds, PlantedToFourTurnToTreesAndAreHarvested) {
  BedKit b;
  b.enter({}, 1);
  if (::testing::Test::HasFatalFailure()) return;
  for (int n = 1; n <= 3; ++n) {
    b.ball_on(n);
    EXPECT_EQ(medal(b.kit, "shokubutsu" + std::to_string(n)), Value(1)) << n;
    EXPECT_EQ(medal(b.kit, "shokubutsu_i"), Value(n)) << n;
    EXPECT_EQ(b.kit.root().local_shokubutsu_i, Value(n)) << n;
    EXPECT_TRUE(b.kit.find(bed(n) + ".kari")->visible()) << n;
  }
  b.kit.find(bed(4))->goto_and_play("on");
  rt::Clip* last = b.kit.find(bed(4));
  ASSERT_TRUE(b.kit.until([&] { return last->current_frame() == 95; }, 300));
  EXPECT_EQ(b.cube->get("ball_color"), Value("ki"));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(label_of(b.kit, sprout(n)), "max") << n;
    EXPECT_EQ(b.kit.find(bed(n))->get("max_org"), Value(n == 4 ? 1 : 0)) << n;
  }
  b.kit.ticks(150);
  ASSERT_TRUE(b.kit.until([&] { return floorkit::all_at_rest(b.kit); }, 2500));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(medal(b.kit, "shokubutsu" + std::to_string(n)), Value(0)) << n;
    EXPECT_EQ(label_of(b.kit, bed(n)), "stay") << n;
  }
  EXPECT_EQ(medal(b.kit, "shokubutsu_i"), Value(0));
  EXPECT_EQ(b.s.nest->reached.size(), 8u);  // four balls, each hatched
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// One taken from four full trees: the others go back to plants, and the
// ball of the bare bed is not picked up again.
TEST(Flowerbeds, OneOfFourRemovedReturnsTheOthers) {
  BedKit b;
  b.enter({}, 1);
  if (::testing::Test::HasFatalFailure()) return;
  for (int n = 1; n <= 4; ++n) b.kit.root().S_medal().set("shokubutsu" + std::to_string(n), 1);
  b.kit.root().S_medal().set("shokubutsu_i", 4);
  for (int n = 1; n <= 4; ++n) b.kit.find(bed(n))->goto_and_play("kouyouju_max");
  b.kit.ticks(40);
  for (int n = 1; n <= 4; ++n) ASSERT_EQ(label_of(b.kit, sprout(n)), "max") << n;
  b.ball_on(2);
  EXPECT_EQ(medal(b.kit, "shokubutsu2"), Value(0));
  EXPECT_EQ(medal(b.kit, "shokubutsu_i"), Value(3));
  EXPECT_FALSE(b.kit.find(bed(2) + ".kari")->visible());
  const char* fruit[] = {"", "daidai", "budou", "remon", "ringo"};
  for (int n : {1, 3, 4}) EXPECT_EQ(label_of(b.kit, sprout(n)), fruit[n]) << n;
  EXPECT_EQ(b.s.nest->reached, (std::vector<std::string>{"ball_in", "hatch"}));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// A count restored out of step with the beds is saved as their sum.
TEST(Flowerbeds, TheCountIsSavedAsTheSumOfTheBeds) {
  BedKit b;
  b.enter({}, 1);
  if (::testing::Test::HasFatalFailure()) return;
  b.kit.root().S_medal().set("shokubutsu1", 1);
  b.kit.root().S_medal().set("shokubutsu3", 1);
  b.kit.root().S_medal().set("shokubutsu_i", 0);
  b.ball_on(2);
  EXPECT_EQ(medal(b.kit, "shokubutsu_i"), Value(3));
  EXPECT_EQ(b.kit.root().local_shokubutsu_i, Value(3));
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

}  // namespace
