/*
 * Runs the seeds as clips driven by their playhead: a table binds frames to handlers, and the
 * handlers stop the clip at the end of each growth stage. Labels past the last stage start
 * separate acts, such as the falling fruit, the climbing ball or the laying and burning of the
 * bridge. Handlers report by writing root values and by sending other world clips to labels.
 * Drawing changes nothing and works the picture out from the current frame, so a moved frame must
 * be moved in the table, the stage ends and the drawing code together.
 */
#include "world/ground_seeds.h"

#include <algorithm>

#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/trace.h"
#include "world/ground_markers.h"
#include "world/ground_names.h"
#include "world/hobbit_art.h"
#include "world/pipe_steps.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kDarkOnStay = 81, kDarkBallStart = 83, kDarkFrames = 149;
constexpr int kLightRakka = 83, kLightFrames = 110;
}  // namespace

// ---- what every seed does ---------------------------------------------------------------

int Seed::stage() const {
  // An end counts as reached on its own frame. A light seed on frame 30 has reached 8, 19 and 29,
  // so its stage is 3; before frame 8 it is 0, and past the last end it stays at the full count
  // while later acts play.
  return int(std::count_if(stage_ends_.begin(), stage_ends_.end(),
                           [this](int end) { return current_frame() >= end; }));
}

void Seed::rest() { stop(); }

void Seed::rest_registered() {
  register_once(*this);
  stop();
}

// Keeps a play from the last stage out of the act that follows. A light seed played on from 80
// reaches 82 and is put back on 81, so "rakka" at 83 is entered by a jump to its label.
void Seed::settle() { prev_frame(); }

std::optional<rt::Rect> Seed::art_bounds() const {
  // A seed at stage 0 reports no bounds, even while its seed in the earth is drawn. Grown, it
  // reports a fixed box from x -10 to 10 and y -60 to 2, the same for each stage.
  if (stage() == 0) return std::nullopt;
  return rt::Rect{-10, -60, 20, 62};
}

// ---- 種01ｍ淡_287 ----------------------------------------------------------------------

const rt::ClipTable& LightSeed::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kLightSeed;
    t.frames = kLightFrames;
    t.labels = {{"stay", 1}, {"on", 2}, {"rakka", kLightRakka}};
    for (int f : {1, 8, 19, 29, 38, 45, 73, 80, 110})
      t.scripts.emplace_back(f, run(&LightSeed::rest));
    t.scripts.emplace_back(82, run(&LightSeed::settle));
    t.scripts.emplace_back(96, run(&LightSeed::fruit_lands));
    t.scripts.emplace_back(100, run(&LightSeed::fruit_caught));
    // The loop above puts frame 110 ahead of 82, 96 and 100, so the list is put back in frame
    // order, as the other tables are written.
    std::sort(t.scripts.begin(), t.scripts.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    t.children = {ChildSpec{"eda", ground_cls::kBranch, 1, kLightFrames}};
    for (ChildSpec& m : ground_marker_children(ground_cls::kLightSeed)) t.children.push_back(m);
    return t;
  }();
  return t;
}

// These repeat the growth stops of table() and must agree with them. Frames 1 and 110 stop the
// clip too but are no growth: counting frame 1 would give a sleeping seed stage 1.
LightSeed::LightSeed() : Seed(table(), {8, 19, 29, 38, 45, 73, 80}) {}

// Frame 96 is the first on which draw() no longer shows the fruit, so the ground's "catch" takes
// over just as the fall ends.
void LightSeed::fruit_lands() { world_child(*this, "chijo00").goto_and_play("catch"); }

// Each run of frame 100 adds one to max_i. The stop comes first, so the seed rests even when there
// is no root.
void LightSeed::fruit_caught() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("max_i", root->get("max_i") + Value(1));
}

// ---- 種01ｍ濃_296 ----------------------------------------------------------------------

