// The house's four levels, with the husband at the door and, when married, the wife beside him.

#include <cmath>

#include "clips/palette.h"
#include "secret/blocks.h"
#include "secret/house.h"

namespace game {

namespace {

// x is the figure's middle and y 0 the ground. The head, centred at -19 with radius 5, rests
// exactly on the body's top at -14.
void husband(rt::Canvas& c, double x) {
  c.rect(x - 5, -14, 10, 14);
  c.fill(rt::Color::hex(0x3C6E91), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(x, -19, 5);
  c.fill(rt::Color::hex(0xFFD9B8), true);
  c.stroke(palette::kInk, 1.2);
}

// Paints the path the caller has just laid, so each shape needs its own call before the next path
// begins.
void outline(rt::Canvas& c, rt::Color fill) {
  c.fill(fill, true);
  c.stroke(palette::kInk, 1.5);
}

// x and y give the centre of the pane, not its corner.
void window(rt::Canvas& c, double x, double y) {
  c.rect(x - 4, y - 4, 8, 8);
  outline(c, rt::Color::hex(0xFFF2A8));
}

}  // namespace

// One box serves all levels, sized by the castle: its right tower's roof reaches x 36 and both
// roofs peak at -70. The smaller houses therefore report the same area.
std::optional<rt::Rect> HousePicture::art_bounds() const { return rt::Rect{-36, -70, 72, 70}; }

void HousePicture::draw(rt::Canvas& c) const {
  switch (level_) {
    case 1:  // the tent
      c.move_to(-26, 0), c.line_to(0, -36), c.line_to(26, 0), c.close_path();
      outline(c, rt::Color::hex(0xE4572E));
      c.move_to(0, -36), c.line_to(-6, 0), c.line_to(6, 0), c.close_path();
      outline(c, rt::Color::hex(0x8E2F16));
      break;
    case 2:  // the hut
      c.rect(-22, -26, 44, 26);
      outline(c, rt::Color::hex(0xB58A56));
      c.move_to(-28, -26), c.line_to(0, -46), c.line_to(28, -26), c.close_path();
      outline(c, rt::Color::hex(0x7A3B22));
      window(c, 12, -16);
      break;
    case 3:  // the manor
      c.rect(-30, -34, 60, 34);
      outline(c, rt::Color::hex(0xF2E3C6));
      c.move_to(-34, -34), c.line_to(0, -56), c.line_to(34, -34), c.close_path();
      outline(c, rt::Color::hex(0x3C6E91));
      for (double x : {-20.0, 20.0}) window(c, x, -24);
      window(c, 0, -42);
      break;
    // Also catches any level outside 1 to 3.
    default:  // the castle
      c.rect(-26, -38, 52, 38);
      outline(c, rt::Color::hex(0xCFD3DA));
      // x is a tower's left edge; its roof overhangs by 2 on each side, so the right one spans 20
      // to 36.
      for (double x : {-30.0, 22.0}) {
        c.rect(x, -56, 12, 56);
        outline(c, rt::Color::hex(0xB7BDC7));
        c.move_to(x - 2, -56), c.line_to(x + 6, -70), c.line_to(x + 14, -56), c.close_path();
        outline(c, rt::Color::hex(0xE4572E));
      }
      for (double x : {-18.0, -6.0, 6.0, 18.0}) {
        c.rect(x - 4, -44, 8, 6);
        outline(c, rt::Color::hex(0xCFD3DA));
      }
      c.move_to(0, -38), c.line_to(0, -62), c.stroke(palette::kInk, 1.2);
      c.move_to(0, -62), c.line_to(10, -58), c.line_to(0, -54), c.close_path();
      outline(c, palette::kGold);
      break;
  }
  // Drawn after the house so the figures stand in front of it. The husband moves from 0 to -8 to
  // make room for the wife at 8.
  husband(c, current_frame() == 2 ? -8 : 0);
  if (current_frame() == 2) {
    c.save();
    c.transform(rt::Matrix::translate(8, 0));
    draw_wife(c, 0.75);
    c.restore();
  }
}

}  // namespace game
