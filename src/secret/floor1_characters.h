#pragma once
// The four first-floor characters. Each is a trick of the cube; a sender sets
// its `ikisaki` and plays it a label, and every route ends back on the rest
// with `ikisaki` cleared, so a call without a destination takes the pot route.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

class FloorCharacter : public rt::Clip {
 public:
  explicit FloorCharacter(const rt::ClipTable& t) : rt::Clip(t) { bind("ikisaki", ikisaki); }
  std::string ikisaki;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

  // A script that calls a member of the character class T.
  template <class T, class F>
  static rt::Script with(F f) {
    return [f](rt::Clip& c) { f(static_cast<T&>(c)); };
  }

 protected:
  // The trick protocol: frame 1 registers, 6 shows, 15 ends the birth; the
  // rest frame clears the destination.
  static void add_protocol(rt::ClipTable& t, int rest_frame);
  void register_trick();
  void appear();
  void rest();
  // Jumps to a route when the destination is `dest`.
  void branch(const char* dest, const char* route);

  // The picture's state on the current frame.
  virtual bool carrying() const { return false; }
  virtual bool tripping() const { return false; }
  virtual rt::Color coat() const = 0;
  // Which way its routes lead: -1 left, 1 right.
  virtual double walk_side() const { return 1; }
  double walk_offset() const;
};

// __1F_1m_547: walks out to the water spots and the flowerbeds and hands
// their balls to character 2; carries fruit `mi1` to `mi4`.
class Character1 : public FloorCharacter {
 public:
  static const rt::ClipTable& table();
  Character1() : FloorCharacter(table()) {}

 private:
  void register_unless_relaid();                      // 1
  void check_bed(int bed);                            // a route's first check frame
  void fruit_or_pick(int bed);                        // its second
  void pick_up_bed(int bed);                          // the pick-up frame
  void fruit_run(int bed);                            // "mi_get" N, first frame
  void release_full_beds();                           // "mi_get" N, second frame
  void call_partner(const char* label, bool kadan2);  // character 2
  bool carrying() const override;
  rt::Color coat() const override;
};

// __1F_2m_787: takes the balls from character 1 and carries them to the nest.
class Character2 : public FloorCharacter {
 public:
  static const rt::ClipTable& table();
  Character2() : FloorCharacter(table()) {}

 private:
  bool carrying() const override;
  rt::Color coat() const override;
};

// __1F_3m_809: the left pot, the left ground and the empty waterfall.
class Character3 : public FloorCharacter {
 public:
  static const rt::ClipTable& table();
  Character3() : FloorCharacter(table()) {}

 private:
  double walk_side() const override { return -1; }
  bool carrying() const override;
  rt::Color coat() const override;
};

// __1F_4m_805: the right pot and the right ground; from level 6 it may trip
// on the way to the magic circle and change the ball's colour.
class Character4 : public FloorCharacter {
 public:
  static const rt::ClipTable& table();
  Character4() : FloorCharacter(table()) {
    bind("b_color", b_color);
    bind("koke_kakuritsu", koke_kakuritsu);
    bind("irokae_array", irokae_array);
  }
  std::string b_color;
  double koke_kakuritsu = 0;
  rt::Value irokae_array;

 private:
  void decide_trip();  // 83
  void recolour();     // 325
  bool carrying() const override;
  bool tripping() const override;
  rt::Color coat() const override;
};

}  // namespace game