const rt::ClipTable& DarkSeed::table() {
  static const rt::ClipTable t = [] {
    using namespace ground_cls;
    rt::ClipTable t;
    t.class_name = kDarkSeed;
    t.frames = kDarkFrames;
    t.labels = {{"stay", 1}, {"on", 2}, {"on_stay", kDarkOnStay}, {"ball_start", kDarkBallStart}};
    // The ball children exist on frames 84 to 148, so the handlers that show and hide them must
    // lie in that span; on 149 they are gone. balls_at_135 can run on two frames in a row because
    // it sets fixed states and toggles nothing.
    t.scripts = {
        {1, run(&DarkSeed::start)},          {8, run(&DarkSeed::rest)},
        {19, run(&DarkSeed::rest)},          {29, run(&DarkSeed::rest)},
        {38, run(&DarkSeed::stage_four)},    {45, run(&DarkSeed::rest)},
        {73, run(&DarkSeed::rest)},          {80, run(&DarkSeed::rest)},
        {82, run(&DarkSeed::settle)},        {87, run(&DarkSeed::balls_at_87)},
        {97, run(&DarkSeed::balls_at_97)},   {135, run(&DarkSeed::balls_at_135)},
        {136, run(&DarkSeed::balls_at_135)}, {149, run(&DarkSeed::ball_to_pipe)},
    };
    // The balls are made afresh for every pass of the kick.
    t.children = {
        ChildSpec{"kubi_nashi", kHeadlessBody, 1, kDarkFrames, {6, -40}},
        ChildSpec{"kubi", kMonsterHead, 1, kDarkFrames, {6, -40}},
        ChildSpec{"kubi_ball", kNeckBall, 1, kDarkFrames, {6, -40}},
        ChildSpec{"paip01", kPipeLv1, 1, kDarkFrames},
        ChildSpec{"paip02", kPipeLv2, 1, kDarkFrames},
        ChildSpec{"paip03", kPipeLv3, 1, kDarkFrames},
        ChildSpec{"ball1", kKickBall, kDarkBallStart + 1, kDarkFrames - 1},
        ChildSpec{"ball2", kKickBall, kDarkBallStart + 1, kDarkFrames - 1},
        ChildSpec{"ball3", kKickBall, kDarkBallStart + 1, kDarkFrames - 1},
    };
    return t;
  }();
  return t;
}

DarkSeed::DarkSeed() : Seed(table(), {8, 19, 29, 38, 45, 73, 80}) {}

// Both dark seeds are one class: t4 carries the pipes of levels 1 and 3, t7
// the level-2 pipe and the monster's neck, so each hides the pieces that are
// the other's.
void DarkSeed::start() {
  rest_registered();
  if (is("t4"))
    for (const char* piece : {"paip02", "kubi_nashi", "kubi_ball"}) child(piece).set_visible(false);
  if (is("t7")) child("paip01").set_visible(false), child("paip03").set_visible(false);
}

// Frame 38 is the fourth stage end. The name is not tested, so whichever dark seed gets there sets
// tane to 4.
void DarkSeed::stage_four() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("tane", 4);
}

void DarkSeed::show(const char* ball, bool visible) { child(ball).set_visible(visible); }

// Starting from three visible balls, the handlers leave t7 with ball1 and ball3 at 87, ball3 alone
// at 97 and none at 135. On t4, ball3 alone is left at 87, ball2 joins it at 97, and 135 keeps
// that pair.
void DarkSeed::balls_at_87() {
  if (is("t7")) show("ball2", false);
  if (is("t4")) show("ball1", false), show("ball2", false);
}

void DarkSeed::balls_at_97() {
  if (is("t7")) show("ball1", false), show("ball2", false);
  if (is("t4")) show("ball2", true);
}

void DarkSeed::balls_at_135() {
  if (is("t7")) show("ball1", false), show("ball3", false);
  if (is("t4")) show("ball3", true), show("ball1", false);
}

