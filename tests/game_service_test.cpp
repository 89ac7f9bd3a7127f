// The game service from the game's side: the client's events, the queue of
// pending achievements in the store (one in flight, lowest first, cleared only
// when accepted, across a refusal and a restart), the show commands that sign
// in first, the total-score leaderboard, the button and the desktop's board.

#include "online/game_service.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "device_services_kit.h"
#include "online/game_service_screens.h"
#include "online/gaming_client.h"
#include "online/signup.h"
#include "online/transport.h"
#include "runtime/desktop_extensions.h"
#include "runtime/render.h"
#include "support/text_log.h"
#include "support/fake_app_services.h"

namespace {

using game::GameClinetEvent;
using game::GooglePlayGameServices;
using rt::Value;
using testkit::args_of;
using testkit::DeviceKit;
using testkit::FakeExtension;

constexpr const char* kServiceId = GooglePlayGameServices::kExtensionId;

// ---- the client ---------------------------------------------------------------------

class GamingClient : public ::testing::Test {
 protected:
  // The extension has to be installed before the client is created. The assertion is fatal, so a
  // test body does not run with a null client.
  void SetUp() override {
    fake.install(bridge, kServiceId);
    client = game::GameServicesClient::create({&bridge, &app});
    ASSERT_TRUE(client);
  }
  rt::ExtensionBridge bridge;
  testkit::FakeAppServices app;
  FakeExtension fake;
  // Declared last and therefore destroyed first, while the bridge and the app services it was
  // given pointers to still exist.
  std::unique_ptr<game::GameServicesClient> client;
};

TEST_F(GamingClient, WrapperStatusesBecomeClientEventsWithTheCodeOnErrors) {
  std::vector<std::pair<std::string, int>> heard;
  for (const char* type :
       {GameClinetEvent::SIGNIN_ERROR, GameClinetEvent::SIGNIN_COMPLETE,
        GameClinetEvent::SIGNOUT_ERROR, GameClinetEvent::SIGNOUT_COMPLETE,
        GameClinetEvent::ACHIEVEMENTS_ERROR, GameClinetEvent::ACHIEVEMENTS_COMPLETE,
        GameClinetEvent::LEADERBOARD_ERROR, GameClinetEvent::LEADERBOARD_COMPLETE})
    client->listen(type, "test",
                   [&](const GameClinetEvent& e) { heard.emplace_back(e.type, e.errorCode); });
  // Successes carry level 5 on purpose: their events must still report code 0, while a failure
  // passes its own number on. ON_OTHER belongs to no event, so nine statuses lead to eight entries
  // in heard.
  const std::pair<const char*, const char*> statuses[] = {
      {"ON_SIGN_IN_SUCCESS", "5"},
      {"ON_SIGN_IN_FAIL", "4"},
      {"ON_SIGN_OUT_SUCCESS", "5"},
      {"ON_SIGN_OUT_FAIL", "6"},
      {"ON_ACHIEVEMENT_SUCCESS", "5"},
      {"ON_ACHIEVEMENT_FAIL", "7"},
      {"ON_LEADERBOARD_SUCCESS", "5"},
      {"ON_LEADERBOARD_FAIL", "8"},
      {"ON_OTHER", "9"},
  };
  for (auto [code, level] : statuses) fake.emit(code, level);
  bridge.pump();
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{
                       {"signInComplete", 0},
                       {"signInError", 4},
                       {"signOutComplete", 0},
                       {"signOutError", 6},
                       {"achievementsComplete", 0},
                       {"achievementsError", 7},
                       {"leaderboardComplete", 0},
                       {"leaderboardError", 8},
                   }));
}

TEST_F(GamingClient, OperationsGoToTheWrapperSignInOnlyWhereSupported) {
  client->signin();
  client->submitAchievement("qrl_achievement_01", 0);
  client->submitLeaderboard("qrl_leaderboard_00", 420);
  client->showAchievements();
  client->showLeaderboards("qrl_leaderboard_00");
  client->signout();
  // The names are the wrapper's own function names and must match letter for letter, including the
  // spelling of reportAchievemnt.
  EXPECT_EQ(fake.functions_called(),
            (std::vector<std::string>{"signIn", "reportAchievemnt", "reportLeaderboard",
                                      "showAchievements", "showLeaderboards", "signOut"}));
  // With this maker, sign-in and sign-out do not reach the wrapper. The list of calls is
  // cumulative, so it stays at the six made above.
  app.maker = "Apple";
  client->signin();
  client->signout();
  EXPECT_EQ(fake.calls().size(), 6u);
}

