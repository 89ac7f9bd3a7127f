// The pipe, the ring, the kick chain, the spring and the ball through real
// frames, with recording stand-ins for the seeds, the bone and the title word.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/pipe_markers.h"
#include "world/world.h"
#include "world_items_kit.h"

using rt::Value;
using testkit::WorldItems;
namespace pc = game::pipe_cls;
namespace wc = game::world_cls;

namespace {

// Sends the clip to "on" and lets the world run. The default 15 ticks are enough for a pipe piece
// to come to rest on frame 11; the spring's longer arrival is given 100 by its callers.
void arrive(WorldItems& w, const std::string& path, int ticks = 15) {
  w.find(path)->goto_and_play("on");
  w.ticks(ticks);
}

}  // namespace

// ---- the labels other clips send ------------------------------------------------------

TEST(PipeWorldLabels, EveryLabelThatOtherClipsUseExists) {
  // A label listed here is one that another clip jumps to by name, so renaming it in a clip means
  // changing its senders and this table together.
  struct Contract {
    const char* cls;
    std::vector<const char*> labels;
  };
  const Contract contracts[] = {
      {pc::kPipeLv1, {"on"}},
      {pc::kPipeLv2,
       {"on", "kick", "hobbit_paip_in1", "hobbit_paip_in2", "hobbit_paip_in_stay", "toziru",
        "hobbit", "kick_wakka"}},
      {pc::kPipeLv2Inner, {"hiraku", "toziru"}},
      {pc::kPipeLv3, {"on"}},
      {pc::kPipeLv4, {"on"}},
      {pc::kPipeLv4Ball, {"on", "stay"}},
      {pc::kPipeLv5, {"on", "ball", "stay"}},
      {pc::kPipeLv6, {"on"}},
      {pc::kPipeLv7, {"dame"}},
      {pc::kRingBall, {"go", "tomaru", "stay"}},
      {pc::kRingHobbit, {"go", "stay"}},
      {pc::kPipeBall, {"on", "non", "on_stay"}},
      {pc::kSpringChain, {"on", "kinoko", "boyon", "stay", "supo"}},
      {wc::kPipeHolder, {"bane", "non", "no_spring"}},
      {wc::kSpring, {"stay", "on", "d1", "kinoko", "d0", "huttobu"}},
      {wc::kFallingBall, {"stay", "on"}},
      {wc::kWaterSource, {"gold", "kanbatsu"}},
      {wc::kPotPlaceholder, {"stay", "on", "tsubo_ok"}},
      {wc::kPipePlaceholder, {"stay", "on", "owari"}},
      {wc::kSeedPlaceholder, {"stay", "on", "lv2", "lv7", "lv1end", "lv7end"}},
  };
  // A bare registry is enough, because labels are resolved on a freshly made clip without a stage
  // or any ticks.
  rt::ClipRegistry registry;
  game::register_placeholder_and_pipe_clips(registry);
  for (const Contract& k : contracts) {
    auto clip = registry.make(k.cls);
    ASSERT_TRUE(clip) << k.cls;
    for (const char* label : k.labels) EXPECT_TRUE(clip->resolve(label)) << k.cls << " " << label;
  }
  // The spring's labels stand in the order its arrivals rely on.
  auto spring = registry.make(wc::kSpring);
  // Starting from 0 and demanding a strict increase also rules out two labels on the same frame.
  int last = 0;
  for (const char* label : {"stay", "on", "d1", "kinoko", "d0", "huttobu"}) {
    EXPECT_GT(*spring->resolve(label), last) << label;
    last = *spring->resolve(label);
  }
}

// ---- the level pieces ------------------------------------------------------------------

