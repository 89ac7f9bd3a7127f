// The seeds, the ground clips, the ladder, the pedestals, the pot and the idle
// hobbit, driven through real frames in the real game's normal world. Clips
// that belong to other items are stand-ins that record the labels they are
// sent to; the world's order clip is a quiet stand-in, so a hand-on goes no
// further than the turn log.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/random.h"
#include "runtime/trace.h"
#include "support/clip_kit.h"
#include "support/drawn_pixels.h"
#include "support/game_kit.h"
#include "world/ground_names.h"
#include "world/world.h"
#include "world/world_names.h"
#include "world/world_parts.h"

namespace {

using rt::Value;
namespace gc = game::ground_cls;

// A frame of the world's timeline with no script of its own, where a test can
// park the world and see a step back as one frame less.
constexpr int kParked = 1500;

// Fixture for a game dealt as far as the tray, with the world clip as the stage for each test. A
// test sets root variables, puts real ground clips and probes into the world with `install` or
// `probe`, starts a clip at a label and ticks until it stops. Results are read from four places:
// clip frames, root or world variables, `trace` for lines from the runtime, and `log` for labels
// that reached probes.
class Ground : public ::testing::Test {
  // A deque keeps references to its elements valid when it grows, which matters because the probe
  // factory holds a reference into it. Members are destroyed in reverse order, so the kit and its
  // clips go before the tables their frames run on.
  std::deque<rt::ClipTable> tables_;  // before the kit, so it outlives every clip

 protected:
  // The order matters: the classes are registered before the game is brought to the tray, and the
  // world can be looked up only once the game has got that far. Replacing `junban` and opening a
  // step come next, since both need the world in place.
  Ground() {
    game::register_ground_hobbit_clips(kit.registry);
    define_probe();
    kit.registry.add("w4_quiet", [] { return std::make_shared<rt::Clip>(); });
    // The sink captures `this` and appends to `trace`, so it must not outlive the fixture. The one
    // it replaces is kept and put back by the destructor.
    previous_sink_ = rt::set_trace_sink([this](std::string_view l) { trace.emplace_back(l); });
    kit.to_dealt_tray();
    world = kit.find("all");
    install("junban", "w4_quiet");
    // The first ground holds the ground clips at "stay" while it stands.
    remove("hobbit_shoki");
    set("quorrel_chu", 1);
    // Drops the lines written while the game was set up, so the counts a test takes start from
    // zero.
    trace.clear();
  }
  // The destructor body runs before any member is destroyed. `trace` is declared after `kit` and
  // so goes first; with the old sink already back, a line traced while the kit is torn down cannot
  // be appended to a dead vector.
  ~Ground() override { rt::set_trace_sink(std::move(previous_sink_)); }

  // Puts a fresh clip of the class in the world in place of any child of that name.
  rt::Clip* install(const std::string& name, const std::string& cls, rt::Clip* parent = nullptr) {
    // A null parent stands for the world. The loop below repeats until no child answers to the
    // name, so duplicates go too. Pointers a test still holds to the replaced clip must not be
    // used afterwards.
    if (!parent) parent = world;
    while (rt::Clip* old = parent->child(name).get()) old->destroy();
    auto clip = kit.stage->make_clip(cls);
    // An unregistered class gives null here, but the old child has already been destroyed, so a
    // failed install leaves the place empty.
    if (!clip) return nullptr;
    // The name is set before the clip joins its parent, because several of these clips act by
    // name: the same class behaves differently as t7 and t4, or as daiza01 and daiza03.
    clip->set_name(name);
    parent->add_child(clip);
    return clip.get();
  }
  rt::Clip* probe(const std::string& name) { return install(name, "w4_probe"); }
  void remove(const std::string& name) {
    while (rt::Clip* old = world->child(name).get()) old->destroy();
  }
  // Parks the world on a frame without a script; false when its timeline is shorter.
  bool park_world(int frame = kParked) {
    // Checked before the jump, so a short timeline leaves the world where it was. Callers either
    // assert the result or skip their frame checks on false.
    if (world->total_frames() < frame) return false;
    world->goto_and_stop(frame);
    // Removal follows the jump because arriving on a frame can place the first ground again, and
    // the ground clips would then wait at "stay". The frame is compared last, to confirm that the
    // world still stands where it was put.
    remove("hobbit_shoki");
    return world->current_frame() == frame;
  }
  // The world's own child of that name when it is of the class, else a fresh one.
  rt::Clip* use(const std::string& name, const std::string& cls) {
    rt::Clip* own = world->child(name).get();
    if (own && own->class_name() == cls) return own;
    return install(name, cls);
  }

  void set(const std::string& var, const Value& v) { kit.root().set(var, v); }
  Value var(const std::string& name) { return kit.root().get(name); }
  void ticks(int n) { kit.ticks(n); }
  [[nodiscard]] bool until(const std::function<bool()>& cond, int within = 2000) {
    return kit.until(cond, within);
  }
  [[nodiscard]] bool until_stopped(rt::Clip* c, int within = 2000) {
    // Asks just whether the clip is at rest, not where. A clip that has not been started passes
    // too, so tests start it first and check its frame afterwards. The clip must stay alive for
    // the whole wait.
    return until([c] { return !c->is_playing(); }, within);
  }
  // Steps the world's end has closed in this deal.
  int ends() const { return world->get("kkk").to_int(); }
  // A new step opens, as a tap and the order clip open it: the world takes one end again.
  void new_step() {
    set("quorrel_chu", 1);
    // Both halves are needed: the root variable marks a step as open, and `begin_step` lets the
    // world take another end. The cast guards the call, so with a world of another class just the
    // variable is set.
    if (auto* w = rt::as<game::NormalWorld>(world)) w->begin_step("p9");
  }
  int count_trace(std::string_view what) const {
    int n = 0;
    // Adds one for each line that contains the text, however many times the text occurs within
    // that line. Since lines pile up over a test, loops subtract a count taken before the case.
    for (const std::string& l : trace) n += l.find(what) != std::string::npos;
    return n;
  }
  bool logged(const std::string& entry) const {
    // Compares the whole entry, so "o1@hashi" is not satisfied by "o1@hashi_2". Entries stay until
    // `log` is cleared, and a loop that does not clear it could pass on a label sent in an earlier
    // case.
    for (const std::string& e : log)
      if (e == entry) return true;
    return false;
  }

  testkit::GameKit kit;
  rt::Clip* world = nullptr;
  std::vector<std::string> trace;
  std::vector<std::string> log;  // "name@label" for each label sent to a probe

