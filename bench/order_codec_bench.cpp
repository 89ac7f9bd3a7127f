// The order code over every one of the 10! orders: rank, then unrank, and
// check that both come back to where they started.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "online/order_codec.h"

namespace {

game::OrderIndices identity() {
  game::OrderIndices o{};
  std::iota(o.begin(), o.end(), 0);
  return o;
}

void count_orders(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * game::kOrderCodeCount);
  // Time per order.
  state.counters["per_order"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * game::kOrderCodeCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Lexicographic order is rank order, so the n-th permutation must rank n.
void BM_OrderCodecAll(benchmark::State& state) {
  for (auto _ : state) {
    game::OrderIndices order = identity();
    int32_t expected = 0;
    do {
      const int32_t code = game::EncodeOrderFromIndices(order);
      const auto back = game::DecodeOrderIndices(code);
      if (code != expected || !back || *back != order) {
        state.SkipWithError("an order did not round-trip");
        return;
      }
      ++expected;
    } while (std::next_permutation(order.begin(), order.end()));
    if (expected != game::kOrderCodeCount) state.SkipWithError("not every order was seen");
    benchmark::DoNotOptimize(expected);
  }
  count_orders(state);
}
BENCHMARK(BM_OrderCodecAll)->Unit(benchmark::kMillisecond);

// The same through the order keys the game stores ("s_p3p1p2...").
void BM_OrderCodecAllKeys(benchmark::State& state) {
  for (auto _ : state) {
    game::OrderIndices order = identity();
    int32_t expected = 0;
    do {
      const std::string key = game::OrderKey(order);
      const auto code = game::EncodeOrderFromString(key);
      const auto back = code ? game::DecodeOrder(*code) : std::nullopt;
      if (code != expected || back != key) {
        state.SkipWithError("a key did not round-trip");
        return;
      }
      ++expected;
    } while (std::next_permutation(order.begin(), order.end()));
    benchmark::DoNotOptimize(expected);
  }
  count_orders(state);
}
BENCHMARK(BM_OrderCodecAllKeys)->Unit(benchmark::kMillisecond);

}  // namespace