TEST(PipePieces, EachPieceSetsItsLevelAndHandsOnOnce) {
  struct Piece {
    const char* path;
    int level;
    int m7_after;
  };
  // All six pieces arrive in one world, in level order, because m7 adds up: it reads 1 after the
  // first piece and 6 after the last. Reordering the rows would break the m7_after column.
  const Piece pieces[] = {{"all.t4.paip01", 1, 1},     {"all.t7.paip02", 2, 2},
                          {"all.t4.paip03", 3, 3},     {"all.paip4_5.paip4", 4, 4},
                          {"all.paip4_5.paip5", 5, 5}, {"all.t7.paip02.p6", 6, 6}};
  WorldItems w;
  w.install_pipe_world();
  for (const Piece& p : pieces) {
    // The hand-on counter runs on across the pieces, so each one is judged by the difference it
    // makes.
    const int before = w.hand_ons();
    ASSERT_EQ(w.find(p.path)->current_frame(), 1) << p.path << " waits on frame 1";
    arrive(w, p.path);
    EXPECT_EQ(w.var("paip"), Value(p.level)) << p.path;
    EXPECT_EQ(w.find(p.path)->current_frame(), 11) << p.path;
    EXPECT_FALSE(w.find(p.path)->is_playing()) << p.path;
    EXPECT_EQ(w.hand_ons() - before, 1) << p.path;
    EXPECT_EQ(w.count_trace(std::string(p.path) + " hands on"), 1) << p.path;
    EXPECT_EQ(w.var("m7"), Value(p.m7_after)) << p.path;
  }
  EXPECT_EQ(w.find("all.t4.paip01.p")->current_frame(), 3) << "levels 2 and 3 joined on";
  EXPECT_EQ(w.var("max_i"), Value(1)) << "the level-6 piece counts the pipe at its maximum";
  EXPECT_EQ(w.find("all.t7.paip02.p2")->current_frame(), 2) << "and advances the inner part";
  // The sixth piece leaves m7 at the number 6; it turns into the word MAX only when the world's
  // check runs, so the test calls it by hand.
  rt::as<game::NormalWorld>(w.world)->max_check();
  EXPECT_EQ(w.var("m7"), Value("MAX"));
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

TEST(PipePieces, NoPipeMarkerStandsInTheLevelOnePiece) {
  for (const game::MarkerSpan& m : game::marker_spans())
    EXPECT_FALSE(std::string(m.clip) == pc::kPipeLv1) << m.name;
  // Five markers of the pipe, one per piece after the first: 1 + 5 = its maximum 6.
  int pipe_markers = 0;
  // Entries flagged as medal can share the name m7 and are left out of the pipe's own count.
  for (const game::MarkerSpan& m : game::marker_spans())
    pipe_markers += std::string(m.name) == "m7" && !m.medal;
  EXPECT_EQ(pipe_markers, 5);
}

// ---- the kick chain --------------------------------------------------------------------

TEST(KickChain, TheFirstKickLeavesTheHeadAloneALaterOneBringsItBack) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* pipe = w.find("all.t7.paip02");
  // The ball is put at rest in the pipe first, so that finding it on "non" after the kick shows
  // that the kick moved it.
  w.find("all.t7.paip02.ball")->goto_and_stop("on_stay");
  pipe->goto_and_play("kick");
  w.ticks(12);
  EXPECT_TRUE(w.logged("t7@ball_start"));
  EXPECT_TRUE(w.logged("t4@ball_start"));
  EXPECT_EQ(w.find("all.t7.paip02.ball")->current_label(), "non") << "the ball is shot out";
  EXPECT_FALSE(w.logged("kubi@kaeru"));
  EXPECT_EQ(w.var("kick_first"), Value(1));
  EXPECT_EQ(pipe->current_frame(), 58);
  EXPECT_FALSE(pipe->is_playing());

  // kick_first goes from 1 to 2 here. The log is not cleared in between, but the first kick was
  // shown to send no kubi@kaeru, so the single entry counted below belongs to this second one.
  pipe->goto_and_play("kick");  // the curtain's restart
  w.ticks(12);
  EXPECT_EQ(w.count_log("kubi@kaeru"), 1);
  EXPECT_EQ(w.var("kick_first"), Value(2));
}

