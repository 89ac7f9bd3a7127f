#pragma once
// The flower-pot hobbits: eight variants, one per side and step, that pass
// the pot's ball on after each step of the vanilla: into the trolley, up to
// the chest or the house, towards the pond, or down to the character who
// carries it to the nest.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/value.h"

namespace game {

// The variant of a side's step N (1 to 4): ホビット_右_v1_541 and the rest.
const char* hobbit_class(bool right, int n);

// The run a variant takes on its frame 1: "nashi" (call the character),
// "torokko_on" (the trolley), "takara_on" (upwards) or "nageru" (the pond).
std::string hobbit_first_run(bool right, int n, const rt::Value& slide_lvl,
                             const rt::Value& torokko_ichi);

class PotHobbit : public rt::Clip {
 public:
  struct Spec {
    bool right;
    int n;
    int call, catch_ball, advance;  // the "nashi" run
    int ball_in, to_owari;          // the trolley throw (left 4: towards the pond)
  };
  static const rt::ClipTable& table_of(bool right, int n);
  PotHobbit(const rt::ClipTable& t, const Spec& spec) : rt::Clip(t), spec_(spec) {
    bind("throw_target", throw_target);
  }
  // Where the last upward throw went: "chest" or "house".
  std::string throw_target;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
  static const Spec& spec_of(bool right, int n);

 private:
  static rt::ClipTable make(const Spec& s);
  void choose();          // 1 (left 1 also 4)
  void throw_up();        // 15
  void bounced_back();    // "hanekaeri"
  void call_character();  // "nashi"
  void hand_over();       // the catch
  void into_trolley();
  void towards_pond();
  void end_throw();  // "owari"
  const Spec& spec_;
};

}  // namespace game
