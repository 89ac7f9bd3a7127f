#pragma once
// The ground clips `chijo00` .. `chijo03` (地上ｍ_396): four instances playing
// different stretches of one long timeline, the hobbit's work on the ground
// of the dug cube. They rest at "non" between stretches; the world's own
// timeline, the bridge seed and each other start them, and they hand the
// hobbit's turn back by stepping the world back, playing it, or playing
// another ground.

#include <optional>

#include "runtime/clip.h"

namespace game {

class Ground : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Ground();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest_at_non();            // 1
  void wait_for_first_ground();  // 4, 38, 357
  void lay_bridge();             // 33
  void flower_stop();            // 34
  void pick_flower();            // 66
  void flower_in_vase();         // 97
  void start_setting();          // 99
  void pot_set();                // 191
  void show_set_pot();           // 192
  void wait_for_burst();         // 200
  void remove_blocks();          // 248 .. 310
  void open_pipe_hole();         // 330
  void hand_to_chijo01();        // 331
  void lv6_wait();               // 332
  void down_the_hole();          // 334
  void hand_to_chijo00();        // 400
  void clear_o6();               // 415
  void cut_branch();             // 461
  void ivy();                    // 484
  void light_torch();            // 532
  void world_goes_on();          // 603
  void waterfall_ready();        // 604
  void pedestals_stand();        // 632
  void waterfall_behind();       // 634
  void start_waterfall();        // 661
  void rest();                   // 665, 753
  void drop_fruit();             // 747
  void steam_without_turn();     // 824
  void full_pot();               // 856
  void give_world_back();        // 886
  void gold();                   // 981
  void go_on();                  // 982
  void building_down();          // 1007, 1040
  void building_up();            // 1036, 1069

  // Stops at "stay" while the first ground still stands; true when it does.
  bool held_by_first_ground();
};

}  // namespace game
