// The deal on the panel tray through real frames: the shuffle, the taps, the
// stand-in world closing every turn, the results and the score of the order.

#include "root/tray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "root/panel.h"
#include "runtime/text_field.h"
#include "support/game_kit.h"
#include "support/world_doubles.h"

using rt::Value;
using testkit::GameKit;

namespace {

// The tray's own behaviour, on a world whose items hand on at once and keep
// their levels: the real items belong to the world's tests.
void use_plain_world(GameKit& kit) {
  // Each test that wants the plain world calls this right after making its GameKit, before
  // to_dealt_tray(), so the replacements are registered by the time the deal is reached.
  worldtest::use_item_doubles(kit.registry);
  worldtest::use_sleepy_hobbit(kit.registry);
  worldtest::use_ground_recorders(kit.registry);
}


// Tap position and panel number differ for each entry: panel 3 is tapped first, panel 9 fourth,
// panel 8 last. A test that mixed up the two would fail. kOrderKey spells the same order, so
// change both together.
const std::vector<int> kOrder = {3, 1, 10, 9, 2, 4, 5, 6, 7, 8};
const std::string kOrderKey = "s_p3p1p10p9p2p4p5p6p7p8";
// Entry n - 1 holds the maximum of panel n, so panel 5 tops out at 9 and panel 10 at 3. No maximum
// is 1, which lets a test use level 1 for "not at max".
const std::array<int, 10> kMaxima = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3};

std::string path_of(int n) { return "panel.p" + std::to_string(n); }

// The result of the lookup is dereferenced at once, so call this only when the panel tray exists.
// Tests that start from the title check kit.find() first in the same condition.
game::PanelTray& tray(GameKit& kit) { return *rt::as<game::PanelTray>(kit.find("panel")); }
game::Panel& panel(GameKit& kit, int n) { return *rt::as<game::Panel>(kit.find(path_of(n))); }

// A value that is not a list gives an empty vector, so a test that must tell an empty list from a
// plain 0 has to check is_list() itself.
std::vector<std::string> texts(const Value& list) {
  std::vector<std::string> out;
  if (auto items = list.as_list())
    for (const Value& v : *items) out.push_back(v.to_text());
  return out;
}

bool armed(GameKit& kit, int n) { return game::panel_armed(*kit.stage->root(), n); }

bool none_armed(GameKit& kit) {
  for (int n = 1; n <= 10; ++n)
    if (armed(kit, n)) return false;
  return true;
}

// Waits until panel n can be tapped, taps it, waits until its turn is over.
[[nodiscard]] bool tap(GameKit& kit, int n) {
  // Arming is awaited because a click on a disarmed panel still reports success but changes
  // nothing. The last wait, for quorrel_chu to return to 0, keeps the next tap out of a running
  // turn.
  if (!kit.until([&] { return armed(kit, n); }, 5000)) return false;
  if (!kit.click(path_of(n))) return false;
  return kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }, 5000);
}

// Stops at the first tap that fails. The order may be a part of the deal, which lets a test look
// at the tray between turns or change levels before the last tap.
bool play(GameKit& kit, const std::vector<int>& order) {
  for (int n : order)
    if (!tap(kit, n)) return false;
  return true;
}

// The last turn can be over before the results are in, so callers wait here after play() and
// before they read the score, the key or the achievements.
bool scored(GameKit& kit) {
  return kit.until([&] { return kit.root().get("game_owari") == Value(1); }, 5000);
}

// What the mode-switch curtain's retry run does once everything is stopped.
void retry(GameKit& kit) {
  // Both timelines are sent to their own "retry" label: the tray's and the root's. The flag
  // game_owari does not have to be 0 on return, so callers wait for that.
  kit.find("panel")->goto_and_play("retry");
  kit.root().goto_and_play("retry");
}

// Plays all but the last panel, sets the levels, then plays the last.
void play_with_levels(GameKit& kit, const std::vector<int>& order, const std::array<int, 10>& lv) {
  // The last tap leads to the results, so the levels have to be in place before it. Nine turns are
  // played first, then m1 to m10 are written from lv[0] to lv[9]. The function returns void
  // because the ASSERT macros leave by a plain return.
  ASSERT_TRUE(play(kit, {order.begin(), order.end() - 1}));
  for (int n = 1; n <= 10; ++n) kit.root().set("m" + std::to_string(n), lv[n - 1]);
  ASSERT_TRUE(play(kit, {order.back()}));
  ASSERT_TRUE(scored(kit));
}

