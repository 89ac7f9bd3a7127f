// The pipes and the gutter through the real binary: after entering the secret
// mode at level 5 each rests as the "medal" store says.

#include <string>

#include "game_binary.h"

namespace {

// The two numbers go into the medal store before the game is entered; expected is compared with
// the whole of the program's output, so a line too many fails as well as a wrong label.
struct PipesRestCase {
  const char* name;
  int suikomi_ichi, slide_lvl;
  std::string expected;  // the printed lines
};

class PipesByTheDriver : public testing::TestWithParam<PipesRestCase> {};

TEST_P(PipesByTheDriver, RestAsTheStoreSays) {
  const PipesRestCase& c = GetParam();
  testkit::GameBinary game;
  // The store is filled first because the clips take their resting poses from it on entry. Each
  // click waits until its button has reached its resting label, and every wait has a bound, so a
  // stuck screen ends the run. The print comes only once game_joutai says himitsu.
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl 5\nset store.medal.next_lvl 30\n"
      "set store.medal.suikomi_ichi " +
      std::to_string(c.suikomi_ichi) + "\nset store.medal.slide_lvl " +
      std::to_string(c.slide_lvl) +
      "\nset store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\nclick title_btn\n"
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\n"
      "click footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n"
      "print all_himitsu.paip_3F_suikomi@label all_himitsu.ana_suikomi@label "
      "all_himitsu.paip_3F_suikomi.ttt.ppp@label all_himitsu.paip_4F_suikomi.ttt@label "
      "all_himitsu.paip_5F_suikomi.ttt@label all_himitsu.paip_oku@label "
      "all_himitsu.shikaku_kon_tate2@label all_himitsu.shikaku_kon_tate2.paip_4F_oku1@label "
      "all_himitsu.amadoi@label all_himitsu.amadoi.ttt@label\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, c.expected);
}

// Only the 3F pipe's and the gutter's labels vary between cases. The lines must stay in the order
// of the paths in the script's print command, since the text is compared as one string.
std::string rests(const char* pipe, const char* gutter) {
  return std::string("all_himitsu.paip_3F_suikomi@label=\"") + pipe +
         "\"\n"
         "all_himitsu.ana_suikomi@label=\"on_stay\"\n"
         "all_himitsu.paip_3F_suikomi.ttt.ppp@label=\"stay\"\n"
         "all_himitsu.paip_4F_suikomi.ttt@label=\"stay\"\n"
         "all_himitsu.paip_5F_suikomi.ttt@label=\"stay\"\n"
         "all_himitsu.paip_oku@label=\"on_stay\"\n"
         "all_himitsu.shikaku_kon_tate2@label=\"stay\"\n"
         "all_himitsu.shikaku_kon_tate2.paip_4F_oku1@label=\"stay\"\n"
         "all_himitsu.amadoi@label=\"" +
         gutter +
         "\"\n"
         "all_himitsu.amadoi.ttt@label=\"stay\"\n";
}

// A suikomi_ichi of 0 rests the pipe at U0 and 1 at D1; slide_lvl 0, 1 and 2 give on_stay,
// yoko_stay and tate_stay. Three cases cover each value without crossing them all.
INSTANTIATE_TEST_SUITE_P(
    Secret, PipesByTheDriver,
    testing::Values(PipesRestCase{"LevelPipeUp", 0, 0, rests("U0", "on_stay")},
                    PipesRestCase{"SidewaysPipeDown", 1, 1, rests("D1", "yoko_stay")},
                    PipesRestCase{"UprightPipeUp", 0, 2, rests("U0", "tate_stay")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
