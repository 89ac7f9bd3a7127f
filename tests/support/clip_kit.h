#pragma once
// Builds clip classes from tables written inside a test, on a stage of its own.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace testkit {

// A clip with a filled rectangle as its art, so it has a hit shape.
class BoxClip : public rt::Clip {
 public:
  explicit BoxClip(const rt::ClipTable& t, rt::Rect box) : rt::Clip(t), box_(box) {}
  std::optional<rt::Rect> art_bounds() const override {
    if (box_.w <= 0 || box_.h <= 0) return std::nullopt;
    return box_;
  }

 private:
  rt::Rect box_;
};

class ClipKit {
  std::deque<rt::ClipTable> tables_;  // first, so it outlives every clip

 public:
  explicit ClipKit(uint64_t seed = 1) : stage(registry, seed) {}

  // Registers a class; the table lives as long as the kit. box: the art of every instance.
  rt::ClipTable& define(const std::string& name, int frames, rt::Rect box = {}) {
    auto& t = tables_.emplace_back();
    t.class_name = name;
    t.frames = frames;
    registry.add(name, [&t, box] { return std::make_shared<BoxClip>(t, box); });
    return t;
  }
  std::shared_ptr<rt::Clip> make(const std::string& name) { return stage.make_clip(name); }
  // Makes the class the stage root (its frame 1 runs).
  rt::Clip* root(const std::string& name) {
    stage.set_root(make(name));
    return stage.root();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }

  rt::ClipRegistry registry;
  rt::Stage stage;
  std::vector<std::string> log;
};

}  // namespace testkit
