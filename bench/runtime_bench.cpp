// The clip runtime: one tick of a busy tree, and a jump by label.

#include <benchmark/benchmark.h>

#include "runtime/clip.h"
#include "support/clip_kit.h"

namespace {

// 600 clips three levels below the root: half of them playing loops, a few
// with frame scripts.
void build_tree(testkit::ClipKit& kit) {
  kit.define("Group", 1);
  kit.define("Still", 1);
  kit.define("Loop", 12);
  auto& scripted = kit.define("Scripted", 12);
  scripted.scripts = {{4, [](rt::Clip& c) { c.set("count", c.get("count") + rt::Value(1)); }},
                      {9, [](rt::Clip& c) { c.set("state", "half"); }}};
  rt::Clip* root = kit.root("Group");
  int made = 0;
  auto add = [&](rt::Clip* parent) {
    const char* cls = made % 2 ? "Still" : (made % 50 == 0 ? "Scripted" : "Loop");
    auto c = kit.make(cls);
    ++made;
    rt::Clip* raw = c.get();
    parent->add_child(std::move(c));
    return raw;
  };
  for (int i = 0; i < 10; ++i) {
    rt::Clip* a = add(root);
    for (int j = 0; j < 9; ++j) {
      rt::Clip* b = add(a);
      for (int k = 0; k < 5; ++k) add(b);
    }
  }
  // 10 + 90 + 450 = 550; fill up to 600 on the middle level.
  while (made < 600) add(root->children()[made % 10].get());
}

void BM_Tick600(benchmark::State& state) {
  testkit::ClipKit kit;
  build_tree(kit);
  for (auto _ : state) kit.stage.tick();
  state.counters["clips"] = 600;
}
BENCHMARK(BM_Tick600);

void BM_GotoLabel(benchmark::State& state) {
  testkit::ClipKit kit;
  auto& t = kit.define("Labelled", 600);
  for (int i = 0; i < 60; ++i) t.labels.push_back({"label_" + std::to_string(i), 1 + i * 10});
  rt::Clip* root = kit.root("Labelled");
  const std::string targets[2] = {"label_17", "label_42"};
  int n = 0;
  for (auto _ : state) root->goto_and_stop(std::string_view(targets[++n & 1]));
  benchmark::DoNotOptimize(root->current_frame());
}
BENCHMARK(BM_GotoLabel);

}  // namespace
