// The screens through real frames: the splash and its curtain, the curtains'
// freeze of the deal, the switch to the secret mode and back, the footer's
// buttons, the other menu with its entries, the how-to pages and the dialogs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clips/button.h"
#include "clips/register.h"
#include "online/web_links.h"
#include "root/panel.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "screens/dialogs.h"
#include "screens/how_to.h"
#include "screens/screen_names.h"
#include "screens/splash.h"
#include "support/fake_app_services.h"
#include "support/game_kit.h"
#include "support/case_name.h"

using rt::Value;
using testkit::GameKit;

namespace {

using testkit::PrintTo;

// A clip of the deal that registers with the curtains and plays on its own.
class Probe : public rt::Clip {
 public:
  // The table is built once, by the lambda on the first call, and lives until the program ends, so
  // every Probe can be constructed from the same one.
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "probe";
      t.frames = 10;
      return t;
    }();
    return t;
  }
  Probe() : rt::Clip(table()) {}
};

// The local shared_ptr ends with the function, so the returned reference relies on the root's
// child list to keep the clip alive. The registry gets only the raw pointer, which is what the
// curtains' freeze goes through.
Probe& add_registered_probe(GameKit& kit) {
  auto probe = std::make_shared<Probe>();
  kit.root().add_child(probe);
  kit.root().mc_push_F(probe.get());
  return *probe;
}

// A path that finds no clip gives 0, so a wait or a comparison for a real frame fails in the test
// instead of crashing on a null pointer.
int frame_of(GameKit& kit, const std::string& path) {
  rt::Clip* c = kit.find(path);
  return c ? c->current_frame() : 0;
}

// "(none)" stands for a missing clip. An EXPECT_EQ against a real label then fails with a readable
// message, while an EXPECT_NE also holds when the clip is not there at all.
std::string label_of(GameKit& kit, const std::string& path) {
  rt::Clip* c = kit.find(path);
  return c ? c->current_label() : "(none)";
}

// Waits for the exact frame, not for having passed it. Several waits on one curtain must therefore
// name rising frames, as 11 and then 18, and [[nodiscard]] makes the caller look at a wait that
// ran out.
[[nodiscard]] bool until_frame(GameKit& kit, const std::string& path, int frame, int within = 400) {
  return kit.until([&] { return frame_of(kit, path) == frame; }, within);
}

// The key is only queued by post(), and the one tick after it lets the stage handle it, so the
// caller can check the outcome on the next line. A loop of back_key() presses the key once per
// tick.
void back_key(GameKit& kit) {
  kit.stage->post({rt::InputKind::kBack, {}});
  kit.ticks(1);
}

// Adds 1 for each entry equal to the whole string: in {"f_push", "egg_go", "f_push"} the count of
// "f_push" is 2. It ignores order, so tests that care about order compare the full log.
int count(const std::vector<std::string>& log, const std::string& what) {
  int n = 0;
  for (const auto& s : log) n += s == what;
  return n;
}

// A dealt tray whose how-to panel stays shut (it has been offered before).
void to_quiet_tray(GameKit& kit) {
  kit.start();
  // Must be set before the deal, because reaching the tray is what opens the how-to panel, and an
  // open panel would lie over the panels the tests tap.
  kit.root().S_iroiro().set("how_to_shoki", 1);
  kit.to_dealt_tray();
  ASSERT_EQ(label_of(kit, "panel.p1"), "on_stay");
  // Taking the log also empties it, so the caller's next take_log() holds only the sounds of its
  // own steps.
  kit.sound.take_log();
}

// Taps panel n of a dealt tray and waits until its turn is over.
void tap_panel(GameKit& kit, int n) {
  ASSERT_TRUE(kit.click("panel.p" + std::to_string(n)));
  // quorrel_chu is back at 0 when the turn has ended. Going on before that would mix the rest of
  // the turn into whatever the test does next.
  ASSERT_TRUE(kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }, 5000));
}

// ---- the splash ---------------------------------------------------------------

struct SplashCase {
  const char* name;
  int tap_on_frame;  // the splash's frame when the player taps; 0: no tap
};

// Carries no state of its own; the parameter is the whole difference between the runs, and each
// run builds its own GameKit. The other parameterised fixtures here work the same way.
class SplashEnd : public ::testing::TestWithParam<SplashCase> {};

// The splash curtain starts on "on" (its frame 5) and shows the title 13
// frames later; a second start would show it again or hold it back.
TEST_P(SplashEnd, StartsTheCurtainOnceAndShowsTheTitle) {
  GameKit kit;
  kit.start();
  const SplashCase c = GetParam();
  // -1 means "not seen yet" for both ticks. If the title does not come within the loop, title_at
  // stays -1 and the difference checked below cannot be 13: with a start on tick 50 it would be
  // -51.
  int starts = 0, started_at = -1, title_at = -1, last = frame_of(kit, "maku_s");
  bool tapped = false;
  for (int tick = 0; tick < 600 && title_at < 0; ++tick) {
    // The tap is queued before the tick, while the splash still stands on the chosen frame, so the
    // same tick handles the tap and moves the splash on. With kFrames - 1 this makes the tap meet
    // the arrival of the last frame.
    if (c.tap_on_frame > 0 && !tapped && frame_of(kit, "splash") == c.tap_on_frame) {
      // Posted straight to the stage rather than through kit.click(), so that the loop's own tick
      // is the one that handles it and the tick numbers stay exact.
      kit.stage->post_tap(kit.find("splash.skip_btn")->global_bounds()->centre());
      tapped = true;
    }
    kit.ticks(1);
    const int now = frame_of(kit, "maku_s");
    // Counts arrivals on frame 5, not ticks spent there: for frames 1, 5, 5, 6 only the first 5
    // follows a different frame, so starts becomes 1. Since ++starts comes last in the condition,
    // it runs only on an arrival, and only the first arrival sets started_at.
    if (now == 5 && last != 5 && ++starts == 1) started_at = tick;
    last = now;
    if (kit.root().current_label() == "title") title_at = tick;
  }
  // Guards the cases themselves: if the splash did not show the chosen frame, no tap was sent and
  // the run would silently repeat the NoTap case.
  EXPECT_EQ(tapped, c.tap_on_frame > 0);
  EXPECT_EQ(starts, 1);
  // Both numbers are loop indices taken after a tick, so their difference is the count of ticks
  // between the two events: a start on tick 100 needs the title on tick 113.
  EXPECT_EQ(title_at - started_at, 13);
  EXPECT_EQ(kit.root().get("game_joutai"), Value("title_gamen"));
  EXPECT_EQ(kit.find("splash"), nullptr);
}

