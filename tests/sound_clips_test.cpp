// Sound by label through the two sound clips, the music and effects switches
// (pressed for real), and muting while the app is in the background.

#include "root/sound_clips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clips/class_names.h"
#include "support/game_kit.h"

using rt::Value;
using Log = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for each test, so switches, the picked piece and the log never
// carry over.
class SoundClips : public ::testing::Test {
 protected:
  void SetUp() override {
    kit.to_title();
    // Reaching the title already starts its music. Emptying the log here lets each test compare it
    // whole, and clearing the online calls lets a test index them from the front.
    kit.sound.take_log();
    kit.online.calls.clear();
  }
  // Every frame table kept the runtime's rules.
  void TearDown() override { EXPECT_EQ(kit.stage->table_faults, 0); }

  game::GameRoot& root() { return kit.root(); }
  rt::Clip* effects() { return kit.find("s_se"); }
  rt::Clip* music() { return kit.find("s_bgm"); }

  // A switch as the footer shows it: on top of everything, its frame 1 run.
  rt::Clip* place_toggle(const char* cls) {
    auto toggle = kit.stage->make_clip(cls);
    // Both switch classes get the same name, so button paths start with "bgm_se" either way; only
    // one switch should be on stage at a time.
    toggle->set_name("bgm_se");
    toggle->set_position(240, 400);
    root().add_child(toggle);
    // The local handle ends here and the root keeps the clip, so the returned pointer is good only
    // while the switch stays on stage.
    return toggle.get();
  }
  // A finger down on a clip, and up again far away: only the press counts.
  bool press(const std::string& path) {
    rt::Clip* c = kit.find(path);
    // A missing button, or one with no area to touch, gives false, so ASSERT_TRUE around a press
    // stops the test there.
    if (!c || !c->global_bounds()) return false;
    kit.stage->post({rt::InputKind::kPress, c->global_bounds()->centre()});
    kit.stage->post({rt::InputKind::kRelease, {-500, -500}});
    // Posted input waits for a tick, so the press has taken effect by the time this returns.
    kit.ticks(1);
    return true;
  }
  void event(rt::InputKind kind) {
    kit.stage->post({kind, {}});
    kit.ticks(1);
  }

  testkit::GameKit kit;
};

TEST(SoundClipsLaunch, TitleMusicStartsAsSoonAsTheMusicClipExists) {
  // A kit of its own, because the fixture's SetUp throws away the launch log this test is about.
  testkit::GameKit kit;
  kit.start();
  EXPECT_EQ(kit.sound.take_log(), Log{"lvl0"});
  EXPECT_EQ(kit.find("s_bgm")->current_label(), "lvl0");
  EXPECT_FALSE(kit.find("s_bgm")->is_playing());
  EXPECT_FALSE(kit.find("s_se")->is_playing());  // no effect until one is sent
}

TEST_F(SoundClips, EveryEffectLabelStartsItsEffectOnceAndHolds) {
  for (const char* label : game::effect_labels()) {
    root().se_F(label);
    // Read before any tick: the effect starts inside the se_F call itself, not on the next frame.
    EXPECT_EQ(kit.sound.take_log(), Log{label}) << label;
    kit.ticks(2);
    EXPECT_FALSE(effects()->is_playing()) << label;
    EXPECT_EQ(effects()->current_label(), label);
    EXPECT_EQ(kit.sound.take_log(), Log{}) << label << " plays once";
  }
}

TEST_F(SoundClips, TheSameEffectSentAgainStartsAgain) {
  root().se_F("p_push");
  root().se_F("p_push");  // effects overlap: each send starts one
  kit.ticks(1);
  root().se_F("p_push");
  EXPECT_EQ(kit.sound.take_log(), (Log{"p_push", "p_push", "p_push"}));
}

TEST_F(SoundClips, EffectsOffMakeSeFNothingAtAll) {
  // The frame is kept to show that with effects off se_F leaves the clip where it was, besides
  // making no sound.
  int frame = effects()->current_frame();
  root().se_on = false;
  root().se_F("egg_go");
  EXPECT_EQ(kit.sound.take_log(), Log{});
  EXPECT_EQ(effects()->current_frame(), frame);
}

