// The bone, the fire, the building and the water generators through real
// frames, on a bench: the game root with its stores and sound, and in place
// of the cube world a container `all` of recording clips (blocks, seeds,
// pipes, the order clip `junban`) around the clips under test.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clips/class_names.h"
#include "support/clip_kit.h"
#include "support/game_kit.h"
#include "world/bone.h"
#include "world/bone_fire_water.h"
#include "world/fire.h"
#include "world/water_gold.h"
#include "world/world_parts.h"

using rt::Value;
namespace item = game::item_cls;

namespace {

// What the recording clips saw, oldest first: "name:label", "name:play" or
// "name:shown".
std::vector<std::string> g_log;

// A label's place in this list fixes its frame in the recorder's table: "water" sits on frame 3
// and "go", the twenty-third, on frame 25. A clip under test can only be seen sending a label that
// stands here, so a test for a new label adds it first.
const std::vector<std::string>& recorded_labels() {
  static const std::vector<std::string> labels = {
      "water",   "water2",   "water3", "gold",   "gold2",  "gold3", "kanbatsu", "kotaki",
      "huttobu", "fire_out", "kick",   "hobbit", "finish", "on",    "off",      "ageru",
      "hiraku",  "toziru",   "bound",  "ball",   "stay",   "non",   "go"};
  return labels;
}

// A clip that rests on frame 1, logs a plain play that moves it on (frame 2)
// and every label it is sent to; it always comes back to rest.
const rt::ClipTable& recorder_table() {
  // One table is built on first use and shared by every recorder. The scripts hold no state of
  // their own and tell the recorders apart by the name of the clip they are handed.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "bench_recorder";
    const auto& labels = recorded_labels();
    t.frames = 2 + static_cast<int>(labels.size());
    t.scripts.push_back({1, [](rt::Clip& c) { c.stop(); }});
    // Frame 2 is reached by a plain play from rest, while a jump to a label lands on frame 3 or
    // later, so the two are never confused. Going back to frame 1 at once lets the next play be
    // logged as a new entry.
    t.scripts.push_back({2, [](rt::Clip& c) {
                           g_log.push_back(c.name() + ":play");
                           c.goto_and_stop(1);
                         }});
    for (size_t i = 0; i < labels.size(); ++i) {
      const int frame = 3 + static_cast<int>(i);
      t.labels.push_back({labels[i], frame});
      // The label is copied into the script, so each frame keeps its own text after the loop has
      // moved on.
      t.scripts.push_back({frame, [label = labels[i]](rt::Clip& c) {
                             g_log.push_back(c.name() + ":" + label);
                             c.goto_and_stop(1);
                           }});
    }
    return t;
  }();
  return t;
}

// Stands in for the hidden medal: logs that its moment was shown.
const rt::ClipTable& medal_table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = item::kHiddenMedal;
    t.scripts = {{1, [](rt::Clip& c) { g_log.push_back(c.name() + ":shown"); }}};
    return t;
  }();
  return t;
}

size_t count(const std::string& entry) { return std::count(g_log.begin(), g_log.end(), entry); }
bool logged(const std::string& entry) { return count(entry) > 0; }
// An entry that was not logged gets the log's size, which is past every real index. A less-than
// comparison of two indexes therefore fails when its left entry is missing.
size_t index_of(const std::string& entry) {
  return std::find(g_log.begin(), g_log.end(), entry) - g_log.begin();
}

// Each bench is a fresh game whose outgoing calls land in recorders. The destructor checks the
// table faults, so every test on a bench gets that check without asking for it.
struct Bench {
  testkit::GameKit kit;
  rt::Clip* world = nullptr;

  Bench() {
    // The log is global and several tests build one bench per case in a loop. Without the
    // clearing, entries of the previous case would satisfy or spoil the checks of the next.
    g_log.clear();
    game::register_bone_fire_water_clips(kit.registry);
    kit.registry.add("bench_recorder", [] { return std::make_shared<rt::Clip>(recorder_table()); });
    kit.registry.add(item::kHiddenMedal, [] { return std::make_shared<rt::Clip>(medal_table()); });
    kit.start();
    root().stop();  // the bench stands in for the whole flow
    world = add(root(), "bench_recorder", "all");
    add(*world, "bench_recorder", "junban");
    for (const char* name : {"panel", "medal_shoki5"}) add(root(), "bench_recorder", name);
    add(*add(root(), "bench_recorder", "footer"), "bench_recorder", "retry");
    new_deal();
  }

  // No clip of ours may break the frame-table rules (a child moved before its frame 1).
  ~Bench() { EXPECT_EQ(kit.stage->table_faults, 0); }

  game::GameRoot& root() { return kit.root(); }
  Value var(const std::string& name) { return root().get(name); }
  void set(const std::string& name, const Value& v) { root().set(name, v); }

  // The name is set before the clip joins its parent because scripts log and decide by name. Tests
  // read the result of frame 1 straight after this returns, so variables which that frame depends
  // on must be set before the call. The raw pointer does not own the clip; it stays good as long
  // as the parent keeps the child.
  rt::Clip* add(rt::Clip& parent, const std::string& cls, const std::string& name) {
    auto c = kit.stage->make_clip(cls);
    c->set_name(name);
    parent.add_child(c);
    return c.get();
  }
  rt::Clip* item(const std::string& cls, const std::string& name) { return add(*world, cls, name); }
  void blocks(const std::vector<std::string>& names) {
    for (const auto& n : names) item("bench_recorder", n);
  }

