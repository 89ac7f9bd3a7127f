// Hidden medals won in whole deals, through the real binary: the deal 1 .. 10
// (seed 7) shows the medals m6 and m11 on its way.

#include <string>

#include "game_binary.h"

namespace {

class HiddenMedalDeal : public testing::Test {
 protected:
  HiddenMedalDeal() { game_.use_seed("7"); }

  testkit::GameRun deal(const std::string& setup) {
    return game_.run("set store.iroiro.s_usrId \"42\"\n" + setup +
                     "until root@label == \"title\" within 400\n"
                     "click title_btn\n"
                     "deal 1 2 3 4 5 6 7 8 9 10\n"
                     "print store.medal.m6 store.medal.m11 store.medal.get_medal_i "
                     "store.medal.get_ari store.iroiro.score_i\n");
  }
  std::string trace() { return testkit::read_all(game_.file("data/trace.log")); }

  testkit::GameBinary game_;
};

TEST_F(HiddenMedalDeal, GivesNothingBeforeTheSecretModeOpens) {
  const auto r = deal("");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("store.medal.m6=unset\nstore.medal.m11=unset\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("store.iroiro.score_i=30\n"), std::string::npos) << r.out;
  // The class is known: no medal is traced as unknown and retried any more.
  EXPECT_EQ(trace().find("メダル各_170"), std::string::npos);
}

TEST_F(HiddenMedalDeal, AwardsEachShownMedalOnce) {
  const auto first = deal(
      "set store.medal.medal_ok 1\nset store.medal.get_medal_i 5\nset store.medal.m1 1\n"
      "set store.medal.m2 1\nset store.medal.m3 1\nset store.medal.m4 1\nset store.medal.m5 1\n");
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.out.find("store.medal.m6=1\nstore.medal.m11=1\nstore.medal.get_medal_i=7\n"
                           "store.medal.get_ari=1\nstore.iroiro.score_i=130\n"),
            std::string::npos)
      << first.out;
  // The same deal again: the order scores as a repeat, the medals give nothing.
  const auto again = deal("");
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_NE(again.out.find("store.medal.get_medal_i=7\n"), std::string::npos) << again.out;
  EXPECT_NE(again.out.find("store.iroiro.score_i=140\n"), std::string::npos) << again.out;
}

}  // namespace
