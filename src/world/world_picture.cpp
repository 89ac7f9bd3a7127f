// The cube's solid body behind its blocks: earth that darkens with depth, a
// faint grid so the undug earth reads as blocks too, and the right side.

#include "clips/palette.h"
#include "runtime/canvas.h"
#include "world/blocks.h"
#include "world/world.h"

namespace game {

void NormalWorld::draw(rt::Canvas& c) const {
  using namespace cube;
  const double height = kBottom - kTop;
  const rt::Color grid = rt::Color::hex(0x3E2A1C, 0.25);
  // The top face.
  c.move_to(kLeft, kTop), c.line_to(kRight, kTop), c.line_to(kRight + kBackShift, kBack);
  c.line_to(kLeft + kBackShift, kBack), c.close_path();
  c.fill(earth_at_row(-1));
  for (int r = 1; r < kTopRows; ++r) {
    const double y = kTop - kDepth * r, shift = kSlant * r;
    c.move_to(kLeft + shift, y), c.line_to(kRight + shift, y);
  }
  for (int col = 1; col < kColumns; ++col) {
    const double x = kLeft + kCell * col;
    c.move_to(x, kTop), c.line_to(x + kBackShift, kBack);
  }
  c.stroke(grid, 0.6);
  // The front face, row by row.
  for (int r = 0; r < kFrontRows; ++r) {
    c.rect(kLeft, kTop + kRowH * r, kRight - kLeft, kRowH);
    c.fill(earth_at_row(r));
  }
  for (int col = 1; col < kColumns; ++col) {
    const double x = kLeft + kCell * col;
    c.move_to(x, kTop), c.line_to(x, kBottom);
  }
  for (int r = 1; r < kFrontRows; ++r)
    c.move_to(kLeft, kTop + kRowH * r), c.line_to(kRight, kTop + kRowH * r);
  c.stroke(grid, 0.6);
  // The solid right side.
  c.move_to(kRight, kTop), c.line_to(kRight + kBackShift, kBack);
  c.line_to(kRight + kBackShift, kBack + height), c.line_to(kRight, kBottom), c.close_path();
  c.fill(rt::Color::hex(0x6D4C41), true);
  c.stroke(palette::kInk, 2);
  // Outline of the two faces.
  c.rect(kLeft, kTop, kRight - kLeft, height);
  c.move_to(kLeft, kTop), c.line_to(kLeft + kBackShift, kBack),
      c.line_to(kRight + kBackShift, kBack);
  c.line_to(kRight, kTop);
  c.stroke(palette::kInk, 2);
}

}  // namespace game
