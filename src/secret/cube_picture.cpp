// The secret cube's own picture: five floors of earth, each level one floor
// more, and on the level-up stretches its walls.

#include <algorithm>

#include "clips/palette.h"
#include "secret/blocks.h"
#include "secret/cube.h"
#include "secret/walls.h"

namespace game {

namespace {
using namespace secret_walls;

constexpr rt::Color kFloorTint[5] = {rt::Color::hex(0x8D6E4F), rt::Color::hex(0x9C7B58),
                                     rt::Color::hex(0xA98A63), rt::Color::hex(0xB6996F),
                                     rt::Color::hex(0xC3A87C)};

void draw_floors(rt::Canvas& c, int level, double rising) {
  const int built = std::min(level + 1, 5);
  double top = kBottom - built * kRowsPerFloor * kCell;
  if (built < 5 && rising > 0) top -= rising * kRowsPerFloor * kCell;
  // The front face, floor by floor from the bottom.
  for (int f = 0; f * kRowsPerFloor * kCell < kBottom - top - 0.01; ++f) {
    const double bottom = kBottom - f * kRowsPerFloor * kCell;
    const double y = std::max(top, bottom - kRowsPerFloor * kCell);
    c.rect(kLeft, y, kColumns * kCell, bottom - y);
    c.fill(kFloorTint[std::min(f, 4)]);
  }
  const rt::Color grid = rt::Color::hex(0x3E2A1C, 0.22);
  for (int col = 1; col < kColumns; ++col)
    c.move_to(kLeft + col * kCell, top), c.line_to(kLeft + col * kCell, kBottom);
  for (double y = kBottom - kCell; y > top + 0.5; y -= kCell)
    c.move_to(kLeft, y), c.line_to(-kLeft, y);
  c.stroke(grid, 0.6);
  for (double y = kBottom - kRowsPerFloor * kCell; y > top + 0.5; y -= kRowsPerFloor * kCell)
    c.move_to(kLeft, y), c.line_to(-kLeft, y);
  c.stroke(rt::Color::hex(0x3E2A1C, 0.6), 2);
  // The top face and the right side.
  c.move_to(kLeft, top), c.line_to(-kLeft, top), c.line_to(-kLeft + kBackShift, top - kDepth);
  c.line_to(kLeft + kBackShift, top - kDepth), c.close_path();
  c.fill(rt::Color::hex(0x7CB342), true);
  c.stroke(palette::kInk, 2);
  c.move_to(-kLeft, top), c.line_to(-kLeft + kBackShift, top - kDepth);
  c.line_to(-kLeft + kBackShift, kBottom - kDepth), c.line_to(-kLeft, kBottom), c.close_path();
  c.fill(rt::Color::hex(0x6D4C41), true);
  c.stroke(palette::kInk, 2);
  c.rect(kLeft, top, kColumns * kCell, kBottom - top);
  c.stroke(palette::kInk, 2);
}

// The walls of the levels below `level` whole, and of `level` itself up to `share` of them.
void draw_walls(rt::Canvas& c, int level, double share) {
  const auto& blocks = all_blocks();
  int in_level = 0, shown = 0;
  for (const WallBlock& b : blocks) in_level += b.level() == level;
  for (const WallBlock& b : blocks) {
    if (b.level() > level) continue;
    if (b.level() == level && ++shown > share * in_level) continue;
    const rt::Point p = cell_centre(b.row, b.column);
    c.save();
    c.transform(rt::Matrix::translate(p.x, p.y));
    draw_wall_block(c, static_cast<int>(kataban_of(b.name())), kCell);
    c.restore();
  }
}

void draw_flag(rt::Canvas& c) {
  const double x = kLeft + 30, y = kTop - kDepth / 2;
  c.move_to(x, y), c.line_to(x, y - 44);
  c.stroke(palette::kInk, 2);
  c.move_to(x, y - 44), c.line_to(x + 24, y - 37), c.line_to(x, y - 30), c.close_path();
  c.fill(palette::kGold, true);
  c.stroke(palette::kInk, 1.2);
}

}  // namespace

std::optional<rt::Rect> SecretCube::art_bounds() const {
  return rt::Rect{kLeft, kTop - kDepth - 50, kColumns * kCell + kBackShift,
                  kBottom - kTop + kDepth + 50};
}

void SecretCube::draw(rt::Canvas& c) const {
  const Look look = look_at(current_frame());
  draw_floors(c, look.level, look.rising);
  if (look.walls_drawn) {
    // On a stretch of level n + 1 the walls up to n stand, and n + 1's come in with the bounces.
    const int next = std::min(look.level + 1, 5);
    draw_walls(c, next, look.level >= 5 ? 1 : look.rising);
  }
  if (look.level >= 5 || (look.level == 4 && look.rising >= 1)) draw_flag(c);
}

}  // namespace game
