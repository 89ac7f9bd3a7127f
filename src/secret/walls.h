#pragma once
// The secret cube's front face as a grid, and the wall runs each level adds:
// the blocks that stand at rest and the pictures of the level-up stretches
// come from the same list.

#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace game::secret_walls {

inline constexpr int kColumns = 16;
inline constexpr int kRows = 15;  // row 1 at the top (5F), 15 at the bottom (1F)
inline constexpr double kCell = 20;
inline constexpr double kLeft = -kColumns * kCell / 2;  // -160
inline constexpr double kTop = 200;
inline constexpr double kBottom = kTop + kRows * kCell;  // 500
inline constexpr double kDepth = 36;                     // the top face, drawn going back
inline constexpr double kBackShift = 24;
inline constexpr int kRowsPerFloor = 3;
inline constexpr int kBlockGroup10 = 10;  // the group held by its own wall section

// Centre of a grid cell.
inline rt::Point cell_centre(int row, int column) {
  return {kLeft + (column - 0.5) * kCell, kTop + (row - 0.5) * kCell};
}
// The topmost row of the floors built at a level (1F at level 0, all five from level 4).
inline int top_row_at(int level) {
  const int floors = level + 1 > 5 ? 5 : level + 1;
  return kRows - floors * kRowsPerFloor + 1;
}

struct WallBlock {
  int group, row, column;
  int level() const {
    return group <= 3 ? 1 : group <= 6 ? 2 : group <= 9 ? 3 : group <= 12 ? 4 : 5;
  }
  std::string name() const;  // "b" + group, row, column as two digits joined by "_"
};

// Every block of the cube by level (1 to 5); group 10's blocks are in the list too.
const std::vector<WallBlock>& all_blocks();

// The picture kind of a block name: its group divided by 3, rounded up; 0 when
// the name carries no group.
double kataban_of(const std::string& name);

}  // namespace game::secret_walls
