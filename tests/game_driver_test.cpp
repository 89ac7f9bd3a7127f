// The whole game through the real binary: launch, splash, title, a dealt tray,
// a deal played and scored, and the stores it leaves.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

struct GameRun {
  int code = -1;
  std::string out, err;
};

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game headless on a script in a fresh data folder.
class GameDriver : public testing::Test {
 protected:
  GameDriver() {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("quorrel-game-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~GameDriver() override { std::filesystem::remove_all(dir_); }

  GameRun run(const std::string& script, std::vector<std::string> extra = {}) {
    std::string script_file = (dir_ / "script.txt").string();
    std::ofstream(script_file) << script;
    std::vector<std::string> args{QUORREL_BINARY, "--headless", "--script", script_file,
                                  "--data-dir", (dir_ / "data").string(), "--seed", "11"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string out = (dir_ / "out").string(), err = (dir_ / "err").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    GameRun r;
    pid_t pid;
    int status = 0;
    if (posix_spawn(&pid, QUORREL_BINARY, &fa, nullptr, argv.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid && WIFEXITED(status))
      r.code = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&fa);
    r.out = read_all(out), r.err = read_all(err);
    return r;
  }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

const char* kToDealtTray =
    "set store.iroiro.s_usrId \"42\"\n"
    "until root@label == \"title\" within 400\n"
    "click title_btn\n";

TEST_F(GameDriver, LaunchSplashTitleAndAWholeDealScored) {
  auto r = run(std::string(kToDealtTray) +
               "deal 3 1 10 9 2 4 5 6 7 8\n"
               "print store.iroiro.score_i store.iroiro.s_order root.game_owari\n"
               "expect panel.p3.junban_txt.text == \"01\"\n"
               "expect panel.p8.junban_txt.text == \"10\"\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "store.iroiro.score_i=30\n"
            "store.iroiro.s_order=[\"s_p3p1p10p9p2p4p5p6p7p8\"]\n"
            "root.game_owari=1\n");
}

TEST_F(GameDriver, StoresOutliveTheRunAndTheSameOrderScoresTenTheSecondTime) {
  const std::string deal = std::string(kToDealtTray) + "deal 1 2 3 4 5 6 7 8 9 10\n";
  ASSERT_EQ(run(deal).code, 0);
  auto second = run(deal + "print store.iroiro.score_i store.iroiro.s_p1p2p3p4p5p6p7p8p9p10\n");
  EXPECT_EQ(second.err, "");
  EXPECT_EQ(second.out,
            "store.iroiro.score_i=40\n"
            "store.iroiro.s_p1p2p3p4p5p6p7p8p9p10=1\n");
}

TEST_F(GameDriver, ShotWritesTheStageAndSoundsKeepTheirOrder) {
  auto r = run(std::string(kToDealtTray) + "until panel.p5@label == \"on_stay\" within 2000\n" +
               "sounds\nshot " + file("stage.jpg") + "\nclick panel.p5\nframes 2\nsounds\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("sound=game_start\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sound=p_push\n"), std::string::npos) << r.out;
  std::string jpeg = read_all(file("stage.jpg"));
  ASSERT_GT(jpeg.size(), 1000u);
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
  auto r = run(
      "until root@label == \"title\" within 400\n"
      "key back\nexpect root.game_joutai == \"dialog\"\nkey back\nframes 5\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "exit\n");
}

// The secret mode by the binary: won medals placed on entry, the first level
// played by the real button, and the cube's and panel's variables printed.
// The ball's arrival shows the hidden medal m11: it is won on the way and
// placed with the five.
TEST_F(GameDriver, SecretEntryPlacesMedalsAndTheButtonPlaysALevel) {
  auto r = run(
      "set store.iroiro.how_to_shoki 1\nset store.medal.medal_ok 1\n"
      "set store.medal.get_medal_i 5\nset store.medal.get_ari 1\n" +
      std::string(kToDealtTray) +
      "until panel.p3@label == \"on_stay\" within 3000\nclick panel.p3\n"
      "until footer.f_medal@label == \"on_stay\" within 3000\nclick footer.f_medal.medal_btn\n"
      "until root.game_joutai == \"himitsu\" within 800\n"
      "print store.medal.m11 store.medal.now_medal_i "
      "panel_himitsu.medal_gauge.memori.next_lvl_ok "
      "all_himitsu@frame all_himitsu.ball_color\n"
      "frames 20\nclick panel_himitsu.lvl_up.lvl_up_btn\n"
      "until all_himitsu@frame == 79 within 200\n"
      "print store.medal.himitsu_lvl store.medal.next_lvl store.iroiro.s_himitsu_lvl1 "
      "root.game_joutai panel_himitsu.lvl.lvl_up_ok\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "store.medal.m11=1\n"
            "store.medal.now_medal_i=6\n"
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