  // The root's variables as a new deal leaves them.
  void new_deal() {
    // The entries belong to m1 to m10 in order, so m1max is 5, m3max is 2, m4max is 4 and m10max
    // is 3. The level tests below lean on these numbers.
    const int maxima[] = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3};
    for (int n = 1; n <= 10; ++n) {
      set("m" + std::to_string(n), 1);
      set("m" + std::to_string(n) + "max", maxima[n - 1]);
    }
    // These start as the number 0, not as unset values, so that comparisons with Value(0) hold for
    // a variable no clip has touched.
    for (const char* v : {"hone", "hone_rakka", "ikikaeri", "teashi_ok", "max_i", "bane",
                          "kick_first", "fire", "bigfire", "hashi", "ike_ok", "taki", "tsuukoudome",
                          "paip6_ok", "taimatsu_on", "dandan_taki", "tsubo_sechi"})
      set(v, 0);
  }

  // A turn is handed on by a plain play of `junban`, which its recorder logs once for each play.
  // Jumps to a label on it do not count.
  size_t hand_ons() { return count("junban:play"); }
  [[nodiscard]] bool until(const std::function<bool()>& cond, int within = 3000) {
    return kit.until(cond, within);
  }
  // Plays a clip on and waits until it has handed the turn on once more.
  bool step(rt::Clip* c, int within = 400) {
    // The count is taken before the play so that earlier hand-ons cannot end the wait. The wait
    // ends at the first new one; a test that must rule out a second settles afterwards and
    // compares the exact count.
    const size_t before = hand_ons();
    c->play();
    return until([&] { return hand_ons() > before; }, within);
  }
  // A few ticks more, for anything a step would still do.
  void settle(int n = 60) { kit.ticks(n); }
};

std::string block(int row, int n) { return "b" + std::to_string(row) + "_" + std::to_string(n); }

// Both ends are included: row1(10, 26) gives the seventeen names b1_10 to b1_26.
std::vector<std::string> row1(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(block(1, n));
  return out;
}

// ==== the bone ======================================================================

struct BoneBench : Bench {
  // The base constructor has already started the game and made `world` when this initializer runs,
  // which `item` relies on. The bone itself is not added here: it comes with the holder as its
  // child and is looked up by name on each call.
  rt::Clip* holder = item(item::kBoneHolder, "hone");
  rt::Clip* bone() { return holder->child("p1").get(); }
  // What the bone placeholder does while `hone` is at most 2.
  bool grow() { return step(bone()); }
};

TEST(Bone, ThreeStagesHandOnThreeTimesAndRaiseTheLevelToFour) {
  BoneBench b;
  for (int stage = 1; stage <= 3; ++stage) {
    ASSERT_TRUE(b.grow()) << "stage " << stage;
    EXPECT_EQ(b.var("hone"), Value(stage));
    // The level starts at 1 from the new deal, so the three stages leave it at 2, 3 and 4.
    EXPECT_EQ(b.var("m1"), Value(stage + 1));
    EXPECT_FALSE(b.bone()->is_playing());
  }
  EXPECT_EQ(b.hand_ons(), 3u);
  // A later play only hands on.
  ASSERT_TRUE(b.grow());
  // The step above returned at its first hand-on, so these extra ticks give a wrong second one
  // time to show up in the count.
  b.settle();
  EXPECT_EQ(b.hand_ons(), 4u);
  EXPECT_EQ(b.var("hone"), Value(3));
  EXPECT_EQ(b.var("m1"), Value(4));
}

TEST(Bone, FallenAndNotRevivedItCrumblesIntoTheSkeletonWhichEndsTheStep) {
  BoneBench b;
  for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(b.grow());
  b.holder->goto_and_play("down");
  ASSERT_TRUE(b.until([&] { return b.var("hone_rakka") == Value(1); }));
  EXPECT_FALSE(b.holder->is_playing());

  // The growing has already handed on three times, so the crumbling is measured against this count
  // and not against zero.
  const size_t before = b.hand_ons();
  b.bone()->goto_and_play("gaikotsu");
  ASSERT_TRUE(b.until([&] { return b.hand_ons() > before; }));
  EXPECT_EQ(b.var("m1"), Value(0));
  EXPECT_EQ(b.var("hone"), Value(0));
  EXPECT_EQ(b.holder->current_label(), "non_mask");
  rt::Clip* skeleton = b.bone()->child("p").get();
  EXPECT_EQ(skeleton->current_label(), "kakukaku");
  EXPECT_TRUE(logged("m22:shown"));
  b.settle(200);  // the bones dance on without handing on again
  EXPECT_EQ(b.hand_ons(), before + 1);
  EXPECT_TRUE(skeleton->child("p").get()->is_playing());
}

TEST(Bone, TheWaterfallRevivesItAsMeatTurtleOrMonsterByItsStages) {
  struct Case {
    int hone;
    const char* form;
  };
  // The revival depends on `hone` alone here, so it is set directly and the growing is skipped.
  // Each form needs its own bench because a revival changes the bone and leaves `ikikaeri` at 1.
  for (const Case& c : {Case{1, "niku"}, Case{2, "kame"}, Case{3, "kaiju"}}) {
    BoneBench b;
    b.set("hone", c.hone);
    b.holder->goto_and_play("taki");
    ASSERT_TRUE(b.until([&] { return b.var("ikikaeri") == Value(1); })) << c.form;
    EXPECT_EQ(b.bone()->current_label(), c.form);
    EXPECT_EQ(b.bone()->child("p").get()->current_label(), "ushiro");
    // The variable is set by the holder's side of the scene, but the play is logged only once the
    // recorder runs its frame 2, so a couple of ticks are allowed.
    b.settle(2);
    EXPECT_TRUE(logged("all:play")) << "the revival plays the world";
    EXPECT_EQ(b.hand_ons(), 0u);
  }
}

