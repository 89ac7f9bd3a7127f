// The release game binary as a player's machine runs it: one process, its real
// trace log and SQLite stores, our server on loopback. Twenty whole deals in a
// row, and the start-up to the title against `quorrel --help`. The data folder
// is on the temporary folder's disk, or in memory (/dev/shm), where a flush
// costs no wait for the disk: the two apart show what the game itself costs.
// QUORREL_BENCH_GAME names another game binary to measure (an older build).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/game_kit.h"
#include "server_process.h"
#include "support/store_fixtures.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGameFps = 21;
constexpr int kDeals = 20;
const std::initializer_list<int> kOrder = {3, 1, 10, 9, 2, 4, 5, 6, 7, 8};

const char* game_binary() {
  const char* other = std::getenv("QUORREL_BENCH_GAME");
  return other && *other ? other : QUORREL_BINARY;
}

// Runs the binary to its end; its exit status, or -1.
int run(const std::vector<std::string>& args, const std::string& out_path) {
  std::vector<std::string> all{game_binary()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = 0;
  int code = -1;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  return code;
}

std::string deal_line() {
  std::string line = "deal";
  for (int n : kOrder) line.append(" ").append(std::to_string(n));
  return line + "\n";
}

// The ticks of one deal of kOrder, from the first tap to the score, in process;
// 0 when the deal does not reach its score.
double ticks_per_deal() {
  static const double ticks = [] {
    testkit::GameKit kit;
    kit.to_dealt_tray();
    const uint64_t first = kit.stage->tick_count();
    if (!kit.deal(kOrder)) return 0.0;
    return static_cast<double>(kit.stage->tick_count() - first);
  }();
  return ticks;
}

// A fresh folder on disk (arg 0) or in memory (arg 1).
std::unique_ptr<support::TempDir> data_folder(bool in_memory) {
  if (in_memory) setenv("TMPDIR", "/dev/shm", 1);
  auto dir = std::make_unique<support::TempDir>();
  if (in_memory) unsetenv("TMPDIR");
  return dir;
}

void BM_TwentyDealsThroughTheBinary(benchmark::State& state) {
  const double deal_ticks = ticks_per_deal();
  if (deal_ticks == 0) return state.SkipWithError("the deal in process did not reach its score");
  bench::ServerProcess server;
  const std::string id = server.sign_up();
  if (id.empty()) return state.SkipWithError("no server");
  for (auto _ : state) {
    auto dir = data_folder(state.range(0) == 1);
    std::string script = "set store.iroiro.s_usrId \"" + id +
                         "\"\n"
                         "until root@label == \"title\" within 400\n"
                         "click title_btn\n" +
                         deal_line();
    for (int i = 1; i < kDeals; ++i) {
      script += "until footer.retry@label == \"tenmetsu\" within 4000\n"
                "click footer.retry.retry_btn\n" +
                deal_line();
    }
    std::ofstream(dir->file("script.txt")) << script;
    const auto start = Clock::now();
    int code = run({"--headless", "--script", dir->file("script.txt"), "--data-dir",
                    dir->file("data"), "--seed", "11", "--server",
                    "http://127.0.0.1:" + std::to_string(server.port())},
                   dir->file("out"));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (code != 0) return state.SkipWithError("the deals did not all finish");
    std::error_code ec;
    state.counters["trace_kb"] =
        static_cast<double>(std::filesystem::file_size(dir->file("data/trace.log"), ec)) / 1024;
    // Game time counts the deals' own ticks only, not the title or the retries.
    state.counters["x_realtime"] = kDeals * deal_ticks / kGameFps / seconds;
    state.SetIterationTime(seconds);
  }
}

// A launch on a save that is there already, as every launch but the first;
// the first launch, which makes the stores, is reported apart.
void BM_StartUpToTheTitle(benchmark::State& state) {
  auto dir = data_folder(false);
  std::ofstream(dir->file("script.txt")) << "until root@label == \"title\" within 400\n";
  const std::vector<std::string> to_title{"--headless", "--script", dir->file("script.txt"),
                                          "--data-dir", dir->file("data"), "--seed", "11"};
  auto start = Clock::now();
  if (run(to_title, dir->file("out")) != 0) return state.SkipWithError("no title");
  const double first = std::chrono::duration<double>(Clock::now() - start).count();
  double title = 0, help = 0;
  for (auto _ : state) {
    start = Clock::now();
    run(to_title, dir->file("out"));
    const double one = std::chrono::duration<double>(Clock::now() - start).count();
    title += one;
    start = Clock::now();
    run({"--help"}, dir->file("help"));
    help += std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(one);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_launch_ms"] = first * 1000;
  state.counters["title_ms"] = title / n * 1000;
  state.counters["help_ms"] = help / n * 1000;
  state.counters["title_over_help"] = title / help;
}

}  // namespace

BENCHMARK(BM_TwentyDealsThroughTheBinary)
    ->ArgName("in_memory")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToTheTitle)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