// The lambda turns each case's name into part of the test's name, so the names must differ and
// hold only letters, digits and underscores. The last two cases sit on either side of the splash's
// own end, where the tap and the timeline could both start the curtain.
INSTANTIATE_TEST_SUITE_P(Screens, SplashEnd,
                         ::testing::Values(SplashCase{"NoTap", 0}, SplashCase{"EarlyTap", 40},
                                           SplashCase{"TapAsTheLastFrameComes",
                                                      game::Splash::kFrames - 1},
                                           SplashCase{"TapOnTheLastFrame", game::Splash::kFrames}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Screens, SkipMarksTheSplashSkipped) {
  GameKit kit;
  kit.start();
  kit.ticks(1);
  ASSERT_TRUE(kit.click("splash.skip_btn"));
  EXPECT_EQ(kit.find("splash")->get("skip_on"), Value(1));
  EXPECT_EQ(label_of(kit, "maku_s"), "on");
  // The first click takes the handler off the button, so a second tap during the curtain finds
  // nothing to run.
  EXPECT_FALSE(kit.find("splash.skip_btn")->has_click());
}

// ---- the splash curtain's return to the title -----------------------------------

TEST(Screens, ReturnToTitleFreezesTwiceEmptiesTheRegistryThenShowsTheTitle) {
  GameKit kit;
  to_quiet_tray(kit);
  kit.root().set_frame_rate(60);  // a fast-forwarded deal
  Probe& early = add_registered_probe(kit);
  Probe& late = add_registered_probe(kit);
  back_key(kit);
  ASSERT_EQ(label_of(kit, "title_dialog"), "on");
  ASSERT_EQ(kit.root().get("game_joutai"), Value("dialog_title"));
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("title_dialog.ok_btn"));
  // The rate was put at 60 above, so 21 shows that the normal speed is back before the curtain's
  // frames are counted out.
  EXPECT_EQ(kit.stage->frame_rate(), 21);
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>{"egg_go"});

  // By frame 35 the curtain has stopped every probe in the registry and locked the state. One clip
  // is then set playing again, which only a second stop on the following frame can undo.
  ASSERT_TRUE(until_frame(kit, "maku_s", 35));
  EXPECT_FALSE(early.is_playing());
  EXPECT_FALSE(late.is_playing());
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  late.play();  // moved on in between: the second stop catches it
  kit.ticks(1);
  EXPECT_FALSE(late.is_playing());

  // The order matters here: on 39 the registry is emptied while the root still stands in the deal,
  // and only on 40 does the root move to the title. The list must therefore not carry the old
  // deal's clips over into the title.
  ASSERT_TRUE(until_frame(kit, "maku_s", 39));
  // The assert guards the dereference below: without a list in mc_array the test ends here instead
  // of reading through an empty result.
  auto registry = kit.root().get("mc_array").as_list();
  ASSERT_TRUE(registry);
  EXPECT_TRUE(registry->empty());
  EXPECT_EQ(kit.root().current_frame(), 19);  // not moved yet

  kit.ticks(1);  // 40
  EXPECT_EQ(kit.root().current_label(), "title");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("title_gamen"));
  EXPECT_EQ(kit.root().now_bgm, "lvl0");
  // The music starts exactly once on the whole way back; the log was last emptied right after the
  // OK click, so a second start anywhere under the curtain would make this 2.
  EXPECT_EQ(count(kit.sound.take_log(), "lvl0"), 1);
  EXPECT_EQ(kit.find("panel"), nullptr);
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "maku_s") == "stay"; }, 100));
  // At rest the curtain has no drawn area at all, so nothing of it is left over the title.
  EXPECT_FALSE(kit.find("maku_s")->art_bounds());
}

// ---- the retry button and the mode-switch curtain's retry run -----------------------

TEST(Screens, RetrySilencesFirstThenDealsAgainBehindTheCurtain) {
  GameKit kit;
  to_quiet_tray(kit);
  // Panel 3 is the contrast for the checks below: the retry puts the untapped panels into "kinshi"
  // but leaves a tapped one as it is.
  tap_panel(kit, 3);
  Probe& probe = add_registered_probe(kit);
  // Both the stored fps_i and the running rate are raised, since the retry must bring both back to
  // 21. The skip button, by contrast, leaves fps_i alone.
  kit.root().fps_i = 60;
  kit.root().set_frame_rate(60);
  kit.sound.take_log();

  ASSERT_TRUE(kit.click("footer.retry.retry_btn"));
  const std::vector<std::string> log = kit.sound.take_log();
  // An assert, because the three index reads below need at least three entries.
  ASSERT_GE(log.size(), 3u);
  // Silence has to come first: a stop-all after the other two would cut off the button's own sound
  // and the music that has just begun.
  EXPECT_EQ(log[0], "stop-all");
  EXPECT_EQ(log[1], "f_push");
  EXPECT_EQ(log[2], "lvl0");
  EXPECT_EQ(kit.stage->frame_rate(), 21);
  EXPECT_EQ(kit.root().fps_i, 21u);
  EXPECT_EQ(kit.root().get("panel_zumi_i"), Value(0));
  EXPECT_EQ(label_of(kit, "footer.retry"), "off_stay");
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "off");
  EXPECT_EQ(label_of(kit, "maku"), "retry");
  EXPECT_NE(label_of(kit, "panel.p3"), "kinshi");  // a tapped panel keeps its pose
  for (int n : {1, 2, 4, 10}) EXPECT_EQ(label_of(kit, "panel.p" + std::to_string(n)), "kinshi");

  // The deal's clips are frozen by frame 30, one frame before the root and the tray jump to
  // "retry", so nothing of the old deal is still moving when the new one starts.
  ASSERT_TRUE(until_frame(kit, "maku", 30, 40));
  EXPECT_FALSE(probe.is_playing());
  kit.ticks(1);  // 31: the tray and the root start the deal again
  EXPECT_EQ(kit.root().current_label(), "retry");
  EXPECT_EQ(label_of(kit, "panel"), "retry");
  // The long bound covers the whole new deal, which has to run until the first panel has settled
  // again.
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "panel.p1") == "on_stay"; }, 3000));
  EXPECT_EQ(kit.root().get("ppp3"), Value(1));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "maku") == "stay"; }, 100));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- the mode-switch curtain's "on" run, there and back ----------------------------

bool armed_panel(GameKit& kit, int n) {
  // False covers both a panel that is not armed and a path that leads to no panel, because the
  // cast result is tested before armed() is called.
  auto* panel = rt::as<game::Panel>(kit.find("panel.p" + std::to_string(n)));
  return panel && panel->armed();
}

