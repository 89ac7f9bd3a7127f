// The fifth floor's pictures as the stage draws them: the giant at its five
// levels (each bigger than the one before), the cannon with its gunner and the
// full giant's hands out, and the volcano erupting its ball. With
// QUORREL_PICTURES set to a folder they are also written there as PNG files.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/render.h"
#include "secret/fifth_floor.h"
#include "support/game_kit.h"

namespace {

namespace fc = game::fifth_cls;
constexpr rt::Color kBackground = rt::Color::hex(0xD1F0FF);

void keep(const rt::Surface& s, const std::string& name) {
  const char* dir = std::getenv("QUORREL_PICTURES");
  if (!dir) return;
  s.pixels();
  cairo_surface_write_to_png(cairo_get_target(s.context()),
                             (std::string(dir) + "/" + name).c_str());
}

bool purple(rt::Color c) { return c.r > 0.4 && c.r < 0.6 && c.g < 0.45 && c.b > 0.65; }
bool yellow(rt::Color c) { return c.r > 0.85 && c.g > 0.7 && c.b < 0.55; }
bool dark(rt::Color c) { return c.r < 0.3 && c.g < 0.3 && c.b < 0.4; }

struct Board {
  testkit::GameKit kit;
  std::shared_ptr<rt::Clip> holder = std::make_shared<rt::Clip>();
  Board() {
    kit.to_title();
    kit.root().stop();
    kit.root().add_child(holder);
  }
  rt::Clip* put(const char* cls, double x, double y) {
    auto c = kit.stage->make_clip(cls);
    c->set_position(x, y);
    c->set_scale(3, 3);
    holder->add_child(c);
    return c.get();
  }
  rt::Surface draw() {
    rt::Surface s(480, 800);
    s.fill(kBackground);
    rt::render_tree(s.canvas(), *holder);
    return s;
  }
};

int count_in(const rt::Surface& s, int x0, int y0, int x1, int y1, bool (*is)(rt::Color)) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(s.pixel(x, y)) ? 1 : 0;
  return n;
}

TEST(FifthFloorPictures, GiantGrowsWithEachLevel) {
  Board b;
  for (int level = 1; level <= 5; ++level)
    b.put(fc::kGiantBody, 48 + 96 * (level - 1), 400)->goto_and_stop(level);
  const rt::Surface s = b.draw();
  keep(s, "giant_levels.png");
  int before = 0;
  for (int level = 1; level <= 5; ++level) {
    const int x = 48 + 96 * (level - 1);
    const int body = count_in(s, x - 48, 200, x + 48, 401, purple);
    EXPECT_GT(body, before) << "level " << level;
    before = body;
  }
}

TEST(FifthFloorPictures, CannonGunnerAndTheFullGiantsHands) {
  Board b;
  rt::Clip* cannon = b.put(fc::kCannonBody, 120, 500);
  cannon->goto_and_stop(46);               // the ball in the barrel
  cannon->child("ppp").goto_and_stop(20);  // the gunner flinching
  rt::Clip* giant = b.put(fc::kGiantBody, 340, 500);
  giant->goto_and_stop(5);
  giant->child("te_max_L").goto_and_stop(26);
  giant->child("te_max_R").goto_and_stop(28);
  const rt::Surface s = b.draw();
  keep(s, "cannon_and_hands.png");
  EXPECT_GT(count_in(s, 80, 420, 200, 540, dark), 200);    // barrel and wheels
  EXPECT_GT(count_in(s, 100, 440, 160, 500, yellow), 10);  // the ball in it
  // The hands reach well out on both sides of the full giant's body.
  EXPECT_GT(count_in(s, 200, 380, 290, 500, purple), 50);
  EXPECT_GT(count_in(s, 390, 380, 480, 500, purple), 50);
}

TEST(FifthFloorPictures, VolcanoErupts) {
  Board b;
  rt::Clip* quiet = b.put(fc::kVolcano, 120, 600);
  rt::Clip* erupting = b.put(fc::kVolcano, 360, 600);
  quiet->goto_and_stop(20);
  erupting->goto_and_stop(100);
  const rt::Surface s = b.draw();
  keep(s, "volcano.png");
  // Only the erupting one throws a ball up above its crater.
  EXPECT_EQ(count_in(s, 60, 300, 180, 520, yellow), 0);
  EXPECT_GT(count_in(s, 300, 300, 420, 520, yellow), 20);
  EXPECT_GT(count_in(s, 300, 520, 420, 600, [](rt::Color c) { return c.r > 0.4 && c.b < 0.3; }),
            500);  // the mountain
}

}  // namespace