// ---- the glue, in the running game ----------------------------------------------------

class GameServiceGlue : public ::testing::Test {
 protected:
  // Installed before the game starts, so that the start finds the service. Starting is left to the
  // tests, because some change settings first.
  GameServiceGlue() { service.install(*d.kit.extensions, kServiceId); }

  // The answer to isSigned is put in place before the start, so the game meets the wanted state
  // from its first question on. Tests change the answer later to play a sign-in that happens while
  // the game runs.
  void start_signed_in(bool signed_in = true) {
    service.answer("isSigned", signed_in);
    d.start();
  }
  game::GameServiceGlue& glue() { return d.game_service(); }
  rt::Store& iroiro() { return d.root().S_iroiro(); }
  std::vector<std::string> reported() { return args_of(service, "reportAchievemnt"); }
  // Builds the argument list as the fake records it, the id and then a zero. With the built-in
  // ids, index 1 gives ["qrl_achievement_01",0].
  std::string report_of(int index) {
    return "[\"" + glue().GameServices_GetAchievementCode(index) + "\",0]";
  }
  // Plays the service's reply and gives the game one tick to handle it. After an acceptance that
  // same tick also sends the next pending achievement, so callers can check the following report
  // straight away.
  void answer_achievement(bool accepted) {
    service.emit(accepted ? "ON_ACHIEVEMENT_SUCCESS" : "ON_ACHIEVEMENT_FAIL", accepted ? "0" : "3");
    d.kit.ticks(1);
  }
  bool in_flight() { return d.root().get("GameServices_SendedUnlockAchivement").truthy(); }

  DeviceKit d;
  FakeExtension service;
};

TEST_F(GameServiceGlue, PendingAchievementsGoOneAtATimeLowestFirstClearedWhenAccepted) {
  start_signed_in(false);
  glue().GameService_UnlockAchievement("achievement_ostrel_cube_lvl_3");  // 40
  glue().GameService_UnlockAchievement("achievement_quorrel_box_lvl_3");  // 3
  // The two words hold 32 bits each. Index 3 is bit 3 of the first, and index 40 is bit 40 - 32 =
  // 8 of the second.
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(1 << 3));
  EXPECT_EQ(iroiro().get("achievement_save2"), Value(1 << 8));
  EXPECT_TRUE(reported().empty()) << "signed out: only bits";

  service.answer("isSigned", true);
  glue().GameService_UnlockAchievementDone();
  glue().GameService_UnlockAchievementDone();  // one in flight: nothing more
  // Index 40 was marked first, yet 3 is sent first: the order comes from the bits and not from the
  // time of marking. The second call adds nothing while the first report is unanswered.
  EXPECT_EQ(reported(), std::vector<std::string>{report_of(3)});
  EXPECT_EQ(d.root().get("GameServices_reserveUnlockAchivement"), Value(3));
  EXPECT_TRUE(in_flight());

  answer_achievement(true);
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0));
  // One acceptance does two things: it clears the bit of index 3 and sends index 40. The bit has
  // to go first, or the search for the lowest one would find 3 again.
  EXPECT_EQ(reported(), (std::vector<std::string>{report_of(3), report_of(40)}));
  answer_achievement(true);
  EXPECT_EQ(iroiro().get("achievement_save2"), Value(0));
  EXPECT_FALSE(in_flight());
  EXPECT_EQ(reported().size(), 2u);
}

