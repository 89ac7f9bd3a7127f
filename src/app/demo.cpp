/*
 * Builds a small clip tree from static clip tables and registers a maker for each class name those
 * tables use. make_demo_root gets the root from the stage; the root's frame 1 script then hooks
 * the stage's callbacks, arms the buttons and fills the tray. Clicks and ticks end up in plain
 * counter fields, which are bound to names so that they can be read as clip variables. Handlers
 * find other clips through child() by instance name, so the names in the tables and in the
 * handlers must agree.
 */
#include "app/demo.h"

#include "runtime/canvas.h"
#include "runtime/text_field.h"

namespace app {
namespace {

const rt::Color kButtonBlue = rt::Color::hex(0x3a7bd5);
const rt::Color kWalkerOrange = rt::Color::hex(0xf08a24);
const rt::Color kBoxGreen = rt::Color::hex(0x4caf50);
const rt::Color kShade = rt::Color::hex(0x000000, 0.5);
const rt::Color kInk = rt::Color::hex(0x223344);
// Centred on the clip's origin, so a placement gives the button's centre: at(240, 240) covers x
// 160 to 320 and y 210 to 270.
constexpr rt::Rect kButtonArt{-80, -30, 160, 60};
constexpr rt::Rect kBoxArt{-25, -25, 50, 50};

rt::ClipTable table_of(std::string class_name, int frames = 1) {
  rt::ClipTable t;
  t.class_name = std::move(class_name);
  t.frames = frames;
  return t;
}

rt::Placement at(double x, double y) {
  rt::Placement p;
  p.x = x, p.y = y;
  return p;
}

rt::Placement hidden() {
  rt::Placement p;
  p.visible = false;
  return p;
}

// Every button is this one class; its parent arms what it does.
class Button : public rt::Clip {
 public:
  // The table is built on the first call and then shared by every Button; being static, it
  // outlives the clips that are constructed from it.
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = table_of("demo_button");
    return t;
  }
  Button() : Clip(table()) {}
  void draw(rt::Canvas& c) const override {
    c.rounded_rect(kButtonArt.x, kButtonArt.y, kButtonArt.w, kButtonArt.h, 12);
    c.fill(kButtonBlue);
  }
  std::optional<rt::Rect> art_bounds() const override { return kButtonArt; }
};

class Box : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = table_of("demo_box");
    return t;
  }
  Box() : Clip(table()) {}
  void draw(rt::Canvas& c) const override {
    c.rect(kBoxArt.x, kBoxArt.y, kBoxArt.w, kBoxArt.h);
    c.fill(kBoxGreen);
  }
  std::optional<rt::Rect> art_bounds() const override { return kBoxArt; }
};

// Covers the whole stage and has no handler: it takes every tap behind the dialog.
class Backdrop : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = table_of("demo_backdrop");
    return t;
  }
  Backdrop() : Clip(table()) {}
  void draw(rt::Canvas& c) const override {
    c.rect(0, 0, rt::kStageWidth, rt::kStageHeight);
    c.fill(kShade);
  }
  std::optional<rt::Rect> art_bounds() const override {
    return rt::Rect{0, 0, rt::kStageWidth, rt::kStageHeight};
  }
};

