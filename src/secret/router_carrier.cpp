// The movable router's carrier and its colour squares.

#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/router.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace rc = router_cls;

namespace {
// Runs the carrier's timeline: shuffle the square, draw a colour, then branch to one of three
// routes that hand the ball on and end at rest on "stay". The colour lives in iro_, which the draw
// sets, the branch at frame 39 reads and the square shows. Blue and yellow are moved by the
// carrier's own motion; for green the carrier and its marker start each other in turn. The ball's
// picture ends at frames 75, 113 and 199, the same frames whose scripts hand it over, so the two
// must move together.
constexpr int kCarrierFrames = 233;
constexpr int kBlueGo = 40, kGreenGo = 85, kBackHome = 130, kYellowGo = 155;

rt::Clip* world_of(const rt::Clip& carrier) {
  rt::Clip* marker = carrier.parent();
  return marker ? marker->parent() : nullptr;
}

// The cube works the adjustment out afresh each time a plain draw asks for it.
int fresh_j_chousei(rt::Clip* world) {
  // A world that is not the secret cube gives 0, which lets a plain draw pick from all three
  // colours. In the cube the recalculation has to come before the read, or the draw would use the
  // previous value.
  SecretCube* cube = rt::as<SecretCube>(world);
  if (!cube) return 0;
  cube->j_chousei_hantei_F();
  return cube->get("j_chousei").to_int();
}
}  // namespace

const rt::ClipTable& RouterCarrier::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = rc::kCarrier;
    t.frames = kCarrierFrames;
    t.labels = {{"stay", 2},
                {"iro_hantei", 3},
                {"ao_go", kBlueGo},
                {"midori_go", kGreenGo},
                {"modoru1", kBackHome},
                {"ki_go", kYellowGo}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    // The swap undoes the one made on the way out, so it belongs to the arrival home. Each route
    // passes exactly two swaps: 49 and 151 for blue, 91 and 151 for green, 163 and 233 for yellow.
    auto swap_then_rest = [](rt::Clip& c) {
      auto& carrier = static_cast<RouterCarrier&>(c);
      carrier.swap_depth();
      carrier.home();
    };
    t.scripts = {{1, run(&RouterCarrier::begin)},
                 {2, stop},
                 {9, run(&RouterCarrier::shuffle)},
                 {28, run(&RouterCarrier::choose)},
                 {39, run(&RouterCarrier::set_off)},
                 // Blue: to the float machine's back run.
                 {49, run(&RouterCarrier::swap_depth)},
                 {75, run(&RouterCarrier::to_float)},
                 {81, [](rt::Clip& c) { c.goto_and_play("modoru1"); }},
                 // Green: the marker carries it to the lever.
                 {91, run(&RouterCarrier::swap_depth)},
                 {113, run(&RouterCarrier::to_lever)},
                 {123, run(&RouterCarrier::lever_reached)},
                 // Back from blue or green.
                 {142, run(&RouterCarrier::turn_black)},
                 {151, swap_then_rest},
                 // Yellow: up to the left cloud.
                 {163, run(&RouterCarrier::swap_depth)},
                 {199, run(&RouterCarrier::to_left_cloud)},
                 {224, run(&RouterCarrier::turn_black)},
                 {kCarrierFrames, swap_then_rest}};
    t.children = {ChildSpec{"shikaku", rc::kSquare, 1, kCarrierFrames, {0, -6}}};
    // Blue slides along to the float machine and back; yellow climbs to the cloud.
    t.motion = {{kBlueGo},   {75, 60, -8},      {81, 60, -8},      {82},
                {kYellowGo}, {199, -110, -180}, {224, -110, -180}, {kCarrierFrames}};
    return t;
  }();
  return t;
}

// Binding makes iro_ readable by name, which is how the square's first frame finds the colour
// through its parent.
RouterCarrier::RouterCarrier() : rt::Clip(table()) { bind("iro", iro_); }

void RouterCarrier::begin() {
  mc_push_once(*this);
  stop();
  iro_ = "c_black";
}

void RouterCarrier::iro_F() { child("shikaku").goto_and_stop(iro_); }

void RouterCarrier::shuffle() { child("shikaku").goto_and_play("shuffle"); }

