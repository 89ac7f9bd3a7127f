#include "root/bursts.h"

#include <algorithm>
#include <cmath>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/canvas.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kOnFrame = 7;
constexpr int kPeakFrame = 12;
}  // namespace

const Burst::Kind& Burst::level_up() {
  static const Kind k{cls::kLevelUp, 32, 31, "lv_up", "LEVEL UP!", false, false};
  return k;
}

const Burst::Kind& Burst::medal_up() {
  static const Kind k{cls::kMedalUp, 34, 33, "medal_get", "MEDAL GET!", true, true};
  return k;
}

// 1 starts (or hides a preview), 6 holds a preview, "on" plays the burst with
// its sound at the peak, then the burst takes itself off the stage.
const rt::ClipTable& Burst::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    rt::ClipTable t;
    t.class_name = k.class_name;
    t.frames = k.frames;
    t.labels = {{"on", kOnFrame}, {"stay", k.frames}};
    t.scripts = {
        {1, run(&Burst::start)},
        {6, run(&Burst::wait)},
        {kPeakFrame, run(&Burst::peak_sound)},
        {k.removal_frame, run(&Burst::take_off)},
        {k.frames, run(&Burst::rest)},
    };
    return t;
  };
  static const rt::ClipTable level = build(level_up());
  static const rt::ClipTable medal = build(medal_up());
  return &kind == &level_up() ? level : medal;
}

Burst::Burst(const Kind& kind) : rt::Clip(table(kind)), kind_(kind) {
  // Drawn over everything; taps go through to what is under it.
  set_takes_touches(false);
  set_children_take_touches(false);
}

void Burst::start() {
  if (name().starts_with("b")) {
    if (kind_.preview_stays) goto_and_stop("stay");
    set_visible(false);
    return;
  }
  goto_and_play("on");
}

void Burst::wait() { stop(); }

void Burst::peak_sound() {
  if (auto* root = root_of(*this)) root->se_F(kind_.sound);
}

void Burst::take_off() {
  if (!kind_.root_removes) return remove_from_parent();
  if (auto* root = root_of(*this)) root->remove_child(this);
}

void Burst::rest() { goto_and_stop("stay"); }

// A star (a medal: a gold disc with a star) that springs up to its peak inside
// a widening ring, with its caption on a plate; then it rises and fades.
void Burst::draw(rt::Canvas& c) const {
  int f = current_frame();
  if (f < kOnFrame || f >= kind_.removal_frame) return;
  double grow = std::clamp(double(f - kOnFrame) / (kPeakFrame - kOnFrame), 0.0, 1.0);
  double scale = f <= kPeakFrame ? 0.4 + 0.8 * grow : std::max(1.0, 1.2 - 0.07 * (f - kPeakFrame));
  double fade = std::clamp(double(kind_.removal_frame - f) / 10.0, 0.0, 1.0);
  double rise = f > kPeakFrame ? -2.0 * (f - kPeakFrame) : 0;
  double ring = f > kPeakFrame ? std::min(1.0, (f - kPeakFrame) / 8.0) : 0;
  auto col = [fade](uint32_t rgb, double a = 1) { return rt::Color::hex(rgb, a * fade); };
  bool medal = kind_.root_removes;

  c.save();
  c.transform(rt::Matrix::translate(0, rise) * rt::Matrix::scale(scale, scale));
  c.circle(0, 0, 66 + 24 * ring);
  c.stroke(col(medal ? 0xF5C542 : 0xFF9F1C, 1 - 0.7 * ring), 8 - 5 * ring);
  if (medal) {
    c.circle(0, 0, 50);
    c.fill(col(0xF5C542), true);
    c.stroke(col(0xB8860B), 4);
    c.star(0, 0, 32, 14);
    c.fill(col(0xFFF3B0));
  } else {
    c.star(0, 0, 56, 24);
    c.fill(col(0xFFD23F), true);
    c.stroke(col(0xE4572E), 3);
  }
  c.rounded_rect(-104, 62, 208, 42, 12);
  c.fill(col(0xFFFFFF, 0.92), true);
  c.stroke(col(0xE4572E), 3);
  c.text(kind_.caption, {-104, 65, 208, 38}, {28, col(0xE4572E), rt::Align::kCenter, true});
  c.restore();
}

// All it draws on any frame: the plate and the ring at their largest, and the rise.
std::optional<rt::Rect> Burst::art_bounds() const { return rt::Rect{-128, -135, 256, 265}; }

// ---- LEVELUP各_167 ---------------------------------------------------------------

const rt::ClipTable& LevelMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kLevelMarker;
    t.frames = 1;
    t.scripts = {{1, run(&LevelMarker::raise_level)}};
    t.children = {ChildSpec{"b", cls::kLevelUp, 1, 1}};
    return t;
  }();
  return t;
}

// Runs each time its clip's timeline places it anew. "MAX" stays "MAX", but
// the burst shows all the same.
void LevelMarker::raise_level() {
  auto* root = root_of(*this);
  if (!root) return;
  Value level = root->get(name());
  if (!(level == Value("MAX"))) {
    level = Value(level.to_number() + 1);
    root->set(name(), level);
  }
  root->score_F(1, name() + "_lvl" + level.to_text());
  rt::Point at{x(), y()};
  if (parent()) at = parent()->local_to_global(at);
  root->dupli(at.x, at.y);
}

void register_burst_clips(rt::ClipRegistry& r) {
  for (const Burst::Kind* k : {&Burst::level_up(), &Burst::medal_up()})
    r.add(k->class_name, [k] { return std::make_shared<Burst>(*k); });
  r.add<LevelMarker>();
}

}  // namespace game
