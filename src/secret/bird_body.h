#pragma once
// The bird's body ttt: the flight that carries an egg over the cube, the drop,
// the puff at the exit it picks and the start of that exit's route.

#include <cstdint>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/random.h"
#include "runtime/store.h"

namespace game {

namespace bird_cls {
inline constexpr const char* kBody = "鳥さん元_917";
inline constexpr const char* kFigure = "BODY1_921";
inline constexpr const char* kDoor = "鳥さんの扉";
}  // namespace bird_cls

// The exit pick: ordered rules over the progress the store and the cube hold,
// fed the game's one generator. Exits are 1 to 4.
namespace bird_exit {
struct Facts {
  double key_get = 0, takara_get = 0, slide_lvl = 0, akuma_lvl = 1, suigen = 0, lever_ichi = 0;
  double ao_kuro_ok = 0, ball_max_i = 0, ki_now_lvl = 0, momo_now_lvl = 0, shokubutsu_i = 0;
  double ki_max_lvl = 5;                    // the root's
  double takarabako_i = 0, kawa_1F_ok = 0;  // the cube's
};
Facts facts_of(const rt::Store& medal, const rt::Clip& cube, double ki_max_lvl);
int pick(const Facts& f, rt::Random& random);
}  // namespace bird_exit

void register_bird_clips(rt::ClipRegistry& r);

// Where the flying figure is on each of its frames, in the body's space.
rt::Point flight_at(int figure_frame);

// 鳥さん元_917 (ttt of torisan).
class BirdBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BirdBody() : rt::Clip(table()) {}
  int houkou() const { return houkou_; }

 private:
  void begin();        // 1
  void egg_out();      // 7
  void flap();         // 27
  void take_off();     // 43
  void glide();        // 79
  void drop();         // 86
  void wings_down();   // 92
  void pick_exit();    // 97
  void egg_sound();    // 98
  void start_route();  // 100
  void wings_follow();

  int houkou_ = 0;
};

// BODY1_921 (body): the figure that flies, and the egg it lets fall on "rakka".
class BirdFigure : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BirdFigure() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// door_L, door_R: the doors of exits 1 and 4, hidden while a ball goes through.
class BirdDoor : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BirdDoor() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

}  // namespace game
