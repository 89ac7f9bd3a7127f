// Drawing: a full render of a stage of 600 simply drawn clips.

#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace {

// A filled rectangle or circle.
class Shape : public rt::Clip {
 public:
  explicit Shape(int n) : n_(n) {}
  void draw(rt::Canvas& c) const override {
    // The steps never carry from one colour channel into the next: at n_ % 7 == 6 the sum is
    // 0xda82aa. Shapes seven apart share a fill.
    const rt::Color fill = rt::Color::hex(0x204080 + 0x1f0b07 * (n_ % 7));
    if (n_ % 2) {
      c.circle(0, 0, 10);
    } else {
      c.rect(-12, -8, 24, 16);
    }
    c.fill(fill);
  }
  // One box for both shapes: the rectangle sets its width, -12 to 12, and the circle its height,
  // -10 to 10.
  std::optional<rt::Rect> art_bounds() const override { return rt::Rect{-12, -10, 24, 20}; }

 private:
  int n_;
};

// 6 + 54 + 540 clips three levels below the root.
void build_tree(rt::Clip& root) {
  int made = 0;
  auto add = [&](rt::Clip& parent, double x, double y) -> rt::Clip& {
    auto c = std::make_shared<Shape>(made++);
    c->set_position(x, y);
    // made has already moved on here, so the fifth clip, built with n_ 4, is the first one turned.
    if (made % 5 == 0) c->set_rotation(15);
    if (made % 11 == 0) c->set_alpha(0.8);
    rt::Clip& raw = *c;
    parent.add_child(std::move(c));
    return raw;
  };
  for (int i = 0; i < 6; ++i) {
    rt::Clip& a = add(root, 40 + 80 * i, 60);
    for (int j = 0; j < 9; ++j) {
      rt::Clip& b = add(a, 0, 30 + 75 * j);
      for (int k = 0; k < 10; ++k) add(b, -30 + 7 * k, 8 + 3 * k);
    }
  }
}

void BM_RenderStage(benchmark::State& state) {
  rt::ClipRegistry registry;
  rt::Stage stage(registry);
  auto root = std::make_shared<rt::Clip>();
  stage.set_root(root);
  build_tree(*root);
  rt::Surface surface(480, 800);
  for (auto _ : state) {
    // Wipes the previous pass, or the clips at 0.8 alpha would blend over their own earlier
    // drawing. The wipe is part of the measured time.
    surface.fill(rt::Color::hex(0xffffff));
    rt::render_tree(surface.canvas(), *root);
    benchmark::DoNotOptimize(surface.pixels());
  }
}
BENCHMARK(BM_RenderStage)->Unit(benchmark::kMillisecond);

}  // namespace
