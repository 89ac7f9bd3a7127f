/*
 * Names the colours used for drawing as compile-time constants, each built from a hex number.
 */
#pragma once
// The game's colours, one place for every picture.

#include "runtime/canvas.h"

namespace game::palette {

inline constexpr rt::Color kSky = rt::Color::hex(0xD1F0FF);
inline constexpr rt::Color kInk = rt::Color::hex(0x1E2430);
inline constexpr rt::Color kWhite = rt::Color::hex(0xFFFFFF);
inline constexpr rt::Color kPaper = rt::Color::hex(0xFFF8E8);
inline constexpr rt::Color kTray = rt::Color::hex(0x6B4F3A);
inline constexpr rt::Color kPanelBack = rt::Color::hex(0x3C6E91);
// ButtonLook's default fill and ink repeat the numbers of kButton and kInk, so a change here does
// not reach them.
inline constexpr rt::Color kButton = rt::Color::hex(0xF2A541);
inline constexpr rt::Color kButtonDark = rt::Color::hex(0xB86E12);
inline constexpr rt::Color kDisabled = rt::Color::hex(0x9AA3AD);
inline constexpr rt::Color kAccent = rt::Color::hex(0xE4572E);
inline constexpr rt::Color kGood = rt::Color::hex(0x4CAF50);
inline constexpr rt::Color kGold = rt::Color::hex(0xF5C542);
inline constexpr rt::Color kShade = rt::Color::hex(0x000000, 0.55);
// The same value as kSky under a second name; changing one leaves the other as it is.
inline constexpr rt::Color kLightBlue = rt::Color::hex(0xD1F0FF);
inline constexpr rt::Color kBlack = rt::Color::hex(0x000000);

}  // namespace game::palette
