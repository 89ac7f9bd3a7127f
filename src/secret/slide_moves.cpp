// The secret cube's slide frames: sideways from "slide_yoko" (382-444),
// upright from "slide_tate" (446-474), back to sideways from
// "slide_tate_naosu" (477-494) and back to normal from "slide_yoko_naosu"
// (496-513). The ends of the moves (443, 474, 494, 513) are the cube's own.

#include "secret/slide_moves.h"

#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace sf = slide_frames;

namespace {

// Adds the slide moves to the cube's own timeline and defines the clips that drive them. The cube
// stops or waits on certain frames, and a mover clip, present only over a span of those frames,
// counts its own time and then sends the cube on to a "_go" label or the next frame. On the way
// the cube's scripts start the gutter on the matching label, swap its depth, score and save the
// slide level. The mover's span and the cube's stops have to fit together, or the mover is gone
// before it has acted.
constexpr const char* kPushCls = "横へ押すm";
constexpr const char* kUprightCls = "_縦m_1033";
constexpr const char* kUprightBackCls = "_縦_直すm_1040";
constexpr const char* kSidewaysBackCls = "_横m_1027";

void gutter(rt::Clip& cube, const char* label) { cube.child("amadoi").goto_and_play(label); }

// The gutter goes in front of its cover when the cube stands upright, behind it again after.
void swap_gutter(rt::Clip& cube) {
  rt::Clip* g = cube.child("amadoi").get();
  rt::Clip* cover = cube.child("shikaku_amadoi").get();
  if (g && cover)
    cube.swap_children(g, cover);
  else
    rt::trace("secret cube: no gutter and cover to swap on " + cube.path());
}

void score(rt::Clip& cube, const char* key) {
  if (GameRoot* root = root_of(cube)) root->score_F(10, key);
}

// ---- the frames, in order -----------------------------------------------------------------

void sideways_starts(rt::Clip& cube) { cube.set("takarabako_i", 0); }  // 382
// Steps back from the wait frame so that the cube doesn't play past it. The way on is
// SlidePush::push(), which jumps to the frame after; a jump to this frame itself would only run
// the script again.
void waits_for_push(rt::Clip& cube) { cube.prev_frame(); }             // 395

void sideways_waits_for_water(rt::Clip& cube) {  // 398
  // Stays 1 from here until giant_spits() clears it on 444.
  cube.set("akuma_on", 1);
  score(cube, "s_slide_yoko");
}

void gutter_sideways(rt::Clip& cube) { gutter(cube, "slide_yoko"); }  // 412

void giant_spits(rt::Clip& cube) {  // 444
  // The cube halts on 444, short of "slide_tate", so the sideways move doesn't run on into the
  // upright one.
  cube.stop();
  cube.set("akuma_on", 0);
  cube.child("akuma").child("ttt").child("ppp").child("kao").goto_and_play("hakidashi");
}

void upright_goes(rt::Clip& cube) {  // 459
  gutter(cube, "slide_tate");
  score(cube, "s_slide_tate");
}

void back_sideways_goes(rt::Clip& cube) { gutter(cube, "slide_tate_naosu"); }  // 479

void back_sideways(rt::Clip& cube) {  // 493
  // Holds the cube on 493, the last frame on which UprightBackMover exists, so that the mover can
  // reach its own frame 72. Its done() then plays the cube on. The level is saved as 1, sideways,
  // during this halt.
  cube.stop();
  if (GameRoot* root = root_of(cube)) root->save_F("S_medal", "slide_lvl", 1);
}

void back_normal_begins(rt::Clip& cube) {  // 497
  // Waits here while SidewaysBackMover runs. Its slide_back() sends the cube to
  // "slide_yoko_naosu_go" after the hand has reached frame 34.
  cube.stop();
  cube.child("kumo_R_te_yoko2").goto_and_play("on");
}

void back_normal_goes(rt::Clip& cube) { gutter(cube, "slide_yoko_naosu"); }  // 498
void last_frame(rt::Clip& cube) { cube.stop(); }                             // 540

}  // namespace

// Scripts are appended to each frame's list, so any that the cube already has there are kept and
// run along with these. The labels come from the slide_frames constants while most script frames
// are plain numbers; moving a stretch means changing both.
void add_slide_frames(rt::ClipTable& t, std::map<int, std::vector<rt::Script>>& f) {
  t.labels.emplace_back("slide_yoko", sf::kSideways);
  t.labels.emplace_back("slide_tate", sf::kUpright);
  t.labels.emplace_back("slide_tate_go", sf::kUprightGo);
  t.labels.emplace_back("slide_tate_naosu", sf::kBackSideways);
  t.labels.emplace_back("slide_tate_naosu_go", sf::kBackSidewaysGo);
  t.labels.emplace_back("slide_yoko_naosu", sf::kBackNormal);
  t.labels.emplace_back("slide_yoko_naosu_go", sf::kBackNormalGo);
  f[382].push_back(sideways_starts);
  f[sf::kPushWait].push_back(waits_for_push);
  f[398].push_back(sideways_waits_for_water);
  f[412].push_back(gutter_sideways);
  f[444].push_back(giant_spits);
  f[459].push_back(upright_goes);
  f[466].push_back(swap_gutter);
  f[479].push_back(back_sideways_goes);
  f[486].push_back(swap_gutter);
  f[493].push_back(back_sideways);
  f[497].push_back(back_normal_begins);
  f[498].push_back(back_normal_goes);
  f[540].push_back(last_frame);
}