// The stop stands before the tests, so the seed rests on 149 under either name and in any mode. On
// t4 the pass ends here; t7 in normal mode starts both balls of the next pipe.
void DarkSeed::ball_to_pipe() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root || !normal_mode(*root) || !is("t7")) return;
  auto paip4 = world_child(*this, "paip4_5").child("paip4");
  paip4.child("ball1").goto_and_play("on");
  paip4.child("ball2").goto_and_play("on");
}

// ---- 種02ｍ_371 ------------------------------------------------------------------------

namespace {
constexpr int kHashi = 53, kHashi2 = 135, kFireOut = 196, kHashi3 = 236;
constexpr int kBurnTwo = 197, kBurnThree = 311, kBridgeFrames = 419;
}  // namespace

const rt::ClipTable& BridgeSeed::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kBridgeSeed;
    t.frames = kBridgeFrames;
    t.labels = {{"stay", 1},
                {"on", 2},
                {"hashi", kHashi},
                {"hashi_2", kHashi2},
                {"fire_out", kFireOut},
                {"hashi_3", kHashi3}};
    // The laying acts run 53 to 132, 135 to 190 and 236 to 306. laid() does not stop the playhead,
    // so the settles at 134, 192 and 308 are what keep one act from running into the next. The
    // burnings are 197 to 233 for two parts and 311 to 350 for three.
    t.scripts = {
        {1, run(&BridgeSeed::start)},        {8, run(&BridgeSeed::rest)},
        {19, run(&BridgeSeed::rest)},        {29, run(&BridgeSeed::ready_one)},
        {39, run(&BridgeSeed::ready_two)},   {49, run(&BridgeSeed::ready_three)},
        {52, run(&BridgeSeed::settle)},      {132, run(&BridgeSeed::laid_one)},
        {134, run(&BridgeSeed::settle)},     {190, run(&BridgeSeed::laid_two)},
        {192, run(&BridgeSeed::settle)},     {kFireOut, run(&BridgeSeed::burn_which)},
        {kBurnTwo, run(&BridgeSeed::burnt)}, {233, run(&BridgeSeed::burnt_two)},
        {235, run(&BridgeSeed::settle)},     {306, run(&BridgeSeed::laid_three)},
        {308, run(&BridgeSeed::settle)},     {kBurnThree, run(&BridgeSeed::burnt)},
        {350, run(&BridgeSeed::rest)},       {kBridgeFrames, run(&BridgeSeed::rest)},
    };
    t.children = ground_marker_children(ground_cls::kBridgeSeed);
    return t;
  }();
  return t;
}

BridgeSeed::BridgeSeed() : Seed(table(), {8, 19, 29, 39, 49}) { set("takusu", 0); }

// Each return to frame 1 clears takusu, so a hand-on asked for earlier is not carried out by a
// later fire.
void BridgeSeed::start() {
  set("takusu", 0);
  rest_registered();
}

// hashi_ok is overwritten at each stop and holds the newest count: 1 at frame 29, 2 at 39, 3 at
// 49.
void BridgeSeed::ready(int parts) {
  stop();
  if (GameRoot* root = root_of(*this)) {
    root->set("hashi_ok", parts);
    if (parts == 3) root->set("hashigo_ok", 1);
  }
}

void BridgeSeed::ready_one() { ready(1); }
void BridgeSeed::ready_two() { ready(2); }
void BridgeSeed::ready_three() { ready(3); }

// The bridge stands; the ground clip that laid it goes on with the flower, or
// rests. A bridge of two or three parts laid while the big fire burns catches fire.
// A laid bridge of any length carries the ladder: a bridge laid before the seed's
// last stage would otherwise leave the ladder, and with it the deal, stuck.
void BridgeSeed::laid(int parts, bool can_burn) {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // Written before the jump to "fire_out" below, because burn_which() reads it to choose the
  // burning.
  root->set("hashi", parts);
  root->set("hashigo_ok", 1);
  rt::trace("bridge: laid with " + std::to_string(parts) + " part(s)");
  auto chijo03 = world_child(*this, "chijo03");
  if (root_is(*root, "flower", 1) && root_is(*root, "vase", 1))
    chijo03.goto_and_play("flower_go");
  else
    chijo03.goto_and_stop("flower_stop");
  // A one-part bridge passes false, as the fire has frames for two and three parts and none for
  // one.
  if (can_burn && root_is(*root, "bigfire", 1)) goto_and_play("fire_out");
}

