// The route clip: one long timeline of track segments between the two
// stations. It stops at every crossing, corner and drop; only the car's
// landing or turn run, or the body's way back, plays it on.

#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/cube_pipes.h"
#include "secret/trolley.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::run;
using rt::Value;
namespace tc = trolley_cls;

namespace {

constexpr int kRouteFrames = 712;

using Route = rt::Clip;

GameRoot* root(const Route& r) { return root_of(r); }
Value medal(const Route& r, const char* key) {
  GameRoot* g = root(r);
  return g ? g->S_medal().get(key) : Value();
}
bool is(const Route& r, const char* key, double v) { return medal(r, key) == Value(v); }
// The flag is kept on the cube, not in the medal store. With no cube above, the car counts as
// empty.
bool ball(const Route& r) {
  SecretCube* cube = cube_above(r);
  return cube && cube->get("torokko_ball") == Value(1);
}
// Tells how the car came to a crossing. Jumping to a label in the middle of a segment skips the
// script that names it, so the old name is still set: a car sent from tate2 to frame 243 still
// reads "sss_tate2", while one that rolled in from 231 reads "sss_mae2".
bool on(const Route& r, const char* senro) { return r.get("now_senro") == Value(senro); }
rt::Handle car(Route& r) { return r.child("kasha"); }

void segment(Route& r, const char* senro) { r.set("now_senro", senro); }

// A hop: the car leaves the rails from `run`; straight on the route stops where
// it is, a turn stops it at the new track's label.
void hop(Route& r, const char* run, const char* landing, const char* turn_to = nullptr) {
  // The rattle must stop before the hop, or its next beat would shift the body again in mid-run.
  trolley::still(r);
  car(r).goto_and_play(run);
  car(r).set("ikisaki", landing);
  if (turn_to)
    r.goto_and_stop(turn_to);
  else
    r.stop();
}
// Unlike a hop, a corner leaves the rattle as it is. The route waits at the next label while the
// car plays its turn.
void corner(Route& r, const char* run, const char* next) {
  car(r).goto_and_play(run);
  r.goto_and_stop(next);
}
// The route halts on the drop's own frame, so when it is played on it continues with the following
// one. That is why 98, 285, 431, 516 and 711 are each followed by a script that makes the corner
// or arrival the drop put off. Mask and receiver are set before "rakka" starts, so that they are
// in place for that run.
void drop(Route& r, const char* mask, const char* receiver) {
  r.stop();
  trolley::still(r);
  rt::Handle body = car(r).child("body");
  body.set("masksaki", mask);
  body.set("ochisaki", receiver);
  body.goto_and_play("rakka");
}
void suction(Route& r) {
  if (!ball(r) || !suction_down(medal(r, "suikomi_ichi"))) return;
  r.stop();
  trolley::still(r);
  car(r).child("body").goto_and_play("suikomi");
}
// Until this save the store holds the station the trip left from, and the shared tracks rely on
// that to choose their exit. Runs with L labels start at station 0 and end at 1; those with R
// labels go the other way.
void arrive(Route& r, int station) {
  if (GameRoot* g = root(r)) g->save_F("S_medal", "torokko_ichi", station);
  trolley::still(r);
  r.goto_and_stop(station == 0 ? "L_stay" : "R_stay");
}
void pose(Route& r, const char* pose) {
  if (auto* c = car(r).as<TrolleyCar>(); c && c->started()) c->goto_and_stop(pose);
}
// Sits on the frame after each station's resting frame, so it runs as the car departs. The cube
// works out j_chousei first, and the copy on the route then serves all the draws of that trip.
void start_trip(Route& r) {
  SecretCube* cube = cube_above(r);
  if (!cube) return;
  cube->j_chousei_hantei_F();
  r.set("chousei", cube->get("j_chousei"));
}
// Off the stage a single generator is shared by all routes, so the draws there do not advance the
// stage's sequence.
rt::Random& random(Route& r) {
  static rt::Random off_stage;
  return r.stage() ? r.stage()->random() : off_stage;
}
// chousei comes from the route's copy and daidai_max_lvl from the root itself; the other values
// are read from the medal store at the moment of the crossing.
trolley_draws::Facts facts(Route& r) {
  auto num = [&](const char* key) { return medal(r, key).to_number(); };
  trolley_draws::Facts f;
  f.chousei = r.get("chousei").to_number();
  f.shokubutsu1 = num("shokubutsu1");
  f.shokubutsu2 = num("shokubutsu2");
  f.shokubutsu3 = num("shokubutsu3");
  f.slide1_ichi = num("slide1_ichi");
  f.slide2_ichi = num("slide2_ichi");
  f.daidai_now_lvl = num("daidai_now_lvl");
  f.ball_max_i = num("ball_max_i");
  f.murasaki_now_lvl = num("murasaki_now_lvl");
  f.shiro_now_lvl = num("shiro_now_lvl");
  if (GameRoot* g = root(r)) f.daidai_max_lvl = g->get("daidai_max_lvl").to_number();
  return f;
}

// ---- the scripts, in frame order ----------------------------------------------------------

void frame1(Route& r) {
  mc_push_once(r);
  if (GameRoot* g = root(r)) r.goto_and_stop(trolley::station(g) == 0 ? "L_stay" : "R_stay");
}
void f32(Route& r) {
  pose(r, "RRR");
  segment(r, "sss_oku1");
}
void f44(Route& r) {
  if (!ball(r)) return;
  // With kawa_1F at 1 no draw is made and the car turns to tate4. Otherwise half the hops go to
  // R_oku1.
  if (!is(r, "kawa_1F", 1) && trolley_draws::one_in(2, random(r)))
    return hop(r, "R_guruguru", "R_chakuchi", "R_oku1");
  hop(r, "R_guruguru", "L_chakuchi", "tate4_mae_he");
}
void f74(Route& r) {
  if (ball(r) && is(r, "slide1_ichi", 1)) drop(r, "R3", "ball_kadan3");
}
void f86(Route& r) {
  if (ball(r)) hop(r, "L_guruguru", "R_chakuchi");
}
void f98(Route& r) {
  if (is(r, "slide2_ichi", 1) || !ball(r)) return corner(r, "R_sasetsu", "R_mae2");
  drop(r, "R5", "ball_kadan2");
}
void f116(Route& r) {
  if (ball(r) && is(r, "slide3_ichi", 0)) drop(r, "R1", "ball_mizu1");
}
void f136(Route& r) {
  if (!ball(r)) return;
  // One hop in four goes straight on. The others take tate3, which brings the car back to frame 86
  // and so past the drop at 98 again.
  if (trolley_draws::one_in(4, random(r))) return hop(r, "R_guruguru", "R_chakuchi");
  hop(r, "R_guruguru", "L_chakuchi", "tate3_mae_he");
}
// Arrived by a stop from a crossing track, the car hops on whatever it carries,
// so that the route never waits for a hand that does not come.
void f191(Route& r) {
  if (!on(r, "sss_oku2")) return hop(r, "R_guruguru", "L_chakuchi");
  if (!ball(r)) return;
  if (trolley_draws::one_in(5, random(r))) return hop(r, "L_guruguru", "L_chakuchi");
  hop(r, "L_guruguru", "R_chakuchi", "tate2_mae_he");
}
void f243(Route& r) {
  if (on(r, "sss_tate2")) return hop(r, "R_guruguru", "L_chakuchi");
  if (!ball(r)) return;
  if (trolley_draws::one_in(2, random(r)))
    return hop(r, "L_guruguru", "R_chakuchi", "tate2_oku_he");
  hop(r, "L_guruguru", "L_chakuchi");
}
void f255(Route& r) {
  if (ball(r) && is(r, "slide2_ichi", 1)) drop(r, "R5", "ball_kadan1");
}
void f267(Route& r) {
  const bool from_tate1 = on(r, "sss_tate1");
  // Only the car's run depends on where it came from. An empty car from tate1 must turn onto these
  // rails, while one already on them just rolls on.
  if (ball(r)) return hop(r, from_tate1 ? "R_guruguru" : "L_guruguru", "L_chakuchi");
  if (from_tate1) {
    r.stop();
    car(r).goto_and_play("R_usetsu");
  }
}
void f285(Route& r) {
  // A ball still aboard here is dropped at "zimen_L"; the arrival then happens on 286.
  if (ball(r)) return drop(r, "R7", "zimen_L");
  arrive(r, 0);
}
// Both directions share this track, so the station left decides the exit: 0 leads to frame 699, 1
// to 243.
void f349(Route& r) {
  r.goto_and_stop(trolley::station(root(r)) == 0 ? "L_mae2_gouryuu2" : "R_mae2_gouryuu2");
}
void f363(Route& r) {
  r.goto_and_stop(trolley::station(root(r)) == 0 ? "L_oku2_gouryuu2" : "R_oku2_gouryuu2");
}
void f385(Route& r) {
  if (trolley::station(root(r)) == 0) return r.goto_and_stop("L_mae1_gouryuu3");
  // Played, not stopped, because f86 hops only with a ball and an empty car would be left
  // standing. On the other side f480 hops any car that comes from tate3, so a stop is enough
  // there.
  r.goto_and_play("R_mae1_gouryuu3");
}
void f431(Route& r) {
  if (is(r, "slide1_ichi", 1) || !ball(r)) return corner(r, "L_usetsu", "R_mae1");
  drop(r, "R2", "ball_kadan4");
}
void f480(Route& r) {
  if (!on(r, "sss_mae1")) return hop(r, "L_guruguru", "R_chakuchi");
  if (ball(r)) hop(r, "R_guruguru", "R_chakuchi");
}
void f492(Route& r) {
  if (ball(r) && is(r, "slide1_ichi", 1)) drop(r, "R3", "ball_kadan3");
}
void f516(Route& r) {
  if (ball(r) && is(r, "slide1_ichi", 0)) return drop(r, "R2", "ball_kadan4");
  corner(r, "R_sasetsu", "tate4_oku_he");
}
// A ball still aboard sends the car by tate3 back to L_mae1_gouryuu3, giving it another pass at
// the drops on 492 and 516. A car coming from tate4 enters at 564, beyond this check, and reaches
// the station.
void f532(Route& r) {
  if (!ball(r)) return;
  trolley::still(r);
  r.goto_and_stop("tate3_mae_he");
  car(r).goto_and_play("R_usetsu");
}
void f611(Route& r) {
  if (!on(r, "sss_oku2")) return hop(r, "R_guruguru", "L_chakuchi");
  if (!ball(r)) return;
  int kakuritsu = 0;
  const bool turn = trolley_draws::turn_on_back2(facts(r), random(r), kakuritsu);
  // Written only when the draw used it, so an earlier value otherwise stays on the route.
  if (kakuritsu) r.set("kakuritsu", kakuritsu);
  if (turn) return hop(r, "L_guruguru", "R_chakuchi", "tate2_mae_he");
  hop(r, "L_guruguru", "L_chakuchi");
}
void f657(Route& r) {
  pose(r, "LLL");
  segment(r, "sss_mae2");
}
void f675(Route& r) {
  if (!ball(r)) return;
  if (trolley_draws::turn_on_track1(facts(r), random(r)))
    return hop(r, "L_guruguru", "R_chakuchi", "tate1_oku_he");
  hop(r, "L_guruguru", "L_chakuchi");
}
void f699(Route& r) {
  if (!on(r, "sss_mae2")) return hop(r, "R_guruguru", "L_chakuchi");
  if (!ball(r)) return;
  if (trolley_draws::turn_on_front2(facts(r), random(r)))
    return hop(r, "L_guruguru", "R_chakuchi", "tate2_oku_he");
  hop(r, "L_guruguru", "L_chakuchi");
}
void f711(Route& r) {
  if (ball(r) && is(r, "slide2_ichi", 0)) return drop(r, "R5", "ball_kadan2");
  corner(r, "L_usetsu", "L_mae1");
}

// The script keeps only the pointer, so the name must outlive the table; string literals do. The
// same holds for turn_to.
rt::Script seg(const char* senro) {
  return [senro](Route& r) { segment(r, senro); };
}
rt::Script turn_to(const char* run, const char* next) {
  return [run, next](Route& r) { corner(r, run, next); };
}

}  // namespace

