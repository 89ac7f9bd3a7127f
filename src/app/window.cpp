/*
 * Runs the game in a desktop window. run_window opens SDL's video, a window and a renderer, then
 * loops: it takes events until the next tick is due, ticks the stage and draws it. Events go
 * through WindowInput::handle, which turns them into stage input by way of sinks bound to the
 * stage. Mouse positions depend on the last set_size, so the loop calls that before it handles
 * events. The loop ends when handle returns false or the session's exit_requested is set.
 */
#include "app/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/clip.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace app {

// WindowInput

WindowInput::WindowInput(Sinks sinks) : sinks_(std::move(sinks)) {}

// A window 480 units wide with 960 pixels gives a factor of 2, so a click at x = 100 is looked up
// at pixel 200. A window size of zero gives a factor of 1 instead of a division by zero.
void WindowInput::set_size(int window_w, int window_h, int pixels_w, int pixels_h) {
  fit_ = rt::StageFit::for_screen(pixels_w, pixels_h);
  px_per_unit_x_ = window_w > 0 ? double(pixels_w) / window_w : 1;
  px_per_unit_y_ = window_h > 0 ? double(pixels_h) / window_h : 1;
}

// Units become pixels first, because fit_ was built for the size in pixels.
rt::Point WindowInput::to_stage(int x, int y) const {
  return fit_.to_stage({x * px_per_unit_x_, y * px_per_unit_y_});
}

// Only SDL_QUIT returns false; events with no use here are dropped and return true.
bool WindowInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      // A release lost to another window would leave the stage's press open.
      if (pressed_) sinks_.post({rt::InputKind::kRelease, pressed_at_});
      pressed_ = true;
      pressed_at_ = to_stage(e.button.x, e.button.y);
      sinks_.post({rt::InputKind::kPress, pressed_at_});
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only while a press is open, so the stage gets none without a press before
      // it.
      if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      pressed_ = false;
      sinks_.post({rt::InputKind::kRelease, to_stage(e.button.x, e.button.y)});
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // The focused field has first call on Backspace, and only without one does the key mean
      // back. This comes before the repeat check, so holding the key down goes on deleting text.
      if (key == SDLK_BACKSPACE && sinks_.field_backspace()) break;
      // A held back key is one back press, not many.
      if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) && !e.key.repeat)
        sinks_.post({rt::InputKind::kBack, {}});
      break;
    }
    case SDL_TEXTINPUT:
      sinks_.type_text(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // active_ starts true and changes only here, so the focus event of a newly opened window
      // posts nothing, and neither does a repeated event of the same kind.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && active_) {
        active_ = false;
        sinks_.post({rt::InputKind::kDeactivate, {}});
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !active_) {
        active_ = true;
        sinks_.post({rt::InputKind::kActivate, {}});
      }
      break;
    default:
      break;
  }
  return true;
}

// A limit of zero or less means no limit. For a 480 x 800 screen in a 1000 x 600 area, k is the
// smaller of 2.08 and 0.75, which gives 360 x 600.
WindowSize fit_window(int screen_w, int screen_h, int max_w, int max_h) {
  WindowSize size{std::max(screen_w, 1), std::max(screen_h, 1)};
  if (max_w <= 0 || max_h <= 0 || (size.w <= max_w && size.h <= max_h)) return size;
  const double k = std::min(double(max_w) / size.w, double(max_h) / size.h);
  // The cast rounds down, so the result stays within the limits; the lower bound of 1 keeps a very
  // thin side from becoming 0.
  return {std::max(1, int(size.w * k)), std::max(1, int(size.h * k))};
}

// run_window

namespace {

// One deleter with an overload for each SDL type, so Owned picks the matching destroy call by the
// pointer's type.
struct WindowRelease {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
template <class T>
using Owned = std::unique_ptr<T, WindowRelease>;

// SDL's video for the life of the window; audio is not ours to start or end.
struct VideoSubsystem {
  // Records whether the start worked, so the destructor gives back only what was taken.
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~VideoSubsystem() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Room left on the display for the window's frame and the desktop's panels.
constexpr double kDisplayShare = 0.92;

// The first fit only tells whether the wanted size goes into the usable area. If it does, it is
// kept whole; if not, the fit is made again with 92% of the area. So 480 x 800 on a usable 1366 x
// 768 comes out at about 423 x 706. With the bounds unknown, the wanted size is used without a
// limit.
WindowSize initial_size(const Options& o) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return fit_window(o.screen_w, o.screen_h, 0, 0);
  WindowSize fits = fit_window(o.screen_w, o.screen_h, usable.w, usable.h);
  if (fits == WindowSize{std::max(o.screen_w, 1), std::max(o.screen_h, 1)}) return fits;
  return fit_window(o.screen_w, o.screen_h, int(usable.w * kDisplayShare),
                    int(usable.h * kDisplayShare));
}

// The picture of the stage, re-made when the window's pixel size changes.
class Frame {
 public:
  // The renderer is borrowed and must outlive the frame, since destroying a renderer also frees
  // its textures.
  explicit Frame(SDL_Renderer* r) : renderer_(r) {}

