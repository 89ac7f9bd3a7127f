#pragma once
// The first five medals: the root's holder `medal_shoki5` and its five medals.
// The bone monster's jaw plays the holder from "on" the first time a save
// clears the normal cube; the medal named `m5` steps the jaw, awards the five,
// opens the secret mode and hands the jaw back its scene.

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// メダル_最初の5枚mm_138: rests at "stay"; from "on" the five medals pop out.
class FirstMedalHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FirstMedalHolder();

 private:
  void rest();   // 1
  void chime();  // 9
  void hold();   // 15
};

// メダル_最初の5枚m_139: one medal flying from the jaw into the footer's button.
class FirstMedal : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FirstMedal() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void step_the_jaw();       // 7
  void show_medal_button();  // 17
  void arrived();            // 18

  // The steps of `m5` at its frame 18, in their order.
  void award_first_five();
};

}  // namespace game
