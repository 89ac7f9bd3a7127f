// The total score and its display, the share offer, the bursts and the level
// marker, run through real frames of the whole game.

#include <gtest/gtest.h>

#include "online/sharing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "clips/class_names.h"
#include "runtime/cairo_canvas.h"
#include "runtime/render.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "support/clip_kit.h"
#include "support/game_kit.h"
#include "support/text_log.h"

using rt::Value;
using Log = std::vector<std::string>;

namespace {

// Compares red, green and blue and ignores alpha.
bool same_colour(rt::Color a, uint32_t rgb) {
  rt::Color b = rt::Color::hex(rgb);
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Holds the root where a game starts, before the tray deals, so that only the
// test offers sharing or places bursts.
void hold_at_game_start(testkit::GameKit& kit) {
  // The title has to be reached first, and the root is then stopped so that it does not play on
  // into the deal. The two logs are emptied last, which lets the tests compare them exactly with
  // what they cause themselves.
  kit.to_title();
  kit.root().goto_and_stop("game_start");
  kit.sound.take_log();
  kit.online.calls.clear();
}

// GoogleTest makes a new fixture for each test, so each one starts from its own game with a score
// of 0. Tests that need a special screen or language build their own kit and do not pass through
// SetUp or TearDown.
class Score : public ::testing::Test {
 protected:
  void SetUp() override { hold_at_game_start(kit); }
  // Every frame table kept the runtime's rules.
  void TearDown() override { EXPECT_EQ(kit.stage->table_faults, 0); }

  game::GameRoot& root() { return kit.root(); }
  // Looked up by path on each call instead of being stored, so the helpers do not depend on a
  // pointer taken earlier.
  rt::Clip* display() { return kit.find("score_all"); }
  rt::TextField* score_text() { return rt::as<rt::TextField>(kit.find("score_all.score_i")); }
  int frame() { return display()->current_frame(); }
  // Runs until the display rests on frame f.
  [[nodiscard]] bool until_held_at(int f, int within = 60) {
    // Both conditions are needed: the display also runs through frames on its way, and passing
    // frame f is not resting there. A timeout shows only in the return value, so callers have to
    // assert it.
    return kit.until([&] { return frame() == f && !display()->is_playing(); }, within);
  }
  // Counts direct children of the root, which is where bursts are placed; a preview inside a level
  // marker is not included.
  int count_on_root(const char* cls) {
    const auto& kids = root().children();
    return static_cast<int>(
        std::count_if(kids.begin(), kids.end(), [&](auto& c) { return c->class_name() == cls; }));
  }
  // Filters by prefix, so share calls and other online traffic do not disturb the comparison.
  std::vector<std::string> leaderboard_calls() {
    std::vector<std::string> out;
    for (auto& c : kit.online.calls)
      if (c.starts_with("GameService_SendLeaderboardScore")) out.push_back(c);
    return out;
  }

  testkit::GameKit kit;
};

// ---- the display ---------------------------------------------------------------

TEST(ScoreDisplayPlace, KeepsToTheTopOfTheDeviceScreen) {
  // Measured against a 480x800 stage. A 480x1000 screen has 200 spare in height and gives y =
  // -100, half of it; 600x800 has 120 spare in width and gives x = 60. At 960x1600 the proportions
  // match and nothing moves.
  struct Case {
    int w, h;
    double x, y;
  };
  for (const Case& c : {Case{480, 800, 0, 0}, Case{480, 1000, 0, -100}, Case{600, 800, 60, 0},
                        Case{960, 1600, 0, 0}}) {
    testkit::GameKit kit({.screen_w = c.w, .screen_h = c.h});
    hold_at_game_start(kit);
    rt::Clip* d = kit.find("score_all");
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->x(), c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(d->y(), c.y) << c.w << "x" << c.h;
  }
}

TEST_F(Score, DisplayRestsOnStayWithNoOffer) {
  EXPECT_EQ(display()->current_label(), "stay");
  EXPECT_FALSE(display()->is_playing());
  // Two separate states are kept: tweet_on on the display says whether a mark is shown, and
  // tweet_joutai on the root holds the strength of the offer, or "off". They change at different
  // moments, so the tests below check both.
  EXPECT_EQ(display()->get("tweet_on"), Value(0));
  EXPECT_EQ(root().get("tweet_joutai"), Value("off"));
  EXPECT_TRUE(same_colour(score_text()->style().color, 0xD1F0FF));
  EXPECT_FALSE(score_text()->takes_touches());
  EXPECT_EQ(kit.find("score_all.tweet_btn"), nullptr);
}

TEST(ShareButton, CaptionIsJapaneseOnlyForJa) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja", "シェア"}, {"en", "Share"}, {"fr", "Share"}};
  for (const auto& [lang, caption] : cases) {
    testkit::GameKit kit({.lang = lang});
    hold_at_game_start(kit);
    kit.root().tweet_on_F("hikaeme");
    kit.ticks(30);
    rt::Clip* button = kit.find("score_all.tweet_btn");
    ASSERT_TRUE(button) << lang;
    rt::Surface s(480, 800);
    // The caption is read from what is actually drawn: the button is rendered through a canvas
    // that logs its texts, and the log must hold exactly one.
    testkit::TextLog log(s);
    rt::render_tree(log, *button);
    EXPECT_EQ(log.texts, std::vector<std::string>{caption}) << lang;
  }
}

TEST_F(Score, QuietOfferComesInWaitsAndSharesTheScore) {
  root().score_mugen_F(120);
  root().tweet_on_F("hikaeme");
  EXPECT_EQ(root().get("tweet_ok"), Value(1));
  EXPECT_EQ(root().get("tweet_joutai"), Value("hikaeme"));
  EXPECT_EQ(display()->current_label(), "hikaeme_on");
  ASSERT_NE(kit.find("score_all.tweet_btn"), nullptr);
  EXPECT_FALSE(kit.find("score_all.tweet_btn")->has_click());  // not while coming in

  ASSERT_TRUE(until_held_at(30));
  EXPECT_EQ(display()->get("tweet_on"), Value(1));
  EXPECT_EQ(kit.find("score_all.t_bird")->current_label(), "stay");
  // Drops any sounds made while the offer came in, so that the log after the click holds the
  // click's own sound and nothing else.
  kit.sound.take_log();
  ASSERT_TRUE(kit.click("score_all.tweet_btn"));
  EXPECT_EQ(kit.sound.take_log(), Log{"egg_go"});
  ASSERT_FALSE(kit.online.calls.empty());
  // The expected text is built with the game's own function, so this pins that the current total
  // of 120 is what gets shared, not how the message is worded.
  EXPECT_EQ(kit.online.calls.back(), "SNS_SendTwitter " + game::SnsShareText(root(), "120"));
}

TEST_F(Score, ASecondOfferWhileTheMarkIsShownKeepsTheFirstStrength) {
  root().tweet_on_F("hikaeme");
  ASSERT_TRUE(until_held_at(30));
  // The offer is already showing, so the stronger request must not restart the display: five
  // frames later it still stands on 30.
  root().tweet_on_F("hakkiri");
  kit.ticks(5);
  EXPECT_EQ(root().get("tweet_joutai"), Value("hikaeme"));
  EXPECT_EQ(frame(), 30);
}

TEST_F(Score, WithdrawingWithNoMarkShownChangesOnlyTweetOk) {
  // Set by hand instead of through tweet_on_F, which leaves the display at rest on frame 4 with an
  // offer allowed but no mark shown.
  root().set("tweet_ok", 1);
  root().tweet_off_F();
  kit.ticks(3);
  EXPECT_EQ(root().get("tweet_ok"), Value(0));
  EXPECT_EQ(root().get("tweet_joutai"), Value("off"));
  EXPECT_EQ(frame(), 4);
  EXPECT_EQ(kit.sound.take_log(), Log{});
}

TEST_F(Score, WithdrawingAShownMarkTakesItAwayAndRests) {
  root().tweet_on_F("hikaeme");
  ASSERT_TRUE(until_held_at(30));
  root().tweet_off_F();
  EXPECT_EQ(display()->current_label(), "hikaeme_off");
  EXPECT_EQ(root().get("tweet_joutai"), Value("off"));
  // Pins the exact frame of the change: tweet_on is still 1 on frame 37 and is 0 one tick later,
  // well before the display is back at rest on 4.
  ASSERT_TRUE(kit.until([&] { return frame() == 37; }, 20));
  EXPECT_EQ(display()->get("tweet_on"), Value(1));
  kit.ticks(1);
  EXPECT_EQ(display()->get("tweet_on"), Value(0));
  ASSERT_TRUE(until_held_at(4, 10));
  EXPECT_EQ(kit.find("score_all.tweet_btn"), nullptr);
  EXPECT_EQ(kit.find("score_all.t_bird"), nullptr);
}

TEST_F(Score, AnOfferWithdrawnWhileComingInFinishesThenLeavesAtOnce) {
  // Five frames in, tweet_on is still 0, so the withdrawal clears tweet_ok and leaves the running
  // entrance alone. The display looks at tweet_ok when it arrives on frame 30 and leaves from
  // there.
  root().tweet_on_F("hikaeme");
  kit.ticks(5);
  root().tweet_off_F();
  EXPECT_EQ(display()->current_label(), "hikaeme_on");  // no mark shown yet: it goes on
  EXPECT_EQ(root().get("tweet_joutai"), Value("hikaeme"));
  // Waits for 30 or later, because the display goes on within the same tick and frame 30 itself is
  // not seen from outside.
  ASSERT_TRUE(kit.until([&] { return frame() >= 30; }, 40));
  EXPECT_EQ(frame(), 31);  // 30 sent it on at once
  EXPECT_TRUE(display()->is_playing());
  ASSERT_TRUE(until_held_at(4, 20));
  EXPECT_EQ(root().get("tweet_joutai"), Value("off"));
  EXPECT_EQ(display()->get("tweet_on"), Value(0));
}

TEST_F(Score, BoldOfferInksTheScoreFlapsTheBirdAndLeaves) {
  root().tweet_on_F("hakkiri");
  EXPECT_EQ(display()->current_label(), "hakkiri_on");
  // The bold offer rests on 57, where the quiet one rests on 30, and turns the score text black
  // for as long as it shows.
  ASSERT_TRUE(until_held_at(57));
  EXPECT_TRUE(same_colour(score_text()->style().color, 0x000000));
  EXPECT_EQ(display()->get("tweet_on"), Value(1));
  EXPECT_TRUE(kit.find("score_all.tweet_btn")->has_click());
  ASSERT_NE(kit.find("score_all.panel"), nullptr);
  kit.ticks(200);  // the flapping loops on its own
  rt::Clip* bird = kit.find("score_all.t_bird");
  EXPECT_EQ(bird->current_label(), "patapata");
  EXPECT_TRUE(bird->is_playing());
  EXPECT_FALSE(bird->takes_touches());

  root().tweet_off_F();
  EXPECT_EQ(display()->current_label(), "hakkiri_off");
  // Leaving happens in two steps: on frame 62 the mark no longer counts as shown but the score is
  // still black, and the usual colour returns on 67.
  ASSERT_TRUE(kit.until([&] { return frame() == 62; }, 10));
  EXPECT_EQ(display()->get("tweet_on"), Value(0));
  EXPECT_EQ(kit.find("score_all.panel")->current_label(), "stay");
  EXPECT_FALSE(kit.find("score_all.panel")->is_playing());
  EXPECT_TRUE(same_colour(score_text()->style().color, 0x000000));
  ASSERT_TRUE(kit.until([&] { return frame() == 67; }, 10));
  EXPECT_TRUE(same_colour(score_text()->style().color, 0xD1F0FF));
  ASSERT_TRUE(until_held_at(4, 10));
  EXPECT_EQ(root().get("tweet_joutai"), Value("off"));
}

// ---- score functions -----------------------------------------------------------

TEST_F(Score, EveryPointAddsSavesShowsAndSubmits) {
  // The total is kept in the root's field, in the saved store and in the text on screen, and all
  // three have to agree. The leaderboard is sent the new total, not the points added: 30, then 40.
  root().score_mugen_F(30);
  root().score_mugen_F(10);
  EXPECT_EQ(root().local_score, 40u);
  EXPECT_EQ(root().S_iroiro().get("score_i"), Value(40));
  EXPECT_EQ(score_text()->text(), "40");
  EXPECT_EQ(leaderboard_calls(),
            (Log{"GameService_SendLeaderboardScore 30", "GameService_SendLeaderboardScore 40"}));
}

// The level marker test further down relies on this too, when it checks that no "m3_lvl3" entry
// was written.
TEST_F(Score, ScoreFChangesNothing) {
  root().score_F(1, "m3_lvl2");
  EXPECT_EQ(root().local_score, 0u);
  EXPECT_TRUE(root().S_iroiro().get("m3_lvl2").is_unset());
  EXPECT_TRUE(leaderboard_calls().empty());
}

TEST_F(Score, AMarkedScoreIsPaidWhileItsMarkIsNotOne) {
  struct Case {
    const char* mark;
    Value before;
    uint32_t paid;
    Value after;
  };
  const Case cases[] = {
      {"s_himitsu_lvl1", Value(), 300, Value(1)},   // first time: paid and marked
      {"s_himitsu_lvl2", Value(1), 0, Value(1)},    // marked: nothing
      {"s_himitsu_lvl3", Value(2), 300, Value(2)},  // another value: paid, not written
  };
  for (const Case& c : cases) {
    // An unset mark is not written at all, so the first row really tests a missing entry and not
    // one holding an empty value.
    if (!c.before.is_unset()) root().S_iroiro().set(c.mark, c.before);
    // The total carries over from row to row (0, 300, 300, 600), so each row is measured against
    // the state just before it.
    uint32_t score = root().local_score;
    size_t submits = leaderboard_calls().size();
    root().score_gentei_F(300, c.mark);
    EXPECT_EQ(root().local_score, score + c.paid) << c.mark;
    EXPECT_TRUE(root().S_iroiro().get(c.mark).same(c.after)) << c.mark;
    // A submission goes out only when points were paid; a mark of 1 must not cause another one.
    EXPECT_EQ(leaderboard_calls().size(), submits + (c.paid ? 1 : 0)) << c.mark;
  }
  root().score_gentei_F(300, "s_himitsu_lvl1");  // the second time pays nothing
  EXPECT_EQ(root().local_score, 600u);
  EXPECT_EQ(score_text()->text(), "600");
}

TEST_F(Score, AMedalIsPaidAndCountedOnce) {
  uint32_t count = root().local_get_medal_i;
  root().medal_get_F(50, "m4");
  EXPECT_EQ(root().local_score, 50u);
  EXPECT_EQ(root().S_medal().get("m4"), Value(1));
  EXPECT_EQ(root().local_get_medal_i, count + 1);
  EXPECT_EQ(root().S_medal().get("get_medal_i"), Value(count + 1));
  EXPECT_EQ(root().S_medal().get("get_ari"), Value(1));

  // Put back to 0 so that a second win would be noticed if it set the flag again.
  root().save_F("S_medal", "get_ari", 0);
  root().medal_get_F(50, "m4");  // already won: not even get_ari
  EXPECT_EQ(root().local_score, 50u);
  EXPECT_EQ(root().local_get_medal_i, count + 1);
  EXPECT_EQ(root().S_medal().get("get_ari"), Value(0));
}

TEST_F(Score, FromTheTwentyFifthMedalOnThePointsComeButTheCountStays) {
  // The count lives both in the store and in a field of the root, so both are set to 25. From
  // there the medal is still marked and paid, but the count and get_ari stay as they were.
  root().save_F("S_medal", "get_medal_i", 25);
  root().local_get_medal_i = 25;
  root().save_F("S_medal", "get_ari", 0);
  root().medal_get_F(50, "m7");
  EXPECT_EQ(root().local_score, 50u);
  EXPECT_EQ(root().S_medal().get("m7"), Value(1));
  EXPECT_EQ(root().S_medal().get("get_medal_i"), Value(25));
  EXPECT_EQ(root().local_get_medal_i, 25u);
  EXPECT_EQ(root().S_medal().get("get_ari"), Value(0));
}

// ---- bursts --------------------------------------------------------------------

TEST_F(Score, BurstsSoundAtTheirPeakAndTakeThemselvesOff) {
  // Both placing functions have the same signature, so a member pointer lets one loop run the same
  // checks on each.
  struct Case {
    void (game::GameRoot::*place)(double, double);
    const char* cls;
    const char* sound;
  };
  for (const Case& c : {Case{&game::GameRoot::dupli, game::cls::kLevelUp, "lv_up"},
                        Case{&game::GameRoot::dupli_medal, game::cls::kMedalUp, "medal_get"}}) {
    (root().*c.place)(200, 300);
    ASSERT_EQ(count_on_root(c.cls), 1) << c.cls;
    // A plain pointer, good only while the burst is on the root. It takes itself off later, so the
    // end of the loop counts by class instead of using it.
    rt::Clip* burst = root().children().back().get();  // on top of everything
    EXPECT_EQ(burst->class_name(), c.cls);
    EXPECT_DOUBLE_EQ(burst->x(), 200);
    EXPECT_DOUBLE_EQ(burst->y(), 300);
    EXPECT_TRUE(burst->visible());
    EXPECT_EQ(burst->current_label(), "on");
    EXPECT_FALSE(burst->takes_touches());
    // Four silent ticks and then one with the sound fix the peak to the fifth tick after placing.
    kit.ticks(4);
    EXPECT_EQ(kit.sound.take_log(), Log{}) << c.cls;
    kit.ticks(1);  // the peak
    EXPECT_EQ(kit.sound.take_log(), Log{c.sound}) << c.cls;
    EXPECT_TRUE(kit.until([&] { return count_on_root(c.cls) == 0; }, 40)) << c.cls;
    EXPECT_EQ(kit.sound.take_log(), Log{}) << c.cls;
  }
}

// What a burst draws on every frame of its run, in its own space.
rt::Rect drawn_extent(rt::Clip& burst, int frames) {
  // The origin is moved to the middle of the surface, so parts drawn at negative coordinates are
  // caught as well, up to 300 in each direction.
  constexpr int kSize = 600, kMid = kSize / 2;
  // Start values that the first visible pixel replaces: the minimums begin at the far edge and the
  // maximums below zero.
  int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
  for (int f = 0; f < frames; ++f) {
    rt::Surface s(kSize, kSize);
    s.canvas().transform(rt::Matrix::translate(kMid, kMid));
    burst.draw(s.canvas());
    const std::vector<uint8_t> rgba = s.rgba();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (rgba[(size_t(y) * kSize + x) * 4 + 3] > 0)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // Advanced after drawing, so the frame the burst starts on is measured too.
    burst.next_frame();
  }
  // Moves pixel positions back into the burst's own space: a leftmost pixel at 250 becomes x =
  // -50. The 1 is added because both end pixels belong to the extent, so columns 250 to 349 make a
  // width of 100.
  return {double(x0 - kMid), double(y0 - kMid), double(x1 - x0 + 1), double(y1 - y0 + 1)};
}

// Touching edges count as inside, so a burst may lie exactly along the border of the stage.
bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Placed at a point near an edge, a burst moves in: all it draws shows on the stage.
TEST_F(Score, BurstsNearAnEdgeStayWhollyOnTheStage) {
  // The first loop proves that the art bounds cover all that is drawn. The second can then test
  // the placed burst through its bounds, without rendering it at each point.
  for (const char* cls : {game::cls::kLevelUp, game::cls::kMedalUp}) {
    auto burst = kit.stage->make_clip(cls);
    const rt::Rect drawn = drawn_extent(*burst, 40);
    ASSERT_TRUE(inside(drawn, *burst->art_bounds())) << cls << ": drawn beyond its art bounds";
  }
  const rt::Rect stage{0, 0, rt::kStageWidth, rt::kStageHeight};
  const rt::Point near_edges[] = {{5, 400}, {475, 400}, {240, 4}, {240, 798}, {0, 0}};
  for (rt::Point at : near_edges) {
    root().dupli(at.x, at.y);
    rt::Clip* burst = root().children().back().get();
    const std::optional<rt::Rect> bounds = burst->global_bounds();
    ASSERT_TRUE(bounds);
    EXPECT_TRUE(inside(*bounds, stage)) << at.x << "," << at.y << " drew at " << bounds->x << ","
                                        << bounds->y << " " << bounds->w << "x" << bounds->h;
    // Taken off by hand, because no ticks run here that would let the burst finish by itself.
    root().remove_child(burst);
  }
}

TEST_F(Score, PreviewBurstsStayHiddenAndSilent) {
  struct Case {
    const char* cls;
    int rests_on;
  };
  for (const Case& c : {Case{game::cls::kLevelUp, 6}, Case{game::cls::kMedalUp, 34}}) {
    auto preview = kit.stage->make_clip(c.cls);
    // Named before it is added, since a clip's first frame can run as soon as it gets a parent.
    preview->set_name("b");
    root().add_child(preview);
    // Placed bursts are gone within about 45 ticks, so a clip still on the root after 60 has
    // stopped for good instead of taking itself off.
    kit.ticks(60);
    EXPECT_FALSE(preview->visible()) << c.cls;
    EXPECT_EQ(preview->parent(), &root()) << c.cls;
    EXPECT_EQ(preview->current_frame(), c.rests_on) << c.cls;
    EXPECT_EQ(kit.sound.take_log(), Log{}) << c.cls;
    // Clears the root before the next class adds its own clip under the same name.
    preview->remove_from_parent();
  }
}

// ---- the level marker ----------------------------------------------------------

// An item whose animation passes a level marker "m3" on frames 3 and 4, looping.
const rt::ClipTable& item_with_marker() {
  // Built once and kept for the whole run, so the reference returned here stays valid for the
  // clips made from it.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = "test_item";
    t.frames = 6;
    t.children = {rt::ChildSpec{"m3", game::cls::kLevelMarker, 3, 4, {30, 40}}};
    return t;
  }();
  return t;
}

