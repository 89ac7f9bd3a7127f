// The small tricks and the movable router through the real binary: after
// entering the secret mode they rest built, the router black, and a shot of
// the stage is a readable picture with the blue flame lit by a tap.

#include <fstream>
#include <iterator>
#include <string>

#include "game_binary.h"
#include "runtime/jpeg.h"

namespace {

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SmallTricksByTheDriver, RestBuiltAndShowInAShot) {
  testkit::GameBinary game;
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl 5\nset store.medal.next_lvl 30\n"
      "set store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\nclick title_btn\n"
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n"
      "frames 20\n"
      "print all_himitsu.hashi_L@frame all_himitsu.turn6@frame all_himitsu.senro@frame "
      "all_himitsu.kadou@frame all_himitsu.kadou.ttt.iro all_himitsu.kadou.ttt.shikaku@label "
      "all_himitsu.pose_suiei@frame\n"
      "click all_himitsu.hono_ao\n"
      "until all_himitsu.hono_ao@frame == 19 within 40\n"
      "shot stage.jpg\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "all_himitsu.hashi_L@frame=20\n"
            "all_himitsu.turn6@frame=20\n"
            "all_himitsu.senro@frame=20\n"
            "all_himitsu.kadou@frame=20\n"
            "all_himitsu.kadou.ttt.iro=\"c_black\"\n"
            "all_himitsu.kadou.ttt.shikaku@label=\"c_black\"\n"
            "all_himitsu.pose_suiei@frame=2\n");  // no water by default
  const auto picture = rt::decode_jpeg(read_bytes(game.file("stage.jpg")));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 480);
  EXPECT_EQ(picture->height, 800);
}

}  // namespace
