// The tick: movers, the advance walk, and input to the front-most clip.

#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/text_field.h"
#include "support/clip_kit.h"

using rt::Clip;
using testkit::ClipKit;

namespace {

TEST(Tick, PlayingClipsAdvanceAndWrapStoppedOnesDoNot) {
  ClipKit kit;
  kit.define("Top", 1);
  kit.define("Loop", 3);
  Clip* root = kit.root("Top");
  auto a = kit.make("Loop"), b = kit.make("Loop");
  root->add_child(a), root->add_child(b);
  // A new clip is already playing, as the first one shows by advancing without a call to play, so
  // this one has to be stopped.
  b->stop();
  kit.ticks(3);
  EXPECT_EQ(a->current_frame(), 1);  // 1 -> 2 -> 3 -> 1
  EXPECT_EQ(b->current_frame(), 1);
  kit.ticks(1);
  EXPECT_EQ(a->current_frame(), 2);
}

TEST(Tick, MoversAddedOrRemovedDuringTheMoverPhaseWaitForTheNextTick) {
  ClipKit kit;
  kit.define("Top", 1);
  Clip* root = kit.root("Top");
  auto a = kit.make("Top"), b = kit.make("Top"), c = kit.make("Top");
  root->add_child(a), root->add_child(b), root->add_child(c);
  // Runs first and changes the list while it is being walked: it adds a mover for the second clip
  // and removes the one for the third, whose turn has not come.
  kit.stage.add_mover(a.get(), [&] {
    kit.log.push_back("a");
    kit.stage.add_mover(b.get(), [&] { kit.log.push_back("b"); });
    kit.stage.remove_mover(c.get());
  });
  kit.stage.add_mover(c.get(), [&] { kit.log.push_back("c"); });
  kit.stage.add_mover(c.get(), [&] { kit.log.push_back("c"); });  // the same one keeps one
  kit.ticks(1);
  // The added mover waits for the next tick, but the removal counts at once: the third clip's
  // mover was due later in this same tick and does not run.
  EXPECT_EQ(kit.log, (std::vector<std::string>{"a"}));
  kit.log.clear();
  kit.ticks(1);
  // The first mover adds the second clip's mover again on this tick, yet it still runs once.
  EXPECT_EQ(kit.log, (std::vector<std::string>{"a", "b"}));
}

TEST(Tick, MoverOfADestroyedClipDoesNotRun) {
  ClipKit kit;
  kit.define("Top", 1);
  Clip* root = kit.root("Top");
  auto a = kit.make("Top"), b = kit.make("Top");
  root->add_child(a), root->add_child(b);
  int b_runs = 0;
  // Destroys the other clip before its mover's turn in the first tick. The shared pointer keeps
  // the object itself alive, so calling destroy again in the second tick is valid.
  kit.stage.add_mover(a.get(), [&] { b->destroy(); });
  kit.stage.add_mover(b.get(), [&] { ++b_runs; });
  kit.ticks(2);
  EXPECT_EQ(b_runs, 0);
}

TEST(Tick, ClipJumpedDuringATickIsNotAlsoAdvanced) {
  ClipKit kit;
  kit.define("Top", 1);
  kit.define("Long", 10);
  Clip* root = kit.root("Top");
  auto x = kit.make("Long");
  root->add_child(x);
  // Movers run before the advance walk, so the jump to frame 5 happens in a tick whose walk is
  // still to come. The mover removes itself, otherwise the next tick would jump again.
  kit.stage.add_mover(x.get(), [&] {
    x->goto_and_play(5);
    kit.stage.remove_mover(x.get());
  });
  kit.ticks(1);
  // Had the walk also advanced the clip, it would stand at 6 already; it gets there on the
  // following tick.
  EXPECT_EQ(x->current_frame(), 5);
  kit.ticks(1);
  EXPECT_EQ(x->current_frame(), 6);
}

TEST(Tick, PlayGivenDuringTheWalkTakesEffectNextTickSoAChainHandsOnOneLinkPerTick) {
  ClipKit kit;
  kit.define("Top", 1);
  // The definition is held by reference, so the scripts set below reach the kit's own copy before
  // any link is made.
  auto& link = kit.define("Link", 3);
  // Frame 2 of each link starts the next one (its sibling in front).
  link.scripts = {{1, [](Clip& c) { c.stop(); }},
                  {2, [](Clip& c) {
                     auto& kids = c.parent()->children();
                     int i = c.parent()->child_index(&c);
                     // The bounds check lets the last link finish without a successor. Later
                     // children lie further in front, so i + 1 is the next one.
                     if (i + 1 < static_cast<int>(kids.size())) kids[i + 1]->play();
                     c.stop();
                   }}};
  Clip* root = kit.root("Top");
  std::vector<std::shared_ptr<Clip>> chain;
  // emplace_back returns the new element, so the same clip is kept in the vector and added to the
  // root, in the same order.
  for (int i = 0; i < 4; ++i) root->add_child(chain.emplace_back(kit.make("Link")));
  chain[0]->play();
  // Joins the frame numbers of the four links into one string: 2111 means the first is on frame 2
  // and the others on frame 1.
  auto frames = [&] {
    std::string s;
    for (auto& c : chain) s += std::to_string(c->current_frame());
    return s;
  };
  kit.ticks(1);
  // The second link was told to play while the walk was still on its way to it. Taking effect at
  // once would have carried the start through the whole chain in this one tick, giving 2222.
  EXPECT_EQ(frames(), "2111");
  kit.ticks(1);
  EXPECT_EQ(frames(), "2211");
  kit.ticks(1);
  EXPECT_EQ(frames(), "2221");
}

TEST(Tick, FrameRateChangeCountsFromTheNextTick) {
  ClipKit kit;
  kit.define("Top", 1);
  Clip* root = kit.root("Top");
  kit.stage.add_mover(root, [&] { kit.stage.set_frame_rate(60); });
  kit.ticks(1);
  // The kit starts at 21 frames a second. The tick that changes the rate still counts 1/21 of a
  // second, and the next is the first to count 1/60.
  EXPECT_NEAR(kit.stage.clock_seconds(), 1.0 / 21, 1e-12);
  kit.ticks(1);
  EXPECT_NEAR(kit.stage.clock_seconds(), 1.0 / 21 + 1.0 / 60, 1e-12);
}

// ---- input -------------------------------------------------------------------

struct InputScene {
  // The button is 100 by 50 at (100, 100), so it covers x 100 to 200 and y 100 to 150. The root is
  // defined without bounds and is hit through its children.
  InputScene() {
    kit.define("Stage", 1, {0, 0, 480, 800});
    kit.define("Button", 1, {0, 0, 100, 50});
    kit.define("Cover", 1, {0, 0, 480, 800});
    kit.define("Group", 1);
    root = kit.root("Group");
    button = kit.make("Button");
    button->set_position(100, 100);
    button->on_click([this] { kit.log.push_back("button"); });
    root->add_child(button);
  }
  // Adds a clip over the whole stage, in front of the button because it is added later. It has no
  // handler until the test gives it one.
  std::shared_ptr<Clip> cover() {
    auto c = kit.make("Cover");
    root->add_child(c);
    return c;
  }
  void tap_button() {
    // Posting only queues the tap; the tick that follows delivers it, at the centre of the button.
    kit.stage.post_tap({150, 125});
    kit.ticks(1);
  }
  // Declared first, so it is built before the button that comes from it and destroyed after it.
  ClipKit kit;
  Clip* root;
  std::shared_ptr<Clip> button;
};

TEST(Input, ArmedButtonTakesItsTap) {
  InputScene s;
  s.tap_button();
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"button"}));
}

