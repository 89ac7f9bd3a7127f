// The last medal: out of the opened chest, up, and down to its slot in the
// secret panel's gauge, opening the chest's lid wider on the way; at the end
// it turns the level-up button and arms it.

#include <cmath>

#include "root/game_root.h"
#include "secret/chest.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/level_up_button.h"
#include "secret/medal_gauge.h"

namespace game {

using rt::ChildSpec;
using rt::Value;

namespace {
// "stay" 6; "on_ue" 7 and "on" 9 both pass 13 and 14 and end on 40.
constexpr int kStay = 6, kUp = 7, kUpright = 9, kRisen = 13, kLeaves = 15, kLands = 39,
              kFrames = 40;
constexpr double kRise = 46;
const char* const kSparkles[] = {"k1", "k2", "k3"};
constexpr rt::Point kSparkleAt[] = {{-15, -9}, {13, -13}, {5, 15}};

rt::Handle chest_of(const rt::Clip& c) { return cube_child(c, "shikaku_kon_tate2.takara"); }
}  // namespace

const rt::ClipTable& LastMedal::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kLastMedal;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on_ue", kUp}, {"on", kUpright}};
    auto me = [](rt::Clip& c) -> LastMedal& { return static_cast<LastMedal&>(c); };
    t.scripts.push_back({1, [](rt::Clip& c) {
                           mc_push_once(c);
                           c.goto_and_stop("stay");
                         }});
    t.scripts.push_back({kStay, [](rt::Clip& c) {
                           c.stop();
                           for (const auto& piece : c.children()) piece->set_visible(false);
                         }});
    for (int f = kUp; f < kFrames; ++f)
      t.scripts.push_back({f, [f, me](rt::Clip& c) {
                             if (f == kUp || f == kUpright) me(c).take_off();
                             me(c).fly();
                             if (f == kRisen) chest_of(c).next_frame();
                             if (f == kRisen + 1) me(c).hide_sparkles();
                           }});
    t.scripts.push_back({kFrames, [me](rt::Clip& c) { me(c).arm_level_up(); }});
    t.children = {ChildSpec{"medal", chest_cls::kMedal, 1, kFrames}};
    for (size_t i = 0; i < 3; ++i)
      t.children.push_back(ChildSpec{
          kSparkles[i], chest_cls::kSparkle, 1, kFrames, {kSparkleAt[i].x, kSparkleAt[i].y}});
    return t;
  }();
  return t;
}

// From the chest as it stands now to the gauge's last slot, each in this
// clip's own space, so that a slid cube still flies to the panel.
void LastMedal::take_off() {
  from_ = {0, 0};
  if (rt::Clip* chest = chest_of(*this).get())
    from_ = global_to_local(chest->local_to_global({0, -14}));
  GameRoot* root = root_of(*this);
  rt::Clip* gauge = root ? root->child("panel_himitsu").child("medal_gauge").get() : nullptr;
  to_ = gauge ? global_to_local(gauge->local_to_global(last_slot_position()))
              : rt::Point{from_.x, from_.y + 300};
  for (const auto& piece : children()) piece->set_visible(true);
}

// Up out of the chest, a moment in the air, then an arc down to the slot.
void LastMedal::fly() {
  const int f = current_frame();
  rt::Point at = from_;
  if (f < kRisen) {
    at.y -= kRise * (f - kUp + 1) / double(kRisen - kUp);
  } else if (f < kLeaves) {
    at.y -= kRise;
  } else {
    const double s = std::min(1.0, (f - kLeaves + 1) / double(kLands - kLeaves + 1));
    const rt::Point top{from_.x, from_.y - kRise};
    at = {top.x + (to_.x - top.x) * s, top.y + (to_.y - top.y) * s - 60 * std::sin(M_PI * s)};
  }
  if (rt::Clip* medal = child("medal").get()) medal->set_position(at.x, at.y);
  for (size_t i = 0; i < 3; ++i)
    if (rt::Clip* k = child(kSparkles[i]).get())
      k->set_position(at.x + kSparkleAt[i].x, at.y + kSparkleAt[i].y);
}

void LastMedal::hide_sparkles() {
  if (medal_key(*this, "slide_lvl") == Value(1))
    for (const char* k : kSparkles) child(k).set_visible(false);
  chest_of(*this).next_frame();
}

void LastMedal::arm_level_up() {
  if (GameRoot* root = root_of(*this)) {
    auto button = root->child("panel_himitsu").child("lvl_up");
    button.goto_and_play("lvl_up_kurun");
    if (auto* b = button.as<LevelUpButton>()) b->active_F();
  }
  goto_and_stop("stay");
}

}  // namespace game