 private:
  // A stand-in for a clip of another item: each label stops on its own frame
  // and is logged; a plain play is logged as "name:played".
  void define_probe() {
    // The position in this list fixes the frame: "on" is on 2, "stay" on 3, and the last of the 26
    // labels on 27. Frame 1 has no label and is where a fresh probe rests. A new label can be
    // added anywhere, as the frame count and scripts follow from the array size.
    static const char* const kLabels[] = {"on",
                                          "stay",
                                          "non",
                                          "hashi",
                                          "hashi_2",
                                          "hashi_3",
                                          "fire_out",
                                          "kinoko",
                                          "taki",
                                          "gold",
                                          "go01",
                                          "down",
                                          "up",
                                          "tsubo_ok",
                                          "catch",
                                          "rakka",
                                          "flower_in",
                                          "flower_go",
                                          "flower_stop",
                                          "hashigo_go",
                                          "paip_go",
                                          "hobbit_paip_in1",
                                          "hobbit_paip_in2",
                                          "ore_no_turn",
                                          "okiru",
                                          "catch_stay"};
    auto& t = tables_.emplace_back();
    t.class_name = "w4_probe";
    t.frames = static_cast<int>(std::size(kLabels)) + 1;
    t.scripts.push_back({1, [](rt::Clip& c) { c.stop(); }});
    for (size_t k = 0; k < std::size(kLabels); ++k) {
      const int frame = static_cast<int>(k) + 2;
      t.labels.push_back({kLabels[k], frame});
      // The clip's name is read when the script runs, not when the table is built, so one class
      // can stand in for many clips and still log them apart: sending "kinoko" to a probe named p8
      // gives "p8@kinoko".
      t.scripts.push_back({frame, [this, label = std::string(kLabels[k])](rt::Clip& c) {
                             log.push_back(c.name() + "@" + label);
                             c.stop();
                           }});
    }
    // Probes are built from the one table, captured by reference; the reference holds because
    // nothing removes the table while the kit exists.
    kit.registry.add("w4_probe", [&t] { return std::make_shared<rt::Clip>(t); });
  }
  rt::TraceSink previous_sink_;
};

// ---- seeds ---------------------------------------------------------------------------------

struct SeedCase {
  const char* cls;
  const char* name;
  // Frame on which each successive play stops, in order. The list counts from 0 and `after_stage`
  // from 1, so stage 3 of the bridge seed is entry 2, frame 29.
  std::vector<int> stage_ends;
  int rest;  // where it stays once played past its last stage
  struct Check {
    // The variable is compared when this stage has stopped and before the next play. A row with
    // value 0 shows that the variable has not been raised too early.
    size_t after_stage;  // 1-based
    const char* var;
    int value;
  };
  std::vector<Check> checks;
};

// "on" plays the first stage and a bare `play` each later one. For the bridge seed the stops are
// 8, 19, 29, 39 and 49; `hashi_ok` reads 1, 2 and 3 at the last three, and `hashigo_ok` turns 1
// only at 49. One more play carries the seed to its rest on 51.
TEST_F(Ground, EachSeedShowsOneStagePerPlayAndStaysPastItsLast) {
  const SeedCase cases[] = {
      {gc::kLightSeed, "t8", {8, 19, 29, 38, 45, 73, 80}, 81, {}},
      {gc::kDarkSeed, "t4", {8, 19, 29, 38, 45, 73, 80}, 81, {{3, "tane", 0}, {4, "tane", 4}}},
      {gc::kFlowerSeed, "s3", {8, 19, 25}, 26, {{2, "flower", 0}, {3, "flower", 1}}},
      {gc::kBridgeSeed,
       "o1",
       {8, 19, 29, 39, 49},
       51,
       {{3, "hashi_ok", 1},
        {4, "hashi_ok", 2},
        {4, "hashigo_ok", 0},
        {5, "hashi_ok", 3},
        {5, "hashigo_ok", 1}}},
      {gc::kSmallSeed, "o2", {8, 19, 29, 39, 49}, 51, {}},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.cls);
    // These live on the root and outlast a seed, so what one case raised would spoil the zero
    // checks of the next.
    for (const char* v : {"tane", "flower", "hashi_ok", "hashigo_ok"}) set(v, 0);
    rt::Clip* seed = install(c.name, c.cls);
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->current_frame(), 1);
    EXPECT_FALSE(seed->is_playing());
    seed->goto_and_play("on");
    for (size_t s = 0; s < c.stage_ends.size(); ++s) {
      ASSERT_TRUE(until_stopped(seed, 400));
      EXPECT_EQ(seed->current_frame(), c.stage_ends[s]);
      for (const auto& check : c.checks)
        if (check.after_stage == s + 1) {
          EXPECT_EQ(var(check.var), Value(check.value)) << check.var;
        }
      seed->play();
    }
    // The stage loop ended with a play, so the first wait here catches the move past the last
    // stage. After each further play, five ticks let the clip leave its rest, if it is going to,
    // before the next wait looks at it.
    for (int replay = 0; replay < 3; ++replay) {
      ASSERT_TRUE(until_stopped(seed, 400));
      EXPECT_EQ(seed->current_frame(), c.rest);
      seed->play();
      ticks(5);
    }
  }
}

// The kick needs both conditions: a seed named t7 and the mode "tsuujou". The other two cases
// break one condition each and expect neither ball to hear "on". The seed's own run ends on 149 in
// all three, so the kick does not alter its timeline.
TEST_F(Ground, TheDarkSeedPassesTheKickOnlyFromT7AndOnlyInTheNormalMode) {
  struct Case {
    const char* seed;
    const char* mode;
    bool kicks;
  } cases[] = {{"t7", "tsuujou", true}, {"t4", "tsuujou", false}, {"t7", "himitsu", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seed) + " " + c.mode);
    log.clear();
    rt::Clip* holder = probe("paip4_5");
    rt::Clip* paip4 = install("paip4", "w4_probe", holder);
    install("ball1", "w4_probe", paip4);
    install("ball2", "w4_probe", paip4);
    kit.root().mode_i = c.mode;
    rt::Clip* seed = install(c.seed, gc::kDarkSeed);
    seed->goto_and_play("ball_start");
    ASSERT_TRUE(until_stopped(seed, 200));
    EXPECT_EQ(seed->current_frame(), 149);
    EXPECT_EQ(logged("ball1@on"), c.kicks);
    EXPECT_EQ(logged("ball2@on"), c.kicks);
  }
  kit.root().mode_i = "tsuujou";
}

TEST_F(Ground, TheKickBallsShowAsEachDarkSeedPassesThem) {
  // Which of ball1..ball3 are shown at a frame of "ball_start", per seed.
  struct Case {
    const char* seed;
    int frame;
    bool shown[3];
  } cases[] = {
      {"t7", 86, {true, true, true}},   {"t7", 88, {true, false, true}},
      {"t7", 98, {false, false, true}}, {"t7", 137, {false, false, false}},
      {"t4", 88, {false, false, true}}, {"t4", 98, {false, true, true}},
      {"t4", 137, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seed) + " at " + std::to_string(c.frame));
    rt::Clip* seed = install(c.seed, gc::kDarkSeed);
    seed->goto_and_play("ball_start");
    // Each row uses a fresh seed and looks at it on first reaching the frame. For t7 the balls
    // vanish in the order 2, 1, 3; for t4 balls 1 and 2 are hidden at 88 and ball 2 is back by 98.
    ASSERT_TRUE(until([&] { return seed->current_frame() >= c.frame; }, 200));
    for (int b = 0; b < 3; ++b) {
      rt::Clip* ball = seed->child("ball" + std::to_string(b + 1)).get();
      ASSERT_NE(ball, nullptr);
      EXPECT_EQ(ball->visible(), c.shown[b]) << "ball" << b + 1;
    }
  }
}

// ---- the bridge ------------------------------------------------------------------------------

TEST_F(Ground, TheGroundLaysTheBridgeThatTheBridgeSeedHasMadeReady) {
  struct Case {
    int ready;
    const char* label;  // sent to o1, none for 0
  } cases[] = {{0, nullptr}, {1, "hashi"}, {2, "hashi_2"}, {3, "hashi_3"}};
  // `hashi_ok` alone picks the label: 2 sends "hashi_2" to o1, and 0 sends none. The three labels
  // are tested in each case, so sending a second one as well would fail. The ground stops on 33
  // whether or not there was a bridge to lay.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ready);
    log.clear();
    set("hashi_ok", c.ready);
    probe("o1");
    rt::Clip* ground = install("chijo02", gc::kGround);
    ground->goto_and_play("go");
    ASSERT_TRUE(until_stopped(ground, 100));
    EXPECT_EQ(ground->current_frame(), 33);
    EXPECT_EQ(logged("o1@hashi"), c.ready == 1);
    EXPECT_EQ(logged("o1@hashi_2"), c.ready == 2);
    EXPECT_EQ(logged("o1@hashi_3"), c.ready == 3);
  }
}

TEST_F(Ground, ALaidBridgeOfAnyLengthCarriesTheLadderAndSendsTheFlowerOnOrRestsTheGround) {
  struct Case {
    const char* label;
    int parts;
    int flower, vase;
    const char* ground_gets;
  } cases[] = {
      {"hashi", 1, 1, 1, "chijo03@flower_go"},
      {"hashi", 1, 1, 0, "chijo03@flower_stop"},
      {"hashi_2", 2, 0, 1, "chijo03@flower_stop"},
      {"hashi_3", 3, 1, 1, "chijo03@flower_go"},
  };
  // The flower is sent on only when `flower` and `vase` are both 1; with either at 0 chijo03 is
  // told "flower_stop" instead. `bigfire` is held at 0 because a fire would change `hashi` after a
  // longer bridge is laid.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    log.clear();
    set("flower", c.flower), set("vase", c.vase), set("bigfire", 0), set("hashi", 0);
    set("hashigo_ok", 0);
    probe("chijo03");
    rt::Clip* o1 = install("o1", gc::kBridgeSeed);
    o1->goto_and_play(c.label);
    ASSERT_TRUE(until_stopped(o1, 300));
    EXPECT_EQ(var("hashi"), Value(c.parts));
    EXPECT_EQ(var("hashigo_ok"), Value(1));
    EXPECT_TRUE(logged(c.ground_gets));
    // The rest frame is read from the clip rather than written down, so the same check serves all
    // three lengths. One more play must not move the bridge off it.
    const int rest = o1->current_frame();
    o1->play();
    ticks(6);
    EXPECT_EQ(o1->current_frame(), rest) << "the laid bridge rests";
  }
}