// A deal with the secret mode open and panel 3 tapped.
void to_deal_with_panel_3_tapped(GameKit& kit) {
  kit.start();
  kit.root().S_iroiro().set("how_to_shoki", 1);
  // Set before the deal, like how_to_shoki above. With medal_ok at 1 the medal button comes to
  // rest on "on_stay", which to_secret_mode() needs before it can click it.
  kit.root().S_medal().set("medal_ok", 1);
  kit.to_dealt_tray();
  tap_panel(kit, 3);
}

// That deal, switched to the secret mode by the medal button and held there.
void to_secret_mode(GameKit& kit) {
  to_deal_with_panel_3_tapped(kit);
  // A failed ASSERT inside a helper returns from that helper only. Each caller that would go on
  // with a broken setup has to ask for the failure and return by itself, as the tests using this
  // helper do.
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(label_of(kit, "footer.f_medal"), "on_stay");
  kit.sound.take_log();

  ASSERT_TRUE(kit.click("footer.f_medal.medal_btn"));
  const std::vector<std::string> log = kit.sound.take_log();
  ASSERT_FALSE(log.empty());
  // Only the first entry is fixed; the switch may log further sounds behind it.
  EXPECT_EQ(log.front(), "f_push");
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "push");
  EXPECT_EQ(label_of(kit, "maku"), "on");
  EXPECT_EQ(label_of(kit, "footer.retry"), "off_stay");
  EXPECT_NE(label_of(kit, "panel.p3"), "kinshi");
  EXPECT_EQ(label_of(kit, "panel.p1"), "kinshi");

  // The curtain works in steps: by 11 the state is locked and the footer's other button is off, by
  // 18 the root has jumped to "himitsu_pre", and at "stay" the mode and the footer are ready.
  // Swapping the root before the curtain covers it would show the change.
  ASSERT_TRUE(until_frame(kit, "maku", 11, 40));
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  EXPECT_EQ(label_of(kit, "footer.sonota"), "off");
  ASSERT_TRUE(until_frame(kit, "maku", 18, 40));
  EXPECT_EQ(kit.root().current_label(), "himitsu_pre");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "maku") == "stay"; }, 40));
  EXPECT_EQ(kit.root().mode_i, "himitsu");
  EXPECT_EQ(label_of(kit, "footer.sonota"), "stay");
  // The curtain's rest is not the end of the switch. The root plays on to frame 52, and the state
  // and the buttons below are checked only from there.
  ASSERT_TRUE(kit.until([&] { return kit.root().current_frame() == 52; }, 100));

  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  EXPECT_EQ(kit.find("panel_himitsu")->x(), 232);
  EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "on");
  EXPECT_TRUE(kit.find("panel_himitsu.modoru.modoru_btn")->has_click());
  // The medal button ends pressed but clickable, because in the secret mode it is one of the ways
  // back.
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "push_stay");
  EXPECT_TRUE(kit.find("footer.f_medal.medal_btn")->has_click());
  // Drops the sounds of the way in, so that the first sound a caller sees belongs to its own way
  // out.
  kit.sound.take_log();
}

enum class WayBack { kMedalButton, kBackButton, kBackKey };

struct WayBackCase {
  const char* name;
  WayBack way;
};

class SecretModeWayBack : public ::testing::TestWithParam<WayBackCase> {};

