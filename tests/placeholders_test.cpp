// The item placeholders through real frames: each arrival and replayed step,
// the steps that wait, and what each one plays elsewhere in the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "world_items_kit.h"

using rt::Value;
using testkit::WorldItems;
namespace wc = game::world_cls;

namespace {

// Plays a placeholder on for one replay and lets it run out.
void replay(WorldItems& w, rt::Clip* c, int ticks = 20) {
  // play() goes on from the frame the clip stands on, so what a replay does depends on where the
  // last step stopped it. The ticks must outlast the longest clip the step starts; callers pass
  // more than 20 where a piece runs longer.
  c->play();
  w.ticks(ticks);
}

// Enters through the "on" label, whatever frame the clip stands on. The tests arrive once per
// world and use replay() for each later step.
void arrive(WorldItems& w, rt::Clip* c, int ticks = 30) {
  c->goto_and_play("on");
  w.ticks(ticks);
}

}  // namespace

// ---- the pot -------------------------------------------------------------------------

TEST(PotPlaceholder, EachStepHandsOnOnceThenEveryReplayRests) {
  WorldItems w;
  // With the flower absent the placeholder makes the third hand-on itself. The next test sets this
  // to 1 and gets a different count.
  w.set("tsubo_flower", 0);
  rt::Clip* pot = w.install("p6", wc::kPotPlaceholder);
  ASSERT_EQ(pot->current_label(), "stay");

  arrive(w, pot);
  EXPECT_EQ(pot->current_frame(), 20);
  // hand_ons() is a running total for the whole world, so the expected values climb 1, 2, 3 over
  // the three steps and a doubled hand-on would upset every later line.
  EXPECT_EQ(w.hand_ons(), 1);

  replay(w, pot);
  EXPECT_EQ(pot->current_frame(), 30);
  EXPECT_EQ(w.var("vase"), Value(1));
  EXPECT_EQ(w.var("m6"), Value(2));
  EXPECT_EQ(w.hand_ons(), 2);

  replay(w, pot);
  EXPECT_EQ(pot->current_frame(), 40);
  EXPECT_EQ(w.var("vase"), Value(0));
  EXPECT_EQ(w.var("tsubo"), Value(1));
  EXPECT_EQ(w.var("m6"), Value(3));
  EXPECT_EQ(w.hand_ons(), 3);

  // Three steps have left the total at 3, so these replays must read 4, 5 and 6. The marker m6
  // must stay at the 3 it reached on the third step.
  for (int n = 1; n <= 3; ++n) {
    replay(w, pot);
    EXPECT_EQ(pot->current_frame(), 41);
    EXPECT_EQ(w.hand_ons(), 3 + n);
  }
  EXPECT_EQ(w.var("m6"), Value(3)) << "resting replays place no marker again";

  // Once the pot is set on the fire the ground stops it at "tsubo_ok"; the
  // ground, not the return, counts the setting.
  pot->goto_and_stop("tsubo_ok");
  // The three resting replays brought the total to 6, and the jump to "tsubo_ok" must add nothing,
  // so these two read 7 and 8.
  for (int n = 1; n <= 2; ++n) {
    replay(w, pot);
    EXPECT_EQ(pot->current_frame(), 45);
    EXPECT_EQ(w.hand_ons(), 6 + n);
  }
  EXPECT_EQ(w.var("m6"), Value(3));
  // Read last, so that it covers every frame played above, the resting ones included.
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

// With the flower already in the pot its steam hands on; a pot that cannot
// take the flower leaves the hand-on to the placeholder so the step goes on.
TEST(PotPlaceholder, WithTheFlowerThePotHandsOnNotThePlaceholder) {
  // The count is the difference over the third step alone, not the world's total.
  struct Case {
    bool pot_takes_flower;
    int placeholder_hand_ons;
  };
  for (const Case& k : {Case{true, 0}, Case{false, 1}}) {
    WorldItems w;
    if (k.pot_takes_flower)
      w.define_probe(game::pipe_cls::kPot);
    else
      w.kit.registry.add(game::pipe_cls::kPot, [] { return std::make_shared<rt::Clip>(); });
    // The flower and the chosen pot class are both in place before the placeholder is installed,
    // so every step runs under the same conditions.
    w.set("tsubo_flower", 1);
    rt::Clip* pot = w.install("p6", wc::kPotPlaceholder);
    arrive(w, pot);
    replay(w, pot);
    // The arrival and the first replay have handed on by now. Taking the total here leaves only
    // the step that ends on frame 40 in the difference.
    const int before = w.hand_ons();
    replay(w, pot);
    EXPECT_EQ(pot->current_frame(), 40);
    EXPECT_EQ(w.hand_ons() - before, k.placeholder_hand_ons) << k.pot_takes_flower;
    // The probe logs the label it is sent to; a bare Clip logs nothing. So the entry is expected
    // in just the case where the placeholder itself stays silent.
    EXPECT_EQ(w.logged("p6@flower_in"), k.pot_takes_flower);
  }
}

// ---- the pipe ------------------------------------------------------------------------

TEST(PipePlaceholder, TappedFirstTheLevelOnePieceShowsAndHandsOnOnce) {
  WorldItems w;
  // The pieces live in this world under all.t4, all.t7 and all.paip4_5, and they must exist before
  // the placeholder plays one of them.
  w.install_pipe_world();
  rt::Clip* p7 = w.install("p7", wc::kPipePlaceholder);
  arrive(w, p7);
  EXPECT_EQ(p7->current_frame(), 7);
  EXPECT_EQ(w.find("all.t4.paip01")->current_frame(), 11);
  EXPECT_EQ(w.var("paip"), Value(1));
  EXPECT_EQ(w.hand_ons(), 1);
  // The total of 1 and this line belong together: the single hand-on carries the piece's name, so
  // the placeholder added none of its own.
  EXPECT_EQ(w.count_trace("all.t4.paip01 hands on"), 1);
  EXPECT_EQ(w.var("m7"), Value(1)) << "the level-1 piece holds no marker";
  EXPECT_EQ(w.var("mochiageru"), Value(0)) << "the pipe came before the seeds";
}

// The second step by the root's state: which piece plays, where the
// placeholder waits, what it marks.
TEST(PipePlaceholder, SecondStepTable) {
  // p7_hand_ons counts the placeholder's own hand-ons during the second step only. A 0 there goes
  // with a piece that has been played.
  struct Case {
    const char* what;
    int mochiageru, tane, hobbit_in, wakka;
    int paip02_frame, p7_frame, mochiageru2, p7_hand_ons;
  };
  // In the waiting row tane is 1 while mochiageru is still 0: paip02 stays on frame 1, p7 ends on
  // 8 instead of 9 and hands on itself, and mochiageru2 becomes 1. The hobbit row ends on 117
  // instead of 11, unless wakka is 1, which gives the same result as the first row.
  const Case cases[] = {
      {"seeds came first", 1, 1, 0, 0, 11, 9, 1, 0},
      {"pipe before the seeds", 0, 0, 0, 0, 11, 9, 0, 0},
      {"seeds arrived after the pipe: wait", 0, 1, 0, 0, 1, 8, 1, 1},
      {"the hobbit sits in the pipe", 1, 1, 1, 0, 117, 17, 1, 0},
      {"the ring is closed", 1, 1, 1, 1, 11, 9, 1, 0},
  };
  for (const Case& k : cases) {
    WorldItems w;
    w.install_pipe_world();
    rt::Clip* p7 = w.install("p7", wc::kPipePlaceholder);
    arrive(w, p7);
    // Set after the arrival, so that the first step runs alike in every row and these values steer
    // the second step alone.
    w.set("mochiageru", k.mochiageru), w.set("tane", k.tane);
    w.set("hobbit_paip_in", k.hobbit_in), w.set("paip_wakka", k.wakka);
    // With the hobbit inside and the ring open, the piece has to stand in its hobbit stay before
    // the replay. In the closed-ring row it is left where it was.
    if (k.hobbit_in && !k.wakka) w.find("all.t7.paip02")->goto_and_stop("hobbit_paip_in_stay");
    // Drops the lines of the first step, which would otherwise be counted with the second.
    w.trace.clear();
    // The hobbit row stops as late as frame 117, so the ticks are set for that one.
    replay(w, p7, 140);
    EXPECT_EQ(w.find("all.t7.paip02")->current_frame(), k.paip02_frame) << k.what;
    EXPECT_EQ(p7->current_frame(), k.p7_frame) << k.what;
    EXPECT_EQ(w.var("mochiageru2"), Value(k.mochiageru2)) << k.what;
    EXPECT_EQ(w.count_trace("all.p7 hands on"), k.p7_hand_ons) << k.what;
  }
}

// Every later piece in level order; a step whose condition is unmet hands on
// and steps back, so the next replay tests it again.
TEST(PipePlaceholder, LaterPiecesComeInLevelOrderAndUnmetStepsWait) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* p7 = w.install("p7", wc::kPipePlaceholder);
  // tane is 1 before the pipe arrives, so the second step is met at the first replay. Raised only
  // after the arrival it would make that step wait, as in the table above.
  w.set("tane", 1);
  arrive(w, p7);
  replay(w, p7);
  ASSERT_EQ(w.var("paip"), Value(2));
  EXPECT_EQ(w.find("all.t4.paip01.p")->current_frame(), 2) << "the level-2 piece joins on";

  struct Step {
    const char* flag;  // set to 1 before the second try; none: met at once
    const char* piece;
    int level;
  };
  // The order of the rows is the order of the levels, and each row relies on the one before having
  // been reached: the first starts from the level 2 asserted above.
  const Step steps[] = {{"paip_hole", "all.t4.paip03", 3},
                        {nullptr, "all.paip4_5.paip4", 4},
                        {"paip5_ok", "all.paip4_5.paip5", 5},
                        {"paip6_ok", "all.t7.paip02.p6", 6}};
  // Raised before the loop, so that the flag in each row is the one condition still open when its
  // step is first tried.
  w.set("tane", 4);
  for (const Step& s : steps) {
    if (s.flag) {
      // The first try has to fail without stalling: one hand-on, level unchanged. For paip_hole
      // the level stays 2, the flag is set, and the second try below brings it to 3.
      const int before = w.hand_ons();
      replay(w, p7);
      EXPECT_EQ(w.hand_ons() - before, 1) << s.piece << " waits";
      EXPECT_EQ(w.var("paip"), Value(s.level - 1)) << s.piece;
      w.set(s.flag, 1);
    }
    const int before = w.hand_ons();
    replay(w, p7);
    EXPECT_EQ(w.var("paip"), Value(s.level)) << s.piece;
    EXPECT_EQ(w.find(s.piece)->current_frame(), 11) << s.piece;
    // The trace is not cleared in this test, so a count of 1 also shows that the failed first try
    // did not make the piece hand on.
    EXPECT_EQ(w.count_trace(std::string(s.piece) + " hands on"), 1) << s.piece;
    EXPECT_EQ(w.hand_ons() - before, 1) << s.piece;
  }
  EXPECT_EQ(w.find("all.t4.paip01.p")->current_frame(), 3) << "the level-3 piece joins on";
  EXPECT_EQ(w.var("m7"), Value(6));
  // Past level 6 the placeholder hands on by itself and stays on frame 17, so the deal never
  // stalls on a pipe that is complete.
  for (int n = 1; n <= 3; ++n) {
    const int before = w.hand_ons();
    replay(w, p7);
    EXPECT_EQ(p7->current_frame(), 17);
    EXPECT_EQ(w.hand_ons() - before, 1);
  }
  EXPECT_EQ(w.var("m7"), Value(6)) << "no level above the maximum";
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

// ---- the hobbit ----------------------------------------------------------------------

TEST(HobbitPlaceholder, ItsArrivalPlaysTheWorldFromOn) {
  WorldItems w;
  // The label is looked up first because its result is dereferenced below.
  ASSERT_TRUE(w.world->resolve("on"));
  rt::Clip* p9 = w.install("p9", wc::kHobbitPlaceholder);
  p9->goto_and_play("on");
  // Stops ticking as soon as p9 reaches its resting frame, so the world is examined at that moment
  // and not some ticks later.
  ASSERT_TRUE(w.kit.until([&] { return p9->current_frame() == 7; }, 20));
  EXPECT_FALSE(p9->is_playing());
  // At least, not equal: the world may have played on from "on" during the ticks until p9 came to
  // rest.
  EXPECT_GE(w.world->current_frame(), *w.world->resolve("on"));
  EXPECT_EQ(w.hand_ons(), 0) << "the world's own frames hand on";
}

// ---- the ball ------------------------------------------------------------------------

TEST(BallPlaceholder, DecidesOnceOnArrivalByThePipe) {
  struct Case {
    int paip;
    bool into_pipe;
  };
  // The values lie on both sides of the limit: 1 is the last level at which the ball misses the
  // pipe, 2 the first at which it goes in.
  for (const Case& k : {Case{0, false}, Case{1, false}, Case{2, true}, Case{6, true}}) {
    WorldItems w;
    w.install_pipe_world();
    rt::Clip* p3 = w.install("p3", wc::kBallPlaceholder);
    // Has to be set before the arrival, since that is when the choice is made.
    w.set("paip", k.paip);
    arrive(w, p3, 80);
    EXPECT_EQ(p3->current_frame(), 7);
    EXPECT_EQ(w.hand_ons(), 1) << k.paip;
    EXPECT_EQ(w.var("ball_ok"), Value(k.into_pipe ? 1 : 0)) << k.paip;
    EXPECT_EQ(w.var("m3"), Value(k.into_pipe ? 1 : 0)) << k.paip;
    // One of the two clips plays and the other stays on frame 1. A falling ball ends on 70, which
    // is why 80 ticks are given.
    EXPECT_EQ(w.find("all.ball_rakka")->current_frame(), k.into_pipe ? 1 : 70) << k.paip;
    EXPECT_EQ(w.find("all.t7.paip02.ball")->current_frame(), k.into_pipe ? 11 : 1) << k.paip;

    // The pipe changes afterwards: the ball does not decide again.
    w.set("paip", k.into_pipe ? 0 : 3);
    // paip now lies on the other side of the limit (2 became 0, 1 became 3). A second decision
    // would move the clip that has stayed on frame 1, which the checks after the loop would show.
    for (int n = 1; n <= 2; ++n) {
      replay(w, p3, 80);
      EXPECT_EQ(p3->current_frame(), 8);
      EXPECT_EQ(w.hand_ons(), 1 + n);
    }
    EXPECT_EQ(w.find("all.ball_rakka")->current_frame(), k.into_pipe ? 1 : 70);
    EXPECT_EQ(w.find("all.t7.paip02.ball")->current_frame(), k.into_pipe ? 11 : 1);
  }
}

// Played without a placeholder, so every hand-on counted here is the falling clip's own. One tick
// is one frame: 59 ticks lead from 11 to 70. The last ten ticks show that resting on 70 does not
// hand on again.
TEST(FallingBall, LosesTheBallAtElevenAndHandsOnAtSeventy) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* fall = w.find("all.ball_rakka");
  fall->goto_and_play("on");
  w.ticks(9);
  EXPECT_EQ(fall->current_frame(), 11);
  EXPECT_EQ(w.var("m3"), Value(0));
  EXPECT_EQ(w.hand_ons(), 0);
  w.ticks(59);
  EXPECT_EQ(fall->current_frame(), 70);
  EXPECT_EQ(w.hand_ons(), 1);
  w.ticks(10);
  EXPECT_EQ(w.hand_ons(), 1);
}