// A ball that rolls right over frames 2-10, then rests on "idle" again.
class Walker : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    // One walk: the click handler plays from frame 2, frame 6 adds a step, and frame 10 goes back
    // to 1, whose script stops. A click during frames 2 to 5 starts over before the step is
    // counted, so two clicks can give one step.
    static const rt::ClipTable t = [] {
      auto t = table_of("demo_walker", 10);
      t.labels = {{"idle", 1}, {"walk", 2}};
      t.scripts = {{1, rt::run(&Walker::rest)},
                   {6, rt::run(&Walker::count_step)},
                   {10, rt::run(&Walker::back_to_idle)}};
      t.sounds = {{2, "step"}};
      return t;
    }();
    return t;
  }
  // Members are initialised before the constructor body runs, so steps_ is already 0 when it is
  // bound.
  Walker() : Clip(table()) { bind("steps", steps_); }
  void draw(rt::Canvas& c) const override {
    c.circle(ball_x(), 0, 20);
    c.fill(kWalkerOrange);
  }
  std::optional<rt::Rect> art_bounds() const override {
    return rt::Rect{ball_x() - 20, -20, 40, 40};
  }

 private:
  // Frame 1 gives 0 and frame 10 gives 108. draw and art_bounds both use this, so the area that
  // takes taps moves with the ball.
  double ball_x() const { return (current_frame() - 1) * 12.0; }
  void rest() { stop(); }
  void count_step() { ++steps_; }
  void back_to_idle() { goto_and_stop(std::string_view("idle")); }

  int32_t steps_ = 0;
};

class Dialog : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      auto t = table_of("demo_dialog");
      // Later entries lie in front: the backdrop comes before ok_btn so that it does not take the
      // button's taps, and the root lists the dialog last for the same reason.
      t.children = {{"backdrop", "demo_backdrop", 1, 1, {}},
                    {"ok_btn", "demo_button", 1, 1, at(240, 300)}};
      t.scripts = {{1, rt::run(&Dialog::arm_ok)}};
      return t;
    }();
    return t;
  }
  Dialog() : Clip(table()) {}

 private:
  void arm_ok() {
    // Hiding leaves the dialog in the tree with its handler armed, so help_btn can show the same
    // clip again.
    if (rt::Clip* ok = child("ok_btn").get()) ok->on_click([this] { set_visible(false); });
  }
};

class DemoRoot : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      auto t = table_of("demo_root", 2);
      t.labels = {{"boot", 1}, {"title", 2}};
      t.scripts = {{1, rt::run(&DemoRoot::boot)}, {2, rt::run(&DemoRoot::hold_title)}};
      // Each child spans both frames, so the clips armed by boot on frame 1 are still the ones on
      // stage when the root rests on frame 2.
      t.children = {{"title_text", "demo_title", 1, 2, {}},
                    {"name_field", "demo_name_field", 1, 2, at(90, 120)},
                    {"start_btn", "demo_button", 1, 2, at(240, 240)},
                    {"walker", "demo_walker", 1, 2, at(100, 330)},
                    {"under_btn", "demo_button", 1, 2, at(240, 440)},
                    {"help_btn", "demo_button", 1, 2, at(130, 560)},
                    {"quit_btn", "demo_button", 1, 2, at(350, 560)},
                    {"tray", "demo_tray", 1, 2, at(240, 700)},
                    {"dialog", "demo_dialog", 1, 2, hidden()}};
      return t;
    }();
    return t;
  }
  DemoRoot() : Clip(table()) {
    bind("counter", counter_);
    bind("clicks", clicks_);
    bind("presses", presses_);
    bind("under_clicks", under_clicks_);
    bind("back_count", back_count_);
    bind("active", active_);
  }
  // May be empty; the quit button checks it at the time of the click.
  std::function<void()> on_quit;

 private:
  void boot() {
    rt::Stage* st = stage();
    if (!st) return;
    st->add_mover(this, [this] { ++counter_; });
    // The stage outlives a root that the game's replaces; reach it weakly.
    rt::ClipRef me(this);
    // Wraps a function on the root as a callback without arguments. The root is looked up again at
    // each call, and once it is gone the callback does nothing.
    auto with_root = [me](auto fn) {
      return [me, fn] {
        if (auto* r = rt::as<DemoRoot>(me.get())) fn(*r);
      };
    };
    // Plain assignments: each replaces whatever callback the stage held before.
    st->on_back = with_root([](DemoRoot& r) { ++r.back_count_; });
    st->on_deactivate = with_root([](DemoRoot& r) { r.active_ = 0; });
    st->on_activate = with_root([](DemoRoot& r) { r.active_ = 1; });
    arm_buttons();
    fill_tray(*st);
  }
  // Resting here also keeps the playhead from coming back to frame 1, where boot would add a
  // second mover and count each tick twice.
  void hold_title() { stop(); }

  // A child that is missing is skipped and the others are still armed. A full tap on start_btn
  // raises both presses_ and clicks_; a press released elsewhere raises presses_ alone.
  void arm_buttons() {
    if (rt::Clip* start = child("start_btn").get()) {
      start->on_press([this] { ++presses_; });
      start->on_click([this] {
        ++clicks_;
        child("walker").goto_and_play("walk");
      });
    }
    if (rt::Clip* under = child("under_btn").get()) under->on_click([this] { ++under_clicks_; });
    if (rt::Clip* help = child("help_btn").get()) {
      help->on_click([this] { child("dialog").set_visible(true); });
    }
    if (rt::Clip* quit = child("quit_btn").get()) {
      quit->on_click([this] {
        if (on_quit) on_quit();
      });
    }
  }

  // Two boxes without instance names of their own; only the back one holds a knob.
  void fill_tray(rt::Stage& st) {
    rt::Clip* tray = child("tray").get();
    auto back = st.make_clip("demo_box"), front = st.make_clip("demo_box");
    auto knob = st.make_clip("demo_box");
    // All or nothing: nothing has been attached yet, so a missing clip leaves the tray empty
    // rather than half filled.
    if (!tray || !back || !front || !knob) return;
    back->set("which", "back");
    back->set_x(-60);
    knob->set_name("knob");
    knob->set("id", 7);
    knob->set_scale(0.5, 0.5);
    back->add_child(knob);
    front->set("which", "front");
    front->set_x(60);
    // The back box goes in first. The driver's wildcard tries children from last to first, so a
    // search for the knob meets the front box, finds none there and has to go on to this one.
    tray->add_child(back);
    tray->add_child(front);
  }

  // Unsigned, so it wraps to 0 after 4294967295 ticks.
  uint32_t counter_ = 0;
  int32_t clicks_ = 0, presses_ = 0, under_clicks_ = 0, back_count_ = 0, active_ = 1;
};

