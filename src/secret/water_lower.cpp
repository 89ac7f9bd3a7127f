// The water chain below the front fence: the 3F river, the two waterfalls
// and the first-floor river, which ends every arrival and every drain.

#include <string>

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/water.h"

namespace game {

using rt::run;
using rt::Value;
namespace wc = water_cls;

// ---- _3F川m_818 ---------------------------------------------------------------------------

const rt::ClipTable& River3F::table() {
  // "off" is passed on and the rest taken on the same frame, 39, so frame 40 is reached by the
  // jump.
  static const rt::ClipTable t =
      piece_table(wc::kRiver3F, 40, {{"on", 2}, {"on_stay", 20}, {"off", 21}, {"stay", 40}},
                  {{7, run(&River3F::push_slide)},
                   {19, run(&River3F::falls_on)},
                   {20, run(&River3F::rest)},
                   {39, run(&River3F::fall_off)},
                   {40, run(&River3F::rest)}});
  return t;
}
River3F::River3F()
    : WaterPiece(table(), Reach::kFront, {WaterArt::kRiver, {-70, -5, 140, 10}, 2, 20, 21, 39}) {}

// The river pushes slide 3 back when it stands right.
void River3F::push_slide() {
  GameRoot* root = game_root();
  if (!root) return;
  root->se_F("seisei");
  if (root->S_medal().get("slide3_ichi") == Value(1)) {
    send("slide3", "R1");
    root->save_F("S_medal", "slide3", 0);
  }
}

// Both waterfalls start together, but only the 2F one passes "on" to the first-floor river, so the
// river starts once. The drain goes in single file instead: this river, taki_2F, taki_1F, kawa_1F.
void River3F::falls_on() {
  send("taki_2F", "on");
  send("taki_1F", "on");
}

void River3F::fall_off() {
  send("taki_2F", "off");
  to_stay();
}

// ---- _2F_滝m_597 --------------------------------------------------------------------------

const rt::ClipTable& Fall2F::table() {
  // The "ball_in" run lies between the full rest and the drain. Frame 46 must jump back to
  // "on_stay", or play would run on into "off" at 47.
  static const rt::ClipTable t = piece_table(
      wc::kFall2F, 63, {{"on", 2}, {"on_stay", 20}, {"ball_in", 22}, {"off", 47}, {"stay", 63}},
      {{19, run(&Fall2F::river_on)},
       {20, run(&Fall2F::rest)},
       {46, run(&Fall2F::ball_lands)},
       {62, run(&Fall2F::lower_off)},
       {63, run(&Fall2F::rest)}});
  return t;
}
Fall2F::Fall2F()
    : WaterPiece(table(), Reach::kFront, {WaterArt::kFall, {-9, 0, 18, 60}, 2, 20, 47, 62}) {}

void Fall2F::river_on() { send("kawa_1F", "on"); }

void Fall2F::ball_lands() {
  send("ball_mizu1", "mizu");
  goto_and_stop("on_stay");
}

void Fall2F::lower_off() {
  send("taki_1F", "off");
  to_stay();
}

// ---- _1F_滝m_568 --------------------------------------------------------------------------

const rt::ClipTable& Fall1F::table() {
  // There is no script for the arrival on frame 19, because the 2F waterfall starts the river
  // below for both.
  static const rt::ClipTable t = piece_table(
      wc::kFall1F, 40, {{"on", 2}, {"on_stay", 20}, {"off", 21}, {"stay", 40}},
      {{20, run(&Fall1F::rest)}, {39, run(&Fall1F::river_off)}, {40, run(&Fall1F::rest)}});
  return t;
}
Fall1F::Fall1F()
    : WaterPiece(table(), Reach::kFront, {WaterArt::kFall, {-9, 0, 18, 44}, 2, 20, 21, 39}) {}

void Fall1F::river_off() {
  send("kawa_1F", "off");
  to_stay();
}

// ---- _1F_水m_566 --------------------------------------------------------------------------

const rt::ClipTable& River1F::table() {
  // Here "stay" comes first, on frame 2, and the drain ends on 40 by jumping back to it. The
  // picture is empty by frame 32; the remaining frames delay the hand-back.
  static const rt::ClipTable t =
      piece_table(wc::kRiver1F, 40, {{"stay", 2}, {"on", 3}, {"on_stay", 20}, {"off", 21}},
                  {{2, run(&River1F::dry)},
                   {6, run(&River1F::arrives)},
                   {19, run(&River1F::ball_drops)},
                   {20, run(&River1F::full)},
                   {32, run(&River1F::runs_dry)},
                   {40, run(&River1F::hands_back)}});
  return t;
}
River1F::River1F()
    : WaterPiece(table(), Reach::kFront, {WaterArt::kRiver1F, {-120, -7, 240, 14}, 3, 20, 21, 32}) {
}

// A river without water withers the flowerbeds' plants.
void River1F::dry() {
  // This rest does more than stop: the flag and the beds are reset whenever the river comes to it,
  // whether at the end of a drain or when made without water.
  stop();
  if (rt::Clip* c = cube()) c->set("kawa_1F_ok", 0);
  beds_cleared();
}

void River1F::arrives() {
  GameRoot* root = game_root();
  if (root) root->se_F("seisei");
  // The front fence reads kawa_1F_ok when it drains. Once it is 1 the fence sends "off" down the
  // chain and this river hands back at the end; before that the fence hands back itself if the
  // pond's drain is owed.
  if (auto* c = rt::as<SecretCube>(cube())) {
    c->t_on_F(name());
    c->set("kawa_1F_ok", 1);
  }
  if (root) root->score_F(10, "s_kawa_1F");
}

// The end of an arrival drops the next ball: the lever's, else the right cloud's.
void River1F::ball_drops() {
  rt::Clip* c = cube();
  if (!c) return;
  if (c->get("lever_on") == Value(1))
    c->child("lever").goto_and_play("ball_otosu");
  else
    c->child("kumo_R").goto_and_play("ball_otosu");
}

// Sets the flag again because a river made with the water already there jumps from frame 1 to this
// one and never passes frame 6.
void River1F::full() {
  stop();
  if (rt::Clip* c = cube()) c->set("kawa_1F_ok", 1);
}

void River1F::runs_dry() {
  if (rt::Clip* c = cube()) c->set("kawa_1F_ok", 0);
}

void River1F::hands_back() {
  rt::Clip* c = cube();
  GameRoot* root = game_root();
  if (!c || !root) return to_stay();
  // Control goes back to one waiter first, then the plants leave. The beds are read before
  // beds_cleared() zeroes them: with shokubutsu2 at 1, ball_kadan2 plays "out", which the reverse
  // order would never do.
  hand_back_drain(*c);
  for (int n = 1; n <= 4; ++n) {
    const std::string bed = std::to_string(n);
    if (root->S_medal().get("shokubutsu" + bed) == Value(1))
      c->child("ball_kadan" + bed).goto_and_play("out");
  }
  beds_cleared();
  to_stay();
}

void River1F::beds_cleared() {
  GameRoot* root = game_root();
  if (!root) return;
  for (const char* key :
       {"shokubutsu1", "shokubutsu2", "shokubutsu3", "shokubutsu4", "shokubutsu_i"})
    root->save_F("S_medal", key, 0);
  // The root holds its own value beside the stored shokubutsu_i, and both must be reset together.
  root->local_shokubutsu_i = Value(0);
}

}  // namespace game
