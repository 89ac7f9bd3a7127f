// The secret cube's slides through real frames: the moves from normal to
// sideways, upright and back, the couple toggled by each move to upright,
// the wait for the water to drain, and the table's promise that no rest
// label or mover moves anything on a build.

#include "secret/slide_moves.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
using Labels = std::vector<std::string>;

namespace {

int label_frame(const rt::ClipTable& t, const std::string& label) {
  const int* f = t.label_frame(label);
  return f ? *f : -1;
}

// Each mover and the push stand only on their own move's frames: never on a
// rest label or a level's rest frame, where a build would make them afresh.
TEST(SlideTable, MoversStandOnlyOnTheirMovesFrames) {
  const rt::ClipTable& t = game::SecretCube::table();
  std::set<int> rests = {8, 81, 156, 242, 328, 374};
  for (const char* label : {"slide_yoko_stay", "slide_tate_stay", "slide_stay"})
    rests.insert(label_frame(t, label));
  struct Move {
    const char* mover;
    const char* from;  // the label that starts the move
    int to;            // the frame where it ends
  };
  const Move moves[] = {{"yoko_oshi", "slide_yoko", 444},
                        {"kumo_R_te_yoko", "slide_tate", 474},
                        {"kumo_R_te_naosu", "slide_tate_naosu", 494},
                        {"kumo_R_te_yoko2", "slide_yoko_naosu", 513}};
  for (const Move& m : moves) {
    int spans = 0;
    for (const rt::ChildSpec& c : t.children) {
      if (c.name != m.mover) continue;
      ++spans;
      EXPECT_GE(c.first, label_frame(t, m.from)) << m.mover;
      EXPECT_LE(c.last, m.to) << m.mover;
      for (int f : rests) EXPECT_FALSE(c.first <= f && f <= c.last) << m.mover << " on " << f;
    }
    EXPECT_EQ(spans, 1) << m.mover;
  }
  for (int f : rests) EXPECT_FALSE(t.script_at(f) && f >= 382) << f;
}

struct Gutter {
  Receiver* gutter = nullptr;
  Receiver* cover = nullptr;
};
// The gutter and its cover are made afresh by each relayout: stand-ins again,
// the gutter's in front of the cube's own.
Gutter add_gutter(Receivers& r) {
  return {in_front(r.add("all_himitsu", "amadoi",
                         {"slide_yoko", "slide_tate", "slide_tate_naosu", "slide_yoko_naosu"})),
          r.add("all_himitsu", "shikaku_amadoi", {"stay"})};
}

// normal -> sideways -> upright -> sideways -> normal, the wife moving in once.
TEST(SlideRuns, RoundTripTogglesTheCoupleOnceAndEndsAtRest) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"suigen", 0}, {"nyoubou", 0}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  auto* cloud = in_front(receivers.add("all_himitsu", "kumo_R", {"ball_otosu", "owari"}));
  in_front(receivers.add("all_himitsu", "akuma", {"stay"}));
  receivers.add("all_himitsu.akuma", "ttt", {"stay"});
  receivers.add("all_himitsu.akuma.ttt", "ppp", {"stay"});
  auto* face = receivers.add("all_himitsu.akuma.ttt.ppp", "kao", {"hakidashi"});
  Gutter g = add_gutter(receivers);
  cube->set("takarabako_i", 2);
  auto stopped_at = [&](int frame) {
    return [&, frame] { return !cube->is_playing() && cube->current_frame() == frame; };
  };

  cube->goto_and_play("slide_yoko");
  ASSERT_TRUE(kit.until(stopped_at(444), 200));
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(1));
  EXPECT_EQ(cube->get("akuma_on"), Value(0));
  EXPECT_EQ(cube->get("takarabako_i"), Value(0));
  EXPECT_EQ(face->reached, Labels{"hakidashi"});
  EXPECT_EQ(g.gutter->reached, Labels{"slide_yoko"});

  cube->goto_and_stop("slide_tate");
  ASSERT_TRUE(kit.until(stopped_at(474), 200));
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(2));
  EXPECT_EQ(medal(kit, "nyoubou"), Value(1));
  ASSERT_TRUE(kit.until([&] { return cloud->reached.size() == 1; }, 400));
  EXPECT_EQ(cloud->reached, Labels{"ball_otosu"});
  EXPECT_EQ(frame_of(kit, "all_himitsu.ie.ttt.ppp"), 2);  // the wife at home
  EXPECT_EQ(label_of(kit, "all_himitsu.kumo_R_te_yoko"), "stay");
  EXPECT_GT(cube->child_index(g.gutter), cube->child_index(g.cover));

  cube->goto_and_stop("slide_tate_naosu");
  ASSERT_TRUE(kit.until([&] { return cube->current_label() == "slide_yoko_stay"; }, 400));
  EXPECT_FALSE(cube->is_playing());
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(1));
  EXPECT_EQ(cube->get("slide_on"), Value(1));
  EXPECT_EQ(cloud->reached, (Labels{"ball_otosu", "ball_otosu"}));
  // The stand-in is gone; the timeline's own gutter is made afresh, built in the layout.
  EXPECT_EQ(dynamic_cast<Receiver*>(cube->child("amadoi").get()), nullptr);
  EXPECT_EQ(label_of(kit, "all_himitsu.amadoi"), "yoko_stay");

  g = add_gutter(receivers);
  cube->goto_and_play("slide_yoko_naosu");
  ASSERT_TRUE(kit.until([&] { return cube->current_label() == "slide_stay"; }, 400));
  EXPECT_FALSE(cube->is_playing());
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(0));
  EXPECT_EQ(medal(kit, "nyoubou"), Value(1));
  EXPECT_EQ(cloud->reached, (Labels{"ball_otosu", "ball_otosu", "owari"}));
  EXPECT_EQ(face->reached, Labels{"hakidashi"});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct DrainWaitCase {
  const char* name;
  int lever_ichi;
};

