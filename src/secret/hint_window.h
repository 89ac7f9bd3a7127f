#pragma once
// The hint window of the secret mode, `hint_w` of the secret cube: up to three
// hint cards, one for each of the three lowest-numbered hidden medals not yet
// won, and the enlarged picture of an opened card.

#include <optional>
#include <utility>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

// Where the window stands on the stage: a band under the score bar, above the
// secret cube's top face, so it hides none of the cube's floors.
inline constexpr rt::Point kHintWindowOnStage{240, 112};
// The band the cards sit in, in the window's units.
inline constexpr rt::Rect kHintBand{-236, -46, 472, 92};

// ヒントウインドウall_502: "stay" hidden, "on" slides in and ends on "on_stay",
// "out" slides away and ends on "stay". Its panel `hint_m` exists while shown.
class HintWindow : public rt::Clip {
 public:
  static constexpr int kStay = 2, kOn = 3, kOnStay = 14, kOut = 15, kFrames = 35;
  static const rt::ClipTable& table();
  HintWindow() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void choose();  // 1
  void shown();   // 14, the end of "on"
  void hidden();  // 35, the end of "out"
};

// ヒントウインドウm_503: builds `hint_array` once, when made; holds the cards
// p0 .. p2 and the enlarged picture `kakudai`.
class HintPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HintPanel();

 private:
  void build_list();  // 1
  rt::Value hint_array;
};

// パネル_504, the cards p0 .. p2: "stay" closed, "hiraku" open, "non" no card.
class HintCard : public rt::Clip {
 public:
  static constexpr int kStay = 5, kHiraku = 14, kNon = 16, kFrames = 16;
  static const rt::ClipTable& table();
  HintCard();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void take_entry();   // 1
  void arm_open();     // 5
  void arm_enlarge();  // 14
  void open_click();
  void enlarge_click();
  rt::Value kataban;
};

// 絵_拡大m_507, the panel's `kakudai`: "stay" hidden, "on" grows, shows the
// picture of its `kataban` on frame 9 and offers its close button on 13.
class EnlargedHint : public rt::Clip {
 public:
  static constexpr int kStay = 2, kOn = 3, kPicture = 9, kFrames = 13;
  static const rt::ClipTable& table();
  EnlargedHint();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();       // 1
  void arm_close();  // 13
  void close_click();
  rt::Value kataban;
};

// The secret cube's timeline child `hint_w`, one per span of the cube's frames,
// placed so that the window lands on kHintWindowOnStage with the cube at
// cube_on_stage.
std::vector<rt::ChildSpec> hint_window_children(const std::vector<std::pair<int, int>>& spans,
                                                rt::Point cube_on_stage);

void register_hint_clips(rt::ClipRegistry& r);

}  // namespace game
