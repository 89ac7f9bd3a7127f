/*
 * Runs the secret cube's wall pieces as frame-scripted clips. A block enters its name in its
 * host's block_array on frame 1 and stays hidden until it is played from "on" or sent to
 * "on_stay". Block and picture work as a pair: the picture reports its first frame, and whichever
 * of the two is ready last sets the picture's frame. The level number and block group 10 instead
 * pick their frame once, on frame 1, from the saved medal data.
 */
#include "secret/blocks.h"

#include <algorithm>
#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/secret_names.h"
#include "secret/walls.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// Played from "on", a block runs unseen through frames 2 to 8, appears on 9 and stops on 10. Frame
// 15 is reached by a direct jump and shows the block without that run.
constexpr int kBlockOn = 2, kBlockShown = 9, kBlockBuilt = 10, kBlockOnStay = 15;
constexpr int kKinds = 6;
constexpr double kCell = secret_walls::kCell;
constexpr rt::Rect kCellBox{-kCell / 2, -kCell / 2, kCell, kCell};

// Each kind its own stone: brick, timber, slate, moss, marble, gold.
struct Stone {
  rt::Color face, edge;
};
constexpr Stone kStones[kKinds] = {
    {rt::Color::hex(0xC8744A), rt::Color::hex(0x7A3B22)},
    {rt::Color::hex(0xB58A56), rt::Color::hex(0x6B4A26)},
    {rt::Color::hex(0x7C8CA3), rt::Color::hex(0x3E4A5C)},
    {rt::Color::hex(0x7FA65A), rt::Color::hex(0x3F5C2A)},
    {rt::Color::hex(0xE6E1EC), rt::Color::hex(0x8E86A0)},
    {rt::Color::hex(0xF0C23C), rt::Color::hex(0x9A7212)},
};
}  // namespace

rt::List& list_of(rt::Clip& host, const char* field) {
  // A field that holds something other than a list is overwritten, so its old value is lost.
  if (!host.get(field).is_list()) host.set(field, rt::Value::list());
  return *host.get(field).as_list();
}

void bear_trick(rt::Clip& host, const std::string& name) {
  host.set("trick_name", name);
  host.child(name).goto_and_play("on");
  GameRoot* root = root_of(host);
  // Without a root the trick has already started, but there is no sound and the host doesn't loop
  // back.
  if (!root) return;
  root->se_F("lv_up");
  // At level 3 the host plays on from "t_on4".
  host.goto_and_play("t_on" + std::to_string(root->local_himitsu_lvl + 1));
}

void rest_listed_built(rt::Clip& host) {
  // The names are moved out and the list emptied before any clip is driven, so frame scripts that
  // run meanwhile find an empty list, and a second call doesn't handle the same names again. The
  // clear is needed because a moved-from list isn't guaranteed to be empty.
  const auto take = [&host](const char* field) {
    rt::List names;
    if (const auto list = host.get(field).as_list()) {
      names = std::move(*list);
      list->clear();
    }
    return names;
  };
  // Blocks are looked up at any depth because they can sit inside a group clip, while tricks are
  // looked up as children of the host. Names that match no clip are skipped.
  for (const rt::Value& name : take("block_array"))
    if (rt::Clip* block = find_descendant(host, name.to_text())) block->goto_and_stop("on_stay");
  for (const rt::Value& name : take("trick_array")) {
    rt::Clip* trick = host.child(name.to_text()).get();
    if (!trick) continue;
    trick->set_visible(true);
    trick->goto_and_stop(20);
  }
}

// ---- Sブロック_all_779 -------------------------------------------------------------

const rt::ClipTable& SecretBlock::table() {
  // The table is built on the first call and shared by all blocks, so nothing that belongs to a
  // single block may go in it.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kBlock;
    t.frames = kBlockOnStay;
    t.labels = {{"on", kBlockOn}, {"on_stay", kBlockOnStay}};
    t.scripts = {{1, run(&SecretBlock::register_hidden)},
                 {kBlockShown, run(&SecretBlock::show)},
                 {kBlockBuilt, run(&SecretBlock::built)},
                 {kBlockOnStay, run(&SecretBlock::show)}};
    t.children = {ChildSpec{"block", secret_cls::kBlockPicture, 1, kBlockOnStay}};
    return t;
  }();
  return t;
}

