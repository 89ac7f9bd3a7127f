// The pictures of the hidden medal, the fountain, the hint window and the
// twenty hint pictures, drawn as the stage shows them. Each picture is
// checked where it must show something; with QUORREL_PICTURES set to a folder
// they are also written there as PNG files for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hint_kit.h"
#include "picture_kit.h"
#include "runtime/render.h"
#include "secret/hint_pictures.h"
#include "secret/medal_fountain.h"
#include "secret/medal_names.h"
#include "secret_kit.h"

namespace {

using picturekit::draw_stage;
using picturekit::kBackground;
using picturekit::keep;

bool goldish(rt::Color c) { return c.r > 0.85 && c.g > 0.65 && c.b < 0.5; }
bool differs(rt::Color c) {
  return std::abs(c.r - kBackground.r) + std::abs(c.g - kBackground.g) +
             std::abs(c.b - kBackground.b) >
         0.1;
}

TEST(MedalPictures, HiddenMedalWithItsBurst) {
  testkit::GameKit kit;
  kit.to_title();
  kit.root().stop();
  auto holder = std::make_shared<rt::Clip>();
  auto medal = kit.stage->make_clip(game::medal_cls::kHiddenMedal);
  medal->set_name("m12");
  medal->set_position(140, 300);
  kit.root().add_child(holder);
  holder->add_child(medal);
  auto burst = kit.stage->make_clip("MEDAL_UP");
  burst->set_position(300, 300);
  holder->add_child(burst);
  kit.ticks(5);  // the burst at its peak
  const rt::Surface s = draw_stage(*holder);
  keep(s, "hidden_medal.png");
  // The gold of each disc, beside its pale star.
  EXPECT_TRUE(goldish(s.pixel(140 - 11, 300)));
  EXPECT_TRUE(goldish(s.pixel(300 - 45, 300)));
}

TEST(MedalPictures, FountainFallingThroughItsShelves) {
  testkit::GameKit kit;
  kit.to_title();
  kit.root().stop();
  auto holder = std::make_shared<rt::Clip>();
  kit.root().add_child(holder);
  game::show_medal_fountain(*holder, 240, 560);
  kit.ticks(70);  // the first medals fall past the shelves while new ones leap
  const rt::Surface s = draw_stage(*holder);
  keep(s, "fountain.png");
  EXPECT_TRUE(goldish(s.pixel(240, 562)));  // the basin
  int medals_up = 0;
  for (int y = 100; y < 540; y += 2)
    for (int x = 40; x < 440; x += 2) medals_up += goldish(s.pixel(x, y));
  EXPECT_GT(medals_up, 20);
}

TEST(MedalPictures, HintWindowClosedOpenAndEnlarged) {
  testkit::HintBench b(2, {6}, {8});
  rt::Surface closed = draw_stage(*b.cube);
  keep(closed, "hint_window.png");
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p0"));
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p1"));
  b.kit.ticks(14);
  const rt::Surface enlarged = draw_stage(*b.cube);
  keep(enlarged, "hint_enlarged.png");
  // The band and its cards above the secret panel; the enlarged plate over the cube.
  EXPECT_TRUE(differs(closed.pixel(240, 112)));
  EXPECT_FALSE(differs(closed.pixel(240, 330)));
  EXPECT_TRUE(differs(enlarged.pixel(240, 330)));
}

TEST(MedalPictures, OneHintPicturePerMedal) {
  testkit::GameKit kit;
  kit.to_title();
  kit.root().stop();
  for (int sheet = 0; sheet < 2; ++sheet) {
    auto holder = std::make_shared<rt::Clip>();
    kit.root().add_child(holder);
    for (int i = 0; i < 10; ++i) {
      auto pic = kit.stage->make_clip(game::medal_cls::kHintPicture);
      pic->set_position(120 + 240 * (i % 2), 80 + 160 * (i / 2));
      pic->set_scale(0.58, 0.58);
      holder->add_child(pic);
      pic->goto_and_stop(6 + sheet * 10 + i);
    }
    const rt::Surface s = draw_stage(*holder);
    keep(s, "hint_pictures_" + std::to_string(sheet + 1) + ".png");
    for (int i = 0; i < 10; ++i) {
      const game::HintPlace* p = game::hint_place(6 + sheet * 10 + i);
      const rt::Point at = *game::hint_marker_point(*p);
      const double x = 120 + 240 * (i % 2) + 0.58 * (at.x - 9),
                   y = 80 + 160 * (i / 2) + 0.58 * at.y;
      EXPECT_TRUE(goldish(s.pixel(int(x), int(y)))) << "medal " << p->medal;
    }
    holder->remove_from_parent();
    kit.ticks(1);
  }
}

}  // namespace

namespace {

// The window as the cube places it, over the real secret mode: every card
// takes its own tap, and the picture shows what lies around it.
TEST(MedalPictures, HintWindowOverTheSecretCube) {
  testkit::GameKit kit;
  secretkit::enter_secret(kit, {{"himitsu_lvl", 1}, {"get_medal_i", 5}, {"now_medal_i", 5}},
                          [](testkit::GameKit& k) {
                            for (int n = 6; n <= 25; ++n)
                              k.root().S_medal().set("m" + std::to_string(n), rt::Value());
                          });
  if (HasFatalFailure()) return;
  ASSERT_NE(kit.find("all_himitsu.hint_w"), nullptr);
  kit.ticks(20);  // the window's "on" is over
  for (int i = 0; i < 3; ++i) {
    rt::Clip* btn = kit.find("all_himitsu.hint_w.hint_m.p" + std::to_string(i) + ".hiraku_btn");
    ASSERT_NE(btn, nullptr) << i;
    EXPECT_EQ(kit.stage->hit_test(btn->global_bounds()->centre()), btn) << i;
  }
  keep(rt::snapshot(kit.root()), "secret_mode_with_hints.png");
  ASSERT_TRUE(kit.click("all_himitsu.hint_w.hint_m.p0"));
  ASSERT_TRUE(kit.click("all_himitsu.hint_w.hint_m.p0"));
  kit.ticks(14);
  keep(rt::snapshot(kit.root()), "hint_window_in_secret_mode.png");
  EXPECT_EQ(kit.find("all_himitsu.hint_w.hint_m.kakudai")->current_frame(), 13);
}

}  // namespace
