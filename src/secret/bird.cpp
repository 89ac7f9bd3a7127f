/*
 * Flies a bird in to its perch on the cube and draws it there. The clip waits hidden on frame 1
 * until it is played from outside; landed() then stops it on frame 25 and sets the parent's
 * timeline going again. While the child "ttt" runs an egg flight, draw() leaves the picture to
 * that child.
 */
#include "secret/bird.h"

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/bird_body.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret/trick_host.h"

namespace game {

using rt::run;
using rt::Value;

// ---- 鳥さんm_916 ----------------------------------------------------------------------------

const rt::ClipTable& BirdMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kBird;
    t.frames = 29;
    t.labels = {{"on", 2}, {"on_stay", 29}};
    t.scripts = {{1, run(&BirdMarker::wait_hidden)},
                 {6, run(&BirdMarker::appear)},
                 {25, run(&BirdMarker::landed)},
                 {29, run(&BirdMarker::perched)}};
    // It flies in from above the cube, on a curve.
    t.motion = {{1, 160, -260}, {6, 160, -260}, {15, 60, -90}, {25}};
    t.children = {rt::ChildSpec{"ttt", bird_cls::kBody, 1, 29}};
    return t;
  }();
  return t;
}

void BirdMarker::wait_hidden() {
  mc_push_once(*this);
  stop();
  set_visible(false);
}

// The motion keys of frames 1 and 6 are equal, so the bird does not start to move until this
// script's frame has been reached.
void BirdMarker::appear() {
  trick_on(*this);
  if (GameRoot* root = root_of(*this)) root->se_F("lv_up");
}

// The cube's level-5 stretch waits for the landing.
void BirdMarker::landed() {
  stop();
  if (rt::Clip* cube = parent()) cube->play();
}

void BirdMarker::perched() {
  // A played entrance stops at frame 25, so "on_stay" serves as a direct jump. Such a jump passes
  // over appear(), which is why the bird is made visible here, undoing wait_hidden().
  stop();
  set_visible(true);
}

std::optional<rt::Rect> BirdMarker::art_bounds() const { return rt::Rect{-26, -34, 52, 36}; }

void BirdMarker::draw(rt::Canvas& c) const {
  // On an egg flight its body draws the bird in the air.
  if (const rt::Clip* body = child("ttt").get())
    if (body->current_frame() > 1 && body->current_frame() < body->total_frames()) return;
  // Frame 25 already counts as landed, so the resting bird has its wing folded and its legs drawn.
  const bool flying = current_frame() < 25;
  // Body, head, beak, eye, tail and a wing up while it flies.
  c.ellipse(0, -14, 18, 12);
  c.fill(rt::Color::hex(0x4FA3E0), true);
  c.stroke(palette::kInk, 1.5);
  c.circle(14, -26, 8);
  c.fill(rt::Color::hex(0x4FA3E0), true);
  c.stroke(palette::kInk, 1.5);
  c.move_to(21, -28), c.line_to(30, -25), c.line_to(21, -22), c.close_path();
  c.fill(palette::kButton, true);
  c.stroke(palette::kInk, 1);
  c.circle(16, -28, 1.8);
  c.fill(palette::kInk);
  c.move_to(-17, -16), c.line_to(-26, -22), c.line_to(-24, -10), c.close_path();
  c.fill(rt::Color::hex(0x2F6FA8));
  if (flying)
    c.move_to(-4, -18), c.line_to(-14, -34), c.line_to(6, -22), c.close_path();
  else
    c.move_to(-8, -14), c.line_to(6, -10), c.line_to(-6, -6), c.close_path();
  // Either branch above leaves one triangle as the path, and this fill and the stroke after it
  // serve both poses.
  c.fill(rt::Color::hex(0x2F6FA8), true);
  c.stroke(palette::kInk, 1);
  if (!flying) {
    c.move_to(-4, -2), c.line_to(-4, 2), c.move_to(4, -2), c.line_to(4, 2);
    c.stroke(palette::kButtonDark, 2);
  }
}

}  // namespace game