class SlideWaitsForWater : public ::testing::TestWithParam<DrainWaitCase> {};

// With water running the sideways slide stops at 443 until the drain's end
// plays it on, by either fence; the sun is not called.
TEST_P(SlideWaitsForWater, TheDrainPlaysTheSlideOn) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"suigen", 1},
                     {"slide_lvl", 0},
                     {"lever_ichi", GetParam().lever_ichi}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  auto* cloud = in_front(receivers.add("all_himitsu", "kumo_R", {"ball_otosu", "owari"}));
  auto* sun = receivers.add("all_himitsu.kumo_R", "taiyou", {"off"});
  ASSERT_EQ(label_of(kit, "all_himitsu.ike_3F"), "on_stay");
  cube->goto_and_play("slide_yoko");
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == 443; }, 200));
  kit.ticks(5);
  EXPECT_EQ(cube->current_frame(), 443);
  ASSERT_TRUE(kit.until([&] { return cube->current_frame() == 444; }, 400));
  kit.ticks(10);
  EXPECT_EQ(cube->current_frame(), 444);
  EXPECT_EQ(label_of(kit, "all_himitsu.ike_3F"), "stay");
  EXPECT_EQ(label_of(kit, "all_himitsu.kawa_1F"), "stay");
  EXPECT_EQ(cube->get("akuma_on"), Value(0));
  EXPECT_TRUE(sun->reached.empty());
  EXPECT_TRUE(cloud->reached.empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, SlideWaitsForWater,
                         ::testing::Values(DrainWaitCase{"LeverRight", 1},
                                           DrainWaitCase{"LeverLeft", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Back to normal with the source full runs the water down again and drops
// the cloud's ball once, at the 1F river.
TEST(SlideRuns, BackToNormalRefillsTheChain) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5},
                     {"next_lvl", 30},
                     {"suigen", 1},
                     {"slide_lvl", 1},
                     {"lever_ichi", 1},
                     {"kawa_1F", 0}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_EQ(cube->current_label(), "slide_yoko_stay");
  auto* cloud = in_front(receivers.add("all_himitsu", "kumo_R", {"ball_otosu", "owari"}));
  cube->goto_and_play("slide_yoko_naosu");
  ASSERT_TRUE(kit.until([&] { return cube->current_label() == "slide_stay"; }, 400));
  EXPECT_EQ(medal(kit, "kawa_1F"), Value(1));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "all_himitsu.kawa_1F") == "on_stay"; }, 400));
  kit.ticks(20);
  EXPECT_EQ(cloud->reached, Labels{"ball_otosu"});
  EXPECT_EQ(cube->current_label(), "slide_stay");
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