// Every way back leaves as the secret panel's back button does, then the
// curtain brings back the normal world with only the untapped panels armed.
TEST_P(SecretModeWayBack, LeavesBehindTheCurtainAndRearmsOnlyUntappedPanels) {
  GameKit kit;
  to_secret_mode(kit);
  if (HasFatalFailure()) return;

  // The three ways differ only in the step that starts them and in the pose of the button pressed.
  // From the sound on, one set of checks holds for all of them.
  switch (GetParam().way) {
    case WayBack::kMedalButton:
      ASSERT_TRUE(kit.click("footer.f_medal.medal_btn"));
      EXPECT_EQ(label_of(kit, "footer.f_medal"), "off");
      break;
    case WayBack::kBackButton:
      ASSERT_TRUE(kit.click("panel_himitsu.modoru.modoru_btn"));
      EXPECT_EQ(label_of(kit, "panel_himitsu.modoru"), "push");
      break;
    case WayBack::kBackKey:
      // Puts the skip button and the rate by hand where a running fast-forward has them, so that
      // the back key has something to undo before it leaves.
      kit.find("footer.f_skip")->goto_and_stop("on_push");
      kit.root().set_frame_rate(60);
      back_key(kit);
      EXPECT_EQ(kit.stage->frame_rate(), 21);  // fast-forward stops first
      EXPECT_EQ(label_of(kit, "footer.f_skip"), "off");
      break;
  }
  EXPECT_EQ(kit.sound.take_log().front(), "h_push");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("kinshi"));
  // Both clickable ways back lose their handlers at once, so a second tap cannot start leaving
  // again while the curtain runs.
  EXPECT_FALSE(kit.find("footer.f_medal.medal_btn")->has_click());
  EXPECT_FALSE(kit.find("panel_himitsu.modoru.modoru_btn")->has_click());
  // The root waits on "tsuujou_on" until the curtain reaches 18 and moves to "tsuujou_stay" only
  // then, so the change of world happens out of sight.
  EXPECT_EQ(kit.root().current_label(), "tsuujou_on");

  ASSERT_TRUE(until_frame(kit, "maku", 18, 100));
  EXPECT_EQ(kit.root().current_label(), "tsuujou_stay");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "maku") == "stay"; }, 40));
  EXPECT_EQ(kit.root().mode_i, "tsuujou");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("tsuujou"));
  EXPECT_EQ(label_of(kit, "footer.retry"), "on");
  EXPECT_EQ(label_of(kit, "footer.f_medal"), "on_stay");
  EXPECT_TRUE(kit.find("footer.f_medal.medal_btn")->has_click());
  EXPECT_EQ(kit.find("panel_himitsu"), nullptr);  // made afresh on the next entry
  EXPECT_EQ(kit.find("all_himitsu"), nullptr);
  // A sample of the untapped panels. Panel 3 was tapped before the switch, so arming it again
  // would let the player take the same panel twice.
  for (int n : {1, 2, 4, 10}) EXPECT_TRUE(armed_panel(kit, n)) << "p" << n;
  EXPECT_FALSE(armed_panel(kit, 3));
  EXPECT_NE(label_of(kit, "panel.p3"), "on_stay");  // the tapped panel keeps its pose
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, SecretModeWayBack,
                         ::testing::Values(WayBackCase{"MedalButton", WayBack::kMedalButton},
                                           WayBackCase{"BackButton", WayBack::kBackButton},
                                           WayBackCase{"BackKey", WayBack::kBackKey}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back key on every frame of a curtain's run starts nothing: the state still
// names the screen being left for a few frames after the curtain starts.
struct CurtainRunCase {
  const char* name;
  const char* button;  // starts the curtain
  // Compared with game_joutai and with mode_i alike, so a case works only if its state and its
  // mode bear the same name, as "himitsu" and "tsuujou" do.
  const char* state_after;
};

class BackKeyUnderCurtain : public ::testing::TestWithParam<CurtainRunCase> {};

TEST_P(BackKeyUnderCurtain, DoesNothingUntilTheCurtainRests) {
  GameKit kit;
  to_deal_with_panel_3_tapped(kit);
  if (HasFatalFailure()) return;
  kit.sound.take_log();

  ASSERT_TRUE(kit.click(GetParam().button));
  int keys = 0;
  // back_key() runs one tick, so each turn of the loop presses the key on the curtain's next
  // frame. The limit of 100 ends the loop if the curtain does not stop, and the assert after it
  // tells that apart from a normal end.
  while (kit.find("maku")->is_playing() && keys < 100) {
    back_key(kit);
    ++keys;
    // Checked after every key, not just at the end, so a failure names the exact press that got
    // through.
    ASSERT_NE(label_of(kit, "title_dialog"), "on") << "after " << keys << " keys";
  }
  ASSERT_LT(keys, 100);
  EXPECT_EQ(count(kit.sound.take_log(), "egg_go"), 0);
  // The curtain can rest long before the state is given back: a retry still has its whole deal to
  // play, hence the high bound.
  ASSERT_TRUE(kit.until(
      [&] { return kit.root().get("game_joutai") == Value(GetParam().state_after); }, 3000));
  EXPECT_EQ(kit.root().mode_i, GetParam().state_after);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyUnderCurtain,
    ::testing::Values(CurtainRunCase{"ToTheSecretMode", "footer.f_medal.medal_btn", "himitsu"},
                      CurtainRunCase{"Retry", "footer.retry.retry_btn", "tsuujou"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Screens, BackKeyUnderTheSplashCurtainBackToTheTitleDoesNothing) {
  GameKit kit;
  to_quiet_tray(kit);
  // Starts the curtain's return run directly, without the dialog that normally leads to it, so the
  // state still reads "tsuujou" when the first keys arrive.
  kit.find("maku_s")->goto_and_play("on_back");
  kit.ticks(1);
  ASSERT_EQ(kit.root().get("game_joutai"), Value("tsuujou"));  // not yet locked
  while (kit.find("maku_s")->is_playing()) back_key(kit);
  EXPECT_NE(label_of(kit, "title_dialog"), "on");
  EXPECT_EQ(kit.root().current_label(), "title");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("title_gamen"));
  // The last keys fall when the root is already on the title, where a back key would normally open
  // this dialog; it must stay shut as well.
  EXPECT_NE(label_of(kit, "exit_dialog"), "on");
}

// The menu opened in the secret mode offers no how-to panel, and closes back to it.
TEST(Screens, SecretModeMenuOffersNoHowToAndClosesToTheSecretMode) {
  GameKit kit;
  to_secret_mode(kit);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  ASSERT_EQ(kit.root().get("game_joutai"), Value("sonota"));
  EXPECT_EQ(label_of(kit, "footer.sonota.list.how_to"), "off");
  EXPECT_FALSE(kit.find("footer.sonota.list.how_to.how_to_btn")->has_click());
  // click() reports that the clip's place could be tapped, not that a handler ran: it returns true
  // here although has_click() has just been false. The checks after it are what show that the tap
  // did nothing.
  ASSERT_TRUE(kit.click("footer.sonota.list.how_to.how_to_btn"));  // its place, tapped
  EXPECT_EQ(kit.root().get("how_to_on"), Value(0));
  EXPECT_EQ(label_of(kit, "footer.how_to"), "stay");
  EXPECT_EQ(label_of(kit, "footer.sonota"), "oshikomi");

  kit.sound.take_log();
  back_key(kit);
  EXPECT_EQ(label_of(kit, "footer.sonota"), "stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("himitsu"));
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(kit.root().current_frame(), 52);  // still in the secret mode
}

// ---- the footer's buttons ------------------------------------------------------------

TEST(Screens, SkipThenUnskipLeavesTheNormalRateAndFpsUntouched) {
  GameKit kit;
  to_quiet_tray(kit);
  kit.find("footer.f_skip")->goto_and_stop("on");
  // A value unlike the normal 21, so the checks can tell the two apart: the second click must
  // bring the stage to 21 while fps_i still reads 60. Restoring the rate from fps_i, or writing to
  // it, would fail one of them.
  kit.root().fps_i = 60;

  ASSERT_TRUE(kit.click("footer.f_skip.skip_btn"));
  EXPECT_EQ(kit.stage->frame_rate(), 60);
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "on_push");
  ASSERT_TRUE(kit.click("footer.f_skip.skip_push_btn"));
  EXPECT_EQ(kit.stage->frame_rate(), 21);
  EXPECT_EQ(label_of(kit, "footer.f_skip"), "on");
  EXPECT_EQ(kit.root().fps_i, 60u);
  EXPECT_EQ(count(kit.sound.take_log(), "f_push"), 2);
}

TEST(Screens, MedalButtonOnWritesGetAriAndTheNextBuildShowsTheBadge) {
  GameKit kit;
  to_quiet_tray(kit);
  // Starts from 0, so the 1 found later can only have been written by the button's run to
  // "on_stay".
  kit.root().S_medal().set("get_ari", 0);
  kit.find("footer.f_medal")->goto_and_play("on");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "footer.f_medal") == "on_stay"; }, 40));
  EXPECT_EQ(kit.root().S_medal().get("get_ari"), Value(1));
  EXPECT_EQ(kit.stores.find("medal")->device().at("get_ari"), Value(1));  // saved, not only set
  EXPECT_TRUE(kit.find("footer.f_medal.medal_btn")->has_click());
  EXPECT_NE(label_of(kit, "footer.f_medal.get_ari_mark"), "get_ari");  // built before the save

  // The button already stands on "on_stay", so it is sent away to frame 1 first. Coming back
  // builds its children anew, and that build reads the saved value and picks the badge.
  kit.find("footer.f_medal")->goto_and_stop(1);
  kit.find("footer.f_medal")->goto_and_stop("on_stay");
  EXPECT_EQ(label_of(kit, "footer.f_medal.get_ari_mark"), "get_ari");
}

