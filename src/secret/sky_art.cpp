// The sky's pictures: white clouds, rain under the right cloud while it
// rains, the sun rising and setting, the left cloud bobbing and its hand.

#include <cmath>

#include "clips/palette.h"
#include "secret/sky.h"

namespace game {

namespace {
// Paints the sky clips straight from where their timelines stand, keeping no state between draws,
// so the scripts that move the frames also steer the pictures. The right cloud, the back clouds
// and the left cloud's drift share cloud(), which takes a width and a vertical shift; heights
// follow from the width.
constexpr rt::Color kCloud = rt::Color::hex(0xFFFFFF);
constexpr rt::Color kCloudEdge = rt::Color::hex(0x9FB4C8);
constexpr rt::Color kRain = rt::Color::hex(0x3A8EE6);

void cloud(rt::Canvas& c, double w, double dy) {
  const double h = w * 0.45;
  c.ellipse(0, dy, w / 2, h / 2);
  c.circle(-w * 0.18, dy - h * 0.35, h * 0.42);
  c.circle(w * 0.14, dy - h * 0.42, h * 0.5);
  c.fill(kCloud, true);
  c.stroke(kCloudEdge, 1.5);
}
}  // namespace

std::optional<rt::Rect> RightCloud::art_bounds() const { return rt::Rect{-40, -30, 80, 50}; }

void RightCloud::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Two stretches of rain that meet: one plays on from 34, the other starts at the label "ame" on
  // 141, and both end before a rest.
  const bool raining = (f >= 34 && f <= 140) || (f >= 141 && f <= 166);
  if (raining) {
    for (int i = 0; i < 6; ++i) {
      // Each drop falls 7 a frame and wraps within 24: drop 0 is at y 36 on frame 34 and at 19 on
      // 35. The 13 per drop staggers them.
      const double x = -30 + 12 * i, y = 14 + ((f * 7 + i * 13) % 24);
      c.move_to(x, y), c.line_to(x - 3, y + 9);
    }
    c.stroke(kRain, 1.6);
  }
  cloud(c, 80, 0);
}

void Sun::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 3) return;
  // Up over the cloud on "on", down behind it after "off".
  const double up = f <= 28 ? (f - 3) / 25.0 : f <= 44 ? 1 : 1 - (f - 44) / 8.0;
  const double y = 20 - 40 * up;
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    c.move_to(16 * std::cos(a), y + 16 * std::sin(a));
    c.line_to(24 * std::cos(a), y + 24 * std::sin(a));
  }
  c.stroke(palette::kButton, 2.5);
  c.circle(0, y, 13);
  c.fill(palette::kGold, true);
  c.stroke(palette::kButtonDark, 1.5);
}

void BackCloud::draw(rt::Canvas& c) const {
  c.begin_group();
  cloud(c, 60, 0);
  c.end_group(0.8);
}

void LeftCloudDrift::draw(rt::Canvas& c) const {
  const std::string at = current_label();
  const int f = current_frame();
  double dy = 0;
  if (at == "ue") dy = -6 * std::sin((f - 21) * M_PI / 50);
  // Half a sine wave from 72 to 165, zero at both ends. "shita_be" keeps the same phase because it
  // lies inside that stretch.
  if (at == "shita" || at == "shita_be") dy = 6 * std::sin((f - 72) * M_PI / 93);
  cloud(c, 80, dy);
}

void CloudHand::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < 2) return;
  const double down = 30.0 * (f - 2) / 18;
  c.move_to(0, 0), c.line_to(0, down);
  c.stroke(kCloudEdge, 3);
  c.circle(0, down + 5, 6);
  c.fill(kCloud, true);
  c.stroke(kCloudEdge, 1.2);
}

}  // namespace game
