// The water chain's pictures: stone beds and rock faces that fill with blue
// as the water comes, fences open or shut, the lever leaning to its side.

#include <algorithm>

#include "clips/palette.h"
#include "secret/water.h"

namespace game {

namespace {
constexpr rt::Color kWater = rt::Color::hex(0x3A8EE6);
constexpr rt::Color kFoam = rt::Color::hex(0xCFE8FF);
constexpr rt::Color kStone = rt::Color::hex(0x8A8F98);
constexpr rt::Color kBed = rt::Color::hex(0x6B5440);
constexpr rt::Color kWood = rt::Color::hex(0x9A6B3C);

void outlined(rt::Canvas& c, rt::Color fill) {
  c.fill(fill, true);
  c.stroke(palette::kInk, 1.2);
}
}  // namespace

// The picture depends on the current frame alone, through water_share(). The dry bed or rock is
// drawn first and the water laid over it, so at share 0 the piece looks empty.
void WaterPiece::draw(rt::Canvas& c) const {
  const rt::Rect& b = art_.box;
  const double share = water_share();
  switch (art_.kind) {
    case WaterArt::kSource:
    case WaterArt::kCell:
      c.rect(b.x, b.y, b.w, b.h);
      outlined(c, kStone);
      if (share > 0) {
        // The level rises from the bottom inside a margin of 2. For the source's box (y -14,
        // height 20) a share of 0.5 gives height 8, so the water spans y -4 to 4.
        const double h = (b.h - 4) * share;
        c.rect(b.x + 2, b.y + b.h - 2 - h, b.w - 4, h);
        c.fill(kWater);
      }
      break;
    case WaterArt::kRiver:
    case WaterArt::kRiver1F:
      c.rect(b.x, b.y, b.w, b.h);
      outlined(c, kBed);
      if (share > 0) {
        c.rect(b.x + 1, b.y + 2, (b.w - 2) * share, b.h - 3);
        c.fill(kWater);
        // Foam dashes 8 long, one every 22, go only where water has come. The full 5F river (x
        // -50, width 100) gets four, starting at -42, -20, 2 and 24.
        for (double x = b.x + 8; x < b.x + (b.w - 2) * share - 4; x += 22)
          c.move_to(x, b.y + b.h / 2), c.line_to(x + 8, b.y + b.h / 2);
        c.stroke(kFoam, 1.2);
      }
      break;
    case WaterArt::kFall:
      c.rect(b.x, b.y, b.w, b.h);
      outlined(c, kStone);
      if (share > 0) {
        c.rect(b.x + 3, b.y, b.w - 6, b.h * share);
        c.fill(kWater);
        for (double x : {b.x + 6, b.x + b.w - 6})
          c.move_to(x, b.y + 2), c.line_to(x, b.y + b.h * share - 2);
        c.stroke(kFoam, 1);
      }
      break;
    case WaterArt::kPond:
      c.ellipse(b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2);
      outlined(c, kBed);
      if (share > 0) {
        // The width never falls below 30 percent while the height follows the share, so a nearly
        // dry pond is a flat puddle and not a dot.
        c.ellipse(b.x + b.w / 2, b.y + b.h / 2 + 1, (b.w / 2 - 3) * std::max(share, 0.3),
                  (b.h / 2 - 2) * share);
        c.fill(kWater);
      }
      break;
  }
}

void SourceTile::draw(rt::Canvas& c) const {
  c.rect(-20, -20, 40, 46);
  outlined(c, rt::Color::hex(0x2B3A67));
}

// The outflow: a spout on the side the lever opens.
void PondBody::draw(rt::Canvas& c) const {
  // With the lever left ("L0") the spout points right, towards the back fence at x 100 beside the
  // pond at 60; otherwise it points left, to the front fence at 22.
  const double side = current_label() == "L0" ? 1 : -1;
  c.move_to(side * 30, -4), c.line_to(side * 40, 0), c.line_to(side * 30, 4), c.close_path();
  outlined(c, kStone);
}

void FenceBody::draw(rt::Canvas& c) const {
  const std::string state = current_label();
  const bool shut = state == "saku";
  // Drawn before the posts so that they stand in front of the water. "non" gets posts alone.
  if (state == "mizu") {
    c.rect(-10, -4, 20, 8);
    c.fill(kWater);
  }
  const double lean = front_ ? 0 : 4;  // the back fence stands set back
  for (double x : {-9.0, 9.0}) {
    c.rect(x - 2 + lean, -14, 4, 18);
    outlined(c, kWood);
  }
  if (shut) {
    for (double y : {-10.0, -3.0}) {
      c.rect(-9 + lean, y, 18, 4);
      outlined(c, kWood);
    }
  }
}

// Upright between the rests, leaning right on "R_stay" and left on "L_stay".
void LeverBody::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Frames 8 to 19 swing from 30 to -30 and frames 19 to 26 swing back, so frame 26 ends on the
  // tilt of frame 8.
  double tilt = 30;
  if (f > 8 && f <= 19) tilt = 30 - 60.0 * (f - 8) / 11;
  if (f > 19) tilt = -30 + 60.0 * (f - 19) / 7;
  c.rect(-10, 0, 20, 6);
  outlined(c, kStone);
  c.save();
  // The handle turns about its foot at the origin; the stone base is drawn before this and stays
  // level.
  c.transform(rt::Matrix::rotate_degrees(tilt));
  c.rect(-1.5, -18, 3, 18);
  outlined(c, kWood);
  c.circle(0, -19, 4);
  outlined(c, palette::kAccent);
  c.restore();
}

}  // namespace game
