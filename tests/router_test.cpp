// The movable router through real frames: it rests built after a rebuild and
// made afresh in a slid layout, every entry sends the ball along the route of
// the colour drawn to that route's receiver, passing the yellow square twice,
// and the colours replay exactly from a seed. The colour draw is pinned as a
// pure rule over tables of draws.

#include "secret/router.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/stage.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::at_level;
using secretkit::enter_secret;
using secretkit::in_front;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::Receiver;
using secretkit::Receivers;
using testkit::GameKit;
namespace rd = game::router_draws;

namespace {

// Each path extends the one before it, so the square is "all_himitsu.kadou.ttt.shikaku". The
// constants must stay in this order, because each is initialised from the one above.
const std::string kMarker = "all_himitsu.kadou";
const std::string kCarrier = kMarker + ".ttt";
const std::string kSquare = kCarrier + ".shikaku";

// ---- the draw -------------------------------------------------------------------------------

struct DrawCase {
  // Becomes the suffix of the test's name, so it has to be unique within the table and made of
  // letters and digits, as GoogleTest requires.
  const char* name;
  std::map<std::string, Value> facts;  // store keys and kawa_1F_ok; missing ones are unset
  int j_chousei;
  // Scripted results, handed out in order. A 0 on a draw of 2 takes the favoured colour; a 1 falls
  // through to the plain draw.
  std::vector<uint32_t> draws;
  // Empty when no rule matches, which is a different outcome from colour 0.
  std::optional<int> colour;
  std::vector<uint32_t> asked;  // the divisor of each draw
  bool asks_adjustment;         // a plain draw was made
};

class RouterDraw : public ::testing::TestWithParam<DrawCase> {};

// The rule gets its randomness and its adjustment through callbacks, so the test scripts both and
// checks how the answer was reached as well as the answer. In NoKeyElsePlainThird the draw of 2
// gives 1 and misses, the adjustment is then read as 0, and a draw of 3 gives 0: colour 0, asked
// {2, 3}, adjusted true.
TEST_P(RouterDraw, FirstMatchingRuleDecides) {
  const DrawCase& c = GetParam();
  // A key left out of the case reaches the rule as an unset Value, not as 0, so a case can leave
  // out the facts its rule should not depend on.
  auto v = [&](const char* k) {
    auto it = c.facts.find(k);
    return it == c.facts.end() ? Value() : it->second;
  };
  // Filled by position, and all six are Values, so swapping two of them would still compile and
  // feed the rule the wrong facts.
  const rd::Facts f{v("key_get"),    v("suigen"),       v("slide_lvl"),
                    v("lever_ichi"), v("torokko_ichi"), v("kawa_1F_ok")};
  std::vector<uint32_t> asked;
  size_t next = 0;
  bool adjusted = false;
  // The comma expression notes that the adjustment was asked for and then returns it, which lets a
  // case prove that a favoured colour was settled without a plain draw.
  const auto colour = rd::colour(
      f, [&] { return adjusted = true, c.j_chousei; },
      [&](uint32_t n) {
        asked.push_back(n);
        // An unexpected extra draw gets 0 instead of reading past the script. It still fails the
        // test, since its divisor is in asked and the lists then differ.
        return next < c.draws.size() ? c.draws[next++] : 0u;
      });
  EXPECT_EQ(colour, c.colour);
  EXPECT_EQ(asked, c.asked);
  EXPECT_EQ(adjusted, c.asks_adjustment);
}

const std::map<std::string, Value> kKeyDry = {
    {"key_get", 1}, {"suigen", 0}, {"slide_lvl", 0}, {"lever_ichi", 0}};
// Map insert does not overwrite, so an entry passed in wins over the shared base. The parameter is
// a copy, which leaves kKeyDry as it was for the next case.
std::map<std::string, Value> key_dry(std::map<std::string, Value> more) {
  more.insert(kKeyDry.begin(), kKeyDry.end());
  return more;
}

// The cases come in pairs where a rule favours a colour: one where the draw of 2 hits, and one
// where it misses and the plain draw decides. The last case uses a torokko_ichi of 7, which no
// rule covers, and expects no draw at all.
INSTANTIATE_TEST_SUITE_P(
    Router, RouterDraw,
    ::testing::Values(
        DrawCase{"NoKeyBlueByHalf", {{"key_get", 0}}, 0, {0}, 2, {2}, false},
        DrawCase{"NoKeyElsePlainThird", {{"key_get", 0}}, 0, {1, 0}, 0, {2, 3}, true},
        DrawCase{"NoKeyElsePlainAdjusted", {{"key_get", 0}}, 1, {1, 0}, 1, {2, 2}, true},
        DrawCase{"LeverBackGreenByHalf",
                 {{"key_get", 1}, {"suigen", 1}, {"slide_lvl", 0}, {"lever_ichi", 0}},
                 0,
                 {0},
                 0,
                 {2},
                 false},
        DrawCase{"Station0DryRiverGreenByHalf",
                 key_dry({{"torokko_ichi", 0}, {"kawa_1F_ok", 0}}),
                 0,
                 {0},
                 0,
                 {2},
                 false},
        DrawCase{"Station0DryRiverElsePlain",
                 key_dry({{"torokko_ichi", 0}, {"kawa_1F_ok", 0}}),
                 0,
                 {1, 2},
                 2,
                 {2, 3},
                 true},
        DrawCase{"Station0RiverPlain",
                 key_dry({{"torokko_ichi", 0}, {"kawa_1F_ok", 1}}),
                 0,
                 {1},
                 1,
                 {3},
                 true},
        DrawCase{"Station1WaterPlain",
                 {{"key_get", 1},
                  {"suigen", 1},
                  {"slide_lvl", 0},
                  {"lever_ichi", 1},
                  {"torokko_ichi", 1}},
                 1,
                 {0},
                 1,
                 {2},
                 true},
        DrawCase{"Station1DryYellowByHalf", key_dry({{"torokko_ichi", 1}}), 0, {0}, 1, {2}, false},
        DrawCase{
            "Station1DryElsePlain", key_dry({{"torokko_ichi", 1}}), 0, {1, 0}, 0, {2, 3}, true},
        DrawCase{"NoRuleNoDraw", key_dry({{"torokko_ichi", 7}}), 0, {}, std::nullopt, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With an adjustment of 1 or 2 the draw is out of two and shifted up by one, so 0 gives colour 1,
// 1 gives colour 2 and colour 0 cannot come up. With 0 the draw is out of three and is the colour
// itself.
TEST(RouterPlainDraw, NeverGreenWhileAdjusted) {
  for (int j : {1, 2})
    for (uint32_t d : {0u, 1u}) {
      const int c = rd::plain(j, [&](uint32_t n) {
        EXPECT_EQ(n, 2u);
        return d;
      });
      EXPECT_EQ(c, 1 + static_cast<int>(d));
    }
  for (uint32_t d : {0u, 1u, 2u}) {
    const int c = rd::plain(0, [&](uint32_t n) {
      EXPECT_EQ(n, 3u);
      return d;
    });
    EXPECT_EQ(c, static_cast<int>(d));
  }
}

// The unset case matters because the draw returns no colour when no rule matches; it then has to
// share the label of colour 2.
TEST(RouterColourLabel, UnsetMeansBlue) {
  EXPECT_STREQ(rd::colour_label(0), "c_midori");
  EXPECT_STREQ(rd::colour_label(1), "c_ki");
  EXPECT_STREQ(rd::colour_label(2), "c_ao");
  EXPECT_STREQ(rd::colour_label(std::nullopt), "c_ao");
}

// ---- rests ----------------------------------------------------------------------------------

void expect_resting(GameKit& kit) {
  // A fatal assertion in here ends this helper alone, and the calling test goes on to its next
  // line. The marker is checked first because the lines below use the pointer.
  rt::Clip* marker = kit.find(kMarker);
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->visible());
  EXPECT_FALSE(marker->is_playing());
  EXPECT_FALSE(kit.find(kCarrier)->is_playing());
  // Either of the first two frames counts as rest, the same bound send_ball uses when it waits for
  // the carrier to come home.
  EXPECT_LE(secretkit::frame_of(kit, kCarrier), 2);
  // The colour is held twice, as a variable on the carrier and as the label the square stands on.
  // Both have to be back at black, or the next ball would start with a stale colour.
  EXPECT_EQ(kit.find(kCarrier)->get("iro"), Value("c_black"));
  EXPECT_EQ(label_of(kit, kSquare), "c_black");
  EXPECT_FALSE(kit.find(kSquare)->is_playing());
}

struct RestCase {
  const char* name;
  int level, slide_lvl;
};

class RouterRest : public ::testing::TestWithParam<RestCase> {};

// One body serves both sides of the threshold: below level 4 the router must not exist, and from
// level 4 on it must stand finished on frame 20 with nothing left in trick_array.
TEST_P(RouterRest, StandsBuiltAndBlack) {
  GameKit kit;
  enter_secret(kit, at_level(GetParam().level, {{"slide_lvl", GetParam().slide_lvl}}));
  // A fatal failure inside enter_secret only returns from that helper, so the test has to stop
  // itself before it follows pointers into a scene that was not set up.
  if (HasFatalFailure()) return;
  kit.ticks(3);
  if (GetParam().level < 4) {
    EXPECT_FALSE(kit.find(kMarker));
    return;
  }
  expect_resting(kit);
  EXPECT_EQ(secretkit::frame_of(kit, kMarker), 20);
  EXPECT_TRUE(kit.find("all_himitsu")->get("trick_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Router, RouterRest,
                         ::testing::Values(RestCase{"Level3", 3, 0}, RestCase{"Level4", 4, 0},
                                           RestCase{"Level5", 5, 0}, RestCase{"Sideways", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Made afresh by a relayout it stands at "on_stay" without registering.
TEST(RouterRelayout, MadeAfreshRestsOnStay) {
  GameKit kit;
  enter_secret(kit, at_level(5, {{"slide_lvl", 1}}));
  if (HasFatalFailure()) return;
  // Kept for comparison and not followed later, since the relayout may already have destroyed the
  // clip it points to.
  rt::Clip* before = kit.find(kMarker);
  kit.find("all_himitsu")->goto_and_stop(494);
  kit.ticks(2);
  rt::Clip* marker = kit.find(kMarker);
  ASSERT_TRUE(marker);
  EXPECT_NE(marker, before);
  EXPECT_EQ(marker->current_label(), "on_stay");
  expect_resting(kit);
  EXPECT_TRUE(kit.find("all_himitsu")->get("trick_array").as_list()->empty());
}

// A copy inside another clip's picture (the see-through window's) stands
// built and leaves the cube's own router alone.
TEST(RouterCopy, InsideAnotherClipDoesNotRegister) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(5));
  if (HasFatalFailure()) return;
  Receiver* window = receivers.add("all_himitsu", "toushimado", {"stay"});
  auto copy = kit.stage->make_clip(game::router_cls::kMarker);
  ASSERT_TRUE(window && copy);
  // Given the same name as the cube's own router, so the parent is what tells the two apart. The
  // full path in kMarker still leads to the original.
  copy->set_name("kadou");
  window->add_child(copy);
  kit.ticks(3);
  EXPECT_EQ(copy->current_label(), "on_stay");
  EXPECT_TRUE(kit.find("all_himitsu")->get("trick_array").as_list()->empty());
  EXPECT_TRUE(kit.find(kMarker)->visible());
  EXPECT_EQ(secretkit::frame_of(kit, kMarker), 20);
}

// ---- the routes ------------------------------------------------------------------------------

struct Route {
  // The first three are the places where a route can end, and each logs its arrivals in reached.
  // The yellow square receives nothing here; its position among the cube's children is the mark
  // against which the router's depth is measured.
  Receiver* lever;
  Receiver* float_machine;
  Receiver* left_cloud;
  Receiver* yellow;
};

Route stand_ins(Receivers& r) {
  return {in_front(r.add("all_himitsu", "lever", {"kirikae"})),
          in_front(r.add("all_himitsu", "huyuu", {"go_oku"})),
          in_front(r.add("all_himitsu", "kumo_L", {"ball_in_kadou"})),
          r.add("all_himitsu", "shikaku_yellow", {"stay"})};
}

// Where each colour's route hands the ball.
const std::map<std::string, std::string> kReceiverOf = {
    {"c_midori", "lever"}, {"c_ki", "kumo_L"}, {"c_ao", "huyuu"}};

struct Ball {
  std::string colour;
  std::string receiver;
  bool square_shuffled = false;
  bool passed_in_front = false;  // the carrier stood before the yellow square on its way
};

// Sends one ball in at an entry and waits until the router rests again.
Ball send_ball(GameKit& kit, const Route& route, const std::string& entry) {
  Ball b;
  rt::Clip* cube = kit.find("all_himitsu");
  rt::Clip* marker = kit.find(kMarker);
  rt::Clip* carrier = kit.find(kCarrier);
  // The logs grow from ball to ball, so the sizes are taken before the start and this ball's
  // arrivals are the difference.
  const size_t before[] = {route.lever->reached.size(), route.float_machine->reached.size(),
                           route.left_cloud->reached.size()};
  // Children with a lower index lie further back. The starting order is remembered so that the
  // ball can be seen to change it on the way and to put it back by the end.
  const bool behind = cube->child_index(marker) < cube->child_index(route.yellow);
  // This label belongs to the carrier's own timeline, while the other entries are labels of the
  // marker, so the two have to be started on different clips.
  if (entry == "iro_hantei")
    carrier->goto_and_play("iro_hantei");
  else
    marker->goto_and_play(entry);
  // The wait condition also records what happens on the way, because the colour, the shuffle and
  // the change of depth are all gone again once the router rests.
  const bool rested = kit.until(
      [&] {
        rt::Clip* square = kit.find(kSquare);
        if (square->is_playing() && square->current_frame() >= 6) b.square_shuffled = true;
        const std::string iro = carrier->get("iro").to_text();
        // Only the first colour other than black is kept; the carrier's return to black must not
        // overwrite it.
        if (b.colour.empty() && iro != "c_black") b.colour = iro;
        if ((cube->child_index(marker) < cube->child_index(route.yellow)) != behind)
          b.passed_in_front = true;
        // A stop between frames 3 and 39 does not count as rest, so a carrier pausing on frame 20
        // keeps the wait going. Outside that range both the carrier and the marker have to have
        // stopped.
        return carrier->current_frame() > 39 || carrier->current_frame() <= 2
                   ? !carrier->is_playing() && !marker->is_playing()
                   : false;
      },
      800);
  EXPECT_TRUE(rested) << entry << " stuck at carrier frame " << carrier->current_frame();
  EXPECT_EQ(cube->child_index(marker) < cube->child_index(route.yellow), behind)
      << "depth not restored after " << b.colour;
  const char* names[] = {"lever", "huyuu", "kumo_L"};
  Receiver* receivers[] = {route.lever, route.float_machine, route.left_cloud};
  for (int i = 0; i < 3; ++i) {
    const size_t got = receivers[i]->reached.size() - before[i];
    if (got == 0) continue;
    EXPECT_EQ(got, 1u) << names[i];
    EXPECT_TRUE(b.receiver.empty()) << "a second receiver " << names[i];
    b.receiver = names[i];
  }
  return b;
}

// Each call builds a new game, so no state passes from one run to the next and the seed alone has
// to account for the colours.
std::vector<std::string> colours_from_seed(uint64_t seed, int balls) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(5, {{"key_get", 1}, {"torokko_ichi", 0}}));
  if (::testing::Test::HasFatalFailure()) return {};
  const Route route = stand_ins(receivers);
  // Reseeded after the scene is entered, so that draws made during the set-up cannot shift the
  // sequence.
  kit.stage->random().reseed(seed);
  std::vector<std::string> colours;
  for (int i = 0; i < balls; ++i) colours.push_back(send_ball(kit, route, "go").colour);
  return colours;
}

// Every entry label, many balls: each reaches the receiver its colour's route
// names, once, the square shuffled and the carrier passed the yellow square
// and back; the marker and carrier rest black afterwards.
TEST(RouterRoutes, EveryEntrySendsTheBallWhereItsColourLeads) {
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(5, {{"key_get", 1}, {"torokko_ichi", 0}}));
  if (HasFatalFailure()) return;
  const Route route = stand_ins(receivers);
  // A fixed seed makes the 24 balls below repeatable, which the check that all three colours turn
  // up depends on.
  kit.stage->random().reseed(11);
  std::map<std::string, int> seen;
  for (const char* entry : {"go", "hunka_rakka", "iro_hantei"})
    for (int i = 0; i < 8; ++i) {
      const Ball b = send_ball(kit, route, entry);
      // Checked fatally first, because the at() below would throw for a colour that is not in the
      // table.
      ASSERT_TRUE(kReceiverOf.count(b.colour)) << entry << " drew \"" << b.colour << '"';
      EXPECT_EQ(b.receiver, kReceiverOf.at(b.colour)) << entry;
      EXPECT_TRUE(b.square_shuffled) << entry;
      EXPECT_TRUE(b.passed_in_front) << entry << " " << b.colour;
      ++seen[b.colour];
      expect_resting(kit);
    }
  EXPECT_EQ(seen.size(), 3u) << "every colour's route was taken";
  EXPECT_EQ(kit.stage->table_faults, 0);
}

TEST(RouterRoutes, ColoursReplayExactlyFromASeed) {
  const auto first = colours_from_seed(5, 6);
  const auto again = colours_from_seed(5, 6);
  // The size comes first because a failed set-up returns an empty list, and two empty lists would
  // pass as equal.
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first, again);
}

// With every real clip in place the green route stops the real lever on its switch.
TEST(RouterRoutes, GreenStopsTheRealLeverOnItsSwitch) {
  GameKit kit;
  Receivers receivers(kit);
  // The lever at 0 with water running: the draw is green or plain.
  enter_secret(kit, at_level(5, {{"key_get", 1}, {"suigen", 1}, {"lever_ichi", 0}}));
  if (HasFatalFailure()) return;
  in_front(receivers.add("all_himitsu", "huyuu", {"go_oku"}));
  rt::Clip* carrier = kit.find(kCarrier);
  rt::Clip* lever = kit.find("all_himitsu.lever");
  ASSERT_TRUE(lever);
  bool reached = false;
  // The draw may give another colour, so balls are sent until one stops the lever, twenty at most.
  // The check after the loop fails if none did.
  for (int i = 0; i < 20 && !reached; ++i) {
    carrier->goto_and_play("iro_hantei");
    ASSERT_TRUE(kit.until([&] { return carrier->get("iro") != Value("c_black"); }, 60));
    // Read now, since the carrier is black again by the end of the second wait.
    const bool green = carrier->get("iro") == Value("c_midori");
    ASSERT_TRUE(kit.until(
        [&] {
          // Looked at throughout the wait, as the lever may have moved on from this label before
          // the router rests.
          if (lever->current_label() == "kirikae") reached = true;
          return !carrier->is_playing() && !kit.find(kMarker)->is_playing();
        },
        800));
    if (green) {
      EXPECT_TRUE(reached);
    }
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(kit.find("all_himitsu")->get("lever_on"), Value(1));
}

}  // namespace

namespace {

// The routes' targets that stand in the cube know the labels the router sends.
TEST(RouterRoutes, RealTargetsKnowTheirLabels) {
  GameKit kit;
  enter_secret(kit, at_level(5));
  if (HasFatalFailure()) return;
  const std::pair<const char*, const char*> sends[] = {{"all_himitsu.lever", "kirikae"},
                                                       {"all_himitsu.kumo_L", "ball_in_kadou"}};
  for (const auto& [path, label] : sends) {
    rt::Clip* target = kit.find(path);
    ASSERT_TRUE(target) << path;
    EXPECT_TRUE(target->table().label_frame(label)) << path << " lacks " << label;
  }
}

}  // namespace

namespace {

struct SquareCase {
  const char* name;
  const char* cls;
  const char* iro;  // the parent's colour when the square is made
  // The label the square should stand on, which differs from iro when the parent's colour is
  // unknown: "purple" gives "c_black".
  const char* label;
  bool registers;
};

class ColourSquares : public ::testing::TestWithParam<SquareCase> {};

// A square made under a carrier shows its colour at once, black for one it
// does not know, and shuffles on until it is told a colour.
TEST_P(ColourSquares, ShowTheParentsColourAndShuffleUntilTold) {
  const SquareCase& c = GetParam();
  GameKit kit;
  Receivers receivers(kit);
  enter_secret(kit, at_level(1));
  if (HasFatalFailure()) return;
  Receiver* holder = receivers.add("all_himitsu", "holder", {"stay"});
  // Set before the square is added, because the square takes its colour from the parent as it is
  // made.
  holder->set("iro", c.iro);
  auto square = kit.stage->make_clip(c.cls);
  ASSERT_TRUE(holder && square);
  holder->add_child(square);
  kit.ticks(2);
  EXPECT_EQ(square->current_label(), c.label);
  EXPECT_FALSE(square->is_playing());
  EXPECT_EQ(square->get("MC_shoki") == Value(1), c.registers);
  square->goto_and_play("shuffle");
  // A hundred frames are enough to show that the shuffle loops: the square is still playing and
  // has not run back into the frames before 6.
  kit.ticks(100);
  EXPECT_TRUE(square->is_playing());
  EXPECT_GE(square->current_frame(), 6);
  square->goto_and_stop("c_ki");
  kit.ticks(3);
  EXPECT_EQ(square->current_label(), "c_ki");
}

INSTANTIATE_TEST_SUITE_P(Router, ColourSquares,
                         ::testing::Values(SquareCase{"RegisteredBlue", game::router_cls::kSquare,
                                                      "c_ao", "c_ao", true},
                                           SquareCase{"PlainGreen", game::router_cls::kBlackSquare,
                                                      "c_midori", "c_midori", false},
                                           SquareCase{"UnknownIsBlack", game::router_cls::kSquare,
                                                      "purple", "c_black", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
