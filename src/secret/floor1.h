#pragma once
// The first floor of the secret cube: the four characters who carry the balls
// to the nest, the spots where balls land, and the small helpers their frame
// tables share. Every send goes to a clip by name; a clip that is not there
// leaves a trace line and the route goes on.

#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/value.h"

namespace game {

class SecretCube;

namespace floor1_cls {
// The game's own pictures.
inline constexpr const char* kChar1 = "__1F_1m_547";
inline constexpr const char* kChar2 = "__1F_2m_787";
inline constexpr const char* kChar3 = "__1F_3m_809";
inline constexpr const char* kChar4 = "__1F_4m_805";
inline constexpr const char* kWater1 = "水1_571";
inline constexpr const char* kWater2 = "水2_574";
inline constexpr const char* kGroundL = "地面_594";
inline constexpr const char* kGroundR = "地面右_あまどいから__593";
inline constexpr const char* kGutterBall = "ボール_雨樋から__538";
inline constexpr const char* kToPond = "ボール池へm_500";
inline constexpr const char* kIntoPond = "ボール池ぽちゃm_814";
inline constexpr const char* kSinkingBall = "ボール沈む_815";
inline constexpr const char* kRollingBall = "ボール_地面コロコロm_499";
// Pieces of our own.
inline constexpr const char* kEmptyWaterfall = "空の滝";
inline constexpr const char* kFruit = "運ぶ実";
}  // namespace floor1_cls

// Plays a first-floor character a label, its destination set first when one is given.
void send_character(const rt::Clip& from, const char* who, const char* label);
void send_character(const rt::Clip& from, const char* who, const char* label,
                    const std::string& ikisaki);

// A child of the cube by a dotted path of instance names, as a handle that
// traces calls when something on the way is missing.
rt::Handle cube_child(const rt::Clip& from, const std::string& dotted);

// The nest body: stopped on "ball_in" as a ball arrives, played "hatch".
void nest_ball_in(const rt::Clip& from);
void nest_hatch(const rt::Clip& from);

// Swaps a clip's depth with a sibling of the cube's, when both are there.
void swap_with(rt::Clip& clip, const char* sibling);

// The stored secret level is 6 or more: the routes end at the magic circle.
bool magic_circle_on(const rt::Clip& from);

// The store "medal" key, or unset off the stage.
rt::Value medal_key(const rt::Clip& from, const std::string& key);

// Frame scripts the tables share: play on from a label, stop, send a cube
// child to its "stay".
rt::Script play_from(const char* label);
rt::Script stop_here();
rt::Script send_to_stay(const char* dotted);

// The first-floor children of the cube's table: the characters from the
// first level-up on, the landing spots on every level.
void add_first_floor_children(std::vector<rt::ChildSpec>& out, int tricks_from, int last_frame);

}  // namespace game

namespace rt {
class ClipRegistry;
}
namespace game {
void register_floor1_clips(rt::ClipRegistry& r);
}  // namespace game