// ---- the seeds -----------------------------------------------------------------------

namespace {

// The numbers have gaps: there is no t12, and the o seeds are 1, 2 and 6 only. A walk down the
// numbers therefore meets some that have no clip and must pass over them.
const std::vector<std::string> kSeeds = {"t1", "t2",  "t3",  "t4", "t5", "t6", "t7", "t8",
                                         "t9", "t10", "t11", "s1", "s2", "s3", "s4", "s5",
                                         "s6", "s7",  "s8",  "s9", "o1", "o2", "o6"};

// Each seed is a probe, so what it is told appears in w.log under its own name. The placeholder
// goes in last, when all the seeds are there to be found.
rt::Clip* seed_world(WorldItems& w) {
  for (const std::string& s : kSeeds) w.install(s, "probe");
  return w.install("p5", wc::kSeedPlaceholder);
}

}  // namespace

// The walk starts one above the highest t seed, so the counter reads 12 again at the end label,
// ready for the next level. Without that reset the next walk would not start from the top.
TEST(SeedPlaceholder, FirstLevelWakesEverySeedOnceAndHandsOnOnce) {
  WorldItems w;
  rt::Clip* p5 = seed_world(w);
  for (const std::string& s : kSeeds) EXPECT_TRUE(w.logged(s + "@stay")) << s;
  arrive(w, p5, 20);
  EXPECT_EQ(p5->current_label(), "lv1end");
  EXPECT_EQ(p5->get("t"), Value(12)) << "the end label resets the counters";
  EXPECT_EQ(w.hand_ons(), 1);
  EXPECT_EQ(w.var("tane"), Value(1));
  for (const std::string& s : kSeeds) EXPECT_EQ(w.count_log(s + "@on"), 1) << s;
  // Highest first: the first pass finds no t12 and wakes s9 and o6.
  auto at = [&](const std::string& e) { return std::find(w.log.begin(), w.log.end(), e); };
  // at() gives end() for a missing entry, but the counts above have already shown each one to be
  // there, so these compare real positions. s9 goes in the first pass and t11 only in the second.
  EXPECT_LT(at("s9@on"), at("t11@on"));
  EXPECT_LT(at("t11@on"), at("t10@on"));
  EXPECT_LT(at("o6@on"), at("o2@on"));
}

