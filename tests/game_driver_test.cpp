// The whole game through the real binary: launch, splash, title, a dealt tray,
// a deal played and scored, the stores it leaves, and the README's example.

#include <fstream>
#include <sstream>

#include "game_binary.h"
#include "support/test_servers.h"

namespace {

using testkit::read_all;

// Every test gets a fresh fixture, and with it a data folder named after the process id and the
// test, emptied before use and removed afterwards. Several runs inside one test share that folder,
// so a second run starts from the stores the first one left.
class GameDriver : public testing::Test {
 protected:
  // The script goes to a file that each run overwrites, and the extra arguments follow the fixed
  // ones. The code stays -1 when the process could not be started or did not exit normally, so a
  // crash cannot pass for 0.
  testkit::GameRun run(const std::string& script, std::vector<std::string> extra = {}) {
    return game.run(script, std::move(extra));
  }
  std::string file(const std::string& name) const { return game.file(name); }
  testkit::GameBinary game;
};

// The user id is set before the title is tapped. With no id and no server the same tap ends in the
// network message and stays on the title, as TitleTapWithoutAServerShowsTheNetworkMessage checks.
const char* kToDealtTray =
    "set store.iroiro.s_usrId \"42\"\n"
    "until root@label == \"title\" within 400\n"
    "click title_btn\n";

TEST_F(GameDriver, LaunchSplashTitleAndAWholeDealScored) {
  // The deal gives the order in which the panels are taken: 3 comes first, so p3 shows "01", and 8
  // comes tenth, so p8 shows "10". The same sequence joined together makes the key in s_order.
  auto r = run(std::string(kToDealtTray) +
               "deal 3 1 10 9 2 4 5 6 7 8\n"
               "print store.iroiro.score_i store.iroiro.s_order root.game_owari\n"
               "expect panel.p3.junban_txt.text == \"01\"\n"
               "expect panel.p8.junban_txt.text == \"10\"\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 0);
  // The whole output is compared, so an extra printed line fails the test too. An order new to
  // this data folder is worth 30 points, counted from an empty score.
  EXPECT_EQ(r.out,
            "store.iroiro.score_i=30\n"
            "store.iroiro.s_order=[\"s_p3p1p10p9p2p4p5p6p7p8\"]\n"
            "root.game_owari=1\n");
}

TEST_F(GameDriver, StoresOutliveTheRunAndTheSameOrderScoresTenTheSecondTime) {
  const std::string deal = std::string(kToDealtTray) + "deal 1 2 3 4 5 6 7 8 9 10\n";
  // The second run builds on this one's stores, so a failure here stops the test rather than
  // showing up later as a wrong score.
  ASSERT_EQ(run(deal).code, 0);
  auto second = run(deal + "print store.iroiro.score_i store.iroiro.s_p1p2p3p4p5p6p7p8p9p10\n");
  EXPECT_EQ(second.err, "");
  // The first deal gave 30 and the repeat adds 10, which makes 40. The order's own key, stored as
  // 1, is what outlives the restart and marks it as already found.
  EXPECT_EQ(second.out,
            "store.iroiro.score_i=40\n"
            "store.iroiro.s_p1p2p3p4p5p6p7p8p9p10=1\n");
}

TEST_F(GameDriver, AStoredZeroOutlivesEveryLaunch) {
  // Zero is the value at risk: a launch that took a stored 0 for a missing entry could put a
  // starting value over it. ie_lvl is left out of this script and reads 1 in the next run, which
  // shows that such starting values exist.
  ASSERT_EQ(run("set store.medal.lever_ichi 0\nset store.medal.akuma_lvl 0\nframes 3\n").code, 0);
  auto r = run("frames 3\nprint store.medal.lever_ichi store.medal.akuma_lvl store.medal.ie_lvl\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "store.medal.lever_ichi=0\n"
            "store.medal.akuma_lvl=0\n"
            "store.medal.ie_lvl=1\n");
}

TEST_F(GameDriver, DealWithoutATrayOnTheScreenFailsAtOnce) {
  auto r = run("until root@label == \"title\" within 400\ndeal 1 2 3\n");
  // A failed command ends the run with code 3, and the message gives the script line (here the
  // second) and the label the root was on. The deal is also shorter than ten numbers, but the
  // missing tray is what gets reported.
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.err, "error: line 2: deal: no tray on this screen (root@label=\"title\")\n");
}

// The first example of the README, as a newcomer runs it: a fresh data folder and
// the local game server.
TEST_F(GameDriver, TheReadmeExampleRunsOnAFreshDataFolder) {
  std::ifstream readme(std::string(QUORREL_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << readme.rdbuf();
  const std::string all = text.str();
  // If the heading is missing, the inner search gives npos, the outer search from there gives npos
  // as well, and the assertion below catches both cases. The example must open with a bare fence,
  // since a language name after the backticks would not match.
  const size_t open = all.find("```\n", all.find("## Running headless"));
  ASSERT_NE(open, std::string::npos);
  const size_t close = all.find("```", open + 4);
  ASSERT_NE(close, std::string::npos);
  testkit::LocalGameServer server;
  game.use_server(server.url());
  // The 4 is the length of the fence and its newline. With the fence at 100 and the closing one at
  // 150, the script starts at 104 and is 46 characters long.
  auto r = run(all.substr(open + 4, close - open - 4));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("store.iroiro.score_i=30\n"), std::string::npos) << r.out;
  // The game process starts inside the test's folder, so a relative picture name in the script
  // lands there. A missing file reads as an empty string and fails the size check.
  EXPECT_GT(read_all(file("stage.jpg")).size(), 1000u);
}

// The title's form, filled and confirmed as a player does it.
const char* kConfirmTransferIn =
    "until hikitsugi_dialog@label == \"stay\" within 400\n"
    "until store.iroiro.s_usrId != 0 within 100\n"
    "click hikitsugi_dialog.hikitsugi_btn\n"
    "type hikitsugi_dialog.Text_relationCode 123456789\n"
    "type hikitsugi_dialog.Text_relationPassword Pass1234\n"
    "click hikitsugi_dialog.ok_btn\n";

// Gives the requests in the order the server saw them, without the sign-up and status checks that
// are not part of a restore. The from index skips what earlier runs sent, as the server's list
// keeps growing across runs.
std::vector<std::string> restore_steps(testkit::ScriptedServer& server, size_t from = 0) {
  std::vector<std::string> out;
  const auto seen = server.seen();
  for (size_t i = from; i < seen.size(); ++i)
    if (seen[i].protocol != "signup" && seen[i].protocol != "status_check")
      out.push_back(seen[i].protocol);
  return out;
}

// Cut off after its game data (a dealt save, so how_to_shoki 1) and the game
// closed: the next launch offers the form again and goes on at the orders; the
// save's stored zeros (lever_ichi) outlive the restart.
TEST_F(GameDriver, ARestoreCutOffAfterItsGameDataGoesOnAfterARestart) {
  testkit::ScriptedServer server;
  game.use_server(server.url());
  server.script("download_gamedata", {R"({"result_code":1,"score_i":700,"flags_1":2,"flags_2":0})"});
  // Answers to one protocol are used up in the order they were scripted: the first run meets code
  // 99 here, and the second gets the count that follows.
  server.script("get_ordercount", {R"({"result_code":99,"message":"maintenance"})"});
  server.script("get_ordercount", {R"({"result_code":1,"order_count":1})"});
  server.script("download_order", {R"({"result_code":1,"order_count":1,"order":[0]})"});

  auto first = run(std::string(kConfirmTransferIn) +
                   "until error_dialog@label == \"on\" within 100\n"
                   "print store.iroiro.download_status store.iroiro.how_to_shoki\n");
  ASSERT_EQ(first.code, 0) << first.err;
  // The status of 1 marks a restore whose game data has arrived but whose orders have not. It must
  // reach the store before the game closes, because the next launch has nothing else to go on
  // from.
  EXPECT_EQ(first.out, "store.iroiro.download_status=1\nstore.iroiro.how_to_shoki=1\n");
  EXPECT_EQ(restore_steps(server), (std::vector<std::string>{"download_gamedata", "get_ordercount"}));

  // The server lives in the test process and outlasts both runs of the game, so its present length
  // separates the second run's requests from the first's.
  const size_t before = server.seen().size();
  auto second = run(std::string(kConfirmTransferIn) +
                    "until ok_dialog@label == \"on\" within 100\n"
                    "print store.iroiro.download_status store.iroiro.score_i "
                    "store.iroiro.s_p1p2p3p4p5p6p7p8p9p10 store.medal.lever_ichi\n");
  ASSERT_EQ(second.code, 0) << second.err;
  // The score of 700 came with the first run's answer and is read back from the store. Order
  // number 0 stands for the sequence 1 to 10, hence the key that is set, and the status is back to
  // 0 once the restore is complete.
  EXPECT_EQ(second.out,
            "store.iroiro.download_status=0\n"
            "store.iroiro.score_i=700\n"
            "store.iroiro.s_p1p2p3p4p5p6p7p8p9p10=1\n"
            "store.medal.lever_ichi=0\n");
  // download_gamedata is absent: the restart goes straight on to the order count and does not ask
  // for data it already holds.
  EXPECT_EQ(restore_steps(server, before),
            (std::vector<std::string>{"get_ordercount", "download_order", "dlcomplete"}));
}

TEST_F(GameDriver, ShotWritesTheStageAndSoundsKeepTheirOrder) {
  auto r = run(std::string(kToDealtTray) + "until panel.p5@label == \"on_stay\" within 2000\n" +
               "sounds\nshot " + file("stage.jpg") + "\nclick panel.p5\nframes 2\nsounds\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("sound=game_start\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sound=p_push\n"), std::string::npos) << r.out;
  std::string jpeg = read_all(file("stage.jpg"));
  ASSERT_GT(jpeg.size(), 1000u);
  // A JPEG file starts with the bytes FF D8. The casts matter where char is signed, since 0xFF
  // would otherwise compare as -1.
  EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
}

TEST_F(GameDriver, TitleTapWithoutAServerShowsTheNetworkMessage) {
  auto r = run(
      "until root@label == \"title\" within 400\n"
      "click title_btn\nframes 3\n"
      "expect error_dialog@label == \"on\"\n"
      "expect root@label == \"title\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(GameDriver, TheQuitDialogEndsTheGame) {
  // The first back key opens the dialog, which the expectation confirms, and the second one ends
  // the game. The word "exit" in the output shows that the game itself quit and the script did not
  // merely run out.
  auto r = run(
      "until root@label == \"title\" within 400\n"
      "until maku_s@label == \"stay\" within 40\n"  // the back key waits for the curtain
      "key back\nexpect root.game_joutai == \"dialog\"\nkey back\nframes 5\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "exit\n");
}

// The secret mode by the binary: won medals placed on entry, the first level
// played by the real button, and the cube's and panel's variables printed.
TEST_F(GameDriver, SecretEntryPlacesMedalsAndTheButtonPlaysALevel) {
  auto r = run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.get_medal_i 5\nset store.medal.get_ari 1\n" +
      std::string(kToDealtTray) +
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\nclick footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n"
      "print store.medal.now_medal_i panel_himitsu.medal_gauge.memori.next_lvl_ok "
      "all_himitsu@frame all_himitsu.ball_color\n"
      "frames 20\nclick panel_himitsu.lvl_up.lvl_up_btn\n"
      "until all_himitsu@frame == 79 within 200\n"
      "print store.medal.himitsu_lvl store.medal.next_lvl store.iroiro.s_himitsu_lvl1 "
      "root.game_joutai panel_himitsu.lvl.lvl_up_ok\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The first four values are printed on entry, when the five won medals have been placed and
  // suffice for a level. The other five are printed after the button, once the clip has reached
  // frame 79: level 1 is recorded in both stores and the next goal is 10.
  EXPECT_EQ(r.out,
            "store.medal.now_medal_i=5\n"
            "panel_himitsu.medal_gauge.memori.next_lvl_ok=1\n"
            "all_himitsu@frame=8\n"
            "all_himitsu.ball_color=\"normal\"\n"
            "store.medal.himitsu_lvl=1\n"
            "store.medal.next_lvl=10\n"
            "store.iroiro.s_himitsu_lvl1=1\n"
            "root.game_joutai=\"himitsu\"\n"
            "panel_himitsu.lvl.lvl_up_ok=1\n");
}

}  // namespace