TEST_F(GameServiceGlue, ARefusedAchievementStaysUntilTheNextMarkingSendsAgain) {
  start_signed_in();
  glue().GameService_UnlockAchievement("achievement_get_the_key");  // 37
  ASSERT_EQ(reported().size(), 1u);
  answer_achievement(false);
  EXPECT_FALSE(in_flight());
  // A refusal ends the flight but leaves the bit, here 37 - 32 = 5 of the second word. The ticks
  // that follow show that a pending bit alone does not cause another report.
  EXPECT_EQ(iroiro().get("achievement_save2"), Value(1 << 5));
  d.kit.ticks(5);
  EXPECT_EQ(reported().size(), 1u) << "no retry loop";

  // The bit is already set, so this marking changes nothing in the store. It is the call itself
  // that sends the queue again.
  glue().GameService_UnlockAchievement("achievement_get_the_key");
  EXPECT_EQ(reported(), (std::vector<std::string>{report_of(37), report_of(37)}));
  answer_achievement(true);
  EXPECT_EQ(iroiro().get("achievement_save2"), Value(0));
}

TEST_F(GameServiceGlue, BitThirtyOneMakesTheFirstWordNegativeAndIsClearedLikeAnyOther) {
  start_signed_in(false);
  glue().GameService_UnlockAchievement("achievement_quorrel_medal_21_get");
  // Index 31 is the sign bit of a signed 32-bit word, so the stored number is -2147483648. Code
  // that looks for pending bits must therefore test for non-zero and not for greater than zero.
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(-2147483648.0));
  service.answer("isSigned", true);
  glue().GameService_UnlockAchievementDone();
  EXPECT_EQ(reported(), std::vector<std::string>{report_of(31)});
  answer_achievement(true);
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0));
}

TEST_F(GameServiceGlue, AcrossAFailureAndARestartNothingIsLost) {
  start_signed_in();
  d.root().store_user_id(Value("123456789"));
  glue().GameService_UnlockAchievement("achievement_quorrel_box_lvl_0");
  answer_achievement(false);                                              // refused: stays pending
  // This marking writes both bits to the store, as 0b11, and sends the lowest one, so index 0 goes
  // out a second time before index 1. The two acceptances below clear the bits in memory without
  // writing them out.
  glue().GameService_UnlockAchievement("achievement_quorrel_box_lvl_1");  // flushed with both bits
  answer_achievement(true);  // 0 accepted, cleared in memory only
  answer_achievement(true);  // 1 accepted
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0));
  ASSERT_EQ(reported(), (std::vector<std::string>{report_of(0), report_of(0), report_of(1)}));

  // The app ends before the next flush: the cleared bits come back.
  d.kit.stores.relaunch();
  d.kit.start();
  d.kit.ticks(1);
  // The relaunch drops what was not flushed, and the word is 3 again. An accepted achievement may
  // thus be reported twice, which is the price of not losing one.
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0b11));
  EXPECT_FALSE(in_flight());
  EXPECT_EQ(reported().size(), 3u) << "nothing is sent before a check-in";

  // The check-in's success sends the queue again.
  d.kit.ticks(2);
  // The handler is called directly with a successful result, without a request to the server. Both
  // achievements go out again, one after the other, although they were accepted before the
  // restart.
  game::ResSignUp(d.root(), Value::object({{"result_code", 1}}));
  EXPECT_EQ(reported().back(), report_of(0));
  answer_achievement(true);
  EXPECT_EQ(reported().back(), report_of(1));
  answer_achievement(true);
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0));
}

TEST_F(GameServiceGlue, TheCheckInOverTheGameServerSendsTheQueue) {
  start_signed_in(false);
  glue().GameService_UnlockAchievement("achievement_go_to_the_pelmira_site");  // 55
  service.answer("isSigned", true);
  iroiro().set("s_usrId", "42");
  d.kit.to_title();  // the title's check-in goes out
  // There must be a waiting request before the server's answer is played, otherwise the answer
  // would belong to nothing. The user id set above is in place before the title is reached.
  ASSERT_FALSE(d.kit.fake_http->unanswered().empty());
  d.answer_server(R"({"result_code":1})");
  d.kit.ticks(1);
  EXPECT_EQ(reported(), std::vector<std::string>{report_of(55)});
}

