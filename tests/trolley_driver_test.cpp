// The 2F trolley and its slide stands through the real binary: after entering
// the secret mode the car stands empty at its saved station with the rattle
// stopped, and the router, the slide base and the stands rest as stored.

#include <string>

#include "game_binary.h"

namespace {

// One run of the game: the positions written to the store before the title, and the exact text the
// script must print afterwards. The name becomes the suffix of the test's name.
struct TrolleyDriverCase {
  const char* name;
  int torokko_ichi, slide1, slide2, slide3;
  const char* expected;  // the printed lines
};

class TrolleyByTheDriver : public testing::TestWithParam<TrolleyDriverCase> {};

TEST_P(TrolleyByTheDriver, RestsAtItsSavedStation) {
  const TrolleyDriverCase& c = GetParam();
  testkit::GameBinary game;
  // Builds one script line, newline included: key("slide2_ichi", 1) gives "set
  // store.medal.slide2_ichi 1".
  auto key = [](const char* k, int v) {
    return "set store.medal." + std::string(k) + " " + std::to_string(v) + "\n";
  };
  const std::string shot = game.file("trolley.jpg");
  // The script runs top to bottom. The stores are filled before the title is clicked, then one
  // turn is played on panel 3, because the script waits for f_medal to reach "on_stay" before it
  // clicks the medal button. Ten frames after game_joutai becomes "himitsu" the labels are
  // printed. The print order must match the lines in expected.
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl 1\nset store.medal.next_lvl 10\n" +
      key("torokko_ichi", c.torokko_ichi) + key("slide1_ichi", c.slide1) +
      key("slide2_ichi", c.slide2) + key("slide3_ichi", c.slide3) +
      "set store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\nclick title_btn\n"
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\nframes 10\n"
      "print all_himitsu.torokko@label all_himitsu.torokko.ttt@label "
      "all_himitsu.torokko.ttt.kasha@label all_himitsu.torokko.ttt.kasha.body@label "
      "all_himitsu.torokko.scpt_gatagoto@label all_himitsu.torokko_ball all_himitsu.rakka@label "
      "all_himitsu.scpt_slide@label all_himitsu.slide1@label all_himitsu.slide2@label "
      "all_himitsu.slide3@label\n"
      "shot " +
      shot + "\n");
  // The binary's error text is shown on failure, which tells a script that stopped early from one
  // that printed wrong labels.
  EXPECT_EQ(run.code, 0) << run.err;
  // The whole output is compared, so an added or reordered print needs the same change in both
  // cases.
  EXPECT_EQ(run.out, c.expected);
  // The shot is the script's last step. If the file is absent, file_size throws and the test
  // fails, so this covers a missing picture as well as an empty one.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
}

// The two cases mirror each other. Station 0 expects "L_stay" and "LLL", station 1 "R_stay" and
// "RRR". A stored stand position of 0 shows as "L0" and 1 as "R1": positions 0, 1, 0 give L0, R1,
// L0, and the second case flips all three, so each stand is seen on both sides.
INSTANTIATE_TEST_SUITE_P(
    Secret, TrolleyByTheDriver,
    testing::Values(TrolleyDriverCase{"Station0", 0, 0, 1, 0,
                                      "all_himitsu.torokko@label=\"on_stay\"\n"
                                      "all_himitsu.torokko.ttt@label=\"L_stay\"\n"
                                      "all_himitsu.torokko.ttt.kasha@label=\"LLL\"\n"
                                      "all_himitsu.torokko.ttt.kasha.body@label=\"stay\"\n"
                                      "all_himitsu.torokko.scpt_gatagoto@label=\"stay\"\n"
                                      "all_himitsu.torokko_ball=0\n"
                                      "all_himitsu.rakka@label=\"stay\"\n"
                                      "all_himitsu.scpt_slide@label=\"stay\"\n"
                                      "all_himitsu.slide1@label=\"L0\"\n"
                                      "all_himitsu.slide2@label=\"R1\"\n"
                                      "all_himitsu.slide3@label=\"L0\"\n"},
                    TrolleyDriverCase{"Station1", 1, 1, 0, 1,
                                      "all_himitsu.torokko@label=\"on_stay\"\n"
                                      "all_himitsu.torokko.ttt@label=\"R_stay\"\n"
                                      "all_himitsu.torokko.ttt.kasha@label=\"RRR\"\n"
                                      "all_himitsu.torokko.ttt.kasha.body@label=\"stay\"\n"
                                      "all_himitsu.torokko.scpt_gatagoto@label=\"stay\"\n"
                                      "all_himitsu.torokko_ball=0\n"
                                      "all_himitsu.rakka@label=\"stay\"\n"
                                      "all_himitsu.scpt_slide@label=\"stay\"\n"
                                      "all_himitsu.slide1@label=\"R1\"\n"
                                      "all_himitsu.slide2@label=\"L0\"\n"
                                      "all_himitsu.slide3@label=\"R1\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
