#pragma once
// Small clips of the secret cube: two state pictures that show a trick as the
// store leaves it, the shouting hobbit and the hobbit on the turntable that
// loop by chance, the markers that only appear with a level-up (the 1F
// bridge, the 2F turntables and rail track), and the blue flame.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "secret/draw_source.h"

namespace game {

namespace idle_cls {
inline constexpr const char* kGutterPicture = "___あまどい_728";
inline constexpr const char* kSwimPicture = "___水泳_726";
inline constexpr const char* kShout = "___ヤッホー_723";
inline constexpr const char* kTurntable = "___ターンテーブルm_729";
inline constexpr const char* kBridge = "_1F_橋_大__左m_572";
inline constexpr const char* kTurn = "_2F_ターンm_581";
inline constexpr const char* kRail = "_2F_線路m_595";
inline constexpr const char* kBlueFlame = "炎青mm_621";
// Ours: the turntable's two hobbits.
inline constexpr const char* kSpinner = "くるくるホビット";
inline constexpr const char* kStander = "止まるホビット";
}  // namespace idle_cls

// The idle animations' chances, as pure steps over draws.
namespace idle_draws {
struct ShoutOdds {
  int32_t kakuritsu = 20;
  int32_t kakuritsu_org = 40;
};
// Frame 8: a draw of 0 to kakuritsu - 1; 0 shouts, anything else narrows the
// odds by one (never below a certain 1).
bool shout_try(ShoutOdds& odds, const DrawFn& draw);
// Frame 45: after a shout the odds start again from kakuritsu_org.
void shout_over(ShoutOdds& odds);
// Frame 15: the pose the spinner must show to stop, 1 to 8.
int32_t turntable_stop_frame(const DrawFn& draw);
}  // namespace idle_draws

void add_idle_children(std::vector<rt::ChildSpec>& out, int first_floor_from, int top_from,
                       int last);
void register_idle_clips(rt::ClipRegistry& r);

// ___あまどい_728 and ___水泳_726: frame 2 or 1 by the store, settled on frame 1.
class StatePicture : public rt::Clip {
 public:
  enum class Shows { kGutter, kSwim };
  static const rt::ClipTable& gutter();
  static const rt::ClipTable& swim();
  StatePicture(const rt::ClipTable& t, Shows shows) : rt::Clip(t), shows_(shows) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable picture_table(const char* cls);
  void settle();  // 1
  Shows shows_;
};

// ___ヤッホー_723: a hobbit that shouts now and then.
class Shout : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Shout();
  void draw(rt::Canvas& c) const override;

 private:
  void begin();    // 1
  void try_now();  // 8
  void over();     // 45
  idle_draws::ShoutOdds odds_;
};

// ___ターンテーブルm_729: the hobbit spins until it faces the drawn way.
class Turntable : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Turntable();
  void draw(rt::Canvas& c) const override;

 private:
  void begin();      // 1
  void pose();       // 2
  void spin();       // 3
  void draw_stop();  // 15
  void check();      // 39
  void stand();      // 40
  void again();      // 52
  int32_t stop_frame_ = 1;
};

// hobbit_kurukuru and hobbit_teishi: eight facings; the spinner turns through them.
class TurntableHobbit : public rt::Clip {
 public:
  static const rt::ClipTable& spinner();
  static const rt::ClipTable& stander();
  explicit TurntableHobbit(const rt::ClipTable& t) : rt::Clip(t) {}
  void draw(rt::Canvas& c) const override;
};

// _1F_橋_大__左m_572, _2F_ターンm_581 and _2F_線路m_595: tricks that only appear.
class SmallTrick : public rt::Clip {
 public:
  enum class Kind { kBridge, kTurn, kRail };
  static const rt::ClipTable& bridge();
  static const rt::ClipTable& turn();
  static const rt::ClipTable& rail();
  SmallTrick(const rt::ClipTable& t, Kind kind) : rt::Clip(t), kind_(kind) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable trick_table(const char* cls);
  void register_trick();  // 1
  void appear();          // 6
  Kind kind_;
};

// 炎青mm_621: a blue pilot flame; a tap lights it up, burns it and lets it die down.
class BlueFlame : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BlueFlame() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;  // where a tap finds it

 private:
  void begin();  // 1
  void shown();  // 10
  void back();   // 60
  void tapped();
};

}  // namespace game