void BridgeSeed::laid_one() { laid(1, false); }
void BridgeSeed::laid_two() { laid(2, true); }
void BridgeSeed::laid_three() { laid(3, true); }

// Has to read hashi before burnt() overwrites it. Three parts jump from 196 to 311; two run on
// into 197. Either way burnt() is passed once, so one fire lowers m5 by one.
void BridgeSeed::burn_which() {
  GameRoot* root = root_of(*this);
  if (root && root_is(*root, "hashi", 3)) goto_and_play(kBurnThree);
}

void BridgeSeed::burnt() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::trace("bridge: burnt, the seeds lose a level");
  // 4 is a mark and no length: later tests for a three-part bridge fail, so a burnt bridge is not
  // lit again by them.
  root->set("hashi", 4);
  root->set("m5", Value(root->get("m5").to_number() - 1));
}

// Burnt during the fire's own step, the bridge hands that step on.
void BridgeSeed::burnt_two() {
  stop();
  if (get("takusu") == Value(1)) hand_on(*this);
}

// ---- 種03ｍ_352 ------------------------------------------------------------------------

namespace {
constexpr int kFlowerNon = 28, kFlowerFrames = 36;
}

const rt::ClipTable& FlowerSeed::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kFlowerSeed;
    t.frames = kFlowerFrames;
    t.labels = {{"stay", 1}, {"on", 2}, {"non", kFlowerNon}};
    t.scripts = {{1, run(&FlowerSeed::rest_registered)}, {8, run(&FlowerSeed::rest)},
                 {19, run(&FlowerSeed::rest)},           {25, run(&FlowerSeed::bloom)},
                 {27, run(&FlowerSeed::settle)},         {kFlowerFrames, run(&FlowerSeed::settle)}};
    return t;
  }();
  return t;
}

FlowerSeed::FlowerSeed() : Seed(table(), {8, 19, 25}) {}

// laid() tests this value together with the vase to choose between "flower_go" and "flower_stop".
void FlowerSeed::bloom() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("flower", 1);
}

// ---- o2, o6 ------------------------------------------------------------------------------

namespace {
constexpr int kVineClimb = 53, kVineTop = 62, kVineNon = 64;
}

const rt::ClipTable& SmallSeed::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kSmallSeed;
    t.frames = kVineNon;
    t.labels = {{"stay", 1}, {"on", 2}, {"hashigo_go", kVineClimb}, {"non", kVineNon}};
    // Growth settles on 51, and the climb is entered by its label at 53 and rests on 62. Played on
    // from there, the vine shows its flower on 63 and stops on 64, where nothing is drawn.
    t.scripts = {{1, run(&SmallSeed::rest_registered)}, {8, run(&SmallSeed::rest)},
                 {19, run(&SmallSeed::rest)},           {29, run(&SmallSeed::rest)},
                 {39, run(&SmallSeed::rest)},           {49, run(&SmallSeed::rest)},
                 {52, run(&SmallSeed::settle)},         {kVineTop, run(&SmallSeed::rest)},
                 {kVineNon, run(&SmallSeed::rest)}};
    return t;
  }();
  return t;
}

SmallSeed::SmallSeed() : Seed(table(), {8, 19, 29, 39, 49}) {}

// ---- the small parts -------------------------------------------------------------------

const rt::ClipTable& SeedBranch::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kBranch;
    t.frames = 2;
    t.labels = {{"on", 1}, {"non", 2}};
    t.scripts = {{1, run(&SeedBranch::rest)}, {2, run(&SeedBranch::rest)}};
    return t;
  }();
  return t;
}