// The two variables hold down different sets. With mochiageru2 alone 5 of the 23 seeds stay down
// and 18 wake; with mochiageru alone 9 stay down and 14 wake. The step still hands on exactly
// once.
TEST(SeedPlaceholder, ThePipeBeforeTheSeedsKeepsTheLowSeedsDown) {
  struct Case {
    int mochiageru, mochiageru2;
    std::vector<std::string> never;
  };
  const Case cases[] = {
      {0, 1, {"t1", "t2", "t3", "t4", "t5"}},
      {1, 0, {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "s1", "s2"}},
  };
  for (const Case& k : cases) {
    WorldItems w;
    rt::Clip* p5 = seed_world(w);
    w.set("mochiageru", k.mochiageru), w.set("mochiageru2", k.mochiageru2);
    arrive(w, p5, 20);
    for (const std::string& s : kSeeds) {
      const bool kept_down = std::find(k.never.begin(), k.never.end(), s) != k.never.end();
      EXPECT_EQ(w.count_log(s + "@on"), kept_down ? 0 : 1) << s;
    }
    EXPECT_EQ(w.hand_ons(), 1);
  }
}

TEST(SeedPlaceholder, LevelTwoWaitsForTheWaterfallThenLevelsWalkFewerKinds) {
  WorldItems w;
  rt::Clip* p5 = seed_world(w);
  arrive(w, p5, 20);
  // Set after the first level, which does not need it; only the step to level 2 is held up.
  w.set("taki", 0);
  for (int n = 1; n <= 3; ++n) {
    w.log.clear();
    replay(w, p5);
    EXPECT_EQ(p5->current_frame(), 16);
    // The 1 is the arrival's own hand-on. Each waiting replay adds one and leaves m5 at 1, so the
    // step can be tried any number of times.
    EXPECT_EQ(w.hand_ons(), 1 + n);
    EXPECT_TRUE(w.log.empty()) << "no seed wakes while the seeds wait";
  }
  EXPECT_EQ(w.var("m5"), Value(1));

  w.set("taki", 1);
  // s and o tell whether the level still plays those kinds. The t seeds are played at every level
  // and need no column.
  struct Level {
    const char* end;
    bool s, o;
  };
  const Level levels[] = {{"lv2end", true, true},   {"lv3end", true, true},
                          {"lv4end", true, true},   {"lv5end", false, true},
                          {"lv6end", false, false}, {"lv7end", false, false}};
  int level = 2;
  for (const Level& lv : levels) {
    w.log.clear();
    const int before = w.hand_ons();
    replay(w, p5);
    EXPECT_EQ(p5->current_label(), lv.end);
    EXPECT_EQ(w.hand_ons() - before, 1) << lv.end;
    // GoogleTest evaluates each argument once, so level++ moves on by one per round: 2 at lv2end
    // up to 7 at lv7end.
    EXPECT_EQ(w.var("m5"), Value(level++)) << lv.end;
    // The highest seed of each kind stands for its kind here.
    EXPECT_EQ(w.count_log("t11:played"), 1) << lv.end;
    EXPECT_EQ(w.count_log("s9:played"), lv.s ? 1 : 0) << lv.end;
    EXPECT_EQ(w.count_log("o6:played"), lv.o ? 1 : 0) << lv.end;
  }
  for (int n = 1; n <= 2; ++n) {
    const int before = w.hand_ons();
    replay(w, p5);
    EXPECT_EQ(p5->current_frame(), 48);
    EXPECT_EQ(w.hand_ons() - before, 1);
  }
  EXPECT_EQ(w.var("m5"), Value(7));
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

// ---- the sea and the water source ----------------------------------------------------

TEST(SeaPlaceholder, BringsTheSourceIntoViewThenRests) {
  WorldItems w;
  // Installed before the sea placeholder, whose arrival moves it from its resting frame 2 to 12.
  rt::Clip* source = w.install("suigen", wc::kWaterSource);
  EXPECT_EQ(source->current_frame(), 2);
  rt::Clip* p2 = w.install("p2", wc::kSeaPlaceholder);
  arrive(w, p2);
  EXPECT_EQ(w.var("suigen"), Value(1));
  EXPECT_EQ(source->current_frame(), 12);
  EXPECT_EQ(w.var("m2"), Value(2));
  EXPECT_EQ(p2->current_frame(), 23);
  EXPECT_EQ(w.hand_ons(), 1);
  // Five ticks are enough, as the placeholder only hands on and stays on frame 23.
  replay(w, p2, 5);
  EXPECT_EQ(w.hand_ons(), 2);
  EXPECT_EQ(p2->current_frame(), 23);
}

TEST(WaterSource, GoldStartsTheSweepAndTheDroughtHandsOn) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* source = w.install("suigen", wc::kWaterSource);
  // Starts at 1 so that the drought's change to 0 can be seen.
  w.set("suigen", 1);
  source->goto_and_play("gold");
  w.ticks(25);
  EXPECT_EQ(source->current_frame(), 31);
  EXPECT_TRUE(w.logged("gold@on"));
  // The gold stretch ends without a hand-on; the total rises only when the drought has run to
  // frame 59.
  EXPECT_EQ(w.hand_ons(), 0);
  source->goto_and_play("kanbatsu");
  w.ticks(35);
  EXPECT_EQ(source->current_frame(), 59);
  EXPECT_EQ(w.var("suigen"), Value(0));
  EXPECT_EQ(w.hand_ons(), 1);
}

