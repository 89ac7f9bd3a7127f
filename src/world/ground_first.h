#pragma once
// The first ground `hobbit_shoki` (地上_初期ｍ_447), where the hobbit sets the
// pot on the fire before the digging starts, and the hobbit standing on it.

#include <optional>

#include "runtime/clip.h"

namespace game {

class FirstGround : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FirstGround();

  void draw(rt::Canvas& c) const override;

 private:
  void rest();            // 1
  void start_setting();   // 6
  void pot_set();         // 116
  void show_set_pot();    // 117
  void wait_for_burst();  // 125
  void remove_blocks();   // 173 .. 235
  void open_pipe_hole();  // 255
  void close_turn();      // 256
};

// `h1` of the first ground: the hobbit carrying the pot and digging, drawn
// where its ground's frame puts it; nothing before the pot is fetched.
class StandingHobbit : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  StandingHobbit() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

}  // namespace game
