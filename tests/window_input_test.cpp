// The window's events as stage input: mouse to touch through the letterbox,
// keys to the back key or the focused field, focus to (de)activation.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "app/window.h"

namespace app {
namespace {

using rt::InputKind;

// Fixture that puts a WindowInput in front of plain recorders. Each test gets a new one, so the
// button and focus state that WindowInput keeps between events never carries over from one test to
// the next.
class WindowInputTest : public ::testing::Test {
 protected:
  // The callbacks capture this and write to the members below, so input is declared last: it is
  // built after the recorders and destroyed before them.
  WindowInputTest()
      : input({
            .post = [this](const rt::InputEvent& e) { events.push_back(e); },
            .type_text = [this](const std::string& t) { typed += t; },
            .field_backspace =
                [this] {
                  // Adding the bool counts only the calls that find a focused field. The returned
                  // value tells input whether the field took the key; on false an unfocused
                  // Backspace becomes the back key.
                  backspaces += field_focused;
                  return field_focused;
                },
        }) {
    // Window units and pixels are the same size here, so a mouse position is already in pixels.
    input.set_size(1080, 1920, 1080, 1920);
  }

  static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  std::vector<InputKind> kinds() const {
    std::vector<InputKind> k;
    for (auto& e : events) k.push_back(e.kind);
    return k;
  }

  std::vector<rt::InputEvent> events;
  std::string typed;
  bool field_focused = false;
  int backspaces = 0;
  WindowInput input;
};

// The 480 x 800 stage fits by the smaller of 1080/480 = 2.25 and 1920/800 = 2.4. It is then 1800
// pixels high, which leaves 60 above and below. So (540, 960) maps to 540/2.25 = 240 and (960 -
// 60)/2.25 = 400.
TEST_F(WindowInputTest, MouseButtonsBecomePressAndReleaseAtStagePoints) {
  // 1080 x 1920: scale 2.25, the stage starts 60 pixels down.
  EXPECT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, 540, 960)));
  EXPECT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONUP, 0, 60)));

  ASSERT_EQ(kinds(), (std::vector{InputKind::kPress, InputKind::kRelease}));
  EXPECT_EQ(events[0].at, (rt::Point{240, 400}));
  EXPECT_EQ(events[1].at, (rt::Point{0, 0}));
}

TEST_F(WindowInputTest, DenseDisplaysMapWindowUnitsToPixels) {
  // Half as many units as pixels each way: (270, 480) doubles to pixel (540, 960) before the
  // letterbox is undone, giving the same stage point as above.
  input.set_size(540, 960, 1080, 1920);
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at, (rt::Point{240, 400}));
}

// Six events give two pairs. The first release has no press and is dropped, the second press first
// closes the open one, the right button is ignored, and the two last releases yield only one
// between them.
TEST_F(WindowInputTest, PressesAndReleasesStayPaired) {
  input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 100));  // its press was elsewhere
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 540, 960));
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));  // the release went missing
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
  input.handle(mouse(SDL_MOUSEBUTTONUP, -50, 3000));  // outside the window
  input.handle(mouse(SDL_MOUSEBUTTONUP, 100, 100));

  EXPECT_EQ(kinds(), (std::vector{InputKind::kPress, InputKind::kRelease, InputKind::kPress,
                                  InputKind::kRelease}));
  // The release made up for the missing one carries the point of the press it closes, not that of
  // the new press.
  EXPECT_EQ(events[1].at, (rt::Point{240, 400}));
}

// One key event with the focus at that time, and the number of back events and field deletions it
// must cause.
struct KeyCase {
  SDL_Keycode sym;
  bool repeat;
  bool field_focused;
  int backs;
  int backspaces;
};

TEST_F(WindowInputTest, KeysGoToTheBackKeyOrTheFocusedField) {
  // Escape is the back key with or without a focused field, but its repeats are dropped. Backspace
  // deletes in a focused field, repeats included, and is the back key otherwise, again only on the
  // first press.
  const KeyCase cases[] = {
      {SDLK_ESCAPE, false, false, 1, 0},   {SDLK_ESCAPE, true, false, 0, 0},
      {SDLK_ESCAPE, false, true, 1, 0},    {SDLK_BACKSPACE, false, false, 1, 0},
      {SDLK_BACKSPACE, true, false, 0, 0}, {SDLK_BACKSPACE, false, true, 0, 1},
      {SDLK_BACKSPACE, true, true, 0, 1},  {SDLK_a, false, false, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << SDL_GetKeyName(c.sym) << " repeat " << c.repeat
                                      << " focused " << c.field_focused);
    // One input serves every row, so the recorders are emptied to keep each row's counts its own.
    events.clear();
    backspaces = 0;
    field_focused = c.field_focused;
    // Even a key that does nothing returns true, since false would close the window.
    EXPECT_TRUE(input.handle(key(c.sym, c.repeat)));
    EXPECT_EQ(events.size(), size_t(c.backs));
    for (auto& e : events) EXPECT_EQ(e.kind, InputKind::kBack);
    EXPECT_EQ(backspaces, c.backspaces);
  }
}

TEST_F(WindowInputTest, TextInputIsTyped) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The text is four bytes in UTF-8, one for the digit and three for the kana, so this also shows
  // that multi-byte input arrives whole.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "7ペ");
  input.handle(e);
  EXPECT_EQ(typed, "7ペ");
}

// Input starts out active, so the first gain says nothing, and the second loss in a row is
// dropped.
TEST_F(WindowInputTest, FocusChangesBecomeDeactivateAndActivateOnce) {
  input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active
  input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(kinds(), (std::vector{InputKind::kDeactivate, InputKind::kActivate}));
}

TEST_F(WindowInputTest, QuitClosesTheWindow) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  EXPECT_FALSE(input.handle(e));
}

TEST(FitWindow, ScalesDownToTheDisplayWithTheAspectKept) {
  // A size that fits is kept. 1080 x 1920 on a display 1080 high shrinks by 0.5625, and the width
  // of 607.5 is cut to 607. An unknown display size of zero leaves the size alone, and an empty
  // window is raised to 1 x 1.
  EXPECT_EQ(fit_window(480, 800, 1920, 1080), (WindowSize{480, 800}));
  EXPECT_EQ(fit_window(1080, 1920, 1920, 1080), (WindowSize{607, 1080}));
  EXPECT_EQ(fit_window(1080, 1920, 0, 0), (WindowSize{1080, 1920}));
  EXPECT_EQ(fit_window(0, 0, 100, 100), (WindowSize{1, 1}));
}

}  // namespace
}  // namespace app
