/*
 * Gives the cube's blocks and its big waterfall their frame tables, places and pictures. In a
 * frame table each state is a label, with a script that stops the clip where the state has played
 * out; draw() reads the label and frame to choose colour and fill. block_layout() builds its list
 * once: anchors() fixes some cells by name, layers() lists the names and the rows open to them,
 * and the remaining names take the free cells. Names matter beyond lookup, since the b1_ prefix
 * decides a block's shape and, with its number, whether it has greenery.
 */
#include "world/blocks.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "world/world_names.h"
#include "world/world_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {

// Each state that plays runs six frames and stops; a held frame after it keeps
// a one-frame step (the greenery's nudge) from showing the next state.
constexpr int kRunLength = 6;
// The order fixes the frames. Each run takes seven, six played and one held: water is 5 to 10 with
// 11 held, water2 starts at 12 and gold3 at 40, so black falls on 47.
constexpr const char* kRunning[] = {"water", "water2", "water3", "gold", "gold2", "gold3"};
constexpr int kFirstRun = 5;
constexpr int kBlack = kFirstRun + 6 * (kRunLength + 1);  // 47
constexpr int kDrought = kBlack + 2;                      // 49
constexpr int kBlockFrames = kDrought + kRunLength;       // 55

void fill_block_table(rt::ClipTable& t) {
  t.frames = kBlockFrames;
  t.labels = {{"green", 2}, {"non", 3}, {"black", kBlack}, {"kanbatsu", kDrought}};
  t.scripts = {{1, run(&Block::rest)},
               {2, run(&Block::rest)},
               {3, run(&Block::rest)},
               {kBlack, run(&Block::rest)},
               {kDrought + kRunLength - 1, run(&Block::rest)}};
  int f = kFirstRun;
  for (const char* label : kRunning) {
    t.labels.emplace_back(label, f);
    // The stop goes on the sixth frame of the run, 10 for water; f then skips the held frame as
    // well.
    t.scripts.emplace_back(f + kRunLength - 1, run(&Block::rest));
    f += kRunLength + 1;
  }
}

}  // namespace

const rt::ClipTable& Block::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kBlock;
    fill_block_table(t);
    return t;
  }();
  return t;
}

const rt::ClipTable& Block::table_with_greenery() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kGreenBlock;
    fill_block_table(t);
    t.children = {ChildSpec{"green", world_cls::kBlockGreenery, 1, kBlockFrames}};
    return t;
  }();
  return t;
}

void Block::rest() { stop(); }

// ---- the big waterfall ---------------------------------------------------------------

const rt::ClipTable& BigWaterfall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = world_cls::kBigWaterfall;
    t.frames = 16;
    t.labels = {{"stay", 1}, {"gold", 2}, {"kanbatsu", 9}};
    t.scripts = {{1, run(&BigWaterfall::rest)},
                 {8, run(&BigWaterfall::rest)},
                 {15, run(&BigWaterfall::rest)}};
    return t;
  }();
  return t;
}

void BigWaterfall::rest() { stop(); }

void register_block_clips(rt::ClipRegistry& registry) {
  // One class serves two names, so each gets its own factory with the matching table. draw() can
  // still look labels up in table() because both are filled by fill_block_table().
  registry.add(world_cls::kBlock, [] { return std::make_shared<Block>(Block::table()); });
  registry.add(world_cls::kGreenBlock,
               [] { return std::make_shared<Block>(Block::table_with_greenery()); });
  registry.add<BigWaterfall>();
}

// ---- layout: the top face as a grid seen from above and in front, the layers below
// as rows of the front face ------------------------------------------------------------

