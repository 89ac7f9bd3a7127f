// The hidden medals through real frames: the whole game up to a dealt tray,
// and a medal shown inside the normal cube world as its clips show it.

#include "secret/hidden_medal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "secret/medal_names.h"
#include "support/game_kit.h"

using rt::Value;

namespace {

struct MedalBench {
  testkit::GameKit kit;
  MedalBench() {
    kit.to_dealt_tray();
    kit.sound.take_log();
    kit.online.calls.clear();
  }
  game::GameRoot& root() { return kit.root(); }
  rt::Store& medal() { return root().S_medal(); }
  // The secret mode open with the first five won, as the medal scene leaves it.
  void first_five_won() {
    medal().set("medal_ok", 1);
    for (int n = 1; n <= 5; ++n) medal().set("m" + std::to_string(n), 1);
    medal().set("get_medal_i", 5);
    root().local_get_medal_i = 5;
  }
  // Shows a medal in the world at a point of the world's own units.
  rt::Clip* show(const std::string& key, double x = 40, double y = 300) {
    auto m = kit.stage->make_clip(game::medal_cls::kHiddenMedal);
    m->set_name(key);
    m->set_position(x, y);
    kit.find("all")->add_child(m);
    return m.get();
  }
  std::vector<rt::Clip*> bursts() {
    std::vector<rt::Clip*> out;
    for (auto& c : root().children())
      if (c->class_name() == "MEDAL_UP") out.push_back(c.get());
    return out;
  }
  std::vector<std::string> achievements() {
    std::vector<std::string> out;
    for (const auto& c : kit.online.calls)
      if (c.starts_with("GameService_UnlockAchievement ")) out.push_back(c.substr(30));
    return out;
  }
};

struct Showing {
  const char* what;
  bool medal_ok;
  bool won_before;  // the key already holds 1
  bool fast;        // fast-forward on
  bool arriving;    // an item's turn is on (quorrel_chu 1, the skip button pressed)
  bool awards;
};

void PrintTo(const Showing& s, std::ostream* os) { *os << s.what; }

class HiddenMedalShowing : public testing::TestWithParam<Showing> {};

TEST_P(HiddenMedalShowing, AwardsOnlyOnceTheSecretModeIsOpen) {
  const Showing& s = GetParam();
  MedalBench b;
  if (s.medal_ok) b.first_five_won();
  if (s.won_before) b.medal().set("m20", 1);
  if (s.fast) b.root().set_frame_rate(b.root().fps_fff), b.root().fps_i = b.root().fps_fff;
  if (s.arriving) {
    b.root().set("quorrel_chu", 1);
    b.kit.find("footer.f_skip")->goto_and_stop("on_push");
  }
  const uint32_t score = b.root().local_score;
  const Value won = b.medal().get("get_medal_i");

  b.show("m20", 40, 300);

  if (!s.awards) {
    EXPECT_EQ(b.medal().get("m20"), s.won_before ? Value(1) : Value());
    EXPECT_EQ(b.medal().get("get_medal_i"), won);
    EXPECT_EQ(b.root().local_score, score);
    EXPECT_TRUE(b.bursts().empty());
    EXPECT_TRUE(b.achievements().empty());
    EXPECT_EQ(b.kit.stage->frame_rate(), s.fast ? 60 : 21);
    return;
  }
  EXPECT_EQ(b.medal().get("m20"), Value(1));
  EXPECT_EQ(b.medal().get("get_medal_i"), Value(6));
  EXPECT_EQ(b.root().local_get_medal_i, 6u);
  EXPECT_EQ(b.medal().get("get_ari"), Value(1));
  EXPECT_EQ(b.root().local_score, score + 50);
  // The burst stands where the medal stands on the stage: the world is at (237, 0).
  ASSERT_EQ(b.bursts().size(), 1u);
  EXPECT_DOUBLE_EQ(b.bursts()[0]->x(), 277);
  EXPECT_DOUBLE_EQ(b.bursts()[0]->y(), 300);
  EXPECT_EQ(b.achievements(), std::vector<std::string>{"achievement_quorrel_medal_6_get"});
  EXPECT_EQ(b.kit.stage->frame_rate(), 21);
  EXPECT_EQ(b.root().fps_i, 21u);
  EXPECT_EQ(b.kit.find("footer.f_skip")->current_label(), s.arriving ? "on" : "off");
  b.kit.ticks(40);  // the burst plays its sound and goes
  const auto sounds = b.kit.sound.take_log();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "medal_get"), 1);
  EXPECT_TRUE(b.bursts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HiddenMedalShowing,
    testing::Values(Showing{"medal_ok unset", false, false, false, false, false},
                    Showing{"medal_ok unset, fast-forward", false, false, true, false, false},
                    Showing{"a first award", true, false, false, false, true},
                    Showing{"a second showing", true, true, true, true, false},
                    Showing{"an award during fast-forward", true, false, true, false, true},
                    Showing{"an award during an arrival", true, false, true, true, true}));

TEST(HiddenMedal, AStillUnwonMedalAwardsOnceTheSecretModeOpens) {
  MedalBench b;
  b.show("m9")->remove_from_parent();
  b.kit.ticks(1);
  EXPECT_EQ(b.medal().get("m9"), Value());
  b.first_five_won();
  b.show("m9");
  EXPECT_EQ(b.medal().get("m9"), Value(1));
}

TEST(HiddenMedal, AchievementsCountMedalsWonNotTheirNumbers) {
  MedalBench b;
  b.first_five_won();
  b.show("m20");
  b.show("m7");
  b.show("m20");
  EXPECT_EQ(b.achievements(), (std::vector<std::string>{"achievement_quorrel_medal_6_get",
                                                        "achievement_quorrel_medal_7_get"}));
  EXPECT_EQ(b.medal().get("get_medal_i"), Value(7));
}

// The preview `b` never plays: the only burst is the one on the root.
TEST(HiddenMedal, ItsBurstChildStaysHidden) {
  MedalBench b;
  b.first_five_won();
  rt::Clip* m = b.show("m12");
  rt::Clip* preview = m->child("b").get();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->visible());
  b.kit.ticks(5);
  EXPECT_EQ(preview->current_label(), "stay");
}

}  // namespace
