#include "secret/walls.h"

#include <cmath>
#include <cstdio>

namespace game::secret_walls {

std::string WallBlock::name() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "b%02d_%02d_%02d", group, row, column);
  return buf;
}

namespace {
struct Run {
  int group, row, from, to;
};
// Level 1 walls the second floor, level 2 the third, level 3 the fourth, level
// 4 the couple's wall and the fifth floor, level 5 the top.
constexpr Run kRuns[] = {
    {1, 10, 1, 4},   {2, 11, 6, 9},   {3, 12, 12, 16},  // 2F
    {4, 7, 1, 3},    {5, 8, 6, 9},    {6, 9, 12, 15},   // 3F
    {7, 4, 1, 3},    {8, 5, 5, 7},    {9, 6, 1, 4},     // 4F
    {10, 5, 13, 13}, {10, 6, 10, 13}, {10, 7, 10, 13}, {10, 8, 10, 13},
    {10, 9, 10, 13}, {11, 4, 14, 16}, {12, 2, 5, 7},                   // the couple's wall
    {13, 1, 9, 12},  {14, 2, 13, 16}, {15, 3, 8, 10},  {16, 4, 4, 6},  // the top
};
}  // namespace

const std::vector<WallBlock>& all_blocks() {
  static const std::vector<WallBlock> blocks = [] {
    std::vector<WallBlock> out;
    for (const Run& r : kRuns)
      for (int c = r.from; c <= r.to; ++c) out.push_back({r.group, r.row, c});
    return out;
  }();
  return blocks;
}

double kataban_of(const std::string& name) {
  int group = 0;
  if (name.size() < 3 || name[0] != 'b' || std::sscanf(name.c_str() + 1, "%2d", &group) != 1)
    return 0;
  return std::ceil(group / 3.0);
}

}  // namespace game::secret_walls
