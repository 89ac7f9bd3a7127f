#pragma once
// The secret cube's wall pieces: a block that registers hidden and is built
// by the cube, the level number of the secret panel, and the wall section of
// block group 10 that shows the couple apart or together.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// A clip whose blocks register in its block list. At some frames its blocks
// stand built at once instead, on their own first frame.
class BlockHost {
 public:
  virtual bool shows_blocks_at_once() const = 0;

 protected:
  ~BlockHost() = default;
};

// The list a host's field holds ("block_array", "trick_array"), made afresh
// when the field holds none.
rt::List& list_of(rt::Clip& host, const char* field);

// Brings the trick `name` on with the level-up sound and loops the host back
// to "t_on" + the next level, so that the next trick comes at the same interval.
void bear_trick(rt::Clip& host, const std::string& name);

// Stands every block and trick the host has listed built at once, and empties
// its lists: blocks at "on_stay", tricks shown on their frame 20.
void rest_listed_built(rt::Clip& host);

// Sブロック_all_779, named "b" + group, row and column: "on" builds it, "on_stay" shows it built.
class SecretBlock : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SecretBlock() : rt::Clip(table()) { bind("kataban", kataban); }
  double kataban = 0;  // the picture kind, 1 to 6

  // The picture's first frame has run: from now on the block moves it. A
  // block built at once on its own first frame is shown by the picture then.
  void picture_ready(rt::Clip& picture);

 private:
  void register_hidden();  // 1
  void show();             // 9, 15 "on_stay"
  void built();            // 10
  bool picture_ready_ = false;
};

// The block's picture: one frame per kind, frame 1 empty.
class BlockPicture : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BlockPicture() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void first_frame();  // 1
};

// ブロックm_1050: the secret level as a number, frame = level + 1.
class LevelPicture : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LevelPicture() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void show_level();  // 1
};

// _b10左右_1020: "rikon" (the wife away) or "kekkon" (the wife at home).
class BlockGroup10 : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BlockGroup10() : rt::Clip(table()) {}

 private:
  void by_the_couple();  // 1
};

// The wife figure nyoubou of block group 10.
class WifeFigure : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  WifeFigure() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// The picture of a block of a kind (1 to 6) in a cell centred on the origin.
void draw_wall_block(rt::Canvas& c, int kind, double cell);
// The wife, standing on the origin.
void draw_wife(rt::Canvas& c, double scale);

}  // namespace game
