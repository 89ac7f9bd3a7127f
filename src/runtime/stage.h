#pragma once
// The stage: the root clip, the frame clock and its tick, code-made clips,
// per-frame movers, queued input and the root-level events.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip_ref.h"
#include "runtime/clip_registry.h"
#include "runtime/geometry.h"
#include "runtime/random.h"

namespace rt {

class Clip;
class TextField;

constexpr double kStageWidth = 480;
constexpr double kStageHeight = 800;

enum class InputKind { kPress, kRelease, kBack, kDeactivate, kActivate };

struct InputEvent {
  InputKind kind;
  Point at;  // stage coordinates, for press and release
};

class Stage {
 public:
  explicit Stage(ClipRegistry& registry, uint64_t seed = 1);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The root clip; its frame 1 runs when it is set.
  void set_root(std::shared_ptr<Clip> root);
  Clip* root() const { return root_.get(); }

  // A registered class on its frame 1, playing, with no script run yet.
  std::shared_ptr<Clip> make_clip(const std::string& class_name);
  ClipRegistry& registry() { return registry_; }
  Random& random() { return random_; }

  // Frame clock.
  void set_frame_rate(double fps);
  double frame_rate() const { return rate_; }
  uint64_t tick_count() const { return tick_; }
  double clock_seconds() const { return clock_; }
  void tick();

  // Per-frame movers; the same clip and tag twice keeps one.
  void add_mover(Clip* clip, std::function<void()> fn, const std::string& tag = {});
  void remove_mover(Clip* clip, const std::string& tag = {});

  // Input, delivered at the start of the next tick in arrival order.
  void post(InputEvent e) { input_.push_back(e); }
  void post_tap(Point at);
  // The front-most clip that takes a touch at a stage point.
  Clip* hit_test(Point at) const;
  // Root-level events.
  std::function<void()> on_back, on_deactivate, on_activate;
  // The input field that takes typed text.
  void focus(TextField* field);
  TextField* focused() const;
  void type_text(const std::string& text);

  // Step 2 of the tick: finished network requests are delivered from these.
  void add_network_pump(std::function<void()> pump) { pumps_.push_back(std::move(pump)); }
  // Sounds named by frame tables go here.
  std::function<void(const std::string& label)> on_sound;

  // Destroyed clips are kept until the end of the tick, so walks hold plain pointers.
  void bury(std::shared_ptr<Clip> c) { graveyard_.push_back(std::move(c)); }
  void collect() { graveyard_.clear(); }
  // Counts frame-table rule breaks found while running (see Clip::jump).
  int table_faults = 0;

 private:
  void deliver_input();
  void run_movers();
  void advance();
  void press(Point at);
  void release(Point at);

  struct Mover {
    ClipRef clip;
    std::string tag;
    std::function<void()> fn;
    bool removed = false;
  };
  struct WalkEntry {
    Clip* clip;
    bool was_playing;
  };

  ClipRegistry& registry_;
  Random random_;
  std::shared_ptr<Clip> root_;
  double rate_ = 21;
  uint64_t tick_ = 0;
  double clock_ = 0;
  uint64_t name_counter_ = 0;
  std::vector<Mover> movers_;
  std::deque<InputEvent> input_;
  ClipRef press_target_;
  ClipRef focus_;
  std::vector<std::function<void()>> pumps_;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<WalkEntry> walk_;
};

}  // namespace rt
