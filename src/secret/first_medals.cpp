#include "secret/first_medals.h"

#include <cmath>
#include <string>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "online/online.h"
#include "root/game_root.h"
#include "runtime/trace.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

constexpr int kHolderFrames = 15;
constexpr int kStay = 2, kOn = 3;
constexpr int kMedalFrames = 18;

// Where the medals start (above the cube, by the monster's head) and where
// they land (the footer's medal button), in the holder's space: the holder
// stands at the stage's centre.
constexpr double kFromX = 0, kFromY = -230;
constexpr double kToX = -192, kToY = 380;

// The jaw that plays this scene: the monster's head on the seed `t7`.
rt::Handle jaw_of(GameRoot& root) {
  return root.child("all").child("t7").child("kubi").child("shita_ago");
}

}  // namespace

// ---- メダル_最初の5枚mm_138 -----------------------------------------------------------

const rt::ClipTable& FirstMedalHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kFirstMedalHolder;
    t.frames = kHolderFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {{1, run(&FirstMedalHolder::rest)},
                 {9, run(&FirstMedalHolder::chime)},
                 {kHolderFrames, run(&FirstMedalHolder::hold)}};
    // Fanned out side by side; `m5` last, the one that awards them all.
    for (int n = 1; n <= 5; ++n)
      t.children.push_back(ChildSpec{
          "m" + std::to_string(n), cls::kFirstMedal, kOn, kHolderFrames, {(n - 3) * 56.0, 0}});
    return t;
  }();
  return t;
}

FirstMedalHolder::FirstMedalHolder() : rt::Clip(table()) {
  // The scene is watched, never tapped: taps go to what lies under it.
  set_takes_touches(false);
  set_children_take_touches(false);
}

void FirstMedalHolder::rest() { goto_and_stop("stay"); }

void FirstMedalHolder::chime() {
  if (GameRoot* root = root_of(*this)) root->se_F("seisei");
}

void FirstMedalHolder::hold() { stop(); }

// ---- メダル_最初の5枚m_139 ------------------------------------------------------------

const rt::ClipTable& FirstMedal::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kFirstMedal;
    t.frames = kMedalFrames;
    t.scripts = {{7, run(&FirstMedal::step_the_jaw)},
                 {17, run(&FirstMedal::show_medal_button)},
                 {kMedalFrames, run(&FirstMedal::arrived)}};
    return t;
  }();
  return t;
}

// A developer start preset runs the scene without the jaw waiting on it.
void FirstMedal::step_the_jaw() {
  GameRoot* root = root_of(*this);
  if (!root || name() != "m5" || root->get("test_i") != Value(0)) return;
  jaw_of(*root).next_frame();
}

void FirstMedal::show_medal_button() {
  if (GameRoot* root = root_of(*this)) root->child("footer").child("f_medal").goto_and_play("on");
}

void FirstMedal::arrived() {
  stop();
  if (name() == "m5") award_first_five();
}

void FirstMedal::award_first_five() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  jaw_of(*root).play();
  // Clearing the store "medal" is for a save that has never had medals: a scene
  // replayed over a save that has them (cong_ok already written) must not wipe
  // the secret mode's progress.
  if (root->S_iroiro().get("cong_ok") == Value(1)) {
    rt::trace("medals: " + path() + ": the first five were given already; store kept");
    return;
  }
  root->save_F("S_iroiro", "cong_ok", 1);
  root->score_gentei_F(root->get("ten_cong").to_uint(), "s_cong");
  root->clear_F("S_medal");
  root->shoki_all_F();
  root->save_F("S_medal", "medal_ok", 1);
  const uint32_t per_medal = root->get("ten_medal").to_uint();
  for (int n = 1; n <= 5; ++n) root->medal_get_F(per_medal, "m" + std::to_string(n));
  for (int n = 1; n <= 5; ++n)
    root->platform().online.GameService_UnlockAchievement("achievement_quorrel_medal_" +
                                                          std::to_string(n) + "_get");
  root->local_get_medal_i = 5;
  root->save_F("S_medal", "get_medal_i", 5);
}

// A gold medal that rises by the monster's head and falls into the footer's
// button, where it is taken in on the last frame.
void FirstMedal::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= kMedalFrames) return;
  const double t = (f - 1) / double(kMedalFrames - 2);
  const double x = kFromX + (kToX - rt::Clip::x()) * t;
  const double arc = -120 * std::sin(t * M_PI);
  const double y = kFromY + (kToY - kFromY) * t * t + arc;
  const double r = 16 * (1 - 0.4 * t);
  c.circle(x, y, r);
  c.fill(palette::kGold, true);
  c.stroke(palette::kButtonDark, 3);
  c.circle(x, y, r * 0.55);
  c.stroke(palette::kButtonDark, 2);
}

void register_first_medal_clips(rt::ClipRegistry& registry) {
  registry.add<FirstMedalHolder>();
  registry.add<FirstMedal>();
}

}  // namespace game