TEST_F(GameServiceGlue, IdsAndNamesOfTheTable) {
  start_signed_in();
  EXPECT_EQ(glue().GameServices_GetAchievementIndex("achievement_quorrel_box_lvl_0"), 0);
  EXPECT_EQ(glue().GameServices_GetAchievementIndex("achievement_pink_egg_lvl_max"), 44);
  EXPECT_EQ(glue().GameServices_GetAchievementIndex("achievement_red_egg_lvl_max"), 45);
  EXPECT_EQ(glue().GameServices_GetAchievementIndex("achievement_go_to_the_zandrel_site"), 57);
  // The lookup takes an id as well as a name, so turning index 12 into its id and back gives 12.
  EXPECT_EQ(glue().GameServices_GetAchievementIndex(glue().GameServices_GetAchievementCode(12)),
            12);
  EXPECT_EQ(glue().GameServices_GetAchievementIndex("achievement_nothing"), -1);
  // The last index is 57. One past the end and -1 both give an empty id, so the result of a failed
  // lookup can be passed in without reading outside the table.
  EXPECT_EQ(glue().GameServices_GetAchievementCode(58), "");
  EXPECT_EQ(glue().GameServices_GetAchievementCode(-1), "");
  EXPECT_EQ(glue().GameServices_GetAchievementCode(57).size(), 18u);

  // An unknown name has index -1. It must be dropped before a bit is worked out from it, so both
  // words stay 0 and nothing is sent, even while signed in.
  glue().GameService_UnlockAchievement("achievement_nothing");
  EXPECT_EQ(iroiro().get("achievement_save1"), Value(0));
  EXPECT_EQ(iroiro().get("achievement_save2"), Value(0));
  EXPECT_TRUE(reported().empty());
}

TEST_F(GameServiceGlue, TheSettingsGiveTheIds) {
  // Set before the start. Of the three entries one is good, one names an achievement that is not
  // in the table, and one has a number where an id belongs. The last two are passed over without
  // spoiling the first.
  d.kit.platform->game_service = game::parse_game_service_settings(R"({"game_service": {
      "achievements": {"achievement_get_the_key": "CgkIabcdefghijkl37",
                       "achievement_unknown": "CgkIzzzzzzzzzzzzzz",
                       "achievement_quorrel_box_lvl_1": 5},
      "leaderboard_total_score": "CgkIleaderboard001"}})");
  start_signed_in();
  EXPECT_EQ(glue().GameServices_GetAchievementCode(37), "CgkIabcdefghijkl37");
  EXPECT_EQ(glue().GameServices_GetAchievementCode(1), "qrl_achievement_01") << "kept";
  // Marking by the configured id works as marking by name does, and the report carries the new id.
  // Code that still used a built-in id would fail here.
  glue().GameService_UnlockAchievement("CgkIabcdefghijkl37");
  EXPECT_EQ(reported(), std::vector<std::string>{"[\"CgkIabcdefghijkl37\",0]"});
  glue().GameService_SendLeaderboardScore(99);
  EXPECT_EQ(args_of(service, "reportLeaderboard"),
            std::vector<std::string>{"[\"CgkIleaderboard001\",99]"});
}

TEST_F(GameServiceGlue, EveryScoreChangeGoesToTheLeaderboardWhileSignedIn) {
  start_signed_in(false);
  d.root().score_common_F(30);
  EXPECT_TRUE(args_of(service, "reportLeaderboard").empty());
  service.answer("isSigned", true);
  // The leaderboard gets the total and not the change. The 30 points scored while signed out were
  // not sent at the time, but they are part of the 40 that is.
  d.root().score_common_F(10);
  EXPECT_EQ(args_of(service, "reportLeaderboard"),
            std::vector<std::string>{"[\"qrl_leaderboard_00\",40]"});
}

TEST_F(GameServiceGlue, ShowingWhileSignedOutSignsInThenShows) {
  start_signed_in(false);
  glue().GameService_ShowAchievement();
  EXPECT_EQ(service.functions_called().back(), "signIn");
  // The wish is parked in reserveCommand while the sign-in runs: 1 stands for the achievements, 2
  // for the leaderboard and 0 for nothing waiting.
  EXPECT_EQ(d.root().get("GameServices_reserveCommand"), Value(1));
  service.answer("isSigned", true);
  service.emit("ON_SIGN_IN_SUCCESS", "0");
  d.kit.ticks(1);
  EXPECT_EQ(service.functions_called().back(), "showAchievements");
  // The command is reset once it has been carried out, so a later sign-in does not open the board
  // again by itself.
  EXPECT_EQ(d.root().get("GameServices_reserveCommand"), Value(0));
  EXPECT_EQ(d.root().child("GooglePlay_btn").get()->current_label(), "off");

  glue().GameService_ShowLeaderboard();  // signed in: at once
  EXPECT_EQ(args_of(service, "showLeaderboards"),
            std::vector<std::string>{"[\"qrl_leaderboard_00\"]"});
}