TEST(Bone, TheSkeletonDrawsBehindInFrontAndBehindTheFallingWater) {
  BoneBench b;
  rt::Clip* skeleton = b.bone()->child("p").get();
  b.holder->goto_and_play("taki");
  std::vector<std::string> seen;
  // The condition doubles as a probe: it looks at the label on every check and keeps it only when
  // it changed. The list thus holds the order of the positions and not how long each lasted.
  EXPECT_TRUE(b.until([&] {
    if (seen.empty() || seen.back() != skeleton->current_label())
      seen.push_back(skeleton->current_label());
    return b.var("ikikaeri") == Value(1);
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"stay", "ushiro", "mae", "ushiro"}));
}

TEST(Bone, LimbsKickTheSpringAwayOnlyWhenItStandsOnTheGround) {
  struct Case {
    int teashi_ok, bane;
    bool limbs, kicked;
  };
  // The second case has limbs but the spring at 1, the third has the spring at 2 but no limbs.
  // Together they show that the kick needs both, while the limbs' own movement needs only
  // `teashi_ok`.
  for (const Case& c :
       {Case{1, 2, true, true}, Case{1, 1, true, false}, Case{0, 2, false, false}}) {
    BoneBench b;
    // The receiver is present in all three cases, so a missing log entry means that nothing was
    // sent and not that nobody was there to get it.
    b.item("bench_recorder", "p8");
    b.set("hone", 2);
    b.set("teashi_ok", c.teashi_ok);
    b.set("bane", c.bane);
    b.bone()->goto_and_play("kame");
    b.settle(20);
    EXPECT_EQ(b.bone()->current_frame(), 80);
    EXPECT_EQ(b.bone()->child("teashi").get()->current_frame() > 1, c.limbs);
    EXPECT_EQ(logged("p8:huttobu"), c.kicked) << c.teashi_ok << " " << c.bane;
  }
}

TEST(Bone, TheMonsterWithLimbsReachesItsMaximumFromLevelFour) {
  BoneBench b;
  // The stages are played for real here because the test needs both `hone` at 3, which makes the
  // monster, and m1 at 4. The limbs then lift m1 to 5, which equals m1max, and that is what sets
  // `max_i`.
  for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(b.grow());
  ASSERT_EQ(b.var("m1"), Value(4)) << "at least 4 before the limbs";
  b.set("teashi_ok", 1);
  b.holder->goto_and_play("taki");
  ASSERT_TRUE(b.until([&] { return b.var("ikikaeri") == Value(1); }));
  b.settle(30);
  EXPECT_EQ(b.var("m1"), Value(5));
  EXPECT_EQ(b.var("max_i"), Value(1));
  EXPECT_EQ(b.bone()->current_frame(), 89);
  EXPECT_FALSE(b.bone()->is_playing());
}

TEST(Bone, TheMonsterWithoutLimbsLosesTheLevelWhileTheMeatKeepsIt) {
  for (const char* form : {"kaiju", "niku"}) {
    BoneBench b;
    b.set("m1", 4);
    b.bone()->goto_and_play(form);
    b.settle(80);
    // The form is compared as a std::string so that the text counts and not the address of the
    // literal. From 4 the monster falls to 0 and the meat stays at 4.
    EXPECT_EQ(b.var("m1"), Value(form == std::string("kaiju") ? 0 : 4)) << form;
    EXPECT_FALSE(b.bone()->is_playing());
  }
}

// ---- the monster's head on the seed t7 ------------------------------------------

struct SeedBench : BoneBench {
  // The nesting and the names follow the paths the head acts on: `paip02` and `kubi_ball` lie in
  // t7, and p2 lies in the pipe. Member order matters, since each parent must exist before its
  // child is added.
  rt::Clip* t7 = item("bench_recorder", "t7");
  rt::Clip* pipe = add(*t7, "bench_recorder", "paip02");
  rt::Clip* inner = add(*pipe, "bench_recorder", "p2");
  rt::Clip* neck_ball = add(*t7, "bench_recorder", "kubi_ball");
  rt::Clip* head = nullptr;
  // The head is not placed by the constructor because it settles its visibility and its jaw's
  // resting place as it is added. Tests set the levels, `teashi_ok` and `cong_ok` first and call
  // this afterwards.
  rt::Clip* place_head() { return head = add(*t7, item::kMonsterHead, "kubi"); }
  rt::Clip* jaw() { return head->child("shita_ago").get(); }
};

TEST(MonsterHead, ShowsOnTheSeedOnlyForAMonsterWithLimbsAtLevelFour) {
  struct Case {
    int m1, teashi_ok;
    bool shown;
  };
  for (const Case& c : {Case{3, 1, false}, Case{4, 0, false}, Case{4, 1, true}, Case{5, 1, true}}) {
    SeedBench b;
    b.bone()->goto_and_play("kaiju");
    // Stopping at once keeps the body on the frame that holds its own head. Played on, a monster
    // without limbs would also lose its level.
    b.bone()->stop();
    rt::Clip* own_head = b.bone()->child("kubi").get();
    ASSERT_TRUE(own_head && own_head->visible());
    b.set("m1", c.m1);
    b.set("teashi_ok", c.teashi_ok);
    b.place_head();
    EXPECT_EQ(b.head->visible(), c.shown) << c.m1 << " " << c.teashi_ok;
    // Exactly one of the two heads is visible in each case: when the one on the seed shows, the
    // body's own is hidden, and the other way round.
    EXPECT_EQ(own_head->visible(), !c.shown);
  }
}