TEST(Screens, SoundButtonOpensAndClosesTheSwitchesOnThePress) {
  GameKit kit;
  to_quiet_tray(kit);
  ASSERT_TRUE(kit.click("footer.f_sound.sound_btn"));
  EXPECT_EQ(label_of(kit, "footer.f_sound"), "on");
  EXPECT_TRUE(kit.find("footer.f_sound.bgm_se.bgm"));
  EXPECT_TRUE(kit.find("footer.f_sound.bgm_se.se"));
  // Opening and closing use two different buttons, one for each pose of the footer's sound clip,
  // so the second click needs the pose that the first one set.
  ASSERT_TRUE(kit.click("footer.f_sound.sound_on_btn"));
  EXPECT_EQ(label_of(kit, "footer.f_sound"), "stay");
  // The switches exist only while the clip is open: closing removes them rather than hiding them,
  // so a pointer to them must not be kept across the click.
  EXPECT_EQ(kit.find("footer.f_sound.bgm_se"), nullptr);
  EXPECT_EQ(count(kit.sound.take_log(), "f_push"), 2);
}

// ---- the other button and the how-to panel ---------------------------------------------

bool within(const rt::Clip* c, const rt::Clip* ancestor) {
  // Climbs the parents and counts the clip itself as within. A null clip, as when a tap hits
  // nothing, skips the loop and gives false.
  for (; c; c = c->parent())
    if (c == ancestor) return true;
  return false;
}

// On the first deal the how-to panel opens by itself; the menu opened over it
// takes every tap on its entries.
TEST(Screens, MenuOpenedOverTheFirstHowToTakesItsTaps) {
  GameKit kit;
  // Goes to the tray without setting how_to_shoki, unlike to_quiet_tray(), because this test needs
  // the panel that opens by itself.
  kit.to_dealt_tray();
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "footer.how_to") == "on"; }, 40));
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  ASSERT_EQ(label_of(kit, "footer.sonota"), "oshikomi");
  rt::Clip* list = kit.find("footer.sonota.list");
  ASSERT_TRUE(list);
  int entries = 0;
  for (const auto& entry : list->children()) {
    // Entries that take no touches or have no area cannot be tapped, so they are left out. The
    // count afterwards makes sure the loop did test some and did not pass on an empty list.
    if (!entry->takes_touches() || !entry->global_bounds()) continue;
    ++entries;
    // Asks the stage what a tap at the entry's centre would reach. It must be the entry or
    // something else in the list, not the how-to panel that lies open under the menu.
    EXPECT_TRUE(within(kit.stage->hit_test(entry->global_bounds()->centre()), list))
        << entry->name();
  }
  EXPECT_GE(entries, 3);
  ASSERT_TRUE(kit.click("footer.sonota.list.hikitsugi_btn"));
  EXPECT_EQ(label_of(kit, "footer.hikitsugi"), "on");
}

struct CloseCase {
  const char* mode;
  const char* state_after;
};

class OtherMenuClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(OtherMenuClose, BackKeyClosesToTheStateOfTheMode) {
  GameKit kit;
  to_quiet_tray(kit);
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  EXPECT_EQ(label_of(kit, "footer.sonota"), "oshikomi");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("sonota"));
  ASSERT_TRUE(kit.click("panel.p1"));  // the open menu shields the tray
  EXPECT_EQ(label_of(kit, "panel.p1"), "on_stay");

  // The mode is set by hand while the normal world stays on screen, so this tests only how the
  // close picks its state: "himitsu" must give "himitsu" without a trip through the curtain.
  kit.root().mode_i = GetParam().mode;
  back_key(kit);
  EXPECT_EQ(label_of(kit, "footer.sonota"), "stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value(GetParam().state_after));
}

INSTANTIATE_TEST_SUITE_P(Screens, OtherMenuClose,
                         ::testing::Values(CloseCase{"tsuujou", "tsuujou"},
                                           CloseCase{"himitsu", "himitsu"}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST(Screens, HowToPanelOpensOnTheFirstDealAndClosesInItsOwnTime) {
  GameKit kit;
  kit.to_dealt_tray();
  EXPECT_EQ(label_of(kit, "footer.how_to"), "on");
  EXPECT_EQ(kit.root().get("how_to_on"), Value(1));
  ASSERT_TRUE(kit.click("footer.how_to.close_btn"));
  EXPECT_EQ(label_of(kit, "footer.how_to"), "off");
  EXPECT_EQ(kit.root().get("how_to_on"), Value(1));
  // how_to_on stays 1 while the panel slides shut and falls to 0 on frame 25, some frames after
  // the click. Code that reads the flag sees the panel as open until then.
  ASSERT_TRUE(until_frame(kit, "footer.how_to", 25, 20));
  EXPECT_EQ(kit.root().get("how_to_on"), Value(0));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "footer.how_to") == "stay"; }, 20));
  EXPECT_FALSE(kit.find("footer.how_to")->is_playing());
}

// ---- the menu's entries ----------------------------------------------------------------

struct EntryCase {
  const char* button;
  std::vector<std::string> sounds;
  std::vector<std::string> calls;   // of the online seam
  std::vector<std::string> opened;  // web pages
  // nullptr means the entry opens none of the footer's screens; the test must check for that
  // before it makes a string of it.
  const char* screen;               // the footer's screen it opens, or none
  const char* state;                // game_joutai after
};

class MenuEntry : public ::testing::TestWithParam<EntryCase> {};

game::WebLinkSettings menu_test_links() {
  game::WebLinkSettings s;
  s.agreement_real_host = "agree.test";
  s.store_host = "store.test";
  s.store_app_id = "app.test";
  s.brand_top_page = "brand.test/";
  s.maker_site = "maker.test/";
  s.partner_sites["ja"] = "partner.test/ja";
  return s;
}

// Each entry does its one thing; the menu stays open under what it opens.
TEST_P(MenuEntry, DoesItsActionAndLeavesTheMenuOpen) {
  const EntryCase& c = GetParam();
  GameKit kit;
  std::vector<std::string> opened;
  kit.platform->open_url = [&opened](const std::string& url) { opened.push_back(url); };
  kit.platform->web_links = menu_test_links();
  to_quiet_tray(kit);
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  // Opening the menu leaves its own sound behind. Both logs are emptied here so that the exact
  // comparisons below see the entry's work alone.
  kit.sound.take_log();
  kit.online.calls.clear();

  ASSERT_TRUE(kit.click(std::string("footer.sonota.list.") + c.button));
  EXPECT_EQ(kit.sound.take_log(), c.sounds);
  EXPECT_EQ(kit.online.calls, c.calls);
  EXPECT_EQ(opened, c.opened);
  EXPECT_EQ(kit.root().get("game_joutai"), Value(c.state));
  EXPECT_EQ(label_of(kit, "footer.sonota"), "oshikomi");
  // Both screens are looked at for every entry, so one that opens the wrong screen, or both, fails
  // as well as one that opens none.
  for (const char* screen : {"hikitsugi", "toiawase"}) {
    // The null check has to stand first, because building a std::string from a null pointer is
    // undefined.
    const bool opens = c.screen && std::string(c.screen) == screen;
    EXPECT_EQ(label_of(kit, std::string("footer.") + screen), opens ? "on" : "stay") << screen;
  }
  EXPECT_TRUE(kit.find(std::string("footer.sonota.list.") + c.button)->has_click());
}