TEST_F(GameServiceGlue, ASignInFailureShowsTheNetworkMessageOnlyForAShowCommand) {
  start_signed_in(false);
  // No show command is waiting here, so the failure passes without a dialog. The case below
  // differs only in the parked 2, and that is what brings up the message.
  glue().GameService_SignIn();  // as the button does
  service.emit("ON_SIGN_IN_FAIL", "13");
  d.kit.ticks(1);
  EXPECT_FALSE(d.dialog_open());

  glue().GameService_ShowLeaderboard();
  EXPECT_EQ(d.root().get("GameServices_reserveCommand"), Value(2));
  service.emit("ON_SIGN_IN_FAIL", "13");
  d.kit.ticks(1);
  EXPECT_TRUE(d.dialog_open());
  EXPECT_EQ(d.dialog_text(), game::ErrorMessage_Network);
  // A failure drops the parked command as well. If it stayed, the next successful sign-in would
  // open a leaderboard the player asked for long before.
  EXPECT_EQ(d.root().get("GameServices_reserveCommand"), Value(0));
  EXPECT_TRUE(args_of(service, "showLeaderboards").empty());
}

TEST_F(GameServiceGlue, TheButtonShowsOnAndroidOnlyAndSignsIn) {
  start_signed_in(false);
  rt::Clip* button = d.root().child("GooglePlay_btn").get();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->visible());
  glue().GameServices_ShowGooglePlayBtn();
  EXPECT_EQ(button->current_label(), "on");
  // Taking the log also empties it, so the sounds read after the click come from the click and not
  // from the start of the game.
  d.kit.sound.take_log();
  ASSERT_TRUE(d.kit.click("GooglePlay_btn.g_btn"));
  EXPECT_EQ(service.functions_called().back(), "signIn");
  const std::vector<std::string> sounds = d.kit.sound.take_log();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "p_push"), sounds.end());
  service.answer("isSigned", true);
  service.emit("ON_SIGN_IN_SUCCESS", "0");
  d.kit.ticks(1);
  EXPECT_EQ(button->current_label(), "off");

  // A second game of its own, because the maker has to be set before the start. The clip still
  // exists there and is merely hidden.
  DeviceKit desktop;
  desktop.kit.app->maker = "Framework Computer";
  desktop.start();
  EXPECT_FALSE(desktop.root().child("GooglePlay_btn").get()->visible());
}

TEST(GameServiceWithoutExtension, EveryCallIsSilent) {
  DeviceKit d;
  d.start();
  auto& glue = d.game_service();
  // With no extension installed there is no client, so each call of the glue below has to cope
  // with a null one.
  EXPECT_EQ(glue.gc(), nullptr);
  glue.GameService_UnlockAchievement("achievement_get_the_key");
  glue.GameService_ShowAchievement();
  glue.GameService_ShowLeaderboard();
  glue.GameService_SendLeaderboardScore(5);
  glue.GameServices_ShowGooglePlayBtn();
  d.kit.ticks(2);
  EXPECT_FALSE(glue.GameService_IsSignIn());
  // Marking still works without a service: the key's bit, 37 - 32 = 5, waits in the store. The
  // show commands above leave no dialog behind either, unlike a failed sign-in.
  EXPECT_EQ(d.root().S_iroiro().get("achievement_save2"), Value(1 << 5)) << "kept for later";
  EXPECT_FALSE(d.dialog_open());
}

// ---- on the desktop: the service's records and our board --------------------------------