TEST_F(Ground, TheBigFireBurnsALaidBridgeOfTwoOrThreePartsAndTheSeedsLoseALevel) {
  struct Case {
    const char* label;
    int bigfire;
    int hashi;  // at the end
    int m5;
  } cases[] = {
      {"hashi", 1, 1, 5}, {"hashi_2", 1, 4, 4}, {"hashi_3", 1, 4, 4}, {"hashi_2", 0, 2, 5}};
  // The table gives `m5` without the marker's own raise. With "hashi_2" and the fire, 5 goes up to
  // 6 as the bridge is laid and down to 5 as it burns, which is the row's 4 plus 1. The one-part
  // bridge does not burn and ends with 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " bigfire " + std::to_string(c.bigfire));
    set("bigfire", c.bigfire), set("m5", 5), set("hashi", 0);
    probe("chijo03");
    rt::Clip* o1 = install("o1", gc::kBridgeSeed);
    o1->goto_and_play(c.label);
    // A stop on frame 100 or earlier does not end the wait, so the values below are read from the
    // later rest, after any burning.
    ASSERT_TRUE(until([&] { return !o1->is_playing() && o1->current_frame() > 100; }, 600));
    EXPECT_EQ(var("hashi"), Value(c.hashi));
    // Its own marker raised m5 once as the bridge was laid.
    EXPECT_EQ(var("m5"), Value(c.m5 + 1));
  }
}

// `takusu` on the bridge decides whether burning also hands the step on. In both cases `hashi`
// goes from 2 to 4, the value for a burnt bridge, and `m5` from 3 to 2.
TEST_F(Ground, ABridgeBurntDuringTheFiresOwnStepHandsThatStepOn) {
  for (int takusu : {0, 1}) {
    SCOPED_TRACE(takusu);
    set("hashi", 2), set("m5", 3);
    rt::Clip* o1 = install("o1", gc::kBridgeSeed);
    o1->goto_and_stop(191);
    o1->set("takusu", takusu);
    const int before = count_trace("o1 hands on");
    o1->goto_and_play("fire_out");
    ASSERT_TRUE(until_stopped(o1, 100));
    EXPECT_EQ(o1->current_frame(), 233);
    EXPECT_EQ(var("hashi"), Value(4));
    EXPECT_EQ(var("m5"), Value(2));
    // `takusu` is 0 or 1 and doubles as the expected number of hand-ons. It is checked again after
    // the clip has been played on to 234, so that last move must not hand on a second time.
    EXPECT_EQ(count_trace("o1 hands on") - before, takusu);
    o1->play();
    ticks(6);
    EXPECT_EQ(o1->current_frame(), 234) << "the burnt bridge rests";
    EXPECT_EQ(count_trace("o1 hands on") - before, takusu);
  }
}

// ---- the first ground: setting the pot --------------------------------------------------------

TEST_F(Ground, SettingThePotOnTheBigFireBurstsItAndBurnsTheThreePartBridge) {
  struct Case {
    int taimatsu_on;
    int m10_after;
  } cases[] = {{0, 0}, {1, 2}};
  // The two cases differ in `taimatsu_on`: at 0 the burst takes `m10` from 2 to 0, at 1 it stays
  // 2. `m6` drops to 0 either way, and `m5` loses one level, from 5 to 4, through the bridge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taimatsu_on);
    set("hashi", 3), set("bigfire", 1), set("m5", 5), set("m6", 3), set("m10", 2);
    set("taimatsu_on", c.taimatsu_on), set("tsubo_sechi", 0), set("tsubo_ware", 0);
    set("tsubo_flower", 0);
    // The world takes one end for a step, so each case opens its own; the second case's end would
    // otherwise not be counted.
    new_step();
    rt::Clip* o1 = install("o1", gc::kBridgeSeed);
    // The bridge is put straight on a later frame instead of being laid, and `hashi` is set to 3
    // to match. Playing its "hashi_3" stretch would raise `m5` and disturb the count below.
    o1->goto_and_stop(307);
    rt::Clip* p6 = probe("p6");
    probe("p10");
    rt::Clip* shoki = install("hobbit_shoki", gc::kFirstGround);
    const int ends_before = ends();
    shoki->goto_and_play("sechi");
    ticks(10);
    EXPECT_FALSE(p6->visible()) << "the hobbit carries the pot off";
    // By frame 118 the pot has been set, the bridge is burnt and the pot has begun its burst.
    // `tsubo_ware` turns 1 only later, when the burst is over, hence the separate wait.
    ASSERT_TRUE(until([&] { return shoki->current_frame() >= 118; }, 300));
    EXPECT_EQ(var("tsubo_sechi"), Value(1));
    EXPECT_EQ(var("hashi"), Value(4)) << "the three-part bridge burns";
    EXPECT_EQ(var("m5"), Value(4));
    EXPECT_EQ(shoki->child("tsubo").get()->current_label(), "haretsu");
    // The ground waits for the burst, which plays it on.
    ASSERT_TRUE(until([&] { return var("tsubo_ware") == Value(1); }, 100));
    EXPECT_EQ(var("m6"), Value(0));
    EXPECT_EQ(var("m10"), Value(c.m10_after));
    ASSERT_TRUE(until([&] { return shoki->current_frame() == 256; }, 300));
    EXPECT_EQ(ends(), ends_before + 1);
    EXPECT_EQ(var("paip_hole"), Value(1));
    EXPECT_TRUE(p6->visible());
    EXPECT_TRUE(logged("p6@tsubo_ok"));
    EXPECT_TRUE(logged("p10@tsubo_ok"));
  }
}

// The counterpart of the burst. The pot appears and rests on its frame 1, and the ground is still
// playing past 130 with nobody playing it on. `m6` goes from 3 to 4, where a burst would have put
// it to 0.
TEST_F(Ground, WithoutTheBigFireThePotStandsAndTheGroundDoesNotWait) {
  set("hashi", 1), set("bigfire", 0), set("m6", 3), set("tsubo_ware", 0);
  rt::Clip* shoki = install("hobbit_shoki", gc::kFirstGround);
  shoki->goto_and_play("sechi");
  ASSERT_TRUE(until([&] { return shoki->current_frame() >= 130; }, 300));
  EXPECT_TRUE(shoki->is_playing());
  rt::Clip* pot = shoki->child("tsubo").get();
  ASSERT_NE(pot, nullptr);
  EXPECT_TRUE(pot->visible());
  EXPECT_EQ(pot->current_frame(), 1);
  EXPECT_EQ(var("tsubo_ware"), Value(0));
  EXPECT_EQ(var("m6"), Value(4)) << "the pot's level marker, once";
}

// One run of "sechi" must close exactly one step and move the world back exactly one frame, from
// 1500 to 1499. The parked frame has no script, so nothing else moves the world meanwhile.
TEST_F(Ground, TheFirstGroundEndsThePotTurnAndStepsTheWorldBack) {
  ASSERT_TRUE(park_world());
  rt::Clip* shoki = install("hobbit_shoki", gc::kFirstGround);
  shoki->goto_and_play("sechi");
  ASSERT_TRUE(until([&] { return shoki->current_frame() == 256; }, 400));
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(world->current_frame(), kParked - 1);
  EXPECT_EQ(count_trace("the pot is set on the fire: end"), 1);
}

// The whole turn through the world's own decision: frame 14 sends the hobbit
// to set the pot, and the first ground brings the world back to 13.
TEST_F(Ground, ThePotTurnFromTheWorldsDecisionComesBackToFrame13) {
  ASSERT_GE(world->total_frames(), 15);
  set("tsubo", 1), set("fire", 1), set("suigen", 0), set("tsubo_sechi", 0);
  // These two belong to the world while the others above are on the root. At 0 the hobbit is
  // neither asleep nor at catch-ball and so is free for the job. They have to be set before the
  // jump, because frame 14 decides on arrival.
  world->set("neteru", 0), world->set("catch_chu", 0);
  world->goto_and_stop(14);
  rt::Clip* shoki = world->child("hobbit_shoki").get();
  ASSERT_NE(shoki, nullptr) << "the world places the first ground";
  ASSERT_TRUE(until([&] { return shoki->current_frame() == 256; }, 400));
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(world->current_frame(), 13);
}

