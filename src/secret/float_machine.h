#pragma once
// The float machine huyuu: a hovering carrier that takes a ball from the bird,
// the eruption or the routers and drops it into a flower pot, the trolley, or
// (behind the waterfall) the see-through window, whose own copy of the
// machine's inner clip drops it into the gutter. The window also holds the
// bouncing ball that finds the key.

#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "secret/trick_host.h"

namespace game {

namespace float_cls {
inline constexpr const char* kMarker = "浮遊マシンm_915";
inline constexpr const char* kInner = "浮遊マシン元_831";
inline constexpr const char* kWindow = "透視窓_all_823";
inline constexpr const char* kBouncingBall = "ボールバウンドm_832";
// The movable router's marker, placed in the window as a picture.
inline constexpr const char* kMovableRouter = "可動_m_931";
// Pieces of our own: the key and the back hole seen through the window.
inline constexpr const char* kKey = "透視窓の鍵";
inline constexpr const char* kBackHole = "透視窓の穴";
}  // namespace float_cls

// Where the machine's runs lie on its timeline (its pictures follow them).
namespace float_frames {
inline constexpr int kBuilt = 20;  // "on_stay"
inline constexpr int kArrivalEnd = 30;
inline constexpr int kFrontFirst = 31, kFrontDrop = 139, kFrontLast = 202;
inline constexpr int kBackFirst = 203, kBackRoute = 254;
inline constexpr int kPotLFirst = 255, kPotLDrop = 270, kPotLLast = 296;
inline constexpr int kCarFirst = 297, kCarDrop = 313, kCarLast = 335;
inline constexpr int kFallsFirst = 336, kBehindFalls = 383;
inline constexpr int kComeBackFirst = 384, kComeBack = 427;
inline constexpr int kReturnFirst = 428, kFrames = 450;
}  // namespace float_frames

void add_float_children(std::vector<rt::ChildSpec>& out);
void register_float_clips(rt::ClipRegistry& r);

// 浮遊マシンm_915 (huyuu).
class FloatMachine : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FloatMachine();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void register_trick();       // 1
  void arrived();              // 30
  void ball_aboard();          // 57, 226
  void copy_slide_lvl();       // 106
  void swap_if_slid();         // 125, 148
  void drop_into_right_pot();  // 139
  void route_back_run();       // 254
  void drop_into_left_pot();   // 270
  void drop_into_car();        // 313
  void behind_the_falls();     // 383
  void come_back();            // 427
  void rest() { goto_and_stop("on_stay"); }
  void drop(const char* run);

  rt::Value slide_lvl_;  // the store's slide_lvl as the front run found it
};

// 浮遊マシン元_831 (ttt): the ball aboard and its drops.
class FloatInner : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  FloatInner();
  void draw(rt::Canvas& c) const override;

 private:
  void begin();                       // 1
  void cut_short(char side, int at);  // the level checks of a pot drop
  void into_pot(char side);           // 31, 54
  void into_car();                    // 70
  void into_gutter();                 // 110
  void hand_back();                   // 127

  int32_t vanilla_i_ = 0;
};

// 透視窓_all_823 (toushimado). The router inside is a picture: it offers
// the trick protocol itself, so that the copy rests built at once and never
// registers a second "kadou" with the cube.
class SeeThroughWindow : public rt::Clip, public TrickHost {
 public:
  static const rt::ClipTable& table();
  SeeThroughWindow() : rt::Clip(table()) {}
  void t_load_F(const std::string& name) override;
  void t_on_F(const std::string& name) override;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void begin();  // 1
  void show_by_store();
  void show_what_is_there();  // 8, 98
  void drop_into_gutter();    // 63
  void send_machine_back();   // 93
  void bounce_ball();         // 106
  void key_found();           // 109
  void show_key_display();    // 136
  void ball_on();             // 148
};

// ボールバウンドm_832 (ball_vanilla).
class BouncingBall : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BouncingBall() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void look_for_key();  // 13
  void into_gutter();   // 50
  void close_window();  // 61
};

// The key and the back hole in the window: one picture each.
class WindowPiece : public rt::Clip {
 public:
  static const rt::ClipTable& key();
  static const rt::ClipTable& back_hole();
  explicit WindowPiece(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// The key is still to be found: only a stored 0 says so.
bool key_missing(const rt::Clip& from);

}  // namespace game
