// Frame entry, spans and moves of clips.

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/trace.h"
#include "support/clip_kit.h"

using rt::Clip;
using rt::ClipRef;
using testkit::ClipKit;

namespace {

// Collects trace lines for the length of a test.
struct TraceCapture {
  // The sink holds this object's address, so a capture has to stay where it was built until its
  // destructor runs. Each line is copied into a string of its own, because the view passed in need
  // not outlive the call.
  TraceCapture() {
    old = rt::set_trace_sink([this](std::string_view l) { lines.emplace_back(l); });
  }
  // Puts back the sink that was set before, so captures that nest must end in reverse order, as
  // scopes do. The body runs before the members are destroyed, so the lambda is replaced while
  // `lines` still exists.
  ~TraceCapture() { rt::set_trace_sink(std::move(old)); }
  bool has(std::string_view needle) const {
    for (auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  rt::TraceSink old;
};

// Entering frame 2 goes in three steps: the children whose span starts there are made, the
// parent's own script runs, then the children's frame 1 scripts run. So the parent can reach "a",
// and both kids already read "done" from "setup". The second "kid1 sees done" comes from "b".
TEST(FrameEntry, ParentScriptRunsBeforeFrameOneOfChildrenMadeOnThatFrame) {
  ClipKit kit;
  auto& kid = kit.define("Kid", 2);
  kid.scripts = {{1, [&](Clip& c) {
                    kit.log.push_back("kid1 sees " + c.parent()->get("setup").to_text());
                  }}};
  auto& top = kit.define("Top", 3);
  // A child entry gives name, class, first frame and last frame, with the last one included: these
  // two live on frames 2 and 3.
  top.children = {{"a", "Kid", 2, 3}, {"b", "Kid", 2, 3}};
  top.scripts = {{2, [&](Clip& c) {
                    kit.log.push_back(std::string("top2 reaches a: ") +
                                      (c.child("a") ? "yes" : "no"));
                    c.set("setup", "done");
                  }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  EXPECT_EQ(kit.log, (std::vector<std::string>{"top2 reaches a: yes", "kid1 sees done",
                                                "kid1 sees done"}));
}

// The parent's stop() arrives while the kid's frame 1 is still pending. Kid has four frames, so if
// entering frame 1 set it playing again, three ticks would take it to frame 4 instead of leaving
// it on 1.
TEST(FrameEntry, ChildStoppedByParentBeforeItsFrameOneStaysStopped) {
  ClipKit kit;
  kit.define("Kid", 4);
  auto& top = kit.define("Top", 2);
  top.children = {{"k", "Kid", 2, 2}};
  top.scripts = {{2, [](Clip& c) { c.child("k").stop(); }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  kit.ticks(3);
  EXPECT_EQ(root->child("k").current_frame(), 1);
}

// The parent jumps the kid to frame 3 while its frame 1 script is still waiting to run. The jump
// holds and the waiting script is dropped, not run late, so any setup in it is lost. That is why
// the stage counts one table fault and a line is traced.
TEST(FrameEntry, ChildMovedOffFrameOneBeforeItRanSkipsItsFrameOneAndIsReported) {
  ClipKit kit;
  TraceCapture trace;
  int frame1_runs = 0;
  auto& kid = kit.define("Kid", 4);
  kid.scripts = {{1, [&](Clip&) { ++frame1_runs; }}};
  auto& top = kit.define("Top", 2);
  top.children = {{"k", "Kid", 2, 2}};
  top.scripts = {{2, [](Clip& c) { c.child("k").goto_and_stop(3); }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  EXPECT_EQ(frame1_runs, 0);
  EXPECT_EQ(root->child("k").current_frame(), 3);
  EXPECT_EQ(kit.stage.table_faults, 1);
  EXPECT_TRUE(trace.has("before its frame 1"));
}

TEST(ChildSpans, KeptInsideTheSpanDestroyedOnLeavingFreshOnReentry) {
  ClipKit kit;
  kit.define("Kid", 5);
  auto& top = kit.define("Top", 10);
  top.children = {{"k", "Kid", 2, 5}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  // A ClipRef turns false once its clip is destroyed, so it can be tested after the span is left,
  // when a plain pointer could not be used.
  ClipRef first(root->child("k").get());
  ASSERT_TRUE(first);
  first->goto_and_stop(4);
  first->set("mark", 7);
  root->goto_and_stop(5);
  root->goto_and_stop(3);
  // The jumps 2 to 5 to 3 stay inside the span 2 to 5, so even going backwards keeps the same
  // object, with its own frame and variables.
  EXPECT_EQ(root->child("k").get(), first.get());
  EXPECT_EQ(first->current_frame(), 4);
  EXPECT_EQ(first->get("mark"), rt::Value(7));

  // Frame 6 is the first one past the span, which ends on 5 inclusive.
  root->goto_and_stop(6);
  EXPECT_FALSE(first);
  EXPECT_FALSE(root->child("k"));

  root->goto_and_stop(2);
  Clip* again = root->child("k").get();
  ASSERT_NE(again, nullptr);
  // Freshness is judged by the frame and the unset variable, not by comparing addresses, since a
  // new clip may be given the memory of the old one.
  EXPECT_EQ(again->current_frame(), 1);
  EXPECT_TRUE(again->get("mark").is_unset());
}

TEST(ChildSpans, RemovedByCodeComesBackFreshAtTheNextEntryInsideTheSpan) {
  ClipKit kit;
  kit.define("Kid", 3);
  auto& top = kit.define("Top", 10);
  top.children = {{"k", "Kid", 1, 10}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  ClipRef k(root->child("k").get());
  // No script is running here, so the clip is destroyed at once. Inside a script the destruction
  // waits for the script to return.
  root->remove_child(k.get());
  EXPECT_FALSE(k);
  EXPECT_FALSE(root->child("k"));
  // The root never left the span 1 to 10. Entering any other frame of it is enough to make the
  // missing child again.
  root->goto_and_stop(3);
  EXPECT_TRUE(root->child("k"));
}

// On frame 1 only "back" and "front" exist, and the code-made clip goes above them. On frame 2
// "middle" is due: the nearest declared sibling behind it is "back", so it goes directly in front
// of that one, not on top of the list.
TEST(ChildSpans, MadeInFrontOfTheNearestDeclaredSiblingBehind) {
  ClipKit kit;
  kit.define("Kid", 1);
  auto& top = kit.define("Top", 3);
  top.children = {{"back", "Kid", 1, 3}, {"middle", "Kid", 2, 3}, {"front", "Kid", 1, 3}};
  Clip* root = kit.root("Top");
  auto code_made = kit.make("Kid");
  root->add_child(code_made);  // on top of everything, code depth
  root->goto_and_stop(2);
  std::vector<std::string> order;
  // children() runs from the back to the front, so the expected list reads in drawing depth.
  for (auto& c : root->children()) order.push_back(c->name());
  EXPECT_EQ(order, (std::vector<std::string>{"back", "middle", "front", code_made->name()}));
}

TEST(Moves, JumpToTheCurrentFrameRunsNothingButSetsTheStateAndCountsAsAMove) {
  ClipKit kit;
  int runs = 0;
  auto& t = kit.define("Top", 5);
  t.scripts = {{3, [&](Clip&) { ++runs; }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(3);
  EXPECT_EQ(runs, 1);
  // Both jumps aim at the frame the clip is already on, so the count stays at 1, yet the second
  // one still sets the clip playing.
  root->goto_and_stop(3);
  root->goto_and_play(3);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(root->is_playing());

  // Within one tick, a same-frame jump keeps the clock from moving the clip.
  kit.stage.add_mover(root, [&] { root->goto_and_play(3); });
  kit.ticks(1);
  EXPECT_EQ(root->current_frame(), 3);
  // With the mover gone nothing claims the tick, and the clock takes the playing clip from 3 to 4.
  kit.stage.remove_mover(root);
  kit.ticks(1);
  EXPECT_EQ(root->current_frame(), 4);
}

TEST(Moves, StepsStopAtTheEndsWithoutWrapping) {
  ClipKit kit;
  kit.define("Top", 3);
  Clip* root = kit.root("Top");
  // The clip is set playing before each step, so the is_playing() checks show that a step stops
  // the clip even when it has no frame to go to.
  root->play();
  root->prev_frame();
  EXPECT_EQ(root->current_frame(), 1);
  EXPECT_FALSE(root->is_playing());
  root->goto_and_play(3);
  root->next_frame();
  EXPECT_EQ(root->current_frame(), 3);
  EXPECT_FALSE(root->is_playing());
}

// The inner jump runs frame 5's script before it returns, so "5" is logged between the two lines
// of frame 2's script, which then sees itself on frame 5. The inner stop also outlasts the outer
// goto_and_play.
TEST(Moves, ScriptJumpingItsOwnClipRunsTheTargetNestedThenGoesOn) {
  ClipKit kit;
  auto& t = kit.define("Top", 6);
  t.scripts = {{2,
                [&](Clip& c) {
                  kit.log.push_back("2 before");
                  c.goto_and_stop(5);
                  kit.log.push_back("2 after at " + std::to_string(c.current_frame()));
                }},
               {5, [&](Clip&) { kit.log.push_back("5"); }}};
  Clip* root = kit.root("Top");
  root->goto_and_play(2);
  EXPECT_EQ(kit.log, (std::vector<std::string>{"2 before", "5", "2 after at 5"}));
  EXPECT_FALSE(root->is_playing());
}

TEST(Moves, LabelsAndDigitTextsAndBadTargets) {
  ClipKit kit;
  TraceCapture trace;
  auto& t = kit.define("Top", 10);
  t.labels = {{"on", 4}, {"7", 9}};
  Clip* root = kit.root("Top");
  struct Case {
    std::string target;
    int expected;
  } cases[] = {{"on", 4}, {"3", 3}, {"7", 9}, {"nope", 9}, {"11", 9}};
  for (auto& c : cases) {
    root->goto_and_stop(std::string_view(c.target));
    EXPECT_EQ(root->current_frame(), c.expected) << c.target;
  }
  // Frames count from 1, so 0 and 11 both lie outside a ten-frame clip and move nothing.
  root->goto_and_stop(0);
  root->goto_and_stop(11);
  EXPECT_EQ(root->current_frame(), 9);
  EXPECT_TRUE(trace.has("unknown label \"nope\""));
  EXPECT_TRUE(trace.has("out of range"));
  root->goto_and_stop(5);
  // The current label is the last one at or before the frame: frame 5 still belongs to "on" from
  // frame 4, while frame 2 comes before any label and gives an empty text.
  EXPECT_EQ(root->current_label(), "on");
  root->goto_and_stop(2);
  EXPECT_EQ(root->current_label(), "");
}

TEST(Moves, NestingDeeperThan64IsRefused) {
  ClipKit kit;
  TraceCapture trace;
  int entries = 0;
  auto& t = kit.define("Top", 3);
  // Frames 2 and 3 jump to each other forever.
  t.scripts = {{2, [&](Clip& c) { ++entries, c.goto_and_stop(3); }},
               {3, [&](Clip& c) { ++entries, c.goto_and_stop(2); }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  // Each entry is counted before it jumps on, so the total follows the nesting depth. The bounds
  // leave some room around the limit instead of fixing an exact count.
  EXPECT_LE(entries, 65);
  EXPECT_GE(entries, 60);
  EXPECT_TRUE(trace.has("nested too deep"));
}

// The kid lives on Top's frames 1 to 4, and its own script sends the parent to 5. The script must
// be able to finish with a usable `c`: destroyed() is already true, further moves are ignored and
// the frame stays 2. Only after the script has returned does `seen` turn false.
TEST(Destruction, ClipDestroyedDuringItsOwnScriptFinishesItSafely) {
  ClipKit kit;
  TraceCapture trace;
  ClipRef seen;
  auto& kid = kit.define("Kid", 3);
  kid.children = {{"inner", "Kid2", 1, 3}};
  // `kid` is used again after this call, so the reference that define() returned earlier has to
  // stay valid when more classes are defined.
  kit.define("Kid2", 1);
  kid.scripts = {{2, [&](Clip& c) {
                    seen = ClipRef(&c);
                    c.parent()->goto_and_stop(5);  // leaves this clip's span
                    kit.log.push_back(std::string("destroyed ") + (c.destroyed() ? "1" : "0"));
                    c.child("inner").goto_and_play(1);  // gone: a traced no-op
                    c.goto_and_stop(3);                 // ignored
                    kit.log.push_back("frame " + std::to_string(c.current_frame()));
                  }}};
  auto& top = kit.define("Top", 6);
  top.children = {{"k", "Kid", 1, 4}};
  Clip* root = kit.root("Top");
  root->child("k").goto_and_stop(2);
  EXPECT_EQ(kit.log, (std::vector<std::string>{"destroyed 1", "frame 2"}));
  EXPECT_FALSE(seen);
  EXPECT_EQ(root->current_frame(), 5);
  EXPECT_TRUE(trace.has("on missing clip"));
}

TEST(CodeMadeClips, FrameOneRunsOnFirstAddAndMovesRunNothing) {
  ClipKit kit;
  int runs = 0;
  auto& b = kit.define("Burst", 4);
  b.scripts = {{1, [&](Clip& c) { ++runs, c.set("root_seen", c.root() != nullptr); }}};
  kit.define("Box", 1);
  Clip* root = kit.root("Box");
  auto holder = kit.make("Box");
  root->add_child(holder);
  auto burst = kit.make("Burst");
  // rfind with position 0 only matches at the start, so this checks that a clip made without a
  // name gets one beginning with "instance".
  EXPECT_EQ(burst->name().rfind("instance", 0), 0u);
  EXPECT_EQ(runs, 0);
  // The holder already hangs under the root, so the script run by this add can reach root().
  holder->add_child(burst);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(burst->get("root_seen"), rt::Value(true));
  // Adding a clip that has a parent moves it without a remove_child first, and its frame 1 does
  // not run again.
  root->add_child(burst);  // a move
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(burst->parent(), root);
}

// Removal inside a script only marks the clip, and the decision falls when the script returns: `a`
// has no parent by then and is destroyed, `b` has one again and lives on.
TEST(CodeMadeClips, RemovedClipIsDestroyedWhenTheRunningScriptReturns) {
  ClipKit kit;
  kit.define("Box", 1);
  auto& t = kit.define("Top", 3);
  ClipRef gone, kept;
  bool alive_inside = false;
  t.scripts = {{2, [&](Clip& c) {
                  // Both handles are locals of the script, so they are gone by the time the checks
                  // at the end run.
                  auto a = kit.make("Box"), b = kit.make("Box");
                  c.add_child(a), c.add_child(b);
                  gone = ClipRef(a), kept = ClipRef(b);
                  c.remove_child(a.get());
                  c.remove_child(b.get());
                  alive_inside = bool(gone);
                  c.add_child(b);  // added again before the script returns
                }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  EXPECT_TRUE(alive_inside);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept);
}

TEST(AfterScript, RunsWhenTheCurrentScriptReturnsInOrder) {
  ClipKit kit;
  auto& t = kit.define("Top", 3);
  t.scripts = {{2, [&](Clip& c) {
                  // The queued calls run first in, first out, and not before the body has ended,
                  // although they are queued ahead of "body".
                  c.after_script([&] { kit.log.push_back("after 1"); });
                  c.after_script([&] { kit.log.push_back("after 2"); });
                  kit.log.push_back("body");
                }}};
  Clip* root = kit.root("Top");
  root->goto_and_stop(2);
  EXPECT_EQ(kit.log, (std::vector<std::string>{"body", "after 1", "after 2"}));
}

TEST(Variables, TypedMembersReadAndWriteThroughTheirNames) {
  struct Typed : Clip {
    // bind() ties a name to the member itself, so set() and get() work on the field and code can
    // use the typed field directly.
    Typed() { bind("count", count), bind("flag", flag), bind("name", label); }
    uint32_t count = 0;
    bool flag = false;
    std::string label;
  };
  Typed t;
  // Values are converted to the member's type: -1 wraps modulo 2^32 to 4294967295, the text "0"
  // counts as true, and 12 becomes "12". A name that is not bound keeps the value as given.
  t.set("count", -1);
  t.set("flag", "0");
  t.set("name", 12);
  t.set("free", "x");
  EXPECT_EQ(t.count, 4294967295u);
  EXPECT_TRUE(t.flag);
  EXPECT_EQ(t.label, "12");
  EXPECT_EQ(t.get("count"), rt::Value(4294967295.0));
  EXPECT_EQ(t.get("free"), rt::Value("x"));
  EXPECT_TRUE(t.get("missing").is_unset());
}

TEST(Transforms, LocalAndGlobalPointsThroughEveryAncestorAndContentMotion) {
  ClipKit kit;
  kit.define("Box", 1);
  auto& moving = kit.define("Moving", 3);
  // Motion keys are frame, x and y. Frame 2 lies halfway between the keys on 1 and 3, so the
  // content is shifted by 10 of the 20.
  moving.motion = {{1, 0, 0}, {3, 20, 0}};
  Clip* root = kit.root("Box");
  auto outer = kit.make("Moving");
  outer->set_position(100, 50);
  outer->set_scale(2, 2);
  root->add_child(outer);
  auto inner = kit.make("Box");
  inner->set_position(10, 10);
  inner->set_rotation(90);
  outer->add_child(inner);
  outer->goto_and_stop(2);  // content moved 10 to the right, scaled by 2 outside
  // Traced from the inside out: rotating (5, 0) by 90 degrees gives (0, 5), the inner position
  // makes it (10, 15), the content motion (20, 15), the scale (40, 30) and the outer position
  // (140, 80).
  rt::Point g = inner->local_to_global({5, 0});
  EXPECT_NEAR(g.x, 100 + 2 * (10 + 10), 1e-9);
  EXPECT_NEAR(g.y, 50 + 2 * (10 + 5), 1e-9);
  rt::Point back = inner->global_to_local(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  EXPECT_EQ(inner->x(), 10);  // content motion never changes a child's own placement
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  rt::Random a(42), b(42), c(43);
  std::vector<int> hist(7, 0);
  bool differs = false;
  for (int i = 0; i < 7000; ++i) {
    uint32_t x = a.draw(7);
    // This has to come before the histogram is touched, since `x` is its index.
    ASSERT_LT(x, 7u);
    ASSERT_EQ(x, b.draw(7));
    differs |= (x != c.draw(7));
    ++hist[x];
  }
  EXPECT_TRUE(differs);
  for (int h : hist) EXPECT_GT(h, 800);  // about 1000 each
  // A range of 0 has no valid draw and gives 0 instead of dividing by it.
  EXPECT_EQ(a.draw(0), 0u);
  EXPECT_EQ(a.draw(1), 0u);
}

}  // namespace

// The clock moves every playing clip in the tree, however deep under stopped or
// one-frame clips, and none that was stopped, moved out of the tree or whose
// holder left it.
TEST(Clock, PlayingClipsAdvanceWhereverTheyHangAndOnlyWhileInTheTree) {
  ClipKit kit;
  kit.define("Box", 1);
  kit.define("Still", 4).scripts = {{1, [](Clip& c) { c.stop(); }}};
  kit.define("Spin", 50);
  Clip* root = kit.root("Box");
  auto still = kit.make("Still"), box = kit.make("Box"), spin = kit.make("Spin");
  root->add_child(still);
  still->add_child(box);
  box->add_child(spin);
  kit.ticks(3);
  // Three ticks from frame 1 give 4, although `still` is stopped and `box` has a single frame: a
  // holder's state does not hold back the clips under it.
  EXPECT_EQ(spin->current_frame(), 4);
  EXPECT_EQ(still->current_frame(), 1);
  spin->stop();
  kit.ticks(2);
  EXPECT_EQ(spin->current_frame(), 4);
  spin->play();
  kit.ticks(1);
  EXPECT_EQ(spin->current_frame(), 5);

  auto other = kit.make("Box");
  other->add_child(spin);  // out of the tree with its new holder
  kit.ticks(2);
  EXPECT_EQ(spin->current_frame(), 5);
  // `spin` was never stopped, so it goes on from frame 5 as soon as its holder is back in the
  // tree.
  root->add_child(other);
  kit.ticks(2);
  EXPECT_EQ(spin->current_frame(), 7);
  root->remove_child(other.get());
  kit.ticks(2);
  EXPECT_EQ(spin->current_frame(), 7);
  // Jumping to 2 passes by the stop() on frame 1, so the clip runs on.
  still->goto_and_play(2);
  kit.ticks(2);
  EXPECT_GE(still->current_frame(), 3);
}

namespace {

// Counts lines, so a line holding the needle twice still counts once.
size_t count_with(const std::vector<std::string>& lines, std::string_view needle) {
  return std::count_if(lines.begin(), lines.end(),
                       [needle](const std::string& l) { return l.find(needle) != l.npos; });
}

// A clip that cannot be made, a missing clip called or a label that is not there
// is met on every frame of a looping timeline but traced once per run, each clip
// and reason apart; a new run (a new sink) traces them again.
TEST(Tracing, AFaultMetOnEveryFrameIsTracedOncePerClipAndReason) {
  for (int run = 0; run < 2; ++run) {
    TraceCapture trace;
    ClipKit kit;
    auto& top = kit.define("Top", 3);
    top.children = {{"ghost", "NoSuchClass", 1, 3}, {"other_ghost", "NoSuchClass", 1, 3}};
    // The unknown label leaves the clip playing, so the timeline keeps looping over its three
    // frames and meets these faults again and again during the 30 ticks.
    auto every_frame = [&kit](Clip& c) {
      c.child("nobody").goto_and_play(1);
      c.child("nobody").stop();
      kit.make("AlsoNoSuchClass");
      c.goto_and_play("no_such_label");
    };
    top.scripts = {{1, every_frame}, {2, every_frame}, {3, every_frame}};
    kit.root("Top");
    kit.ticks(30);
    EXPECT_EQ(count_with(trace.lines, "cannot make ghost"), 1u) << run;
    EXPECT_EQ(count_with(trace.lines, "cannot make other_ghost"), 1u);
    EXPECT_EQ(count_with(trace.lines, "on missing clip"), 2u);  // two calls, each once
    EXPECT_EQ(count_with(trace.lines, "AlsoNoSuchClass"), 1u);
    EXPECT_EQ(count_with(trace.lines, "no_such_label"), 1u);
  }
}

}  // namespace
