// The pot's level through its real clips: a pot that bursts on the big fire
// ends the deal at 0, and the route of the flower and the ivy brings the pot to
// its maximum 7, no further.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "support/game_kit.h"
#include "world/world.h"

namespace {

using rt::Value;

TEST(PotLevels, APotThatBurstsOnTheBigFireEndsTheDealAtZero) {
  testkit::GameKit kit;
  kit.to_dealt_tray();
  // The fire comes first and is big by the fourth tap, when the pot is made;
  // the hobbit, tapped fifth, sets the pot on it at once.
  ASSERT_TRUE(kit.deal({10, 6, 1, 4, 9, 5, 7, 8, 2, 3}));
  EXPECT_EQ(kit.root().get("tsubo_ware"), Value(1)) << "the pot burst";
  EXPECT_EQ(kit.root().get("m6"), Value(0));
}

// The world parked past the first ground, so that the ground clips play their
// stretches as the world's decisions start them; hand-ons go to a quiet
// stand-in of the order clip.
class PotRoute : public ::testing::Test {
 protected:
  static constexpr int kParked = 1500;

  PotRoute() {
    kit.registry.add("quiet_order", [] { return std::make_shared<rt::Clip>(); });
    kit.to_dealt_tray();
    world = kit.find("all");
    world->goto_and_stop(kParked);
    while (rt::Clip* old = world->child("junban").get()) old->destroy();
    auto quiet = kit.stage->make_clip("quiet_order");
    quiet->set_name("junban");
    world->add_child(quiet);
    // The hole stretch hands the world on from its level-6 frame: onto the parked one.
    kit.root().set("lv6_frame", kParked - 1);
  }

  rt::Clip* at(const std::string& name) { return world->child(name).get(); }
  Value var(const std::string& name) { return kit.root().get(name); }
  // Plays the clip (from the label, when given) until it has stopped on `frame`.
  void play_to(const std::string& name, const char* label, int frame) {
    rt::Clip* c = at(name);
    ASSERT_NE(c, nullptr) << name;
    if (label)
      c->goto_and_play(label);
    else
      c->play();
    ASSERT_TRUE(kit.until(
        [&] {
          rt::Clip* now = at(name);
          return now && now->current_frame() == frame && !now->is_playing();
        },
        1500))
        << name << " stands on " << at(name)->current_frame();
  }

  testkit::GameKit kit;
  rt::Clip* world = nullptr;
};

TEST_F(PotRoute, TheFlowerAndTheIvyBringThePotToItsMaximumAndNoFurther) {
  play_to("p6", "on", 20);
  EXPECT_EQ(var("m6"), Value(1)) << "the arrival is level 1";
  play_to("p6", nullptr, 30);
  ASSERT_EQ(var("vase"), Value(1));
  EXPECT_EQ(var("m6"), Value(2)) << "the vase";

  // The level-5 decision: the flower goes into the vase.
  play_to("chijo03", "flower_go", 97);
  ASSERT_EQ(var("tsubo_flower"), Value(1));
  EXPECT_EQ(var("m6"), Value(3)) << "the flower";
  play_to("p6", nullptr, 40);
  ASSERT_EQ(var("tsubo"), Value(1));
  EXPECT_EQ(var("m6"), Value(4)) << "the pot";

  // Set on the fire; the ground hands the hole on to chijo01 and rests.
  play_to("chijo03", "sechi", 1);
  ASSERT_EQ(var("tsubo_sechi"), Value(1));
  ASSERT_EQ(var("tsubo_ware"), Value(0));
  EXPECT_EQ(at("p6")->current_label(), "tsubo_ok");
  EXPECT_EQ(var("m6"), Value(5)) << "set on the fire; its return to the fire adds nothing";
  play_to("p6", nullptr, 45);
  EXPECT_EQ(var("m6"), Value(5)) << "later replays rest";

  // Down the hole: the ivy grows on the pot while chijo00 carries the stretch on.
  play_to("chijo01", "lv4", 1);
  ASSERT_TRUE(kit.until([&] { return !at("chijo00")->is_playing(); }, 400));
  ASSERT_EQ(var("tsubo_tsuta"), Value(1));
  EXPECT_EQ(var("m6"), Value(6)) << "the ivy";

  // The last item: the fruit falls to the hobbit, and the pot holds both.
  play_to("chijo00", "last_item", 886);
  EXPECT_EQ(var("m6"), Value(7)) << "the flower and the ivy together";

  EXPECT_TRUE(world->is_playing()) << "the ground gives the world back";

  // The last scene of the ground places no pot marker again.
  world->goto_and_stop(kParked);
  at("chijo00")->goto_and_play("last");
  ASSERT_TRUE(kit.until([&] { return var("tounyu") == Value(1); }, 400));
  kit.ticks(60);
  EXPECT_EQ(var("m6"), Value(7));
  rt::as<game::NormalWorld>(world)->max_check();
  EXPECT_EQ(var("m6"), Value("MAX"));
}

}  // namespace