class LevelMarker : public Score {
 protected:
  rt::Clip* place_item() {
    // The class has to be registered before make_clip can build it by name.
    kit.registry.add("test_item", [] {
      return std::make_shared<testkit::BoxClip>(item_with_marker(), rt::Rect{});
    });
    auto item = kit.stage->make_clip("test_item");
    item->set_position(100, 100);
    // Moved and scaled so that the marker's place on the root differs from its place in the item:
    // 100 + 2 * 30 = 160 and 100 + 2 * 40 = 180. A burst placed by local coordinates would land
    // elsewhere.
    item->set_scale(2, 2);
    root().add_child(item);
    return item.get();
  }
};

TEST_F(LevelMarker, RaisesItsLevelEachTimeItIsPlacedAndBurstsWhereItStands) {
  root().set("m3", 2);
  rt::Clip* item = place_item();
  // Placing the item changes nothing yet, because it starts on frame 1 and the marker does not
  // exist until frame 3.
  EXPECT_EQ(root().get("m3"), Value(2));
  kit.ticks(2);  // frame 3: the marker appears
  EXPECT_EQ(root().get("m3"), Value(3));
  ASSERT_EQ(count_on_root(game::cls::kLevelUp), 1);
  rt::Clip* burst = root().children().back().get();
  EXPECT_DOUBLE_EQ(burst->x(), 160);
  EXPECT_DOUBLE_EQ(burst->y(), 180);
  rt::Clip* preview = item->child("m3").child("b").get();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->visible());

  kit.ticks(1);  // still the same marker on frame 4
  EXPECT_EQ(root().get("m3"), Value(3));
  // From frame 4 the five ticks go 5, 6, 1, 2, 3. The old marker went away after frame 4, so this
  // is a new one, and it raises the level again while the first burst is still playing.
  kit.ticks(5);  // around the loop to frame 3 again: a fresh marker
  EXPECT_EQ(root().get("m3"), Value(4));
  EXPECT_EQ(count_on_root(game::cls::kLevelUp), 2);
  EXPECT_TRUE(root().S_iroiro().get("m3_lvl3").is_unset());  // score_F wrote nothing
}

TEST_F(LevelMarker, AtMaxTheLevelStaysMaxButTheBurstShows) {
  root().set("m3", "MAX");
  place_item();
  kit.ticks(2);
  EXPECT_EQ(root().get("m3"), Value("MAX"));
  EXPECT_EQ(count_on_root(game::cls::kLevelUp), 1);
  // Stops just in time: the burst appeared on tick 2 and sounds five ticks later, on tick 7, while
  // the next marker would appear on tick 8. The log therefore holds one sound.
  kit.ticks(5);
  EXPECT_EQ(kit.sound.take_log(), Log{"lv_up"});
}

TEST_F(LevelMarker, OffTheStageItDoesNothing) {
  root().set("m3", 2);
  auto marker = kit.stage->make_clip(game::cls::kLevelMarker);
  // Carries the name of a level that is set on the root, so the level staying at 2 shows that the
  // marker did not act, not that it had nothing to raise.
  marker->set_name("m3");
  auto holder = std::make_shared<rt::Clip>();
  holder->add_child(marker);  // its frame 1 runs with no root above it
  EXPECT_EQ(root().get("m3"), Value(2));
  EXPECT_EQ(count_on_root(game::cls::kLevelUp), 0);
}

}  // namespace
