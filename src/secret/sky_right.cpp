// The right cloud and its sun. A ball from the fisher's line makes it rain:
// on the source while the cube stands normal, into the gutter while it lies
// sideways with a dry source; a ball back from the left clouds tips the
// sideways cube upright, or else brings out the sun, which dries the source.

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/fifth_floor.h"
#include "secret/secret_names.h"
#include "secret/sky.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kCloudFrames = 269;
// The volcano's ball falls from here onto the full giant while the reset plays.
constexpr int kResetFrame = 268;
constexpr int kSunFrames = 52;

Value slide_of(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  return root ? root->S_medal().get("slide_lvl") : Value();
}
bool source_full(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  return root && root->S_medal().get("suigen") == Value(1);
}
}  // namespace

// ---- 雲_右m_471 ----------------------------------------------------------------------------

const rt::ClipTable& RightCloud::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sky_cls::kRightCloud;
    t.frames = kCloudFrames;
    t.labels = {{"stay", 2},        {"ball_on", 3},      {"ame", 141},   {"tooate", 167},
                {"taiyou_on", 194}, {"taiyou_off", 212}, {"owari", 213}, {"ball_otosu", 226},
                {"hunka_rakka", 267}};
    t.scripts = {{1, run(&RightCloud::begin)},          {33, run(&RightCloud::by_the_slide)},
                 {45, run(&RightCloud::fisher_turns)},  {86, run(&RightCloud::rain_fills)},
                 {104, run(&RightCloud::fisher_again)}, {122, run(&RightCloud::rain_ball)},
                 {140, run(&RightCloud::rest)},         {166, run(&RightCloud::into_gutter)},
                 {193, run(&RightCloud::slide_or_sun)}, {211, run(&RightCloud::sun_out)},
                 {225, run(&RightCloud::drops_ball)},   {266, run(&RightCloud::passes_ball)},
                 {kResetFrame, [](rt::Clip& c) { c.stop(); }},
                 {kCloudFrames, run(&RightCloud::rest)}};
    t.children = {ChildSpec{"taiyou", sky_cls::kSun, 1, kCloudFrames, {46, -34}},
                  ChildSpec{"bowan", secret_cls::kPuff, 1, kCloudFrames, {0, 10}},
                  // Over the giant; it plays the cloud on when the giant is back at level 1.
                  ChildSpec{"reset", fifth_cls::kReset, kResetFrame, kResetFrame, {-175, 66}}};
    return t;
  }();
  return t;
}

void RightCloud::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}

// Upright: back to sideways. Sideways: back to normal with the source full,
// else rain. Normal: rain on the source.
void RightCloud::by_the_slide() {
  rt::Clip* cube = parent();
  const Value slide = slide_of(*this);
  if (slide == Value(2)) {
    if (cube) {
      cube->goto_and_stop("slide_tate_naosu");
      cube->child("tsuri").child("ttt").goto_and_play("tsuri_saikai");
    }
    goto_and_stop("stay");
  } else if (slide == Value(1)) {
    if (!source_full(*this)) return goto_and_play("ame");
    if (cube) cube->goto_and_play("slide_yoko_naosu");
    goto_and_stop("stay");
  }
}

void RightCloud::fisher_turns() {
  if (rt::Clip* cube = parent()) cube->child("tsuri").child("ttt").goto_and_play("houkoutenkan");
}

void RightCloud::rain_fills() {
  if (rt::Clip* cube = parent())
    cube->child("shikaku_kon_yoko").child("suigen").goto_and_play("on");
}

void RightCloud::fisher_again() {
  if (rt::Clip* cube = parent()) cube->child("tsuri").child("ttt").goto_and_play("tsuri_saikai");
}

void RightCloud::rain_ball() {
  if (rt::Clip* cube = parent()) cube->child("ball_mizu1").goto_and_play("on_kumo_R");
}

void RightCloud::rest() { goto_and_stop("stay"); }

void RightCloud::into_gutter() {
  if (rt::Clip* cube = parent()) cube->child("amadoi").child("ttt").goto_and_play("go");
  goto_and_stop("stay");
}

void RightCloud::slide_or_sun() {
  stop();
  if (slide_of(*this) == Value(1)) {
    if (rt::Clip* cube = parent()) cube->goto_and_stop("slide_tate");
  } else {
    goto_and_play("taiyou_on");
  }
}

void RightCloud::sun_out() {
  stop();
  child("taiyou").goto_and_play("on");
}

void RightCloud::drops_ball() { goto_and_play("ball_otosu"); }

void RightCloud::passes_ball() {
  if (rt::Clip* cube = parent()) cube->child("kumo_R_oku").goto_and_play("tooate_R");
  goto_and_stop("stay");
}

// ---- 太陽m_478 -----------------------------------------------------------------------------

const rt::ClipTable& Sun::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = sky_cls::kSun;
    t.frames = kSunFrames;
    t.labels = {{"stay", 2}, {"on", 3}, {"off", 29}};
    t.scripts = {{1, run(&Sun::begin)},
                 {28, run(&Sun::dries)},
                 {44, run(&Sun::sets)},
                 {kSunFrames, run(&Sun::gone)}};
    return t;
  }();
  return t;
}

void Sun::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}

// With the water running the sun waits for the drain to hand back.
void Sun::dries() {
  rt::Clip* cloud = parent();
  rt::Clip* cube = cloud ? cloud->parent() : nullptr;
  if (!cube) return;
  cube->set("taiyou_on", 1);
  cube->child("shikaku_kon_yoko").child("suigen").goto_and_play("off");
  if (slide_of(*this) == Value(0)) {
    cube->child("kawa_5F").goto_and_play("off");
    stop();
  }
}

void Sun::sets() {
  rt::Clip* cloud = parent();
  if (rt::Clip* cube = cloud ? cloud->parent() : nullptr) cube->set("taiyou_on", 0);
}

void Sun::gone() {
  goto_and_stop("stay");
  if (rt::Clip* cloud = parent()) cloud->goto_and_play("taiyou_off");
}

}  // namespace game