TEST(MonsterHead, OnAnyOtherParentItIsHidden) {
  SeedBench b;
  // These are values that do show the head on t7, so only the other parent can be the cause of its
  // hiding here.
  b.set("m1", 5);
  b.set("teashi_ok", 1);
  rt::Clip* elsewhere = b.item("bench_recorder", "t8");
  EXPECT_FALSE(b.add(*elsewhere, item::kMonsterHead, "kubi")->visible());
}

TEST(MonsterHead, TheSwallowedBallLevelsUpButNeverPastItsMaximum) {
  struct Case {
    int m3, level_after, max_i_after;
  };
  // With m3max at 2, the step from 1 to 2 reaches the maximum and sets `max_i` to 1. Starting at 2
  // there is nothing to gain, so the level stays and `max_i` stays 0.
  for (const Case& c : {Case{1, 2, 1}, Case{2, 2, 0}}) {
    SeedBench b;
    b.root().S_iroiro().set("cong_ok", 1);
    b.set("m3", c.m3);
    b.place_head()->goto_and_play("ball");
    b.settle(20);
    EXPECT_EQ(b.var("m3"), Value(c.level_after));
    EXPECT_EQ(b.var("max_i"), Value(c.max_i_after));
  }
}

TEST(MonsterHead, TheBallRisesInTheNeckAndPassesIntoThePipeBeforeTheKick) {
  SeedBench b;
  // With `cong_ok` at 1 the jaw rests closed and the head runs through to its kick. Left unset,
  // the head would stop on frame 137 and wait for the medals.
  b.root().S_iroiro().set("cong_ok", 1);
  b.place_head()->goto_and_play("ball");
  ASSERT_TRUE(b.until([&] { return logged("paip02:kick"); }));
  // The comparisons chain the whole route: ball raised, pipe opened, pipe closed, kick. The wait
  // above has already proved that the last of them was logged.
  EXPECT_LT(index_of("kubi_ball:ageru"), index_of("p2:hiraku"));
  EXPECT_LT(index_of("p2:hiraku"), index_of("p2:toziru"));
  EXPECT_LT(index_of("p2:toziru"), index_of("paip02:kick"));
  EXPECT_EQ(b.head->current_frame(), 140);
  EXPECT_FALSE(b.head->is_playing());
  EXPECT_FALSE(logged("panel:finish")) << "no kick had happened before";
  EXPECT_FALSE(logged("retry:off"));
}

TEST(MonsterHead, AfterTheFirstKickTheReturningHeadFinishesTheDeal) {
  SeedBench b;
  b.root().S_iroiro().set("cong_ok", 1);
  b.set("kick_first", 1);
  b.place_head()->goto_and_play("ball");
  b.settle(200);
  EXPECT_EQ(count("panel:finish"), 1u);
}

TEST(MonsterHead, OutsideTheNormalModeTheHeadDoesNotKick) {
  SeedBench b;
  b.root().S_iroiro().set("cong_ok", 1);
  b.root().mode_i = "himitsu";
  b.place_head()->goto_and_play("kaeru");
  b.settle(40);
  EXPECT_FALSE(logged("paip02:kick"));
  // The head still reaches its last resting frame, so the missing kick is a choice made by the
  // mode and not a scene that got stuck.
  EXPECT_EQ(b.head->current_frame(), 140);
}

TEST(MonsterJaw, OnceTheFirstMedalsAreWonTheJawRestsClosedAndTheHeadKicks) {
  SeedBench b;
  b.root().S_iroiro().set("cong_ok", 1);
  b.place_head();
  EXPECT_EQ(b.jaw()->current_frame(), 1);
  b.head->goto_and_play("kaeru");
  b.settle(40);
  EXPECT_TRUE(logged("paip02:kick"));
  EXPECT_FALSE(logged("retry:off"));
  EXPECT_FALSE(logged("medal_shoki5:on"));
  EXPECT_EQ(b.jaw()->current_frame(), 1);
}

TEST(MonsterJaw, BeforeThemTheJawStartsTheMedalsAndWaitsForThemBeforeTheKick) {
  SeedBench b;
  b.place_head();
  EXPECT_EQ(b.jaw()->current_label(), "medal");
  b.head->goto_and_play("kaeru");
  ASSERT_TRUE(b.until([&] { return logged("medal_shoki5:on"); }));
  // The two clips wait for each other: the head holds on frame 137 while the jaw runs to 175 and
  // holds there. Only when the jaw has been released and has run on to 279 does the head go to 140
  // and kick.
  EXPECT_EQ(b.head->current_frame(), 137);
  EXPECT_FALSE(b.head->is_playing());
  EXPECT_TRUE(logged("retry:off"));
  EXPECT_EQ(b.jaw()->current_frame(), 175);
  b.settle(100);
  EXPECT_FALSE(logged("paip02:kick")) << "the jaw waits for the medals";

  // What the first-five medals do with the jaw: one frame on, later a play.
  b.jaw()->next_frame();
  b.jaw()->play();
  ASSERT_TRUE(b.until([&] { return logged("paip02:kick"); }, 400));
  EXPECT_EQ(b.jaw()->current_frame(), 279);
  EXPECT_EQ(b.head->current_frame(), 140);
}

