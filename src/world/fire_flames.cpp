// The small fire pictures: the flame loops, the fire picture that grows with
// the big fire, the eyes of the huge tower flame and the torch.

#include <cmath>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "world/bone_fire_water.h"
#include "world/fire.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
using namespace item_link;

namespace {

// The blink runs over frames 2 to 6, and frame 7 sends the eye back to its rest, so this count,
// the "mabataki" label and the frame tests in `draw` have to move together.
constexpr int kEyeFrames = 7;
constexpr uint32_t kBlinkOdds = 100;

}  // namespace

// ---- the flame loops -------------------------------------------------------------

const FlameLoop::Kind& FlameLoop::small() {
  // The values follow the order of `Kind`: name, frames, registers, loops_off_stage,
  // stops_off_stage, height, tower, eyes. With both off-stage flags false, this flame's last
  // script does nothing when it is off the stage.
  static const Kind k{item_cls::kFlameLoop, 16, false, false, false, 22, false, false};
  return k;
}
const FlameLoop::Kind& FlameLoop::big() {
  static const Kind k{item_cls::kBigFlameLoop, 7, true, true, false, 34, false, false};
  return k;
}
const FlameLoop::Kind& FlameLoop::tower() {
  static const Kind k{item_cls::kTowerFlame, 17, false, false, true, 58, true, false};
  return k;
}
const FlameLoop::Kind& FlameLoop::huge_tower() {
  static const Kind k{item_cls::kHugeTowerFlame, 25, false, false, true, 84, true, true};
  return k;
}

// The four tables are built once, on the first call, and shared by every flame of their kind. The
// kind is recognised by its address, not its contents, so a copied `Kind` would get the small
// flame's table whatever its values.
const rt::ClipTable& FlameLoop::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    rt::ClipTable t;
    t.class_name = k.class_name;
    t.frames = k.frames;
    t.scripts = {{1, run(&FlameLoop::first)}, {k.frames, run(&FlameLoop::loop_back)}};
    // The tower's own `hi` is a small flame, whose kind has `tower` false, so the nesting ends
    // after one level.
    if (k.tower) t.children.push_back(ChildSpec{"hi", item_cls::kFlameLoop, 1, k.frames, {0, -8}});
    if (k.eyes) {
      t.children.push_back(ChildSpec{"me1", item_cls::kEye, 1, k.frames, {-9, -30}});
      t.children.push_back(ChildSpec{"me2", item_cls::kEye, 1, k.frames, {9, -30}});
    }
    return t;
  };
  static const rt::ClipTable small_t = build(small()), big_t = build(big()),
                             tower_t = build(tower()), huge_t = build(huge_tower());
  if (&kind == &big()) return big_t;
  if (&kind == &tower()) return tower_t;
  if (&kind == &huge_tower()) return huge_t;
  return small_t;
}

void FlameLoop::first() {
  if (kind_.registers) register_once(*this);
}

// On the stage each kind loops. Off it the flags decide: the big flame still loops, the two tower
// flames stop, and the small one gets no order here. The loop flag is tested first, so it would
// win if a kind set both.
void FlameLoop::loop_back() {
  if (on_stage(*this) || kind_.loops_off_stage) return goto_and_play(1);
  if (kind_.stops_off_stage) stop();
}

void FlameLoop::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // The phase reaches a full turn on the last frame, so the jump back to frame 1 shows no break.
  // The height swings twice per loop by 12 percent: a tower flame of 58 moves between about 51 and
  // 65.
  const double phase = double(f) / kind_.frames * 2 * M_PI;
  const double height = kind_.height * (1 + 0.12 * std::sin(phase * 2));
  art::flame(c, 0, 0, height, 0.5 + 0.4 * std::sin(phase));
}

// ---- 炎ｍ_407 --------------------------------------------------------------------

const rt::ClipTable& FirePicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kFirePicture;
    t.frames = 2;
    t.scripts = {{1, run(&FirePicture::choose)}};
    return t;
  }();
  return t;
}

// The size is chosen only when frame 1 runs. A later change of `bigfire` leaves the picture as it
// is until it is placed anew or sent back to frame 1.
void FirePicture::choose() {
  if (root_is(*this, "bigfire", 1)) return goto_and_stop(2);
  stop();
}

// Glowing embers; frame 2 is the big picture.
void FirePicture::draw(rt::Canvas& c) const {
  const double w = current_frame() == 2 ? 30 : 16;
  c.ellipse(0, -2, w, w * 0.28);
  c.fill(rt::Color::hex(0xFF7043, 0.9), true);
  c.stroke(rt::Color::hex(0xBF360C), 1);
  // Five embers are spread evenly around the middle, at offsets up to 0.6 of `w`: 9.6 to either
  // side for the small picture, 18 for the big one.
  for (int i = -2; i <= 2; ++i) {
    c.circle(i * w * 0.3, -3, w * 0.07);
    c.fill(art::kFlameInner);
  }
}

