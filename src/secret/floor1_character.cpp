// What the four first-floor characters share: the trick protocol, the
// branch by destination, and their picture.

#include <cmath>

#include "clips/palette.h"
#include "secret/cube.h"
#include "secret/trick_host.h"
#include "secret/floor1.h"
#include "secret/floor1_characters.h"

namespace game {

void FloorCharacter::add_protocol(rt::ClipTable& t, int rest_frame) {
  t.labels.emplace_back("on", 2);
  t.labels.emplace_back("on_stay", rest_frame);
  t.scripts.emplace_back(6, rt::run(&FloorCharacter::appear));
  t.scripts.emplace_back(15, [](rt::Clip& c) { c.stop(); });
  t.scripts.emplace_back(rest_frame, rt::run(&FloorCharacter::rest));
}

void FloorCharacter::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void FloorCharacter::appear() {
  trick_on(*this);
}

void FloorCharacter::rest() {
  ikisaki.clear();
  stop();
}

void FloorCharacter::branch(const char* dest, const char* route) {
  if (ikisaki == dest) goto_and_play(route);
}

// ---- the picture ---------------------------------------------------------------------

std::optional<rt::Rect> FloorCharacter::art_bounds() const {
  return rt::Rect{walk_offset() - 10, -40, 20, 40};
}

// Out along each stretch of a route and back by its end, towards the side
// the character works on.
double FloorCharacter::walk_offset() const {
  const int f = current_frame();
  const std::string* label = table().label_at_or_before(f);
  if (!label || *label == "on" || *label == "on_stay") return 0;
  const int start = *table().label_frame(*label);
  int end = total_frames();
  for (const auto& [name, frame] : table().labels)
    if (frame > f && frame < end) end = frame;
  if (end <= start) return 0;
  return walk_side() * 26 * std::sin(M_PI * (f - start) / (end - start));
}

// A round little walker: legs that step while it walks, a ball held up while
// it carries one, and lying on its side while it trips.
void FloorCharacter::draw(rt::Canvas& c) const {
  c.save();
  c.transform(rt::Matrix::translate(walk_offset(), 0));
  if (tripping()) c.transform(rt::Matrix::rotate_degrees(-80));
  const bool step = is_playing() && current_frame() % 4 < 2;
  c.move_to(-3, -7), c.line_to(step ? -6 : -3, 0);
  c.move_to(3, -7), c.line_to(step ? 6 : 3, 0);
  c.stroke(palette::kInk, 2.2);
  c.ellipse(0, -13, 7, 8);
  c.fill(coat(), true);
  c.stroke(palette::kInk, 1.3);
  c.circle(0, -24, 5);
  c.fill(rt::Color::hex(0xFFD9B8), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(-2, -25, 0.9), c.circle(2, -25, 0.9);
  c.fill(palette::kInk);
  if (carrying()) {
    c.circle(0, -34, 4.5);
    c.fill(rt::Color::hex(0xF4F0E6), true);
    c.stroke(palette::kInk, 1.2);
  }
  c.restore();
}

}  // namespace game
