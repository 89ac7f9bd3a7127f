// The window loop on SDL's dummy video driver: it ticks until the game asks to
// quit, turns a click at window pixels into a tap on the clip drawn there, and
// closes on quit.

#include "app/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "support/store_fixtures.h"

namespace app {
namespace {

// A plain square whose colour and place are easy to check. draw and art_bounds name the same
// rectangle, so change them together.
class Pad : public rt::Clip {
 public:
  void draw(rt::Canvas& c) const override {
    c.rect(0, 0, 100, 100);
    c.fill(rt::Color::hex(0x3366cc));
  }
  std::optional<rt::Rect> art_bounds() const override { return rt::Rect{0, 0, 100, 100}; }
};

// Runs the real run_window on a session with a bare stage. As run_window returns only when the
// loop ends, whatever a test does meanwhile has to be planned beforehand with on_tick, and one of
// the steps must end the loop.
class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned. The
    // optional keeps an unset variable apart from an empty one.
    saved_driver_ = was ? std::optional<std::string>(was) : std::nullopt;
    // Has to be in place before run_window starts SDL, which picks its driver from this variable.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    session.stage = std::make_unique<rt::Stage>(session.registry);
    session.stage->set_root(root);
    session.stage->set_frame_rate(500);  // ticks come fast; nothing here waits on them
  }
  void TearDown() override {
    if (saved_driver_) {
      setenv("SDL_VIDEODRIVER", saved_driver_->c_str(), 1);
    } else {
      // The variable was not set before, so it is removed rather than left empty.
      unsetenv("SDL_VIDEODRIVER");
    }
  }

  // Runs fn on the given tick, from inside the window's loop.
  void on_tick(int when, std::function<void()> fn) {
    // An empty plan means that the mover is not there yet. Only the first call adds it, so ticks
    // rises once a tick however many steps are planned. A step must not call on_tick itself, since
    // growing the plan could move it under the loop that walks it.
    if (plan.empty()) {
      session.stage->add_mover(root.get(), [this] {
        ++ticks;
        for (auto& [at, step] : plan)
          if (at == ticks) step();
      });
    }
    plan.emplace_back(when, std::move(fn));
  }

  // run_window makes the window itself, so the test looks it up by SDL's small window ids. Null
  // when none is open, so call this only from a planned step.
  static SDL_Window* the_window() {
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }

  // Takes a stage point through the letterbox to window pixels, the opposite way to WindowInput,
  // so tests can name stage points whatever size the window got.
  static void push_mouse(Uint32 type, rt::Point stage_point) {
    int w = 0, h = 0;
    SDL_GetWindowSize(the_window(), &w, &h);
    rt::Point px = rt::StageFit::for_screen(w, h).matrix().apply(stage_point);
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(px.x);
    e.button.y = int(px.y);
    // SDL copies the event into its queue, so the local may go. It is handled when the loop next
    // polls, not during this call.
    SDL_PushEvent(&e);
  }

  Session session{Options{}};
  std::shared_ptr<rt::Clip> root = std::make_shared<rt::Clip>();
  int ticks = 0;
  std::vector<std::pair<int, std::function<void()>>> plan;

 private:
  std::optional<std::string> saved_driver_;
};

TEST_F(WindowRun, TicksUntilTheGameAsksToQuit) {
  on_tick(5, [this] { session.exit_requested = true; });
  EXPECT_EQ(run_window(session), 0);
  // The loop does not tick again after the request.
  EXPECT_EQ(ticks, 5);
}

