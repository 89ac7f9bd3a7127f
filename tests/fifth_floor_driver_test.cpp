// The fifth floor through the real binary: after a build the giant shows its
// level read through the clamp, the store keeps what it holds, and neither
// staying in the secret mode nor a second visit resets it. A screenshot of
// the cube is written.

#include <string>

#include "game_binary.h"

namespace {

struct DriverCase {
  const char* name;
  const char* akuma_lvl;  // as the store holds it (JSON)
  int slide_lvl;
  const char* expected;  // the printed lines: after the build, later, on the next visit
};

class FifthFloorByTheDriver : public testing::TestWithParam<DriverCase> {};

TEST_P(FifthFloorByTheDriver, GiantShowsItsClampedLevelAndNoVisitResetsIt) {
  const DriverCase& c = GetParam();
  testkit::GameBinary game;
  const std::string print =
      "print all_himitsu.akuma.ttt.ppp@frame all_himitsu.akuma.suwaru@frame "
      "all_himitsu.taihou_joutai@frame store.medal.akuma_lvl\n";
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl 5\nset store.medal.next_lvl 30\n"
      "set store.medal.akuma_lvl " +
      std::string(c.akuma_lvl) + "\nset store.medal.slide_lvl " + std::to_string(c.slide_lvl) +
      "\nset store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\nclick title_btn\n"
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n" +
      print + "frames 400\n" + print +
      // Back to the normal world and in again: a second visit.
      "click panel_himitsu.modoru.modoru_btn\n"
      "until root.game_joutai == \"tsuujou\" within 400\n"
      "until footer.f_medal@label == \"on_stay\" within 400\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n" +
      print + "shot cube.jpg\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, std::string(c.expected) + c.expected + c.expected);
  EXPECT_EQ(testkit::read_all(game.file("cube.jpg")).substr(0, 2), "\xFF\xD8");
}

INSTANTIATE_TEST_SUITE_P(Secret, FifthFloorByTheDriver,
                         testing::Values(DriverCase{"Level3", "3", 0,
                                                    "all_himitsu.akuma.ttt.ppp@frame=3\n"
                                                    "all_himitsu.akuma.suwaru@frame=2\n"
                                                    "all_himitsu.taihou_joutai@frame=1\n"
                                                    "store.medal.akuma_lvl=3\n"},
                                         DriverCase{"Restored9", "9", 0,
                                                    "all_himitsu.akuma.ttt.ppp@frame=5\n"
                                                    "all_himitsu.akuma.suwaru@frame=1\n"
                                                    "all_himitsu.taihou_joutai@frame=1\n"
                                                    "store.medal.akuma_lvl=9\n"},
                                         DriverCase{"RestoredNegative", "-4", 0,
                                                    "all_himitsu.akuma.ttt.ppp@frame=1\n"
                                                    "all_himitsu.akuma.suwaru@frame=2\n"
                                                    "all_himitsu.taihou_joutai@frame=1\n"
                                                    "store.medal.akuma_lvl=-4\n"},
                                         DriverCase{"Sideways", "2", 1,
                                                    "all_himitsu.akuma.ttt.ppp@frame=5\n"
                                                    "all_himitsu.akuma.suwaru@frame=1\n"
                                                    "all_himitsu.taihou_joutai@frame=2\n"
                                                    "store.medal.akuma_lvl=5\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