// Where the spring stands decides what the ball does at the holder's frame 8;
// every way ends the deal once.
TEST(KickChain, TheSpringDecidesTheBallsWay) {
  // dodai says whether the spring has its pedestal and m8 how far it has grown, 2 being its
  // maximum. Both are needed for a bounce: with dodai 0 even m8 at 2 loses the ball, and with
  // dodai 1 an m8 of 1 keeps it, leaving the holder on frame 50 instead of 134.
  struct Case {
    const char* what;
    int dodai, m8;
    int holder_frame;  // where the holder stands at the end
    bool title_word;   // the last ball reaches the title word
    int m3;
  };
  const Case cases[] = {
      {"spring on the ground: the ball is lost", 0, 2, 134, false, 0},
      {"spring on the pedestal at level 1: it swallows the ball", 1, 1, 50, false, 1},
      {"spring at its maximum: the ball bounces on to the title word", 1, 2, 134, true, 1},
  };
  for (const Case& k : cases) {
    WorldItems w;
    w.install_pipe_world();
    // dodai has to be set before the spring arrives, since the arrival picks its branch by it. m8
    // has to be set afterwards, because the arrival writes m8 itself. Clearing the log then keeps
    // the arrival's messages out of the counts.
    w.set("dodai", k.dodai);
    arrive(w, "all.p8", 100);
    w.set("m8", k.m8);
    w.log.clear();
    // The chain is started from its real beginning, the first level-4 ball, which sets the holder
    // going; 200 ticks cover the longest way, to frame 134.
    w.find("all.paip4_5.paip4.ball1")->goto_and_play("on");
    w.ticks(200);
    rt::Clip* holder = w.find("all.paip4_5");
    EXPECT_EQ(holder->current_frame(), k.holder_frame) << k.what;
    EXPECT_FALSE(holder->is_playing()) << k.what;
    EXPECT_EQ(w.count_log("panel@finish"), 1) << k.what;
    EXPECT_EQ(w.count_log("quorrel@go"), k.title_word ? 1 : 0) << k.what;
    EXPECT_EQ(w.var("m3"), Value(k.m3)) << k.what;
    const bool bounced = k.title_word;
    // After a bounce all three chains have played out and are back on "stay". When the ball is
    // swallowed, b3 alone is on "supo", the label that ends the deal in place of the holder's
    // later frames.
    for (const char* chain : {"b1", "b2", "b3"})
      EXPECT_EQ(w.find(std::string("all.p8.") + chain)->current_label(),
                bounced ? "stay" : (k.dodai && chain == std::string("b3") ? "supo" : ""))
          << k.what << " " << chain;
    EXPECT_EQ(w.kit.stage->table_faults, 0) << k.what;
  }
}

// While the secret mode is shown the chain halts where the last ball would
// leave; the curtain restarts it from the kick on the way back.
TEST(KickChain, HaltsAtTheLastBallWhileTheSecretModeIsShown) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* holder = w.find("all.paip4_5");
  // The holder is started directly at "bane", and the mode is switched before the first tick, so
  // the whole run happens under the secret mode. It halts on 49, one frame short of where a
  // swallowed ball leaves it, and no finish is sent.
  holder->goto_and_play("bane");
  w.root().mode_i = "himitsu";
  w.ticks(150);
  EXPECT_EQ(holder->current_frame(), 49);
  EXPECT_FALSE(holder->is_playing());
  EXPECT_EQ(w.count_log("panel@finish"), 0);
}