namespace {

struct Cell {
  int col, row;
  bool top;
};

rt::Point centre(const Cell& c) {
  using namespace cube;
  // Row 7 is the nearest and row 0 the farthest. At column 0, row 7 gives x = -216 + 7.5 + 2.5 =
  // -206 and y = 257; row 0 gives x = -171 and y = 187, further right and higher.
  if (c.top)
    return {kLeft + kCell * (c.col + 0.5) + kSlant * (kTopRows - 0.5 - c.row),
            kTop - kDepth * (kTopRows - 0.5 - c.row)};
  return {kLeft + kCell * (c.col + 0.5), kTop + kRowH * (c.row + 0.5)};
}

std::vector<std::string> numbered(const std::string& layer, int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(layer + "_" + std::to_string(i));
  return names;
}

void anchor_row(std::map<std::string, Cell>& at, const std::string& layer, int from, int to,
                int col, int row, bool top) {
  // The column grows with the number and the row stays: b1_10 to b1_17 take columns 5 to 12 of row
  // 3.
  for (int i = from; i <= to; ++i) at[layer + "_" + std::to_string(i)] = {col++, row, top};
}

// Pond, river, waterfall shaft and the hole are placed by hand so that the
// digging reads as one channel; every other block fills its layer's rows.
std::map<std::string, Cell> anchors() {
  std::map<std::string, Cell> at;
  // A three by three square: b1_5 has i = 4, so column 3 and row 3.
  for (int i = 0; i < 9; ++i) at["b1_" + std::to_string(i + 1)] = {2 + i % 3, 2 + i / 3, true};
  anchor_row(at, "b1", 10, 17, 5, 3, true);
  anchor_row(at, "b1", 18, 22, 8, 4, true);
  anchor_row(at, "b1", 23, 25, 13, 3, true);
  at["b1_26"] = {16, 4, true};
  at["b1_64"] = {17, 5, true};
  at["b1_30"] = {17, 6, true};
  anchor_row(at, "b1", 27, 29, 16, 7, true);
  anchor_row(at, "b1", 31, 44, 2, 7, true);
  anchor_row(at, "b1", 45, 51, 9, 6, true);
  anchor_row(at, "b1", 52, 59, 9, 5, true);
  anchor_row(at, "b1", 60, 63, 4, 6, true);
  // The waterfall's shaft down the front, then its channel along the sixth layer.
  anchor_row(at, "b2", 5, 7, 16, 1, false);
  anchor_row(at, "b3", 28, 30, 16, 3, false);
  anchor_row(at, "b5", 22, 24, 16, 5, false);
  anchor_row(at, "b4", 20, 22, 16, 7, false);
  anchor_row(at, "b6", 13, 15, 16, 8, false);
  anchor_row(at, "b6", 10, 12, 13, 8, false);
  anchor_row(at, "b6", 7, 9, 10, 8, false);
  anchor_row(at, "b6", 2, 4, 7, 8, false);
  at["b6_5"] = {6, 8, false};
  at["b6_1"] = {5, 8, false};
  at["b6_6"] = {4, 8, false};
  at["b6_16"] = {2, 8, false};
  at["b6_17"] = {0, 8, false};
  anchor_row(at, "b8", 1, 8, 0, 9, false);
  anchor_row(at, "b9", 1, 9, 8, 9, false);
  anchor_row(at, "b10", 1, 2, 9, 10, false);
  anchor_row(at, "b11", 1, 7, 11, 10, false);
  anchor_row(at, "b12", 1, 7, 9, 11, false);
  anchor_row(at, "b12", 11, 16, 3, 11, false);
  anchor_row(at, "b13", 1, 9, 9, 12, false);
  anchor_row(at, "b13", 11, 16, 3, 12, false);
  // Decorations that nothing drives, on the right margin.
  at["b2_12h"] = {22, 0, false}, at["b2_13h"] = {23, 0, false};
  at["b2_13hh"] = {22, 1, false}, at["b2_16h"] = {23, 1, false};
  at["b3_"] = {22, 2, false}, at["b117"] = {23, 9, false};
  at["b13_"] = {22, 12, false}, at["b177"] = {23, 3, false};
  return at;
}

struct Layer {
  std::vector<std::string> names;
  std::vector<int> rows;
  bool top;
};

// A block gets a place only if it is listed here; an entry in anchors() alone just reserves its
// cell. Each name without an anchor needs a free cell in its layer's rows: on top, 105 such names
// share the 128 cells left of 192. The last layer has no rows, so its names must all be anchored.
std::vector<Layer> layers() {
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  return {
      {join({numbered("b1", 1, 64), numbered("b1", 100, 139), numbered("b1", 141, 144),
             numbered("b1", 146, 206)}),
       {0, 1, 2, 3, 4, 5, 6, 7},
       true},
      {join({numbered("b2", 2, 33), numbered("b2", 60, 63)}), {0, 1}, false},
      {numbered("b3", 1, 30), {2, 3}, false},
      {numbered("b5", 1, 27), {4, 5}, false},
      {join({numbered("b4", 1, 26), numbered("b4", 50, 52)}), {6, 7}, false},
      {numbered("b6", 1, 17), {8}, false},
      {numbered("b8", 1, 8), {9}, false},
      {numbered("b9", 1, 9), {9}, false},
      {join({numbered("b10", 1, 2), numbered("b11", 1, 7)}), {10}, false},
      {join({numbered("b12", 1, 7), numbered("b12", 11, 16)}), {11}, false},
      {join({numbered("b13", 1, 9), numbered("b13", 11, 16)}), {12}, false},
      {{"b2_12h", "b2_13h", "b2_13hh", "b2_16h", "b3_", "b177", "b117", "b13_"}, {}, false},
  };
}

// The top blocks that sprout greenery when the river first runs.
bool has_greenery(const std::string& name) {
  // The underscore matters: b10_1 and b117 must not pass, and std::stoi throws on text that does
  // not start with a number.
  if (name.rfind("b1_", 0) != 0) return false;
  const int n = std::stoi(name.substr(3));
  return n >= 100 && n <= 139;
}

}  // namespace