// ---- 目m_370 ---------------------------------------------------------------------

const rt::ClipTable& Eye::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kEye;
    t.frames = kEyeFrames;
    // The rest is frame 1, so `me1` starts watching again after each blink.
    t.labels = {{"stay", 1}, {"mabataki", 2}};
    t.scripts = {{1, run(&Eye::rest)}, {kEyeFrames, run(&Eye::opened)}};
    return t;
  }();
  return t;
}

// Binding ties the names "k_org" and "k" to the members, so `k` can also be reached as a clip
// variable.
Eye::Eye() : rt::Clip(table()) {
  bind("k_org", k_org);
  bind("k", k);
}

// Only `me1` sets up a watch; `me2` just stops here and blinks when `me1` tells it to, which keeps
// the pair in step. Without a stage there is no watch at all.
void Eye::rest() {
  stop();
  if (name() != "me1" || !stage()) return;
  k = kBlinkOdds;
  stage()->add_mover(this, [this] { watch(); });
}

// One chance in `k` per tick to blink both eyes.
void Eye::watch() {
  if (!stage() || stage()->random().draw(k) != 0) return;
  // The mover goes before the blink starts, so no new draw can restart a blink that is under way.
  // `rest` adds it again when the eye is back on frame 1.
  stage()->remove_mover(this);
  goto_and_play("mabataki");
  if (parent()) parent()->child("me2").goto_and_play("mabataki");
}

// "stay" is frame 1, so this jump brings the eye back to `rest`, which sets `me1` watching again.
void Eye::opened() { goto_and_stop("stay"); }

void Eye::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Frames 3 to 5 show a closed line, frames 2 and 6 an eye at half height, and frames 1 and 7 a
  // fully open one.
  const bool shut = f >= 3 && f <= 5;
  if (shut) {
    c.move_to(-5, 0), c.line_to(5, 0);
    c.stroke(palette::kInk, 2);
    return;
  }
  c.ellipse(0, 0, 5, f == 2 || f == 6 ? 2.5 : 5);
  c.fill(palette::kWhite, true);
  c.stroke(palette::kInk, 1);
  c.circle(0.8, 0.5, 2.2);
  c.fill(palette::kInk);
}

// ---- たいまつ_414 and its tip ---------------------------------------------------------

const rt::ClipTable& Torch::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kTorch;
    t.frames = 1;
    t.children = {ChildSpec{"saki", item_cls::kTorchTip, 1, 1, {0, -22}}};
    return t;
  }();
  return t;
}

void Torch::draw(rt::Canvas& c) const {
  c.rounded_rect(-2.5, -22, 5, 24, 2);
  c.fill(art::kLog, true);
  c.stroke(palette::kInk, 1);
}

const rt::ClipTable& TorchTip::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item_cls::kTorchTip;
    t.frames = 2;
    t.scripts = {{1, run(&TorchTip::light_if_on)}};
    return t;
  }();
  return t;
}

// The torch lights its tip on its first frame. The tip's frame 1 runs after
// the torch's and would undo a move made there, so the tip decides itself.
void TorchTip::light_if_on() {
  stop();
  // A tip whose parent is not a `Torch` stays unlit here whatever the variable says; its owner can
  // still light it by moving it to frame 2.
  if (rt::as<Torch>(parent()) && root_is(*this, "taimatsu_on", 1)) next_frame();
}

void TorchTip::draw(rt::Canvas& c) const {
  c.ellipse(0, 0, 4.5, 3.5);
  c.fill(rt::Color::hex(0x4E342E), true);
  c.stroke(palette::kInk, 1);
  if (current_frame() == 2) art::flame(c, 0, -1, 16, 0.6);
}

void register_flame_clips(rt::ClipRegistry& registry) {
  // The factory keeps only the pointer `k`, and each flame keeps a reference to the same kind.
  // Both stay valid because the kinds are function statics that live as long as the program.
  for (const FlameLoop::Kind* k :
       {&FlameLoop::small(), &FlameLoop::big(), &FlameLoop::tower(), &FlameLoop::huge_tower()})
    registry.add(k->class_name, [k] { return std::make_shared<FlameLoop>(*k); });
  registry.add<FirePicture>();
  registry.add<Eye>();
  registry.add<Torch>();
  registry.add<TorchTip>();
}

}  // namespace game