// Off the stage no colour is drawn, and the carrier stays where it is.
void RouterCarrier::choose() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::Store& m = root->S_medal();
  rt::Clip* world = world_of(*this);
  router_draws::Facts f{m.get("key_get"),      m.get("suigen"),
                        m.get("slide_lvl"),    m.get("lever_ichi"),
                        m.get("torokko_ichi"), world ? world->get("kawa_1F_ok") : Value()};
  // The adjustment is passed as a function so that the cube recalculates it only if the rules
  // reach a plain draw.
  apply(router_draws::colour(
      f, [world] { return fresh_j_chousei(world); }, stage_draws(*this)));
}

void RouterCarrier::apply(std::optional<int> draw) {
  // iro_F reads iro_, so the label is stored first. An empty draw becomes "c_ao" and sends the
  // carrier along the blue route.
  iro_ = router_draws::colour_label(draw);
  iro_F();
}

void RouterCarrier::set_off() {
  if (iro_ == "c_ao") return goto_and_play("ao_go");
  if (iro_ == "c_ki") return goto_and_play("ki_go");
  // Green waits here while the marker jumps to its own "midori_go" at 93, whose script starts the
  // carrier's label of the same name at 85. If iro_ is still black, the carrier just stops.
  stop();
  if (iro_ == "c_midori")
    if (rt::Clip* marker = parent()) marker->goto_and_play("midori_go");
}

// The carrier passes in front of the yellow square on the way out, and back behind it.
void RouterCarrier::swap_depth() {
  rt::Clip* marker = parent();
  rt::Clip* world = world_of(*this);
  rt::Clip* square = world ? world->child("shikaku_yellow").get() : nullptr;
  // Swapping is its own inverse, so a route cut short between its two swaps would leave the order
  // reversed. With no square to pass, the route goes on and only a trace is written.
  if (marker && square)
    world->swap_children(marker, square);
  else
    rt::trace("movable router: no shikaku_yellow to pass on " + path());
}

void RouterCarrier::to_float() {
  if (rt::Clip* world = world_of(*this)) world->child("huyuu").goto_and_play("go_oku");
}

void RouterCarrier::to_lever() {
  if (rt::Clip* world = world_of(*this)) world->child("lever").goto_and_stop("kirikae");
}

void RouterCarrier::lever_reached() {
  // The carrier holds at 123 until the marker's return script sends it to "modoru1".
  stop();
  if (rt::Clip* marker = parent()) marker->goto_and_play("midori_modoru");
}

void RouterCarrier::turn_black() {
  iro_ = "c_black";
  iro_F();
}

void RouterCarrier::to_left_cloud() {
  if (rt::Clip* world = world_of(*this)) world->child("kumo_L").goto_and_play("ball_in_kadou");
}

void RouterCarrier::home() { goto_and_stop("stay"); }

// ---- _stay_all_933, _02_黒__940 ---------------------------------------------------------------

namespace {
constexpr int kSquareFrames = 42;
// These names must match the labels at frames 2 to 5, and that order must match the picture's
// colour list, which is indexed by frame minus 2.
constexpr const char* kColours[] = {"c_black", "c_midori", "c_ki", "c_ao"};
}  // namespace

rt::ClipTable ColourSquare::square_table(const char* cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = kSquareFrames;
  t.labels = {{"c_black", 2}, {"c_midori", 3}, {"c_ki", 4}, {"c_ao", 5}, {"shuffle", 6}};
  // The shuffle loops from 42 back to 6 without a visible jump: the picture's (f / 3) % 4 gives 2
  // for both frames.
  t.scripts = {{1, run(&ColourSquare::begin)},
               {kSquareFrames, [](rt::Clip& c) { c.goto_and_play("shuffle"); }}};
  return t;
}

const rt::ClipTable& ColourSquare::registered() {
  static const rt::ClipTable t = square_table(rc::kSquare);
  return t;
}
const rt::ClipTable& ColourSquare::plain() {
  static const rt::ClipTable t = square_table(rc::kBlackSquare);
  return t;
}

// A colour the square does not know shows black.
void ColourSquare::begin() {
  if (registers_) mc_push_once(*this);
  const std::string iro = parent() ? parent()->get("iro").to_text() : "";
  // The name is checked against the list before it is used as a label, so the jump only goes to a
  // frame the square has.
  for (const char* colour : kColours)
    if (iro == colour) return goto_and_stop(iro);
  goto_and_stop("c_black");
}

}  // namespace game