const rt::ClipTable& NeckBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ground_cls::kNeckBall;
    t.frames = 13;
    t.labels = {{"stay", 1}, {"ageru", 2}, {"non", 13}};
    // On 12 the ball waits at the top, still drawn; one more play takes it to 13, where it is
    // gone.
    t.scripts = {{1, run(&NeckBall::rest)}, {12, run(&NeckBall::rest)}, {13, run(&NeckBall::rest)}};
    return t;
  }();
  return t;
}

const rt::ClipTable& KickBall::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    // Has no scripts or labels, since draw() takes its timing from the parent's playhead.
    t.class_name = ground_cls::kKickBall;
    return t;
  }();
  return t;
}

// ---- pictures ----------------------------------------------------------------------------

namespace {

// A stalk with leaves, `stage` of `stages` grown. A seed that the seeds'
// arrival has not woken yet (still on its first frame) is not there at all.
void draw_plant(rt::Canvas& c, const Seed& seed, int stage, int stages, rt::Color leaf,
                double tallest) {
  if (stage <= 0) {
    if (seed.current_frame() == 1) return;
    c.ellipse(0, -1.5, 3, 1.5);  // the seed in the earth
    c.fill(art::kEarth);
    return;
  }
  // Height grows in equal steps: a light seed at stage 3 of 7 stands 48 * 3 / 7, about 20.6, high.
  // The leaves cut the stalk into stage + 1 equal parts, odd ones on the left, so none sits at the
  // foot or on the tip.
  const double h = tallest * stage / stages;
  c.move_to(0, 0), c.line_to(0, -h);
  c.stroke(art::kStem, 2);
  for (int i = 1; i <= stage; ++i) {
    const double y = -h * i / (stage + 1), side = i % 2 ? -1 : 1;
    c.ellipse(side * 4, y, 4, 2);
    c.fill(leaf, true);
    c.stroke(art::kLeafDark, 0.5);
  }
}

}  // namespace

void LightSeed::draw(rt::Canvas& c) const {
  draw_plant(c, *this, stage(), 7, rt::Color::hex(0x9CCC65), 48);
  const int f = current_frame();
  // stage() stays at 7 after frame 80, so the frame test is what ends the hanging fruit at 82 and
  // leaves 83 to 95 to the falling one.
  if (stage() >= 6 && f < kLightRakka) {
    c.circle(5, -46, 3);  // the fruit, ripe from the sixth stage
    c.fill(rt::Color::hex(0xE53935), true);
    c.stroke(art::kLine, 0.6);
  } else if (f >= kLightRakka && f < 96) {
    c.circle(5, art::mix(-46, -3, art::progress(f, kLightRakka, 95)), 3);
    c.fill(rt::Color::hex(0xE53935), true);
    c.stroke(art::kLine, 0.6);
  }
}

void DarkSeed::draw(rt::Canvas& c) const {
  const int grown = current_frame() >= kDarkOnStay ? 7 : stage();
  draw_plant(c, *this, grown, 7, rt::Color::hex(0x2E7D32), 52);
}

