// The rain gutter amadoi: its marker follows the cube's slides, and its body
// ttt drops each ball into the right pot, the trolley or onto the right ground.

#include "root/game_root.h"
#include "secret/cube_pipe_parts.h"
#include "secret/cube_pipes.h"
#include "secret/pots.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace pc = cube_pipe_cls;
namespace cp = cube_pipes;

// ---- 奥m_793 -------------------------------------------------------------------------------

namespace {
constexpr int kGutterFrames = 103;
constexpr int kSideways = 45, kUpright = 64, kBackSideways = 82;
// The cube tips by -12 degrees sideways and -90 upright: the gutter turns the
// other way, so that it still hangs plumb and the ball still falls.
constexpr double kSidewaysTurn = 12, kUprightTurn = 90;
rt::MotionKey turned(int frame, double degrees) { return {frame, 0, 0, 1, 1, degrees}; }
}  // namespace

const rt::ClipTable& GutterMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kGutter;
    t.frames = kGutterFrames;
    t.labels = {{"on", 2},
                {"on_stay", 20},
                {"slide_yoko", 21},
                {"yoko_stay", kSideways},
                {"slide_tate", 46},
                {"tate_stay", kUpright},
                {"slide_tate_naosu", 65},
                {"slide_yoko_naosu", 83}};
    t.scripts = {{1, run(&GutterMarker::register_or_rest)},
                 {6, cp::appear},
                 {15, stop_here()},
                 {20, stop_here()},
                 {kSideways, stop_here()},
                 {kUpright, stop_here()},
                 {kBackSideways, stop_here()},
                 {kGutterFrames, [](rt::Clip& c) { c.goto_and_stop("on_stay"); }}};
    t.children = {ChildSpec{"ttt", pc::kGutterBody, 1, kGutterFrames}};
    t.motion = {turned(21, 0),
                turned(kSideways, kSidewaysTurn),
                turned(46, kSidewaysTurn),
                turned(kUpright, kUprightTurn),
                turned(65, kUprightTurn),
                turned(kBackSideways, kSidewaysTurn),
                turned(83, kSidewaysTurn),
                turned(kGutterFrames, 0)};
    return t;
  }();
  return t;
}

// Made afresh by a slide's relayout, it stands built in the layout at once.
void GutterMarker::register_or_rest() {
  mc_push_once(*this);
  rt::Clip* cube = parent();
  if (!cube || cube->get("slide_on") != Value(1)) return trick_load(*this);
  goto_and_stop(medal_key(*this, "slide_lvl") == Value(0) ? "on_stay" : "yoko_stay");
}

// ---- 奥_元_794 -----------------------------------------------------------------------------

namespace {
constexpr int kRoute = 29, kToTrolley = 38, kTrolleyEnd = 44;
constexpr int kGround = 45, kOnGround = 56, kPot = 57, kInPot = 70;
}  // namespace

const rt::ClipTable& GutterBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kGutterBody;
    t.frames = kInPot;
    t.labels = {{"stay", 1}, {"go", 2}, {"shitahe", kGround}, {"uekibachi", kPot}};
    t.scripts = {{1, cp::register_and_stop},
                 {kRoute, run(&GutterBody::route)},
                 {kToTrolley, run(&GutterBody::to_trolley)},
                 {kTrolleyEnd, [](rt::Clip& c) { c.goto_and_stop(1); }},
                 {kOnGround, run(&GutterBody::to_ground)},
                 {kInPot, run(&GutterBody::to_pot)}};
    return t;
  }();
  return t;
}

// Upright, the gutter ends over the right pot; else the trolley at station 1
// takes the ball; else it falls onto the right ground.
void GutterBody::route() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  if (root->S_medal().get("slide_lvl") == Value(2)) return goto_and_play("uekibachi");
  if (trolley::station(root) == 1) return;
  goto_and_play("shitahe");
}

void GutterBody::to_trolley() {
  if (root_of(*this)) cube_child(*this, "torokko.ttt.kasha.body").goto_and_play("ball_in");
}

// In the shade of a slide the ground shows the ball its other way.
void GutterBody::to_ground() {
  const bool slid = medal_key(*this, "slide_lvl") != Value(0);
  cp::pass_on(*this, "zimen_R", slid ? "on_kage" : "on", "stay");
}

// A bare pot takes the ball itself; a grown vanilla passes it to the pot's ball.
void GutterBody::to_pot() {
  if (vanilla_level(medal_key(*this, "vanilla_R_lvl")) == 0)
    return cp::pass_on(*this, "uekibachi_R.ttt", "amadoi_kara", "stay");
  cp::pass_on(*this, "uekibachi_R.ttt.ball_amadoi_kara", "on", "stay");
}

}  // namespace game
