#pragma once
// What the bone, fire, building and water clips share: the way to the cube
// world and its order clip, the tray's finish, registration with the curtain,
// and a few drawing helpers. Every call through here is a traced no-op when
// its target is missing.

#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/handle.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

namespace item_cls {
// The hidden medal clip of the secret mode's medals, placed inside our items.
inline constexpr const char* kHiddenMedal = "メダル各_170";
}  // namespace item_cls

// Named apart from the other items' helpers of the same kind.
namespace item_link {

// The cube world: the root's `all`; an empty handle off the stage.
rt::Handle world_of(const rt::Clip& c);
// Hands the turn on (the world's junbanNext).
void junban_next(const rt::Clip& c);
// The world's max_check.
void world_max_check(const rt::Clip& c);
// The tray's "finish": the deal is over and scored.
void finish_deal(const rt::Clip& c);
// Registers the clip with the curtain once, guarded by its `MC_shoki`.
void register_once(rt::Clip& c);
// Whether the clip stands under the game's root (not on a bench or a preview).
bool on_stage(const rt::Clip& c);
// Hands the turn on, then stops the clip or steps it back a frame (a loop
// that hands on at every later play).
void hand_on_and_stop(rt::Clip& c);
void hand_on_and_step_back(rt::Clip& c);

// A root variable, unset off the stage.
rt::Value root_var(const rt::Clip& c, const std::string& name);
void set_root_var(const rt::Clip& c, const std::string& name, const rt::Value& v);
// Adds n to a root variable by the loose rules (a number plus a number).
void add_root_var(const rt::Clip& c, const std::string& name, int n);
bool root_is(const rt::Clip& c, const std::string& name, const rt::Value& v);

// ---- drawing -------------------------------------------------------------------

namespace art {
inline constexpr rt::Color kBone = rt::Color::hex(0xF4EEDC);
inline constexpr rt::Color kBoneShade = rt::Color::hex(0xC9BFA4);
inline constexpr rt::Color kFlameOuter = rt::Color::hex(0xF57C00);
inline constexpr rt::Color kFlameInner = rt::Color::hex(0xFFD54F);
inline constexpr rt::Color kFlameCore = rt::Color::hex(0xFFF8E1);
inline constexpr rt::Color kLog = rt::Color::hex(0x6D4C41);

// A bone from (x1, y1) to (x2, y2), two knobs at each end.
void bone(rt::Canvas& c, double x1, double y1, double x2, double y2, double thick);
// A flame standing on (cx, base), `height` tall; flicker 0..1 bends its tip.
void flame(rt::Canvas& c, double cx, double base, double height, double flicker);
// Two crossed logs under a fire.
void logs(rt::Canvas& c, double cx, double base, double width);
// 0 at `from`, 1 at `to`, clamped.
double progress(int frame, int from, int to);
}  // namespace art

}  // namespace item_link
}  // namespace game
