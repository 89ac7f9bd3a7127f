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

}  // namespace
