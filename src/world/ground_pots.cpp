/*
 * Shows the pot on the fire, its burst, its steam and the vase, with the root's variables deciding
 * what stands and how it looks. A finished pot holds a pot, which holds the steam. When a flower
 * goes in, the pot raises junban_ari and starts the steam; the end of that puff clears the flag
 * and hands the step on, so other puffs pass without effect. The burst writes its losses to the
 * root before the ground plays on.
 */
#include "world/ground_pots.h"

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/trace.h"
#include "world/ground_markers.h"
#include "world/ground_names.h"
#include "world/hobbit_art.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// burst stops on 37, one frame short of the broken pot's picture on 38, which is reached through
// the "ware" label.
constexpr int kHaretsu = 2, kBurstEnd = 37, kWare = 38, kShatter = 30;
constexpr int kFlowerIn = 2, kArmed = 14;
constexpr int kSteamOn = 2, kSteamEnd = 41;
}  // namespace

// ---- the finished pot --------------------------------------------------------------------

const rt::ClipTable& FinishedPot::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kFinishedPot;
    t.frames = kWare;
    t.labels = {{"stay", 1}, {"haretsu", kHaretsu}, {"ware", kWare}};
    t.scripts = {{1, run(&FinishedPot::start)},
                 {kBurstEnd, run(&FinishedPot::burst)},
                 {kWare, run(&FinishedPot::rest)}};
    // The whole pot leaves the timeline after frame 29, just as draw starts on the shards at 30,
    // so the two never overlap.
    t.children = {ChildSpec{"tsubo", ground_cls::kPot, 1, kShatter - 1}};
    for (ChildSpec& m : ground_marker_children(ground_cls::kFinishedPot)) t.children.push_back(m);
    return t;
  }();
  return t;
}

void FinishedPot::start() {
  register_once(*this);
  GameRoot* root = root_of(*this);
  // Only the one named tsubo shows the pot; another must not burst it either.
  if (name() != "tsubo" || !root) return set_visible(false), stop();
  // Tested before tsubo_ware, so a pot that is not set on the fire stays hidden even if that flag
  // is 1.
  if (root_is(*root, "tsubo_sechi", 0)) {
    set_visible(false);
    return stop();
  }
  if (root_is(*root, "tsubo_ware", 1)) return goto_and_stop("ware");
  // Undoes the hiding from an earlier pass through frame 1, when the pot was not yet set.
  set_visible(true);
  stop();
}

// The pot is lost, and the fire with it unless the torch keeps it.
void FinishedPot::burst() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::trace("pot: burst");
  root->set("tsubo_ware", 1);
  root->set("m6", 0);
  if (root_is(*root, "taimatsu_on", 0)) root->set("m10", 0);
  // The ground goes on only after the variables are written, so its later steps find the pot
  // already lost.
  if (parent()) parent()->play();
}

void FinishedPot::rest() { stop(); }

void FinishedPot::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Has to come before the shard test, since 38 also lies past kShatter.
  if (f == kWare) return art::draw_broken_pot(c, 0, 0);
  if (f >= kShatter) {  // the shards fly apart
    const double s = art::progress(f, kShatter, kBurstEnd);
    for (int i = -2; i <= 2; ++i) {
      // Shards spread and fall along a curve. For i = 2, x goes from 6 to 30 and y from -8 to -2;
      // odd shards, -1 included, fall at half the rate and end at -10.
      c.rect(i * 4 * (1 + 3 * s) - 2, -8 - 10 * s + 8 * s * s * (i % 2 ? 1 : 2), 4, 3);
      c.fill(art::kClay);
    }
    return;
  }
  if (f >= kHaretsu) art::draw_flame(c, 0, 2, 10 + (f % 4), f);  // the big fire under it
}

// ---- the pot -----------------------------------------------------------------------------

const rt::ClipTable& Pot::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kPot;
    t.frames = kArmed;
    t.labels = {{"stay", 1}, {"flower_in", kFlowerIn}};
    t.scripts = {{1, run(&Pot::start)}, {kArmed, run(&Pot::armed)}};
    t.children = {ChildSpec{"yuge", ground_cls::kSteam, 1, kArmed, {0, -14}}};
    return t;
  }();
  return t;
}

// Binding the member lets the steam read and clear it by name through its parent.
Pot::Pot() : rt::Clip(table()) { bind("junban_ari", junban_ari); }

void Pot::start() {
  register_once(*this);
  junban_ari = 0;
  stop();
}

// The flower is in: the steam's next puff hands the step on.
void Pot::armed() {
  stop();
  // The steam looks at this flag only when its puff ends, on its frame 41.
  junban_ari = 1;
  child("yuge").goto_and_play("on");
}