void SecretBlock::register_hidden() {
  stop();
  // The kind comes from the clip's name and must be set before the jump to "on_stay", whose script
  // uses it to choose the picture.
  kataban = secret_walls::kataban_of(name());
  rt::Clip* holder = block_list_holder(*this);
  // A host that shows its blocks at once gets no list entry from them, so the block is neither
  // hidden nor left waiting to be built.
  if (auto* host = dynamic_cast<BlockHost*>(holder); host && host->shows_blocks_at_once())
    return goto_and_stop("on_stay");
  if (holder)
    holder->get("block_array").as_list()->push_back(Value(name()));
  else
    rt::trace("block " + path() + " has no block list to join");
  child("block").set_visible(false);
}

void SecretBlock::show() {
  auto block = child("block");
  block.set_visible(true);
  // Picture frame 1 is empty, so kind 3 stands on frame 4. Before the picture has run its first
  // frame this move is left to picture_ready.
  if (picture_ready_) block.goto_and_stop(static_cast<int>(kataban) + 1);
}

void SecretBlock::picture_ready(rt::Clip& picture) {
  picture_ready_ = true;
  // Before frame 9 the picture stays on its empty frame and show() moves it later; from frame 9
  // on, show() has come too early to do so, and it's done here.
  if (current_frame() >= kBlockShown) picture.goto_and_stop(static_cast<int>(kataban) + 1);
}

void SecretBlock::built() { stop(); }

// ---- the block's picture --------------------------------------------------------------

const rt::ClipTable& BlockPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kBlockPicture;
    t.frames = kKinds + 1;
    t.scripts = {{1, run(&BlockPicture::first_frame)}};
    return t;
  }();
  return t;
}

void BlockPicture::first_frame() {
  stop();
  // Under any other parent the picture simply rests on its empty frame 1.
  if (auto* block = rt::as<SecretBlock>(parent())) block->picture_ready(*this);
}

std::optional<rt::Rect> BlockPicture::art_bounds() const {
  if (current_frame() < 2) return std::nullopt;
  return kCellBox;
}

void BlockPicture::draw(rt::Canvas& c) const {
  // Undoes the offset of the empty first frame: frame 4 draws kind 3.
  if (current_frame() >= 2) draw_wall_block(c, current_frame() - 1, kCell);
}

void draw_wall_block(rt::Canvas& c, int kind, double cell) {
  // Clamping keeps the index inside the table: a kind of 9 takes the last stone, gold.
  const Stone& s = kStones[std::clamp(kind, 1, kKinds) - 1];
  const double h = cell / 2;
  c.rect(-h + 0.5, -h + 0.5, cell - 1, cell - 1);
  c.fill(s.face, true);
  c.stroke(s.edge, 1.5);
  // A mark per kind, so the kinds read apart without colour.
  switch (kind) {
    case 1:
      c.move_to(-h + 1, 0), c.line_to(h - 1, 0), c.move_to(0, -h + 1), c.line_to(0, 0);
      break;
    case 2:
      c.move_to(-h + 3, -h / 2), c.line_to(h - 3, -h / 2), c.move_to(-h + 3, h / 2),
          c.line_to(h - 3, h / 2);
      break;
    case 3:
      c.move_to(-h + 3, h - 3), c.line_to(h - 3, -h + 3);
      break;
    case 4:
      c.circle(0, 0, h / 2.5);
      break;
    case 5:
      c.move_to(-h + 3, -h + 3), c.line_to(h - 3, h - 3), c.move_to(h - 3, -h + 3),
          c.line_to(-h + 3, h - 3);
      break;
    default:
      c.move_to(0, -h + 3), c.line_to(h - 3, 0), c.line_to(0, h - 3), c.line_to(-h + 3, 0),
          c.close_path();
      break;
  }
  c.stroke(s.edge, 1.2);
}