  // Renders the tree into surface_ in memory, then copies that to the texture and shows it. False
  // means the texture could not be made; texture_ is then empty, so the next call tries again.
  bool draw(const rt::Clip* root, int w, int h, const std::optional<rt::Rect>& shown) {
    if (!texture_ || !surface_ || surface_->width() != w || surface_->height() != h) {
      texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, w, h));
      if (!texture_) {
        rt::trace(std::string("window: cannot make the frame texture: ") + SDL_GetError());
        return false;
      }
      surface_ = std::make_unique<rt::Surface>(w, h);
    }
    if (root) {
      rt::render_window(*surface_, *root, shown);
    } else {
      surface_->fill(rt::Color::hex(0x000000));
    }
    // The pixels are handed over unconverted, so the surface's layout must match the texture's
    // ARGB8888.
    SDL_UpdateTexture(texture_.get(), nullptr, surface_->pixels(), surface_->stride());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
  }

 private:
  SDL_Renderer* renderer_;
  Owned<SDL_Texture> texture_;
  std::unique_ptr<rt::Surface> surface_;
};

double seconds_now() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Ticks are paced by real time; after a stall (a dragged window, a slow
// frame) the clock starts afresh instead of running the missed ticks at once.
constexpr double kMaxLag = 0.25;

// A rate that is below 1 or not finite counts as 1, so the interval is never longer than a second
// and never zero or negative for such a rate.
double tick_interval(const rt::Stage& stage) {
  const double rate = stage.frame_rate();
  return 1.0 / (std::isfinite(rate) && rate >= 1 ? rate : 1.0);
}

}  // namespace

// With no display SDL falls back to a driver that shows nothing, and a window
// nobody sees would run until killed. Such a driver is taken only when asked for.
bool invisible_driver_not_asked_for() {
  // With SDL_VIDEODRIVER unset, "offscreen" gives true and the window is refused; with it set to
  // "dummy" and that driver running, the result is false.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
    return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || std::strcmp(asked, driver) != 0;
}

constexpr const char* kNoDisplay =
    "quorrel: no display to open a window on (is DISPLAY set?); --headless runs without one";

int run_window(Session& s) {
  // The order of these locals matters: they are destroyed in reverse, so the frame's texture goes
  // before the renderer, the renderer before the window, and SDL's video last.
  VideoSubsystem video;
  if (!video.ok) {
    std::fprintf(stderr, "%s: %s\n", kNoDisplay, SDL_GetError());
    return 2;
  }
  if (invisible_driver_not_asked_for()) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 2;
  }
  const WindowSize size = initial_size(s.options);
  Owned<SDL_Window> window(SDL_CreateWindow("quorrel", SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                            SDL_WINDOW_RESIZABLE));
  if (!window) {
    std::fprintf(stderr, "quorrel: cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
  // Falls back to SDL's software renderer when the default choice fails.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::fprintf(stderr, "quorrel: cannot draw in the window: %s\n", SDL_GetError());
    return 2;
  }

  rt::Stage& stage = *s.stage;
  WindowInput input({
      .post = [&stage](const rt::InputEvent& e) { stage.post(e); },
      .type_text = [&stage](const std::string& utf8) { stage.type_text(utf8); },
      .field_backspace =
          [&stage] {
            // The cast gives null when nothing has focus or the focused clip is not an input
            // field; the false returned then lets handle treat the key as back.
            auto* field = dynamic_cast<rt::InputField*>(stage.focused());
            if (field) field->backspace();
            return field != nullptr;
          },
  });
  Frame frame(renderer.get());
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();

  // Starting at the present time makes the first tick due at once.
  double next_tick = seconds_now();
  bool open = true;
  while (open && !s.exit_requested) {
    // Sizes are read afresh on each pass, so a resize reaches both the mouse mapping and the next
    // picture.
    int win_w = 0, win_h = 0, px_w = 0, px_h = 0;
    SDL_GetWindowSize(window.get(), &win_w, &win_h);
    if (SDL_GetRendererOutputSize(renderer.get(), &px_w, &px_h) != 0) px_w = win_w, px_h = win_h;
    input.set_size(win_w, win_h, px_w, px_h);

    double now = seconds_now();
    SDL_Event e;
    if (now < next_tick) {
      // Rounded up, so the wait does not end just short of the tick: 12.3 ms becomes 13. At least
      // 1 ms keeps the loop from spinning.
      const int wait_ms = std::max(1, int(std::ceil((next_tick - now) * 1000)));
      if (SDL_WaitEventTimeout(&e, wait_ms)) open = input.handle(e);
    }
    while (open && SDL_PollEvent(&e)) open = input.handle(e);
    if (!open || s.exit_requested) break;

    now = seconds_now();
    // An event can end the wait early; the next pass waits for the rest.
    if (now < next_tick) continue;
    stage.tick();
    if (s.exit_requested) break;
    frame.draw(stage.root(), px_w, px_h, s.window_area ? s.window_area() : std::nullopt);
    // The next tick is counted from the planned time, not from now, so small delays are made up.
    // At 30 ticks a second, being 0.1 s late leaves a lag of 0.067 s and the next tick follows at
    // once; being 0.4 s late leaves 0.367 s, over the limit, and the clock restarts.
    next_tick += tick_interval(stage);
    if (now - next_tick > kMaxLag) next_tick = now + tick_interval(stage);
  }
  SDL_StopTextInput();
  return 0;
}

}  // namespace app
