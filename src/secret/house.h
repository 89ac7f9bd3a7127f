#pragma once
// The house ie of the secret cube, a trick that rises one level for each ball
// brought in (tent, hut, manor, castle, then the tent again) and shows the
// couple together or apart.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// __家m_885: the house marker, with the puff bowan and the body ttt.
class HouseMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HouseMarker() : rt::Clip(table()) {}

 private:
  void register_trick();   // 1
  void appear();           // 6
  void rest();             // 15, 20
  void carries_vanilla();  // 28
  void puff();             // 34
  void next_level();       // 38
  void save_level();       // 44
  void vanilla_check();    // 61
  void hand_on();          // 100
  void built();            // 135
  void hobbit_bounces();   // 152
  void rejoin();           // 184
  void couple();           // 194
  void square_married();   // 234
  void married_score();    // 259
  void wife_moves_in();    // 269
  void cloud_goes();       // 279, 351
  void wife_leaves();      // 341
};

// _家all_886: one frame per level, its picture ppp.
class HouseBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HouseBody() : rt::Clip(table()) {}
  // The picture NAME shows the wife (frame 2) when the couple is married.
  void nyoubou_hantei_F(const std::string& name);

 private:
  void first_show();  // 1
  void rest();        // 2, 3, 4
  void wrap();        // 5
};

// The level pictures: frame 1 alone, frame 2 with the wife.
class HousePicture : public rt::Clip {
 public:
  static const rt::ClipTable& tent();
  static const rt::ClipTable& hut();
  static const rt::ClipTable& manor();
  static const rt::ClipTable& castle();
  explicit HousePicture(const rt::ClipTable& t, int level) : rt::Clip(t), level_(level) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  static rt::ClipTable picture_table(const char* cls, bool castle);
  void come_into_view();  // 1
  void castle_married();  // 2 of the castle
  int level_;
};

// The puff bowan: "on" swells once and hides.
class Puff : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Puff() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

}  // namespace game