TEST(KickChain, OnlyTheFirstLevelFourBallStartsTheSpringsAndOnlyInNormalMode) {
  struct Case {
    const char* ball;
    const char* mode;
    bool starts;
  };
  // Each of the two refusing cases differs from the starting one in a single condition, the ball
  // or the mode. The ball plays through to frame 24 in all three; only the holder leaving frame 1
  // tells them apart.
  for (const Case& k : {Case{"ball1", "tsuujou", true}, Case{"ball2", "tsuujou", false},
                        Case{"ball1", "himitsu", false}}) {
    WorldItems w;
    w.install_pipe_world();
    w.root().mode_i = k.mode;
    w.find(std::string("all.paip4_5.paip4.") + k.ball)->goto_and_play("on");
    w.ticks(30);
    EXPECT_EQ(w.find(std::string("all.paip4_5.paip4.") + k.ball)->current_frame(), 24);
    EXPECT_EQ(w.find("all.paip4_5")->current_frame() > 1, k.starts) << k.ball << " " << k.mode;
  }
}

TEST(KickChain, TheLastBallHooksIntoItsPipeOnceAndReachesTheTitleWord) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* paip5 = w.find("all.paip4_5.paip5");
  ASSERT_EQ(paip5->get("b_frame"), Value(6));
  // The first shot moves b_frame from 6 to 7 and the second must leave it at 7, since hooking in
  // again would push it further. The title word is still reached by both shots, so its count
  // equals the shot number.
  for (int shot = 1; shot <= 2; ++shot) {
    paip5->goto_and_stop("ball");
    w.ticks(40);
    EXPECT_EQ(paip5->get("b_frame"), Value(7));
    EXPECT_EQ(paip5->current_frame(), 13);
    EXPECT_EQ(w.count_log("quorrel@go"), shot);
    // What the curtain does on its way back.
    paip5->goto_and_stop("stay");
    w.find("all.quorrel")->goto_and_stop(1);
  }
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

// ---- the hobbit in the pipe and the ring -----------------------------------------------

TEST(PipeRing, TheHobbitSittingInThePipeClosesItsTurnOnce) {
  for (const char* way : {"hobbit_paip_in1", "hobbit_paip_in2"}) {
    WorldItems w;
    w.install_pipe_world();
    // quorrel_chu at 1 marks a step as open. Sitting down must close it, which shows as one more
    // end and the variable back at 0. The end count is read beforehand because only its growth
    // matters.
    w.set("quorrel_chu", 1);
    const Value ends = w.ends();
    const int world_frame = w.world->current_frame();
    w.find("all.t7.paip02")->goto_and_play(way);
    w.ticks(60);
    EXPECT_EQ(w.find("all.t7.paip02")->current_label(), "hobbit_paip_in_stay") << way;
    EXPECT_EQ(w.ends(), ends + Value(1)) << way;
    EXPECT_EQ(w.count_trace("the hobbit sits in the pipe: end"), 1) << way;
    EXPECT_EQ(w.var("quorrel_chu"), Value(0)) << way;
    EXPECT_EQ(w.world->current_frame(), world_frame) << "the world is not stepped back";
  }
}

TEST(PipeRing, TheShutPipeClosesItsStepUnlessItIsClosedAlready) {
  // step_open is also the expected number of ends. With 1 the shutting adds one end and drops
  // none; with 0 the count stays put and the trace holds one "end dropped", so a step is not
  // closed twice.
  for (int step_open : {1, 0}) {
    WorldItems w;
    w.install_pipe_world();
    rt::Clip* pipe = w.find("all.t7.paip02");
    pipe->goto_and_stop("hobbit_paip_in_stay");
    // Set after the jump to the sitting pose, so that the shutting below finds exactly this value.
    w.set("quorrel_chu", step_open);
    const Value ends = w.ends();
    pipe->goto_and_play("toziru");
    w.ticks(30);
    EXPECT_EQ(pipe->current_frame(), 117);
    EXPECT_FALSE(pipe->is_playing());
    EXPECT_EQ(w.ends(), ends + Value(step_open)) << step_open;
    EXPECT_EQ(w.count_trace("end dropped"), 1 - step_open) << step_open;
  }
}