// Compares whole entries, so a logged "braboo" does not also count as "boo". Each comparison adds
// 0 or 1.
int count(const std::vector<std::string>& log, const std::string& what) {
  int n = 0;
  for (auto& s : log) n += s == what;
  return n;
}

// Keeps the calls that start with the prefix, in the order they were made, and cuts the prefix
// off. Comparing the result with a list therefore checks the order of the unlocks and catches
// duplicates too.
std::vector<std::string> achievements(const std::vector<std::string>& calls) {
  const std::string prefix = "GameService_UnlockAchievement ";
  std::vector<std::string> out;
  for (auto& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
  return out;
}

std::string two_digits(int n) {
  std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

TEST(TrayDeal, SameOrderTwiceScoresThirtyThenTenAndKeepsTheKeyOnce) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  ASSERT_TRUE(play(kit, kOrder));
  ASSERT_TRUE(scored(kit));
  // The reference is used again after the retry, to show that the second deal adds nothing to the
  // stored list.
  rt::Store& iroiro = kit.root().S_iroiro();
  EXPECT_EQ(tray(kit).junban_string.to_text(), kOrderKey);
  EXPECT_EQ(kit.root().local_score, 30u);
  EXPECT_TRUE(iroiro.get(kOrderKey) == Value(1));
  EXPECT_EQ(texts(iroiro.get("s_order")), std::vector<std::string>{kOrderKey});
  EXPECT_EQ(count(kit.online.calls, "ReqUploadOrder"), 1);

  retry(kit);
  // The first deal left game_owari at 1. Without this wait, a later scored() could pass on the old
  // finish.
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(0); }, 100));
  ASSERT_TRUE(play(kit, kOrder));
  ASSERT_TRUE(scored(kit));
  // The score carries over the retry: 30 for the new order, then 10 for the repeated one, makes
  // 40.
  EXPECT_EQ(kit.root().local_score, 40u);
  EXPECT_TRUE(tray(kit).ten == Value(10));
  EXPECT_EQ(texts(iroiro.get("s_order")), std::vector<std::string>{kOrderKey});
}

TEST(TrayDeal, FinishedPanelsShowTheirTapNumberAndLevel) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  ASSERT_TRUE(play(kit, kOrder));
  ASSERT_TRUE(scored(kit));
  for (size_t i = 0; i < kOrder.size(); ++i) {
    game::Panel& p = panel(kit, kOrder[i]);
    auto* number = p.child("junban_txt").as<rt::TextField>();
    auto* level = p.child("lvl_txt").as<rt::TextField>();
    ASSERT_TRUE(number && level) << "p" << kOrder[i];
    // The number shown is the place in the order, not the panel's own: i = 0 is panel 3 with "01",
    // and i = 2 is panel 10 with "03".
    EXPECT_EQ(number->text(), two_digits(static_cast<int>(i) + 1)) << "p" << kOrder[i];
    EXPECT_EQ(level->text(), "Lvl.1");
    EXPECT_EQ(p.current_label(), "finish");
  }
  // Checked against a literal, so the two-digit case does not rest on two_digits() alone.
  EXPECT_EQ(panel(kit, 8).child("junban_txt").as<rt::TextField>()->text(), "10");
}

