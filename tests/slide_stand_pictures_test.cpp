// The 2F slide stands as the stage shows them in the secret cube at 480x800:
// each chute on the side the store puts it, glowing and dark in turn while it
// blinks. With QUORREL_PICTURES set to a folder the pictures are kept as PNGs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "picture_kit.h"
#include "secret_kit.h"

using secretkit::enter_secret;
using testkit::GameKit;

namespace {

enum class Shade { kWood, kGlow, kNeither };

Shade shade(rt::Color c) {
  auto near = [&](uint32_t rgb) {
    const rt::Color w = rt::Color::hex(rgb);
    return std::abs(c.r - w.r) < 0.08 && std::abs(c.g - w.g) < 0.08 && std::abs(c.b - w.b) < 0.08;
  };
  if (near(0xC98B4B)) return Shade::kWood;
  if (near(0xFFE45C)) return Shade::kGlow;
  return Shade::kNeither;
}

struct StandsCase {
  const char* name;
  int at[3];  // the stored positions of stands 1 to 3: 0 left, 1 right
};

class SlideStandsOnStage : public ::testing::TestWithParam<StandsCase> {};

// The chute's middle lies 11 to the side it stands on; the other side shows no chute.
TEST_P(SlideStandsOnStage, ChuteOnItsSideBlinkingWhenTold) {
  const StandsCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 1},
                     {"next_lvl", 10},
                     {"slide1_ichi", c.at[0]},
                     {"slide2_ichi", c.at[1]},
                     {"slide3_ichi", c.at[2]}});
  auto stand = [&](int n) { return kit.find("all_himitsu.slide" + std::to_string(n + 1)); };
  auto check = [&](const std::string& when, Shade chute) {
    const rt::Surface s = picturekit::draw_stage(kit.root());
    picturekit::keep(s, std::string("slide_stands_") + c.name + "_" + when + ".png");
    for (int n = 0; n < 3; ++n) {
      const double side = c.at[n] ? 11 : -11;
      const rt::Point on = stand(n)->local_to_global({side, 0});
      const rt::Point off = stand(n)->local_to_global({-side, 0});
      EXPECT_EQ(shade(s.pixel(int(on.x), int(on.y))), chute) << when << " stand " << n + 1;
      EXPECT_EQ(shade(s.pixel(int(off.x), int(off.y))), Shade::kNeither)
          << when << " stand " << n + 1;
    }
  };
  check("resting", Shade::kWood);
  for (int n = 0; n < 3; ++n) stand(n)->child("ttt").goto_and_play("tenmetsu");
  kit.ticks(1);
  check("lit", Shade::kGlow);
  kit.ticks(4);
  check("dark", Shade::kWood);
}

INSTANTIATE_TEST_SUITE_P(Slides, SlideStandsOnStage,
                         ::testing::Values(StandsCase{"left_right_left", {0, 1, 0}},
                                           StandsCase{"right_left_right", {1, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
