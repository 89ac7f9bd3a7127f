#pragma once
// Where the level data's pieces stand: the card beside the monster, and the
// overview's grid of ten, laid out on the stage itself.

#include "runtime/geometry.h"

namespace game::level_data_layout {

// In the panel, which stands on the monster's feet.
inline constexpr rt::Point kCardAt{0, 46};
inline constexpr rt::Point kOpenAt{108, 46};
inline constexpr rt::Rect kOpenBox{-17, -17, 34, 34};
inline constexpr rt::Rect kCardBox{-85, -26, 170, 52};
inline constexpr rt::Rect kReducedBox{-50, -17, 100, 34};

// On the stage, clear of the secret panel below the cube: two columns of five
// under a title, with the close button beside the title.
inline constexpr double kGridX[] = {130, 350};
inline constexpr double kGridTop = 172, kGridStep = 78;
inline constexpr rt::Point kTitleAt{172, 100};
inline constexpr rt::Rect kTitleBox{-150, -28, 300, 56};
inline constexpr rt::Point kCloseAt{395, 100};
inline constexpr rt::Rect kCloseBox{-62, -26, 124, 52};
inline constexpr rt::Rect kPickBox{-100, -34, 200, 68};

inline rt::Point grid_cell(int i) { return {kGridX[i % 2], kGridTop + (i / 2) * kGridStep}; }

}  // namespace game::level_data_layout