// The pad covers 200 to 300 across and 500 to 600 down, so the click at (250, 550) hits its
// middle.
TEST_F(WindowRun, ClickAtWindowPixelsTapsTheClipDrawnThere) {
  auto pad = std::make_shared<Pad>();
  pad->set_position(200, 500);
  root->add_child(pad);
  int clicks = 0;
  pad->on_click([&clicks] { ++clicks; });
  on_tick(2, [] {
    push_mouse(SDL_MOUSEBUTTONDOWN, {250, 550});
    push_mouse(SDL_MOUSEBUTTONUP, {250, 550});
  });
  // The ticks between the click and the request let the loop take the queued events.
  on_tick(6, [this] { session.exit_requested = true; });

  EXPECT_EQ(run_window(session), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowRun, DrawsTheTreeThroughTheLetterbox) {
  auto pad = std::make_shared<Pad>();
  pad->set_position(200, 500);
  root->add_child(pad);
  // band stays zero when the window has no bands, so its check holds then too, while inside must
  // really be read to match the pad's colour.
  uint32_t inside = 0, band = 0;
  on_tick(3, [&] {
    // What the last tick presented: the pad in the stage, black bands around it.
    SDL_Window* w = the_window();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    rt::StageFit fit = rt::StageFit::for_screen(ww, wh);
    rt::Point p = fit.matrix().apply(rt::Point{250, 550});
    SDL_Rect at{int(p.x), int(p.y), 1, 1};
    // One pixel of this format takes four bytes, hence the pitch of 4. The top byte holds no
    // colour and is masked off in the checks.
    SDL_RenderReadPixels(SDL_GetRenderer(w), &at, SDL_PIXELFORMAT_RGB888, &inside, 4);
    SDL_Rect corner{0, 0, 1, 1};
    // Only an offset of at least one whole pixel puts the corner inside a band.
    if (fit.offset_x >= 1 || fit.offset_y >= 1)
      SDL_RenderReadPixels(SDL_GetRenderer(w), &corner, SDL_PIXELFORMAT_RGB888, &band, 4);
    session.exit_requested = true;
  });

  EXPECT_EQ(run_window(session), 0);
  EXPECT_EQ(inside & 0xffffff, 0x3366ccu);
  EXPECT_EQ(band & 0xffffff, 0u);
}

TEST_F(WindowRun, BackKeyAndQuit) {
  int backs = 0;
  session.stage->on_back = [&backs] { ++backs; };
  on_tick(2, [] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  });
  on_tick(4, [] {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  });

  EXPECT_EQ(run_window(session), 0);
  EXPECT_EQ(backs, 1);
  // Closing the window ends the loop by itself with code 0, without the game having asked to quit.
  EXPECT_FALSE(session.exit_requested);
}

TEST_F(WindowRun, NoVideoIsExitCodeTwo) {
  // Replaces the dummy driver from SetUp; TearDown still restores the value from before the test.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_window(session), 2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no display to open a window on"), std::string::npos);
  // Exactly one line break: the failure is told in a single line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// The window shows the stage and the bands as far as the root's letterbox
// offsets reach for the device's screen, nothing parked beyond.
TEST(WindowArea, FollowsTheRootsLetterboxOffsets) {
  struct Case {
    int w, h;
    rt::Rect shown;
  };
  // The rectangles are x, y, width and height in stage units. All three screens have scale 1, so
  // 600 wide leaves 120 spare, 60 on each side, and the area starts at -60. 1000 high leaves 200
  // and starts at -100.
  const Case cases[] = {{480, 800, {0, 0, 480, 800}},
                        {600, 800, {-60, 0, 600, 800}},
                        {480, 1000, {0, -100, 480, 1000}}};
  for (const Case& c : cases) {
    support::TempDir dir;
    Options o;
    o.headless = true;
    o.data_dir = dir.file("data");
    o.server = "http://127.0.0.1:1";
    o.screen_w = c.w, o.screen_h = c.h;
    auto session = make_session(o);
    for (int i = 0; i < 3; ++i) session->stage->tick();
    // The area is a callback that may be unset, so it is checked before the call.
    ASSERT_TRUE(session->window_area);
    EXPECT_EQ(session->window_area(), std::optional<rt::Rect>(c.shown)) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace app
