// The 5F giant: its marker runs each hit (swallow, rise a level, save it,
// spit the ball back; the fifth level starts the sideways slide), the
// floating loop, the body with one frame per level, the face and the hands of
// the full giant; and the reset that squashes it back to its first level.

#include "secret/fifth_floor.h"
#include "secret/fifth_floor_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace fc = fifth_cls;

namespace {
constexpr int kMarkerFrames = 161;
constexpr int kFloatFrames = 48;
constexpr int kBodyFrames = 19;

void save_level(const rt::Clip& c, int level) {
  if (GameRoot* root = root_of(c)) root->save_F("S_medal", "akuma_lvl", level);
}
void sound(const rt::Clip& c, const char* label) {
  if (GameRoot* root = root_of(c)) root->se_F(label);
}
}  // namespace

// ---- all_5F巨人_853 --------------------------------------------------------------------------

const rt::ClipTable& GiantMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kGiant;
    t.frames = kMarkerFrames;
    t.labels = {{"on", 2},
                {"on_stay", fifth::kBuilt},
                {"ball_on", 21},
                {"max_akuma", 111},
                {"modosu", 150}};
    t.scripts = fifth::trick_frames();
    for (auto [frame, fn] : {std::pair{31, &GiantMarker::swallow},
                             {47, &GiantMarker::to_max},
                             {48, &GiantMarker::rise},
                             {67, &GiantMarker::risen},
                             {111, &GiantMarker::rise_to_max},
                             {130, &GiantMarker::at_max},
                             {150, &GiantMarker::back_to_one},
                             {kMarkerFrames, &GiantMarker::hand_on}})
      t.scripts.emplace_back(frame, run(fn));
    t.children = {ChildSpec{"ttt", fc::kFloat, 1, kMarkerFrames}};
    // The seat is made afresh after every save of the level, so it shows the new one.
    for (auto [from, to] : {std::pair{1, 66}, {67, 129}, {130, 149}, {150, kMarkerFrames}})
      t.children.push_back(ChildSpec{"suwaru", fc::kSitState, from, to, {-26, 0}});
    t.motion = fifth::grow_in();
    return t;
  }();
  return t;
}

void GiantMarker::swallow() {
  fifth::giant_body(*this).child("kao").goto_and_play("ball_in");
  child("ttt").stop();
}

void GiantMarker::to_max() {
  const std::optional<int> level = fifth::level_of(*this);
  if (level && *level >= 4) goto_and_play("max_akuma");
}

void GiantMarker::rise() {
  fifth::giant_body(*this).next_frame();
  sound(*this, "lv_up");
}

void GiantMarker::save_body_level() {
  if (rt::Clip* body = fifth::giant_body(*this).get()) save_level(*this, body->current_frame());
}

void GiantMarker::risen() {
  stop();
  save_body_level();
  fifth::giant_body(*this).child("kao").goto_and_play("hakidashi");
}

void GiantMarker::rise_to_max() {
  fifth::giant_body(*this).next_frame();
  child("ttt").goto_and_stop(1);
  sound(*this, "lv_up");
}

void GiantMarker::at_max() {
  stop();
  save_body_level();
  fifth::cube_of(*this).goto_and_play("slide_yoko");
}

void GiantMarker::back_to_one() {
  fifth::giant_body(*this).goto_and_stop(1);
  save_level(*this, 1);
  child("ttt").play();
}

void GiantMarker::hand_on() {
  fifth::cube_of(*this).child("kumo_L").goto_and_play("otosu");
  goto_and_stop("on_stay");
}

// ---- フワフワ_5F巨人_854 ----------------------------------------------------------------------

const rt::ClipTable& GiantFloat::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kFloat;
    t.frames = kFloatFrames;
    t.scripts = {{1, [](rt::Clip& c) { mc_push_once(c); }},
                 {kFloatFrames, [](rt::Clip& c) { c.goto_and_play(1); }}};
    t.children = {ChildSpec{"ppp", fc::kGiantBody, 1, kFloatFrames}};
    t.motion = {{1}, {12, 0, -4}, {24}, {36, 0, 2}, {kFloatFrames}};
    return t;
  }();
  return t;
}

// ---- 元_5F巨人_855 ---------------------------------------------------------------------------