// ---- the ladder and the pedestals --------------------------------------------------------------

TEST_F(Ground, TheLadderIsNotSetOverABurntBridge) {
  struct Case {
    int hashi;
    int rest;
    int hashigo;
    bool vine_climbs;
  } cases[] = {{4, 1, 0, false}, {3, 70, 1, true}, {0, 70, 1, true}};
  // `hashi` at 4 means burnt: the ladder goes back to frame 1, `hashigo` stays 0 and o2 hears
  // nothing. Both a whole bridge of three parts and no bridge at all let the ladder be set, ending
  // on 70.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hashi);
    log.clear();
    set("hashi", c.hashi), set("hashigo", 0), set("seiki", 0);
    probe("o2");
    rt::Clip* ladder = install("hobbit_hashigo", gc::kLadder);
    ladder->goto_and_play("on");
    // A fixed run rather than a wait for a stop, since one case ends on frame 1 and the other on
    // 70; 90 ticks are enough for either.
    ticks(90);
    EXPECT_EQ(ladder->current_frame(), c.rest);
    EXPECT_FALSE(ladder->is_playing());
    EXPECT_EQ(var("hashigo"), Value(c.hashigo));
    EXPECT_EQ(logged("o2@hashigo_go"), c.vine_climbs);
  }
}

// Pointing `lv6_frame` at the parked frame makes 1500 pass for the level six frame; with 1197 the
// world is somewhere else and must stay put. For the ladder `seiki` must be 0 as well: at 1 it
// does not step the world back.
TEST_F(Ground, WaitingOnTheLevelSixFrameTheGroundAndTheLadderStepTheWorldBack) {
  ASSERT_TRUE(park_world());
  struct Case {
    const char* what;
    bool on_lv6;
    int seiki;
    bool steps_back;
  } cases[] = {
      {"flower_stop", true, 0, true}, {"flower_stop", false, 0, false}, {"332", true, 0, true},
      {"flower_go", true, 0, true},   {"ladder", true, 0, true},        {"ladder", true, 1, false},
      {"ladder", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.on_lv6 ? " on lv6" : ""));
    // Repeated for each case because a case that steps back leaves the world on 1499.
    ASSERT_TRUE(park_world());
    set("lv6_frame", c.on_lv6 ? kParked : 1197);
    set("seiki", c.seiki), set("hashi", 1), set("tsubo_flower", 0);
    rt::Clip* clip = nullptr;
    if (std::string(c.what) == "ladder") {
      // The ladder sends "hashigo_go" to o2 when it is set; the probe takes the label, so o2 can
      // have no effect on the world's frame.
      probe("o2");
      clip = install("hobbit_hashigo", gc::kLadder);
      clip->goto_and_play("on");
    } else {
      clip = install("chijo03", gc::kGround);
      if (std::string(c.what) == "332")
        clip->goto_and_stop(332);
      else if (std::string(c.what) == "flower_go")
        clip->goto_and_play("flower_go");
      else
        clip->goto_and_stop("flower_stop");
    }
    ASSERT_TRUE(until_stopped(clip, 200));
    EXPECT_EQ(world->current_frame(), c.steps_back ? kParked - 1 : kParked);
    if (std::string(c.what) == "flower_go") {
      EXPECT_EQ(var("tsubo_flower"), Value(1));
    }
  }
}

TEST_F(Ground, ThePedestalsRiseAndTheFirstMovesTheWorldOnWhenTheRoadWasClosed) {
  ASSERT_TRUE(park_world());
  struct Case {
    const char* name;
    int takusu;
    int rest;
    bool world_moves;
  } cases[] = {{"daiza01", 1, 5, true},
               {"daiza01", 0, 5, false},
               {"daiza02", 1, 6, false},
               {"daiza03", 1, 5, false}};
  // Both the name and `takusu` count: daiza01 with 1 moves the world from 1500 to 1501, while
  // daiza02 and daiza03 with the same 1 leave it alone. daiza02 also comes to rest one frame
  // later, on 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.takusu));
    ASSERT_TRUE(park_world());
    rt::Clip* pedestal = install(c.name, gc::kPedestal);
    // A new pedestal starts with `takusu` at 0. The value is changed before the first tick, so it
    // is in place by the time the pedestal has risen and looks at it.
    EXPECT_EQ(pedestal->get("takusu"), Value(0));
    pedestal->set("takusu", c.takusu);  // as the world's frame 1349 does
    ASSERT_TRUE(until_stopped(pedestal, 20));
    EXPECT_EQ(pedestal->current_frame(), c.rest);
    EXPECT_EQ(world->current_frame(), c.world_moves ? kParked + 1 : kParked);
  }
}

TEST_F(Ground, TheGoldOnTheThirdPedestalGoesOnWithTheLastTurn) {
  struct Case {
    const char* name;
    int bane_ok, hone;
    const char* sent;  // the label sent on, or none when the world plays
    int max_i_added;
  } cases[] = {{"daiza03", 1, 1, "p8@kinoko", 1},
               {"daiza03", 0, 2, "hone@taki", 1},
               {"daiza03", 0, 0, nullptr, 1},
               {"daiza02", 1, 1, nullptr, 0}};
  // On daiza03 the gold adds one to `max_i` and then picks a way on. `bane_ok` is looked at first:
  // the first row has `hone` at 1 too and still goes to p8. With `bane_ok` 0, a `hone` of 2 sends
  // "taki", and with both 0 the world itself plays on. daiza02 does none of this.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " bane_ok " + std::to_string(c.bane_ok) + " hone " +
                 std::to_string(c.hone));
    log.clear();
    // Stopped first, so that finding it playing at the end can be put down to the pedestal.
    world->stop();
    set("bane_ok", c.bane_ok), set("hone", c.hone), set("max_i", 3);
    probe("p8"), probe("hone");
    rt::Clip* pedestal = install(c.name, gc::kPedestal);
    // Two waits: the pedestal first rises and comes to rest by itself, and "gold" is played only
    // after that, so the rise cannot interrupt it.
    ASSERT_TRUE(until_stopped(pedestal, 20));
    pedestal->goto_and_play("gold");
    ASSERT_TRUE(until_stopped(pedestal, 40));
    EXPECT_EQ(pedestal->current_frame(), 38);
    EXPECT_EQ(var("max_i"), Value(3 + c.max_i_added));
    if (c.sent) {
      EXPECT_TRUE(logged(c.sent));
    }
    const bool world_plays = std::string(c.name) == "daiza03" && !c.sent;
    EXPECT_EQ(world->is_playing(), world_plays);
  }
}

// ---- the ground clips ------------------------------------------------------------------------

TEST_F(Ground, TheGroundClipsWaitAtStayWhileTheFirstGroundStands) {
  struct Case {
    const char* label;
    int test_frame;
  } cases[] = {{"go", 4}, {"flower_go", 38}, {"sechi", 99}, {"lv4", 334}};
  // `test_frame` is the frame by which each stretch has looked for the first ground. Getting past
  // it without landing on "stay" shows that the ground went ahead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (bool first_ground : {true, false}) {
      if (first_ground)
        install("hobbit_shoki", "w4_probe");
      else
        remove("hobbit_shoki");
      rt::Clip* ground = install("chijo03", gc::kGround);
      ground->goto_and_play(c.label);
      // Ends on whichever comes first, passing the test frame or coming to rest. The second covers
      // a ground sent to "stay", which need not lie beyond that frame.
      ASSERT_TRUE(until(
          [&] { return ground->current_frame() > c.test_frame || !ground->is_playing(); }, 400));
      if (first_ground) {
        EXPECT_EQ(ground->current_label(), "stay");
        EXPECT_FALSE(ground->is_playing());
        EXPECT_EQ(testkit::drawn_pixels(*ground), 0) << "the hobbit is on the first ground";
      } else {
        EXPECT_NE(ground->current_label(), "stay");
      }
    }
  }
}

