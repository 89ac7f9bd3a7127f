// The float machine and the see-through window through the real binary:
// after entering the secret mode both rest as the "medal" store says.

#include <string>

#include "game_binary.h"

namespace {

// One store state and the whole text the binary must print for it. expected is compared as one
// string, so the order of the four printed paths, the quotes around labels and the last newline
// all count.
struct FloatRestCase {
  const char* name;
  int himitsu_lvl, slide_lvl;
  const char* expected;
};

class FloatByTheDriver : public testing::TestWithParam<FloatRestCase> {};

TEST_P(FloatByTheDriver, MachineAndWindowRestAsTheStoreSays) {
  const FloatRestCase& c = GetParam();
  testkit::GameBinary game;
  // The store keys are set before the first wait, then the script walks from the title to the
  // panel, the medal button and the secret mode. Each click follows a wait for the label that
  // precedes it, so the steps can't be reordered. Five more frames run before the print.
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl " +
      std::to_string(c.himitsu_lvl) + "\nset store.medal.next_lvl 30\nset store.medal.slide_lvl " +
      std::to_string(c.slide_lvl) +
      "\nset store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\nclick title_btn\n"
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\nframes 5\n"
      "print all_himitsu.huyuu@frame all_himitsu.huyuu.ttt@frame "
      "all_himitsu.toushimado@label all_himitsu.toushimado.ball_vanilla@frame\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, c.expected);
}

// The rows differ in level and slide_lvl yet expect the same four lines: neither value may move
// the machine or the window from its rest.
INSTANTIATE_TEST_SUITE_P(
    Secret, FloatByTheDriver,
    testing::Values(FloatRestCase{"Level2", 2, 0,
                                  "all_himitsu.huyuu@frame=20\n"
                                  "all_himitsu.huyuu.ttt@frame=1\n"
                                  "all_himitsu.toushimado@label=\"stay\"\n"
                                  "all_himitsu.toushimado.ball_vanilla@frame=1\n"},
                    FloatRestCase{"Level5Sideways", 5, 1,
                                  "all_himitsu.huyuu@frame=20\n"
                                  "all_himitsu.huyuu.ttt@frame=1\n"
                                  "all_himitsu.toushimado@label=\"stay\"\n"
                                  "all_himitsu.toushimado.ball_vanilla@frame=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
