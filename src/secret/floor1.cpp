/*
 * Finds clips inside the secret cube by name and sends them labels, and lists which children of
 * the cube stand on this floor. Sends go through cube_child(), which climbs from the calling clip
 * to the cube and walks down again, so a script can reach a character from any depth below the
 * cube. The script builders at the end wrap such calls for the frame tables.
 */
#include "secret/floor1.h"

#include <sstream>

#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/flowerbeds.h"
#include "secret/pots.h"

namespace game {

using rt::ChildSpec;
using rt::Value;

// The path starts at the cube, not at `from`: "su.ttt" becomes child("su"), then child("ttt"). An
// empty path yields the cube's own handle.
rt::Handle cube_child(const rt::Clip& from, const std::string& dotted) {
  SecretCube* cube = cube_above(from);
  if (!cube) {
    rt::trace("first floor: " + from.path() + " has no cube for " + dotted);
    return {};
  }
  rt::Handle h(cube);
  std::istringstream parts(dotted);
  for (std::string part; std::getline(parts, part, '.');) h = h.child(part);
  return h;
}

void send_character(const rt::Clip& from, const char* who, const char* label) {
  cube_child(from, who).goto_and_play(label);
}

void send_character(const rt::Clip& from, const char* who, const char* label,
                    const std::string& ikisaki) {
  // The destination goes in before the label is played, because FloorCharacter::branch() compares
  // `ikisaki` while the route runs and rest() clears it at the end.
  rt::Handle character = cube_child(from, who);
  character.set("ikisaki", Value(ikisaki));
  character.goto_and_play(label);
}

void nest_ball_in(const rt::Clip& from) { cube_child(from, "su.ttt").goto_and_stop("ball_in"); }
void nest_hatch(const rt::Clip& from) { cube_child(from, "su.ttt").goto_and_play("hatch"); }

// The sibling is looked up under the clip's own parent. A second call with the same pair undoes
// the first, which is how the pond restores its depths.
void swap_with(rt::Clip& clip, const char* sibling) {
  rt::Clip* parent = clip.parent();
  rt::Clip* other = parent ? parent->child(sibling).get() : nullptr;
  if (other)
    parent->swap_children(&clip, other);
  else
    rt::trace("first floor: no " + std::string(sibling) + " to swap with " + clip.path());
}

Value medal_key(const rt::Clip& from, const std::string& key) {
  GameRoot* root = root_of(from);
  return root ? root->S_medal().get(key) : Value();
}

bool magic_circle_on(const rt::Clip& from) { return medal_key(from, "himitsu_lvl") >= Value(6); }

// The lambda keeps the pointer, not the text, so the label must outlive the table; the callers
// pass string literals. The same holds for send_to_stay().
rt::Script play_from(const char* label) {
  return [label](rt::Clip& c) { c.goto_and_play(label); };
}
rt::Script stop_here() {
  return [](rt::Clip& c) { c.stop(); };
}
rt::Script send_to_stay(const char* dotted) {
  return [dotted](rt::Clip& c) { cube_child(c, dotted).goto_and_stop("stay"); };
}

// ---- where the first floor stands in the cube ------------------------------------

void add_first_floor_children(std::vector<ChildSpec>& out, int tricks_from, int last) {
  namespace c = floor1_cls;
  // On the floor of 1F, the bottom of the cube's face at y 500.
  constexpr double kFloor = 496;
  // The digit ending each "ball_kadan" name is data: Flowerbed::number() reads it to choose the
  // bed's store key and colour.
  const ChildSpec spots[] = {
      {"taki_kara", c::kEmptyWaterfall, 2, last, {-156, kFloor}},
      {"ball_ike_he", c::kToPond, 2, last, {-118, kFloor}},
      {"ball_ike_pocha", c::kIntoPond, 2, last, {-104, kFloor}},
      {"zimen_L", c::kGroundL, 2, last, {-88, kFloor}},
      {"ball_mizu2", c::kWater2, 2, last, {-60, kFloor}},
      {"ball_mizu1", c::kWater1, 2, last, {10, kFloor}},
      {"zimen_R", c::kGroundR, 2, last, {96, kFloor}},
      {"ball_kadan1", bed_cls::kBed, 2, last, {-44, kFloor}},
      {"ball_kadan2", bed_cls::kBed, 2, last, {-20, kFloor}},
      {"ball_kadan3", bed_cls::kBed, 2, last, {58, kFloor}},
      {"ball_kadan4", bed_cls::kBed, 2, last, {78, kFloor}},
  };
  for (const ChildSpec& s : spots) out.push_back(s);
  const ChildSpec characters[] = {
      {"uekibachi_L", pot_cls::kMarker, tricks_from, last, {-140, kFloor}},
      {"uekibachi_R", pot_cls::kMarker, tricks_from, last, {146, kFloor}},
      {"zobbit_1F_3", c::kChar3, tricks_from, last, {-124, kFloor}},
      {"zobbit_1F_1", c::kChar1, tricks_from, last, {-30, kFloor}},
      {"zobbit_1F_2", c::kChar2, tricks_from, last, {40, kFloor}},
      {"zobbit_1F_4", c::kChar4, tricks_from, last, {124, kFloor}},
  };
  for (const ChildSpec& s : characters) out.push_back(s);
}

}  // namespace game