// The sound expected of an entry that opens a page or a screen. The two entries that only call
// GameService_Show functions expect no sound.
const std::vector<std::string> kEggGo = {"egg_go"};

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuEntry,
    ::testing::Values(
        EntryCase{"rebyu_btn",
                  kEggGo,
                  {},
                  {"https://store.test/store/apps/details?id=app.test&hl=ja"},
                  nullptr,
                  "sonota"},
        EntryCase{"ranking_btn", {}, {"GameService_ShowLeaderboard"}, {}, nullptr, "sonota"},
        EntryCase{"zisseiki_btn", {}, {"GameService_ShowAchievement"}, {}, nullptr, "sonota"},
        EntryCase{"hikitsugi_btn", kEggGo, {}, {}, "hikitsugi", "sonota_hikitsugi"},
        EntryCase{
            "kiyaku_btn", kEggGo, {}, {"https://agree.test/quorrel/kiyaku"}, nullptr, "sonota"},
        EntryCase{"toiawase_btn", kEggGo, {}, {}, "toiawase", "sonota_toiawase"},
        EntryCase{"link_pel_btn",
                  kEggGo,
                  {"GameService_UnlockAchievement achievement_go_to_the_pelmira_site"},
                  {"http://brand.test/"},
                  nullptr,
                  "sonota"},
        EntryCase{"link_orvinde_btn",
                  kEggGo,
                  {"GameService_UnlockAchievement achievement_go_to_the_orvinde_site"},
                  {"http://maker.test/"},
                  nullptr,
                  "sonota"},
        EntryCase{"link_zand_btn",
                  kEggGo,
                  {"GameService_UnlockAchievement achievement_go_to_the_zandrel_site"},
                  {"http://partner.test/ja"},
                  nullptr,
                  "sonota"}),
    [](const auto& info) { return std::string(info.param.button); });

TEST(Screens, PartnerSiteFollowsTheLanguageAndOthersGetTheDefault) {
  // "fr" has a partner site of its own, while "en" has to fall back to the default.
  for (const char* lang : {"fr", "en"}) {
    GameKit kit({.lang = lang});
    std::vector<std::string> opened;
    kit.platform->open_url = [&opened](const std::string& url) { opened.push_back(url); };
    to_quiet_tray(kit);
    ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
    ASSERT_TRUE(kit.click("footer.sonota.list.link_zand_btn"));
    const game::WebLinkSettings& links = kit.platform->web_links;
    // The expected site is read from the kit's own settings, so the test follows them when they
    // change. at() throws if the "fr" entry is gone, which fails the test instead of comparing
    // with an empty address.
    const std::string site =
        std::string(lang) == "fr" ? links.partner_sites.at("fr") : links.partner_site_default;
    EXPECT_EQ(opened, std::vector<std::string>{"http://" + site}) << lang;
  }
}

// With no opener of its own the platform's app services open the page; with
// neither, nothing opens, and the visit still counts.
TEST(Screens, LinksOpenThroughTheAppServicesOrNothing) {
  for (bool with_app : {true, false}) {
    GameKit kit;
    testkit::FakeAppServices app;
    if (with_app) kit.platform->app = &app;
    to_quiet_tray(kit);
    ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
    kit.online.calls.clear();
    ASSERT_TRUE(kit.click("footer.sonota.list.link_orvinde_btn"));
    const std::vector<std::string> opened =
        with_app ? std::vector<std::string>{game::Url_Orvinde(kit.platform->web_links)}
                 : std::vector<std::string>{};
    EXPECT_EQ(app.opened_pages, opened) << with_app;
    EXPECT_EQ(kit.online.calls,
              std::vector<std::string>{
                  "GameService_UnlockAchievement achievement_go_to_the_orvinde_site"});
    EXPECT_EQ(label_of(kit, "footer.sonota"), "oshikomi");
  }
}

struct ScreenCloseCase {
  const char* entry;
  const char* screen;
  // Also the second half of the test's name, so "back" doubles as the marker for the key and as a
  // readable label.
  const char* closer;  // a button of the screen, or "back" for the back key
};

class MenuScreenClose : public ::testing::TestWithParam<ScreenCloseCase> {};

