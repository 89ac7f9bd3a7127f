// The frame tables of the first floor's landing spots.

#include "secret/floor1_spots.h"

#include <map>

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/floor1.h"

namespace game {

using rt::Script;
using rt::Value;

namespace {

using Frames = std::map<int, Script>;

// Adds what the spots share: "stay" on frame 1 and a script there that registers the clip and
// stops it. A caller's own script for frame 1 would win, since emplace() leaves an existing key
// alone. The map hands the scripts over in ascending frame order, whatever order the caller wrote
// them in.
rt::ClipTable spot_table(const char* cls, int frames,
                         std::vector<std::pair<std::string, int>> labels, Frames f) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = frames;
  t.labels = {{"stay", 1}};
  for (auto& l : labels) t.labels.push_back(std::move(l));
  f.emplace(1, [](rt::Clip& c) {
    mc_push_once(c);
    c.stop();
  });
  for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
  return t;
}

// Captures three pointers by value, so the arguments must be literals or live as long as the
// static table.
Script send(const char* who, const char* label, const char* ikisaki) {
  return [=](rt::Clip& c) { send_character(c, who, label, ikisaki); };
}
// Splits a landing by the river: with `kawa_1F` at 1 it jumps to "on_mizu", otherwise it does
// nothing and play runs on into the dry stretch. A table that uses it needs an "on_mizu" label.
Script to_water_when_flowing() {
  return [](rt::Clip& c) {
    if (medal_key(c, "kawa_1F") == Value(1)) c.goto_and_play("on_mizu");
  };
}

}  // namespace

// Landed from the 2F waterfall ("mizu") or the right cloud ("on_kumo_R"):
// character 1 fetches it. Dropped from the trolley ("on"): into the gutter.
const rt::ClipTable& LandingSpot::water1() {
  // Three separate stretches: "mizu" sends on 15 and stops on 28, "on_kumo_R" sends on 45 and
  // stops on 56, "on" ends on 78. Without the stops a ball would run into the next stretch and be
  // sent again. On 28 or 56 the ball stays drawn until the spot is put back on "stay".
  static const rt::ClipTable t =
      spot_table(floor1_cls::kWater1, 80, {{"mizu", 2}, {"on_kumo_R", 30}, {"on", 60}},
                 {{15, send("zobbit_1F_1", "ball_RRR", "mizu1")},
                  {28, stop_here()},
                  {45, send("zobbit_1F_1", "ball_RRR", "mizu1")},
                  {56, stop_here()},
                  {78, [](rt::Clip& c) {
                     cube_child(c, "amadoi.ttt").goto_and_play("go");
                     c.goto_and_stop("stay");
                   }}});
  return t;
}

const rt::ClipTable& LandingSpot::water2() {
  // Both stretches make the same send, so the river changes only the frames passed through: dry
  // play reaches 15 directly, while wet play leaves frame 7 for 30 and sends on 45.
  static const rt::ClipTable t = spot_table(floor1_cls::kWater2, 55, {{"on", 2}, {"on_mizu", 30}},
                                            {{7, to_water_when_flowing()},
                                             {15, send("zobbit_1F_1", "ball_RRR", "mizu2")},
                                             {29, stop_here()},
                                             {45, send("zobbit_1F_1", "ball_RRR", "mizu2")},
                                             {53, stop_here()}});
  return t;
}

// A ball on dry ground goes to character 3; in the river, to character 1.
// The lever's ball ("gouryuu_lever") lands as a trolley drop does.
const rt::ClipTable& LandingSpot::ground_left() {
  // The lever's ball plays 54 to 61, then joins at "chakuchi" (4), ahead of the river check on 7.
  // From there it is treated like a dropped one: dry, it is sent on 21; wet, it jumps to 30 and is
  // sent on 45 with the destination "mizu2" that water2() also uses.
  static const rt::ClipTable t =
      spot_table(floor1_cls::kGroundL, 62,
                 {{"on", 2}, {"chakuchi", 4}, {"on_mizu", 30}, {"gouryuu_lever", 54}},
                 {{7, to_water_when_flowing()},
                  {21, send("zobbit_1F_3", "uekibachi_L", "zimen_L")},
                  {29, stop_here()},
                  {45, send("zobbit_1F_1", "ball_RRR", "mizu2")},
                  {53, stop_here()},
                  {61, [](rt::Clip& c) { c.goto_and_play("chakuchi"); }}});
  return t;
}