namespace {

// A finished pot that stands in view on the first ground or on a ground clip.
bool finished_pot_in_view(const rt::Clip& any) {
  const NormalWorld* world = world_of(any);
  if (!world) return false;
  for (const char* name : {"hobbit_shoki", "chijo00", "chijo01", "chijo02", "chijo03"}) {
    const rt::Clip* ground = world->child(name).get();
    const rt::Clip* pot = ground ? ground->child("tsubo").get() : nullptr;
    // The first visible pot settles it. A missing world, ground or pot counts as not in view.
    if (pot && pot->visible()) return true;
  }
  return false;
}

}  // namespace

// Set on the fire it always stands. In the pot item it stands from the pot's
// coming on, whole, except while a ground's finished pot shows it.
bool Pot::shown() const {
  // The parent's type tells the two uses apart. Under a finished pot no root variable is asked,
  // because FinishedPot::start already decides whether that pot is seen.
  if (dynamic_cast<const FinishedPot*>(parent())) return true;
  const GameRoot* root = root_of(*this);
  return root && root->get("tsubo") == Value(1) && root->get("tsubo_ware") != Value(1) &&
         !finished_pot_in_view(*this);
}

std::optional<rt::Rect> Pot::art_bounds() const {
  if (!shown()) return std::nullopt;
  return rt::Rect{-10, -13, 20, 14};
}

void Pot::draw(rt::Canvas& c) const {
  if (!shown()) return;
  const GameRoot* root = root_of(*this);
  // The frame shows the flower as soon as "flower_in" starts; tsubo_flower keeps it when the clip
  // is back on frame 1.
  const bool flower =
      current_frame() >= kFlowerIn || (root && root->get("tsubo_flower") == Value(1));
  const bool ivy = root && root->get("tsubo_tsuta") == Value(1);
  art::draw_pot(c, 0, 0, flower, ivy);
}

// ---- the steam ---------------------------------------------------------------------------

const rt::ClipTable& Steam::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSteam;
    t.frames = kSteamEnd;
    t.labels = {{"stay", 1}, {"on", kSteamOn}};
    t.scripts = {{1, run(&Steam::rest)}, {kSteamEnd, run(&Steam::puffed)}};
    t.children = ground_marker_children(ground_cls::kSteam);
    return t;
  }();
  return t;
}

void Steam::rest() {
  register_once(*this);
  stop();
}

void Steam::puffed() {
  rt::Clip* pot = parent();
  if (pot && pot->get("junban_ari") == Value(1)) {
    // Cleared before the step is handed on, so a puff started by that step cannot hand on a second
    // time.
    pot->set("junban_ari", 0);
    hand_on(*this);
  }
  goto_and_stop(1);
}

void Steam::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kSteamOn) return;
  const double t = art::progress(f, kSteamOn, kSteamEnd);
  for (int i = 0; i < 3; ++i) {
    // The three puffs keep 5 apart while rising 20: the topmost goes from 10 to 30, fading out as
    // it climbs.
    const double rise = t * 20 + i * 5;
    art::draw_puff(c, (i - 1) * 3 + std::sin(f * 0.3 + i) * 2, -rise, 2.5 + t * 2,
                   rt::Color::hex(0xFFFFFF, 0.8 * (1 - t)));
  }
}

// ---- the vase ----------------------------------------------------------------------------

const rt::ClipTable& Vase::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kVase;
    t.frames = 3;
    t.labels = {{"stay", 1}, {"flower_in", 2}};
    // Stopping on 3 holds the clip on the one frame where the m8 medal stands, so the medal is not
    // placed again by a loop.
    t.scripts = {{1, run(&Vase::start)}, {3, run(&Vase::rest)}};
    t.children = ground_marker_children(ground_cls::kVase);
    return t;
  }();
  return t;
}

void Vase::start() {
  register_once(*this);
  stop();
}

void Vase::rest() { stop(); }

void Vase::draw(rt::Canvas& c) const {
  const GameRoot* root = root_of(*this);
  if (!root || root->get("vase") != Value(1)) return;
  // The flower follows the clip's frame alone, and is drawn first so that the vase covers the foot
  // of its stem.
  if (current_frame() >= 2) art::draw_flower(c, 0, -12, 9);
  c.move_to(-3, -14), c.line_to(3, -14), c.curve_to(7, -6, 6, 0, 3, 0);
  c.line_to(-3, 0), c.curve_to(-6, 0, -7, -6, -3, -14);
  c.close_path();
  c.fill(rt::Color::hex(0x5C6BC0), true);
  c.stroke(art::kLine, 0.8);
}

}  // namespace game
