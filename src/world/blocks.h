#pragma once
// The cube's blocks: earth that the hobbit digs away, that water fills, that
// greenery, gold or fire covers. One class for every block, with or without a
// sprouting `green` child; and the big waterfall down the cube's side.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// Where the cube stands in the world's own space.
namespace cube {
inline constexpr double kLeft = -216;  // front face, left edge
inline constexpr double kTop = 262;    // front face, top edge
inline constexpr double kCell = 15;    // block width
inline constexpr double kRowH = 18;    // block height on the front face
inline constexpr double kDepth = 10;   // block depth on the top face
inline constexpr double kSlant = 5;    // x shift of each top row going back
inline constexpr int kColumns = 24;
inline constexpr int kTopRows = 8;
inline constexpr int kFrontRows = 13;
inline constexpr double kRight = kLeft + kCell * kColumns;
inline constexpr double kBottom = kTop + kRowH * kFrontRows;
inline constexpr double kBack = kTop - kDepth * kTopRows;
inline constexpr double kBackShift = kSlant * kTopRows;
// Earth darkens with depth: row -1 is the top face, 0 .. kFrontRows-1 the front rows.
rt::Color earth_at_row(int row);
// The front row of a point on the front face, -1 on the top face.
int row_at(double y);
}  // namespace cube

class Block : public rt::Clip {
 public:
  // A plain block, and one holding the sprouting child `green`.
  static const rt::ClipTable& table();
  static const rt::ClipTable& table_with_greenery();
  explicit Block(const rt::ClipTable& t = table()) : rt::Clip(t) {}

  void draw(rt::Canvas& c) const override;
  // The script of each resting frame.
  void rest();
};

// `ootaki`: runs while the root's `taki` is 1; "gold" gilds it, "kanbatsu" dries it.
class BigWaterfall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BigWaterfall() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void rest();
};

struct BlockPlace {
  std::string name;
  double x = 0, y = 0;
  bool greenery = false;  // holds the child `green`
};

// Every block of the world, back to front, with its place.
const std::vector<BlockPlace>& block_layout();

}  // namespace game