const rt::ClipTable& LandingSpot::ground_right() {
  // The two entries differ in timing only: "on" sends ten frames after its label, "on_kage" eight.
  // Each has its own stop, so "on" cannot run into "on_kage".
  static const rt::ClipTable t = spot_table(floor1_cls::kGroundR, 55, {{"on", 2}, {"on_kage", 30}},
                                            {{12, send("zobbit_1F_4", "uekibachi_R", "zimen_R")},
                                             {28, stop_here()},
                                             {38, send("zobbit_1F_4", "uekibachi_R", "zimen_R")},
                                             {54, stop_here()}});
  return t;
}

const rt::ClipTable& LandingSpot::gutter_ball() {
  // Uses the same destination as ground_right(), so character 4 can't tell the two balls apart by
  // `ikisaki`.
  static const rt::ClipTable t =
      spot_table(floor1_cls::kGutterBall, 38, {{"on", 2}},
                 {{9, send("zobbit_1F_4", "uekibachi_R", "zimen_R")}, {37, stop_here()}});
  return t;
}

// Thrown towards the dry pond: it rolls on to the see-through window.
const rt::ClipTable& LandingSpot::to_pond() {
  // The ball is handed to the window before this spot returns to rest, so the spot is empty again
  // once the next clip has it.
  static const rt::ClipTable t =
      spot_table(floor1_cls::kToPond, 34, {{"on", 2}},
                 {{33, [](rt::Clip& c) {
                     cube_child(c, "toushimado").goto_and_play("on_vanilla");
                     c.goto_and_stop("stay");
                   }}});
  return t;
}

// Into the pond: the sinking ball decides, behind ("oku", to the empty
// waterfall) with the lever away, else in front ("mae", up the 2F waterfall, pink).
const rt::ClipTable& LandingSpot::into_pond() {
  // Stopping on frame 2 makes the pond wait for its child `ball`, whose script plays the pond
  // "oku" or "mae". The "oku" stretch leaves on 64, just before "mae" begins on 66. On "mae" the
  // swap on 69 is undone on 117, so leaving between those frames would keep the two depths
  // exchanged.
  static const rt::ClipTable t = [] {
    rt::ClipTable t = spot_table(floor1_cls::kIntoPond, 160, {{"on", 2}, {"oku", 50}, {"mae", 66}},
                                 {{2, stop_here()},
                                  {64,
                                   [](rt::Clip& c) {
                                     cube_child(c, "taki_kara").goto_and_play("on");
                                     c.goto_and_stop("stay");
                                   }},
                                  {69, [](rt::Clip& c) { swap_with(c, "shikaku_ike_mae"); }},
                                  {117, [](rt::Clip& c) { swap_with(c, "shikaku_ike_mae"); }},
                                  {152, [](rt::Clip& c) {
                                     // The colour is set before the waterfall is played, so that
                                     // it is already in place when the ball goes in.
                                     if (SecretCube* cube = cube_above(c))
                                       cube->set("ball_color", Value("momo"));
                                     cube_child(c, "taki_2F").goto_and_play("ball_in");
                                     c.goto_and_stop("stay");
                                   }}});
    // The child spans every frame but the rest, so going back to "stay" removes it and the next
    // landing starts a new ball.
    t.children.push_back({"ball", floor1_cls::kSinkingBall, 2, 160});
    return t;
  }();
  return t;
}

