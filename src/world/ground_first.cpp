/*
 * Plays one turn from the fetching of the pot to the opened pipe hole, then steps the world back a
 * frame. The table ties frames to short methods, most of which hand the clip to shared
 * ground_steps functions, so the timing lives here and the effects there. The standing hobbit has
 * no scripts and reads its parent's current frame, which keeps its poses in step with the ground.
 */
#include "world/ground_first.h"

#include <iterator>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "world/ground_markers.h"
#include "world/ground_names.h"
#include "world/ground_steps.h"
#include "world/hobbit_art.h"
#include "world/pipe_steps.h"
#include "world/world.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {

constexpr int kSechi = 2, kFlowerOk = 50, kFrames = 256;

// The first entry's frame, 173, is also where the hole and the digging pose begin in the drawing
// code, so the two must move together.
constexpr ground_steps::BlockRemoval kBlocks[] = {
    {173, {"b1_60"}}, {186, {"b1_61"}}, {190, {"b1_62"}},
    {200, {"b1_63"}}, {216, {"b2_62"}}, {235, {"b2_63", "b2_61", "b2_60"}},
};

}  // namespace

const rt::ClipTable& FirstGround::table() {
  static const rt::ClipTable t = [] {
    using namespace ground_cls;
    rt::ClipTable t;
    t.class_name = kFirstGround;
    t.frames = kFrames;
    t.labels = {{"stay", 1}, {"sechi", kSechi}, {"flower_ok", kFlowerOk}};
    t.scripts = {
        {1, run(&FirstGround::rest)},
        {6, run(&FirstGround::start_setting)},
        {116, run(&FirstGround::pot_set)},
        {117, run(&FirstGround::show_set_pot)},
        {125, run(&FirstGround::wait_for_burst)},
        {255, run(&FirstGround::open_pipe_hole)},
        {kFrames, run(&FirstGround::close_turn)},
    };
    // Each frame in the list gets the same method, so a new entry needs no further edit here.
    for (const auto& b : kBlocks) t.scripts.emplace_back(b.frame, run(&FirstGround::remove_blocks));
    t.children = {
        ChildSpec{"oikakekko1", kChase, 1, kFrames, {-34, -6}},
        ChildSpec{"oikakekko2", kChase, 1, kFrames, {-34, -6}},
        ChildSpec{"tsubo", kFinishedPot, 1, kFrames, {14, 0}},
        ChildSpec{"h1", kStandingHobbit, 1, kFrames},
    };
    // The spans for this class put m6 on 114 to 116 and m9 on 254 to 256; moving pot_set or
    // open_pipe_hole means moving those spans too.
    for (ChildSpec& m : ground_marker_children(kFirstGround)) t.children.push_back(m);
    return t;
  }();
  return t;
}

FirstGround::FirstGround() : rt::Clip(table()) {}

void FirstGround::rest() { stop(); }

void FirstGround::start_setting() {
  ground_steps::hide_pot_and_fire(*this);
  GameRoot* root = root_of(*this);
  // With the flower already in the pot, play jumps from 6 to 50 and skips the frames between;
  // otherwise it simply runs on into 7.
  if (root && root_is(*root, "tsubo_flower", 1)) goto_and_play("flower_ok");
}

void FirstGround::pot_set() { ground_steps::pot_set(*this); }
void FirstGround::show_set_pot() { ground_steps::show_set_pot(*this); }
void FirstGround::wait_for_burst() { ground_steps::wait_for_burst(*this); }
void FirstGround::remove_blocks() {
  ground_steps::remove_blocks(*this, kBlocks, std::size(kBlocks));
}
void FirstGround::open_pipe_hole() { ground_steps::open_pipe_hole(*this); }

// The hobbit's turn of setting the pot ends here; the world, stepped back onto
// its frame 13, starts the next turn from the hobbit's decision.
void FirstGround::close_turn() {
  stop();
  close_step(*this, "the pot is set on the fire");
  if (NormalWorld* world = world_of(*this)) world->prev_frame();
}

void FirstGround::draw(rt::Canvas& c) const {
  // A patch of grass on the cube's top with a ring of stones for the fire.
  c.ellipse(0, 0, 40, 6);
  c.fill(rt::Color::hex(0x8BC34A, 0.9));
  for (double x : {8.0, 12.0, 16.0, 20.0}) {
    c.circle(x, 1, 1.6);
    c.fill(rt::Color::hex(0x9E9E9E));
  }
  const int f = current_frame();
  if (f >= 173 && f < kFrames) {  // the hole the hobbit digs beside the pot
    // The half width grows from 4 at frame 173 through 8 at 214 to 12 at 255.
    c.ellipse(-6, 1, 4 + 8 * art::progress(f, 173, 255), 3);
    c.fill(rt::Color::hex(0x3E2723));
  }
}

// ---- h1 of the first ground ----------------------------------------------------------------

const rt::ClipTable& StandingHobbit::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kStandingHobbit;
    return t;
  }();
  return t;
}

std::optional<rt::Rect> StandingHobbit::art_bounds() const {
  // Matches draw: no bounds without a parent or while the ground rests on frame 1.
  if (!parent() || parent()->current_frame() == 1) return std::nullopt;
  return rt::Rect{-34, -30, 60, 32};
}

void StandingHobbit::draw(rt::Canvas& c) const {
  if (!parent()) return;
  const int f = parent()->current_frame();
  if (f == 1) return;  // the seated hobbit of the world is the one shown
  if (f < 116) {       // fetching the pot and carrying it to the fire
    // The walk ends at x 4, where the standing pose of frame 116 takes over without a jump.
    const double x = art::mix(-30, 4, art::progress(f, kSechi, 115));
    art::draw_hobbit(c, x, 0, art::Pose::kCarry, f);
    return art::draw_pot(c, x + 8, -8, false, false);
  }
  if (f < 173) return art::draw_hobbit(c, 4, 0, art::Pose::kStand, f);
  if (f < 255) return art::draw_hobbit(c, -2, 0, art::Pose::kDig, f, false);
  art::draw_hobbit(c, -6, 0, art::Pose::kStand, f, false);
}

}  // namespace game