// The ground's pot stretch in a world without the clips it names: every
// missing one is skipped with a trace line and the stretch still ends.
TEST_F(Ground, MissingChildrenAreSkippedAndTheStretchGoesOn) {
  for (const char* name : {"p6", "p10", "chijo01", "o1", "b1_60", "b1_61", "b1_62", "b1_63",
                           "b2_60", "b2_61", "b2_62", "b2_63"})
    remove(name);
  set("bigfire", 0), set("hashi", 0), set("tsubo_flower", 0);
  rt::Clip* ground = install("chijo03", gc::kGround);
  ground->goto_and_play("sechi");
  // The stretch starts far along the timeline and finishes by going back to frame 1, so reaching 1
  // means it ran to its end. The two variables below show that its steps were carried out and not
  // just skipped along with the clips.
  ASSERT_TRUE(until([&] { return ground->current_frame() == 1; }, 400));
  EXPECT_FALSE(ground->is_playing());
  EXPECT_EQ(var("tsubo_sechi"), Value(1));
  EXPECT_EQ(var("paip_hole"), Value(1));
  // The trace names a missing clip by its path, such as "all.p6". At least one line is asked for,
  // since a stretch may look for the same clip more than once.
  for (const char* name : {"p6", "p10", "chijo01", "b1_60", "b2_63"})
    EXPECT_GE(count_trace(std::string("all.") + name), 1) << name;

  set("hashi_ok", 2);
  // With `hashi_ok` at 2 the ground has a label to send to o1, which was removed above. It must
  // still stop on 33, as it does with the bridge seed there.
  ground->goto_and_play("go");
  ASSERT_TRUE(until_stopped(ground, 100));
  EXPECT_EQ(ground->current_frame(), 33);
  EXPECT_GE(count_trace("all.o1"), 1);

  remove("paip4_5");
  // The name t7 in the normal mode is the case that kicks, so this seed does look for paip4_5 and
  // has to run on to 149 without it.
  rt::Clip* t7 = install("t7", gc::kDarkSeed);
  t7->goto_and_play("ball_start");
  ASSERT_TRUE(until_stopped(t7, 200));
  EXPECT_EQ(t7->current_frame(), 149);
  EXPECT_GE(count_trace("paip4_5"), 1);
}

// Setting the pot moves the scene from one ground to the next: chijo03 ends on "non", and chijo01
// rests on 332 with the hole open and the pot standing in it. chijo01 has to be in the world
// before chijo03 plays.
TEST_F(Ground, ThePotStretchHandsTheHoleOverToChijo01) {
  set("bigfire", 0), set("tsubo_flower", 0);
  rt::Clip* chijo01 = install("chijo01", gc::kGround);
  rt::Clip* ground = install("chijo03", gc::kGround);
  ground->goto_and_play("sechi");
  ASSERT_TRUE(until([&] { return chijo01->current_frame() == 332; }, 400));
  EXPECT_FALSE(chijo01->is_playing());
  EXPECT_EQ(ground->current_label(), "non");
  rt::Clip* mouth = chijo01->child("h2").get();
  ASSERT_NE(mouth, nullptr);
  EXPECT_TRUE(mouth->visible()) << "the pipe hole is open";
  rt::Clip* pot = chijo01->child("tsubo").get();
  ASSERT_NE(pot, nullptr);
  EXPECT_TRUE(pot->visible()) << "the set pot stands in the next ground";
}

TEST_F(Ground, ThePotAlreadyHoldingItsFlowerTakesTheShortWay) {
  set("tsubo_flower", 1), set("bigfire", 0);
  rt::Clip* ground = install("chijo03", gc::kGround);
  // With `tsubo_flower` already 1 the ground branches to "flower_ok" within two ticks. The short
  // way must still set the pot, which `tsubo_sechi` shows.
  ground->goto_and_play("sechi");
  ticks(2);
  EXPECT_EQ(ground->current_label(), "flower_ok");
  ASSERT_TRUE(until([&] { return var("tsubo_sechi") == Value(1); }, 200));
}

// Follows one chain across two grounds: chijo01 plays "lv4", chijo00 takes over past 401 and
// chijo01 goes to "non". Then `tsubo_tsuta` turns 1, with o6 and the branch in t8 sent to "non",
// and after it `taimatsu_on`. Last, the world is sent on and chijo00 stops on 604 because
// `tsuukoudome` is 1.
TEST_F(Ground, TheHoleStretchGoesDownLightsTheTorchAndHandsTheWorldOn) {
  ASSERT_TRUE(park_world());
  set("hashi", 1), set("lv6_frame", 1197), set("tsuukoudome", 1), set("tsubo_sechi", 1);
  probe("o6"), probe("o2");
  rt::Clip* t8 = install("t8", gc::kLightSeed);
  rt::Clip* chijo00 = install("chijo00", gc::kGround);
  rt::Clip* chijo01 = install("chijo01", gc::kGround);
  chijo01->goto_and_play("lv4");
  ASSERT_TRUE(until([&] { return chijo00->current_frame() > 401; }, 200));
  EXPECT_EQ(chijo01->current_label(), "non");
  ASSERT_TRUE(until([&] { return var("tsubo_tsuta") == Value(1); }, 200));
  EXPECT_TRUE(logged("o6@non"));
  EXPECT_EQ(t8->child("eda").get()->current_label(), "non");
  ASSERT_TRUE(until([&] { return var("taimatsu_on") == Value(1); }, 200));
  // The world is read as soon as the ground is at 603, because it is playing by then and would
  // soon be past 1198.
  ASSERT_TRUE(until([&] { return chijo00->current_frame() >= 603; }, 200));
  EXPECT_EQ(world->current_frame(), 1198);
  EXPECT_TRUE(world->is_playing());
  ASSERT_TRUE(until_stopped(chijo00, 20));
  EXPECT_EQ(chijo00->current_frame(), 604) << "the road is closed: the ground waits";
}

TEST_F(Ground, TheWaterfallGoesBehindUntilThePedestalsStand) {
  struct Case {
    int dodai;
    int rest;
    const char* taki_go;
    bool pours;
  } cases[] = {{0, 634, "ushiro", false}, {1, 665, "mae", true}};
  // `taki_go` starts as "mae" in both cases, so the change to "ushiro" without the pedestals is
  // visible. With `dodai` at 1 it is left alone, the ground runs on from 634 to 665, and the water
  // is sent to taki01 while b1_64 is told "non".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dodai);
    log.clear();
    set("dodai", c.dodai), set("taki_go", "mae");
    probe("taki01"), probe("b1_64");
    rt::Clip* ground = install("chijo01", gc::kGround);
    ground->goto_and_play("taki0");
    ASSERT_TRUE(until_stopped(ground, 200));
    EXPECT_EQ(ground->current_frame(), c.rest);
    EXPECT_EQ(var("taki_go"), Value(c.taki_go));
    EXPECT_EQ(logged("taki01@go01"), c.pours);
    EXPECT_EQ(logged("b1_64@non"), c.pours);
  }
}

TEST_F(Ground, TheFruitFallsIntoTheHobbitsCatchAndThePotGivesTheWorldBack) {
  struct Case {
    int flower, ivy;
    int rest;
  } cases[] = {{1, 1, 886}, {1, 0, 856}, {0, 1, 856}};
  // The ground runs on to 886 only with both the flower and the ivy in the pot; with one of them
  // it stops on 856. The fruit counts once in `max_i` either way.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flower) + std::to_string(c.ivy));
    set("tsubo_flower", c.flower), set("tsubo_tsuta", c.ivy), set("max_i", 0);
    world->stop();
    rt::Clip* t8 = install("t8", gc::kLightSeed);
    rt::Clip* ground = install("chijo00", gc::kGround);
    // The ground and the fruit drive each other: "last_item" makes t8 fall, and the fall in turn
    // sends the ground to "catch". Both must be in the world before this starts.
    ground->goto_and_play("last_item");
    ASSERT_TRUE(until([&] { return t8->current_label() == "rakka"; }, 200));
    ASSERT_TRUE(until([&] { return ground->current_label() == "catch"; }, 100))
        << "the falling fruit calls the catch";
    ASSERT_TRUE(until([&] { return !t8->is_playing(); }, 100));
    EXPECT_EQ(var("max_i"), Value(1));
    ASSERT_TRUE(until([&] { return !ground->is_playing(); }, 300));
    EXPECT_EQ(ground->current_frame(), c.rest);
    EXPECT_TRUE(world->is_playing());
  }
}

