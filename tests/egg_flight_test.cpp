// An egg from the egg button, clicked as a player would in the real cube: the
// bird flies, drops it, picks an exit, starts that exit's route, and the
// route's end hatches it in the nest. Pictures of the flight and the nest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "nest_kit.h"
#include "picture_kit.h"
#include "runtime/render.h"
#include "secret/bird_body.h"
#include "secret/nest.h"

namespace {

using nestkit::hatch_over;
using rt::Value;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;

constexpr int kPick = 97, kRoute = 100;

// Past the key and the chest and with both blue and black full, every exit has the same odds.
Keys even_odds(int slide) {
  return {{"himitsu_lvl", 5}, {"next_lvl", 30},  {"get_medal_i", 25}, {"now_medal_i", 25},
          {"key_get", 1},     {"takara_get", 1}, {"ao_kuro_ok", 1},   {"slide_lvl", slide}};
}

// Stand-ins for the routes' first clips, ahead of any real ones.
struct Routes {
  std::map<int, Receiver*> by_exit;
  Routes(GameKit& kit, Receivers& r, int slide) {
    for (const char* holder : {"yama", "taihou", "tsuri"})
      if (!kit.find(std::string("all_himitsu.") + holder)) r.add("all_himitsu", holder, {"stay"});
    by_exit[1] = in_front(r.add("all_himitsu", "huyuu", {"go1"}));
    by_exit[2] = in_front(r.add("all_himitsu.yama", "ttt", {"go"}));
    by_exit[3] =
        in_front(r.add(slide == 0 ? "all_himitsu.taihou" : "all_himitsu.tsuri", "ttt", {"go"}));
    by_exit[4] = in_front(r.add("all_himitsu", "kadou", {"go"}));
  }
};

class EggFlight : public ::testing::TestWithParam<std::pair<int, uint64_t>> {};

TEST_P(EggFlight, StartsTheRouteOfThePickedExitAndHatches) {
  const auto [slide, seed] = GetParam();
  testkit::GameKitOptions options;
  options.seed = seed;
  GameKit kit(options);
  Receivers receivers(kit);
  enter_secret(kit, even_odds(slide));
  if (HasFatalFailure()) return;
  Routes routes(kit, receivers, slide);
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* bird = kit.find("all_himitsu.torisan.ttt");
  ASSERT_TRUE(bird);
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  ASSERT_TRUE(kit.until([&] { return bird->current_frame() == 8; }, 20));
  EXPECT_EQ(cube->get("tamago_chu"), Value(1));
  EXPECT_EQ(cube->get("ball_color"), Value("normal"));
  ASSERT_TRUE(kit.until([&] { return bird->current_frame() == kPick + 1; }, 120));
  const int exit = bird->get("houkou").to_int();
  ASSERT_GE(exit, 1);
  ASSERT_LE(exit, 4);
  EXPECT_GT(kit.find("all_himitsu.torisan.ttt.bowan" + std::to_string(exit))->current_frame(), 1);
  ASSERT_TRUE(kit.until([&] { return bird->current_frame() == kRoute + 1; }, 10));
  EXPECT_EQ(nestkit::count(kit.sound.take_log(), "egg_go"), 1);
  for (auto [e, route] : routes.by_exit)
    EXPECT_EQ(route->reached.size(), e == exit ? 1u : 0u) << "exit " << e;
  EXPECT_EQ(kit.find("all_himitsu.torisan.ttt.door_L")->visible(), exit != 1);
  EXPECT_EQ(kit.find("all_himitsu.torisan.ttt.door_R")->visible(), exit != 4);
  ASSERT_TRUE(kit.until([&] { return !bird->is_playing(); }, 30));
  EXPECT_EQ(bird->current_frame(), bird->total_frames());

  // The route's end hands the ball to the nest.
  nestkit::body(kit)->goto_and_play("ball_in");
  ASSERT_TRUE(kit.until([&] { return hatch_over(kit); }, 400));
  EXPECT_EQ(medal(kit, "normal_now_lvl"), Value(1));
  EXPECT_EQ(cube->get("tamago_chu"), Value(0));
  EXPECT_EQ(label_of(kit, "panel_himitsu.lvl_up"), "egg_stay");
  // The next egg shows both doors again and clears the nest.
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  EXPECT_TRUE(kit.find("all_himitsu.torisan.ttt.door_L")->visible());
  EXPECT_TRUE(kit.find("all_himitsu.torisan.ttt.door_R")->visible());
  EXPECT_EQ(label_of(kit, "all_himitsu.su.ttt"), "reset");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Bird, EggFlight,
                         ::testing::Values(std::pair{0, 1ull}, std::pair{0, 2ull},
                                           std::pair{0, 3ull}, std::pair{0, 4ull},
                                           std::pair{1, 5ull}, std::pair{1, 6ull},
                                           std::pair{2, 7ull}, std::pair{2, 8ull}),
                         [](const auto& info) {
                           return "Slide" + std::to_string(info.param.first) + "Seed" +
                                  std::to_string(info.param.second);
                         });

// One egg under each seed for every slide, water and lever, from the egg
// button to the end of its hatch.
void sweep(const Keys& progress, uint64_t seeds) {
  for (int slide = 0; slide <= 2; ++slide)
    for (int water = 0; water <= 1; ++water)
      for (int lever = 0; lever <= 1; ++lever)
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
          SCOPED_TRACE("slide " + std::to_string(slide) + " water " + std::to_string(water) +
                       " lever " + std::to_string(lever) + " seed " + std::to_string(seed));
          testkit::GameKitOptions options;
          options.seed = seed;
          GameKit kit(options);
          Keys keys = progress;
          keys["slide_lvl"] = slide;
          keys["suigen"] = water;
          keys["lever_ichi"] = lever;
          enter_secret(kit, keys);
          if (::testing::Test::HasFatalFailure()) return;
          ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
          EXPECT_TRUE(kit.until([&] { return hatch_over(kit); }, 4000));
          EXPECT_EQ(medal(kit, "himitsu_lvl"), progress.at("himitsu_lvl"));
          EXPECT_EQ(kit.find("all_himitsu")->get("tamago_chu"), Value(0));
        }
}