void add_slide_children(std::vector<ChildSpec>& out) {
  // The span ends on the wait frame, so the jump in push() to the frame after it also takes this
  // clip off the cube.
  out.push_back(ChildSpec{"yoko_oshi", kPushCls, sf::kSideways + 1, sf::kPushWait, {175, 330}});
  out.push_back(ChildSpec{"kumo_R_te_yoko", kUprightCls, sf::kUpright, 474, {175, 300}});
  out.push_back(ChildSpec{"kumo_R_te_naosu", kUprightBackCls, sf::kBackSideways, 493, {175, 300}});
  out.push_back(ChildSpec{"kumo_R_te_yoko2", kSidewaysBackCls, sf::kBackNormal, 513, {-175, 330}});
}

void register_slide_clips(rt::ClipRegistry& r) {
  r.add<SlidePush>();
  r.add<UprightMover>();
  r.add<UprightBackMover>();
  r.add<SidewaysBackMover>();
}

// ---- 横へ押すm -----------------------------------------------------------------------------

const rt::ClipTable& SlidePush::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kPushCls;
    t.frames = 24;
    t.scripts = {{1, run(&SlidePush::begin)}, {24, run(&SlidePush::push)}};
    return t;
  }();
  return t;
}

void SlidePush::begin() { mc_push_once(*this); }

// Past the wait: the cube's frame after it.
void SlidePush::push() {
  // Stopped on the last frame so that the push is sent once.
  stop();
  if (rt::Clip* cube = parent()) cube->goto_and_play(sf::kPushWait + 1);
}

// ---- _縦m_1033 -----------------------------------------------------------------------------

const rt::ClipTable& UprightMover::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kUprightCls;
    t.frames = 70;
    // Three stretches: up to 32 the cube is tipped, on 49 the clip stops for the house, and from
    // "kieru" on 50 it plays to 69, where the ball goes to the cloud.
    t.labels = {{"on", 2}, {"kieru", 50}, {"stay", 70}};
    t.scripts = {{1, run(&UprightMover::begin)},
                 {32, run(&UprightMover::tip)},
                 {49, run(&UprightMover::couple)},
                 {69, run(&UprightMover::cloud_ball)}};
    return t;
  }();
  return t;
}

void UprightMover::begin() {
  mc_push_once(*this);
  // Starts by itself as soon as it appears, since the cube is sent to "slide_tate" and stopped
  // there; nothing else has to call "on".
  goto_and_play("on");
}

void UprightMover::tip() {
  // Releases the cube, which has stood on "slide_tate" since the right cloud sent it there.
  if (rt::Clip* cube = parent()) cube->goto_and_play("slide_tate_go");
}

// The house shows the wife moving in or out, then sends "kieru".
void UprightMover::couple() {
  stop();
  if (rt::Clip* cube = parent()) cube->child("ie").goto_and_play("nyoubou");
}

void UprightMover::cloud_ball() {
  // From "ball_otosu" the right cloud plays on to its frame 266 and passes the ball to the back
  // clouds, so the ball is in play again once the cube stands upright.
  if (rt::Clip* cube = parent()) cube->child("kumo_R").goto_and_play("ball_otosu");
  goto_and_stop("stay");
}

// ---- _縦_直すm_1040 ------------------------------------------------------------------------

const rt::ClipTable& UprightBackMover::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kUprightBackCls;
    t.frames = 73;
    t.labels = {{"on", 2}, {"stay", 73}};
    t.scripts = {{1, run(&UprightBackMover::begin)},
                 {36, run(&UprightBackMover::tip_back)},
                 {72, run(&UprightBackMover::done)}};
    return t;
  }();
  return t;
}

void UprightBackMover::begin() {
  mc_push_once(*this);
  goto_and_play("on");
}

void UprightBackMover::tip_back() {
  // On 36, halfway through this clip. The cube then plays ahead to its stop on 493 and waits there
  // for done().
  if (rt::Clip* cube = parent()) cube->goto_and_play("slide_tate_naosu_go");
}

// The cube goes on to its sideways rest.
void UprightBackMover::done() {
  rt::Clip* cube = parent();
  // Rests before the cube is played on, because play() takes the cube past 493, where this clip's
  // span ends. The parent is fetched first, and without one the clip still comes to rest.
  goto_and_stop("stay");
  if (!cube) return;
  cube->child("kumo_R").goto_and_play("ball_otosu");
  cube->play();
}

// ---- _横m_1027 -----------------------------------------------------------------------------

const rt::ClipTable& SidewaysBackMover::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kSidewaysBackCls;
    t.frames = 77;
    t.labels = {{"stay", 2}, {"on", 3}};
    t.scripts = {{1, run(&SidewaysBackMover::begin)},
                 {34, run(&SidewaysBackMover::slide_back)},
                 {77, run(&SidewaysBackMover::rest)}};
    return t;
  }();
  return t;
}

void SidewaysBackMover::begin() {
  mc_push_once(*this);
  // Unlike the two upright movers this one waits, and back_normal_begins() plays it from "on" when
  // the cube has stopped on 497.
  goto_and_stop("stay");
}

void SidewaysBackMover::slide_back() {
  // Takes the cube out of its stop on 497; the gutter follows on 498. This clip plays on by itself
  // to its rest on 77.
  if (rt::Clip* cube = parent()) cube->goto_and_play("slide_yoko_naosu_go");
}

void SidewaysBackMover::rest() { goto_and_stop("stay"); }

}  // namespace game