// The scene adds one to `max_i`, 7 to 8, and sets `tounyu` before the ground rests on 981. The
// congratulation stretch is then tried on another ground, where the front layer must show and the
// back one must not.
TEST_F(Ground, TheLastSceneTurnsTheSourceToGold) {
  set("max_i", 7), set("tounyu", 0);
  probe("suigen");
  rt::Clip* ground = install("chijo00", gc::kGround);
  ground->goto_and_play("last");
  ASSERT_TRUE(until_stopped(ground, 200));
  EXPECT_EQ(ground->current_frame(), 981);
  EXPECT_EQ(var("max_i"), Value(8));
  EXPECT_EQ(var("tounyu"), Value(1));
  EXPECT_TRUE(logged("suigen@gold"));
  rt::Clip* cong = install("chijo02", gc::kGround);
  cong->goto_and_play("cong");
  ticks(2);
  rt::Clip* front = cong->child("chijou_mae").get();
  rt::Clip* back = cong->child("chijou_ushiro").get();
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(front->visible()) << "the gold scene has begun";
  EXPECT_FALSE(back->visible());
}

// Frame 1427 with the flower and the ivy in the pot: the ground's last scene,
// through the gold sweep and the third pedestal, closes the turn at 1428.
TEST_F(Ground, WithFlowerAndIvyInThePotTheLastSceneClosesTheTurn) {
  ASSERT_GE(world->total_frames(), 1428);
  set("tsubo_flower", 1), set("tsubo_tsuta", 1), set("bane_ok", 0), set("hone", 0);
  // Arriving on 1427 starts the scene at once, so the variables are set first. `bane_ok` and
  // `hone` are 0 so that the gold on the third pedestal plays the world on instead of sending the
  // turn to p8 or to `hone`.
  world->goto_and_stop(1427);
  rt::Clip* chijo00 = world->child("chijo00").get();
  ASSERT_NE(chijo00, nullptr);
  EXPECT_EQ(chijo00->current_label(), "last");
  ASSERT_TRUE(until([&] { return world->current_frame() >= 1428; }, 3000));
  EXPECT_EQ(ends(), 1);
}

// ---- the pot -------------------------------------------------------------------------------

TEST_F(Ground, TheSteamHandsTheTurnOnOnlyWhenThePotArmedItAndOnce) {
  // `junban_ari` on the pot is the arming flag. "flower_in" sets it to 1, and the steam spends it
  // when it is back on frame 1, handing on once. Steam played by itself finds 0 and hands nothing
  // on.
  struct Case {
    bool armed;
    bool disarmed_by_ground;
    int hand_ons;
  } cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.armed) + std::to_string(c.disarmed_by_ground));
    rt::Clip* pot = install("tsubo", gc::kPot);
    rt::Clip* steam = pot->child("yuge").get();
    ASSERT_NE(steam, nullptr);
    const int before = count_trace("yuge hands on");
    if (c.armed) {
      pot->goto_and_play("flower_in");
      ASSERT_TRUE(until_stopped(pot, 40));
      EXPECT_EQ(pot->get("junban_ari"), Value(1));
    } else {
      steam->goto_and_play("on");
    }
    // Cleared while the steam is still rising, so the case shows that the flag is read at the end
    // of the steam and not when it starts.
    if (c.disarmed_by_ground) pot->set("junban_ari", 0);
    ASSERT_TRUE(until([&] { return steam->current_frame() == 1; }, 80));
    EXPECT_EQ(count_trace("yuge hands on") - before, c.hand_ons);
    EXPECT_EQ(pot->get("junban_ari"), Value(0));
    // The steam plays a second time without the pot arming it again, so the count must not move.
    steam->goto_and_play("on");
    ticks(60);
    EXPECT_EQ(count_trace("yuge hands on") - before, c.hand_ons) << "once only";
  }
}

TEST_F(Ground, ABurstingPotLosesThePotAndTheFireUnlessTheTorchIsLit) {
  struct Case {
    int taimatsu_on;
    int m10;
  } cases[] = {{0, 0}, {1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taimatsu_on);
    set("tsubo_sechi", 1), set("tsubo_ware", 0), set("m6", 5), set("m10", 3);
    set("taimatsu_on", c.taimatsu_on);
    // The burst plays the pot's parent, so the pot gets a probe of its own as parent instead of
    // the world. The probe rests on frame 1 and can be playing only because the burst told it to.
    rt::Clip* holder = probe("pot_holder");
    rt::Clip* pot = install("tsubo", gc::kFinishedPot, holder);
    EXPECT_TRUE(pot->visible());
    pot->goto_and_play("haretsu");
    ASSERT_TRUE(until_stopped(pot, 60));
    EXPECT_EQ(pot->current_frame(), 37);
    EXPECT_EQ(var("tsubo_ware"), Value(1));
    EXPECT_EQ(var("m6"), Value(0));
    EXPECT_EQ(var("m10"), Value(c.m10));
    // Has to be read right after the pot stops: another tick would take the probe to frame 2,
    // where its script stops it again.
    EXPECT_TRUE(holder->is_playing()) << "the burst plays its ground on";
  }
}

TEST_F(Ground, TheFinishedPotShowsAsThePotStandsWhenItIsMade) {
  struct Case {
    const char* name;
    int sechi, ware;
    bool visible;
    int frame;
  } cases[] = {{"tsubo", 0, 0, false, 1},
               {"tsubo", 1, 0, true, 1},
               {"tsubo", 1, 1, true, 38},
               {"tsubo2", 1, 0, false, 1}};
  for (const Case& c : cases) {
    // Set before the pot is made, because it settles its look from them at that moment. A set and
    // broken pot starts on 38, the frame after the burst's last stop on 37. The name counts as
    // well: tsubo2 stays hidden though `tsubo_sechi` is 1.
    SCOPED_TRACE(std::string(c.name) + std::to_string(c.sechi) + std::to_string(c.ware));
    set("tsubo_sechi", c.sechi), set("tsubo_ware", c.ware);
    rt::Clip* pot = install(c.name, gc::kFinishedPot);
    ticks(3);
    EXPECT_EQ(pot->visible(), c.visible);
    EXPECT_EQ(pot->current_frame(), c.frame);
    EXPECT_FALSE(pot->is_playing());
  }
}

// ---- the idle hobbit ----------------------------------------------------------------------------

TEST_F(Ground, WokenTheHobbitTakesTheJobClimbsIntoThePipePlaysCatchOrEndsTheTurn) {
  // The frame checks are made only if the world could be parked; the choice of action and the
  // count of ends are tested either way.
  const bool parked = park_world();
  struct Case {
    const char* what;
    int yakuwari, suigen, m3, m7, m5;
    const char* koudou;
    const char* partner;  // the catch-ball pair's label, or none
    int ends;
    bool steps_back;
  } cases[] = {
      {"job", 1, 0, 1, 2, 1, "", nullptr, 0, true},
      {"pipe", 0, 0, 1, 2, 1, "paip", "paip_go", 0, false},
      {"catch", 0, 0, 1, 3, 1, "catch_ball", "on", 0, false},
      {"catch, ball lost", 0, 0, 0, 2, 1, "catch_ball", "on", 0, false},
      {"nothing: water", 0, 1, 1, 2, 1, "", nullptr, 1, true},
      {"nothing: seeds grown", 0, 0, 1, 3, 2, "", nullptr, 1, true},
  };
  // A waiting job comes first. After that `suigen` at 1 leaves nothing to do. With `suigen` 0 and
  // `m5` 1, the row with `m3` 1 and `m7` 2 gives the pipe, while `m7` 3 or `m3` 0 gives
  // catch-ball. `m5` 2 together with `m7` 3 leaves nothing again, and the turn ends.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (parked) {
      ASSERT_TRUE(park_world());
    }
    new_step();
    set("hobbit_paip_in", 0);
    set("suigen", c.suigen), set("m3", c.m3), set("m7", c.m7), set("m5", c.m5);
    // `neteru` starts at 1 so that waking can be seen to clear it.
    world->set("yakuwari", c.yakuwari), world->set("catch_chu", 0), world->set("neteru", 1);
    const int ends_before = ends(), frame_before = world->current_frame();
    rt::Clip* partner = install("h_catch", gc::kCatchBall);
    rt::Clip* h1 = install("h1", gc::kSeatedHobbit);
    h1->goto_and_play("okiru");
    ASSERT_TRUE(until([&] { return h1->current_frame() >= 74; }, 100));
    EXPECT_EQ(world->get("neteru"), Value(0));
    // Six more ticks past frame 74 let the choice take effect: the label sent to the partner, the
    // end of the turn or the step back.
    ticks(6);
    EXPECT_EQ(h1->get("koudou"), Value(c.koudou));
    EXPECT_EQ(ends() - ends_before, c.ends);
    if (parked) {
      // The job and the cases with nothing to do bring the world from 1500 to 1499. The pipe and
      // catch-ball leave it waiting, since the hobbit is still busy.
      EXPECT_EQ(world->current_frame(), frame_before - (c.steps_back ? 1 : 0));
    }
    if (c.partner) {
      EXPECT_EQ(partner->current_label(), c.partner);
    } else {
      EXPECT_EQ(partner->current_frame(), 1);
    }
    EXPECT_EQ(var("hobbit_paip_in"), Value(std::string(c.koudou) == "paip" ? 1 : 0));
    EXPECT_EQ(world->get("catch_chu"), Value(std::string(c.koudou) == "catch_ball" ? 1 : 0));
  }
}

