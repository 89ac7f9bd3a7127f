// The bone holder, the bone with its stages and endings, the skeleton, the
// turtle's head and the limbs. The monster's head, jaw and headless body are
// in bone_monster.cpp.

#include "world/bone.h"

#include <cmath>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "world/bone_fire_water.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

// The holder: "down" drops the bone to the lower ledge, "taki" carries it
// down the waterfall and back.
constexpr int kHolderFrames = 145;
// down plays from 3 to kFallen and taki from 20 to kRevive, while kNonMask is reached by a jump
// from Bone::crumble().
constexpr int kFallen = 14, kRevive = 134, kNonMask = 140;
constexpr int kBehind1 = 48, kInFront = 96, kBehind2 = 114;

// The bone's own frames.
constexpr int kBoneFrames = 119;
// A play of the bone runs from one stop to the next: up to 11, 12 to 21, 22 to 31, and after that
// the loop at 32 and 33. Bone::draw() counts the growth of each stage back from these ends, so it
// moves with them.
constexpr int kStage1 = 11, kStage2 = 21, kStage3 = 31, kRestLoop = 33;
constexpr int kGaikotsu = 34, kCrumble = 35, kGaikotsuGo = 36, kDance = 57;
constexpr int kNiku = 58, kNikuPlays = 63, kNikuEnd = 69;
constexpr int kKame = 70, kKameLimbs = 75, kKameEnd = 80;
// The monster's run begins on its limbs frame: the revival plays the world just
// before, and the limbs must count before the world takes its next frame.
constexpr int kKaijuLimbs = 84, kKaiju = kKaijuLimbs, kKaijuRest = 89, kLevelLost = 94;

// The skeleton and its moving part.
constexpr int kSkeletonFrames = 54, kKakukaku = 10;
constexpr int kPartFrames = 42, kKaku1 = 2, kStartDance = 39, kKaku2 = 40;

constexpr int kTurtleHeadFrames = 17;
constexpr int kLimbFrames = 12;

ChildSpec marker(const char* name, int first, int last, rt::Placement at = {}) {
  return ChildSpec{name, cls::kLevelMarker, first, last, at};
}

}  // namespace

// ---- _骨ｍ_181 -------------------------------------------------------------------

const rt::ClipTable& BoneHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBoneHolder;
    t.frames = kHolderFrames;
    t.labels = {{"stay", 2}, {"down", 3}, {"taki", 20}, {"non_mask", kNonMask}};
    t.scripts = {
        {1, run(&BoneHolder::rest)},
        {kFallen, run(&BoneHolder::fallen)},
        {kBehind1, run(&BoneHolder::behind_water)},
        {kInFront, run(&BoneHolder::before_water)},
        {kBehind2, run(&BoneHolder::behind_water)},
        {kRevive, run(&BoneHolder::revive)},
        {kNonMask, run(&BoneHolder::skeleton_go)},
    };
    t.children = {ChildSpec{"p1", item_cls::kBone, 1, kHolderFrames}};
    // The fall to the ledge, then the ride down the waterfall and back up.
    t.motion = {
        MotionKey{1},
        MotionKey{3},
        MotionKey{kFallen, 0, 46},
        MotionKey{20, 0, 46},
        MotionKey{kBehind1, 34, 96},
        MotionKey{kInFront, 30, 150},
        MotionKey{kBehind2, 14, 110},
        MotionKey{kRevive, 0, 46},
        MotionKey{kHolderFrames, 0, 46},
    };
    return t;
  }();
  return t;
}

void BoneHolder::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

// The drop ends at (0, 46), the same place where the taki ride begins, so the bone does not jump
// between the two.
void BoneHolder::fallen() {
  stop();
  set_root_var(*this, "hone_rakka", 1);
}

// p1 is the bone and its p the skeleton, which has these labels on frames 3 and 4.
// Skeleton::draw() paints nothing before frame 10, so these jumps alone bring up no torso.
void BoneHolder::behind_water() { child("p1").child("p").goto_and_stop("ushiro"); }
void BoneHolder::before_water() { child("p1").child("p").goto_and_stop("mae"); }

