// The game root: start-up, stores and their defaults, the title and the back key.

#include <gtest/gtest.h>

#include "runtime/text_field.h"
#include "support/fake_http.h"
#include "support/game_kit.h"
#include "support/same_value.h"

using rt::Value;
using testkit::GameKit;
using testkit::Same;

namespace {

std::string state(GameKit& kit) { return kit.root().get("game_joutai").to_text(); }

// Checks the number of keys as well as their values, so a default added to the game without a
// change here fails the test.
TEST(StartUp, FirstStartWritesExactlyTheDefaults) {
  GameKit kit;
  kit.start();
  kit.ticks(1);  // frame 2 opens the stores
  auto* iroiro = kit.stores.find("iroiro");
  auto* medal = kit.stores.find("medal");
  ASSERT_TRUE(iroiro && medal);
  std::map<std::string, Value> expected_iroiro;
  for (const char* k : {"s_order", "s_usrId", "download_status", "download_order_page",
                        "achievement_save1", "achievement_save2", "how_to_shoki", "score_i"})
    expected_iroiro[k] = 0;
  EXPECT_EQ(iroiro->device().size(), expected_iroiro.size());
  for (auto& [k, v] : expected_iroiro) EXPECT_TRUE(Same(iroiro->device().at(k), v)) << k;

  // Only a sample of the values, chosen to include defaults other than 0, such as next_lvl at 5;
  // the size check below covers the rest of the store.
  const std::pair<const char*, int> some_medal[] = {
      {"himitsu_lvl", 0}, {"next_lvl", 5},   {"akuma_lvl", 1},   {"ie_lvl", 1},
      {"lever_ichi", 1},  {"h20", 0},        {"kuro_now_exp", 0}, {"ao_kuro_ok", 0},
      {"slide1_ichi", 1}, {"slide3_ichi", 0}};
  for (auto& [k, v] : some_medal) EXPECT_TRUE(Same(medal->device().at(k), v)) << k;
  for (const char* unset : {"h21", "m1", "medal_ok", "slide3", "cong_ok"})
    EXPECT_EQ(medal->device().count(unset) + iroiro->device().count(unset), 0u) << unset;
  // 6 counters, 20 hints, 19 world keys, 4 more, 10 colour pairs and ao_kuro_ok.
  EXPECT_EQ(medal->device().size(), 6u + 20 + 19 + 4 + 20 + 1);
  // The root keeps its own copy of next_lvl, which has to match the default just written.
  EXPECT_EQ(kit.root().local_next_lvl, 5u);
  // The defaults reach each device in one write, not one per key.
  EXPECT_EQ(iroiro->commit_count(), 1);
  EXPECT_EQ(medal->commit_count(), 1);
}

// Opens the stores before the game starts and fills them as an earlier session would. A default
// may go only where a value is missing, null or empty text; a stored 0 has to survive.
TEST(StartUp, DefaultsNeverOverwriteStoredValuesAndClearedMedalsComeBackUnset) {
  GameKit kit;
  auto& iroiro = kit.stores.open("iroiro");
  iroiro.set("score_i", 0);
  iroiro.set("how_to_shoki", 1);
  iroiro.set("s_usrId", "");  // empty text counts as missing
  iroiro.set("download_status", "0");
  iroiro.flush();
  auto& medal = kit.stores.open("medal");
  // A stored 0 is a value, also where the default is not 0.
  const char* zeros[] = {"lever_ichi", "suikomi_ichi", "slide1_ichi", "slide2_ichi",
                         "akuma_lvl",  "ie_lvl",       "next_lvl"};
  for (const char* key : zeros) medal.set(key, 0);
  medal.set("m3", 1);
  medal.set("medal_ok", 1);
  medal.set("h4", Value::null());  // null counts as missing
  medal.flush();
  kit.start();
  kit.ticks(1);
  EXPECT_TRUE(Same(iroiro.get("how_to_shoki"), 1));
  EXPECT_TRUE(Same(iroiro.get("score_i"), 0));
  EXPECT_TRUE(Same(iroiro.get("s_usrId"), 0));
  // The text "0" is a stored value, unlike empty text, so it stays as text.
  EXPECT_TRUE(Same(iroiro.get("download_status"), "0"));
  for (const char* key : zeros) EXPECT_TRUE(Same(medal.get(key), 0)) << key;
  EXPECT_TRUE(Same(medal.get("h4"), 0));
  EXPECT_EQ(kit.root().local_next_lvl, 0u);

  // Clearing comes first and the defaults second. Keys with a default come back, so next_lvl goes
  // from the stored 0 to 5, while m3 and medal_ok have none and stay unset.
  kit.root().clear_F("S_medal");
  kit.root().shoki_all_F();
  EXPECT_TRUE(medal.get("m3").is_unset());
  EXPECT_TRUE(medal.get("medal_ok").is_unset());
  EXPECT_TRUE(Same(medal.get("next_lvl"), 5));
  EXPECT_TRUE(Same(medal.get("akuma_lvl"), 1));
}

TEST(StartUp, LetterboxOffsetsFollowTheSmallerScale) {
  struct Case {
    int w, h;
    double x, y;
  } cases[] = {{1080, 1920, 0, (1920 - 1800) * 0.5 / 2.25},
               {1536, 2048, 60, 0},
               {960, 1600, 0, 0},
               {480, 800, 0, 0}};
  for (auto& c : cases) {
    GameKit kit({.screen_w = c.w, .screen_h = c.h});
    auto& root = kit.start();
    EXPECT_NEAR(root.kakushukuSlideX, c.x, 1e-9) << c.w << "x" << c.h;
    EXPECT_NEAR(root.kakushukuSlideY, c.y, 1e-9) << c.w << "x" << c.h;
  }
}

// Every "iOS" in the text is replaced, not just the first, and the match is case-sensitive, so
// "ios" stays.
TEST(StartUp, UserAgentSaysIPhoneForEveryIOS) {
  struct Case {
    const char* given;
    const char* expected;
  } cases[] = {{"App (iOS 9; iOS)", "App (iPhone 9; iPhone)"}, {"App (ios 9)", "App (ios 9)"}};
  for (auto& c : cases) {
    GameKit kit;
    testkit::FakeHttp http;
    http.set_user_agent(c.given);
    // Must be set before the start, which is when the user agent is read and rewritten.
    kit.platform->http = &http;
    kit.start();
    EXPECT_EQ(http.user_agent(), c.expected);
    EXPECT_EQ(kit.root().user_agent, c.expected);
  }
}

TEST(StartUp, LanguageComesFromTheSystem) {
  GameKit kit({.lang = "zh-TW"});
  kit.start();
  kit.ticks(1);
  EXPECT_EQ(kit.root().lang_i, "zh-TW");
  // The root's number and the stage's real frame rate are checked separately, because setting one
  // doesn't prove the other.
  EXPECT_EQ(kit.root().fps_i, 21u);
  EXPECT_EQ(kit.stage->frame_rate(), 21);
}

TEST(Title, SplashLeadsToTheTitleWhichChecksIn) {
  GameKit kit;
  kit.to_title();
  EXPECT_EQ(state(kit), "title_gamen");
  EXPECT_EQ(kit.root().current_label(), "title");
  // Exactly one sign-up: reaching the title must send it, and staying there must not send it
  // again.
  EXPECT_EQ(std::count(kit.online.calls.begin(), kit.online.calls.end(), "ReqSignUp"), 1);
}

TEST(Title, TapWithoutAnIdAndNoNetworkShowsTheNetworkMessageOnceAndAllowsAnotherTry) {
  GameKit kit;
  kit.to_title();
  // Drops the sign-up that the title sent by itself, so that only those caused by taps are
  // counted.
  kit.online.calls.clear();
  EXPECT_TRUE(kit.click("title_btn"));
  // The click still lands on the button and returns true; it is the request that is held back.
  EXPECT_TRUE(kit.click("title_btn"));  // while the sign-up is out: nothing more is sent
  EXPECT_EQ(kit.online.calls, (std::vector<std::string>{"ReqSignUp"}));
  kit.ticks(2);
  auto* text = kit.find("error_dialog.error_txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(static_cast<rt::TextField*>(text)->text(), game::kErrorMessageNetwork);
  EXPECT_EQ(kit.find("error_dialog")->current_label(), "on");
  EXPECT_EQ(kit.root().current_label(), "title");
  EXPECT_TRUE(kit.click("error_dialog.ok_btn"));
  kit.ticks(2);
  EXPECT_TRUE(kit.click("title_btn"));
  // One call from before the error and one from after it, so closing the dialog has made the
  // button work again.
  EXPECT_EQ(kit.online.calls.size(), 2u);
}

TEST(Title, TapWithAnIdStartsTheGameAndTheFirstDealPutsAnEmptyOrderList) {
  GameKit kit;
  kit.to_title();
  // Before the first deal s_order holds the default number 0 and not a list, so code reading it
  // has to cope with both.
  EXPECT_EQ(kit.root().S_iroiro().get("s_order"), Value(0));
  // With an id in the store the tap goes on to the game without needing a sign-up.
  kit.root().S_iroiro().set("s_usrId", "42");
  EXPECT_TRUE(kit.click("title_btn"));
  EXPECT_TRUE(kit.until([&] { return kit.root().current_frame() == 19; }, 200));
  EXPECT_EQ(state(kit), "tsuujou");
  auto orders = kit.root().S_iroiro().get("s_order");
  ASSERT_TRUE(orders.is_list());
  EXPECT_TRUE(orders.as_list()->empty());
  EXPECT_EQ(kit.root().get("m5"), Value(1));
  EXPECT_EQ(kit.root().get("m5max"), Value(9));
  EXPECT_EQ(kit.root().get("ki_lvl6_exp"), Value(16));
  EXPECT_EQ(kit.root().get("lv6_frame"), Value(1195));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

TEST(BackKey, ActsByTheScreenState) {
  struct Case {
    const char* state;
    const char* opened;  // the dialog that stops on "on", or nothing
    bool exits;
  } cases[] = {{"kinshi", nullptr, false},
               {"title_gamen", "exit_dialog", false},
               {"dialog", nullptr, true},
               {"dialog_title", nullptr, false},
               {"tsuujou", "title_dialog", false}};
  for (auto& c : cases) {
    // A fresh kit for each case, so a dialog opened by one state can't be taken for the result of
    // the next.
    GameKit kit;
    kit.to_dealt_tray();  // both dialogs exist in play
    kit.sound.take_log();
    // Only the state text is changed while the screen stays at the dealt tray, which shows that
    // the back key goes by this text.
    kit.root().set("game_joutai", c.state);
    kit.stage->post({rt::InputKind::kBack, {}});
    kit.ticks(1);
    for (const char* d : {"exit_dialog", "title_dialog"}) {
      bool open = kit.find(d) && kit.find(d)->current_label() == "on";
      // Both dialogs are checked in every case, so opening the wrong one fails too. The null test
      // comes first because a string can't be compared with a null pointer.
      EXPECT_EQ(open, c.opened && std::string(d) == c.opened) << c.state << " " << d;
    }
    EXPECT_EQ(kit.exited, c.exits) << c.state;
  }
}

// The first deactivation saves the sound switches and turns them off. If the second saved them
// again it would store the silenced state, and the effects would stay off after the return.
TEST(Activation, SecondDeactivateKeepsTheFirstSavedSwitches) {
  GameKit kit;
  kit.to_title();
  kit.root().bgm_on = false;
  kit.stage->post({rt::InputKind::kDeactivate, {}});
  kit.stage->post({rt::InputKind::kDeactivate, {}});
  // Both posted events are handled in this one tick.
  kit.ticks(1);
  EXPECT_FALSE(kit.root().se_on);
  kit.sound.take_log();
  kit.stage->post({rt::InputKind::kActivate, {}});
  kit.ticks(1);
  EXPECT_TRUE(kit.root().se_on);
  // The music was off before the app left, so the return must bring back the saved switch and not
  // simply turn everything on.
  EXPECT_FALSE(kit.root().bgm_on);
  EXPECT_TRUE(kit.sound.take_log().empty());  // music stays off: nothing plays
}

TEST(Activation, ReturningWithMusicOnRestartsThePieceFromItsLabel) {
  GameKit kit;
  kit.to_title();
  // Empties the log of what played on the way to the title, so the exact lists below hold only the
  // sounds of leaving and returning.
  kit.sound.take_log();
  kit.stage->post({rt::InputKind::kDeactivate, {}});
  kit.ticks(1);
  // The music clip's "OFF" stops everything, then the app stops all sound itself.
  EXPECT_EQ(kit.sound.take_log(), (std::vector<std::string>{"stop-all", "stop-all"}));
  kit.stage->post({rt::InputKind::kActivate, {}});
  kit.ticks(1);
  EXPECT_EQ(kit.sound.take_log(), (std::vector<std::string>{"lvl0"}));
}

TEST(Flow, LanguageSwitchCyclesBackToJapanese) {
  GameKit kit;
  kit.to_title();
  std::vector<std::string> seen;
  // Seven switches for six languages: the sixth returns to "ja", and the seventh shows that the
  // cycle goes on with "en".
  for (int i = 0; i < 7; ++i) {
    kit.root().lang_F();
    seen.push_back(kit.root().lang_i);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"en", "fr", "es", "zh-TW", "ko", "ja", "en"}));
}

TEST(Flow, DeveloperPresetFiveOffersALevelUp) {
  GameKit kit;
  kit.to_title();
  // Jumps straight to the frame that holds the preset buttons, skipping the normal way into the
  // game.
  kit.root().goto_and_stop(5);
  EXPECT_TRUE(kit.click("btn_5"));
  EXPECT_TRUE(kit.until([&] { return kit.root().current_frame() == 19; }, 200));
  auto& medal = kit.root().S_medal();
  EXPECT_EQ(medal.get("lvl_up_ari"), Value(1));
  EXPECT_EQ(medal.get("get_medal_i"), Value(25));
  // This flag is kept in the other store, not beside the medal values checked above.
  EXPECT_EQ(kit.root().S_iroiro().get("cong_ok"), Value(1));
  // The root's own copy has to agree with the stored 25.
  EXPECT_EQ(kit.root().local_get_medal_i, 25u);
}

}  // namespace
