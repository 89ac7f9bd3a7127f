// The back pipes that take the cannon's ball down to the gutter, the 4F tile
// that holds the lower one beside the treasure chest, and where every pipe and
// the gutter stand in the cube.

#include "secret/cube_pipe_parts.h"
#include "secret/cube_pipes.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
namespace pc = cube_pipe_cls;
namespace cp = cube_pipes;

// ---- 奥m_5F_パイプ_883 --------------------------------------------------------------------

namespace {
constexpr int kSwallowed = 44;
}

const rt::ClipTable& BackPipe5F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kBackPipe5F;
    t.frames = kSwallowed;
    t.labels = {{"on", 2}, {"on_stay", 20}, {"nomikomi", 21}};
    t.scripts = {{1, cp::register_trick},
                 {6, cp::appear},
                 {15, stop_here()},
                 {20, stop_here()},
                 {kSwallowed, cp::hand_on("shikaku_kon_tate2.paip_4F_oku1", "tsuuka", "on_stay")}};
    t.motion = {{1, 0, 0, 1, 0.1}, {6, 0, 0, 1, 0.1}, {15}};
    return t;
  }();
  return t;
}

// ---- 奥分割1_パイプ4Fm_1023 ----------------------------------------------------------------

const rt::ClipTable& BackPipe4F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kBackPipe4F;
    t.frames = 32;
    t.labels = {{"stay", 1}, {"tsuuka", 2}};
    t.scripts = {{1, cp::register_and_stop}, {32, cp::hand_on("amadoi.ttt", "go", "stay")}};
    return t;
  }();
  return t;
}

// ---- shikaku_kon_tate2 ---------------------------------------------------------------------

namespace {
constexpr int kRattleEnd = 12;
}

const rt::ClipTable& Tile4F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pc::kTile4F;
    t.frames = kRattleEnd;
    t.labels = {{"stay", 1}, {"gatagata", 2}};
    t.scripts = {{1, cp::register_and_stop},
                 {kRattleEnd, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
    t.children = {ChildSpec{"paip_4F_oku1", pc::kBackPipe4F, 1, kRattleEnd},
                  ChildSpec{"takara", pc::kChestBody, 1, kRattleEnd, {-20, 18}}};
    // A short shake, the chest and the pipe with it.
    t.motion = {{2}, {4, -2}, {6, 2}, {8, -2}, {10, 2}, {kRattleEnd}};
    return t;
  }();
  return t;
}

// ---- in the cube ---------------------------------------------------------------------------

namespace {
// The first frame of the pieces of levels 2 to 4 (the 3F to the 5F): inside
// the level's stretch, before its trick birth.
constexpr int kFrom[] = {0, 0, 83, 158, 250};
// The suction pipes rise at this x over the trolley's track, the back pipes at
// the other; the gutter hangs down the cube's right edge from the 4F floor.
constexpr double kSuctionX = 64, kBackX = 112, kGutterX = 150;
constexpr double kFloorY[] = {0, 500, 440, 380, 320, 260};  // the floor of 1F .. 5F
}  // namespace

void add_pipe_children(std::vector<ChildSpec>& out) {
  const int last = secret_frames::kFrames;
  auto put = [&](const char* name, const char* cls, int level, double x, double y) {
    out.push_back(ChildSpec{name, cls, kFrom[level], last, {x, y}});
  };
  put("ana_suikomi", pc::kHole, 2, kSuctionX, kFloorY[3]);
  put("paip_3F_suikomi", pc::kSuction3F, 2, kSuctionX, kFloorY[3]);
  put("paip_4F_suikomi", pc::kSuction4F, 3, kSuctionX, kFloorY[4]);
  put("shikaku_kon_tate2", pc::kTile4F, 3, kBackX, kFloorY[4] - 30);
  put("amadoi", pc::kGutter, 3, kGutterX, kFloorY[4]);
  put("paip_5F_suikomi", pc::kSuction5F, 4, kSuctionX, kFloorY[5]);
  put("paip_oku", pc::kBackPipe5F, 4, kBackX, kFloorY[5]);
}

void register_pipe_clips(rt::ClipRegistry& r) {
  r.add<SuctionPipe3F>();
  r.add<SuctionSleeve>();
  r.add<SuctionRun>();
  r.add(pc::kSuction4F, [] { return std::make_shared<SuctionMarker>(SuctionMarker::floor4()); });
  r.add(pc::kSuction5F, [] { return std::make_shared<SuctionMarker>(SuctionMarker::floor5()); });
  r.add<SuctionBody4F>();
  r.add<SuctionBody5F>();
  r.add<SuctionHole>();
  r.add<BackPipe5F>();
  r.add<BackPipe4F>();
  r.add<Tile4F>();
  r.add<GutterMarker>();
  r.add<GutterBody>();
}

}  // namespace game