// Meat from one stage, a turtle from two, a monster from three. The world
// plays first: this may close a hobbit turn that waited on it.
void BoneHolder::revive() {
  stop();
  set_root_var(*this, "ikikaeri", 1);
  world_of(*this).play();
  // hone counts the finished stages. Only 1 and 2 are tested, so 3, and also 0, gives kaiju.
  const Value hone = root_var(*this, "hone");
  const char* form = hone == Value(1) ? "niku" : hone == Value(2) ? "kame" : "kaiju";
  child("p1").goto_and_play(form);
}

// Entered from Bone::crumble(), which has already stopped the bone, so this call sets it playing
// again from frame 36. The holder stands at (0, 46) here, as it does from frame 134 to the end.
void BoneHolder::skeleton_go() {
  child("p1").goto_and_play("gaikotsu_go");
  stop();
}

// ---- _骨_182 ---------------------------------------------------------------------

const rt::ClipTable& Bone::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBone;
    t.frames = kBoneFrames;
    t.labels = {{"gaikotsu", kGaikotsu},
                {"gaikotsu_go", kGaikotsuGo},
                {"niku", kNiku},
                {"kame", kKame},
                {"kaiju", kKaiju}};
    t.scripts = {
        {1, run(&Bone::rest)},
        {kStage1, run(&Bone::first_stage)},
        {kStage2, run(&Bone::next_stage)},
        {kStage3, run(&Bone::next_stage)},
        {kRestLoop, run(&Bone::rest_handing_on)},
        {kCrumble, run(&Bone::crumble)},
        {kDance, run(&Bone::skeleton_dance)},
        {kNikuPlays, run(&Bone::play_on)},
        {kNikuEnd, run(&Bone::stop_here)},
        {kKameLimbs, run(&Bone::turtle_limbs)},
        {kKameEnd, run(&Bone::stop_here)},
        {kKaijuLimbs, run(&Bone::monster_limbs)},
        {kKaijuRest, run(&Bone::monster_rests)},
        {kLevelLost, run(&Bone::level_lost)},
        {kBoneFrames, run(&Bone::stop_here)},
    };
    // One marker per stage: the level is 4 after the third, before any limbs.
    // None stands in the resting loop of frames 32-33.
    t.children = {
        ChildSpec{"p", item_cls::kSkeleton, 1, kBoneFrames},
        ChildSpec{"teashi", item_cls::kBoneLimbs, kKame, kBoneFrames, {0, 4}},
        ChildSpec{"kame_head", item_cls::kTurtleHead, kKame, kKameEnd, {25, -8}},
        ChildSpec{"kubi", item_cls::kMonsterHead, kKaiju, kBoneFrames, {28, -30}},
        marker("m1", 2, kStage1, {0, -24}),
        marker("m1", kStage1 + 1, kStage2, {0, -24}),
        marker("m1", kStage2 + 1, kStage3, {0, -24}),
    };
    return t;
  }();
  return t;
}

void Bone::rest() {
  register_once(*this);
  stop();
}

// Stops before handing on the turn, so a play that came back during junban_next() would not be
// undone.
void Bone::first_stage() {
  add_root_var(*this, "hone", 1);
  stop();
  junban_next(*this);
}

// Stages two and three end here, each adding one, so hone is 3 after the third and revive() picks
// kaiju.
void Bone::next_stage() {
  add_root_var(*this, "hone", 1);
  hand_on_and_stop(*this);
}

// Every later play only hands the turn on.
void Bone::rest_handing_on() { hand_on_and_step_back(*this); }

// Stops first: the holder's "non_mask" plays the bone on from "gaikotsu_go"
// at once, and a stop after it would hold the bone there.
void Bone::crumble() {
  stop();
  // Control goes up and comes straight back: the holder's frame 140 runs skeleton_go(), which
  // sends this clip to gaikotsu_go. Without a parent the bone stays stopped on frame 35.
  if (parent()) parent()->goto_and_stop("non_mask");
}

// Starts a chain through two children: the moving part plays from kaku1 to frame 39, where
// start_dance() sends the skeleton to kakukaku, and the skeleton's last frame runs danced_out().
// The bone itself waits on 57, so draw() keeps showing the crumbled pile.
void Bone::skeleton_dance() {
  child("p").child("p").goto_and_play("kaku1");
  stop();
}

void Bone::play_on() { play(); }
void Bone::stop_here() { stop(); }

void Bone::kick_spring() const {
  if (root_is(*this, "bane", 2)) world_of(*this).child("p8").goto_and_play("huttobu");
}