TEST(MonsterJaw, WithoutTheMedalHolderTheSceneWaitsWithoutACrash) {
  SeedBench b;
  // The holder is removed before the head is placed, so nothing can ever release the jaw. It still
  // gets to frame 175, and the kick does not come.
  b.root().child("medal_shoki5").get()->destroy();
  b.place_head()->goto_and_play("kaeru");
  b.settle(200);
  EXPECT_EQ(b.jaw()->current_frame(), 175);
  EXPECT_FALSE(logged("paip02:kick"));
}

// ---- the headless body ------------------------------------------------------------

TEST(HeadlessMonster, ABallDuringTheBounceCutsItShortSoTheDealFinishesOnce) {
  SeedBench b;
  // The body is put on this form so that it has the `kame_head` child whose label is checked at
  // the end.
  b.bone()->goto_and_play("kame");
  rt::Clip* body = b.add(*b.t7, item::kHeadlessMonster, "kubi_nashi");
  body->goto_and_play("bound");
  // After 22 ticks the bounce is under way but has not yet finished the deal, as the next check
  // confirms. The jump to "ball" must fall in this window, or the bounce would already have made
  // its own finish.
  b.kit.ticks(22);
  EXPECT_FALSE(logged("panel:finish"));
  body->goto_and_play("ball");
  b.settle(120);
  EXPECT_EQ(count("panel:finish"), 1u);
  EXPECT_EQ(b.var("m3"), Value(0));
  EXPECT_EQ(b.bone()->child("kame_head").get()->current_label(), "stay");
  EXPECT_TRUE(logged("m16:shown"));
  EXPECT_EQ(body->current_frame(), 1);
  EXPECT_FALSE(body->is_playing());
}

TEST(HeadlessMonster, TheBounceAloneFinishesTheDealAndRests) {
  SeedBench b;
  b.set("m3", 2);
  rt::Clip* body = b.add(*b.t7, item::kHeadlessMonster, "kubi_nashi");
  body->goto_and_play("bound");
  b.settle(80);
  EXPECT_EQ(count("panel:finish"), 1u);
  EXPECT_EQ(b.var("m3"), Value(0));
  EXPECT_EQ(body->current_frame(), 1);
}

// ==== the fire and the building =====================================================

struct FireBench : Bench {
  rt::Clip* fire = item(item::kFire, "p10");
  rt::Clip* bridge = item("bench_recorder", "o1");
  rt::Clip* source = item("bench_recorder", "suigen");
  rt::Clip* big_waterfall = item("bench_recorder", "ootaki");
  // The drought reaches blocks 1 to 9 and, with the waterfall running, also 10 to 26, so the whole
  // range needs recorders.
  FireBench() { blocks(row1(1, 26)); }

  // Arrival jumps to "on" where a later step only plays on from the resting frame, so it cannot go
  // through `step`. It waits for a hand-on in the same way.
  bool arrive(rt::Clip* c) {
    const size_t before = hand_ons();
    c->goto_and_play("on");
    return until([&] { return hand_ons() > before; }, 400);
  }
  // Arrival and the three steps up to the big fire.
  void to_big_fire() {
    // ASSERT_TRUE needs a function that returns void and leaves only this helper when it fails.
    // The arrival counts as the first step, which is why the loop starts at 2.
    ASSERT_TRUE(arrive(fire));
    for (int s = 2; s <= 4; ++s) ASSERT_TRUE(step(fire)) << "step " << s;
  }
};

TEST(Fire, BurnsGrowsAndReachesItsMaximumWithTheBigFire) {
  FireBench b;
  ASSERT_TRUE(b.arrive(b.fire));
  EXPECT_EQ(b.var("fire"), Value(1));
  EXPECT_EQ(b.var("m10"), Value(1));
  ASSERT_TRUE(b.step(b.fire));
  EXPECT_EQ(b.var("m10"), Value(2));
  ASSERT_TRUE(b.step(b.fire));
  ASSERT_TRUE(b.step(b.fire));
  EXPECT_EQ(b.var("bigfire"), Value(1));
  EXPECT_EQ(b.var("m10"), Value(3));
  b.settle();
  EXPECT_EQ(b.hand_ons(), 4u);
}

TEST(Fire, WithTheBridgeAtTwoPartsTheBigFireBurnsItAndLeavesTheHandOnToIt) {
  FireBench b;
  b.set("hashi", 2);
  ASSERT_TRUE(b.arrive(b.fire));
  ASSERT_TRUE(b.step(b.fire));
  ASSERT_TRUE(b.step(b.fire));
  // This is a bare play because the burning bridge takes over the hand-on. Its recorder never
  // hands on, so `step` would run out of time here; the count stays at 3 from the arrival and two
  // steps.
  b.fire->play();
  b.settle(40);
  EXPECT_EQ(b.var("bigfire"), Value(1));
  EXPECT_TRUE(logged("o1:fire_out"));
  EXPECT_EQ(b.bridge->get("takusu"), Value(1));
  EXPECT_EQ(b.hand_ons(), 3u);
}

TEST(Fire, FourPuffsEachHandedOnByTheFlameThenTheFifthStepLeaps) {
  FireBench b;
  b.to_big_fire();
  for (int puff = 1; puff <= 4; ++puff) {
    ASSERT_TRUE(b.step(b.fire)) << "puff " << puff;
    // The puff count is kept on the fire clip and goes up by one with each step. The fire returns
    // to frame 70 each time, so the fifth play starts from the same place and only the count makes
    // it leap.
    EXPECT_EQ(b.fire->get("k"), Value(puff));
    EXPECT_EQ(b.fire->current_frame(), 70) << "waits before frame 71 again";
  }
  EXPECT_EQ(b.var("bigfire"), Value(1));
  b.fire->play();
  ASSERT_TRUE(b.until([&] { return b.var("fire") == Value(0); }, 400));
  EXPECT_EQ(b.var("bigfire"), Value(0));
  EXPECT_EQ(b.fire->current_label(), "uehe");
}