// The transfer and inquiry screens close back to the open menu.
TEST_P(MenuScreenClose, ReturnsToTheMenu) {
  const ScreenCloseCase& c = GetParam();
  GameKit kit;
  to_quiet_tray(kit);
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  ASSERT_TRUE(kit.click(std::string("footer.sonota.list.") + c.entry));
  const std::string screen = std::string("footer.") + c.screen;
  ASSERT_EQ(label_of(kit, screen), "on");
  // The click returns true because the place was tapped, but the open screen takes the tap, so the
  // menu's own close button must not close the menu.
  ASSERT_TRUE(kit.click("footer.sonota.close_btn"));  // the screen shields the menu
  ASSERT_EQ(label_of(kit, "footer.sonota"), "oshikomi");
  kit.sound.take_log();

  if (std::string(c.closer) == "back")
    back_key(kit);
  else
    ASSERT_TRUE(kit.click(screen + "." + c.closer));
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(label_of(kit, screen), "stay");
  // The screen's buttons go when it returns to "stay", so a closed screen has nothing left that
  // could take a tap meant for the menu.
  EXPECT_EQ(kit.find(screen + ".cancel_btn"), nullptr);
  EXPECT_EQ(kit.root().get("game_joutai"), Value("sonota"));
  EXPECT_EQ(label_of(kit, "footer.sonota"), "oshikomi");

  back_key(kit);  // then the menu itself
  EXPECT_EQ(label_of(kit, "footer.sonota"), "stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("tsuujou"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuScreenClose,
    ::testing::Values(ScreenCloseCase{"hikitsugi_btn", "hikitsugi", "cancel_btn"},
                      ScreenCloseCase{"hikitsugi_btn", "hikitsugi", "back"},
                      ScreenCloseCase{"toiawase_btn", "toiawase", "cancel_btn"},
                      ScreenCloseCase{"toiawase_btn", "toiawase", "close_btn"},
                      ScreenCloseCase{"toiawase_btn", "toiawase", "back"}),
    [](const auto& info) {
      // The screen alone would repeat, so the closer is added to keep the names apart, as in
      // "toiawase_cancel_btn" and "toiawase_close_btn".
      return std::string(info.param.screen) + "_" + std::string(info.param.closer);
    });

// The how-to entry closes the menu but leaves its state, so the back key then
// runs the menu's close and the panel stays open.
TEST(Screens, HowToEntryOpensThePanelAndClosesTheMenu) {
  GameKit kit;
  to_quiet_tray(kit);
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  // In the normal mode the entry is on offer; the secret mode shows it as "off" and takes its
  // handler away.
  ASSERT_NE(label_of(kit, "footer.sonota.list.how_to"), "off");
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("footer.sonota.list.how_to.how_to_btn"));
  EXPECT_EQ(kit.sound.take_log(), kEggGo);
  EXPECT_EQ(label_of(kit, "footer.how_to"), "on");
  EXPECT_EQ(kit.root().get("how_to_on"), Value(1));
  EXPECT_EQ(label_of(kit, "footer.sonota"), "stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("sonota"));

  back_key(kit);
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(kit.root().get("game_joutai"), Value("tsuujou"));
  EXPECT_EQ(label_of(kit, "footer.how_to"), "on");
}

// ---- the how-to pages and the captions -----------------------------------------------------

int page_of(GameKit& kit) {
  // The cast gives null for a missing clip and for one of another class. The result is then 0,
  // which is no page, since the pages count from 1.
  auto* picture = rt::as<game::HowToPicture>(kit.find("footer.how_to.ppp"));
  return picture ? picture->page() : 0;
}

bool arrow_shown(GameKit& kit, const char* arrow) {
  rt::Clip* c = kit.find(std::string("footer.how_to.") + arrow);
  return c && c->visible();
}

TEST(Screens, HowToPagesTurnByTheArrowsAndEachOpeningStartsOnTheFirst) {
  GameKit kit;
  kit.to_dealt_tray();  // the first deal opens the panel
  ASSERT_EQ(label_of(kit, "footer.how_to"), "on");
  EXPECT_EQ(page_of(kit), 1);
  EXPECT_FALSE(arrow_shown(kit, "mae_btn"));
  EXPECT_TRUE(arrow_shown(kit, "tsugi_btn"));
  kit.sound.take_log();

  // Each step names the arrow to click and what must hold after that click, not before it.
  struct Step {
    const char* arrow;
    int page;
    bool back_shown, next_shown;
  };
  // Walks 1, 2, 3, 2, 1 and so meets both ends from inside: the back arrow is hidden only on page
  // 1 and the next arrow only on page 3.
  const Step steps[] = {{"tsugi_btn", 2, true, true},
                        {"tsugi_btn", 3, true, false},
                        {"mae_btn", 2, true, true},
                        {"mae_btn", 1, false, true}};
  for (const Step& step : steps) {
    ASSERT_TRUE(kit.click(std::string("footer.how_to.") + step.arrow));
    EXPECT_EQ(page_of(kit), step.page) << step.arrow;
    EXPECT_EQ(arrow_shown(kit, "mae_btn"), step.back_shown) << step.page;
    EXPECT_EQ(arrow_shown(kit, "tsugi_btn"), step.next_shown) << step.page;
  }
  // Parentheses, not braces, pick the constructor that repeats a value: four entries of "p_push",
  // one for each turn.
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>(4, "p_push"));

  // On the last page a tap where the hidden arrow was turns nothing.
  ASSERT_TRUE(kit.click("footer.how_to.tsugi_btn"));
  ASSERT_TRUE(kit.click("footer.how_to.tsugi_btn"));
  ASSERT_EQ(page_of(kit), 3);
  // A hidden arrow still reports where it lies, and the tap goes to that point through the stage,
  // as a player's finger would.
  auto hidden = kit.find("footer.how_to.tsugi_btn")->global_bounds();
  ASSERT_TRUE(hidden);
  kit.sound.take_log();
  kit.stage->post_tap(hidden->centre());
  kit.ticks(1);
  EXPECT_EQ(page_of(kit), 3);
  EXPECT_TRUE(kit.sound.take_log().empty());

  // The panel is shut while it shows page 3, so page 1 after the next opening proves a reset and
  // not just an unchanged page.
  ASSERT_TRUE(kit.click("footer.how_to.close_btn"));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, "footer.how_to") == "stay"; }, 40));
  ASSERT_TRUE(kit.click("footer.sonota.sonota_btn"));
  ASSERT_TRUE(kit.click("footer.sonota.list.how_to.how_to_btn"));
  EXPECT_EQ(page_of(kit), 1);
}

struct CaptionCase {
  const char* lang;
  const char* frame;
};

class CaptionLanguage : public ::testing::TestWithParam<CaptionCase> {};

// The rules picture and the dialogs' "No" caption: Japanese only for "ja".
TEST_P(CaptionLanguage, PicksJapaneseOnlyForJa) {
  GameKit kit({.lang = GetParam().lang});
  kit.to_dealt_tray();
  EXPECT_EQ(label_of(kit, "footer.how_to.ppp"), GetParam().frame);
  EXPECT_FALSE(kit.find("footer.how_to.ppp")->takes_touches());
  back_key(kit);  // the return-to-title dialog
  ASSERT_EQ(label_of(kit, "title_dialog"), "on");
  EXPECT_EQ(label_of(kit, "title_dialog.no_txt"), GetParam().frame);
  EXPECT_FALSE(kit.find("title_dialog.no_txt")->takes_touches());
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionLanguage,
                         ::testing::Values(CaptionCase{"ja", "ja"}, CaptionCase{"en", "en"},
                                           CaptionCase{"fr", "en"}, CaptionCase{"zh-TW", "en"}),
                         [](const auto& info) {
                           std::string name = info.param.lang;
                           // Test names may not hold a hyphen, so "zh-TW" becomes "zhTW".
                           std::erase(name, '-');
                           return name;
                         });

// ---- the dialogs -----------------------------------------------------------------------

TEST(Screens, MessageDialogTakesEachClickOnceAndKeepsTheOtherArmed) {
  GameKit kit;
  kit.to_title();
  auto* dialog = rt::as<game::MessageDialog>(kit.find("error_dialog"));
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->visible());
  dialog->set_message("No connection.");
  dialog->goto_and_stop("on");
  EXPECT_TRUE(dialog->visible());
  EXPECT_EQ(rt::as<rt::TextField>(kit.find("error_dialog.error_txt"))->text(), "No connection.");
  kit.sound.take_log();

  ASSERT_TRUE(kit.click("error_dialog.close_btn"));
  EXPECT_EQ(label_of(kit, "error_dialog"), "stay");
  EXPECT_FALSE(dialog->visible());
  // A click disarms only the button that was hit. The other one keeps its handler while the dialog
  // is shut, and the next opening arms the used one again.
  EXPECT_TRUE(kit.find("error_dialog.ok_btn")->has_click());
  EXPECT_FALSE(kit.find("error_dialog.close_btn")->has_click());

  dialog->goto_and_stop("on");  // the second opening arms both again
  ASSERT_TRUE(kit.click("error_dialog.ok_btn"));
  EXPECT_EQ(label_of(kit, "error_dialog"), "stay");
  EXPECT_TRUE(kit.find("error_dialog.close_btn")->has_click());
  // Holds one sound for each click in order: the close button's "f_push" from the first opening,
  // then the OK button's "egg_go" from the second.
  EXPECT_EQ(kit.sound.take_log(), (std::vector<std::string>{"f_push", "egg_go"}));
}

