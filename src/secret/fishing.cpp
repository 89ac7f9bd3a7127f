// The fisher's clips. The body's labels: "go" (a ball from the bird),
// "houkoutenkan" and "tsuri_saikai" (the right cloud's rain), "basho_kae"
// (the water reached the pond) and "go_mizu" join at "gouryuu_mizu" and end
// at the pond on "non"; "kaeru" brings the fisher back up; "stay" is its idle loop.

#include "secret/fishing.h"

#include "clips/palette.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret/trick_host.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace fc = fishing_cls;

namespace {
bool flows(const rt::Clip& c) { return water_reaches(c, Reach::kFlows); }

// A small hobbit with a rod, its line out when fishing.
void fisher(rt::Canvas& c, bool line) {
  c.rect(-5, -16, 10, 14);
  c.fill(rt::Color::hex(0x5E8C31), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(0, -21, 5);
  c.fill(rt::Color::hex(0xFFD9B8), true);
  c.stroke(palette::kInk, 1.2);
  c.move_to(4, -12), c.line_to(22, -28);
  c.stroke(rt::Color::hex(0x6B4A26), 1.6);
  if (line) {
    c.move_to(22, -28), c.line_to(24, 4);
    c.stroke(palette::kInk, 0.6);
  }
}
}  // namespace

// ---- 釣りm_1015 ----------------------------------------------------------------------------

const rt::ClipTable& FishingMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kMarker;
    t.frames = 20;
    t.labels = {{"on", 2}, {"on_stay", 20}};
    t.scripts = {{1, run(&FishingMarker::register_trick)},
                 {6, run(&FishingMarker::appear)},
                 {15, run(&FishingMarker::built)},
                 {20, run(&FishingMarker::rest)}};
    t.children = {ChildSpec{"ttt", fc::kBody, 1, 20}};
    return t;
  }();
  return t;
}

void FishingMarker::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void FishingMarker::appear() { trick_on(*this); }

void FishingMarker::built() { stop(); }

// Built with the water running, the fisher is down at the pond.
void FishingMarker::rest() {
  stop();
  if (flows(*this)) child("ttt").goto_and_stop("non");
}

// ---- 釣り元_1016 ---------------------------------------------------------------------------

const rt::ClipTable& FishingBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kBody;
    t.frames = 324;
    t.labels = {{"go", 2},          {"houkoutenkan", 117}, {"tsuri_saikai", 123},
                {"basho_kae", 153}, {"go_mizu", 200},      {"gouryuu_mizu", 210},
                {"non", 239},       {"kaeru", 240},        {"stay", 259}};
    t.scripts = {{1, run(&FishingBody::begin)},
                 {11, run(&FishingBody::by_the_source)},
                 {110, run(&FishingBody::line_to_cloud)},
                 {116, run(&FishingBody::wait)},
                 {122, run(&FishingBody::wait)},
                 {152, run(&FishingBody::back_to_stay)},
                 {199, run(&FishingBody::join_the_water)},
                 {238, run(&FishingBody::at_the_pond)},
                 {258, run(&FishingBody::wait)},
                 {324, run(&FishingBody::back_to_stay)}};
    return t;
  }();
  return t;
}

void FishingBody::begin() {
  mc_push_once(*this);
  stop();
}

// Only a fisher already down by flowing water skips the line. A full source
// with the slides out of line leaves the fisher up top: its ball must still
// reach the cloud, whose rain-or-straighten run carries it on to the nest.
void FishingBody::by_the_source() {
  if (flows(*this)) goto_and_play("go_mizu");
}

// The line hands the right cloud a ball.
void FishingBody::line_to_cloud() {
  if (rt::Clip* cube = cube_above(*this)) cube->child("kumo_R").goto_and_play("ball_on");
}

void FishingBody::wait() { stop(); }
void FishingBody::back_to_stay() { goto_and_play("stay"); }
void FishingBody::join_the_water() { goto_and_play("gouryuu_mizu"); }

void FishingBody::at_the_pond() {
  if (rt::Clip* cube = cube_above(*this)) cube->child("tsuri_mae").goto_and_play("on");
  goto_and_stop("non");
}

void FishingBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= 153 && f <= 239) return;  // down at the pond, or on the way
  fisher(c, f == 1 || f >= 259);
}

// ---- 釣り元_２F池__1019 --------------------------------------------------------------------

const rt::ClipTable& PondFisher::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kPondFisher;
    t.frames = 101;
    t.labels = {{"stay", 2}, {"on", 3}, {"on_stay", 63}, {"kaeru", 64}};
    t.scripts = {{1, run(&PondFisher::begin)},
                 {63, run(&PondFisher::arrived)},
                 {101, run(&PondFisher::goes_back)}};
    return t;
  }();
  return t;
}

void PondFisher::begin() {
  mc_push_once(*this);
  goto_and_stop(flows(*this) ? "on_stay" : "stay");
}

void PondFisher::arrived() { stop(); }

void PondFisher::goes_back() {
  if (rt::Clip* cube = cube_above(*this)) cube->child("tsuri").child("ttt").goto_and_play("kaeru");
  goto_and_stop("stay");
}

void PondFisher::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 3) return;
  c.begin_group();
  fisher(c, f == 63);
  c.end_group(f < 63 ? (f - 3) / 60.0 : f == 63 ? 1 : 1 - (f - 63) / 38.0);
}

// ---- ___釣りm_725 --------------------------------------------------------------------------

const rt::ClipTable& FishingPose::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kPose;
    t.frames = 2;
    t.scripts = {{1, run(&FishingPose::by_the_water)}};
    return t;
  }();
  return t;
}

void FishingPose::by_the_water() {
  if (flows(*this))
    stop();
  else
    goto_and_stop(2);
}

// Frame 2: the fishing spot up top, a bucket by the fisher.
void FishingPose::draw(rt::Canvas& c) const {
  if (current_frame() != 2) return;
  c.rect(-6, -8, 12, 8);
  c.fill(rt::Color::hex(0x7C8CA3), true);
  c.stroke(palette::kInk, 1);
}

// ---- in the cube ----------------------------------------------------------------------------

// The fisher comes with the fifth floor, at level 4.
void add_fishing_children(std::vector<ChildSpec>& out) {
  constexpr int kFrom = 250;
  const int last = secret_frames::kFrames;
  out.push_back(ChildSpec{"tsuri", fc::kMarker, kFrom, last, {-60, 258}});
  out.push_back(ChildSpec{"tsuri_mae", fc::kPondFisher, kFrom, last, {125, 368}});
  out.push_back(ChildSpec{"tsuri_pose", fc::kPose, kFrom, last, {-82, 258}});
}

void register_fishing_clips(rt::ClipRegistry& r) {
  r.add<FishingMarker>();
  r.add<FishingBody>();
  r.add<PondFisher>();
  r.add<FishingPose>();
}

}  // namespace game