TEST(Input, WhateverIsInFrontTakesTheTapHandlerOrNot) {
  struct Case {
    const char* what;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*setup)(Clip& cover);
    bool button_fires;
  } cases[] = {
      {"backdrop without a handler shields", [](Clip&) {}, false},
      {"disarmed button shields",
       [](Clip& c) {
         c.on_click([] {});
         c.disarm_click();
       },
       false},
      {"alpha 0 still takes touches", [](Clip& c) { c.set_alpha(0); }, false},
      {"invisible takes none", [](Clip& c) { c.set_visible(false); }, true},
      {"refusing touches for itself lets them through",
       [](Clip& c) { c.set_takes_touches(false); }, true},
  };
  for (auto& c : cases) {
    InputScene s;
    // The temporary pointer is gone after this line; the root keeps the cover alive for the tap.
    c.setup(*s.cover());
    s.tap_button();
    // The covers' own handlers log nothing, so a non-empty log means the tap reached the button
    // behind.
    EXPECT_EQ(!s.kit.log.empty(), c.button_fires) << c.what;
  }
}

TEST(Input, ClipRefusingTouchesForItsChildrenIsTheTargetForThem) {
  InputScene s;
  auto group = s.kit.make("Group");
  s.root->add_child(group);
  auto inner = s.kit.make("Button");
  // Same place as the scene's button but further in front, so one tap point tests both.
  inner->set_position(100, 100);
  inner->on_click([&] { s.kit.log.push_back("inner"); });
  group->add_child(inner);
  group->set_children_take_touches(false);
  // The hit lands on the group although the point lies in its child, and before the group has any
  // handler.
  EXPECT_EQ(s.kit.stage.hit_test({150, 125}), group.get());
  group->on_click([&] { s.kit.log.push_back("group"); });
  s.tap_button();
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"group"}));

  group->set_takes_touches(false);  // refuses both: the subtree is transparent
  s.kit.log.clear();
  s.tap_button();
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"button"}));
}

TEST(Input, EventsBubbleToTheFirstAncestorWithAHandler) {
  InputScene s;
  auto group = s.kit.make("Group");
  s.root->add_child(group);
  auto plain = s.kit.make("Button");  // no handler of its own
  plain->set_position(100, 100);
  group->add_child(plain);
  group->on_press([&] { s.kit.log.push_back("press group"); });
  group->on_click([&] { s.kit.log.push_back("click group"); });
  s.root->on_click([&] { s.kit.log.push_back("click root"); });
  s.tap_button();
  // Press and click each stop at the group, the nearest ancestor with a handler, so the root's
  // click handler stays silent.
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"press group", "click group"}));
}