// The comparisons are strict, so boxes that only touch do not overlap: with a.x = 0, a.w = 10 and
// b.x = 10, the test b.x < a.x + a.w is 10 < 10 and fails.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Each dialog's text lies clear of its buttons, so none of them covers a word.
TEST(Screens, DialogTextsLieClearOfTheirButtons) {
  const std::pair<const char*, const char*> dialogs[] = {{"error_dialog", "error_txt"},
                                                         {"ok_dialog", "error_txt"},
                                                         {"exit_dialog", "question"},
                                                         {"title_dialog", "question"}};
  GameKit kit;
  to_quiet_tray(kit);  // every dialog is on the root there
  for (const auto& [dialog, text] : dialogs) {
    ASSERT_TRUE(kit.find(dialog)) << dialog;
    kit.find(dialog)->goto_and_stop("on");
    rt::Clip* words = kit.find(std::string(dialog) + "." + text);
    ASSERT_TRUE(words) << dialog;
    const std::optional<rt::Rect> box = words->global_bounds();
    ASSERT_TRUE(box) << dialog;
    int buttons = 0;
    for (const char* button : {"close_btn", "ok_btn", "cancel_btn"}) {
      rt::Clip* b = kit.find(std::string(dialog) + "." + button);
      // The dialogs do not all have the same buttons, so a missing one is skipped. The count below
      // demands at least two, which keeps a misspelt name from passing without any comparison.
      if (!b) continue;
      ++buttons;
      EXPECT_FALSE(overlap(*box, *b->global_bounds())) << dialog << ": " << button;
    }
    EXPECT_GE(buttons, 2) << dialog;
    // Shuts the dialog again before the next one opens, so only one is open at a time.
    kit.find(dialog)->goto_and_stop("stay");
  }
}

struct QuitCase {
  const char* button;
  bool exits;
};

class QuitDialog : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDialog, OkExitsTheOthersGoBackToTheTitle) {
  GameKit kit;
  kit.to_title();
  back_key(kit);
  ASSERT_EQ(label_of(kit, "exit_dialog"), "on");
  ASSERT_EQ(kit.root().get("game_joutai"), Value("dialog"));
  kit.sound.take_log();
  ASSERT_TRUE(kit.click(std::string("exit_dialog.") + GetParam().button));
  EXPECT_EQ(kit.exited, GetParam().exits);
  // After an exit there is no return to the title to check, so the rest applies only to the
  // buttons that stay in the game.
  if (GetParam().exits) return;
  EXPECT_EQ(label_of(kit, "exit_dialog"), "stay");
  EXPECT_EQ(kit.root().get("game_joutai"), Value("title_gamen"));
  EXPECT_EQ(kit.sound.take_log(), std::vector<std::string>{"f_push"});
}

INSTANTIATE_TEST_SUITE_P(Screens, QuitDialog,
                         ::testing::Values(QuitCase{"ok_btn", true}, QuitCase{"cancel_btn", false},
                                           QuitCase{"close_btn", false}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(Screens, DialogShadeShieldsWhatIsUnder) {
  GameKit kit;
  kit.to_title();
  back_key(kit);
  kit.root().S_iroiro().set("s_usrId", "1234");
  // The tap lands on the title button's place, yet the dialog's shade takes it: the root must stay
  // on "title" and the dialog must stay open.
  ASSERT_TRUE(kit.click("title_btn"));  // the title button lies under the open dialog
  EXPECT_EQ(kit.root().current_label(), "title");
  EXPECT_EQ(label_of(kit, "exit_dialog"), "on");
}

// A clip keeps its class: it outlives the registry that made it.
TEST(ScreenClasses, AClipOutlivesTheRegistryThatMadeIt) {
  // The pointers are declared outside the block and the registry inside it, so the registry is
  // destroyed before the first check. A clip that still leaned on data owned by the registry would
  // read freed memory below.
  std::shared_ptr<rt::Clip> button, caption, card;
  {
    rt::ClipRegistry registry;
    game::register_game_clips(registry);
    button = registry.make(game::cls::kCloseButton);
    caption = registry.make(game::cls::kNoCaption);
    card = registry.make(game::cls::kDialogWindow);
  }
  auto* close = rt::as<game::Button>(button.get());
  ASSERT_TRUE(close);
  EXPECT_EQ(close->look().caption, "×");
  EXPECT_EQ(button->class_name(), game::cls::kCloseButton);
  ASSERT_TRUE(caption && card);
  EXPECT_EQ(caption->class_name(), game::cls::kNoCaption);
  EXPECT_DOUBLE_EQ(caption->art_bounds()->w, 140);
  EXPECT_DOUBLE_EQ(card->art_bounds()->w, 400);
}

// ---- the title clips --------------------------------------------------------------------

TEST(Screens, TitleHandsItsIdFieldToTheRootAndShowsTheVersion) {
  GameKit kit;
  // Set before the title is reached, because the version text is made on the way there.
  kit.platform->version = "2.3.4";
  kit.to_title();
  rt::Clip* id = kit.find("id_version.id_txt");
  ASSERT_TRUE(id);
  // Compares the pointers: the root must hold this very clip, not another one with the same text,
  // since whatever is written through g_id_txt has to show up here.
  EXPECT_EQ(kit.root().get("g_id_txt").clip(), id);
  EXPECT_EQ(rt::as<rt::TextField>(kit.find("id_version.ver_txt"))->text(), "Version: 2.3.4");
  EXPECT_FALSE(kit.find("title_logo")->takes_touches());
  // Neither the logo nor its children take touches, so a tap on the logo goes through to what lies
  // under it.
  EXPECT_FALSE(kit.find("title_logo")->children_take_touches());
}

// Failure messages name the case, not its bytes.
TEST(CaseNames, CasesPrintAsTheirName) {
  // gtest finds PrintTo by the namespace of the type it prints, and these structs live in the
  // unnamed namespace; the using-declaration at its top is what makes testkit's version visible
  // for them. Without it the values would be printed as raw bytes.
  EXPECT_EQ(testing::PrintToString(CurtainRunCase{"Retry", "footer.retry.retry_btn", "tsuujou"}),
            "Retry");
  EXPECT_EQ(testing::PrintToString(QuitCase{"cancel_btn", false}), "cancel_btn");
  EXPECT_EQ(testing::PrintToString(CaptionCase{"zh-TW", "en"}), "zh-TW");
}

}  // namespace