TEST(PipeRing, TheBuildingClosesTheRingAndHandsOn) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* pipe = w.find("all.t7.paip02");
  // The jump to "hobbit" builds the ring: within 40 ticks the pipe rests on 154, the level-1 piece
  // is hidden, and shoki is 1, the state from which the ring's first deal starts.
  pipe->goto_and_play("hobbit");
  w.ticks(40);
  EXPECT_EQ(pipe->current_frame(), 154);
  EXPECT_EQ(w.var("paip_wakka"), Value(1));
  EXPECT_EQ(pipe->get("shoki"), Value(1));
  EXPECT_FALSE(w.find("all.t4.paip01")->visible());
  EXPECT_EQ(w.hand_ons(), 1);
}

// The ball makes exactly three laps, then the hobbit, lap after lap; the deal
// is finished once, at the end of the hobbit's first lap, and the ring runs on.
TEST(PipeRing, ThreeLapsOfTheBallAndOneFinish) {
  WorldItems w;
  w.install_pipe_world();
  rt::Clip* pipe = w.find("all.t7.paip02");
  // The ring has to be built before it can be kicked. That leaves shoki at 1, and the finished
  // deal below is seen by its return to 0.
  pipe->goto_and_play("hobbit");
  w.ticks(40);
  pipe->goto_and_play("kick_wakka");

  int laps_before_stop = 0, lap_starts = 0, finish_tick = -1;
  bool ball_stopped = false;
  // The world advances one tick at a time so that no pass over frame 2, which marks the start of a
  // lap, is missed. Larger steps would undercount the laps.
  for (int tick = 0; tick < 1500; ++tick) {
    w.ticks(1);
    rt::Clip* ball = w.find("all.t7.paip02.ball_guruguru");
    ASSERT_TRUE(ball);
    // ball_stopped latches at the first "tomaru" and is not reset. Laps before it are counted in
    // both totals and later ones only in lap_starts, so 3 against more than 3 shows that the ball
    // stopped after three laps and was set going again.
    if (ball->current_frame() == 2) {
      ++lap_starts;
      if (!ball_stopped) ++laps_before_stop;
    }
    if (ball->current_label() == "tomaru") ball_stopped = true;
    if (finish_tick < 0 && w.logged("panel@finish")) finish_tick = tick;
  }
  EXPECT_EQ(laps_before_stop, 3);
  EXPECT_GT(lap_starts, 3) << "the ring starts again after the deal";
  EXPECT_EQ(w.count_log("panel@finish"), 1);
  // finish_tick stays at -1 if no finish is logged, so this also fails when the deal is not ended.
  EXPECT_GT(finish_tick, 0);
  EXPECT_EQ(pipe->get("shoki"), Value(0));
  EXPECT_EQ(w.kit.stage->table_faults, 0);
}

// ---- the level-7 pipe ------------------------------------------------------------------

// Each branch plays the container once: the shot at 26, "dame" at 51.
TEST(Lv7Pipe, ShootsAtTheMonsterOnlyAfterARevivalOfTwoStagesOrMore) {
  // ikikaeri and hone together choose the branch. Without a revival (0, 3) or with a single stage
  // (1, 1) the pipe goes through "dame" and rests on 72. A revival with hone 2 sends
  // kubi_nashi@bound, one with 3 sends kubi@ball, and both rest on 26.
  struct Case {
    int ikikaeri, hone;
    const char* sends;  // what the pipe plays on the seed t7
    int rests_at;
  };
  const Case cases[] = {{0, 3, "kubi_nashi@ball", 72},
                        {1, 1, "kubi_nashi@ball", 72},
                        {1, 2, "kubi_nashi@bound", 26},
                        {1, 3, "kubi@ball", 26}};
  for (const Case& k : cases) {
    WorldItems w;
    w.install_pipe_world();
    // A probe holder wraps the pipe and logs when it is played, so the test can count how often
    // the pipe resumes its container.
    w.define_probe("probe_cannon_holder", {{"lv7", pc::kPipeLv7, 1, 1, {}}});
    w.set("ikikaeri", k.ikikaeri), w.set("hone", k.hone);
    rt::Clip* holder = w.install("cannon_holder", "probe_cannon_holder");
    rt::Clip* pipe = holder->child("lv7").get();
    w.ticks(130);
    EXPECT_EQ(w.count_log("cannon_holder:played"), 1) << k.ikikaeri << k.hone;
    EXPECT_EQ(pipe->current_frame(), k.rests_at) << k.ikikaeri << k.hone;
    EXPECT_FALSE(pipe->is_playing());
    EXPECT_EQ(w.count_log(k.sends), 1) << k.sends;
    // Adding up all three messages catches a branch that sends its own shot and then runs on into
    // another; the check above would pass in that case.
    const int shots = w.count_log("kubi@ball") + w.count_log("kubi_nashi@ball") +
                      w.count_log("kubi_nashi@bound");
    EXPECT_EQ(shots, 1) << "one way into the monster " << k.ikikaeri << k.hone;
  }
}