TEST(Fire, LeapingIntoTheBuildingAtLevelTwoSetsTheFireAboveItsMaximum) {
  FireBench b;
  rt::Clip* building = b.item(item::kBuilding, "p4");
  ASSERT_TRUE(b.arrive(building));
  ASSERT_TRUE(b.step(building));
  ASSERT_EQ(b.var("m4"), Value(2));
  // The building must be at level two before the leap. From here m10 goes 3, 4, 4, 5, 5 although
  // m10max is 3, while m4 stays at 2 throughout.
  b.to_big_fire();
  for (int puff = 1; puff <= 4; ++puff) ASSERT_TRUE(b.step(b.fire));
  const size_t before = b.hand_ons();
  ASSERT_TRUE(b.step(b.fire)) << "the burning building hands the leap on";
  EXPECT_EQ(b.hand_ons(), before + 1);
  EXPECT_EQ(b.fire->current_label(), "tsubo_ok");
  EXPECT_EQ(b.var("m10"), Value(4));
  // The building burns on, step by step; the fire only rests and hands on.
  ASSERT_TRUE(b.step(building));
  EXPECT_EQ(b.var("m10"), Value(4));
  EXPECT_EQ(b.var("tsuukoudome"), Value(0));
  ASSERT_TRUE(b.step(b.fire));
  ASSERT_TRUE(b.step(building));
  EXPECT_EQ(b.var("m10"), Value(5));
  ASSERT_TRUE(b.step(building));
  b.settle();
  EXPECT_EQ(b.var("m10"), Value(5));
  EXPECT_TRUE(b.var("m10").is_number()) << "above its maximum it stays a number";
  EXPECT_EQ(b.var("m4"), Value(2));
}

TEST(Fire, UpIntoTheSkyItDriesTheCube) {
  struct Case {
    int taki;
    bool river_dried;
  };
  // Blocks 1 to 9 dry in both cases. Blocks 10 to 26 and `ootaki` dry only when `taki` was 1, and
  // `taki` itself ends at 0 either way.
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    FireBench b;
    b.set("taki", c.taki);
    b.set("ike_ok", 0);
    b.set("m2", 3);
    b.fire->goto_and_play("uehe");
    ASSERT_TRUE(b.until([&] { return logged("suigen:kanbatsu"); }, 200));
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(logged(block(1, n) + ":kanbatsu")) << n;
    for (int n = 10; n <= 26; ++n) EXPECT_EQ(logged(block(1, n) + ":kanbatsu"), c.river_dried) << n;
    EXPECT_EQ(logged("ootaki:kanbatsu"), c.river_dried);
    EXPECT_EQ(b.var("taki"), Value(0));
    for (const char* level : {"ike_ok", "m10", "m2"}) EXPECT_EQ(b.var(level), Value(0)) << level;
    EXPECT_EQ(b.fire->current_label(), "tsubo_ok");
    // `suigen` is a recorder here and logs the label without handing on, so zero shows that the
    // fire leaves this hand-on to it.
    EXPECT_EQ(b.hand_ons(), 0u) << "the drying water source hands on";
    ASSERT_TRUE(b.step(b.fire)) << "later steps rest and hand on";
  }
}

TEST(Fire, IntoThePondItGoesOutAndShowsItsMedalOnlyUntilWon) {
  for (bool won : {false, true}) {
    FireBench b;
    // A medal already in the store keeps the medal clip from showing. The fire goes out and hands
    // on in both cases.
    if (won) b.root().S_medal().set("m21", 1);
    b.set("ike_ok", 1);
    b.set("m10", 3);
    const size_t before = b.hand_ons();
    b.fire->goto_and_play("ikepocha");
    ASSERT_TRUE(b.until([&] { return b.hand_ons() > before; }, 200));
    EXPECT_EQ(b.var("m10"), Value(0));
    EXPECT_EQ(logged("m21:shown"), !won);
    ASSERT_TRUE(b.step(b.fire));
    EXPECT_EQ(b.fire->current_frame(), 215);
  }
}

TEST(Building, WithoutTheWaterfallEveryLaterStepRepeatsTheSecond) {
  FireBench b;
  rt::Clip* building = b.item(item::kBuilding, "p4");
  ASSERT_TRUE(b.arrive(building));
  EXPECT_EQ(b.var("m4"), Value(1));
  // With `taki` at 0 each play comes back to frame 44. Repeating it four times shows that the
  // level holds at 2 and does not climb with every visit.
  for (int replay = 1; replay <= 4; ++replay) {
    ASSERT_TRUE(b.step(building)) << replay;
    EXPECT_EQ(building->current_frame(), 44);
    EXPECT_EQ(b.var("tsuukoudome"), Value(1));
    EXPECT_EQ(b.var("m4"), Value(2)) << "the marker is not placed anew";
  }
  EXPECT_EQ(b.var("paip6_ok"), Value(0));
}

