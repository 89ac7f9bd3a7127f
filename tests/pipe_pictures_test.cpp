// The pipes', the gutter's and the 4F tile's pictures, drawn as the stage
// shows them: a ball passing through each pipe, the gutter in its three poses.
// With QUORREL_PICTURES set to a folder they are also written there as PNG files.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/render.h"
#include "secret/cube_pipes.h"
#include "support/game_kit.h"

namespace {

namespace pc = game::cube_pipe_cls;
constexpr rt::Color kBackground = rt::Color::hex(0xD1F0FF);

rt::Surface draw_stage(const rt::Clip& subject) {
  rt::Surface s(480, 800);
  s.fill(kBackground);
  rt::render_tree(s.canvas(), subject);
  return s;
}

void keep(const rt::Surface& s, const std::string& name) {
  const char* dir = std::getenv("QUORREL_PICTURES");
  if (!dir) return;
  s.pixels();
  cairo_surface_write_to_png(cairo_get_target(s.context()),
                             (std::string(dir) + "/" + name).c_str());
}

bool ball_gold(rt::Color c) { return c.r > 0.85 && c.g > 0.7 && c.b < 0.55; }
bool copper(rt::Color c) { return c.r > 0.6 && c.g > 0.3 && c.g < 0.5 && c.b < 0.2; }
bool navy(rt::Color c) { return c.b > 0.3 && c.r < 0.3 && c.g < 0.3; }
bool pipe_grey(rt::Color c) { return std::abs(c.r - c.b) < 0.15 && c.r > 0.45 && c.r < 0.7; }

class PipePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    kit.to_title();
    kit.root().stop();
    kit.root().add_child(holder);
  }
  rt::Clip* place(const char* cls, double x, double y) {
    auto c = kit.stage->make_clip(cls);
    c->set_position(x, y);
    holder->add_child(c);
    c->set_visible(true);  // shown as the cube shows it once built
    return c.get();
  }
  testkit::GameKit kit;
  std::shared_ptr<rt::Clip> holder = std::make_shared<rt::Clip>();
};

TEST_F(PipePictures, SuctionPipesWithABallRising) {
  rt::Clip* pipe = place(pc::kSuction3F, 100, 500);
  pipe->goto_and_stop("D1");
  pipe->child("ttt").child("ppp").goto_and_stop(10);
  rt::Clip* body4 = place(pc::kSuctionBody4F, 240, 500);
  body4->goto_and_stop(16);
  rt::Clip* body5 = place(pc::kSuctionBody5F, 380, 500);
  body5->goto_and_stop(11);
  const rt::Surface s = draw_stage(*holder);
  keep(s, "suction_pipes.png");
  // The 3F ball halfway from the lowered mouth (40 under the floor) to the top.
  EXPECT_TRUE(ball_gold(s.pixel(100, 500 + (40 + (-60 - 40) * 8.0 / 15))));
  EXPECT_TRUE(pipe_grey(s.pixel(100, 500 + 30)));  // the lowered sleeve
  EXPECT_TRUE(ball_gold(s.pixel(240, 500 - 60.0 * 14 / 29)));
  EXPECT_TRUE(ball_gold(s.pixel(380, 500 - 48.0 * 9 / 18)));
  EXPECT_TRUE(pipe_grey(s.pixel(380 - 30, 500 - 48)));  // the elbow
}

TEST_F(PipePictures, RaisedSleeveLeavesTheMouthHigher) {
  rt::Clip* up = place(pc::kSuction3F, 150, 500);
  up->goto_and_stop("U0");
  rt::Clip* down = place(pc::kSuction3F, 330, 500);
  down->goto_and_stop("D1");
  const rt::Surface s = draw_stage(*holder);
  keep(s, "suction_up_down.png");
  EXPECT_FALSE(pipe_grey(s.pixel(150, 500 + 30)));
  EXPECT_TRUE(pipe_grey(s.pixel(330, 500 + 30)));
}

TEST_F(PipePictures, BackPipesAndTheTileWithABallFalling) {
  rt::Clip* back5 = place(pc::kBackPipe5F, 120, 300);
  back5->goto_and_stop(32);
  rt::Clip* tile = place(pc::kTile4F, 320, 300);
  tile->child("paip_4F_oku1").goto_and_stop(17);
  const rt::Surface s = draw_stage(*holder);
  keep(s, "back_pipes_tile.png");
  EXPECT_TRUE(ball_gold(s.pixel(120, 300 - 50 + 50.0 * 11 / 23)));
  EXPECT_TRUE(pipe_grey(s.pixel(120, 300 - 50)));  // the funnel
  EXPECT_TRUE(ball_gold(s.pixel(320, 300)));       // halfway down the 4F pipe
  EXPECT_TRUE(navy(s.pixel(320 - 24, 300 - 24)));  // the tile
}

// Level, sideways and upright: the spout turns against the cube so that it
// still hangs plumb inside it.
TEST_F(PipePictures, GutterInThreePoses) {
  rt::Clip* level = place(pc::kGutter, 100, 200);
  level->goto_and_stop("on_stay");
  rt::Clip* sideways = place(pc::kGutter, 300, 200);
  sideways->goto_and_stop("yoko_stay");
  rt::Clip* upright = place(pc::kGutter, 400, 500);
  upright->goto_and_stop("tate_stay");
  upright->child("ttt").goto_and_stop(20);  // a ball on its way down
  const rt::Surface s = draw_stage(*holder);
  keep(s, "gutter_poses.png");
  EXPECT_TRUE(copper(s.pixel(100, 200 + 120)));
  EXPECT_TRUE(copper(
      s.pixel(300 - 120 * std::sin(12 * M_PI / 180), 200 + 120 * std::cos(12 * M_PI / 180))));
  EXPECT_FALSE(copper(s.pixel(300, 200 + 120)));
  EXPECT_TRUE(copper(s.pixel(400 - 120, 500)));
  // The ball two thirds of the way along the first stretch of the spout.
  const double along = 60.0 * 9 / 18;
  EXPECT_TRUE(ball_gold(s.pixel(400 - along, 500)));
}

}  // namespace
