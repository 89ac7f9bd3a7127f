// The see-through window through real frames: what it shows by the key and
// the slide, the float machine's drop into the gutter, the key scene that runs
// once, and every entry label of the machine, its inner clip, the window and
// the bouncing ball handing the ball to the receiver it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "secret/float_machine.h"
#include "secret/trick_host.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
namespace ff = game::float_frames;

namespace {

const std::string kCube = "all_himitsu";
const std::string kWindow = kCube + ".toushimado";
const std::string kMachine = kCube + ".huyuu";
const std::string kAchievement = "GameService_UnlockAchievement achievement_get_the_key";

// The receivers of the clips other parts of the cube fill in.
struct Around {
  explicit Around(Receivers& r) {
    r.add(kCube, "amadoi", {"stay"});
    gutter = in_front(r.add(kCube + ".amadoi", "ttt", {"go"}));
    key_display = in_front(r.add(kCube, "kagi_hyouzi", {"on"}));
  }
  Receiver* gutter = nullptr;
  Receiver* key_display = nullptr;
};

bool window_at_rest(GameKit& kit) {
  rt::Clip* w = kit.find(kWindow);
  return w->current_label() == "stay" && !w->is_playing();
}

int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// ---- what the window shows ----------------------------------------------------------------

struct ShowCase {
  const char* name;
  const char* label;  // "on" or "on_vanilla"
  int key_get, slide_lvl;
  bool key_shown, router_shown;
};

class WindowShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(WindowShows, KeyUntilFoundRouterWithoutSlide) {
  const ShowCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  kit.root().S_medal().set("key_get", c.key_get);
  kit.root().S_medal().set("slide_lvl", c.slide_lvl);
  Receivers r(kit);
  Around around(r);
  // The router's picture is another part's clip: a stand-in takes its place.
  in_front(r.add(kWindow, "kadou", {"stay"}));
  kit.find(kWindow)->goto_and_play(c.label);
  EXPECT_EQ(kit.find(kWindow + ".kagi")->visible(), c.key_shown);
  EXPECT_EQ(kit.find(kWindow + ".kadou")->visible(), c.router_shown);
  EXPECT_EQ(label_of(kit, kWindow + ".ttt"), "ball_in");
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowShows,
    ::testing::Values(ShowCase{"machine_key_flat", "on", 0, 0, true, true},
                      ShowCase{"machine_found_sideways", "on", 1, 1, false, false},
                      ShowCase{"ball_key_upright", "on_vanilla", 0, 2, true, false},
                      ShowCase{"ball_found_flat", "on_vanilla", 1, 0, false, true},
                      ShowCase{"ball_restored_junk_counts_found", "on_vanilla", 7, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Built after the key was found, the window shows none from the start.
TEST(WindowRest, KeyShownAtTheBuildOnlyWhileMissing) {
  for (int key_get : {0, 1}) {
    GameKit kit;
    enter_secret(kit, at_level(2, {{"key_get", key_get}}));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(window_at_rest(kit));
    EXPECT_EQ(kit.find(kWindow + ".kagi")->visible(), key_get == 0) << key_get;
    EXPECT_EQ(kit.find(kWindow + ".ball_vanilla")->current_frame(), 1);
    EXPECT_EQ(kit.stage->table_faults, 0);
  }
}

// The router in the window is a picture: it rests built at once and registers
// nothing with the cube (the cube's own router does).
TEST(WindowRest, TrickInsideRestsBuiltUnregistered) {
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  rt::Clip* router = kit.find(kWindow + ".kadou");
  ASSERT_TRUE(router);
  EXPECT_EQ(router->class_name(), game::float_cls::kMovableRouter);
  EXPECT_TRUE(kit.find(kCube)->get("trick_array").as_list()->empty());
  EXPECT_EQ(router->current_frame(), 20);
  EXPECT_FALSE(router->is_playing());
  EXPECT_TRUE(router->visible());
}

// ---- the key scene ------------------------------------------------------------------------

TEST(WindowKey, FoundOnceSecondBallBouncesOnWithoutIt) {
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  ASSERT_EQ(medal(kit, "key_get"), Value(0));
  Receivers r(kit);
  Around around(r);
  kit.sound.take_log();
  kit.online.calls.clear();

  kit.find(kWindow)->goto_and_play("on_vanilla");
  ASSERT_TRUE(kit.until([&] { return window_at_rest(kit); }, 300));
  EXPECT_EQ(medal(kit, "key_get"), Value(1));
  std::vector<std::string> sounds = kit.sound.take_log();
  EXPECT_EQ(count(sounds, "medal_get"), 1);
  EXPECT_EQ(count(kit.online.calls, kAchievement), 1);
  EXPECT_EQ(around.key_display->reached, std::vector<std::string>{"on"});
  EXPECT_EQ(around.gutter->reached, std::vector<std::string>{"go"});
  EXPECT_FALSE(kit.find(kWindow + ".ball_vanilla")->is_playing());

  kit.find(kWindow)->goto_and_play("on_vanilla");
  EXPECT_FALSE(kit.find(kWindow + ".kagi")->visible());
  int ticks = 0;
  ASSERT_TRUE(kit.until([&] { return window_at_rest(kit) || (++ticks, false); }, 300));
  EXPECT_EQ(count(kit.sound.take_log(), "medal_get"), 0);
  EXPECT_EQ(count(kit.online.calls, kAchievement), 1);
  EXPECT_EQ(around.key_display->reached, std::vector<std::string>{"on"});
  EXPECT_EQ(around.gutter->reached, (std::vector<std::string>{"go", "go"}));
  // The second ball does not wait for the key scene: its bounce is all of its run.
  EXPECT_LT(ticks, 70);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- every entry label hands the ball to the receiver it names ------------------------------
// (The inner clip's runs are entered by the machine's and the window's own frames.)

struct EntryCase {
  const char* name;
  const char* clip;  // under the cube
  const char* label;
  Keys keys;
  const char* holder;  // of the receiver, under the cube ("" for the cube)
  const char* receiver;
  const char* got;
};

class EntryHandsOn : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryHandsOn, ReceiverGetsItOnceAndTheClipRests) {
  const EntryCase& c = GetParam();
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  for (const auto& [k, v] : c.keys) kit.root().S_medal().set(k, v);
  Receivers r(kit);
  Around around(r);
  const std::string holder = *c.holder ? kCube + "." + c.holder : kCube;
  Receiver* got = std::string(c.receiver) == "amadoi.ttt"
                      ? around.gutter
                      : in_front(r.add(holder, c.receiver, {c.got}));
  rt::Clip* clip = kit.find(kCube + "." + c.clip);
  clip->goto_and_play(c.label);
  ASSERT_TRUE(kit.until([&] { return !got->reached.empty(); }, 400)) << c.clip << " " << c.label;
  EXPECT_EQ(got->reached, std::vector<std::string>{c.got});
  kit.ticks(200);
  EXPECT_EQ(got->reached, std::vector<std::string>{c.got});
  EXPECT_FALSE(kit.find(kCube + "." + c.clip)->is_playing());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, EntryHandsOn,
    ::testing::Values(
        EntryCase{"machine_go1", "huyuu", "go1", {}, "", "rakka", "huyuu"},
        EntryCase{"machine_eruption", "huyuu", "hunka_rakka", {}, "", "rakka", "huyuu"},
        EntryCase{"machine_front",
                  "huyuu",
                  "go_mae",
                  {{"vanilla_R_lvl", 3}},
                  "uekibachi_R",
                  "ttt",
                  "go4"},
        EntryCase{"machine_back_car",
                  "huyuu",
                  "go_oku",
                  {{"suigen", 1}, {"slide_lvl", 0}, {"torokko_ichi", 0}},
                  "torokko.ttt.kasha",
                  "body",
                  "ball_in"},
        EntryCase{"machine_back_pot",
                  "huyuu",
                  "go_oku",
                  {{"suigen", 1}, {"slide_lvl", 0}, {"torokko_ichi", 1}, {"vanilla_L_lvl", 1}},
                  "uekibachi_L",
                  "ttt",
                  "go2"},
        EntryCase{
            "machine_back_window", "huyuu", "go_oku", {{"suigen", 0}}, "", "toushimado", "on"},
        EntryCase{"window_machine_gutter", "toushimado", "on", {}, "", "amadoi.ttt", "go"},
        EntryCase{"window_machine", "toushimado", "on", {}, "", "huyuu", "taki_kaeru"},
        EntryCase{
            "window_ball", "toushimado", "on_vanilla", {{"key_get", 1}}, "", "amadoi.ttt", "go"},
        EntryCase{"ball_bounce",
                  "toushimado.ball_vanilla",
                  "on",
                  {{"key_get", 1}},
                  "",
                  "amadoi.ttt",
                  "go"}),
    [](const auto& info) { return std::string(info.param.name); });

// The machine's trip behind the falls with the real window: the window's copy
// drops the ball into the gutter and sends the machine home.
TEST(WindowMachineTrip, DropIntoTheGutterThenTheMachineComesHome) {
  GameKit kit;
  enter_secret(kit, at_level(2));
  if (HasFatalFailure()) return;
  kit.root().S_medal().set("suigen", 0);
  Receivers r(kit);
  Around around(r);
  kit.find(kMachine)->goto_and_play("go_oku");
  ASSERT_TRUE(kit.until([&] { return !around.gutter->reached.empty(); }, 400));
  EXPECT_EQ(kit.find(kMachine)->current_frame(), ff::kBehindFalls);
  ASSERT_TRUE(kit.until(
      [&] {
        return window_at_rest(kit) && label_of(kit, kMachine) == "on_stay" &&
               !kit.find(kMachine)->is_playing();
      },
      300));
  EXPECT_EQ(around.gutter->reached, std::vector<std::string>{"go"});
  EXPECT_EQ(around.key_display->reached, std::vector<std::string>{});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// ---- with every real clip in place --------------------------------------------------------

// The machine's runs and the window's ball with the cube's own clips only: the
// right pot grows, the trolley takes the ball, and whatever is not built yet
// leaves a trace, never a stop.
TEST(FloatWithRealClips, RunsEndAtRestWithTheCubesOwnReceivers) {
  GameKit kit;
  enter_secret(kit, at_level(2, {{"vanilla_R_lvl", 0}, {"torokko_ichi", 0}}));
  if (HasFatalFailure()) return;
  kit.root().S_medal().set("suigen", 1);
  kit.root().S_medal().set("slide_lvl", 0);
  kit.find(kMachine)->goto_and_play("go_mae");
  ASSERT_TRUE(kit.until([&] { return label_of(kit, kCube + ".uekibachi_R.ttt") == "go1"; }, 300));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, kMachine) == "on_stay"; }, 200));

  kit.find(kMachine)->goto_and_play("go_oku");
  ASSERT_TRUE(kit.until(
      [&] { return label_of(kit, kCube + ".torokko.ttt.kasha.body") == "ball_in_stay"; }, 300));
  EXPECT_EQ(kit.find(kCube)->get("torokko_ball"), Value(1));
  ASSERT_TRUE(kit.until([&] { return label_of(kit, kMachine) == "on_stay"; }, 200));

  kit.find(kWindow)->goto_and_play("on_vanilla");
  ASSERT_TRUE(kit.until([&] { return window_at_rest(kit); }, 300));
  EXPECT_EQ(medal(kit, "key_get"), Value(1));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

}  // namespace