TEST(Building, OnceTheWaterfallRunsItOpensTheRoadAndReachesLevelFour) {
  FireBench b;
  rt::Clip* building = b.item(item::kBuilding, "p4");
  ASSERT_TRUE(b.arrive(building));
  ASSERT_TRUE(b.step(building));
  EXPECT_EQ(b.var("m4"), Value(2));
  // The building looks at `taki` when it is played on, so setting it between two steps is enough
  // to open the way past the second step.
  b.set("taki", 1);
  ASSERT_TRUE(b.step(building));
  EXPECT_EQ(b.var("m4"), Value(3));
  EXPECT_EQ(b.var("paip6_ok"), Value(1));
  EXPECT_EQ(b.var("tsuukoudome"), Value(0));
  ASSERT_TRUE(b.step(building));
  EXPECT_EQ(b.var("m4"), Value(4));
  EXPECT_EQ(b.var("max_i"), Value(1));
  EXPECT_TRUE(logged("m19:shown"));
  for (int replay = 1; replay <= 2; ++replay) ASSERT_TRUE(b.step(building));
  b.settle();
  EXPECT_EQ(b.var("m4"), Value(4));
  // The arrival, three steps and two replays make six, one hand-on for each.
  EXPECT_EQ(b.hand_ons(), 6u);
}

TEST(Building, SinksAndRisesOnTheGroundsCueAndClosesThePipeRing) {
  FireBench b;
  rt::Clip* building = b.item(item::kBuilding, "p4");
  b.item("bench_recorder", "chijo02");
  rt::Clip* t7 = b.item("bench_recorder", "t7");
  b.add(*t7, "bench_recorder", "paip02");
  building->goto_and_play("down");
  // The building stops on frame 132 and plays the ground; it does not rise by itself. The test
  // gives the cue with "up", since the recorder for the ground only logs.
  ASSERT_TRUE(b.until([&] { return logged("chijo02:play"); }, 200));
  EXPECT_EQ(building->current_frame(), 132);
  building->goto_and_play("up");
  b.settle(80);
  EXPECT_TRUE(logged("paip02:hobbit"));
  EXPECT_EQ(building->current_frame(), 173);
  EXPECT_EQ(b.hand_ons(), 0u);
}

// ---- the small flames ---------------------------------------------------------------

TEST(FirePicture, ShowsTheBigPictureWhileTheBigFireBurns) {
  for (int big : {0, 1}) {
    Bench b;
    // The flag is set before the picture is added because the picture chooses frame 1 or 2 as it
    // appears.
    b.set("bigfire", big);
    EXPECT_EQ(b.item(item::kFirePicture, "f")->current_frame(), 1 + big);
  }
}

TEST(Torch, ItsTipIsLitWhenTheTorchIsOn) {
  for (int on : {0, 1}) {
    Bench b;
    b.set("taimatsu_on", on);
    rt::Clip* torch = b.item(item::kTorch, "taimatsu");
    rt::Clip* tip = torch->child("saki").get();
    EXPECT_EQ(tip->current_frame(), 1 + on);
    EXPECT_FALSE(tip->is_playing());
    EXPECT_EQ(b.kit.stage->table_faults, 0);
  }
}

TEST(Eye, TheEyesBlinkAtOddsOfOneInAHundredPerTick) {
  constexpr uint64_t kSeed = 11;
  testkit::ClipKit kit(kSeed);
  game::register_bone_fire_water_clips(kit.registry);
  kit.define("bench", 1);
  rt::Clip* flame = kit.root("bench");
  for (const char* name : {"me1", "me2"}) {
    auto eye = kit.make(item::kEye);
    eye->set_name(name);
    flame->add_child(eye);
  }
  rt::Clip* me1 = flame->child("me1").get();
  rt::Clip* me2 = flame->child("me2").get();
  EXPECT_EQ(me1->get("k"), Value(100));

  // The same draws on a generator of the same seed: a blink on each 0, then
  // six ticks of blinking before the eye watches again.
  rt::Random model(kSeed);
  std::vector<int> expected, seen;
  for (int tick = 1, pause = 0; tick <= 3000; ++tick) {
    if (pause > 0) {
      --pause;
      continue;
    }
    // The blink's own tick and the five paused ones make the six. A 0 drawn on tick 40 pauses
    // ticks 41 to 45, and the next draw falls on tick 46.
    if (model.draw(100) == 0) expected.push_back(tick), pause = 5;
  }
  for (int tick = 1; tick <= 3000; ++tick) {
    const int before = me1->current_frame();
    kit.ticks(1);
    // Only the change from frame 1 to frame 2 is a new blink; later frames belong to one already
    // counted. The second eye must be on frame 2 in the same tick, so the pair blinks together.
    if (before == 1 && me1->current_frame() == 2) {
      seen.push_back(tick);
      EXPECT_EQ(me2->current_frame(), 2);
    }
  }
  EXPECT_EQ(seen, expected);
  // A blink comes on average after 100 draws and costs five more ticks, so 3000 ticks give about
  // 28. The bounds leave wide room around that and guard against an eye that hardly ever or
  // constantly blinks.
  EXPECT_GT(seen.size(), 15u);
  EXPECT_LT(seen.size(), 45u);
}

// ==== the river, the waterfall and the gold sweep ====================================

std::vector<std::string> entries_ending(const std::string& suffix) {
  // The names come back without the suffix and in log order, repeats included. The whole ending
  // must match, so ":water" does not pick up entries with ":water2" or ":water3".
  std::vector<std::string> out;
  for (const auto& e : g_log)
    if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.substr(0, e.size() - suffix.size()));
  return out;
}

