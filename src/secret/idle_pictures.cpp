// The state pictures and the small tricks, and where every idle clip stands in the cube.

#include <algorithm>
#include <string>

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/idle.h"
#include "secret/trick_host.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace ic = idle_cls;

// ---- in the cube ----------------------------------------------------------------------------

namespace {
// The 2F pieces lie under the trolley, so the car rides over them.
void put_under_trolley(std::vector<ChildSpec>& out, ChildSpec spec) {
  // The list order sets the depth, so each piece goes in just before the trolley and above the
  // pieces put there earlier. With no trolley in the list, find_if gives the end and the piece is
  // appended.
  auto trolley =
      std::find_if(out.begin(), out.end(), [](const ChildSpec& c) { return c.name == "torokko"; });
  out.insert(trolley, std::move(spec));
}
}  // namespace

// The trolley must already be in the list when this is called, or the rails and turns end up after
// the children present so far.
void add_idle_children(std::vector<ChildSpec>& out, int first_floor_from, int top_from, int last) {
  put_under_trolley(out, ChildSpec{"senro", ic::kRail, first_floor_from, last, {0, 424}});
  // The rails stand at y 424 and draw their sleepers 10 above and below, so the turns at 414 and
  // 434 lie on the two tracks.
  const rt::Point turns[] = {{-100, 414}, {40, 414},  {100, 414},
                             {-100, 434}, {-40, 434}, {100, 434}};
  for (int n = 0; n < 6; ++n)
    put_under_trolley(out, ChildSpec{"turn" + std::to_string(n + 1),
                                     ic::kTurn,
                                     first_floor_from,
                                     last,
                                     {turns[n].x, turns[n].y}});
  out.push_back(ChildSpec{"hashi_L", ic::kBridge, first_floor_from, last, {-60, 490}});
  out.push_back(ChildSpec{"pose_suiei", ic::kSwimPicture, 2, last, {40, 492}});
  out.push_back(ChildSpec{"hono_ao", ic::kBlueFlame, first_floor_from, last, {104, 496}});
  out.push_back(ChildSpec{"turntable", ic::kTurntable, first_floor_from, last, {-122, 400}});
  out.push_back(ChildSpec{"pose_amadoi", ic::kGutterPicture, top_from, last, {146, 318}});
  out.push_back(ChildSpec{"yahoo", ic::kShout, top_from, last, {-138, 258}});
}

void register_idle_clips(rt::ClipRegistry& r) {
  using S = StatePicture;
  // One class serves several clip names here, so each factory passes its table together with the
  // matching kind. The two must agree: the table gives the name, the kind picks the art and the
  // behaviour.
  r.add(ic::kGutterPicture, [] { return std::make_shared<S>(S::gutter(), S::Shows::kGutter); });
  r.add(ic::kSwimPicture, [] { return std::make_shared<S>(S::swim(), S::Shows::kSwim); });
  r.add<Shout>();
  r.add<Turntable>();
  r.add(ic::kSpinner, [] { return std::make_shared<TurntableHobbit>(TurntableHobbit::spinner()); });
  r.add(ic::kStander, [] { return std::make_shared<TurntableHobbit>(TurntableHobbit::stander()); });
  using T = SmallTrick;
  r.add(ic::kBridge, [] { return std::make_shared<T>(T::bridge(), T::Kind::kBridge); });
  r.add(ic::kTurn, [] { return std::make_shared<T>(T::turn(), T::Kind::kTurn); });
  r.add(ic::kRail, [] { return std::make_shared<T>(T::rail(), T::Kind::kRail); });
  r.add<BlueFlame>();
}

// ---- ___あまどい_728, ___水泳_726 -----------------------------------------------------------

rt::ClipTable StatePicture::picture_table(const char* cls) {
  // The pictures differ only in class name; settle() chooses between the two frames.
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 2;
  t.scripts = {{1, run(&StatePicture::settle)}};
  return t;
}

const rt::ClipTable& StatePicture::gutter() {
  static const rt::ClipTable t = picture_table(ic::kGutterPicture);
  return t;
}
const rt::ClipTable& StatePicture::swim() {
  static const rt::ClipTable t = picture_table(ic::kSwimPicture);
  return t;
}

// Once per showing: a later change of the store waits for the next build.
void StatePicture::settle() {
  // Stops before the root is looked up, so that a picture without a root rests on frame 1 instead
  // of flipping between its frames.
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  // The gutter stands upright only at a slide level of exactly 2; the swimmer is on the dry bed
  // when the water does not reach the front.
  const bool second = shows_ == Shows::kGutter ? root->S_medal().get("slide_lvl") == Value(2)
                                               : !water_reaches(*root, Reach::kFront);
  if (second) goto_and_stop(2);
}

// ---- _1F_橋_大__左m_572, _2F_ターンm_581, _2F_線路m_595 ----------------------------------

rt::ClipTable SmallTrick::trick_table(const char* cls) {
  // Nothing is drawn before frame 6. From there the art grows from scale 0.4 to 1.2 on frame 14
  // and settles at 1 on frame 15, where the clip halts. "on_stay" lies beyond that halt, so a jump
  // there shows the full-size trick without running appear().
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 20;
  t.labels = {{"on", 2}, {"on_stay", 20}};
  t.scripts = {{1, run(&SmallTrick::register_trick)},
               {6, run(&SmallTrick::appear)},
               {15, [](rt::Clip& c) { c.stop(); }}};
  return t;
}

const rt::ClipTable& SmallTrick::bridge() {
  static const rt::ClipTable t = trick_table(ic::kBridge);
  return t;
}
const rt::ClipTable& SmallTrick::turn() {
  static const rt::ClipTable t = trick_table(ic::kTurn);
  return t;
}
const rt::ClipTable& SmallTrick::rail() {
  static const rt::ClipTable t = trick_table(ic::kRail);
  return t;
}

// The rails need a root and are pushed before they are loaded as a trick; without a root they do
// neither. The bridge and the turns go straight to trick_load.
void SmallTrick::register_trick() {
  if (kind_ == Kind::kRail) {
    if (!root_of(*this)) return;
    mc_push_once(*this);
  }
  trick_load(*this);
}

// Rails without a root were never loaded in register_trick(), so they are not reported as shown
// either.
void SmallTrick::appear() {
  if (kind_ == Kind::kRail && !root_of(*this)) return;
  trick_on(*this);
}

}  // namespace game