const std::vector<BlockPlace>& block_layout() {
  static const std::vector<BlockPlace> places = [] {
    const auto at = anchors();
    // Anchored cells are taken before any layer is filled, so a name early in a list cannot land
    // on a cell set by hand for a later one. Top and front have separate sets because both count
    // columns and rows from 0.
    std::set<std::pair<int, int>> taken_top, taken_front;
    for (const auto& [name, cell] : at)
      (cell.top ? taken_top : taken_front).insert({cell.col, cell.row});
    std::vector<BlockPlace> out;
    for (const Layer& layer : layers()) {
      auto& taken = layer.top ? taken_top : taken_front;
      size_t next = 0;  // free cells of the layer's rows, row by row
      std::vector<Cell> free;
      for (int row : layer.rows)
        for (int col = 0; col < cube::kColumns; ++col)
          if (!taken.count({col, row})) free.push_back({col, row, layer.top});
      for (const std::string& name : layer.names) {
        Cell cell{0, 0, layer.top};
        if (auto it = at.find(name); it != at.end()) {
          cell = it->second;
        } else if (next < free.size()) {
          cell = free[next++];
          taken.insert({cell.col, cell.row});
        }
        const rt::Point p = centre(cell);
        out.push_back({name, p.x, p.y, has_greenery(name)});
      }
    }
    // Back rows of the top face first, so the nearer blocks overlap them.
    std::stable_sort(out.begin(), out.end(),
                     [](const BlockPlace& a, const BlockPlace& b) { return a.y < b.y; });
    return out;
  }();
  return places;
}

// ---- pictures ------------------------------------------------------------------------

rt::Color cube::earth_at_row(int row) {
  static const uint32_t shades[] = {0xC9A46A, 0xB08A5A, 0xA98454, 0xA07B50, 0x997650,
                                    0x937049, 0x8C6B46, 0x876642, 0x7B5C3C, 0x705336,
                                    0x644A31, 0x5E452E, 0x58412B, 0x4C3725};
  // The shift by one puts the top face, row -1, at index 0 and row 12 at index 13; the clamp holds
  // other rows to the end shades.
  return rt::Color::hex(shades[std::clamp(row + 1, 0, 13)]);
}

// The test comes first because the cast cuts towards zero: y = 255 gives -0.39, which would become
// row 0 instead of -1.
int cube::row_at(double y) { return y < kTop ? -1 : static_cast<int>((y - kTop) / kRowH); }

namespace {

// Leaves a path centred on the block for the caller to fill or stroke. fill_from cuts that share
// off a front block from the top: 0.5 leaves y from 0 to 9. The top shape ignores it.
void block_shape(rt::Canvas& c, bool top, double fill_from = 0) {
  using namespace cube;
  const double w = kCell / 2;
  if (top) {
    // The back edge lies 2.5 to the right and the front edge 2.5 to the left, so it meets the next
    // row, whose centre is shifted by 5.
    const double d = kDepth / 2, s = kSlant / 2;
    c.move_to(-w + s, -d), c.line_to(w + s, -d), c.line_to(w - s, d), c.line_to(-w - s, d);
    c.close_path();
    return;
  }
  const double h = kRowH / 2;
  c.rect(-w, -h + kRowH * fill_from, kCell, kRowH * (1 - fill_from));
}

}  // namespace