// ---- ブロックm_1050 ---------------------------------------------------------------------

const rt::ClipTable& LevelPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kLevelPicture;
    t.frames = 7;
    t.scripts = {{1, run(&LevelPicture::show_level)}};
    return t;
  }();
  return t;
}

// A level outside 0..6 shows its nearest end.
void LevelPicture::show_level() {
  GameRoot* root = root_of(*this);
  const double level = root ? root->S_medal().get("himitsu_lvl").to_number() : 0;
  // Fractions are cut off, so 3.7 shows frame 4. A level that is not a number fails both
  // comparisons and lands on frame 1.
  const int frame = level >= 6 ? 7 : level >= 0 ? static_cast<int>(level) + 1 : 1;
  goto_and_stop(frame);
}

std::optional<rt::Rect> LevelPicture::art_bounds() const { return rt::Rect{-26, -26, 52, 52}; }

void LevelPicture::draw(rt::Canvas& c) const {
  // The number is taken back from the frame, not from the medal, so it stays within 0 to 6 and
  // changes only when the clip moves to another frame.
  const int level = current_frame() - 1;
  c.circle(0, 0, 24);
  c.fill(level >= 6 ? palette::kGold : level >= 5 ? palette::kAccent : palette::kPanelBack, true);
  c.stroke(palette::kWhite, 3);
  c.text(std::to_string(level), {-24, -20, 48, 40},
         {32, palette::kWhite, rt::Align::kCenter, true});
}

// ---- _b10左右_1020 ---------------------------------------------------------------------

const rt::ClipTable& BlockGroup10::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kBlockGroup10;
    t.frames = 3;
    t.labels = {{"rikon", 2}, {"kekkon", 3}};
    t.scripts = {{1, run(&BlockGroup10::by_the_couple)}};
    for (const auto& b : secret_walls::all_blocks()) {
      // The group's blocks are children on all three frames, so they stand whichever way the
      // couple is shown; the wife exists on frame 3 alone.
      if (b.group != secret_walls::kBlockGroup10) continue;
      const rt::Point p = secret_walls::cell_centre(b.row, b.column);
      t.children.push_back(ChildSpec{b.name(), secret_cls::kBlock, 1, 3, {p.x, p.y}});
    }
    const rt::Point wife = secret_walls::cell_centre(4, 11);
    // The figure's origin is at her feet, so she is set 10 below the cell's centre.
    t.children.push_back(ChildSpec{"nyoubou", secret_cls::kWife, 3, 3, {wife.x, wife.y + 10}});
    return t;
  }();
  return t;
}

void BlockGroup10::by_the_couple() {
  GameRoot* root = root_of(*this);
  // Any saved value that doesn't equal 0 counts as married; without a root the couple is shown
  // apart.
  const bool married = root && !(root->S_medal().get("nyoubou") == Value(0));
  goto_and_stop(married ? "kekkon" : "rikon");
}

// ---- the wife ----------------------------------------------------------------------------

const rt::ClipTable& WifeFigure::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kWife;
    return t;
  }();
  return t;
}

std::optional<rt::Rect> WifeFigure::art_bounds() const { return rt::Rect{-9, -28, 18, 28}; }

void WifeFigure::draw(rt::Canvas& c) const { draw_wife(c, 1); }

// The scale applies to positions and radii but not to the outlines, which stay 1.2 wide. At scale
// 1 the head, centred 21 up with radius 5, just touches the top of the dress at 16.
void draw_wife(rt::Canvas& c, double s) {
  // A dress, a head with a bun, two arms.
  c.move_to(-8 * s, 0), c.line_to(8 * s, 0), c.line_to(3 * s, -16 * s), c.line_to(-3 * s, -16 * s);
  c.close_path();
  c.fill(rt::Color::hex(0xE86A9A), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(0, -21 * s, 5 * s);
  c.fill(rt::Color::hex(0xFFD9B8), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(0, -27 * s, 2.5 * s);
  c.fill(rt::Color::hex(0x5A3A22));
}

}  // namespace game
