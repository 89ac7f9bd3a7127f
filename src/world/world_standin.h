#pragma once
// The normal cube world `all_160` (the root's `all`) as it stands until its
// items and scenes come: the container's frame 1, `end`, `max_check` and
// `junbanNext`, and an order clip `junban` that ends every turn at once.

#include <optional>

#include "runtime/clip.h"

namespace game {

class GameRoot;

class NormalWorld : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  NormalWorld();

  // Closes a step; after the tenth it starts the deal's ending.
  void end();
  // Turns every level equal to its maximum into "MAX".
  void max_check();
  // Plays the order clip on from where it stands.
  void junbanNext();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void enter_world();
  void start_ending(GameRoot& root);
};

// scpt_順番_386, reduced: from "start" it closes the turn with the world's end.
class OrderSequencer : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  OrderSequencer();

 private:
  void rest();
  void close_turn();
};

}  // namespace game
