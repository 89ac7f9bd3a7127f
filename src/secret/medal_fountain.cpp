/*
 * Plays a burst of medals once and then clears itself away. show_medal_fountain adds a scene to a
 * parent clip; the scene stops on its first frame, and the holder inside it brings the fountain,
 * which starts by itself. The fountain counts its passes in k and, after the last one, reaches up
 * two parents to play the scene, which fades and leaves on its last frame. The nesting of fountain
 * in holder in scene therefore has to stay as it is.
 */
#include "secret/medal_fountain.h"

#include <algorithm>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "secret/flying_medal.h"
#include "secret/hidden_medal.h"
#include "secret/medal_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kFountainFrames = 39;
constexpr int kSceneFrames = 12;
// The shelves below the fountain's mouth, in the holder's units.
constexpr double kShelfY[] = {40, 95, 150};
constexpr double kShelfHalfWidth = 150;
}  // namespace

// ---- メダル飛び出しmm_247 -------------------------------------------------------

const rt::ClipTable& MedalFountain::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kFountain;
    t.frames = kFountainFrames;
    // "be" lies after the start but before the first throw on frame 6, so a repeated pass throws
    // all five medals again without running start().
    t.labels = {{"go", 2}, {"be", 4}};
    t.scripts = {
        {1, run(&MedalFountain::start)},      {6, run(&MedalFountain::throw_one)},
        {8, run(&MedalFountain::throw_one)},  {10, run(&MedalFountain::throw_one)},
        {12, run(&MedalFountain::throw_one)}, {14, run(&MedalFountain::throw_one)},
        {7, run(&MedalFountain::sound)},      {kFountainFrames, run(&MedalFountain::pass_done)},
    };
    return t;
  }();
  return t;
}

MedalFountain::MedalFountain() : rt::Clip(table()) {
  bind("k", k);
  bind("k_max", k_max);
}

void MedalFountain::start() {
  k = 0;
  k_max = 4;
  goto_and_play("go");
}

// Five frames of a pass call this, which makes 20 medals over the 4 passes. If no clip can be
// made, the pass simply goes on without that medal.
void MedalFountain::throw_one() {
  if (!stage()) return;
  auto medal = stage()->make_clip(medal_cls::kFlyingMedal);
  if (!medal) return;
  add_child(medal);
}

void MedalFountain::sound() {
  if (GameRoot* root = root_of(*this)) root->se_F("seisei");
}

// After the last pass the scene that holds the holder goes on.
void MedalFountain::pass_done() {
  ++k;
  // k counts finished passes: after the first, 1 < 4 jumps back to "be"; after the fourth, 4 < 4
  // fails and the fountain stops. A jump to frame 1 instead would set k back to 0 and the burst
  // would never end.
  if (k < k_max) return goto_and_play("be");
  stop();
  // The first parent is the holder, which has a single frame; the second is the scene that waits
  // to be played.
  rt::Clip* scene = parent() ? parent()->parent() : nullptr;
  if (!scene) return rt::trace("medal fountain " + path() + " has no scene to play on");
  scene->play();
}

// The mouth the medals leap from: a small gold basin.
void MedalFountain::draw(rt::Canvas& c) const {
  c.move_to(-26, -6), c.line_to(26, -6), c.line_to(18, 12), c.line_to(-18, 12);
  c.close_path();
  c.fill(rt::Color::hex(0xF5C542), true);
  c.stroke(rt::Color::hex(0xB8860B), 3);
  c.ellipse(0, -6, 26, 6);
  c.fill(rt::Color::hex(0x8A6508));
}

// ---- the holder and its shelves ---------------------------------------------------

const rt::ClipTable& FountainHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kFountainHolder;
    t.frames = 1;
    // The names s1 to s3 matter, as FountainShelf::draw picks its fade by them. The bound has to
    // match the entries of kShelfY.
    for (int i = 0; i < 3; ++i)
      t.children.push_back(
          ChildSpec{"s" + std::to_string(i + 1), medal_cls::kShelf, 1, 1, {0, kShelfY[i]}});
    t.children.push_back(ChildSpec{"tobidashi", medal_cls::kFountain, 1, 1});
    return t;
  }();
  return t;
}

void FountainHolder::draw(rt::Canvas&) const {}

const rt::ClipTable& FountainShelf::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kShelf;
    return t;
  }();
  return t;
}

// Dashed, fainter the lower it is: the medals thin out from the first line down.
void FountainShelf::draw(rt::Canvas& c) const {
  const double fade = name() == "s1" ? 0.55 : name() == "s2" ? 0.4 : 0.25;
  // Dashes of 12 with gaps of 8: 15 of them, starting from -150 to 130.
  for (double x = -kShelfHalfWidth; x < kShelfHalfWidth; x += 20) {
    c.move_to(x, 0), c.line_to(x + 12, 0);
  }
  c.stroke(rt::Color::hex(0xB8860B, fade), 3);
}

// ---- the scene ---------------------------------------------------------------------

const rt::ClipTable& FountainScene::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kFountainScene;
    t.frames = kSceneFrames;
    t.scripts = {{kWaitFrame, run(&FountainScene::wait)},
                 {kSceneFrames, run(&FountainScene::take_off)}};
    // The holder spans all the scene's frames, so the fountain is still there while the glow
    // fades.
    t.children = {ChildSpec{"medal_tobidashi", medal_cls::kFountainHolder, 1, kSceneFrames}};
    return t;
  }();
  return t;
}

void FountainScene::wait() { stop(); }

void FountainScene::take_off() { remove_from_parent(); }

// A soft glow behind the fountain while it plays, fading after.
void FountainScene::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Full on the waiting frame 1, then a tenth less each frame: 0.9 on frame 2 and 0 on frame 11.
  // Frame 12 would give -0.1, which the max holds at 0.
  const double fade = f <= kWaitFrame ? 1 : std::max(0.0, 1 - double(f - kWaitFrame) / 10);
  c.ellipse(0, -160, 170, 230);
  c.fill(rt::Color::hex(0xFFF3B0, 0.45 * fade));
}

// Returns null, with nothing added, when the parent is off the stage or the scene can't be made.
// The position is set before the scene joins the parent.
std::shared_ptr<rt::Clip> show_medal_fountain(rt::Clip& parent, double x, double y) {
  if (!parent.stage()) return nullptr;
  auto scene = parent.stage()->make_clip(medal_cls::kFountainScene);
  if (!scene) return nullptr;
  scene->set_position(x, y);
  parent.add_child(scene);
  return scene;
}

void register_fountain_clips(rt::ClipRegistry& r) {
  r.add<MedalFountain>();
  r.add<FountainHolder>();
  r.add<FountainShelf>();
  r.add<FountainScene>();
  r.add<FlyingMedal>();
}

}  // namespace game