TEST_F(SoundClips, EveryPieceStartsAndHoldsUntilAnotherLabelComes) {
  for (const char* label : game::music_labels()) {
    // Each piece starts from silence, the title's own included. Entering "OFF" logs a "stop-all",
    // which the next line drops so that only the piece is left to compare.
    music()->goto_and_play("OFF");
    kit.sound.take_log();
    root().bgm_F(label);
    EXPECT_EQ(kit.sound.take_log(), Log{label});
    kit.ticks(3);
    EXPECT_FALSE(music()->is_playing()) << label;
    EXPECT_EQ(music()->current_label(), label);
    EXPECT_EQ(root().now_bgm, label);
    EXPECT_EQ(kit.sound.take_log(), Log{}) << label << " starts once";
  }
}

TEST_F(SoundClips, BgmFWithMusicOffOnlyPicksThePiece) {
  root().bgm_on = false;
  int frame = music()->current_frame();
  root().bgm_F("game_start");
  // The pick is remembered although nothing plays; switching music on later starts from now_bgm.
  EXPECT_EQ(root().now_bgm, "game_start");
  EXPECT_EQ(music()->current_frame(), frame);
  EXPECT_EQ(kit.sound.take_log(), Log{});
}

TEST_F(SoundClips, OffSectionStopsEverySoundAndHolds) {
  music()->goto_and_play("OFF");
  // One entry for entering the section; the ticks that follow must not add another.
  EXPECT_EQ(kit.sound.take_log(), Log{"stop-all"});
  kit.ticks(3);
  EXPECT_EQ(music()->current_label(), "OFF");
  EXPECT_FALSE(music()->is_playing());
  EXPECT_EQ(kit.sound.take_log(), Log{});
}

TEST_F(SoundClips, MusicSwitchClicksThenStopsAndComesBackWithThePiecePickedMeanwhile) {
  rt::Clip* toggle = place_toggle(game::cls::kMusicToggle);
  EXPECT_EQ(toggle->current_label(), "ON");
  ASSERT_TRUE(press("bgm_se.bgm_off_btn"));
  // The click comes before the stop, and both happen within the one tick of the press.
  EXPECT_EQ(kit.sound.take_log(), (Log{"f_push", "stop-all"}));
  EXPECT_FALSE(root().bgm_on);
  EXPECT_EQ(toggle->current_label(), "OFF");
  EXPECT_EQ(music()->current_label(), "OFF");
  EXPECT_EQ(kit.find("bgm_se.bgm_off_btn"), nullptr);

  root().bgm_F("game_start");  // picked while music is off: silent
  EXPECT_EQ(kit.sound.take_log(), Log{});

  ASSERT_TRUE(press("bgm_se.bgm_on_btn"));
  // Effects are still on, so this switch clicks in both directions. The piece that starts is
  // game_start, picked during the silence, not the lvl0 that was stopped.
  EXPECT_EQ(kit.sound.take_log(), (Log{"f_push", "game_start"}));
  EXPECT_TRUE(root().bgm_on);
  EXPECT_EQ(toggle->current_label(), "ON");
  ASSERT_NE(kit.find("bgm_se.bgm_off_btn"), nullptr);
  EXPECT_TRUE(kit.find("bgm_se.bgm_off_btn")->has_press());  // armed again on frame 1
}

TEST_F(SoundClips, EffectsSwitchClicksGoingOffAndIsSilentComingOn) {
  rt::Clip* toggle = place_toggle(game::cls::kEffectsToggle);
  ASSERT_TRUE(press("bgm_se.se_off_btn"));
  // The click is heard although effects end up off, and no "stop-all" follows: this switch leaves
  // the music playing.
  EXPECT_EQ(kit.sound.take_log(), Log{"f_push"});
  EXPECT_FALSE(root().se_on);
  EXPECT_EQ(toggle->current_label(), "OFF");

  ASSERT_TRUE(press("bgm_se.se_on_btn"));
  EXPECT_EQ(kit.sound.take_log(), Log{});
  EXPECT_TRUE(root().se_on);
  EXPECT_EQ(toggle->current_label(), "ON");
  EXPECT_TRUE(root().bgm_on);  // the other switch is untouched
}

