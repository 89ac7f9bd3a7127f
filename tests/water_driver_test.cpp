// The water chain and the sky through the real binary: after entering the
// secret mode every piece rests as the "medal" store says.

#include <string>

#include "game_binary.h"

namespace {

struct DriverRestCase {
  const char* name;
  int suigen, slide_lvl, lever_ichi;
  // One "path=value" line for each argument of the print command, in its order, with strings in
  // quotes and numbers bare. The whole output is compared, so a path added to the command needs
  // its line in every case.
  const char* expected;  // the printed lines
};

class WaterByTheDriver : public testing::TestWithParam<DriverRestCase> {};

TEST_P(WaterByTheDriver, PiecesRestAsTheStoreSays) {
  const DriverRestCase& c = GetParam();
  testkit::GameBinary game;
  // Ends with a line break because the script goes on with another command straight after it;
  // without it the two would run together on one line.
  const std::string keys = "set store.medal.suigen " + std::to_string(c.suigen) +
                           "\nset store.medal.slide_lvl " + std::to_string(c.slide_lvl) +
                           "\nset store.medal.lever_ichi " + std::to_string(c.lever_ichi) + "\n";
  // The stores are set first, since the build reads them on entering. Every click then waits for
  // its target to come to rest, and the print waits for game_joutai to be "himitsu". The limits
  // after "within" bound each wait on its own.
  const auto run = game.run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.himitsu_lvl 5\nset store.medal.next_lvl 30\n" +
          keys +
          "set store.iroiro.s_usrId \"42\"\n"
          "until root@label == \"title\" within 400\nclick title_btn\n"
          "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
          "until footer.f_medal@label == \"on_stay\" within 3000\n"
          "click footer.f_medal.medal_btn\n"
          "until root.game_joutai == \"himitsu\" within 800\n"
          "print all_himitsu.shikaku_kon_yoko.suigen@label all_himitsu.kawa_5F@label "
          "all_himitsu.ike_3F@label all_himitsu.saku_mae.ttt@label all_himitsu.saku_oku.ttt@label "
          "all_himitsu.kawa_3F@label all_himitsu.kawa_1F@label all_himitsu.lever.ttt@label "
          "all_himitsu.tsuri_mae@label all_himitsu.kumo_R@label all_himitsu.kawa_1F_ok\n");
  // Checked before the output and shown with the error text, so that a wait that ran out is told
  // apart from a piece at rest on the wrong label.
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, c.expected);
}

// "SidewaysLeverLeft" has water only at the source: slide_lvl 1 keeps the 5F river, the pond and
// the rivers below at "stay". With lever_ichi 0 the front fence is "saku", the back one is open
// and dry as "non", and kawa_1F_ok is 0.
INSTANTIATE_TEST_SUITE_P(
    Secret, WaterByTheDriver,
    testing::Values(DriverRestCase{"Front", 1, 0, 1,
                                   "all_himitsu.shikaku_kon_yoko.suigen@label=\"on_stay\"\n"
                                   "all_himitsu.kawa_5F@label=\"on_stay\"\n"
                                   "all_himitsu.ike_3F@label=\"on_stay\"\n"
                                   "all_himitsu.saku_mae.ttt@label=\"mizu\"\n"
                                   "all_himitsu.saku_oku.ttt@label=\"saku\"\n"
                                   "all_himitsu.kawa_3F@label=\"on_stay\"\n"
                                   "all_himitsu.kawa_1F@label=\"on_stay\"\n"
                                   "all_himitsu.lever.ttt@label=\"R_stay\"\n"
                                   "all_himitsu.tsuri_mae@label=\"on_stay\"\n"
                                   "all_himitsu.kumo_R@label=\"stay\"\n"
                                   "all_himitsu.kawa_1F_ok=1\n"},
                    DriverRestCase{"SidewaysLeverLeft", 1, 1, 0,
                                   "all_himitsu.shikaku_kon_yoko.suigen@label=\"on_stay\"\n"
                                   "all_himitsu.kawa_5F@label=\"stay\"\n"
                                   "all_himitsu.ike_3F@label=\"stay\"\n"
                                   "all_himitsu.saku_mae.ttt@label=\"saku\"\n"
                                   "all_himitsu.saku_oku.ttt@label=\"non\"\n"
                                   "all_himitsu.kawa_3F@label=\"stay\"\n"
                                   "all_himitsu.kawa_1F@label=\"stay\"\n"
                                   "all_himitsu.lever.ttt@label=\"L_stay\"\n"
                                   "all_himitsu.tsuri_mae@label=\"stay\"\n"
                                   "all_himitsu.kumo_R@label=\"stay\"\n"
                                   "all_himitsu.kawa_1F_ok=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
