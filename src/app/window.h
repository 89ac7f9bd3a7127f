#pragma once
// The desktop window: SDL2 events mapped to the stage's input, the tree drawn
// through the letterbox each tick. run_window itself is declared in session.h.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <functional>
#include <string>

#include "app/session.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace app {

// Turns window events into stage input. The sinks are the stage's in the app
// and recorders in tests.
class WindowInput {
 public:
  struct Sinks {
    std::function<void(const rt::InputEvent&)> post;
    std::function<void(const std::string& utf8)> type_text;
    // Backspace into the focused input field; false when no field has focus.
    std::function<bool()> field_backspace;
  };

  explicit WindowInput(Sinks sinks);

  // Mouse coordinates come in window units; the tree is drawn at pixels_w x
  // pixels_h (they differ on high-density displays).
  void set_size(int window_w, int window_h, int pixels_w, int pixels_h);
  // Handles one event; false when the window should close.
  bool handle(const SDL_Event& e);

 private:
  rt::Point to_stage(int x, int y) const;

  Sinks sinks_;
  rt::StageFit fit_;
  double px_per_unit_x_ = 1, px_per_unit_y_ = 1;
  bool pressed_ = false;
  rt::Point pressed_at_;
  bool active_ = true;
};

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};
// The screen size scaled down, aspect kept, to fit a display area of
// max_w x max_h (left as it is when it fits already).
WindowSize fit_window(int screen_w, int screen_h, int max_w, int max_h);

}  // namespace app