TEST_F(Ground, IntoThePipeTheWayDependsOnWhetherTheSeedsCameFirst) {
  struct Case {
    int mochiageru, m5;
    const char* way;
  } cases[] = {{1, 1, "hobbit_paip_in1"}, {0, 1, "hobbit_paip_in2"}, {1, 2, "hobbit_paip_in2"}};
  // The first way needs `mochiageru` at 1 and `m5` at 1. Changing either gives the second, as the
  // last two rows do one at a time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    log.clear();
    set("mochiageru", c.mochiageru), set("m5", c.m5);
    rt::Clip* t7 = probe("t7");
    install("paip02", "w4_probe", t7);
    rt::Clip* partner = install("h_catch", gc::kCatchBall);
    partner->goto_and_play("paip_go");
    // Waits for the first label any probe hears. The log was cleared for this case, so that label
    // comes from this partner and not from the previous one.
    ASSERT_TRUE(until([&] { return !log.empty(); }, 120));
    EXPECT_TRUE(logged(std::string("paip02@") + c.way));
  }
}

TEST_F(Ground, TheFirstThrowOfCatchBallEndsTheTurnAndTheGameGoesOn) {
  set("suigen", 0), set("m3", 1), set("m7", 1), set("m5", 1);
  install("h_catch", gc::kCatchBall);
  rt::Clip* h1 = install("h1", gc::kSeatedHobbit);
  h1->goto_and_play("okiru");
  ASSERT_TRUE(until([&] { return ends() == 1; }, 300));
  EXPECT_EQ(count_trace("the first throw of catch-ball: end"), 1);
  set("quorrel_chu", 1);  // a later turn is open
  int throws_back = 0, last = h1->current_frame();
  for (int i = 0; i < 800; ++i) {
    ticks(1);
    // Counts arrivals on 126, not ticks spent there: a hobbit that rests on the frame for several
    // ticks adds one. The step opened above would accept another end, so the count of ends staying
    // at 1 shows that later throws do not send one.
    if (h1->current_frame() == 126 && last != 126) ++throws_back;
    last = h1->current_frame();
  }
  EXPECT_GE(throws_back, 3) << "the throws go on";
  EXPECT_EQ(ends(), 1) << "only the first throw ends a turn";
}

// The world's own hobbit and partner: a step back of the world would make
// afresh any of its children that a test had taken away.
TEST_F(Ground, TheWorldStopsCatchBallAndTheHobbitStands) {
  park_world();
  set("suigen", 0), set("m3", 1), set("m7", 1), set("m5", 1);
  rt::Clip* partner = use("h_catch", gc::kCatchBall);
  rt::Clip* h1 = use("h1", gc::kSeatedHobbit);
  h1->goto_and_play("okiru");
  ASSERT_TRUE(until([&] { return ends() == 1; }, 300));
  ticks(100);  // the throws go on
  const int frame_before = world->current_frame();
  // The stop is a request left on the partner. The pair takes it up during the game: the hobbit
  // goes to "catch_stay", the partner to "oku", and the request is set back to 0 so that it does
  // not stop the next game.
  partner->set("chuushi", 1);
  ASSERT_TRUE(until([&] { return h1->current_label() == "catch_stay"; }, 300));
  EXPECT_EQ(world->get("catch_chu"), Value(0));
  EXPECT_EQ(partner->current_label(), "oku");
  EXPECT_EQ(partner->get("chuushi"), Value(0));
  // From frame 1 there is no earlier frame to step back to, so the check is left out there.
  if (frame_before > 1) {
    EXPECT_EQ(world->current_frame(), frame_before - 1);
  }
  ASSERT_TRUE(until_stopped(partner, 100));
  EXPECT_EQ(partner->current_frame(), 131);
  EXPECT_EQ(testkit::drawn_pixels(*partner), 0) << "the partner has walked off";
  EXPECT_GT(testkit::drawn_pixels(*h1), 0) << "the hobbit stands";
  // Being called off is not the end of a turn: the one end counted is still that of the first
  // throw.
  EXPECT_EQ(ends(), 1);
}

TEST_F(Ground, FallingAsleepEndsTheTurnOnceAndTheHobbitSleepsUntilToldAgain) {
  park_world();
  set("suigen", 1);
  rt::Clip* h1 = install("h1", gc::kSeatedHobbit);
  // Each round adds two ends, one for falling asleep and one for waking with nothing to do, so the
  // count reads 1 and 2 in the first round and 3 and 4 in the second. The repeat shows that the
  // hobbit can sleep again after being woken.
  for (int sleep = 1; sleep <= 2; ++sleep) {
    SCOPED_TRACE(sleep);
    new_step();
    const int frame_before = world->current_frame();
    h1->goto_and_play("neru");
    ASSERT_TRUE(until([&] { return ends() == 2 * sleep - 1; }, 300));
    EXPECT_EQ(h1->current_frame(), 34);
    if (frame_before > 1) {
      EXPECT_EQ(world->current_frame(), frame_before - 1);
    }
    // Opens a step that could take an end, so 400 quiet ticks prove that the sleeper sends none.
    // The same step then takes the end that waking brings.
    new_step();  // the next turns come and go
    ticks(400);
    EXPECT_EQ(h1->current_frame(), 34) << "sleeps on";
    EXPECT_EQ(ends(), 2 * sleep - 1);
    rt::Clip* bubble = h1->child("nemuke").get();
    ASSERT_NE(bubble, nullptr);
    // Waking is asked for on the bubble, not on the hobbit. The bubble passes it on, and by frame
    // 74 it is gone from the hobbit, as the null check at the end shows.
    bubble->set("okiro", 1);
    ASSERT_TRUE(until([&] { return h1->current_frame() >= 74; }, 100));
    // Awake with the water source placed and nothing else to do: the turn ends.
    EXPECT_EQ(ends(), 2 * sleep);
    EXPECT_EQ(h1->child("nemuke").get(), nullptr);
  }
}

// The world's own frame 14 tells the sleeping hobbit or the catch-ball pair;
// each comes back by stepping the world back to its frame 13.
TEST_F(Ground, TheSleepBubbleAndCatchBallBringTheWorldBackTo13) {
  ASSERT_GE(world->total_frames(), 15);
  for (const char* who : {"sleep", "catch"}) {
    SCOPED_TRACE(who);
    // On 13 the world's own hobbit stands; 13 to 14 makes nothing afresh.
    world->goto_and_stop(1);
    world->set("yakuwari", 0);
    world->goto_and_stop(13);
    set("suigen", 1), set("m5", 1), set("quorrel_chu", 1);
    rt::Clip* h1 = use("h1", gc::kSeatedHobbit);
    rt::Clip* partner = use("h_catch", gc::kCatchBall);
    const bool sleep = std::string(who) == "sleep";
    // Just one of the two flags is raised, and the clips below are put in the matching pose:
    // asleep on 34, or on 125 with the partner throwing. Frame 14 goes by the flags, so the pose
    // has to agree with them.
    world->set("neteru", sleep ? 1 : 0), world->set("catch_chu", sleep ? 0 : 1);
    world->set("yakuwari", 0);
    if (sleep) {
      h1->goto_and_stop(34);
    } else {
      h1->goto_and_stop(125);
      partner->goto_and_play("nageru");
    }
    world->goto_and_stop(14);
    // The decision on 14 leaves `yakuwari` at 1 while the hobbit is being called. It is back at 0
    // once the world has returned to 13, and the flag for what he was doing is cleared too.
    EXPECT_EQ(world->get("yakuwari"), Value(1));
    ASSERT_TRUE(until([&] { return world->current_frame() != 14; }, 300));
    EXPECT_EQ(world->current_frame(), 13);
    EXPECT_EQ(world->get("yakuwari"), Value(0));
    EXPECT_TRUE(world->is_playing()) << "the hobbit, now free, takes the job";
    EXPECT_EQ(world->get(sleep ? "neteru" : "catch_chu"), Value(0));
  }
}