// An empty car shows the basic path. From R_stay it rolls from 32 to 98, turns to R_mae2 at 231
// and arrives on 285 as station 0. From L_stay it goes from 657 to 711, turns to L_mae1 at 468,
// leaves 516 for tate4 at 437, turns on 455 to 564 and arrives on 576 as station 1. Only a ball
// brings in hops, drops and the other tracks.
const rt::ClipTable& TrolleyRoute::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = tc::kRoute;
    t.frames = kRouteFrames;
    t.labels = {{"R_stay", 32},           {"R_mae1", 50},           {"R_mae1_gouryuu3", 86},
                {"R_oku1", 104},          {"R_oku2", 155},          {"R_oku2_gouryuu2", 191},
                {"R_mae2", 231},          {"R_mae2_gouryuu2", 243}, {"R_mae2_gouryuu1", 267},
                {"tate1_mae_he", 309},    {"tate1_oku_he", 323},    {"tate2_mae_he", 337},
                {"tate2_oku_he", 351},    {"tate3_mae_he", 369},    {"tate4_mae_he", 413},
                {"tate4_oku_he", 437},    {"L_mae1", 468},          {"L_mae1_gouryuu3", 480},
                {"L_oku1", 522},          {"L_oku1_gouryuu4", 564}, {"L_oku2_gouryuu1", 587},
                {"L_oku2_gouryuu2", 611}, {"L_stay", 657},          {"L_mae2_gouryuu2", 699}};
    t.scripts = {
        {1, frame1},
        {32, f32},
        {33, start_trip},
        {44, f44},
        {50, seg("sss_mae1")},
        {62, suction},
        {74, f74},
        {86, f86},
        {98, f98},
        {99, turn_to("R_sasetsu", "R_mae2")},
        {104, seg("sss_oku1")},
        {116, f116},
        {136, f136},
        {146, turn_to("R_sasetsu", "R_oku2")},
        {155, seg("sss_oku2")},
        {191, f191},
        {215, turn_to("L_sasetsu", "tate1_mae_he")},
        {231, seg("sss_mae2")},
        {243, f243},
        {255, f255},
        {267, f267},
        {285, f285},
        {286, [](Route& r) { arrive(r, 0); }},
        {309, seg("sss_tate1")},
        {321, [](Route& r) { r.goto_and_stop("R_mae2_gouryuu1"); }},
        {323, seg("sss_tate1")},
        {335, turn_to("R_usetsu", "L_oku2_gouryuu1")},
        {337, seg("sss_tate2")},
        {349, f349},
        {351, seg("sss_tate2")},
        {363, f363},
        {369, seg("sss_tate3")},
        {385, f385},
        {413, seg("sss_tate4")},
        {431, f431},
        {432, [](Route& r) { r.stop(), corner(r, "L_usetsu", "R_mae1"); }},
        {437, seg("sss_tate4")},
        {455, turn_to("L_usetsu", "L_oku1_gouryuu4")},
        {468, seg("sss_mae1")},
        {480, f480},
        {492, f492},
        {504, suction},
        {516, f516},
        {517, turn_to("R_sasetsu", "tate4_oku_he")},
        {522, seg("sss_oku1")},
        {532, f532},
        {576, [](Route& r) { arrive(r, 1); }},
        {587, seg("sss_oku2")},
        {611, f611},
        {641, turn_to("L_usetsu", "L_oku1")},
        {657, f657},
        {658, start_trip},
        {675, f675},
        {687, f255},
        {699, f699},
        {711, f711},
        {712, turn_to("L_usetsu", "L_mae1")},
    };
    t.children = {rt::ChildSpec{"kasha", tc::kCar, 1, kRouteFrames}};
    return t;
  }();
  return t;
}

}  // namespace game