TEST_F(SoundClips, SwitchShowsOffWhenItsSoundIsAlreadyOff) {
  struct Case {
    const char* cls;
    // A pointer to member lets one loop set and read either switch's flag.
    bool game::GameRoot::*is_on;
    const char* on_button;
  };
  for (const Case& c : {Case{game::cls::kMusicToggle, &game::GameRoot::bgm_on, "bgm_on_btn"},
                        Case{game::cls::kEffectsToggle, &game::GameRoot::se_on, "se_on_btn"}}) {
    // Set before the clip is placed, because the switch chooses its state as its first frame runs.
    root().*c.is_on = false;
    rt::Clip* toggle = place_toggle(c.cls);
    EXPECT_EQ(toggle->current_label(), "OFF") << c.cls;
    ASSERT_TRUE(press(std::string("bgm_se.") + c.on_button)) << c.cls;
    EXPECT_TRUE(root().*c.is_on) << c.cls;
    // The next switch takes the same name, so this one must leave first or the path "bgm_se" would
    // be ambiguous.
    toggle->remove_from_parent();
    kit.ticks(1);
  }
}

TEST_F(SoundClips, EachStateArmsItsOwnButtonAtOnce) {
  place_toggle(game::cls::kMusicToggle);
  rt::Clip* off = kit.find("bgm_se.bgm_off_btn");
  ASSERT_NE(off, nullptr);
  // Taken now, since the off button is gone once the first press has been handled.
  rt::Point at = off->global_bounds()->centre();
  // Two presses in the same tick: the first switches the clip to "OFF", whose
  // on button now lies under the finger and takes the second.
  kit.stage->post({rt::InputKind::kPress, at});
  kit.stage->post({rt::InputKind::kPress, at});
  kit.ticks(1);
  EXPECT_TRUE(root().bgm_on);
  // The first press logs f_push and stop-all, the second f_push and lvl0, the title's piece, which
  // was never replaced. With no tick in between, the on button must be armed the moment "OFF" is
  // entered.
  EXPECT_EQ(kit.sound.take_log(), (Log{"f_push", "stop-all", "f_push", "lvl0"}));
}

TEST_F(SoundClips, LeavingTheAppMutesAndReturningRestartsTheCurrentPiece) {
  // A piece other than the title's, so the return shows that the current one restarts.
  root().bgm_F("lvl2");
  kit.sound.take_log();
  event(rt::InputKind::kDeactivate);
  EXPECT_FALSE(root().bgm_on);
  EXPECT_FALSE(root().se_on);
  // These hold the switches as they were before leaving; returning puts them back.
  EXPECT_TRUE(root().back_mae_bgm);
  EXPECT_TRUE(root().back_mae_se);
  EXPECT_EQ(music()->current_label(), "OFF");
  Log muted = kit.sound.take_log();
  ASSERT_FALSE(muted.empty());
  // At least one stop is required, but how many are sent is left open.
  for (auto& e : muted) EXPECT_EQ(e, "stop-all");

  root().se_F("egg_go");  // nothing sounds in the background
  EXPECT_EQ(kit.sound.take_log(), Log{});

  event(rt::InputKind::kActivate);
  EXPECT_TRUE(root().bgm_on);
  EXPECT_TRUE(root().se_on);
  EXPECT_EQ(kit.sound.take_log(), Log{"lvl2"});
  // Guards the two reads below, which would run past the end of a shorter list.
  ASSERT_GE(kit.online.calls.size(), 2u);
  EXPECT_EQ(kit.online.calls.front(), "ReqSignUp");
  EXPECT_EQ(kit.online.calls[1], "GameServices_ShowGooglePlayBtn");
}

TEST_F(SoundClips, LeavingWithMusicOffComesBackSilent) {
  // Switched off first, so the bgm_F call below only records lvl3 and plays nothing.
  root().bgm_on = false;
  root().bgm_F("lvl3");
  event(rt::InputKind::kDeactivate);
  // By now both switches are off. Saving them again would overwrite the stored true for effects,
  // and se_on would come back false below.
  event(rt::InputKind::kDeactivate);  // a second one keeps the first saved switches
  kit.sound.take_log();
  event(rt::InputKind::kActivate);
  EXPECT_FALSE(root().bgm_on);
  EXPECT_TRUE(root().se_on);
  EXPECT_EQ(root().now_bgm, "lvl3");
  EXPECT_EQ(kit.sound.take_log(), Log{});
  // The clip rests on "OFF" while now_bgm still names lvl3, so the choice survives the trip to the
  // background without being played.
  EXPECT_EQ(music()->current_label(), "OFF");
}

}  // namespace