// ---- the spring ------------------------------------------------------------------------

TEST(Spring, BeforeThePedestalsItStandsOnTheGround) {
  WorldItems w;
  w.install_pipe_world();
  // With dodai 0 the arrival takes the ground branch: bane becomes 2, bane_ok stays 0 and the
  // spring rests on 78.
  w.set("dodai", 0);
  arrive(w, "all.p8", 100);
  rt::Clip* spring = w.find("all.p8");
  EXPECT_EQ(w.var("bane"), Value(2));
  EXPECT_EQ(w.var("bane_ok"), Value(0));
  EXPECT_EQ(spring->current_frame(), 78);
  EXPECT_EQ(w.hand_ons(), 1);
  // Each replay must rest on 79 and hand on once, giving 2 and then 3 in all. A replay that handed
  // on twice or not at all would upset the world's turn order.
  for (int n = 1; n <= 2; ++n) {
    spring->play();
    w.ticks(10);
    EXPECT_EQ(spring->current_frame(), 79);
    EXPECT_EQ(w.hand_ons(), 1 + n);
  }
  // The flight rests on 99 and needs another play to reach 101. The two steps together add one
  // hand-on, taking the total from 3 to 4.
  spring->goto_and_play("huttobu");  // the bone's limbs kick it away
  w.ticks(10);
  EXPECT_EQ(spring->current_frame(), 99);
  spring->play();
  w.ticks(10);
  EXPECT_EQ(spring->current_frame(), 101);
  EXPECT_EQ(w.hand_ons(), 4);
}

TEST(Spring, OnThePedestalEveryLaterReplayHandsOnOnce) {
  WorldItems w;
  w.install_pipe_world();
  w.set("dodai", 1);
  arrive(w, "all.p8", 100);
  rt::Clip* spring = w.find("all.p8");
  EXPECT_EQ(w.var("bane"), Value(1));
  EXPECT_EQ(w.var("bane_ok"), Value(1));
  EXPECT_EQ(spring->current_frame(), 29);
  EXPECT_EQ(w.hand_ons(), 1);
  EXPECT_EQ(w.var("m8"), Value(1)) << "the spring reaches its maximum with its mushrooms";
  // The first rest is on 29 and the replays rest on 31, so the spring must return to the same
  // frame each time. Three rounds show that the hand-on does not depend on how often it has been
  // played: 2, 3, 4.
  for (int n = 1; n <= 3; ++n) {
    spring->play();
    w.ticks(10);
    EXPECT_EQ(spring->current_frame(), 31);
    EXPECT_EQ(w.hand_ons(), 1 + n);
  }
}