// The turtle plays on to frame 80 with or without limbs; without them teashi stays stopped on its
// first frame.
void Bone::turtle_limbs() {
  if (root_is(*this, "teashi_ok", 1)) {
    child("teashi").play();
    kick_spring();
  }
  play();
}

// Both counters grow only when the limbs are ready. monster_rests() asks for teashi_ok again, so
// it has to hold from frame 84 to 89, or the m1 raised here is set to 0 at 94.
void Bone::monster_limbs() {
  if (root_is(*this, "teashi_ok", 1)) {
    add_root_var(*this, "max_i", 1);
    add_root_var(*this, "m1", 1);
    child("teashi").play();
    kick_spring();
  }
  play();
}

// With limbs the monster stays on 89. Otherwise the clip runs on, draws the collapsed body from
// 90, loses the level at 94 and stops at 119.
void Bone::monster_rests() {
  if (root_is(*this, "teashi_ok", 1)) stop();
}

void Bone::level_lost() { set_root_var(*this, "m1", 0); }

// ---- がいこつ_all_191 ------------------------------------------------------------

const rt::ClipTable& Skeleton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kSkeleton;
    t.frames = kSkeletonFrames;
    t.labels = {{"stay", 2}, {"ushiro", 3}, {"mae", 4}, {"kakukaku", kKakukaku}};
    t.scripts = {{1, run(&Skeleton::rest)}, {kSkeletonFrames, run(&Skeleton::danced_out)}};
    t.children = {
        ChildSpec{"p", item_cls::kSkeletonPart, 1, kSkeletonFrames},
        ChildSpec{"m22", item_cls::kHiddenMedal, 30, kSkeletonFrames, {0, -70}},
    };
    return t;
  }();
  return t;
}

void Skeleton::rest() {
  register_once(*this);
  goto_and_stop("stay");
}

// The skeleton ends the bone: level and stages back to 0.
void Skeleton::danced_out() {
  stop();
  set_root_var(*this, "m1", 0);
  set_root_var(*this, "hone", 0);
  // The turn passes on last, so whatever it starts already sees both variables at 0.
  junban_next(*this);
}

// ---- がいこつm_192 ---------------------------------------------------------------

const rt::ClipTable& SkeletonPart::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kSkeletonPart;
    t.frames = kPartFrames;
    t.labels = {{"kaku1", kKaku1}, {"kaku2", kKaku2}};
    t.scripts = {
        {1, run(&SkeletonPart::rest)},
        {kStartDance, run(&SkeletonPart::start_dance)},
        {kPartFrames, run(&SkeletonPart::loop)},
    };
    return t;
  }();
  return t;
}

// Frame 1 is the one frame where draw() paints nothing, so the arms and legs stay hidden until
// kaku1 is played.
void SkeletonPart::rest() {
  register_once(*this);
  stop();
}

// Called on frame 39 while the part plays on into the loop of 40 to 42. The loop goes back to 40,
// not 39, so the skeleton is not restarted each time.
void SkeletonPart::start_dance() {
  if (parent()) parent()->goto_and_play("kakukaku");
}

void SkeletonPart::loop() { goto_and_play("kaku2"); }

// ---- 骨_亀_頭m_206 ---------------------------------------------------------------

const rt::ClipTable& TurtleHead::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kTurtleHead;
    t.frames = kTurtleHeadFrames;
    t.labels = {{"stay", 1}, {"bound", 2}};
    t.scripts = {{1, run(&TurtleHead::rest)}, {kTurtleHeadFrames, run(&TurtleHead::bounced)}};
    return t;
  }();
  return t;
}

void TurtleHead::rest() {
  register_once(*this);
  stop();
}

// The bounce ends on frame 17 with the head back at height 0, the same as at rest, so the return
// to frame 1 shows no jump.
void TurtleHead::bounced() { goto_and_stop("stay"); }

// ---- 骨_手足 ---------------------------------------------------------------------

const rt::ClipTable& BoneLimbs::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kBoneLimbs;
    t.frames = kLimbFrames;
    // The first stop holds the limbs back until turtle_limbs() or monster_limbs() plays them; the
    // second keeps them at full length.
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}, {kLimbFrames, [](rt::Clip& c) { c.stop(); }}};
    return t;
  }();
  return t;
}

