#pragma once
// The movable router kadou: a carrier that takes a ball from the bird, the
// eruption or the house, shuffles its colour square, draws a colour and
// carries the ball along that colour's route (green to the 3F lever, blue to
// the float machine's back run, yellow to the left cloud), then comes back black.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/value.h"
#include "secret/draw_source.h"

namespace game {

namespace router_cls {
inline constexpr const char* kMarker = "可動_m_931";
inline constexpr const char* kCarrier = "可動_元_932";
inline constexpr const char* kSquare = "_stay_all_933";
inline constexpr const char* kBlackSquare = "_02_黒__940";
}  // namespace router_cls

// The colour draw of frame 28 as a pure rule over the store's values: 0 green,
// 1 yellow, 2 blue; none when no rule applies.
namespace router_draws {
struct Facts {
  rt::Value key_get, suigen, slide_lvl, lever_ichi, torokko_ichi;
  rt::Value kawa_1F_ok;  // the cube's
};
// The plain draw (tsuujou_F): while j_chousei is not 0 yellow or blue (1/2 each), else
// any of the three.
int plain(int j_chousei, const DrawFn& draw);
// The first matching rule decides; `j_chousei` is asked only when a plain draw is made.
std::optional<int> colour(const Facts& f, const std::function<int()>& j_chousei,
                          const DrawFn& draw);
// The square's label for a draw: 0 "c_midori", 1 "c_ki", anything else "c_ao".
const char* colour_label(std::optional<int> draw);
}  // namespace router_draws

void add_router_children(std::vector<rt::ChildSpec>& out, int from, int last);
void register_router_clips(rt::ClipRegistry& r);

// 可動_m_931 (kadou): the trick marker and the carrier's way to the lever and back.
class RouterMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RouterMarker() : rt::Clip(table()) {}

 private:
  void begin();          // 1
  void appear();         // 6
  void carrier_draws();  // 43, 79
  void to_lever();       // 93
  void back_home();      // 122
};

// 可動_元_932 (ttt of kadou): the carrier with its colour square shikaku.
class RouterCarrier : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  RouterCarrier();
  void iro_F();      // the square shows the colour in iro
  void draw(rt::Canvas& c) const override;

 private:
  void begin();          // 1
  void shuffle();        // 9
  void choose();         // 28
  void set_off();        // 39
  void swap_depth();     // 49, 91, 151, 163, 233
  void to_float();       // 75
  void to_lever();       // 113
  void lever_reached();  // 123
  void turn_black();     // 142, 224
  void to_left_cloud();  // 199
  void home();           // 151, 233
  void apply(std::optional<int> draw);
  std::string iro_ = "c_black";
};

// _stay_all_933 and _02_黒__940: the colour square, shuffling until it is told a colour.
class ColourSquare : public rt::Clip {
 public:
  static const rt::ClipTable& registered();
  static const rt::ClipTable& plain();
  ColourSquare(const rt::ClipTable& t, bool registers) : rt::Clip(t), registers_(registers) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable square_table(const char* cls);
  void begin();  // 1
  bool registers_;
};

}  // namespace game
