#pragma once
// Drawing helpers shared by the seed, ground, pot and hobbit pictures: the
// hobbit in its poses and the small props it handles. Feet or bases stand at
// the given point; sizes are in the world's own units (a block is 15 wide).

#include "runtime/canvas.h"

namespace game::art {

inline constexpr rt::Color kSkin = rt::Color::hex(0xF2C9A0);
inline constexpr rt::Color kHat = rt::Color::hex(0x2E7D32);
inline constexpr rt::Color kCoat = rt::Color::hex(0xC0392B);
inline constexpr rt::Color kBoots = rt::Color::hex(0x5D4037);
inline constexpr rt::Color kLine = rt::Color::hex(0x1E2430);
inline constexpr rt::Color kStem = rt::Color::hex(0x43A047);
inline constexpr rt::Color kLeafDark = rt::Color::hex(0x1B5E20);
inline constexpr rt::Color kPetal = rt::Color::hex(0xEC407A);
inline constexpr rt::Color kClay = rt::Color::hex(0xB5651D);
inline constexpr rt::Color kWood = rt::Color::hex(0x8D6E63);
inline constexpr rt::Color kBall = rt::Color::hex(0xFDD835);
inline constexpr rt::Color kWater = rt::Color::hex(0x4FC3F7);
inline constexpr rt::Color kFlame = rt::Color::hex(0xFF7043);
inline constexpr rt::Color kGold = rt::Color::hex(0xF5C542);
inline constexpr rt::Color kEarth = rt::Color::hex(0x8D6E4A);
inline constexpr rt::Color kSmokeGrey = rt::Color::hex(0xB0BEC5, 0.8);

enum class Pose { kStand, kWalk, kSit, kSleep, kThrow, kCarry, kDig, kClimb };

// How far a frame has come from `from` to `to`, between 0 and 1.
double progress(int frame, int from, int to);
// Linear blend of two numbers.
double mix(double a, double b, double t);

// The hobbit, about 18 high, its feet at (x, y). `phase` moves legs and arms.
void draw_hobbit(rt::Canvas& c, double x, double y, Pose pose, int phase, bool facing_right = true,
                 rt::Color coat = kCoat);

// Props, each standing on (x, y) unless said.
void draw_pot(rt::Canvas& c, double x, double y, bool flower, bool ivy);
void draw_broken_pot(rt::Canvas& c, double x, double y);
void draw_flower(rt::Canvas& c, double x, double y, double height);
void draw_sprout(rt::Canvas& c, double x, double y, double height, rt::Color leaf);
void draw_plank(rt::Canvas& c, double x, double y, double length);
void draw_ball(rt::Canvas& c, double cx, double cy, double r);  // centred
void draw_flame(rt::Canvas& c, double x, double y, double height, int phase);
void draw_puff(rt::Canvas& c, double cx, double cy, double r, rt::Color colour);  // centred
void draw_ladder(rt::Canvas& c, double x, double y, double height);
void draw_star(rt::Canvas& c, double cx, double cy, double r, rt::Color colour);  // centred

}  // namespace game::art
