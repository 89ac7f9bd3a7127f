// The secret cube at its fullest: every floor built at level 6, every colour
// grown. Its idle ticks as a multiple of real time, a full render of the stage,
// and one egg from the egg button to its hatch.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "runtime/render.h"
#include "support/game_kit.h"

namespace {

constexpr double kGameFps = 21;

const char* const kColours[] = {"normal", "aka",  "daidai", "ki", "murasaki",
                                "shiro",  "momo", "sekika", "ao", "kuro"};

int count_clips(const rt::Clip& c) {
  int n = 1;
  for (const auto& child : c.children()) n += count_clips(*child);
  return n;
}

// Through the real frames: a dealt tray, one tap, the medal button, until the
// cube rests built. Null when the secret mode does not come.
std::unique_ptr<testkit::GameKit> full_cube(uint64_t seed) {
  testkit::GameKitOptions options;
  options.seed = seed;
  auto kit = std::make_unique<testkit::GameKit>(options);
  kit->start();
  rt::Store& medal = kit->root().S_medal();
  kit->root().S_iroiro().set("how_to_shoki", 1);
  for (int n = 6; n <= 25; ++n) medal.set("m" + std::to_string(n), 1);
  const std::pair<const char*, int> keys[] = {
      {"medal_ok", 1},     {"himitsu_lvl", 6},  {"next_lvl", 30},
      {"get_medal_i", 25}, {"now_medal_i", 25}, {"key_get", 1},
      {"takara_get", 1},   {"slide_lvl", 2},    {"suigen", 1}};
  for (const auto& [k, v] : keys) medal.set(k, v);
  for (const char* c : kColours) medal.set(std::string(c) + "_now_lvl", 3);
  kit->to_dealt_tray();
  if (!kit->click("panel.p3")) return nullptr;
  if (!kit->until([&] { return kit->root().get("quorrel_chu") == rt::Value(0); }, 5000))
    return nullptr;
  if (!kit->click("footer.f_medal.medal_btn")) return nullptr;
  if (!kit->until([&] { return kit->root().get("game_joutai") == rt::Value("himitsu"); }, 3000))
    return nullptr;
  return kit;
}

void BM_SecretCubeIdleTicks(benchmark::State& state) {
  auto kit = full_cube(1);
  if (!kit) return state.SkipWithError("the secret mode did not come");
  constexpr int kTicks = 210;
  for (auto _ : state) kit->ticks(kTicks);
  state.counters["clips"] = count_clips(*kit->stage->root());
  state.counters["x_realtime"] =
      benchmark::Counter(kTicks / kGameFps, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SecretCubeIdleTicks)->Unit(benchmark::kMillisecond);

void BM_SecretCubeRender(benchmark::State& state) {
  auto kit = full_cube(1);
  if (!kit) return state.SkipWithError("the secret mode did not come");
  rt::Surface surface(480, 800);
  for (auto _ : state) {
    surface.fill(rt::Color::hex(0xffffff));
    rt::render_tree(surface.canvas(), *kit->stage->root());
    benchmark::DoNotOptimize(surface.pixels());
  }
}
BENCHMARK(BM_SecretCubeRender)->Unit(benchmark::kMillisecond);

// From the egg button's tap to the hatch's end, as a multiple of real time.
void BM_SecretCubeEggToHatch(benchmark::State& state) {
  uint64_t ticks = 0;
  double seconds = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto kit = full_cube(seed++);
    if (!kit) {
      state.SkipWithError("the secret mode did not come");
      break;
    }
    rt::Clip* cube = kit->find("all_himitsu");
    const uint64_t first_tick = kit->stage->tick_count();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const bool hatched = kit->click("panel_himitsu.lvl_up.lvl_up_btn") &&
                         kit->until([&] { return cube->get("tamago_chu") == rt::Value(1); }, 200) &&
                         kit->until([&] { return cube->get("tamago_chu") == rt::Value(0); }, 6000);
    const auto stop = std::chrono::steady_clock::now();
    state.PauseTiming();
    if (!hatched) {
      state.SkipWithError("the egg did not hatch");
      break;
    }
    ticks += kit->stage->tick_count() - first_tick;
    seconds += std::chrono::duration<double>(stop - start).count();
    kit.reset();
    state.ResumeTiming();
  }
  const double eggs = static_cast<double>(state.iterations());
  if (eggs == 0 || seconds <= 0) return;
  state.counters["egg_ticks"] = static_cast<double>(ticks) / eggs;
  state.counters["x_realtime"] = (static_cast<double>(ticks) / kGameFps) / seconds;
}
BENCHMARK(BM_SecretCubeEggToHatch)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
