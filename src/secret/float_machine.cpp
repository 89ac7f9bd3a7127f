// The float machine's marker: its arrival, its front run to the right pot and
// its back run to the left pot, the trolley or behind the waterfall.

#include "secret/float_machine.h"

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/secret_names.h"
#include "secret/trolley_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace ff = float_frames;

namespace {
// The machine comes with the third floor, in front of the cube's middle.
constexpr int kFrom = 83;
constexpr double kHomeX = 10, kHomeY = 330;
// Where the machine hovers on each run, from its home.
constexpr double kOverRightPot[] = {126, 90};
constexpr double kOverLeftPot[] = {-150, 90};
constexpr double kOverCar[] = {-160, 56};
constexpr double kBehindFalls[] = {-128, 40};
constexpr double kOutOfFalls[] = {-96, 20};

rt::MotionKey at(int frame, const double* where = nullptr) {
  return where ? rt::MotionKey{frame, where[0], where[1]} : rt::MotionKey{frame};
}
}  // namespace

void add_float_children(std::vector<ChildSpec>& out) {
  const int last = secret_frames::kFrames;
  out.push_back(ChildSpec{"huyuu", float_cls::kMarker, kFrom, last, {kHomeX, kHomeY}});
  out.push_back(ChildSpec{"toushimado", float_cls::kWindow, kFrom, last, {-118, 358}});
}

void register_float_clips(rt::ClipRegistry& r) {
  r.add<FloatMachine>();
  r.add<FloatInner>();
  r.add<SeeThroughWindow>();
  r.add<BouncingBall>();
  r.add(float_cls::kKey, [] { return std::make_shared<WindowPiece>(WindowPiece::key()); });
  r.add(float_cls::kBackHole,
        [] { return std::make_shared<WindowPiece>(WindowPiece::back_hole()); });
}

// ---- 浮遊マシンm_915 ----------------------------------------------------------------------

const rt::ClipTable& FloatMachine::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = float_cls::kMarker;
    t.frames = ff::kFrames;
    t.labels = {{"on", 2},
                {"on_stay", ff::kBuilt},
                {"go1", 21},
                {"hunka_rakka", 24},
                {"go_mae", ff::kFrontFirst},
                {"go_oku", ff::kBackFirst},
                {"uekibachi_L", ff::kPotLFirst},
                {"torokko_L", ff::kCarFirst},
                {"takiura", ff::kFallsFirst},
                {"taki_kaeru", ff::kComeBackFirst},
                {"modoru_oku", ff::kReturnFirst}};
    auto swap = [](const char* sibling) {
      return [sibling](rt::Clip& c) { swap_with(c, sibling); };
    };
    t.scripts = {{1, run(&FloatMachine::register_trick)},
                 {6, [](rt::Clip& c) { trick_on(c); }},
                 {15, stop_here()},
                 {ff::kBuilt, stop_here()},
                 {ff::kArrivalEnd, run(&FloatMachine::arrived)},
                 {57, run(&FloatMachine::ball_aboard)},
                 {92, swap("shikaku10")},
                 {106, run(&FloatMachine::copy_slide_lvl)},
                 {125, run(&FloatMachine::swap_if_slid)},
                 {ff::kFrontDrop, run(&FloatMachine::drop_into_right_pot)},
                 {148, run(&FloatMachine::swap_if_slid)},
                 {182, swap("shikaku10")},
                 {ff::kFrontLast, run(&FloatMachine::rest)},
                 {226, run(&FloatMachine::ball_aboard)},
                 {ff::kBackRoute, run(&FloatMachine::route_back_run)},
                 {ff::kPotLDrop, run(&FloatMachine::drop_into_left_pot)},
                 {ff::kPotLLast, run(&FloatMachine::rest)},
                 {ff::kCarDrop, run(&FloatMachine::drop_into_car)},
                 {ff::kCarLast, run(&FloatMachine::rest)},
                 {341, swap("shikaku11")},
                 {ff::kBehindFalls, run(&FloatMachine::behind_the_falls)},
                 {ff::kComeBack, run(&FloatMachine::come_back)},
                 {ff::kFrames, run(&FloatMachine::rest)}};
    t.children = {ChildSpec{"ttt", float_cls::kInner, 1, ff::kFrames}};
    // It sinks in from above as it appears, and flies each run out and home.
    t.motion = {{1, 0, -40},
                at(15),
                at(60),
                at(135, kOverRightPot),
                at(142, kOverRightPot),
                at(198),
                at(255),
                at(267, kOverLeftPot),
                at(272, kOverLeftPot),
                at(292),
                at(297),
                at(310, kOverCar),
                at(315, kOverCar),
                at(332),
                at(336),
                at(378, kBehindFalls),
                at(ff::kComeBackFirst, kBehindFalls),
                at(ff::kComeBack, kOutOfFalls),
                at(ff::kReturnFirst, kOutOfFalls),
                at(446)};
    return t;
  }();
  return t;
}

FloatMachine::FloatMachine() : rt::Clip(table()) { bind("slide_lvl", slide_lvl_); }

// Made while the slides are relaid, it stands built and is no trick to reveal.
void FloatMachine::register_trick() {
  if (!root_of(*this)) return stop();
  mc_push_once(*this);
  SecretCube* cube = cube_above(*this);
  if (cube && cube->get("slide_on") == Value(1)) return goto_and_stop("on_stay");
  trick_load(*this);
}

// The ball is in: the router picks the front or the back run.
void FloatMachine::arrived() {
  if (root_of(*this)) cube_child(*this, "rakka").goto_and_play("huyuu");
  goto_and_stop("on_stay");
}

void FloatMachine::ball_aboard() { child("ttt").goto_and_stop("ball_in"); }

void FloatMachine::copy_slide_lvl() { slide_lvl_ = medal_key(*this, "slide_lvl"); }

// Both swaps test the same copy, so the second always undoes the first.
void FloatMachine::swap_if_slid() {
  if (!(slide_lvl_ == Value(0))) swap_with(*this, "shikaku_huyuu_ie");
}

// The inner clip plays the machine on when the ball is in the pot.
void FloatMachine::drop(const char* run) {
  child("ttt").goto_and_play(run);
  stop();
}
void FloatMachine::drop_into_right_pot() { drop("rakka_uekibachi_R"); }
void FloatMachine::drop_into_left_pot() { drop("rakka_uekibachi_L"); }
void FloatMachine::drop_into_car() { drop("rakka_torokko_L"); }

// With water running the ball goes down to the left pot or the trolley at
// station 0; without it, behind the waterfall into the window.
void FloatMachine::route_back_run() {
  GameRoot* root = root_of(*this);
  const bool water =
      medal_key(*this, "suigen") == Value(1) && medal_key(*this, "slide_lvl") == Value(0);
  if (!water) return goto_and_play("takiura");
  goto_and_play(trolley::station(root) == 0 ? "torokko_L" : "uekibachi_L");
}

void FloatMachine::behind_the_falls() {
  stop();
  cube_child(*this, "toushimado").goto_and_play("on");
}

void FloatMachine::come_back() {
  swap_with(*this, "shikaku11");
  goto_and_play("modoru_oku");
}

}  // namespace game