// ---- decorations ----------------------------------------------------------------------------

TEST(Fish, FlopsWithOneChanceInSeventyPerTick) {
  // The fish runs as the root of a small kit seeded with 11, outside the game. The second
  // generator below gets the same seed and predicts each draw, so the test follows the exact
  // sequence and not just the average.
  testkit::ClipKit kit(11);
  game::register_ground_hobbit_clips(kit.registry);
  rt::Clip* fish = kit.root(gc::kFish);
  ASSERT_NE(fish, nullptr);
  // The same generator, drawn as the fish draws: once a tick while it rests;
  // a flop takes the ten frames from "mabataki" back to "stay".
  rt::Random expected(11);
  int flops = 0, resting_ticks = 0;
  for (int tick = 0; tick < 7000;) {
    ++tick, ++resting_ticks;
    kit.ticks(1);
    // One draw is made here for each resting tick and none during a flop. If the fish drew more or
    // less often than that, the two sequences would drift apart and a frame check would soon fail.
    if (expected.draw(70) != 0) {
      ASSERT_EQ(fish->current_frame(), 1) << "tick " << tick;
      continue;
    }
    ASSERT_EQ(fish->current_frame(), 2) << "a flop at tick " << tick;
    ++flops;
    // The tick that starts the flop has already shown frame 2; nine more bring the fish back to 1.
    // They count as time but not as rest.
    kit.ticks(9);
    tick += 9;
    ASSERT_EQ(fish->current_frame(), 1);
    ASSERT_FALSE(fish->is_playing());
  }
  // `resting_ticks` includes the tick that starts a flop but not the nine after it, so the ratio
  // estimates the 70 of the draw, with 20 allowed for chance.
  EXPECT_NEAR(double(resting_ticks) / flops, 70, 20);
}

TEST_F(Ground, TheDecorationsLoopAsTheirTablesSay) {
  // The rain starts anywhere in its fall and then loops from "on".
  for (int i = 0; i < 20; ++i) {
    rt::Clip* rain = install("rain", gc::kRain);
    EXPECT_GE(rain->current_frame(), 1);
    EXPECT_LE(rain->current_frame(), 9);
    EXPECT_TRUE(rain->is_playing());
    // Twelve ticks are more than the whole fall, so from any starting frame the rain has passed
    // its end at least once. Frame 1 is then outside the loop, which runs from 2 to 10.
    ticks(12);
    EXPECT_GE(rain->current_frame(), 2);
    EXPECT_LE(rain->current_frame(), 10);
  }
  // The title word rests, shows on "go", and goes back to rest.
  rt::Clip* word = install("quorrel", gc::kTitleWord);
  EXPECT_FALSE(word->is_playing());
  word->goto_and_play("go");
  ASSERT_TRUE(until_stopped(word, 40));
  EXPECT_EQ(word->current_frame(), 17);
  word->play();
  ASSERT_TRUE(until_stopped(word, 40));
  EXPECT_EQ(word->current_frame(), 1);
  // The wing flaps in a loop.
  rt::Clip* wing = install("hane_L", gc::kWing);
  wing->goto_and_play("patapata");
  for (int i = 0; i < 30; ++i) {
    ticks(1);
    EXPECT_GE(wing->current_frame(), 2);
    EXPECT_LE(wing->current_frame(), 8);
  }
  // The exhaust holder gives its puff one size on both axes.
  for (int i = 0; i < 10; ++i) {
    rt::Clip* holder = install("exhaust", gc::kExhaustHolder);
    rt::Clip* puff = holder->child("kemuri").get();
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->scale_x(), puff->scale_y());
    EXPECT_DOUBLE_EQ(puff->scale_x(), holder->get("scale_org").to_number());
    EXPECT_GE(puff->scale_x(), 0.85);
    // The small allowance is for rounding, should the scale come out at the very top of its range.
    EXPECT_LE(puff->scale_x(), 1.15 + 1e-9);
  }
  // The smoke rests on one of its two frames.
  for (int i = 0; i < 10; ++i) {
    rt::Clip* smoke = install("smoke", gc::kSmoke);
    EXPECT_FALSE(smoke->is_playing());
    EXPECT_LE(smoke->current_frame(), 2);
  }
}

TEST_F(Ground, TheChasersSwapDepthsAsTheyComeRound) {
  rt::Clip* box = probe("box");
  rt::Clip* one = install("oikakekko1", gc::kChase, box);
  rt::Clip* two = install("oikakekko2", gc::kChase, box);
  EXPECT_EQ(one->current_label(), "be");
  EXPECT_EQ(two->current_label(), "be2");
  int swaps = 0;
  // The order among the box's children is the depth. Comparing the two indexes after each tick and
  // remembering the last result counts changes of order, whichever of the two moved.
  bool one_behind = box->child_index(one) < box->child_index(two);
  for (int i = 0; i < 120; ++i) {
    ticks(1);
    const bool now = box->child_index(one) < box->child_index(two);
    if (now != one_behind) ++swaps, one_behind = now;
    EXPECT_LE(one->current_frame(), 57);
  }
  // A round is at most 57 frames, so 120 ticks give each chaser two rounds and the pair about four
  // passes; three leaves some room.
  EXPECT_GE(swaps, 3) << "each passes frame 41 once a round";
}

TEST_F(Ground, TheGreeneryTurnsItsBlockGreen) {
  rt::Clip* block = install("b1_100", game::world_cls::kGreenBlock);
  ASSERT_NE(block, nullptr);
  rt::Clip* green = block->child("green").get();
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(block->current_frame(), 1);
  // The greenery is a child that acts on its parent: it plays its own frames to 7 and moves the
  // block from frame 1 to "green".
  green->goto_and_play("on");
  ASSERT_TRUE(until_stopped(green, 20));
  EXPECT_EQ(green->current_frame(), 7);
  EXPECT_EQ(block->current_label(), "green");
}

TEST_F(Ground, TheWalkersLoopTheirNineFrames) {
  for (const char* cls : {gc::kWalker, gc::kTorchWalker}) {
    SCOPED_TRACE(cls);
    rt::Clip* walker = install("walker", cls);
    // Forty ticks are more than four rounds of nine frames, enough to see the loop close several
    // times without a stop.
    for (int i = 0; i < 40; ++i) {
      ticks(1);
      EXPECT_LE(walker->current_frame(), 9);
      EXPECT_TRUE(walker->is_playing());
    }
  }
}

// The level-6 turn that lays the bridge: the ground clip plays its stretch
// and the bridge, through the ground it hands on to, steps the world back
// onto the frame that closes the turn. The first ground must be gone by then
// (while it stands the ground clips wait at "stay").
TEST_F(Ground, TheLevelSixBridgeTurnIsClosedByTheGround) {
  ASSERT_GE(world->total_frames(), 1197);
  set("hashi", 0), set("hashi_ok", 1), set("tsuukoudome", 0), set("flower", 0);
  new_step();
  // `hashi_ok` at 1 makes the ground lay a one-part bridge, so `hashi` becomes 1. With `flower` at
  // 0 the bridge then sends "flower_stop", and the ground waiting there on the level six frame
  // steps the world back from 1197 to 1196. That frame closes the turn, which gives the single
  // end.
  world->goto_and_stop(1197);
  remove("hobbit_shoki");
  ASSERT_TRUE(until([&] { return world->current_frame() != 1197; }, 400));
  EXPECT_EQ(world->current_frame(), 1196);
  EXPECT_EQ(var("hashi"), Value(1));
  EXPECT_EQ(ends(), 1);
}

}  // namespace