TEST(TrayDeal, TheHobbitIsInTheOrderKeyButNeverInTheWorldsQueue) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  // Panel 9 goes first so that its effect stands alone: the tray's own list gets "p9" while the
  // root's queue stays empty. The later taps then fill that queue with nine names, and the key
  // still opens with p9.
  ASSERT_TRUE(tap(kit, 9));
  EXPECT_TRUE(kit.root().get("hobbit") == Value(1));
  EXPECT_TRUE(texts(kit.root().get("junban")).empty());
  EXPECT_EQ(texts(tray(kit).junban_array), std::vector<std::string>{"p9"});
  EXPECT_TRUE(kit.root().get("d_name") == Value("p9"));
  EXPECT_TRUE(kit.root().get("ppp9") == Value(0));
  ASSERT_TRUE(play(kit, {1, 2, 3, 4, 5, 6, 7, 8, 10}));
  ASSERT_TRUE(scored(kit));
  EXPECT_EQ(texts(kit.root().get("junban")),
            (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p10"}));
  EXPECT_EQ(tray(kit).junban_string.to_text(), "s_p9p1p2p3p4p5p6p7p8p10");
}

// One row: the ten final levels by panel, their sum, and how often each of the two sounds must be
// heard.
struct SumCase {
  const char* what;
  std::array<int, 10> levels;
  uint32_t sum;
  int braboo, boo;
};

TEST(TrayDeal, TheLevelSumCheersAboveThirtyFiveAndGroansBelowTwenty) {
  const SumCase cases[] = {
      {"19 groans", {1, 1, 1, 1, 9, 2, 1, 1, 1, 1}, 19, 0, 1},
      {"20 is quiet", {1, 1, 1, 1, 9, 3, 1, 1, 1, 1}, 20, 0, 0},
      {"35 is quiet", {5, 5, 2, 4, 9, 6, 1, 1, 1, 1}, 35, 0, 0},
      {"36 cheers", {5, 5, 2, 4, 9, 7, 1, 1, 1, 1}, 36, 1, 0},
      {"a fire above its maximum counts as it is", {5, 5, 2, 4, 9, 3, 1, 1, 1, 5}, 36, 1, 0},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameKit kit;
    use_plain_world(kit);
    kit.to_dealt_tray();
    // Empties the sound log, so the counts below cover this deal alone.
    kit.sound.take_log();
    play_with_levels(kit, kOrder, c.levels);
    const auto log = kit.sound.take_log();
    EXPECT_TRUE(tray(kit).c_all == Value(c.sum));
    EXPECT_EQ(count(log, "braboo"), c.braboo);
    EXPECT_EQ(count(log, "boo"), c.boo);
    for (int n = 1; n <= 10; ++n) {
      const bool at_max = c.levels[n - 1] == kMaxima[n - 1];
      // Only a level equal to the maximum turns into "MAX". In the last row m10 is 5 against a
      // maximum of 3 and stays a number. The tray's c keeps the number either way: m5 at 9 reads
      // "MAX" while c[4] is still 9.
      EXPECT_EQ(kit.root().get("m" + std::to_string(n)) == Value("MAX"), at_max) << "m" << n;
      EXPECT_EQ(tray(kit).c[n - 1], static_cast<uint32_t>(c.levels[n - 1])) << "c" << n;
    }
  }
}

TEST(TrayDeal, AchievementsAreUnlockedFromZeroUpToTheCountAtMax) {
  struct Case {
    int at_max;
    std::vector<std::string> ids;
  };
  const std::string base = "achievement_quorrel_box_lvl_";
  // The unlocks start at 0, so three panels at maximum give four ids, 0 to 3.
  const Case cases[] = {
      {0, {base + "0"}},
      {3, {base + "0", base + "1", base + "2", base + "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at_max);
    GameKit kit;
    use_plain_world(kit);
    kit.to_dealt_tray();
    std::array<int, 10> levels;
    levels.fill(1);
    // The first at_max panels get their maximum and the others keep 1, which is below every
    // maximum.
    for (int n = 0; n < c.at_max; ++n) levels[n] = kMaxima[n];
    play_with_levels(kit, kOrder, levels);
    EXPECT_EQ(achievements(kit.online.calls), c.ids);
    EXPECT_TRUE(tray(kit).max_i == Value(c.at_max));
    EXPECT_EQ(kit.root().local_score, 30u);
  }
}

TEST(TrayDeal, AllTenAtMaxPayTheThousandOnceEverAndUnlockEveryLevel) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  play_with_levels(kit, kOrder, kMaxima);
  // 30 for the new order plus 1000 for the full set.
  EXPECT_EQ(kit.root().local_score, 1030u);
  EXPECT_TRUE(kit.root().S_iroiro().get("s_cong") == Value(1));
  EXPECT_TRUE(kit.root().get("t_max_i") == Value(10));
  std::vector<std::string> ids;
  for (int i = 0; i < 10; ++i) ids.push_back("achievement_quorrel_box_lvl_" + std::to_string(i));
  ids.push_back("achievement_quorrel_box_lvl_max");
  EXPECT_EQ(achievements(kit.online.calls), ids);
  for (int n = 1; n <= 10; ++n) {
    game::Panel& p = panel(kit, n);
    EXPECT_EQ(p.child("lvl_txt").as<rt::TextField>()->text(), "Lvl.MAX");
    EXPECT_EQ(p.child("panel").child("p").get()->current_label(), "max");
  }

  retry(kit);
  ASSERT_TRUE(kit.until([&] { return kit.root().get("game_owari") == Value(0); }, 100));
  // The levels are written again for the second deal, so all ten are at maximum once more. With
  // s_cong already 1, only the order can pay.
  play_with_levels(kit, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kMaxima);
  EXPECT_EQ(kit.root().local_score, 1060u);  // a new order: 30, and no second 1000
}

TEST(WorldEnd, EachTurnClosesWithTheRateBackTheUntappedPanelsArmedAndTheShareOffered) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  ASSERT_TRUE(kit.click(path_of(2)));
  EXPECT_TRUE(kit.root().get("tweet_ok") == Value(0));
  // Both the stage's rate and the root's record of it are changed, since the end of the turn has
  // to put both back to 21.
  kit.stage->set_frame_rate(60);  // as the skip button would
  kit.root().fps_i = 60;
  ASSERT_TRUE(kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }));
  rt::Clip* world = kit.find("all");
  // The counter kkk goes up by one per closed turn: 1 here, 10 after the whole deal.
  EXPECT_TRUE(world->get("kkk") == Value(1));
  EXPECT_EQ(kit.stage->frame_rate(), 21);
  EXPECT_EQ(kit.root().fps_i, 21u);
  EXPECT_TRUE(kit.root().get("tweet_ok") == Value(1));
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(armed(kit, n), n != 2) << "p" << n;
  EXPECT_EQ(panel(kit, 2).current_label(), "go");

  ASSERT_TRUE(play(kit, {1, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_TRUE(scored(kit));
  EXPECT_TRUE(world->get("kkk") == Value(10));
}

TEST(WorldEnd, TheWorldAndItsOrderClipRegisterOnceForTheCurtain) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  rt::Clip* world = kit.find("all");
  std::vector<rt::Clip*> registered;
  if (auto list = kit.root().get("mc_array").as_list())
    for (const Value& v : *list) registered.push_back(v.clip());
  // The world and its order clip come first, once each; the world's other clips follow.
  ASSERT_GE(registered.size(), 2u);
  // Order matters as well as presence: the world must be at index 0 and its order clip at index 1.
  EXPECT_EQ(registered[0], world);
  EXPECT_EQ(registered[1], world->child("junban").get());
  EXPECT_EQ(std::count(registered.begin(), registered.end(), world), 1);
  EXPECT_EQ(std::count(registered.begin(), registered.end(), registered[1]), 1);
}

TEST(TrayTaps, EveryPanelIsDisarmedWhileDealingDuringATurnAndAfterTheFinish) {
  GameKit kit;
  kit.to_title();
  kit.root().S_iroiro().set("s_usrId", "1234");
  EXPECT_TRUE(kit.click("title_btn"));
  // Panel 1 is looked up before tray() is called, as the tray may not exist yet. Frame 3 is early
  // enough that the deal is still running.
  ASSERT_TRUE(kit.until([&] { return kit.find("panel.p1") && tray(kit).current_frame() >= 3; }));
  EXPECT_TRUE(none_armed(kit));
  kit.sound.take_log();
  EXPECT_TRUE(kit.click(path_of(1)));  // face down: nothing happens
  EXPECT_EQ(count(kit.sound.take_log(), "p_push"), 0);
  EXPECT_TRUE(tray(kit).junban_array.as_list()->empty());

  ASSERT_TRUE(kit.until([&] { return armed(kit, 1); }));
  ASSERT_TRUE(kit.click(path_of(5)));
  EXPECT_TRUE(none_armed(kit));
  // Panel 5 is the one in its turn, 1 and 10 are untapped. The clicks land, yet the list must
  // still hold p5 alone.
  for (int n : {1, 5, 10}) EXPECT_TRUE(kit.click(path_of(n)));
  EXPECT_EQ(texts(tray(kit).junban_array), std::vector<std::string>{"p5"});
  EXPECT_EQ(panel(kit, 1).current_label(), "kinshi");
  ASSERT_TRUE(kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }));
  EXPECT_TRUE(armed(kit, 1));
  EXPECT_FALSE(armed(kit, 5));  // a tapped panel is never armed again in the deal

  ASSERT_TRUE(play(kit, {1, 2, 3, 4, 6, 7, 8, 9, 10}));
  ASSERT_TRUE(scored(kit));
  EXPECT_TRUE(none_armed(kit));
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(kit.click(path_of(n)));
  // The ten extra clicks must leave both the counter and the list at ten.
  EXPECT_TRUE(kit.root().get("panel_zumi_i") == Value(10));
  EXPECT_EQ(tray(kit).junban_array.as_list()->size(), 10u);
}