// The tray is a plain Clip without a class of its own, so its table lives in a function.
const rt::ClipTable& tray_table() {
  static const rt::ClipTable t = table_of("demo_tray");
  return t;
}

}  // namespace

// Classes with a static table() register by type; the others pass a name and a maker. A name given
// here must match the class name used in the children tables.
void register_demo_classes(rt::ClipRegistry& registry) {
  registry.add<DemoRoot>();
  registry.add<Button>();
  registry.add<Box>();
  registry.add<Backdrop>();
  registry.add<Walker>();
  registry.add<Dialog>();
  registry.add("demo_tray", [] { return std::make_shared<rt::Clip>(tray_table()); });
  registry.add("demo_title", [] {
    rt::TextStyle style;
    style.size = 36, style.color = kInk, style.align = rt::Align::kCenter, style.bold = true;
    return std::make_shared<rt::TextField>("quorrel", rt::Rect{0, 30, rt::kStageWidth, 50}, style);
  });
  registry.add("demo_name_field", [] {
    auto field = std::make_shared<rt::InputField>("a-zA-Z0-9", 12);
    // Placed at(90, 120), this box covers x 90 to 390 and y 120 to 164, which gives the driver a
    // centre to tap.
    field->set_box({0, 0, 300, 44});
    return field;
  });
}

std::shared_ptr<rt::Clip> make_demo_root(rt::Stage& stage, std::function<void()> on_quit) {
  auto root = stage.make_clip("demo_root");
  // If the stage made something other than a DemoRoot, on_quit is dropped and the clip is returned
  // as it came.
  if (auto* demo = rt::as<DemoRoot>(root.get())) {
    demo->set_name("root");
    demo->on_quit = std::move(on_quit);
  }
  return root;
}

}  // namespace app
