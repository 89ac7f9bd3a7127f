// The nest and the magic circle through the real binary: an egg from the egg
// button flies a real route and hatches; the level-up from five raises the
// circle and makes the cube level six; a second visit shows the circle built
// and scores nothing.

#include <algorithm>
#include <string>

#include "game_binary.h"

namespace {

// Builds the opening script that both tests share, up to the moment the cube is entered. more_keys
// is spliced in after the fixed store values and before the first wait, so it can add to or
// override them while the title is still ahead. It must consist of whole lines that end in a
// newline, because the next set command follows it directly.
std::string enter_at_level_5(const std::string& more_keys) {
  return "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
         "set store.medal.himitsu_lvl 5\nset store.medal.next_lvl 30\n"
         "set store.medal.get_medal_i 25\nset store.medal.now_medal_i 25\n" +
         more_keys +
         "set store.iroiro.s_usrId \"42\"\n"
         "until root@label == \"title\" within 400\nclick title_btn\n"
         "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
         "until footer.f_medal@label == \"on_stay\" within 3000\n"
         "click footer.f_medal.medal_btn\n"
         "until root.game_joutai == \"himitsu\" within 800\n";
}

// Counts the lines of out that equal line as a whole. A hit must be followed by a newline and must
// start the text or follow a newline, so "sound=lv_up" is not counted inside "sound=lv_up2". A
// last line without its newline is not counted.
int count_lines(const std::string& out, const std::string& line) {
  int n = 0;
  for (size_t at = out.find(line + "\n"); at != std::string::npos;
       at = out.find(line + "\n", at + 1))
    n += at == 0 || out[at - 1] == '\n';
  return n;
}

TEST(EndGameByTheDriver, AnEggFromTheButtonHatchesInTheNest) {
  // Both seeds must end in the same printed state, so the expectations may not lean on anything
  // that the seed decides.
  for (const char* seed : {"11", "4"}) {
    SCOPED_TRACE(seed);
    testkit::GameBinary game;
    game.use_seed(seed);
    // lvl_up_ari and takara_get are not set here, unlike in the next test, and the same button
    // then sends out an egg. The wait for tamago_chu == 1 proves that the egg left; without it the
    // 0 printed at the end could be the value from before the tap.
    const auto run = game.run(
        enter_at_level_5("") +
        "click panel_himitsu.lvl_up.lvl_up_btn\n"
        "until all_himitsu.tamago_chu == 1 within 100\n"
        "until all_himitsu.su.ttt@frame == 188 within 4000\n"
        "print store.medal.normal_now_lvl store.medal.normal_now_exp all_himitsu.tamago_chu "
        "all_himitsu.su.ttt.monster@label all_himitsu.su.ttt.monster.ppp@frame "
        "panel_himitsu.lvl_up@label\nshot egg.jpg\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              "store.medal.normal_now_lvl=1\nstore.medal.normal_now_exp=1\n"
              "all_himitsu.tamago_chu=0\nall_himitsu.su.ttt.monster@label=\"normal\"\n"
              "all_himitsu.su.ttt.monster.ppp@frame=1\npanel_himitsu.lvl_up@label=\"egg_stay\"\n");
    // FF D8 are the two bytes that open a JPEG, so this shows that a picture was written without
    // comparing what is on it.
    EXPECT_EQ(testkit::read_all(game.file("egg.jpg")).substr(0, 2), "\xFF\xD8");
  }
}

TEST(EndGameByTheDriver, LevelFiveBecomesSixThroughTheCircleAndComesBackBuilt) {
  testkit::GameBinary game;
  // Printed twice, once after the level-up and once after the return. himitsu_lvl has to stay
  // first, since its line is where the output is cut, and the remaining order must match the
  // expected strings below.
  const std::string state =
      "print store.medal.himitsu_lvl store.medal.next_lvl store.iroiro.s_himitsu_lvl6 "
      "all_himitsu.su@label all_himitsu.su.mahouen@label all_himitsu.mahouen_kage@label "
      "panel_himitsu.medal_gauge@label store.iroiro.score_i\n";
  // The early sounds command keeps the noise of entering out of the later lists. The counts below
  // rely on sounds listing what has played since the previous sounds.
  const auto run =
      game.run(enter_at_level_5("set store.medal.lvl_up_ari 1\nset store.medal.takara_get 1\n") +
               "print store.iroiro.score_i\nsounds\n"
               "click panel_himitsu.lvl_up.lvl_up_btn\n"
               "until store.medal.himitsu_lvl == 6 within 400\nframes 40\n" +
               state + "sounds\nshot six.jpg\n" +
               // Back to the normal world and in again: the cube is rebuilt at level 6.
               "click panel_himitsu.modoru.modoru_btn\n"
               "until root.game_joutai == \"tsuujou\" within 400\n"
               "until footer.f_medal@label == \"on_stay\" within 400\n"
               "click footer.f_medal.medal_btn\n"
               "until root.game_joutai == \"himitsu\" within 800\nframes 40\n" +
               state + "sounds\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string out = run.out;
  const size_t raised = out.find("store.medal.himitsu_lvl=6\n");
  // If the first print is missing too, raised is npos and raised + 1 wraps to 0; the search then
  // finds nothing either, so the one assertion on rebuilt covers both prints.
  const size_t rebuilt = out.find("store.medal.himitsu_lvl=6\n", raised + 1);
  ASSERT_NE(rebuilt, std::string::npos) << out;
  const std::string before = out.substr(0, raised),
                    after_level_up = out.substr(raised, rebuilt - raised),
                    on_return = out.substr(rebuilt);
  // rfind with position 0 is a test for a prefix. It must hold before stol reads the number that
  // follows, up to the end of that line.
  ASSERT_EQ(before.rfind("store.iroiro.score_i=", 0), 0u) << before;
  const long score = std::stol(before.substr(std::string("store.iroiro.score_i=").size()));
  // The level-up is worth 1000 on top of the score at entry. The same line is expected after the
  // return, which is how the test shows that the second visit adds nothing.
  const std::string raised_score = "store.iroiro.score_i=" + std::to_string(score + 1000) + "\n";

  EXPECT_EQ(after_level_up.substr(0, after_level_up.find("sound=")),
            "store.medal.himitsu_lvl=6\nstore.medal.next_lvl=35\nstore.iroiro.s_himitsu_lvl6=1\n"
            "all_himitsu.su@label=\"su_up\"\nall_himitsu.su.mahouen@label=\"t_on6\"\n"
            "all_himitsu.mahouen_kage@label=\"on_stay\"\n"
            "panel_himitsu.medal_gauge@label=\"comp_stay\"\n" +
                raised_score);
  EXPECT_EQ(count_lines(after_level_up, "sound=braboo"), 1);

  // The store values match those after the level-up, but the clips now rest on other labels:
  // "mahouen_stay" for "su_up", "lvl6_stay" for "t_on6" and "cong_stay" for "comp_stay".
  EXPECT_EQ(on_return.substr(0, on_return.find("sound=")),
            "store.medal.himitsu_lvl=6\nstore.medal.next_lvl=35\nstore.iroiro.s_himitsu_lvl6=1\n"
            "all_himitsu.su@label=\"mahouen_stay\"\nall_himitsu.su.mahouen@label=\"lvl6_stay\"\n"
            "all_himitsu.mahouen_kage@label=\"on_stay\"\n"
            "panel_himitsu.medal_gauge@label=\"cong_stay\"\n" +
                raised_score);
  EXPECT_EQ(count_lines(on_return, "sound=braboo"), 0);
  EXPECT_EQ(count_lines(on_return, "sound=lv_up"), 0);
}

}  // namespace