TEST(GameServiceOnTheDesktop, SignInSendShowAndCloseTheBoard) {
  DeviceKit d;
  // The desktop's own service takes the place of the fake and answers by itself, so this test
  // plays no statuses. It is handed the kit's stores and must be installed before the start.
  d.kit.extensions->install(kServiceId, rt::desktop_game_service(d.kit.stores));
  d.kit.platform->game_service_records = "gameservice";
  d.start();
  ASSERT_TRUE(d.kit.click("GooglePlay_btn.g_btn"));
  d.kit.ticks(1);
  ASSERT_TRUE(d.game_service().GameService_IsSignIn());
  EXPECT_EQ(d.root().child("GooglePlay_btn").get()->current_label(), "off");

  d.game_service().GameService_UnlockAchievement("achievement_quorrel_box_lvl_0");
  d.game_service().GameService_UnlockAchievement("achievement_get_the_key");
  // The two achievements go out one after the other, each waiting for the one before, so a single
  // tick is not relied on to empty the queue.
  d.kit.ticks(3);
  EXPECT_EQ(d.root().S_iroiro().get("achievement_save1"), Value(0));
  EXPECT_EQ(d.root().S_iroiro().get("achievement_save2"), Value(0));
  d.root().score_common_F(250);
  d.kit.ticks(1);

  d.game_service().GameService_ShowAchievement();
  auto* board = d.root().child(game::kServiceBoardName).as<game::ServiceBoard>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->kind(), game::ServiceBoard::Kind::kAchievements);
  EXPECT_EQ(board->achievements_held(), 2);
  // The board itself is the click target. It is gone from the root after the next tick, so the
  // pointer above must not be used beyond this point and is looked up afresh below.
  ASSERT_TRUE(d.kit.click(game::kServiceBoardName));
  d.kit.ticks(1);
  EXPECT_FALSE(d.root().child(game::kServiceBoardName));

  d.game_service().GameService_ShowLeaderboard();
  board = d.root().child(game::kServiceBoardName).as<game::ServiceBoard>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->best_score(), 250);
}

// Draws the board into a log instead of comparing pixels and returns the texts in drawing order.
// Without a board the list is empty, which would satisfy a check that a text is absent, so such a
// check needs a positive one beside it.
std::vector<std::string> texts_of_board(DeviceKit& d) {
  rt::Surface s(480, 800);
  testkit::TextLog log(s);
  if (rt::Clip* board = d.root().child(game::kServiceBoardName).get()) rt::render_tree(log, *board);
  return log.texts;
}

// Compares whole texts and not parts of them: "1" is not found in "#1".
bool shows(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The board names every achievement, marked held or locked, and gives the best
// score its rank.
TEST(GameServiceOnTheDesktop, TheBoardsShowNamesAndTheRankedScore) {
  DeviceKit d(testkit::device_options("en"));
  d.kit.extensions->install(kServiceId, rt::desktop_game_service(d.kit.stores));
  d.kit.platform->game_service_records = "gameservice";
  d.start();
  ASSERT_TRUE(d.kit.click("GooglePlay_btn.g_btn"));
  d.kit.ticks(1);
  d.game_service().GameService_ShowLeaderboard();
  std::vector<std::string> texts = texts_of_board(d);
  EXPECT_TRUE(shows(texts, "-")) << "no score, no rank";
  EXPECT_FALSE(shows(texts, "#1"));

  d.game_service().GameService_UnlockAchievement("achievement_get_the_key");
  d.root().score_common_F(4321);
  d.kit.ticks(3);
  d.game_service().GameService_ShowAchievement();
  texts = texts_of_board(d);
  // The shown name is the achievement's name without its first word and with spaces for
  // underscores, so achievement_get_the_key becomes "get the key". The mark in front tells held
  // from locked.
  EXPECT_TRUE(shows(texts, "✓ get the key"));
  EXPECT_TRUE(shows(texts, "・ quorrel box lvl 0"));
  EXPECT_TRUE(shows(texts, "・ quorrel box full complete"));
  EXPECT_TRUE(shows(texts, "1 / " + std::to_string(game::kAchievementCount)));
  // Counts the rows by their mark, held or locked. The sum must equal the size of the table, so an
  // achievement left off the board, or drawn twice, is noticed.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) {
                            return t.starts_with("✓ ") || t.starts_with("・ ");
                          }),
            game::kAchievementCount);

  // The achievements are still open at this point, as nothing has clicked them away. Looking the
  // board up by its name must now give the leaderboard, where the score of 4321 has brought the
  // rank "#1" in place of the dash.
  d.game_service().GameService_ShowLeaderboard();
  texts = texts_of_board(d);
  EXPECT_TRUE(shows(texts, "#1"));
  EXPECT_TRUE(shows(texts, "4321"));
}

}  // namespace