// The links fire one frame tick apart along each chain; the seventh resumes
// the spring, which counts itself at its maximum and hands the world on.
TEST(Spring, MushroomsRunAlongTheLinksAndResumeTheSpring) {
  struct Case {
    int hone;
    bool bone_taken;
  };
  // With hone at 1 the spring also sends hone@taki and the world is left stopped; with 0 nothing
  // is sent to the bone and the world plays on.
  for (const Case& k : {Case{0, false}, Case{1, true}}) {
    WorldItems w;
    w.install_pipe_world();
    w.set("dodai", 1), w.set("hone", k.hone);
    arrive(w, "all.p8", 100);
    rt::Clip* spring = w.find("all.p8");
    spring->goto_and_play("kinoko");
    // Indexed by link number, so slot 0 is unused. A link that does not fire keeps -1, which
    // cannot equal its predecessor's tick plus one and so fails the check.
    std::vector<int> sprouted_at(8, -1);
    // Stops where the spring hands the world on, before the world moves.
    for (int tick = 0; tick < 40 && spring->current_frame() != 43; ++tick) {
      w.ticks(1);
      for (int n = 1; n <= 7; ++n)
        if (sprouted_at[n] < 0 && w.find("all.p8.b1.b" + std::to_string(n))->current_frame() == 2)
          sprouted_at[n] = tick;
    }
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(sprouted_at[n], sprouted_at[n - 1] + 1) << n;
    // The other two chains are checked only at their last link, which must have fired by the time
    // the spring is resumed.
    for (const char* chain : {"all.p8.b2.b7", "all.p8.b3.b7"})
      EXPECT_EQ(w.find(chain)->current_frame(), 2) << chain;
    EXPECT_EQ(spring->current_frame(), 43);
    EXPECT_EQ(w.var("max_i"), Value(1));
    EXPECT_EQ(w.var("m8"), Value(2));
    EXPECT_EQ(w.logged("hone@taki"), k.bone_taken);
    EXPECT_EQ(w.world->is_playing(), !k.bone_taken);
    // The world is halted so that it does not run on during the ticks below, where the hand-ons
    // counted should come from the replays alone.
    w.world->stop();

    const int before = w.hand_ons();
    for (int n = 1; n <= 2; ++n) {
      spring->play();
      w.ticks(10);
      EXPECT_EQ(spring->current_frame(), 44) << "it rests after its mushrooms";
      EXPECT_EQ(w.hand_ons() - before, n);
    }
    EXPECT_EQ(w.find("all.p8.b1")->current_label(), "kinoko");
    EXPECT_EQ(w.kit.stage->table_faults, 0);
  }
}

TEST(SpringChain, OnlyTheBallDroppingInEndsTheDeal) {
  struct Case {
    const char* label;
    int finishes;
    const char* rests_at;
  };
  // "supo" is the only one of the three that sends panel@finish, and it rests where it is. "boyon"
  // plays out and returns to "stay", and "kinoko" keeps its mushrooms; a finish from either would
  // end the deal a second time.
  for (const Case& k :
       {Case{"supo", 1, "supo"}, Case{"boyon", 0, "stay"}, Case{"kinoko", 0, "kinoko"}}) {
    WorldItems w;
    w.install_pipe_world();
    w.set("dodai", 1);
    arrive(w, "all.p8", 100);
    rt::Clip* chain = w.find("all.p8.b3");
    chain->goto_and_play(k.label);
    w.ticks(60);
    EXPECT_EQ(w.count_log("panel@finish"), k.finishes) << k.label;
    EXPECT_EQ(chain->current_label(), k.rests_at) << k.label;
    EXPECT_FALSE(chain->is_playing()) << k.label;
  }
}

// ---- the ball in the pipe --------------------------------------------------------------

TEST(PipeBall, ArrivesRestsAndHandsOnOnce) {
  WorldItems w;
  w.install_pipe_world();
  // The ball's arrival takes longer than the default allows for a pipe piece, hence 20 ticks. It
  // marks itself present in ball_ok, counts its first level in m3, and must have stopped by then.
  arrive(w, "all.t7.paip02.ball", 20);
  EXPECT_EQ(w.var("ball_ok"), Value(1));
  EXPECT_EQ(w.var("m3"), Value(1));
  EXPECT_EQ(w.hand_ons(), 1);
  EXPECT_FALSE(w.find("all.t7.paip02.ball")->is_playing());
}
