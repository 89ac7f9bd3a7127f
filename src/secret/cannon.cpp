// The cannon: its trick marker, the body that takes a ball from the bird
// ("go") or from the 5F suction pipe ("hairutoko") and shoots it at the giant
// or, with the giant full, into the back pipe; and the gunner who fires,
// flinches before the giant's hands and catches the rebound.

#include "secret/fifth_floor.h"
#include "secret/fifth_floor_parts.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace fc = fifth_cls;

// ---- _5F_大砲m_870 ---------------------------------------------------------------------------

const rt::ClipTable& CannonMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kCannon;
    t.frames = fifth::kBuilt;
    t.labels = {{"on", 2}, {"on_stay", fifth::kBuilt}};
    t.scripts = fifth::trick_frames();
    t.children = {ChildSpec{"ttt", fc::kCannonBody, 1, fifth::kBuilt}};
    t.motion = fifth::grow_in();
    return t;
  }();
  return t;
}

// ---- _5F_大砲元_871 --------------------------------------------------------------------------

namespace {
constexpr int kBodyFrames = 125;
constexpr int kShot = 45;
}  // namespace

const rt::ClipTable& CannonBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kCannonBody;
    t.frames = kBodyFrames;
    t.labels = {{"stay", 2},  {"go", 3},       {"hanekaeri", 67},
                {"paip", 81}, {"paip_on", 81}, {"hairutoko", 106}};
    t.scripts = {{1, run(&CannonBody::begin)},
                 {2, [](rt::Clip& c) { c.stop(); }},
                 {kShot, run(&CannonBody::shot)},
                 {50, run(&CannonBody::puff)},
                 {52, run(&CannonBody::fire)},
                 {59, run(&CannonBody::at_giant)},
                 {67, run(&CannonBody::rebound)},
                 {81, run(&CannonBody::puff)},
                 {83, run(&CannonBody::into_pipe)},
                 {105, run(&CannonBody::rest)},
                 {kBodyFrames, run(&CannonBody::taken_in)}};
    t.children = {ChildSpec{"ppp", fc::kGunner, 1, kBodyFrames, {-10, 4}},
                  ChildSpec{"bowan", secret_cls::kPuff, 1, kBodyFrames, {16, -14}}};
    return t;
  }();
  return t;
}

void CannonBody::begin() {
  mc_push_once(*this);
  goto_and_stop("stay");
}

// Only the giant's level decides: a full giant puts out its hands instead.
void CannonBody::shot() {
  const std::optional<int> level = fifth::level_of(*this);
  if (!level) return stop();
  if (*level > 4) {
    stop();
    fifth::both_hands(*this, "on");
  }
}

void CannonBody::puff() { child("bowan").goto_and_play("on"); }
void CannonBody::fire() { child("ppp").goto_and_play("hassha"); }

void CannonBody::at_giant() {
  stop();
  fifth::giant(*this).goto_and_play("ball_on");
}

void CannonBody::rebound() {
  stop();
  child("ppp").goto_and_play("hanekaeri");
}

void CannonBody::into_pipe() { fifth::cube_of(*this).child("paip_oku").goto_and_play("nomikomi"); }

void CannonBody::rest() { goto_and_stop("stay"); }

// The ball has come up the pipe into the barrel: from here it is the shot,
// which at the full giant (always so while a slide is on) ends in the back pipe.
void CannonBody::taken_in() { goto_and_play(kShot); }

// ---- 砲台all_斜め後_左_878 -------------------------------------------------------------------

const rt::ClipTable& Gunner::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kGunner;
    t.frames = 74;
    t.labels = {{"stay", 1}, {"hirumu", 2}, {"hassha", 42}, {"hanekaeri", 59}};
    t.scripts = {{1,
                  [](rt::Clip& c) {
                    mc_push_once(c);
                    c.stop();
                  }},
                 {41, run(&Gunner::flinched)},
                 {58, run(&Gunner::fired)},
                 {74, run(&Gunner::caught)}};
    return t;
  }();
  return t;
}

// The hands go back and the ball goes to the back pipe.
void Gunner::flinched() {
  goto_and_stop("stay");
  fifth::both_hands(*this, "off");
  if (rt::Clip* body = parent()) body->goto_and_play("paip");
}

void Gunner::fired() { goto_and_stop("stay"); }

void Gunner::caught() {
  goto_and_stop("stay");
  if (rt::Clip* body = parent()) body->goto_and_play("paip_on");
}

}  // namespace game
