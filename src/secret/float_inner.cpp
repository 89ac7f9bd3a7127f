// The float machine's inner clip: the ball aboard and its drops. A pot drop
// checks the plant on its way down and ends at once over a taller one, so the
// pot always gets "go" + its level + 1.

#include <string>

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/float_machine.h"
#include "secret/floor1.h"
#include "secret/pots.h"

namespace game {

using rt::run;

namespace {
constexpr int kBallIn = 5;
constexpr int kRightFirst = 16, kRightEnd = 31;
constexpr int kLeftFirst = 40, kLeftEnd = 54;
constexpr int kCarFirst = 58, kCarEnd = 70;
constexpr int kGutterFirst = 80, kGutterGo = 110, kFrames = 127;
// The checks of each pot drop: plant level 4 first (the shortest fall) to 1.
constexpr int kRightChecks[] = {24, 26, 28, 29};
constexpr int kLeftChecks[] = {48, 50, 52, 53};

FloatInner& inner(rt::Clip& c) { return static_cast<FloatInner&>(c); }
int pot_level(const rt::Clip& from, char side) {
  return vanilla_level(medal_key(from, std::string("vanilla_") + side + "_lvl"));
}
}  // namespace

const rt::ClipTable& FloatInner::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = float_cls::kInner;
    t.frames = kFrames;
    t.labels = {{"ball_in", kBallIn},          {"rakka_uekibachi_R", kRightFirst},
                {"R_owari", kRightEnd},        {"rakka_uekibachi_L", kLeftFirst},
                {"L_owari", kLeftEnd},         {"rakka_torokko_L", kCarFirst},
                {"rakka_amadoi", kGutterFirst}};
    t.scripts = {{1, run(&FloatInner::begin)}, {kBallIn, stop_here()}};
    for (int i = 0; i < 4; ++i) {
      t.scripts.push_back({kRightChecks[i], [i](rt::Clip& c) { inner(c).cut_short('R', 4 - i); }});
      t.scripts.push_back({kLeftChecks[i], [i](rt::Clip& c) { inner(c).cut_short('L', 4 - i); }});
    }
    t.scripts.push_back({kRightEnd, [](rt::Clip& c) { inner(c).into_pot('R'); }});
    t.scripts.push_back({kLeftEnd, [](rt::Clip& c) { inner(c).into_pot('L'); }});
    t.scripts.push_back({kCarEnd, run(&FloatInner::into_car)});
    t.scripts.push_back({kGutterGo, run(&FloatInner::into_gutter)});
    t.scripts.push_back({kFrames, run(&FloatInner::hand_back)});
    return t;
  }();
  return t;
}

FloatInner::FloatInner() : rt::Clip(table()) { bind("vanilla_i", vanilla_i_); }

void FloatInner::begin() {
  mc_push_once(*this);
  stop();
}

// The plant of this level stands this high: the ball is in the pot already.
void FloatInner::cut_short(char side, int level) {
  if (!root_of(*this) || pot_level(*this, side) != level) return;
  goto_and_stop(side == 'R' ? "R_owari" : "L_owari");
}

void FloatInner::into_pot(char side) {
  stop();
  vanilla_i_ = pot_level(*this, side) + 1;
  cube_child(*this, side == 'R' ? "uekibachi_R.ttt" : "uekibachi_L.ttt")
      .goto_and_play("go" + std::to_string(vanilla_i_));
  if (rt::Clip* p = parent()) p->play();
}

void FloatInner::into_car() {
  stop();
  cube_child(*this, "torokko.ttt.kasha.body").goto_and_play("ball_in");
  if (rt::Clip* p = parent()) p->play();
}

void FloatInner::into_gutter() { cube_child(*this, "amadoi.ttt").goto_and_play("go"); }

void FloatInner::hand_back() {
  if (rt::Clip* p = parent()) p->play();
  stop();
}

}  // namespace game