TEST(Input, ClickGoesToTheClipHoldingBothPressAndReleaseTargets) {
  InputScene s;
  auto other = s.kit.make("Button");
  other->set_position(300, 100);
  other->on_click([&] { s.kit.log.push_back("other"); });
  s.root->add_child(other);
  s.root->on_click([&] { s.kit.log.push_back("root"); });
  s.kit.stage.post({rt::InputKind::kPress, {150, 125}});
  s.kit.stage.post({rt::InputKind::kRelease, {350, 125}});
  s.kit.ticks(1);
  // The press hits one button and the release, at x 350, the other, which covers 300 to 400.
  // Neither holds both targets; the root is the closest clip that does.
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"root"}));

  s.kit.log.clear();  // released off every clip: no click at all
  s.kit.stage.post({rt::InputKind::kPress, {150, 125}});
  s.kit.stage.post({rt::InputKind::kRelease, {-500, -500}});
  s.kit.ticks(1);
  EXPECT_TRUE(s.kit.log.empty());
}

TEST(Input, HandlerThatDisarmsItselfTakesOnePressUntilArmedAgain) {
  InputScene s;
  int taps = 0;
  s.button->on_click([&] {
    ++taps;
    // Disarms the button from inside its own handler, so the second tap finds no armed handler and
    // the count stays at 1.
    s.button->disarm_click();
  });
  s.tap_button();
  s.tap_button();
  EXPECT_EQ(taps, 1);
}

TEST(Input, RootLevelEventsGoToTheirHandlersInArrivalOrder) {
  InputScene s;
  s.kit.stage.on_back = [&] { s.kit.log.push_back("back"); };
  s.kit.stage.on_deactivate = [&] { s.kit.log.push_back("off"); };
  s.kit.stage.on_activate = [&] { s.kit.log.push_back("on"); };
  // Posted in another order than the handlers were assigned, so the log shows that arrival
  // decides. One tick delivers all three.
  s.kit.stage.post({rt::InputKind::kDeactivate, {}});
  s.kit.stage.post({rt::InputKind::kBack, {}});
  s.kit.stage.post({rt::InputKind::kActivate, {}});
  s.kit.ticks(1);
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"off", "back", "on"}));
}

TEST(Input, MaskClipsTheHitShape) {
  InputScene s;
  auto mask = s.kit.make("Button");  // 100 x 50 at (100, 100), covering the left half only
  // The mask covers x 50 to 150 and the button 100 to 200, which leaves 100 to 150 to be hit.
  mask->set_position(50, 100);
  s.root->add_child(mask);
  // The mask lies in front and would take the hit at x 120 itself if it were visible. It still
  // limits the button while invisible.
  mask->set_visible(false);
  s.button->set_mask(mask.get());
  EXPECT_EQ(s.kit.stage.hit_test({120, 125}), s.button.get());
  // No clip is returned in the masked-off half, since the root has no area of its own.
  EXPECT_EQ(s.kit.stage.hit_test({180, 125}), nullptr);
}

}  // namespace

namespace {

// A tap on a field focuses it, keys go to the focused field, a tap on anything
// else (a button, or where no clip is) takes the focus away.
TEST(Input, TapsMoveTheFocusAndKeysGoToTheFocusedField) {
  InputScene s;
  // The argument is the set of characters the field accepts; others are dropped when typed.
  auto code = std::make_shared<rt::InputField>("0-9");
  auto word = std::make_shared<rt::InputField>("a-z");
  code->set_position(100, 300), word->set_position(100, 400);
  s.root->add_child(code), s.root->add_child(word);
  // The tick has to come between the tap and the typing, because the focus moves when the tap is
  // delivered and the keys go to the field focused by then.
  auto tap_and_type = [&](rt::Point at, const std::string& keys) {
    s.kit.stage.post_tap(at);
    s.kit.ticks(1);
    s.kit.stage.type_text(keys);
  };
  tap_and_type({150, 312}, "12ab");
  EXPECT_EQ(s.kit.stage.focused(), code.get());
  tap_and_type({150, 412}, "xy7");
  // Focusing a field again keeps its text and appends: 12 from before and this 3 make 123.
  tap_and_type({150, 312}, "3");
  EXPECT_EQ(code->text(), "123");
  EXPECT_EQ(word->text(), "xy");
  tap_and_type({150, 125}, "4");  // the button
  EXPECT_EQ(s.kit.stage.focused(), nullptr);
  tap_and_type({150, 412}, "z");
  tap_and_type({400, 700}, "q");  // no clip there
  EXPECT_EQ(s.kit.stage.focused(), nullptr);
  EXPECT_EQ(code->text(), "123");
  // The z reached the focused field, while the q typed after the tap on empty space was dropped.
  EXPECT_EQ(word->text(), "xyz");
  EXPECT_EQ(s.kit.log, (std::vector<std::string>{"button"}));
}

}  // namespace