// ---- pictures ------------------------------------------------------------------

namespace {

struct Segment {
  double x1, y1, x2, y2;
};
// The three stages of the bone, crossed on a pile.
constexpr Segment kStageBones[3] = {{-17, 0, 17, 0}, {-15, -14, 13, -4}, {-13, -4, 15, -14}};

// Scales both ends about the bone's middle: at 0.5 the first one reaches from -8.5 to 8.5 with
// thickness 3. The thickness factor stays at 0.3 or more, so a bone that has just begun is not a
// hairline.
void growing_bone(rt::Canvas& c, const Segment& s, double grown) {
  const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
  art::bone(c, mx + (s.x1 - mx) * grown, my + (s.y1 - my) * grown, mx + (s.x2 - mx) * grown,
            my + (s.y2 - my) * grown, 6 * std::max(grown, 0.3));
}

void meat(rt::Canvas& c) {
  art::bone(c, 8, -4, 24, -14, 5);
  c.ellipse(-2, 0, 17, 12);
  c.fill(rt::Color::hex(0xA1502E), true);
  c.stroke(palette::kInk, 1.5);
  c.ellipse(-6, -4, 7, 4);
  c.fill(rt::Color::hex(0xD9825B));
}

void shell(rt::Canvas& c) {
  c.move_to(-26, 2);
  c.curve_to(-24, -26, 22, -26, 24, 2);
  c.close_path();
  c.fill(art::kBone, true);
  c.stroke(palette::kInk, 1.5);
  for (double x : {-12.0, 0.0, 12.0}) {
    c.move_to(x, 0), c.line_to(x * 0.7, -16);
    c.stroke(art::kBoneShade, 2);
  }
  c.move_to(-22, -8), c.line_to(22, -8);
  c.stroke(art::kBoneShade, 2);
}

void monster_body(rt::Canvas& c, bool collapsed) {
  c.save();
  if (collapsed) c.transform(rt::Matrix::translate(0, 6) * rt::Matrix::rotate_degrees(-12));
  art::bone(c, -46, -2, -20, -12, 6);  // the tail
  c.ellipse(0, -16, 26, 17);
  c.fill(collapsed ? art::kBoneShade : art::kBone, true);
  c.stroke(palette::kInk, 1.5);
  for (int i = 0; i < 4; ++i) {  // ribs
    const double x = -14 + 9.0 * i;
    c.move_to(x, -28), c.curve_to(x - 4, -18, x - 4, -10, x, -4);
    c.stroke(art::kBoneShade, 2);
  }
  for (int i = 0; i < 4; ++i) {  // spines
    const double x = -16 + 10.0 * i;
    c.move_to(x - 4, -31), c.line_to(x, -39), c.line_to(x + 4, -31);
    c.close_path();
    c.fill(art::kBone, true);
    c.stroke(palette::kInk, 1);
  }
  c.restore();
}

// The three bones flying apart, turning as they go.
void crumbling(rt::Canvas& c, double p) {
  // The middle bone rises and falls in place, while the outer two drift up to 20 to either side
  // and turn up to 70 degrees in opposite ways. Half way the height is -14 + 3 = -11, and the end
  // lies 6 below the start.
  for (int i = 0; i < 3; ++i) {
    const Segment& s = kStageBones[i];
    const double dx = (i - 1) * 20 * p, dy = -14 * std::sin(p * M_PI) + 6 * p;
    const double turn = (i - 1) * 70 * p * M_PI / 180;
    const double mx = (s.x1 + s.x2) / 2 + dx, my = (s.y1 + s.y2) / 2 + dy;
    const double hx = (s.x2 - s.x1) / 2, hy = (s.y2 - s.y1) / 2;
    const double rx = hx * std::cos(turn) - hy * std::sin(turn);
    const double ry = hx * std::sin(turn) + hy * std::cos(turn);
    art::bone(c, mx - rx, my - ry, mx + rx, my + ry, 6);
  }
}

}  // namespace