TEST(TrayTaps, ADoubleTapIsTakenOnce) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  const rt::Point centre = kit.find(path_of(4))->global_bounds()->centre();
  kit.sound.take_log();
  // Both taps are queued before the single tick, so the second meets a panel whose first tap has
  // only just been taken.
  kit.stage->post_tap(centre);
  kit.stage->post_tap(centre);
  kit.ticks(1);
  EXPECT_EQ(count(kit.sound.take_log(), "p_push"), 1);
  EXPECT_TRUE(kit.root().get("panel_zumi_i") == Value(1));
  EXPECT_EQ(texts(kit.root().get("junban")), std::vector<std::string>{"p4"});
  EXPECT_EQ(texts(tray(kit).junban_array), std::vector<std::string>{"p4"});
}

TEST(TrayTaps, TheTapLandsOnThePanelsButtonNeverOnItsPicture) {
  GameKit kit;
  use_plain_world(kit);
  kit.to_dealt_tray();
  for (int n = 1; n <= 10; ++n) {
    game::Panel& p = panel(kit, n);
    rt::Clip* picture = p.child("panel").get();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->current_frame(), n);  // item n on panel n
    // The hit is tested at the picture's centre, where picture and button overlap, so the button
    // must win there.
    rt::Clip* hit = kit.stage->hit_test(picture->global_bounds()->centre());
    EXPECT_EQ(hit, p.child("p_btn").get()) << "p" << n;
  }
}

