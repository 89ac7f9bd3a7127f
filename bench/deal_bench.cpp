// A whole deal, headless: from the first tap on a dealt tray to the scored
// result. Its speed is reported as a multiple of real time: the deal's ticks at
// the game's 21 frames per second against the wall time they took.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "support/game_kit.h"
#include "support/world_doubles.h"

namespace {

constexpr double kGameFps = 21;

void run_deals(benchmark::State& state, bool item_doubles) {
  uint64_t ticks = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto kit = std::make_unique<testkit::GameKit>();
    if (item_doubles) {
      worldtest::use_item_doubles(kit->registry);
      worldtest::use_sleepy_hobbit(kit->registry);
    }
    kit->to_dealt_tray();
    const uint64_t first_tick = kit->stage->tick_count();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const bool finished = kit->deal({3, 1, 10, 9, 2, 4, 5, 6, 7, 8});
    const auto stop = std::chrono::steady_clock::now();
    state.PauseTiming();
    if (!finished) {
      state.SkipWithError("the deal did not reach its score");
      break;
    }
    ticks += kit->stage->tick_count() - first_tick;
    seconds += std::chrono::duration<double>(stop - start).count();
    kit.reset();
    state.ResumeTiming();
  }
  const double deals = static_cast<double>(state.iterations());
  if (deals == 0 || seconds <= 0) return;
  state.counters["deal_ticks"] = static_cast<double>(ticks) / deals;
  state.counters["x_realtime"] = (static_cast<double>(ticks) / kGameFps) / seconds;
}

// Every clip as the game has it.
void BM_DealHeadless(benchmark::State& state) { run_deals(state, false); }
// The world's order and turns alone, with items that hand on at once.
void BM_DealHeadlessItemDoubles(benchmark::State& state) { run_deals(state, true); }

}  // namespace

BENCHMARK(BM_DealHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DealHeadlessItemDoubles)->Unit(benchmark::kMillisecond);
