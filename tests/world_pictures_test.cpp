// What the normal cube shows, drawn through the real renderer with every real
// clip in place and the deal played by real taps: nothing of an item before
// its arrival, its arrival in view, one pot once it is set on the fire, the
// idle hobbit gone once the world digs, and no hobbit left on the cube once it
// has climbed into the pipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "support/drawn_pixels.h"
#include "support/game_kit.h"
#include "world/world_names.h"

namespace {

using rt::Value;
namespace wc = game::world_cls;

// Pixels that the clips at these world paths draw on the stage; a missing
// clip draws none.
int drawn_pixels(testkit::GameKit& kit, const std::vector<std::string>& paths) {
  rt::Surface s(480, 800);
  for (const std::string& path : paths)
    if (const rt::Clip* clip = kit.find("all." + path)) testkit::draw_as_on_stage(s, *clip);
  return testkit::covered_pixels(s);
}

// Taps the panel once it is armed; then, every few ticks until the turn is
// over, measures what the clips draw. The most they drew in the turn.
int tap_and_watch(testkit::GameKit& kit, int panel, const std::vector<std::string>& paths) {
  const std::string path = "panel.p" + std::to_string(panel);
  EXPECT_TRUE(kit.until([&] { return kit.find(path)->current_label() == "on_stay"; }, 5000));
  EXPECT_TRUE(kit.click(path));
  int most = 0;
  for (int tick = 0; tick < 3000 && kit.root().get("quorrel_chu") == Value(1); tick += 3) {
    most = std::max(most, drawn_pixels(kit, paths));
    kit.ticks(3);
  }
  EXPECT_EQ(kit.root().get("quorrel_chu"), Value(0)) << "the turn of p" << panel << " ends";
  return most;
}

const std::vector<std::string> kHobbitFigures = {"h1", "k1", "h", "h_catch"};

struct Item {
  int panel;
  std::vector<std::string> clips;  // what shows the item in the world
};

std::vector<std::string> seeds() {
  std::vector<std::string> out;
  for (int n = 1; n <= 11; ++n) out.push_back("t" + std::to_string(n));
  for (int n = 1; n <= 9; ++n) out.push_back("s" + std::to_string(n));
  for (const char* o : {"o1", "o2", "o6"}) out.emplace_back(o);
  return out;
}

TEST(WorldPictures, BeforeTheFirstTapTheCubeShowsOnlyItsBlocksAndItsFirstGround) {
  testkit::GameKit kit;
  kit.to_dealt_tray();
  kit.ticks(40);
  rt::Clip* world = kit.find("all");
  ASSERT_NE(world, nullptr);
  for (const auto& c : world->children()) {
    const std::string& cls = c->class_name();
    if (cls == wc::kBlock || cls == wc::kGreenBlock || cls == wc::kFirstGround) continue;
    EXPECT_EQ(drawn_pixels(kit, {c->name()}), 0) << c->name() << " (" << cls << ")";
  }
}

// Items tapped late are checked after many others have played: none of them
// brings an item into view before its own tap.
TEST(WorldPictures, EachItemShowsNothingBeforeItsArrivalAndItsArrivalShows) {
  const Item order[] = {{3, {"ball_rakka"}}, {1, {"hone"}},      {5, seeds()},
                        {10, {"p10"}},       {7, {"t4.paip01"}}, {8, {"p8"}},
                        {2, {"suigen"}},     {4, {"p4"}},        {6, {"p6"}},
                        {9, kHobbitFigures}};
  testkit::GameKit kit;
  kit.to_dealt_tray();
  for (const Item& item : order) {
    SCOPED_TRACE("p" + std::to_string(item.panel));
    EXPECT_EQ(drawn_pixels(kit, item.clips), 0) << "before its arrival";
    EXPECT_GT(tap_and_watch(kit, item.panel, item.clips), 0) << "its arrival";
  }
}

TEST(WorldPictures, APotSetOnTheFireShowsOnceWithTheHobbitThatSetIt) {
  testkit::GameKit kit;
  kit.to_dealt_tray();
  // The pot is made by the third tap, when the hobbit comes and sets it on the fire.
  const int taps[] = {6, 10, 9, 2, 5, 4, 7, 3, 1, 8};
  tap_and_watch(kit, taps[0], {});
  tap_and_watch(kit, taps[1], {});
  EXPECT_GT(drawn_pixels(kit, {"p6"}), 0) << "the vase stands in its item";
  tap_and_watch(kit, taps[2], {});
  ASSERT_EQ(kit.root().get("tsubo_sechi"), Value(1));
  EXPECT_EQ(drawn_pixels(kit, {"p6"}), 0);
  EXPECT_GT(drawn_pixels(kit, {"hobbit_shoki.tsubo"}), 0);
  EXPECT_GT(drawn_pixels(kit, {"hobbit_shoki.h1"}), 0);
  EXPECT_EQ(drawn_pixels(kit, kHobbitFigures), 0) << "the hobbit that set it is the only one";
  // Once the first ground has gone with the digging, the item shows the pot again.
  for (size_t n = 3; n < std::size(taps) && kit.find("all.hobbit_shoki"); ++n)
    tap_and_watch(kit, taps[n], {});
  if (!kit.find("all.hobbit_shoki")) {
    EXPECT_GT(drawn_pixels(kit, {"p6"}), 0);
  }
}

TEST(WorldPictures, TheIdleHobbitLeavesTheCubeWhenTheWorldDigs) {
  testkit::GameKit kit;
  kit.to_dealt_tray();
  EXPECT_GT(tap_and_watch(kit, 9, {"h1"}), 0);
  tap_and_watch(kit, 2, {});  // the water source: the hobbit digs the pond
  ASSERT_GT(kit.find("all")->current_frame(), 15);
  EXPECT_EQ(drawn_pixels(kit, {"h1"}), 0);
}

TEST(WorldPictures, NoHobbitStandsOnTheCubeOnceItHasClimbedIntoThePipe) {
  testkit::GameKit kit;
  kit.to_dealt_tray();
  // The pipe at level 2 and no water source when the hobbit wakes at its ninth turn.
  const int taps[] = {9, 7, 1, 4, 5, 8, 10, 6, 3};
  EXPECT_GT(tap_and_watch(kit, taps[0], kHobbitFigures), 0);
  for (int panel : taps) {
    if (panel != taps[0]) tap_and_watch(kit, panel, {});
  }
  ASSERT_EQ(kit.root().get("hobbit_paip_in"), Value(1));
  EXPECT_EQ(drawn_pixels(kit, kHobbitFigures), 0);
  EXPECT_GT(drawn_pixels(kit, {"t7.paip02"}), 0) << "the pipe holds the hobbit";
}

}  // namespace