TEST(TrayFooter, TheFooterButtonsFollowTheDeal) {
  GameKit kit;
  kit.stores.open("medal").set("medal_ok", 1);  // the secret mode is open
  kit.to_dealt_tray();
  // A missing button gives a readable label instead of a null dereference, so the comparison fails
  // with a clear message.
  auto label = [&](const char* button) {
    rt::Clip* c = kit.find(std::string("footer.") + button);
    return c ? c->current_label() : std::string("(missing)");
  };
  EXPECT_EQ(label("f_medal"), "on_stay");
  EXPECT_EQ(label("retry"), "on");
  EXPECT_EQ(label("how_to"), "on");  // the first deal ever opens it
  ASSERT_TRUE(kit.click(path_of(6)));
  EXPECT_EQ(label("f_skip"), "on");
  EXPECT_EQ(label("f_medal"), "off");
  EXPECT_EQ(label("how_to"), "off");
  ASSERT_TRUE(kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }));
  EXPECT_EQ(label("f_skip"), "off");
  EXPECT_EQ(label("f_medal"), "on_stay");
  ASSERT_TRUE(play(kit, {1, 2, 3, 4, 5, 7, 8, 9, 10}));
  ASSERT_TRUE(scored(kit));
  EXPECT_EQ(label("retry"), "tenmetsu");
  EXPECT_EQ(label("f_medal"), "on_stay");
}

TEST(TrayFirstDeal, OpensAnEmptyOrderListAndTheHowToPlayOnce) {
  GameKit kit;
  kit.to_title();
  rt::Store& iroiro = kit.root().S_iroiro();
  iroiro.set("s_usrId", "1234");
  EXPECT_TRUE(iroiro.get("s_order") == Value(0));
  EXPECT_TRUE(kit.click("title_btn"));
  ASSERT_TRUE(kit.until([&] { return kit.find("panel") && tray(kit).current_frame() >= 2; }));
  Value orders = iroiro.get("s_order");
  ASSERT_TRUE(orders.is_list());
  EXPECT_TRUE(orders.as_list()->empty());
  // The tray has to share the store's list, not hold a separate one.
  EXPECT_TRUE(tray(kit).L_s_order.same(orders));
  // A direct write: the device still holds 0 until the next flush of "iroiro".
  const auto& device = kit.stores.find("iroiro")->device();
  EXPECT_TRUE(device.at("s_order") == Value(0));

  ASSERT_TRUE(kit.until([&] { return armed(kit, 1); }));
  // The device map is held by reference, so these reads see what a flush has written since the
  // check above. By the time panel 1 is armed, the list has replaced the 0.
  EXPECT_TRUE(device.at("how_to_shoki") == Value(1));
  EXPECT_TRUE(device.at("s_order").is_list());
}

}  // namespace
