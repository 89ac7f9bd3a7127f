#pragma once
// The order clip `junban` (scpt_順番_386): for each tap it starts the new
// item's arrival, then replays every item queued before it, oldest first, one
// at a time, each handed on by that item's call of the world's junbanNext;
// then it hands the step to the hobbit or closes it.

#include "runtime/clip.h"

namespace game {

class NormalWorld;

class OrderSequencer : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  OrderSequencer();

 private:
  void rest();           // 1
  void begin_step();     // 3
  void start_arrival();  // 9
  void wait_arrival();   // 11
  void replay_next();    // 12 and 20

  NormalWorld* world() const;
  // Set when the arriving item is missing, so the order does not wait for it.
  bool hand_on_at_arrival_ = false;
};

}  // namespace game
