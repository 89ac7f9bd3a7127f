/*
 * Shows or hides the hint band on the secret cube and lists the medals still to be hinted at. The
 * window's first frame looks at the S_medal store and jumps to the hidden or the shown state; its
 * timeline also carries a slide in and a slide out, each ending in one of those states. The panel
 * inside it turns the store into hint_array, the list its cards work from.
 */
#include "secret/hint_window.h"

#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "screens/screen_parts.h"
#include "secret/hint_pictures.h"
#include "secret/medal_names.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;

namespace {
constexpr int kFirstHint = 6, kLastHint = 25;
constexpr double kCardGap = 156;
constexpr rt::Point kEnlargedAt{0, 222};  // over the cube, above the secret panel
// At rest the band spans -236 to 236; shifted by 480 its left edge stands at 244, clear of the
// place it occupied.
constexpr double kSlide = 480;            // in from the right edge, away to it
}  // namespace

// ---- ヒントウインドウall_502 ----------------------------------------------------------

const rt::ClipTable& HintWindow::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kHintWindow;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}, {"on_stay", kOnStay}, {"out", kOut}};
    t.scripts = {
        {1, run(&HintWindow::choose)},
        {kOnStay, run(&HintWindow::shown)},
        {kFrames, run(&HintWindow::hidden)},
    };
    // The panel's span starts at kOn, so a return to "stay" on frame 2 leaves it, and the next
    // showing has a panel with a newly built list.
    t.children = {ChildSpec{"hint_m", medal_cls::kHintPanel, kOn, kFrames}};
    t.motion = {MotionKey{kOn, kSlide}, MotionKey{kOnStay}, MotionKey{kOut},
                MotionKey{kFrames, kSlide}};
    return t;
  }();
  return t;
}

void HintWindow::choose() {
  GameRoot* root = root_of(*this);
  if (!root) return goto_and_stop("stay");
  rt::Store& medal = root->S_medal();
  // With get_medal_i at 24 the window still shows; at 25 it stays hidden. Showing jumps straight
  // to "on_stay", past the slide.
  const bool none_to_hint =
      medal.get("himitsu_lvl") == Value(0) || medal.get("get_medal_i") >= Value(kLastHint);
  goto_and_stop(none_to_hint ? "stay" : "on_stay");
}

// Without this stop the timeline would run on into "out" at frame 15.
void HintWindow::shown() { stop(); }

void HintWindow::hidden() { goto_and_stop("stay"); }

void HintWindow::draw(rt::Canvas& c) const {
  if (current_frame() < kOn) return;
  const rt::Rect& b = kHintBand;
  c.rounded_rect(b.x, b.y, b.w, b.h, 16);
  c.fill(rt::Color::hex(0x2E4A62, 0.92), true);
  c.stroke(palette::kGold, 3);
}

std::optional<rt::Rect> HintWindow::art_bounds() const {
  if (current_frame() < kOn) return std::nullopt;
  return kHintBand;
}

// ---- ヒントウインドウm_503 ----------------------------------------------------------

const rt::ClipTable& HintPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kHintPanel;
    t.scripts = {{1, run(&HintPanel::build_list)}};
    // The cards stand at x -156, 0 and 156, the middle one on the window's own centre.
    for (int i = 0; i < 3; ++i)
      t.children.push_back(
          ChildSpec{"p" + std::to_string(i), medal_cls::kHintCard, 1, 1, {kCardGap * (i - 1), 0}});
    t.children.push_back(
        ChildSpec{"kakudai", medal_cls::kEnlargedHint, 1, 1, {kEnlargedAt.x, kEnlargedAt.y}});
    return t;
  }();
  return t;
}

HintPanel::HintPanel() : rt::Clip(table()) { bind("hint_array", hint_array); }

// Built once, before the cards read it: medals won while it shows do not change it.
void HintPanel::build_list() {
  stop();
  hint_array = Value::list();
  GameRoot* root = root_of(*this);
  auto list = hint_array.as_list();
  for (int n = kFirstHint; n <= kLastHint; ++n) {
    const std::string key = "m" + std::to_string(n);
    // Only a stored 1 counts as won. With m6 and m8 won the list begins h7, h9, h10; with no root
    // nothing is skipped and it holds all twenty. It can also end up with fewer than three
    // entries, or none.
    if (root && root->S_medal().get(key) == Value(1)) continue;
    list->push_back(Value("h" + std::to_string(n)));
  }
}

// ---- the spans in the secret cube ---------------------------------------------------

std::vector<ChildSpec> hint_window_children(const std::vector<std::pair<int, int>>& spans,
                                            rt::Point cube_on_stage) {
  std::vector<ChildSpec> out;
  for (auto [first, last] : spans) {
    ChildSpec s{"hint_w", medal_cls::kHintWindow, first, last};
    // Child positions are relative to the cube, so the cube's stage position is taken off: a cube
    // at (240, 300) gives (0, -188).
    s.at.x = kHintWindowOnStage.x - cube_on_stage.x;
    s.at.y = kHintWindowOnStage.y - cube_on_stage.y;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace game