TEST(River, FillsSeventeenBlocksFirstTheMouthThenPlaysTheWorldOn) {
  Bench b;
  b.blocks(row1(10, 26));
  rt::Clip* river = b.item(item::kRiverMaker, "river");
  EXPECT_EQ(river->current_label(), "stay");
  river->goto_and_play("on");
  ASSERT_TRUE(b.until([&] { return logged("all:play"); }, 200));
  // Block 26 is sent first, then 10 to 25 in rising order, which makes seventeen with no block
  // sent twice.
  std::vector<std::string> expected = {"b1_26"};
  for (const auto& n : row1(10, 25)) expected.push_back(n);
  EXPECT_EQ(entries_ending(":water"), expected);
  EXPECT_FALSE(river->is_playing());
  b.settle();
  EXPECT_EQ(count("all:play"), 1u);
}

TEST(River, ItsCounterIsSetOnlyOnItsFirstFrame) {
  Bench b;
  b.blocks(row1(10, 26));
  rt::Clip* river = b.item(item::kRiverMaker, "river");
  river->goto_and_play("on");
  ASSERT_TRUE(b.until([&] { return logged("all:play"); }, 200));
  g_log.clear();
  // Going back to "stay" does not start the count anew. The second run sends the mouth and then
  // goes on from where the count stood, so b1_26 comes twice and 10 to 25 do not come again.
  river->goto_and_stop("stay");
  river->goto_and_play("on");
  ASSERT_TRUE(b.until([&] { return logged("all:play"); }, 200));
  EXPECT_EQ(entries_ending(":water"), (std::vector<std::string>{"b1_26", "b1_26"}));
  EXPECT_EQ(river->get("k"), Value(27));
}

struct WaterfallBench : Bench {
  WaterfallBench() {
    blocks({"b1_64", "b1_30", "b1_27", "b1_28",   "b1_29",   "b2_5",    "b2_6",  "b2_7",
            "b3_28", "b3_29", "b3_30", "b5_22",   "b5_23",   "b5_24",   "b4_20", "b4_21",
            "b4_22", "b6_16", "b6_17", "daiza01", "daiza02", "daiza03", "ootaki"});
    // With b6_16 and b6_17 from the list above, row 6 is complete from 1 to 17. Leaving out row 1
    // up to 26 and the pedestals, the waterfall has 34 blocks, the number both tests below count
    // on.
    for (int n = 1; n <= 15; ++n) item("bench_recorder", block(6, n));
    blocks(row1(1, 26));
  }
};

TEST(Waterfall, PoursRowByRowAndStandsOnlyAfterTheThirdPedestal) {
  WaterfallBench b;
  rt::Clip* fall = b.item(item::kWaterfallMaker, "taki01");
  b.set("m2", 2);
  fall->goto_and_play("go01");
  bool set_early = false;
  ASSERT_TRUE(b.until(
      [&] {
        // This is checked all through the pour, because the end state alone could not tell whether
        // `dandan_taki` was set before the third pedestal had its turn.
        if (!logged("daiza03:kotaki") && b.var("dandan_taki") == Value(1)) set_early = true;
        return logged("all:play");
      },
      200));
  EXPECT_FALSE(set_early);
  EXPECT_EQ(b.var("dandan_taki"), Value(1));
  EXPECT_EQ(b.var("m2"), Value(3)) << "the water source levels up as the waterfall stands";
  EXPECT_LT(index_of("b1_64:water"), index_of("b2_5:water2"));
  EXPECT_LT(index_of("b2_5:water2"), index_of("b5_22:water3"));
  EXPECT_LT(index_of("daiza01:kotaki"), index_of("daiza02:kotaki"));
  EXPECT_LT(index_of("daiza02:kotaki"), index_of("daiza03:kotaki"));
  EXPECT_EQ(entries_ending(":water").size() + entries_ending(":water2").size() +
                entries_ending(":water3").size(),
            34u);
  EXPECT_FALSE(fall->is_playing());
}

TEST(GoldSweep, GildsTheSameBlocksAsksForTheMusicSixteenTimesAndStopsOnItsOwn) {
  WaterfallBench b;
  rt::Clip* gold = b.item(item::kGoldSweep, "gold");
  EXPECT_EQ(gold->current_frame(), 1);
  // Taking the log empties it, so sounds from starting the game are not counted among the sixteen.
  b.kit.sound.take_log();
  gold->goto_and_play("on");
  b.settle(120);
  const auto sounds = b.kit.sound.take_log();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "lvl3"), 16);
  EXPECT_EQ(gold->current_frame(), 30);
  EXPECT_FALSE(gold->is_playing());
  EXPECT_FALSE(logged("all:play"));
  EXPECT_EQ(b.hand_ons(), 0u);
  // The terms are the pond's 9 blocks, the river's 17, 19 of the waterfall's, the 3 pedestals and
  // `ootaki`. The waterfall's other 9 and 6 get "gold2" and "gold3", and 19 + 9 + 6 is again 34.
  EXPECT_EQ(entries_ending(":gold").size(), 9u + 17u + 19u + 3u + 1u);
  EXPECT_EQ(entries_ending(":gold2").size(), 9u);
  EXPECT_EQ(entries_ending(":gold3").size(), 6u);
  EXPECT_LT(index_of("b1_25:gold"), index_of("ootaki:gold"));
  EXPECT_LT(index_of("ootaki:gold"), index_of("b1_64:gold"));
  EXPECT_TRUE(logged("daiza03:gold"));
  EXPECT_EQ(gold->get("i"), Value(10)) << "the unsigned index ends past the pond";
}

}  // namespace