const rt::ClipTable& GiantBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kGiantBody;
    t.frames = kBodyFrames;
    t.labels = {{"gatsun", 6}, {"modosu", 10}};
    t.scripts = {{1, run(&GiantBody::first_showing)},
                 {kGiantMaxLevel, run(&GiantBody::complete)},
                 {9, [](rt::Clip& c) { c.stop(); }},
                 {kBodyFrames, [](rt::Clip& c) { c.stop(); }}};
    t.children = {ChildSpec{"kao", fc::kFace, 1, kBodyFrames},
                  ChildSpec{"te_max_L", fc::kHandLeft, 1, kBodyFrames},
                  ChildSpec{"te_max_R", fc::kHandRight, 1, kBodyFrames}};
    return t;
  }();
  return t;
}

// The first showing of a visit takes the stored level; later ones start at 1.
void GiantBody::first_showing() {
  mc_push_once(*this);
  rt::Handle cube = fifth::cube_of(*this);
  const std::optional<int> level = fifth::level_of(*this);
  if (!cube || !level || cube.get("akuma_shoki") != Value(1)) return stop();
  cube.set("akuma_shoki", 0);
  goto_and_stop(*level);
}

// Full size: it stands still.
void GiantBody::complete() {
  if (rt::Clip* loop = parent()) loop->goto_and_stop(1);
  if (GameRoot* root = root_of(*this)) root->score_F(10, "s_akuma_kansei");
}

// ---- 顔_856 -----------------------------------------------------------------------------------

const rt::ClipTable& GiantFace::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kFace;
    t.frames = 32;
    t.labels = {{"on_stay", 1}, {"ball_in", 2}, {"hakidashi", 15}};
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }},
                 {14, [](rt::Clip& c) { c.stop(); }},
                 {27, [](rt::Clip& c) { static_cast<GiantFace&>(c).spits(false); }},
                 {28, run(&GiantFace::floats_again)},
                 {31, [](rt::Clip& c) { static_cast<GiantFace&>(c).spits(true); }},
                 {32, [](rt::Clip& c) { c.goto_and_stop("on_stay"); }}};
    return t;
  }();
  return t;
}

// Below the top the ball comes back at once; the full giant spits it later,
// when the slide has moved the cannon.
void GiantFace::spits(bool at_max) {
  const std::optional<int> level = fifth::level_of(*this);
  if (level && (*level >= kGiantMaxLevel) == at_max)
    fifth::cannon_body(*this).goto_and_play("hanekaeri");
}

void GiantFace::floats_again() {
  const std::optional<int> level = fifth::level_of(*this);
  if (level && *level < kGiantMaxLevel) fifth::giant_float(*this).play();
}

// ---- 左m_864 and 右m_862 ---------------------------------------------------------------------

namespace {
constexpr int kHandFrames = 35;
constexpr int kLeftOut = 26;
constexpr int kRightOut = 28;  // the right hand runs on through its frame 23
}  // namespace

rt::ClipTable GiantHand::hand_table(const char* cls, int out_frame) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = kHandFrames;
  t.labels = {{"stay", 1}, {"on", 2}, {"off", out_frame + 1}};
  t.scripts = {{1, [](rt::Clip& c) { c.stop(); }},
               {out_frame, run(&GiantHand::out)},
               {kHandFrames, [](rt::Clip& c) { c.goto_and_stop("stay"); }}};
  return t;
}

const rt::ClipTable& GiantHand::left() {
  static const rt::ClipTable t = hand_table(fc::kHandLeft, kLeftOut);
  return t;
}
const rt::ClipTable& GiantHand::right() {
  static const rt::ClipTable t = hand_table(fc::kHandRight, kRightOut);
  return t;
}

// Out in front of the barrel: the gunner flinches (the second hand restarts it).
void GiantHand::out() {
  stop();
  fifth::cannon_body(*this).child("ppp").goto_and_play("hirumu");
}

// ---- _all_490 ---------------------------------------------------------------------------------

const rt::ClipTable& GiantReset::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kReset;
    t.frames = 75;
    t.labels = {{"on", 2}, {"stay", 75}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_play("on"); }},
                 {37, run(&GiantReset::squash)},
                 {48, run(&GiantReset::shrink)},
                 {74, run(&GiantReset::done)}};
    return t;
  }();
  return t;
}

void GiantReset::squash() { fifth::giant_body(*this).goto_and_play("gatsun"); }
void GiantReset::shrink() { fifth::giant_body(*this).goto_and_play("modosu"); }

// Back to level 1; the cloud that shows the reset ends its run (and the reset with it).
void GiantReset::done() {
  fifth::giant(*this).goto_and_play("modosu");
  goto_and_stop("stay");
  if (rt::Clip* cloud = parent()) cloud->play();
}

}  // namespace game
