#pragma once
// The pot of the normal cube world: the finished pot set on the fire (it can
// burst), the pot itself with its steam, which can hand a turn on, and the
// vase that takes the flower before the pot comes.

#include <cstdint>
#include <optional>

#include "runtime/clip.h"

namespace game {

// ツボ完成_398, `tsubo` of a ground clip: shows whether the pot is set or broken.
class FinishedPot : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FinishedPot() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void burst();  // 37
  void rest();   // 38
};

// ツボ_335: the pot. "flower_in" arms its steam to hand the turn on.
class Pot : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Pot();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start();  // 1
  void armed();  // 14
  bool shown() const;

  int32_t junban_ari = 0;
};

// 湯気_336, `yuge`: a puff of steam that hands the turn on once when armed.
class Steam : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Steam() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void rest();    // 1
  void puffed();  // 41
};

// ツボ_花瓶_341, `vase`: stands while the root's `vase` is 1.
class Vase : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Vase() : rt::Clip(table()) {}

  void draw(rt::Canvas& c) const override;

 private:
  void start();  // 1
  void rest();   // 3
};

}  // namespace game
