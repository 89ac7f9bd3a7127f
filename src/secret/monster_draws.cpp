/*
 * Turns numbers from a draw source into the next moves of the eyes, the walker and its feet, and
 * works out which form is shown for a stored level or a browse step. The rules keep no state: the
 * clips hold the odds and labels and pass them in. stage_draw() connects them to the stage's
 * generator.
 */
#include <algorithm>

#include "runtime/random.h"
#include "runtime/stage.h"
#include "secret/monster.h"

namespace game::monster_draws {

namespace {
bool one_in(uint32_t n, const Draw& draw) { return draw(n) == 0; }
const char* left_or_right(const Draw& draw) { return draw(2) == 0 ? "go_L" : "go_R"; }
}  // namespace

EyesTurn eyes_turn(int kakuritsu, const Draw& draw) {
  // The lower limit of 1 avoids a draw from an empty range; at 1 the turn is certain.
  if (!one_in(static_cast<uint32_t>(std::max(kakuritsu, 1)), draw)) return EyesTurn::kWait;
  return one_in(10, draw) ? EyesTurn::kMouth : EyesTurn::kBlink;
}

EyesLook eyes_look(int white_frames, int pupil_frames, const Draw& draw) {
  const auto pick = [&](int frames) { return 1 + static_cast<int>(draw(std::max(frames, 1))); };
  EyesLook look;
  // One time in ten each eye white is drawn separately, though both can still come out equal.
  if (one_in(10, draw)) {
    look.white_L = pick(white_frames);
    look.white_R = pick(white_frames);
  } else {
    look.white_L = look.white_R = pick(white_frames);
  }
  look.pupils = pick(pupil_frames);
  return look;
}

const char* walk_start(const Draw& draw) { return left_or_right(draw); }

const char* walk_after_stand(std::string_view stand, const Draw& draw) {
  const bool goes = one_in(50, draw);
  if (stand == "be_L") return goes ? "go_L_modoru" : "be_L";
  if (stand == "be_R") return goes ? "go_R_modoru" : "be_R";
  return goes ? left_or_right(draw) : "be_C";
}

const char* feet_after(std::string_view ended, const Draw& draw) {
  if (ended == "on2") return draw(2) == 0 ? "on2" : "on";
  return one_in(6, draw) ? "on2" : "on";
}

Draw stage_draw(const rt::Clip& clip) {
  rt::Stage* stage = clip.stage();
  // Without a stage each draw is 0, which is the first choice in each rule.
  return [stage](uint32_t n) { return stage ? stage->random().draw(n) : 0u; };
}

}  // namespace game::monster_draws

namespace game {

int monster_form(double mons_lvl, int top, double himitsu_lvl) {
  // The minimum is taken before the cast, so a huge stored level cannot overflow the int.
  const int level = mons_lvl >= 1 ? static_cast<int>(std::min<double>(mons_lvl, top)) : 1;
  // With a stored level of 5, a top of 6 and secret level 3, the result is 3.
  if (!(himitsu_lvl >= 6) && mons_lvl >= 4) return std::min(3, top);
  return std::max(level, 1);
}

int browse_form(int shown, int stored_level, int top, bool up) {
  // With a stored level of 4, up from 4 gives 1 and down from 1 gives 4.
  const int level = std::clamp(stored_level, 1, std::max(top, 1));
  if (!up) return shown <= 1 ? level : shown - 1;
  return shown >= level ? 1 : shown + 1;
}

}  // namespace game
