/*
 * Runs a small status icon as a timeline whose position is its state: frames 6 to 14 show it,
 * every other frame hides it. Arriving at either label runs a script that changes the alpha of the
 * close buttons on the transfer screens. Drawing and bounds both ask showing(), so they agree on
 * when there is something to see.
 */
#include "online/tsuushin_icon.h"

#include <cmath>
#include <numbers>

#include "clips/palette.h"
#include "online/device_services.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/stage.h"
#include "screens/screen_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kOn = 6;
constexpr int kOff = 15;
constexpr int kFrames = 20;
constexpr rt::Rect kPill{-92, -24, 184, 48};
constexpr int kDots = 8;
}  // namespace

const rt::ClipTable& TsuushinIcon::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTsuushinIcon;
    t.frames = kFrames;
    t.labels = {{"on", kOn}, {"off", kOff}};
    t.scripts = {
        {1, run(&TsuushinIcon::settle)},
        {kOn, run(&TsuushinIcon::dim_closes)},
        {kOff, run(&TsuushinIcon::clear_closes)},
    };
    // Ends on frame 14, one before "off", so the caption spans the same frames as showing() and
    // leaves with the pill.
    t.children = {ChildSpec{"caption", cls::kTsuushinCaption, kOn, kOff - 1}};
    return t;
  }();
  return t;
}

// The icon sits at the stage's top edge, so it follows the letterbox band.
void TsuushinIcon::settle() {
  shift_down(*this);
  // Frame 15's script then sets the close buttons to alpha 0, the resting state.
  goto_and_stop("off");
}

void TsuushinIcon::dim_closes() { set_close_alpha(0.5); }

void TsuushinIcon::clear_closes() { set_close_alpha(0); }

void TsuushinIcon::set_close_alpha(double alpha) {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // Both screens come with later parts of the game; whichever exists is dimmed.
  rt::Clip* screens[] = {root->child("footer").get(), root->child("hikitsugi_dialog").get()};
  // In the footer the button sits one level deeper, inside "hikitsugi". A missing child leaves
  // null here, which the loop skips.
  if (screens[0]) screens[0] = screens[0]->child("hikitsugi").get();
  for (rt::Clip* screen : screens)
    if (rt::Clip* close = screen ? screen->child("close_btn").get() : nullptr)
      close->set_alpha(alpha);
}

bool TsuushinIcon::showing() const { return current_frame() >= kOn && current_frame() < kOff; }

// A dark pill with a ring of dots that turns with the frame clock.
void TsuushinIcon::draw(rt::Canvas& c) const {
  if (!showing()) return;
  c.rounded_rect(kPill.x, kPill.y, kPill.w, kPill.h, kPill.h / 2);
  c.fill(rt::Color::hex(0x1E2430, 0.8));
  const uint64_t tick = stage() ? stage()->tick_count() : 0;
  // The lit dot moves on every second tick, so a full turn takes 16: tick 10 gives 10 / 2 % 8 = 5.
  const int lit = static_cast<int>((tick / 2) % kDots);
  // With radius 11 and a lit dot of 3.6 the ring ends at x = -47.4, clear of the caption box that
  // starts at -44.
  constexpr double kCx = -62, kRing = 11;
  for (int i = 0; i < kDots; ++i) {
    const double a = 2 * std::numbers::pi * i / kDots;
    c.circle(kCx + kRing * std::cos(a), kRing * std::sin(a), i == lit ? 3.6 : 2.4);
    c.fill(i == lit ? palette::kGold : palette::kWhite);
  }
}

std::optional<rt::Rect> TsuushinIcon::art_bounds() const {
  return showing() ? std::optional<rt::Rect>(kPill) : std::nullopt;
}

void register_online_clips(rt::ClipRegistry& registry) {
  registry.add<TsuushinIcon>();
  register_service_clips(registry);
  register_caption(registry, cls::kTsuushinCaption,
                   Caption{"通信中",
                           "Connecting",
                           {-44, -20, 130, 40},
                           {20, palette::kWhite, rt::Align::kCenter, true}});
}

}  // namespace game
