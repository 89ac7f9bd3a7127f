/*
 * Throws one medal up and lets it fall, shrinking, until a shelf line takes it away. The take-off
 * script fills the state with random start speeds and registers a mover; from then on each tick
 * runs the pure step, copies the state to the clip's position and scale, and removes the clip when
 * its flight is over. The step itself touches neither clip nor stage: shelf heights and the random
 * draw are handed in.
 */
#include "secret/flying_medal.h"

#include <cmath>

#include "runtime/stage.h"
#include "runtime/trace.h"
#include "secret/hidden_medal.h"
#include "secret/medal_names.h"

namespace game {

using rt::run;

FlyingMedalState launch_flying_medal(double px, double py, double u_dx, double u_dy) {
  FlyingMedalState s;
  s.px = px, s.py = py;
  s.dx = -4 + 8 * u_dx;
  s.dy = -40 - 3 * u_dy;
  return s;
}

bool step_flying_medal(FlyingMedalState& s, const std::optional<Shelves>& shelves,
                       const std::function<int(int)>& draw) {
  s.dy += kFlyingGravity;
  s.px += s.dx;
  s.py += s.dy;
  s.scale *= kFlyingShrink;
  // y grows downwards, so a rising medal passes the shelves untouched. Thrown at dy -40, it
  // reaches 0 on tick 20, and tick 21 is the first to test them.
  if (s.dy <= 0 || !shelves) return false;
  const Shelves& y = *shelves;
  // Tested from the lowest shelf up, because a medal below s3 is below s1 and s2 too. Between s1
  // and s2 the weight is 5, a one in five chance to vanish on each tick.
  if (s.py > y[2])
    s.kesu_k = 0;
  else if (s.py > y[1])
    s.kesu_k = 2;
  else if (s.py > y[0])
    s.kesu_k = 5;
  if (s.kesu_k == 0) return true;
  return s.kesu_k != 10 && draw(s.kesu_k) == 0;
}

const rt::ClipTable& FlyingMedal::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kFlyingMedal;
    t.frames = 1;
    t.scripts = {{1, run(&FlyingMedal::take_off)}};
    return t;
  }();
  return t;
}

FlyingMedal::FlyingMedal() : rt::Clip(table()) {
  set_takes_touches(false);
  set_children_take_touches(false);
}

void FlyingMedal::take_off() {
  rt::Stage* s = stage();
  if (!s) return;
  state_ = launch_flying_medal(x(), y(), s->random().unit(), s->random().unit());
  set_scale(state_.scale, state_.scale);
  // The mover goes with the clip: a medal whose fountain is removed stops with it.
  s->add_mover(this, [this] { tick(); });
}

// The shelves of the fountain's holder, the parent of its parent.
std::optional<Shelves> FlyingMedal::shelves() const {
  rt::Clip* holder = parent() ? parent()->parent() : nullptr;
  if (!holder) return std::nullopt;
  Shelves y{};
  for (int i = 0; i < 3; ++i) {
    rt::Clip* shelf = holder->child("s" + std::to_string(i + 1)).get();
    if (!shelf) return std::nullopt;
    y[i] = shelf->y();
  }
  return y;
}

void FlyingMedal::tick() {
  if (gone_) return;
  const std::optional<Shelves> lines = shelves();
  rt::Random& random = stage()->random();
  const bool vanish = step_flying_medal(
      state_, lines, [&random](int weight) { return int(random.draw(uint32_t(weight))); });
  set_position(state_.px, state_.py);
  set_scale(state_.scale, state_.scale);
  // Without its shelves a medal could fall for ever: it goes once it falls.
  if (vanish || (!lines && state_.dy > 0)) {
    if (!lines) rt::trace("flying medal without shelves s1..s3 in " + path() + ": removed");
    gone_ = true;
    stage()->remove_mover(this);
    remove_from_parent();
  }
}

void FlyingMedal::draw(rt::Canvas& c) const { draw_medal(c, 9); }

}  // namespace game
