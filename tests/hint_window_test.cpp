// The hint window through real frames and real taps (see hint_kit.h).

#include "secret/hint_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hint_kit.h"
#include "secret/hint_pictures.h"
#include "secret/medal_names.h"

using rt::Value;

using testkit::HintBench;

namespace {

struct HintCase {
  const char* what;
  int level;
  std::vector<int> won, opened;
  const char* window;  // its label
  std::vector<std::string> cards;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }

class HintTable : public testing::TestWithParam<HintCase> {};

TEST_P(HintTable, ShowsTheLowestThreeMissing) {
  const HintCase& c = GetParam();
  HintBench b(c.level, c.won, c.opened);
  EXPECT_EQ(b.window()->current_label(), c.window);
  std::vector<std::string> cards;
  for (int i = 0; i < 3; ++i) cards.push_back(b.card(i));
  EXPECT_EQ(cards, c.cards);
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

std::vector<int> all_but(int keep) {
  std::vector<int> out;
  for (int n = 6; n <= 25; ++n)
    if (n != keep) out.push_back(n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Part, HintTable,
    testing::Values(
        HintCase{"all missing", 1, {}, {}, "on_stay", {"stay 6", "stay 7", "stay 8"}},
        HintCase{"6 and 8 won", 2, {6, 8}, {}, "on_stay", {"stay 7", "stay 9", "stay 10"}},
        HintCase{"only 25 missing", 3, all_but(25), {}, "on_stay", {"stay 25", "non", "non"}},
        HintCase{"level 0 hides it", 0, {}, {}, "stay", {"absent", "absent", "absent"}},
        HintCase{"all won hides it", 6, all_but(0), {}, "stay", {"absent", "absent", "absent"}},
        HintCase{"opened before", 1, {}, {7}, "on_stay", {"stay 6", "hiraku 7", "stay 8"}},
        HintCase{
            "h21 unset reads closed", 4, all_but(21), {}, "on_stay", {"stay 21", "non", "non"}}));

TEST(HintWindow, OpensEnlargesAndClosesByTaps) {
  HintBench b(1);
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p1"));
  EXPECT_EQ(b.card(1), "hiraku 7");
  EXPECT_EQ(b.kit.root().S_medal().get("h7"), Value(1));
  EXPECT_EQ(b.sounds(), std::vector<std::string>{"egg_go"});
  EXPECT_TRUE(b.find("hint_m.p1.hint_e")->visible());
  EXPECT_EQ(b.find("hint_m.p1.hint_e")->current_frame(), 7);

  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p1"));
  EXPECT_EQ(b.sounds(), std::vector<std::string>{"h_push"});
  rt::Clip* big = b.find("hint_m.kakudai");
  EXPECT_EQ(big->get("kataban"), Value(7));
  ASSERT_TRUE(b.kit.until([&] { return big->current_frame() == game::EnlargedHint::kFrames; }, 30));
  EXPECT_FALSE(big->is_playing());
  ASSERT_NE(b.find("hint_m.kakudai.kakudai_e"), nullptr);
  EXPECT_EQ(b.find("hint_m.kakudai.kakudai_e")->current_frame(), 7);
  // The enlarged picture shields the cube under it; its close button closes it.
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.kakudai.toziru_btn"));
  EXPECT_EQ(b.sounds(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(big->current_label(), "stay");
  EXPECT_EQ(b.find("hint_m.kakudai.kakudai_e"), nullptr);
  // A second tap on the open card enlarges it again; the open tap is spent.
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p1"));
  EXPECT_EQ(b.sounds(), std::vector<std::string>{"h_push"});
  EXPECT_EQ(b.kit.stage->table_faults, 0);
}

// Opened for good: a new window shows the card open.
TEST(HintWindow, AnOpenedCardStaysOpen) {
  HintBench b(1);
  ASSERT_TRUE(b.kit.click("cube.hint_w.hint_m.p0"));
  b.window()->goto_and_play("out");
  ASSERT_TRUE(b.kit.until([&] { return b.window()->current_label() == "stay"; }, 40));
  EXPECT_EQ(b.find("hint_m"), nullptr);
  b.window()->goto_and_play("on");
  ASSERT_TRUE(b.kit.until([&] { return !b.window()->is_playing(); }, 40));
  EXPECT_EQ(b.window()->current_label(), "on_stay");
  EXPECT_EQ(b.card(0), "hiraku 6");
  EXPECT_EQ(b.card(1), "stay 7");
}

// Medals won while the panel shows do not change its list.
TEST(HintWindow, TheListIsBuiltOncePerPanel) {
  HintBench b(1);
  b.kit.root().S_medal().set("m6", 1);
  b.kit.ticks(5);
  EXPECT_EQ(b.card(0), "stay 6");
  EXPECT_EQ(b.find("hint_m")->get("hint_array").as_list()->size(), 20u);
}

// A list that names no medal shows no card rather than failing.
TEST(HintWindow, AMalformedEntryShowsNoCard) {
  HintBench b(1);
  rt::Clip* panel = b.find("hint_m");
  auto list = panel->get("hint_array").as_list();
  (*list)[0] = Value("hx");
  (*list)[1] = Value("h99");
  (*list)[2] = Value(7);
  for (int i = 0; i < 3; ++i) {
    auto card = b.kit.stage->make_clip(game::medal_cls::kHintCard);
    card->set_name("p" + std::to_string(i));
    panel->child("p" + std::to_string(i)).get()->destroy();
    panel->add_child(card);
    EXPECT_EQ(b.card(i), "non") << i;
  }
}

// Big enough to tap, on the stage, between the score bar and the secret cube,
// far from the secret panel's strip and the footer.
TEST(HintWindow, CardsAreTappableClearOfThePanelAndFooter) {
  HintBench b(1);
  std::vector<rt::Rect> boxes;
  for (int i = 0; i < 3; ++i) {
    rt::Clip* btn = b.find("hint_m.p" + std::to_string(i) + ".hiraku_btn");
    ASSERT_NE(btn, nullptr);
    auto box = btn->global_bounds();
    ASSERT_TRUE(box);
    EXPECT_GE(box->w, 88);
    EXPECT_GE(box->h, 60);
    EXPECT_GE(box->x, 0);
    EXPECT_LE(box->x + box->w, 480);
    EXPECT_GT(box->y, 62);            // below the score bar
    EXPECT_LT(box->y + box->h, 164);  // above the secret cube's top face
    EXPECT_LT(box->y + box->h, 555);  // the secret panel's strip starts there
    EXPECT_EQ(b.kit.stage->hit_test(box->centre()), btn);
    boxes.push_back(*box);
  }
  EXPECT_LT(boxes[0].x + boxes[0].w, boxes[1].x);
  EXPECT_LT(boxes[1].x + boxes[1].w, boxes[2].x);
}

TEST(HintPictures, EveryMedalHasAPlaceInsideTheCube) {
  for (int n = 6; n <= 25; ++n) {
    const game::HintPlace* p = game::hint_place(n);
    ASSERT_NE(p, nullptr) << n;
    ASSERT_TRUE(game::hint_point(*p)) << "medal " << n << ": the world has no " << p->holder;
    // The marker inside the picture, above its caption.
    const rt::Point at = *game::hint_marker_point(*p);
    const rt::Rect& box = game::kHintPictureBox;
    const double r = game::kHintMarkerRadius;
    EXPECT_GE(at.x - r, box.x) << n;
    EXPECT_LE(at.x + r, box.x + box.w) << n;
    EXPECT_GE(at.y - r, box.y) << n;
    EXPECT_LE(at.y + r, box.y + box.h - 40) << n;
  }
  EXPECT_EQ(game::hint_place(5), nullptr);
  EXPECT_EQ(game::hint_place(26), nullptr);
}

}  // namespace