void Bone::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= 2 && f < kGaikotsuGo) {
    const int stage_ends[3] = {kStage1, kStage2, kStage3};
    // Frames 34 and 35 shift the pile to -2.5 and then 2.5.
    const double shake = f >= kGaikotsu ? (f % 2 ? 2.5 : -2.5) : 0;
    c.save();
    c.transform(rt::Matrix::translate(shake, 0));
    for (int i = 0; i < 3; ++i) {
      // Each stage grows over the ten frames up to its stop: 2 to 11, 12 to 21, 22 to 31. Bones of
      // earlier stages stay whole.
      const double grown = art::progress(f, stage_ends[i] - 9, stage_ends[i]);
      if (grown > 0) growing_bone(c, kStageBones[i], grown);
    }
    c.restore();
  } else if (f >= kGaikotsuGo && f <= kDance) {
    // Timed to end at 51, so the pieces lie still for the last six frames before the bone stops at
    // 57.
    crumbling(c, art::progress(f, kGaikotsuGo, kDance - 6));
  } else if (f >= kNiku && f <= kNikuEnd) {
    meat(c);
  } else if (f >= kKame && f <= kKameEnd) {
    shell(c);
  } else if (f >= kKaiju) {
    monster_body(c, f > kKaijuRest);
  }
}

// The torso rises out of the pile as "kakukaku" begins.
void Skeleton::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kKakukaku) return;
  const double up = art::progress(f, kKakukaku, kKakukaku + 10);
  c.save();
  // Half way up the torso is 13 too low and half as tall; the floor of 0.2 keeps it from being
  // squashed flat at the start.
  c.transform(rt::Matrix::translate(0, 26 * (1 - up)) * rt::Matrix::scale(1, std::max(up, 0.2)));
  art::bone(c, 0, -40, 0, -8, 4);  // spine
  for (int i = 0; i < 3; ++i) {    // ribs
    const double y = -34 + 7.0 * i;
    c.move_to(-10, y + 4), c.curve_to(-10, y - 2, 10, y - 2, 10, y + 4);
    c.stroke(art::kBone, 3);
  }
  c.circle(0, -50, 11);  // skull
  c.fill(art::kBone, true);
  c.stroke(palette::kInk, 1.5);
  for (double x : {-4.0, 4.0}) {
    c.circle(x, -51, 2.8);
    c.fill(palette::kInk);
  }
  c.restore();
}

// Arms and legs, swinging in turn; lying in the pile until the torso stands.
void SkeletonPart::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) return;
  const auto* skeleton = parent();
  // The limbs switch from pile to body on the skeleton's frame 16, when the torso has risen six
  // tenths of its way.
  const bool standing = skeleton && skeleton->current_frame() >= kKakukaku + 6;
  if (!standing) {
    art::bone(c, -14, 4, -2, 6, 4);
    art::bone(c, 3, 6, 15, 3, 4);
    return;
  }
  const double swing = (f % 4 < 2) ? 1 : -1;
  art::bone(c, -6, -34, -18, -24 - 10 * swing, 3.5);  // arms
  art::bone(c, 6, -34, 18, -24 + 10 * swing, 3.5);
  art::bone(c, -3, -8, -10 + 4 * swing, 8, 3.5);  // legs
  art::bone(c, 3, -8, 10 + 4 * swing, 8, 3.5);
}

void TurtleHead::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // A full sine wave: the head first rises by up to 8, then dips as far below, and is level again
  // at the end.
  const double lift = f >= 2 ? -8 * std::sin(art::progress(f, 2, kTurtleHeadFrames) * M_PI * 2) : 0;
  art::bone(c, -8, 2, 2, lift, 4);  // the neck
  c.ellipse(6, lift - 2, 8, 6);
  c.fill(art::kBone, true);
  c.stroke(palette::kInk, 1.2);
  c.circle(8, lift - 4, 1.8);
  c.fill(palette::kInk);
}

void BoneLimbs::draw(rt::Canvas& c) const {
  const double len = 14 * art::progress(current_frame(), 1, kLimbFrames);
  // On frame 1 progress is 0, so limbs that still wait are not painted.
  if (len <= 0) return;
  for (double x : {-18.0, -7.0, 7.0, 18.0}) art::bone(c, x, -2, x + (x < 0 ? -3 : 3), len, 4.5);
}

void register_bone_clips(rt::ClipRegistry& registry) {
  registry.add<BoneHolder>();
  registry.add<Bone>();
  registry.add<Skeleton>();
  registry.add<SkeletonPart>();
  registry.add<TurtleHead>();
  registry.add<BoneLimbs>();
  register_monster_clips(registry);
}

}  // namespace game
