// Pictures of the nest: the straw bowl, its glow while it blinks, the five
// hatch lights and the eggs in their colours.

#include <cmath>
#include <string>

#include "clips/palette.h"
#include "secret/nest.h"

namespace game {

rt::Color egg_colour(const std::string& key) {
  static const std::pair<const char*, uint32_t> kColours[] = {
      {"normal", 0xF7A8C8},   {"aka", 0xE53935},   {"daidai", 0xFB8C00}, {"ki", 0xFDD835},
      {"murasaki", 0x8E24AA}, {"shiro", 0xF5F5F5}, {"momo", 0xFFC1A6},   {"sekika", 0x9E9E9E},
      {"ao", 0x42A5F5},       {"kuro", 0x303030}};
  for (const auto& [k, rgb] : kColours)
    if (key == k) return rt::Color::hex(rgb);
  return palette::kWhite;
}

namespace {
constexpr int kBlinkFrom = 57;
constexpr const char* kNoColour = "";
}  // namespace

// The nest itself shows only a glow: on while it blinks.
void Nest::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kBlinkFrom || (f / 3) % 2 == 0) return;
  const rt::Clip* body = child("ttt").get();
  const double y = body ? body->y() : 0;
  c.ellipse(0, y - 4, 52, 24);
  c.fill(rt::Color::hex(0xFFF59D, 0.55));
}

std::optional<rt::Rect> NestBody::art_bounds() const { return rt::Rect{-44, -22, 88, 40}; }

void NestBody::draw(rt::Canvas& c) const {
  // A bowl of straw with a few twigs sticking out.
  c.ellipse(0, 0, 42, 16);
  c.fill(rt::Color::hex(0xA1887F), true);
  c.stroke(palette::kInk, 1.5);
  c.ellipse(0, -6, 32, 8);
  c.fill(rt::Color::hex(0x5D4037), true);
  c.stroke(palette::kInk, 1);
  for (int i = -3; i <= 3; ++i) {
    c.move_to(i * 11, -2), c.line_to(i * 11 + (i % 2 ? 8 : -8), 10);
  }
  c.stroke(rt::Color::hex(0x6D4C41), 1.4);
  c.move_to(-40, -4), c.line_to(-48, -12), c.move_to(38, -2), c.line_to(47, -10);
  c.stroke(rt::Color::hex(0x6D4C41), 2);
}

void HatchLight::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) {
    c.circle(0, 0, 5);
    c.fill(rt::Color::hex(0x4E342E), true);
    c.stroke(palette::kInk, 1);
    return;
  }
  const double t = std::min(1.0, (f - 1) / 5.0);
  c.circle(0, 0, 5 + 4 * t);
  c.fill(rt::Color::hex(0xFFF176, 0.45 * t));
  c.circle(0, 0, 5);
  c.fill(palette::kGold, true);
  c.stroke(palette::kInk, 1);
}

std::optional<rt::Rect> EggPicture::art_bounds() const { return rt::Rect{-11, -14, 22, 28}; }

void EggPicture::draw(rt::Canvas& c) const {
  const std::string key = current_frame() == 1 ? kNoColour : current_label();
  const rt::Color body = egg_colour(key);
  c.ellipse(0, 0, 10, 13);
  c.fill(body, true);
  c.stroke(palette::kInk, 1.5);
  // Spots a shade off the shell, so the colour still reads at a glance.
  const rt::Color spot = key == "kuro" ? rt::Color::hex(0x757575) : rt::Color::hex(0xFFFFFF, 0.7);
  c.circle(-4, -4, 2.2);
  c.circle(3, 2, 2.6);
  c.circle(-1, 7, 1.6);
  c.fill(spot);
}

}  // namespace game
