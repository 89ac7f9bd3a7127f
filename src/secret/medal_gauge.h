#pragma once
// The secret panel's medal gauge: 25 slots that light one after another as
// won medals are placed on a secret entry, and the last medal's slot m26.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// _メダルゲージ_all_1058: "stay", "cong" (the congratulation), "cong_stay", "comp_stay".
class MedalGauge : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MedalGauge() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void pick_rest();      // 1
  void congratulated();  // 14, the end of "cong"
  void rest_cong();      // "cong_stay"
  void rest_complete();  // "comp_stay"
};

// memori: the holder of the slots m1 .. m25, with the run's flag next_lvl_ok.
class SlotHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SlotHolder() : rt::Clip(table()) {}
};

// メダル_all_1060, named m1 .. m25: dark, or lit at "on_stay"; "go" places a medal.
class GaugeSlot : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GaugeSlot() : rt::Clip(table()) {}
  // The digits after "m"; 0 for a name without them.
  int number() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void lit_or_dark();  // 1
  void lands();        // 14
  void landed();       // 23
  void end_run(class GameRoot& root, bool level_reached);
};

// m26: the slot of the last medal, from the treasure chest.
class LastSlot : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LastSlot() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// Where slot n (1 to 25) sits in the gauge: two rows, 13 and 12.
rt::Point slot_position(int n);
// Where the last medal's slot m26 sits in the gauge.
rt::Point last_slot_position();

}  // namespace game