void BridgeSeed::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // The stalk's stage also gives the ready parts: stage 3 gives one, stage 5 three. Below stage 3
  // the count is zero or less, and the loop at the end draws no plank.
  draw_plant(c, *this, std::min(stage(), 5), 5, rt::Color::hex(0x7CB342), 40);
  // The bridge's parts, ready on the stalk or laid to the right of it.
  int parts = std::min(stage() - 2, 3);
  double laid = 0;
  bool burning = false;
  // From frame 49 on stage() is 5 and would give three parts, so each laying act sets its own
  // count here.
  if (f >= kHashi && f < kHashi2) parts = 1, laid = art::progress(f, kHashi, 132);
  if (f >= kHashi2 && f < kFireOut) parts = 2, laid = art::progress(f, kHashi2, 190);
  if (f >= kHashi3) parts = 3, laid = art::progress(f, kHashi3, 306);
  if ((f >= kFireOut && f < kHashi3) || f >= kBurnThree) burning = true;
  if (burning) {
    const double left =
        1 - art::progress(f, f >= kBurnThree ? kBurnThree : kBurnTwo, f >= kBurnThree ? 350 : 233);
    if (left > 0) {
      // Covers the same ground as the laid planks, which start at x 6 and are 14 wide: 28 for two
      // parts, 42 for three.
      c.rect(6, -5, 14.0 * (f >= kBurnThree ? 3 : 2), 3);
      c.fill(rt::Color::hex(0x37383C, left));
      art::draw_flame(c, 18, -5, 10 * left, f);
    }
    return;
  }
  for (int i = 0; i < parts; ++i) {
    // Laid planks slide apart from x 6: with laid at 0.5 the third lies at 6 + 14 * 2 * 0.5 = 20,
    // and at 1 it lies at 34. Ready ones hang on the stalk, 8 apart.
    if (laid > 0)
      art::draw_plank(c, 6 + 14.0 * i * laid, -2, 14);
    else
      art::draw_plank(c, -7, -12.0 - 8 * i, 14);
  }
}

void FlowerSeed::draw(rt::Canvas& c) const {
  const int f = current_frame();
  // Must come before the stage test: stage() is still 3 from frame 28 on and would bring the
  // flower back.
  if (f >= kFlowerNon) return;  // picked
  if (stage() >= 3) return art::draw_flower(c, 0, 0, 16);
  art::draw_sprout(c, 0, 0, 5.0 * stage(), rt::Color::hex(0x66BB6A));
}

void SmallSeed::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= kVineNon) return;  // cleared away
  double h = 6.0 * stage();
  // 30 is the full-grown height, 6 * 5, so the climb starts without a jump.
  if (f >= kVineClimb) h = art::mix(30, 70, art::progress(f, kVineClimb, kVineTop));
  if (stage() == 0 && f < kVineClimb) return draw_plant(c, *this, 0, 5, art::kStem, 30);
  c.move_to(0, 0);
  for (double y = 0; y < h; y += 6) c.line_to((int(y / 6) % 2 ? 2.5 : -2.5), -y);
  c.stroke(rt::Color::hex(0x558B2F), 1.6);
  for (double y = 6; y < h; y += 12) {
    c.ellipse(3, -y, 2.4, 1.4);
    c.fill(rt::Color::hex(0x8BC34A));
  }
  if (f > kVineTop) art::draw_flower(c, 0, -h, 4);
}

void SeedBranch::draw(rt::Canvas& c) const {
  if (current_frame() != 1) return;
  auto* seed = dynamic_cast<const Seed*>(parent());
  // The branch appears with the parent's fifth stage, frame 45 on a light seed. Without a Seed as
  // parent nothing is drawn.
  if (!seed || seed->stage() < 5) return;
  c.move_to(0, -30), c.line_to(-12, -38);
  c.stroke(art::kWood, 1.8);
  c.ellipse(-13, -39, 3.5, 2);
  c.fill(rt::Color::hex(0x9CCC65));
}

void NeckBall::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1 || f >= 13) return;
  art::draw_ball(c, 0, art::mix(0, -24, art::progress(f, 2, 12)), 3.5);
}

void KickBall::draw(rt::Canvas& c) const {
  if (!parent()) return;
  const int f = parent()->current_frame();
  const int offset = name() == "ball1" ? 0 : name() == "ball2" ? 20 : 40;
  // The offsets spread the balls over one 64-frame loop. On parent frame 93 the phases are 10/64,
  // 30/64 and 50/64, so the balls stand at about y -16, -31 and -47.
  const double t = ((f - kDarkBallStart + offset) % 64) / 64.0;
  art::draw_ball(c, std::sin(t * 6.28) * 5, -8 - 50 * t, 3.5);
}

}  // namespace game