// ---- the bone ------------------------------------------------------------------------

TEST(BonePlaceholder, StagesThenCrumblingOrRestForGood) {
  // hand_ons is 0 wherever the bone clip is told something and 1 wherever it is not: the
  // placeholder hands on only when nothing else carries the step.
  struct Case {
    const char* what;
    int hone, rakka, ikikaeri;
    const char* bone_log;  // what the bone clip is told, or none
    int frame, hand_ons;
  };
  // The last three rows all have hone at 3 and end on frame 9. Fallen and not revived sends the
  // bone to "gaikotsu"; either of the other two states leaves it alone.
  const Case cases[] = {
      {"a stage", 0, 0, 0, "p1:played", 7, 0},
      {"the third stage", 2, 1, 0, "p1:played", 7, 0},
      {"three stages, not fallen", 3, 0, 0, nullptr, 9, 1},
      {"three stages, fallen", 3, 1, 0, "p1@gaikotsu", 9, 0},
      {"three stages, revived", 3, 1, 1, nullptr, 9, 1},
  };
  for (const Case& k : cases) {
    WorldItems w;
    w.install_pipe_world();
    w.set("hone", k.hone), w.set("hone_rakka", k.rakka), w.set("ikikaeri", k.ikikaeri);
    rt::Clip* p1 = w.install("p1", wc::kBonePlaceholder);
    arrive(w, p1);
    EXPECT_EQ(p1->current_frame(), k.frame) << k.what;
    EXPECT_EQ(w.hand_ons(), k.hand_ons) << k.what;
    // With no expected entry neither message may appear, so a wrong one fails as well as a missing
    // one.
    EXPECT_EQ(w.logged("p1:played") || w.logged("p1@gaikotsu"), k.bone_log != nullptr) << k.what;
    if (k.bone_log) {
      EXPECT_TRUE(w.logged(k.bone_log)) << k.what;
    }

    // From frame 9 on every replay only hands on; below it the bone is asked again.
    w.log.clear();
    const int before = w.hand_ons();
    replay(w, p1);
    if (k.frame == 9) {
      EXPECT_EQ(w.hand_ons() - before, 1) << k.what;
      EXPECT_TRUE(w.log.empty()) << k.what;
    } else {
      EXPECT_TRUE(w.logged("p1:played")) << k.what;
    }
  }
}

// ---- a clip that would carry the step on is missing -----------------------------------

// The step is handed on by the placeholder itself, so the deal goes on.
TEST(Placeholders, AStepWhoseClipIsMissingHandsOnAtOnce) {
  struct Case {
    const char* item;
    const char* cls;
    const char* missing;
  };
  const Case cases[] = {{"p7", wc::kPipePlaceholder, "t4"},
                        {"p3", wc::kBallPlaceholder, "ball_rakka"},
                        {"p1", wc::kBonePlaceholder, "hone"}};
  for (const Case& k : cases) {
    WorldItems w;
    // Every child of the missing name is destroyed before the item goes in. For the pipe that is
    // t4, the parent of its first piece, so the piece disappears with it.
    w.install_pipe_world();
    while (rt::Clip* c = w.world->child(k.missing).get()) c->destroy();
    rt::Clip* item = w.install(k.item, k.cls);
    arrive(w, item);
    EXPECT_EQ(w.count_trace(std::string("all.") + k.item + " hands on"), 1) << k.item;
    // Shows that the step took the missing-clip path, and took it once, rather than handing on for
    // some other reason.
    EXPECT_EQ(w.count_trace("finds no clip"), 1) << k.item;
  }
}