// A dug-away block shows the dark hollow it leaves; water and gold fill that hollow.
void Block::draw(rt::Canvas& c) const {
  const std::string label = current_label();
  const bool top = name().rfind("b1_", 0) == 0;
  // Progress rises by a sixth per frame: 1/6 on a label's first frame, 1 on the sixth and on the
  // held one. A label not found counts as finished.
  const int* first = table().label_frame(label);
  const double progress =
      first ? std::min(1.0, (current_frame() - *first + 1) / double(kRunLength)) : 1.0;
  const rt::Color ink = rt::Color::hex(0x3E2A1C, 0.6);
  const rt::Color hollow = rt::Color::hex(top ? 0x3E2A1C : 0x2B1D12);

  auto liquid = [&](uint32_t rgb) {
    block_shape(c, top);
    c.fill(hollow);
    if (!top) {
      block_shape(c, top, 1 - progress);  // fills from the bottom up
      c.fill(rt::Color::hex(rgb));
    } else {
      block_shape(c, top);
      // The top has no height to fill, so the colour thickens instead: 0.675 opaque at half
      // progress.
      c.fill(rt::Color::hex(rgb, 0.35 + 0.65 * progress));
    }
    block_shape(c, top);
    c.stroke(ink, 0.6);
  };
  if (label == "water") return liquid(0x4FC3F7);
  if (label == "water2") return liquid(0x29B6F6);
  if (label == "water3") return liquid(0x0288D1);
  if (label == "gold") return liquid(0xF5C542);
  if (label == "gold2") return liquid(0xE6B422);
  if (label == "gold3") return liquid(0xD4A017);

  // Plain earth takes its shade from the block's own y, so its place in the layout also sets the
  // colour; the labels below override it.
  rt::Color fill = cube::earth_at_row(cube::row_at(y()));
  if (label == "non") fill = hollow;
  if (label == "green") fill = rt::Color::hex(top ? 0x7CB342 : 0x558B2F);
  if (label == "black") fill = rt::Color::hex(0x37383C);
  if (label == "kanbatsu") fill = rt::Color::hex(0xD9C7A7);
  block_shape(c, top);
  c.fill(fill, true);
  c.stroke(ink, 0.6);
  if (label == "kanbatsu" && progress >= 1) {  // cracks of the dry earth
    c.move_to(-4, -3), c.line_to(0, 0), c.line_to(-1, 4), c.move_to(0, 0), c.line_to(4, -2);
    c.stroke(rt::Color::hex(0x8D6E63), 0.8);
  }
}

void BigWaterfall::draw(rt::Canvas& c) const {
  const std::string label = current_label();
  const GameRoot* root = root_of(*this);
  const bool running = root && root->get("taki") == rt::Value(1);
  // Only the resting state waits for taki; gold and kanbatsu paint without it.
  if (label == "stay" && !running) return;
  rt::Color colour = rt::Color::hex(0x4FC3F7, 0.8);
  if (label == "gold") colour = rt::Color::hex(0xF5C542, 0.9);
  if (label == "kanbatsu") {
    // Frame 9 leaves 5/6 of the water and frame 14 none, one frame before the clip stops.
    const double left = 1.0 - std::min(1.0, (current_frame() - 8) / 6.0);
    if (left <= 0) return;
    colour = rt::Color::hex(0x4FC3F7, 0.8 * left);
  }
  // A sheet of water down the cube's right side, with a few white streaks.
  c.move_to(0, -8), c.line_to(14, -22), c.line_to(14, 214), c.line_to(0, 234);
  c.close_path();
  c.fill(colour);
  for (int i = 0; i < 3; ++i) {
    // Streaks drop 7 per frame and wrap at 60: on frame 1 they start at 7, 47 and 27.
    const double x = 3 + 4 * i, phase = (current_frame() * 7 + i * 40) % 60;
    c.move_to(x, phase), c.line_to(x, phase + 30);
  }
  c.stroke(rt::Color::hex(0xFFFFFF, 0.7), 1.2);
}

}  // namespace game