// Has no rest: it starts itself from frame 1. The choice falls on frame 22, and the closing loop
// returns to 23, just past it, so a ball decides once and then keeps bobbing while the pond plays
// its route.
const rt::ClipTable& LandingSpot::sinking_ball() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kSinkingBall;
    t.frames = 43;
    t.labels = {{"on", 2}, {"be", 23}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_play("on"); }},
                 {22,
                  [](rt::Clip& c) {
                    if (rt::Clip* pond = c.parent())
                      pond->goto_and_play(medal_key(c, "lever_ichi") == Value(0) ? "oku" : "mae");
                  }},
                 {43, [](rt::Clip& c) { c.goto_and_play("be"); }}};
    return t;
  }();
  return t;
}

// Played "on", it lets its ball roll out; "stay" takes the ball away.
const rt::ClipTable& LandingSpot::empty_waterfall() {
  // The rolling ball exists on frame 2 only, so playing "on" creates it and returning to "stay"
  // removes it; this clip itself sends no character.
  static const rt::ClipTable t = [] {
    rt::ClipTable t = spot_table(floor1_cls::kEmptyWaterfall, 2, {{"on", 2}}, {{2, stop_here()}});
    t.children.push_back({"ball", floor1_cls::kRollingBall, 2, 2});
    return t;
  }();
  return t;
}

// Built without spot_table(), since it has no "stay" and must start rolling as soon as it is
// created. It begins 40 above the ground, touches down on frame 12 and reaches x 40 on frame 35,
// where it stops and calls character 3. It sits inside the waterfall, but send_character()
// resolves names from the cube, so the nesting does not matter.
const rt::ClipTable& LandingSpot::rolling_ball() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kRollingBall;
    t.frames = 35;
    t.scripts = {{35, [](rt::Clip& c) {
                    c.stop();
                    send_character(c, "zobbit_1F_3", "uekibachi_L", "taki_kara");
                  }}};
    t.motion = {{1, 0, -40}, {12, 6, 0}, {35, 40, 0}};
    return t;
  }();
  return t;
}

// A two-frame switch: draw() shows nothing on frame 1 and the berry on frame 2, where it stays
// until sent back to "stay".
const rt::ClipTable& LandingSpot::fruit() {
  static const rt::ClipTable t = spot_table(floor1_cls::kFruit, 2, {{"on", 2}}, {{2, stop_here()}});
  return t;
}

// ---- the picture ----------------------------------------------------------------------

std::optional<rt::Rect> LandingSpot::art_bounds() const {
  if (current_frame() == 1 || class_name() == floor1_cls::kEmptyWaterfall) return std::nullopt;
  return rt::Rect{-6, -12, 12, 12};
}

// A ball on the spot while one is there; the empty waterfall shows its dry
// rock face; the fruit is a small red berry.
void LandingSpot::draw(rt::Canvas& c) const {
  const std::string& cls = class_name();
  // Tested before the rest check below, because the rock face must also show on frame 1.
  if (cls == floor1_cls::kEmptyWaterfall) {
    c.rect(-8, -48, 16, 48);
    c.fill(rt::Color::hex(0x8C7B6B), true);
    c.stroke(palette::kInk, 1);
    return;
  }
  // The rolling and sinking balls have no rest frame and are already in view on frame 1, so they
  // are exempt from the empty-spot rule.
  if (current_frame() == 1 && cls != floor1_cls::kRollingBall && cls != floor1_cls::kSinkingBall)
    return;
  if (cls == floor1_cls::kFruit) {
    c.circle(0, 0, 3.5);
    c.fill(palette::kAccent, true);
    c.stroke(palette::kInk, 1);
    return;
  }
  const bool sinking = cls == floor1_cls::kSinkingBall;
  if (sinking) {
    c.ellipse(0, -1, 9, 3);
    c.stroke(rt::Color::hex(0x4FA3E0), 1.5);
  }
  // A sinking ball sits three units lower, down in the ring of water drawn just above.
  c.circle(0, sinking ? -2 : -5, 4.5);
  c.fill(rt::Color::hex(0xF4F0E6), true);
  c.stroke(palette::kInk, 1.2);
}

}  // namespace game
