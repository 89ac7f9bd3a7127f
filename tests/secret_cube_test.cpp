// The secret cube through real frames: what each entry repairs in the
// "medal" store, the rebuild of every level at rest, the frame table's
// promises, the house's levels and the blocks' picture kinds.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "secret/blocks.h"
#include "secret/cube.h"
#include "secret/house.h"
#include "secret/magic_circle.h"
#include "secret/secret_names.h"
#include "secret/walls.h"
#include "secret_kit.h"

using rt::Value;
using secretkit::enter_secret;
using secretkit::frame_of;
using secretkit::Keys;
using secretkit::label_of;
using secretkit::medal;
using testkit::GameKit;

namespace {

// ---- the entry's repairs ---------------------------------------------------------------

struct RepairCase {
  const char* name;
  // Written into the store for the entry, before the cube is built from it.
  Keys given;
  // Only these keys are checked afterwards; a change to another key goes unnoticed.
  Keys saved;
};

class EntryRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(EntryRepair, SavesWhatTheBuildMends) {
  GameKit kit;
  enter_secret(kit, GetParam().given);
  // A fatal failure inside enter_secret leaves only that helper, so the test has to return by
  // itself before it uses a scene that may not stand.
  if (HasFatalFailure()) return;
  for (const auto& [key, value] : GetParam().saved) EXPECT_EQ(medal(kit, key), value) << key;
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// The state in which the plants get water: not slid, suigen 1 and lever_ichi 1. The cases below
// change one of the three at a time to show that each is needed. The plant flags and slide3 start
// at 1 so that a reset to 0 can be seen.
const Keys kWater = {{"slide_lvl", 0}, {"suigen", 1},      {"lever_ichi", 1}, {"slide3", 1},
                     {"akuma_lvl", 2}, {"shokubutsu1", 1}, {"shokubutsu4", 1}};
// The base is taken by value, so kWater itself stays unchanged. A key in both maps takes the value
// from more: adding suigen 0 replaces the 1 and keeps the other six keys.
Keys with(Keys base, const Keys& more) {
  for (const auto& [k, v] : more) base[k] = v;
  return base;
}

// With water, 3 plants stay while 4 and 7 drop to 0 with their flags, so the limit lies between 3
// and 4. Without water they wither at any count, and slide3 keeps its 1. A slid cube raises
// akuma_lvl from 2 to 5. ball_max_i is counted afresh: red 6 and yellow 5 count, black 4 does not,
// so a stored 9 becomes 2. ao_kuro_ok turns 1 with blue 6 and black 5, and once 1 it stays so even
// with blue at 1.
INSTANTIATE_TEST_SUITE_P(
    Secret, EntryRepair,
    ::testing::Values(
        RepairCase{"WaterAndThreePlantsKeepThem",
                   with(kWater, {{"shokubutsu_i", 3}}),
                   {{"shokubutsu_i", 3},
                    {"shokubutsu1", 1},
                    {"shokubutsu4", 1},
                    {"slide3", 0},
                    {"akuma_lvl", 2}}},
        RepairCase{"FourPlantsWither",
                   with(kWater, {{"shokubutsu_i", 4}}),
                   {{"shokubutsu_i", 0}, {"shokubutsu1", 0}, {"shokubutsu4", 0}, {"slide3", 0}}},
        RepairCase{"SevenPlantsWither",
                   with(kWater, {{"shokubutsu_i", 7}}),
                   {{"shokubutsu_i", 0}, {"shokubutsu1", 0}}},
        RepairCase{"NoWaterWithers",
                   with(kWater, {{"suigen", 0}, {"shokubutsu_i", 2}}),
                   {{"shokubutsu_i", 0}, {"shokubutsu1", 0}, {"slide3", 1}, {"akuma_lvl", 2}}},
        RepairCase{"LeverAwayWithers",
                   with(kWater, {{"lever_ichi", 0}, {"shokubutsu_i", 1}}),
                   {{"shokubutsu_i", 0}, {"slide3", 1}}},
        RepairCase{"SidewaysSlideGrowsTheGiant",
                   with(kWater, {{"slide_lvl", 1}, {"shokubutsu_i", 2}}),
                   {{"akuma_lvl", 5}, {"shokubutsu_i", 0}, {"shokubutsu4", 0}, {"slide3", 1}}},
        RepairCase{"VerticalSlideGrowsTheGiant",
                   with(kWater, {{"slide_lvl", 2}}),
                   {{"akuma_lvl", 5}, {"shokubutsu1", 0}, {"slide3", 1}}},
        // Red and yellow at their maxima: two, also when the store said more.
        RepairCase{"MaximaCountedDownwards",
                   {{"aka_now_lvl", 6}, {"ki_now_lvl", 5}, {"kuro_now_lvl", 4}, {"ball_max_i", 9}},
                   {{"ball_max_i", 2}, {"ao_kuro_ok", 0}}},
        RepairCase{"BlueAndBlackAtMaximaOpenTheirRoute",
                   {{"ao_now_lvl", 6}, {"kuro_now_lvl", 5}},
                   {{"ao_kuro_ok", 1}, {"ball_max_i", 2}}},
        RepairCase{"BlueAndBlackRouteNeverCloses",
                   {{"ao_kuro_ok", 1}, {"ao_now_lvl", 1}},
                   {{"ao_kuro_ok", 1}, {"ball_max_i", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChestCase {
  const char* name;
  // Unset means that the test leaves the root's variable unwritten.
  Value root_uses;
  int slide_lvl;
  // What the cube's own takarabako_i must hold after the entry.
  Value cube_uses;
};

class ChestUses : public ::testing::TestWithParam<ChestCase> {};

// The chest's uses carry over a mode switch only while the cube has slid.
TEST_P(ChestUses, TakeTheRootsWhileSlid) {
  GameKit kit;
  // The root's variable is set from within the entry, because the cube takes its copy while it is
  // being built; setting it afterwards would come too late for the check below.
  enter_secret(kit, {{"slide_lvl", GetParam().slide_lvl}}, [&](GameKit& k) {
    if (!GetParam().root_uses.is_unset()) k.root().set("takarabako_i", GetParam().root_uses);
  });
  if (HasFatalFailure()) return;
  EXPECT_EQ(kit.find("all_himitsu")->get("takarabako_i"), GetParam().cube_uses);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// A root value of 3 is dropped to 0 with slide_lvl 0 and kept with slide_lvl 1, and the upright
// pose, 2, counts as slid too. With nothing on the root, the cube holds the number 0, not unset.
INSTANTIATE_TEST_SUITE_P(Secret, ChestUses,
                         ::testing::Values(ChestCase{"RootUnset", Value(), 1, Value(0)},
                                           ChestCase{"NotSlid", Value(3), 0, Value(0)},
                                           ChestCase{"Slid", Value(3), 1, Value(3)},
                                           ChestCase{"SlidUpright", Value(2), 2, Value(2)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rebuild --------------------------------------------------------------------------

void collect_blocks(rt::Clip& under, std::vector<rt::Clip*>& out) {
  for (const auto& c : under.children()) {
    if (c->class_name() == game::secret_cls::kBlock) out.push_back(c.get());
    collect_blocks(*c, out);
  }
}

struct RebuildCase {
  // The stored himitsu_lvl, which may lie above the highest level that gets built.
  int level;
  int rest_frame;
};

class Rebuild : public ::testing::TestWithParam<RebuildCase> {};

// Every level comes back built at once: its blocks and tricks shown, the lists empty.
TEST_P(Rebuild, ShowsTheLevelBuiltAtRest) {
  const int level = GetParam().level;
  GameKit kit;
  // next_lvl grows by five with each level and stops at 30: level 0 gives 5, level 3 gives 20, and
  // level 9 the same 30 as level 5.
  enter_secret(kit, {{"himitsu_lvl", level}, {"next_lvl", 5 + 5 * std::min(level, 5)}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_TRUE(cube);
  EXPECT_EQ(cube->current_frame(), GetParam().rest_frame);
  EXPECT_FALSE(cube->is_playing());
  // Empty lists mean that no block or trick is still waiting to be shown.
  EXPECT_TRUE(cube->get("block_array").as_list()->empty());
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());

  // Building stops at 6, so a stored 9 must give the same blocks and level picture as a stored 6.
  const int built = std::min(level, 6);
  // The names are compared as whole sets, so a missing block fails as well as one that belongs to
  // a higher level.
  std::set<std::string> expected, standing;
  for (const auto& b : game::secret_walls::all_blocks())
    if (b.level() <= built) expected.insert(b.name());
  // From level 6 the magic circle under the nest stands laid too.
  if (level >= 6)
    for (const std::string& name : game::circle_block_names()) expected.insert(name);
  std::vector<rt::Clip*> blocks;
  collect_blocks(*cube, blocks);
  for (rt::Clip* b : blocks) {
    // A block shows only when both hold: its own timeline rests on on_stay and its inner block
    // clip is visible.
    EXPECT_EQ(b->current_label(), "on_stay") << b->name();
    EXPECT_TRUE(b->child("block").get()->visible()) << b->name();
    standing.insert(b->name());
  }
  EXPECT_EQ(standing, expected);

  rt::Clip* house = kit.find("all_himitsu.ie");
  // Compared both ways: the house must stand from level 4 on and must be absent below it. The bird
  // follows the same pattern from level 5.
  EXPECT_EQ(house != nullptr, level >= 4);
  if (house) {
    EXPECT_TRUE(house->visible());
    EXPECT_EQ(house->current_frame(), 20);
  }
  rt::Clip* bird = kit.find("all_himitsu.torisan");
  EXPECT_EQ(bird != nullptr, level >= 5);
  if (bird) {
    EXPECT_EQ(bird->current_label(), "on_stay");
    EXPECT_TRUE(bird->visible());
  }
  // Frame 1 of the picture is level 0, hence the added one: level 3 shows frame 4, and a stored 9
  // shows frame 7.
  EXPECT_EQ(frame_of(kit, "panel_himitsu.lvl.lvl"), built + 1);
  EXPECT_EQ(medal(kit, "himitsu_lvl"), Value(level));  // the store keeps what it had
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Levels 5, 6 and 9 share frame 374, since the cube has no rest of its own past level 5; what
// level 6 adds shows in the blocks and in the level picture.
INSTANTIATE_TEST_SUITE_P(Secret, Rebuild,
                         ::testing::Values(RebuildCase{0, 8}, RebuildCase{1, 81},
                                           RebuildCase{2, 156}, RebuildCase{3, 242},
                                           RebuildCase{4, 328}, RebuildCase{5, 374},
                                           RebuildCase{6, 374}, RebuildCase{9, 374}),
                         [](const auto& info) {
                           // The level alone makes the names unique here, which gtest demands of
                           // the names in one suite.
                           return "Level" + std::to_string(info.param.level);
                         });

struct SlideCase {
  const char* name;
  int slide_lvl;
  const char* rest_label;
};

class SlideRest : public ::testing::TestWithParam<SlideCase> {};

// From level 5 the cube rests in the slide's pose, everything shown; the
// slide's own frames do not run, so the store's slide and couple stay.
TEST_P(SlideRest, RestsInThePoseOfTheStore) {
  GameKit kit;
  // The couple starts at 1 as a witness: the slide's upright end flips that key, so a rebuild that
  // ran those frames would leave 0 behind.
  enter_secret(
      kit,
      {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"slide_lvl", GetParam().slide_lvl}, {"nyoubou", 1}});
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  ASSERT_TRUE(cube);
  EXPECT_EQ(cube->current_label(), GetParam().rest_label);
  EXPECT_FALSE(cube->is_playing());
  std::vector<rt::Clip*> blocks;
  collect_blocks(*cube, blocks);
  // Without this check an empty cube would pass, as the loop below would have nothing to look at.
  EXPECT_FALSE(blocks.empty());
  for (rt::Clip* b : blocks) EXPECT_EQ(b->current_label(), "on_stay") << b->name();
  EXPECT_TRUE(kit.find("all_himitsu.ie")->visible());
  EXPECT_EQ(label_of(kit, "all_himitsu.torisan"), "on_stay");
  EXPECT_TRUE(cube->get("block_array").as_list()->empty());
  EXPECT_TRUE(cube->get("trick_array").as_list()->empty());
  EXPECT_EQ(medal(kit, "slide_lvl"), Value(GetParam().slide_lvl));
  EXPECT_EQ(medal(kit, "nyoubou"), Value(1));
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, SlideRest,
                         ::testing::Values(SlideCase{"Normal", 0, "lvl5_stay"},
                                           SlideCase{"Sideways", 1, "slide_yoko_stay"},
                                           SlideCase{"Vertical", 2, "slide_tate_stay"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the frame table -------------------------------------------------------------------------

int label_frame(const rt::ClipTable& t, const std::string& label) {
  const int* f = t.label_frame(label);
  return f ? *f : -1;
}

// The labels lie where the rebuild and the trick births need them, and no
// child that registers with the cube is made on a frame that reads the lists.
TEST(SecretCubeTable, LabelsAndSpansKeepTheTimelinesPromises) {
  const rt::ClipTable& t = game::SecretCube::table();
  // The three arrays are indexed by level: where it rests, where its tricks are born and where its
  // build ends. Level 0 has no build, so its birth and end entries are 0 and the loop over the
  // builds starts at 1. The rest frames must agree with those in the Rebuild cases.
  const int rest[] = {8, 81, 156, 242, 328, 374};
  const int birth[] = {0, 73, 148, 224, 301, 355};
  const int end[] = {0, 79, 154, 230, 307, 372};
  // Collects the frames on which the cube reads its lists. The 0 that comes in from birth does no
  // harm, since frames count from 1.
  std::set<int> reading = {60};
  for (int f : rest) reading.insert(f);
  for (int f : birth) reading.insert(f);
  // Level 6 has its own label but uses level 5's entries, so the index is capped at 5.
  for (int n = 0; n <= 6; ++n) {
    const int stay = label_frame(t, "lvl" + std::to_string(n) + "_stay");
    const int rests_on = rest[std::min(n, 5)];
    // The label must lie behind the end of the level's build, or a jump to it would run the end
    // script again, and not behind the rest frame, or the cube would never reach it. For level 1
    // that leaves frames 80 and 81, for level 5 frames 373 and 374.
    EXPECT_GT(stay, n == 0 ? 1 : end[std::min(n, 5)]) << n;
    EXPECT_LE(stay, rests_on) << n;
    // The frames from the label up to the rest must carry no script, so the rebuild arrives there
    // without side effects. The rest frame itself is left out, as it may have one.
    for (int f = stay; f < rests_on; ++f)
      EXPECT_FALSE(t.script_at(f)) << "lvl" << n << "_stay passes " << f;
  }
  // Checks the order of each build: the former level's rest, the build's start, its waiting loop,
  // then the birth of the tricks. For level 2 both labels must fall between frames 81 and 148.
  for (int n = 1; n <= 5; ++n) {
    const int start = label_frame(t, "lvl" + std::to_string(n));
    const int loop = label_frame(t, "t_on" + std::to_string(n));
    EXPECT_GT(start, rest[n - 1]) << n;
    EXPECT_GT(loop, start) << n;
    EXPECT_LT(loop, birth[n]) << n;
    // The cube may pass these frames many times while it waits, so a script here would run again
    // on each round.
    for (int f = loop; f < birth[n]; ++f)
      EXPECT_FALSE(t.script_at(f)) << "t_on" << n << " replays " << f;
    // The end frame is the opposite case: it must carry a script.
    EXPECT_TRUE(t.script_at(end[n])) << n;
  }
  // The slide poses lie behind level 5's rest at 374, and a jump to one must run nothing.
  for (const char* label : {"slide_yoko_stay", "slide_tate_stay", "slide_stay"}) {
    const int f = label_frame(t, label);
    EXPECT_GE(f, 382) << label;
    EXPECT_FALSE(t.script_at(f)) << label;
  }
  // A child made on a reading frame could register too late for that reading. The check covers the
  // children of the table without asking which of them register, so a new child must also start on
  // another frame.
  for (const rt::ChildSpec& c : t.children)
    EXPECT_EQ(reading.count(c.first), 0u) << c.name << " at " << c.first;
}

// ---- the blocks' kinds, the house --------------------------------------------------------

TEST(SecretBlocks, KindIsTheGroupByThreeRoundedUp) {
  // The group is the number right after the b: 4 gives 4/3, rounded up to 2, while 9 gives exactly
  // 3 and 10 already 4. The rest of the name plays no part. Names without such a group give 0, so
  // kabe10 has no kind although it ends in a number.
  const struct {
    const char* name;
    double kataban;
  } cases[] = {{"b01_10_01", 1}, {"b03_12_16", 1}, {"b04_07_01", 2}, {"b09_06_04", 3},
               {"b10_06_10", 4}, {"b12_02_05", 4}, {"b13_01_09", 5}, {"b16_04_04", 6},
               {"kabe10", 0},    {"b", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(game::secret_walls::kataban_of(c.name), c.kataban) << c.name;
}

// A standing block shows the picture of its kind; block group 10's blocks
// register with the cube through their wall section.
TEST(SecretBlocks, StandingBlocksShowTheirKind) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 4}, {"next_lvl", 25}});
  if (HasFatalFailure()) return;
  // The third path goes through kabe10, so it also shows that a nested block gets its kind and its
  // picture like a direct child.
  for (const char* path : {"all_himitsu.b01_10_01", "all_himitsu.b07_04_01",
                           "all_himitsu.kabe10.b10_06_10", "all_himitsu.b12_02_05"}) {
    auto* block = kit.find(path);
    ASSERT_TRUE(block) << path;
    const double kind = block->get("kataban").to_number();
    EXPECT_EQ(kind, game::secret_walls::kataban_of(block->name())) << path;
    // Frame 1 belongs to kind 0, so each kind sits one frame later: b10_06_10 has kind 4 and shows
    // frame 5.
    EXPECT_EQ(block->child("block").get()->current_frame(), static_cast<int>(kind) + 1) << path;
  }
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct HouseCase {
  // The stored level; the House cases include a 7, which lies past the last body frame.
  int ie_lvl;
  // 1 means that the wife is at home, 0 that she is away.
  int nyoubou;
  int shown;       // the body's frame
  int after_ball;  // ie_lvl saved after one ball
};

class House : public ::testing::TestWithParam<HouseCase> {};

// The first house of a visit shows the stored level; a ball steps it on,
// from the castle back to the tent, and saves the step.
TEST_P(House, ShowsTheStoredLevelAndStepsOn) {
  const HouseCase& c = GetParam();
  GameKit kit;
  enter_secret(
      kit, {{"himitsu_lvl", 4}, {"next_lvl", 25}, {"ie_lvl", c.ie_lvl}, {"nyoubou", c.nyoubou}});
  if (HasFatalFailure()) return;
  rt::Clip* body = kit.find("all_himitsu.ie.ttt");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->current_frame(), c.shown);
  EXPECT_EQ(frame_of(kit, "all_himitsu.ie.ttt.ppp"), c.nyoubou == 1 ? 2 : 1);  // the wife at home
  // The wall section follows the same key as the wife's picture, so the two must never disagree.
  EXPECT_EQ(frame_of(kit, "all_himitsu.kabe10"), c.nyoubou == 1 ? 3 : 2);
  EXPECT_EQ(label_of(kit, "all_himitsu.kabe10"), c.nyoubou == 1 ? "kekkon" : "rikon");
  // Showing the house must not save anything: a stored 7 is drawn as frame 4 but stays 7 until a
  // ball arrives.
  EXPECT_EQ(medal(kit, "ie_lvl"), Value(c.ie_lvl));

  kit.find("all_himitsu.ie")->goto_and_play("lvl_up");
  // The step is saved along the way, so the test plays on until the house has reached frame 44,
  // and fails if 100 ticks are not enough.
  ASSERT_TRUE(kit.until([&] { return frame_of(kit, "all_himitsu.ie") >= 44; }, 100));
  EXPECT_EQ(medal(kit, "ie_lvl"), Value(c.after_ball));
  EXPECT_EQ(frame_of(kit, "all_himitsu.ie.ttt"), c.after_ball);
  // The step changes the body's frame, and the wife's picture inside it must come through
  // unchanged.
  EXPECT_EQ(frame_of(kit, "all_himitsu.ie.ttt.ppp"), c.nyoubou == 1 ? 2 : 1);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// 1 steps to 2 and 3 to 4, while 4 wraps to 1. A stored 7 is treated like 4: shown as 4, then back
// to 1.
INSTANTIATE_TEST_SUITE_P(Secret, House,
                         ::testing::Values(HouseCase{1, 0, 1, 2}, HouseCase{3, 1, 3, 4},
                                           HouseCase{4, 0, 4, 1}, HouseCase{4, 1, 4, 1},
                                           HouseCase{7, 0, 4, 1}),
                         [](const auto& info) {
                           // Level 4 occurs twice, with and without the wife, so the level alone
                           // would give two tests the same name.
                           return "Level" + std::to_string(info.param.ie_lvl) +
                                  (info.param.nyoubou ? "Married" : "Apart");
                         });

}  // namespace

namespace {

// ---- the ends of the slides ------------------------------------------------------------------

struct SlideEndCase {
  const char* name;
  // The last frame of the move, which the test jumps to directly.
  int frame;
  // Laid over the level 5 keys that the test sets for each case.
  Keys given;
  Keys saved;
  const char* label;  // the rest label the cube goes to; none: it stays on the frame
};

class SlideEnd : public ::testing::TestWithParam<SlideEndCase> {};

// Each move saves its layout where it ends; blocks made on the slide frames stand built.
TEST_P(SlideEnd, SavesTheLayoutAndStandsBuilt) {
  const SlideEndCase& c = GetParam();
  GameKit kit;
  Keys given = {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"now_medal_i", 25}};
  for (const auto& [k, v] : c.given) given[k] = v;
  enter_secret(kit, given);
  if (HasFatalFailure()) return;
  rt::Clip* cube = kit.find("all_himitsu");
  // The jump lands on the end frame without playing the move. No tick follows before the checks,
  // so saving the keys, building the blocks and going on to the rest label must all happen within
  // this call.
  cube->goto_and_stop(c.frame);
  for (const auto& [key, value] : c.saved) EXPECT_EQ(medal(kit, key), value) << key;
  if (c.label)
    EXPECT_EQ(cube->current_frame(), label_frame(cube->table(), c.label));
  else
    EXPECT_EQ(cube->current_frame(), c.frame);
  EXPECT_FALSE(cube->is_playing());
  std::vector<rt::Clip*> blocks;
  // Collected only after the jump, because the slide frames make blocks that did not stand before
  // it.
  collect_blocks(*cube, blocks);
  EXPECT_FALSE(blocks.empty());
  for (rt::Clip* b : blocks) EXPECT_EQ(b->current_label(), "on_stay") << b->name();
  EXPECT_TRUE(cube->get("block_array").as_list()->empty());
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Frames 443 and 474 save layouts 1 and 2 and keep the cube there; 494 and 513 save 1 and 0 and
// send it on to a rest label. The upright end flips the couple, 0 to 1 and 1 to 0, so it must run
// once for each move. Back at normal, suigen and lever_ichi both at 1 turn kawa_1F from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Secret, SlideEnd,
    ::testing::Values(
        SlideEndCase{"Sideways", 443, {{"suigen", 0}}, {{"slide_lvl", 1}}, nullptr},
        SlideEndCase{"UprightMovesTheWifeIn",
                     474,
                     {{"slide_lvl", 1}, {"nyoubou", 0}},
                     {{"slide_lvl", 2}, {"nyoubou", 1}},
                     nullptr},
        SlideEndCase{"UprightMovesTheWifeOut",
                     474,
                     {{"slide_lvl", 1}, {"nyoubou", 1}},
                     {{"slide_lvl", 2}, {"nyoubou", 0}},
                     nullptr},
        SlideEndCase{
            "BackToSideways", 494, {{"slide_lvl", 1}}, {{"slide_lvl", 1}}, "slide_yoko_stay"},
        SlideEndCase{"BackToNormalRunsTheWater",
                     513,
                     {{"slide_lvl", 1}, {"suigen", 1}, {"lever_ichi", 1}, {"kawa_1F", 0}},
                     {{"slide_lvl", 0}, {"kawa_1F", 1}},
                     "slide_stay"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct GutterCase {
  const char* name;
  int slide_lvl;
  // The full list in order; an empty one means that the gutter must not be sent anywhere.
  std::vector<std::string> gutter;  // the labels the gutter is sent to
  bool swapped;                     // the gutter goes in front of its cover
};

class GutterAtRest : public ::testing::TestWithParam<GutterCase> {};

// Resting at level 5, the cube sets the rain gutter to the slide's pose.
TEST_P(GutterAtRest, FollowsTheSlidePose) {
  const GutterCase& c = GetParam();
  GameKit kit;
  secretkit::Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 5}, {"next_lvl", 30}, {"slide_lvl", c.slide_lvl}});
  if (HasFatalFailure()) return;
  // The receivers stand in for the real clips and record the labels they are sent to. They can
  // only join once the cube exists, so the rest that came with the entry has already passed
  // without them.
  auto* gutter =
      secretkit::in_front(receivers.add("all_himitsu", "amadoi", {"yoko_stay", "tate_stay"}));
  auto* cover = receivers.add("all_himitsu", "shikaku_amadoi", {"stay"});
  ASSERT_TRUE(gutter && cover);
  rt::Clip* cube = kit.find("all_himitsu");
  cube->goto_and_play("lvl5_stay");  // rest again, the gutter in place
  kit.ticks(2);
  // Compared as a whole list, so a label sent twice fails as well as a wrong one.
  EXPECT_EQ(gutter->reached, c.gutter);
  // A higher child index is drawn later and so lies in front. Only the vertical pose may put the
  // gutter above its cover.
  EXPECT_EQ(cube->child_index(gutter) > cube->child_index(cover), c.swapped);
  EXPECT_EQ(kit.stage->table_faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Secret, GutterAtRest,
                         ::testing::Values(GutterCase{"Normal", 0, {}, false},
                                           GutterCase{"Sideways", 1, {"yoko_stay"}, false},
                                           GutterCase{"Vertical", 2, {"tate_stay"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A ball brought in with vanilla steps the house on, bounces the flower-pot
// hobbit, and hands the ball to the router once.
TEST(HouseRuns, BallWithVanillaStepsOnAndHandsTheBallOn) {
  GameKit kit;
  secretkit::Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 4}, {"next_lvl", 25}, {"ie_lvl", 2}});
  if (HasFatalFailure()) return;
  // Each receiver is added under the one before it, so the outer clips must come first for the
  // hobbit's path to exist.
  receivers.add("all_himitsu", "uekibachi_R", {"stay"});
  receivers.add("all_himitsu.uekibachi_R", "ttt", {"stay"});
  auto* hobbit = receivers.add("all_himitsu.uekibachi_R.ttt", "hobbit", {"hanekaeri"});
  secretkit::in_front(receivers.add("all_himitsu", "kadou", {"stay"}));
  auto* router = receivers.add("all_himitsu.kadou", "ttt", {"iro_hantei"});
  ASSERT_TRUE(hobbit && router);
  rt::Clip* house = kit.find("all_himitsu.ie");
  house->goto_and_play("ball_in");
  // The house stops by itself when the run is over; 400 ticks bound the wait so that a run which
  // never ends fails instead of hanging.
  ASSERT_TRUE(kit.until([&] { return !house->is_playing(); }, 400));
  EXPECT_EQ(house->current_label(), "on_stay");
  EXPECT_EQ(medal(kit, "ie_lvl"), Value(3));
  EXPECT_EQ(house->get("vanilla"), Value(0));
  EXPECT_EQ(hobbit->reached, std::vector<std::string>{"hanekaeri"});
  // The list must hold exactly one entry: a second hand-over would add another iro_hantei, and
  // none would leave it empty.
  EXPECT_EQ(router->reached, std::vector<std::string>{"iro_hantei"});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

struct CoupleCase {
  const char* name;
  // The house is built from the first value and then meets the second, so its old picture and the
  // key disagree when the run starts.
  int before, after;  // the key when the house was built, and as the slide left it
  int picture;        // the level picture's frame afterwards
  int square_sends;   // the married square is set once when the wife moves in
};

class HouseCouple : public ::testing::TestWithParam<CoupleCase> {};

TEST_P(HouseCouple, TheWifeMovesAsTheKeySays) {
  const CoupleCase& c = GetParam();
  GameKit kit;
  secretkit::Receivers receivers(kit);
  enter_secret(kit, {{"himitsu_lvl", 4}, {"next_lvl", 25}, {"nyoubou", c.before}});
  if (HasFatalFailure()) return;
  auto* square = receivers.add("all_himitsu", "shikaku_kon_yoko2", {"kekkon"});
  auto* cloud = receivers.add("all_himitsu", "kumo_R_te_yoko", {"kieru"});
  ASSERT_TRUE(square && cloud);
  // Writes the key straight into the store, as the slide's end would leave it, so the house's own
  // run is tested without moving the cube.
  kit.root().S_medal().set("nyoubou", c.after);
  rt::Clip* house = kit.find("all_himitsu.ie");
  // This stretch of the timeline reads the key afresh; it must start after the write above, or it
  // would find the old value.
  house->goto_and_play("nyoubou");
  ASSERT_TRUE(kit.until([&] { return !house->is_playing(); }, 400));
  EXPECT_EQ(frame_of(kit, "all_himitsu.ie.ttt.ppp"), c.picture);
  EXPECT_EQ(static_cast<int>(square->reached.size()), c.square_sends);
  // The cloud is sent away once in both directions, while the square hears of the change only when
  // the wife moves in.
  EXPECT_EQ(cloud->reached, std::vector<std::string>{"kieru"});
  EXPECT_EQ(kit.stage->table_faults, 0);
}

// Moving in turns the picture to frame 2 and sets the square once; moving out turns it back to
// frame 1 and leaves the square alone.
INSTANTIATE_TEST_SUITE_P(Secret, HouseCouple,
                         ::testing::Values(CoupleCase{"MovesIn", 0, 1, 2, 1},
                                           CoupleCase{"MovesOut", 1, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