// Every route carries the ball to the nest.
TEST(EggSweep, EveryEggEndsInTheNest) {
  sweep({{"himitsu_lvl", 5},
         {"next_lvl", 30},
         {"get_medal_i", 25},
         {"now_medal_i", 25},
         {"takara_get", 0}},
        10);
}

// At level 6 the first floor's characters pass by the magic circle: the egg
// still hatches in the nest.
TEST(EggSweep, EveryEggEndsInTheNestAtTheCircle) {
  sweep({{"himitsu_lvl", 6},
         {"next_lvl", 30},
         {"get_medal_i", 25},
         {"now_medal_i", 25},
         {"key_get", 1},
         {"takara_get", 1}},
        5);
}

// ---- pictures -------------------------------------------------------------------------------

using picturekit::draw_stage;
using picturekit::kBackground;
using picturekit::keep;

bool near(rt::Color a, rt::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.2;
}

rt::Color at(const rt::Surface& s, const rt::Clip& c, rt::Point local) {
  const rt::Point p = c.local_to_global(local);
  return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST(EggPictures, TheFlightWithDoorsAndPuffsAndTheNestWithLights) {
  GameKit kit;
  enter_secret(kit,
               {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"get_medal_i", 25}, {"now_medal_i", 25}});
  if (HasFatalFailure()) return;
  rt::Clip* bird = kit.find("all_himitsu.torisan.ttt");
  rt::Clip* figure = kit.find("all_himitsu.torisan.ttt.body");
  ASSERT_TRUE(bird && figure);
  ASSERT_TRUE(kit.click("panel_himitsu.lvl_up.lvl_up_btn"));
  ASSERT_TRUE(kit.until([&] { return bird->current_frame() == 70; }, 100));
  rt::Surface flight = draw_stage(kit.root());
  keep(flight, "bird_flight.png");
  const rt::Point in_air = game::flight_at(figure->current_frame());
  EXPECT_TRUE(near(at(flight, *figure, {in_air.x, in_air.y - 14}), rt::Color::hex(0x4FA3E0)));
  EXPECT_TRUE(near(at(flight, *figure, {in_air.x, in_air.y + 2}), rt::Color::hex(0xFFF8E7)));
  for (const char* door : {"door_L", "door_R"})
    EXPECT_TRUE(near(at(flight, *bird->child(door).get(), {-6, -6}), rt::Color::hex(0x8D5A2B)))
        << door;
  ASSERT_TRUE(kit.until([&] { return bird->current_frame() == kPick + 3; }, 60));
  const std::string puff = "bowan" + bird->get("houkou").to_text();
  rt::Surface puffed = draw_stage(kit.root());
  keep(puffed, "bird_puff.png");
  // The puff whitens the roof where the ball goes in.
  const rt::Color before = at(flight, *bird->child(puff).get(), {10, 0});
  const rt::Color after = at(puffed, *bird->child(puff).get(), {10, 0});
  EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 0.3) << puff;

  // An "aka" egg sits in the nest, then hatches under five lights.
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* nest = nestkit::body(kit);
  cube->set("ball_color", "aka");
  nest->goto_and_play("hatch");
  kit.ticks(10);
  rt::Surface egg = draw_stage(kit.root());
  keep(egg, "nest_egg.png");
  EXPECT_TRUE(near(at(egg, *nest->child("tamago").get(), {2, -8}), game::egg_colour("aka")));
  ASSERT_TRUE(kit.until([&] { return hatch_over(kit); }, 400));
  rt::Surface lit = draw_stage(kit.root());
  keep(lit, "nest_hatched.png");
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(near(at(lit, *nest->child("h" + std::to_string(n)).get(), {0, 0}),
                     rt::Color::hex(0xF5C542)))
        << n;
  EXPECT_EQ(nestkit::exp_text(kit), "EXP+1");
  int red = 0;
  for (int dx = -30; dx <= 30; ++dx)
    for (int dy = -10; dy <= 10; ++dy)
      red += near(at(lit, *nest->child("exp").get(), {double(dx), double(dy)}),
                  game::egg_colour("aka"));
  EXPECT_GT(red, 20);  // the text in the egg's colour
}

}  // namespace
