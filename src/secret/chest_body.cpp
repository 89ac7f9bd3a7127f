// The chest body in the 4F tile: a ball at the closed chest is checked for the
// key and bounced back, or opens it and sends the last medal out; a ball at
// the open chest is recoloured and bounced back to the hobbit that threw it.

#include <algorithm>

#include "online/online.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/chest.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/pots.h"

namespace game {

using rt::run;
using rt::Value;

// ---- the recolouring --------------------------------------------------------------------

namespace chest_draws {

int black_weight(const Facts& f) {
  if (!(f.ao_now_lvl > 0)) return 0;
  return f.ao_now_lvl >= 4 ? 4 : static_cast<int>(f.ao_now_lvl);
}

// Black cannot take its last EXP point before blue is full.
const char* colour_for(const Facts& f, uint32_t draw) {
  if (static_cast<int>(draw) >= black_weight(f)) return "ao";
  if (f.ao_now_lvl < 6 && f.kuro_now_exp == f.kuro_lvl5_exp - 1) return "ao";
  return "kuro";
}

const char* recolour(const Facts& f, rt::Random& random) { return colour_for(f, random.draw(10)); }

}  // namespace chest_draws

// ---- _4F_宝箱元_849 ---------------------------------------------------------------------------

namespace {
// "stay" 2; closed arrivals "ball_in" 3, "hanekaeri" 10, "ball_in_4dan" 12, "key_hantei" 18;
// "hiraku" 32; open arrivals "kara" 60, "kara_3dan" 64, "kara_4dan" 68; "hiraku_stay" 100.
constexpr int kStay = 2, kKeyCheck = 26, kKeyBlinks = 31, kOpening = 32, kMedalOut = 39,
              kOpenFirst = 42, kRecolour = 73, kRattleDone = 85, kOpenStay = 100;
constexpr double kOpenFrames = kMedalOut - kOpening;

rt::Script bounce(int level) {
  return [level](rt::Clip& c) { static_cast<ChestBody&>(c).bounce_at(level); };
}
rt::Handle thrower(const rt::Clip& chest) { return cube_child(chest, "uekibachi_R.ttt.hobbit"); }
}  // namespace

const rt::ClipTable& ChestBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kBody;
    t.frames = kOpenStay;
    t.labels = {{"stay", kStay},    {"ball_in", 3},
                {"hanekaeri", 10},  {"ball_in_4dan", 12},
                {"key_hantei", 18}, {"hiraku", kOpening},
                {"kara", 60},       {"kara_3dan", 64},
                {"kara_4dan", 68},  {"hiraku_stay", kOpenStay}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, run(&ChestBody::rest_by_store)},
                 {kStay, stop},
                 {13, bounce(3)},
                 {15, bounce(0)},
                 {kKeyCheck, run(&ChestBody::key_check)},
                 {kKeyBlinks, run(&ChestBody::key_blinks)},
                 {kMedalOut, run(&ChestBody::medal_flies)},
                 {kRecolour, run(&ChestBody::recolour_ball)},
                 {kRattleDone, run(&ChestBody::rattle_done)},
                 {93, bounce(3)},
                 {95, bounce(4)},
                 {96, bounce(2)},
                 {99, bounce(0)},
                 {kOpenStay, stop}};
    return t;
  }();
  return t;
}

void ChestBody::rest_by_store() {
  mc_push_once(*this);
  goto_and_stop(medal_key(*this, "takara_get") == Value(1) ? "hiraku_stay" : "stay");
}

// The hobbit of the right pot's stage takes the ball back. The stage is read
// as the pot reads it, so a stored value past the last stage means the last;
// level 0 bounces whatever the stage, the last frame of each run doing so.
void ChestBody::bounce_at(int level) {
  if (level != 0 && vanilla_level(medal_key(*this, "vanilla_R_lvl")) != level) return;
  thrower(*this).goto_and_play("hanekaeri");
  goto_and_stop(current_frame() < kOpening ? "stay" : "hiraku_stay");
}

// Only a key found opens the chest; anything else in the store asks for it.
void ChestBody::key_check() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  if (!(root->S_medal().get("key_get") == Value(1))) {
    stop();
    return cube_child(*this, "hukidashi_key").goto_and_play("on");
  }
  root->save_F("S_medal", "lvl_up_ari", 1);
  root->save_F("S_medal", "takara_get", 1);
  root->score_gentei_F(root->get("ten_last_medal").to_uint(), "s_m26");
  root->platform().online.GameService_UnlockAchievement("achievement_quorrel_medal_26_get");
  play();
}

void ChestBody::key_blinks() {
  cube_child(*this, "kagi_hyouzi").goto_and_play("tenmetsu");
  stop();
}

// The ball stays in the chest: the pot's body goes on without it.
void ChestBody::medal_flies() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  const bool upright = root->S_medal().get("slide_lvl") == Value(2);
  cube_child(*this, "last_medal").goto_and_play(upright ? "on" : "on_ue");
  root->se_F("medal_get");
  root->child("footer").child("f_skip").goto_and_stop("off");
  root->set_frame_rate(root->fps_org);
  root->fps_i = root->fps_org;
  cube_child(*this, "uekibachi_R.ttt").next_frame();
}

void ChestBody::recolour_ball() {
  GameRoot* root = root_of(*this);
  SecretCube* cube = cube_above(*this);
  if (root && cube && stage()) {
    rt::Store& m = root->S_medal();
    const chest_draws::Facts facts{m.get("ao_now_lvl").to_number(),
                                   m.get("kuro_now_exp").to_number(),
                                   root->get("kuro_lvl5_exp").to_number()};
    cube->set("ball_color", Value(chest_draws::recolour(facts, stage()->random())));
    cube->set("takarabako_i", cube->get("takarabako_i") + Value(1));
  }
  if (rt::Clip* tile = parent()) tile->goto_and_play("gatagata");
}

void ChestBody::rattle_done() {
  if (rt::Clip* tile = parent()) tile->goto_and_stop("stay");
}

// ---- the picture ----------------------------------------------------------------------------

std::optional<rt::Rect> ChestBody::art_bounds() const { return rt::Rect{-18, -30, 36, 30}; }

// Closed, shaking as a ball knocks; the lid lifting from "hiraku" on; open
// and rattling while it turns a ball's colour.
void ChestBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  double open = 0;
  if (f >= kOpening) open = std::min(1.0, (f - kOpening) / kOpenFrames);
  const bool knocked = (f >= 3 && f <= 15) || (f >= 18 && f < kOpening);
  const bool rattling = f >= kRecolour && f < kRattleDone;
  const bool ball_in = f >= 60 && f < kOpenStay;
  c.save();
  if ((knocked && f % 4 < 2) || (rattling && f % 2 == 0))
    c.transform(rt::Matrix::translate(f % 4 < 2 ? -1.5 : 1.5, 0));
  draw_chest(c, f >= kOpenFirst || f >= kMedalOut ? 1 : open, knocked || ball_in);
  c.restore();
}

}  // namespace game
