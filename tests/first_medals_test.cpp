// The first five medals: the first clear of a save awards them in the monster's
// jaw scene and opens the secret mode; a later clear goes straight to the kick.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/forced_ending.h"
#include "support/game_kit.h"

namespace {

using rt::Value;

class FirstMedals : public ::testing::Test {
 protected:
  void SetUp() override { kit.to_dealt_tray(); }

  Value iroiro(const char* key) { return kit.root().S_iroiro().get(key); }
  Value medal(const std::string& key) { return kit.root().S_medal().get(key); }
  long calls(const std::string& call) {
    return std::count(kit.online.calls.begin(), kit.online.calls.end(), call);
  }
  // A forced clear played to its scored end.
  void clear() {
    ASSERT_TRUE(testkit::play_forced_deal(kit, testkit::clear_conditions()));
    ASSERT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(1); }, 3000));
  }
  void retry() {
    ASSERT_TRUE(kit.click("footer.retry.retry_btn"));
    ASSERT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(0); }, 200));
  }
  std::string label(const std::string& path) { return kit.find(path)->current_label(); }

  testkit::GameKit kit;
};

TEST_F(FirstMedals, TheFirstClearAwardsTheFiveOnceAndASecondClearDoesNot) {
  ASSERT_EQ(iroiro("cong_ok"), Value());
  kit.sound.take_log();
  clear();
  EXPECT_EQ(iroiro("cong_ok"), Value(1));
  EXPECT_EQ(medal("medal_ok"), Value(1));
  EXPECT_EQ(medal("get_medal_i"), Value(5));
  EXPECT_EQ(kit.root().local_get_medal_i, 5u);
  EXPECT_EQ(medal("get_ari"), Value(1));
  EXPECT_EQ(medal("now_medal_i"), Value(0)) << "won, none placed";
  EXPECT_EQ(medal("next_lvl"), Value(5));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(medal("m" + std::to_string(n)), Value(1)) << n;
    EXPECT_EQ(calls("GameService_UnlockAchievement achievement_quorrel_medal_" + std::to_string(n) +
                    "_get"),
              1)
        << n;
  }
  EXPECT_EQ(iroiro("s_cong"), Value(1));
  EXPECT_EQ(iroiro("score_i"), Value(30 + 1000 + 5 * 50)) << "the order, the clear, five medals";
  const auto log = kit.sound.take_log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "seisei"), 1);
  // The way into the secret mode is open and the deal handed back like a plain finish.
  EXPECT_EQ(label("footer.f_medal"), "on_stay");
  EXPECT_EQ(label("footer.retry"), "tenmetsu");
  EXPECT_EQ(label("all.t7.kubi.shita_ago"), "medal_go") << "the jaw has handed back";
  EXPECT_EQ(kit.find("all.t7.kubi")->current_frame(), 140) << "the head has kicked";
  EXPECT_EQ(kit.find("all.paip4_5")->current_frame(), 134);

  retry();
  clear();
  EXPECT_EQ(iroiro("score_i"), Value(1280 + 10)) << "a repeated order, nothing more";
  EXPECT_EQ(medal("get_medal_i"), Value(5));
  EXPECT_EQ(calls("GameService_UnlockAchievement achievement_quorrel_medal_1_get"), 1);
  EXPECT_EQ(label("medal_shoki5"), "stay") << "the scene is skipped";
  EXPECT_EQ(label("footer.f_medal"), "on_stay");
  EXPECT_EQ(kit.stage->table_faults, 0);

  // The medal button takes the player into the secret mode.
  ASSERT_TRUE(kit.click("footer.f_medal.medal_btn"));
  EXPECT_TRUE(kit.until([&] { return kit.root().mode_i == "himitsu"; }, 600));
}

// The holder played over a save that has its medals (a restored one) hands the
// jaw back and leaves the secret mode's progress alone.
TEST_F(FirstMedals, ASceneOverASaveThatHasTheMedalsKeepsTheStore) {
  kit.root().save_F("S_iroiro", "cong_ok", 1);
  kit.root().save_F("S_medal", "medal_ok", 1);
  kit.root().save_F("S_medal", "himitsu_lvl", 3);
  kit.root().save_F("S_medal", "get_medal_i", 12);
  const Value score = iroiro("score_i");
  kit.find("medal_shoki5")->goto_and_play("on");
  kit.ticks(40);
  EXPECT_EQ(kit.find("medal_shoki5")->current_frame(), 15);
  EXPECT_EQ(medal("himitsu_lvl"), Value(3));
  EXPECT_EQ(medal("get_medal_i"), Value(12));
  EXPECT_EQ(iroiro("score_i"), score);
  EXPECT_EQ(calls("GameService_UnlockAchievement achievement_quorrel_medal_1_get"), 0);
}

}  // namespace
