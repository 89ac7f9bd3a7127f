// The colour card with its backing and pointer, and the reduced card.

#include <algorithm>

#include "root/game_root.h"
#include "runtime/text_field.h"
#include "secret/egg_colours.h"
#include "secret/level_data.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace ld = level_data_cls;

namespace {
constexpr int kOn = 9;

// A pose the card gives its backing. On the card's first frame the backing has
// not run its own frame 1 yet: it takes the pose there; later it is moved at once.
void pose_backing(rt::Clip& card, const char* label) {
  // Stored even when the backing is ready, because take_pose() reads it from the card whenever the
  // backing runs its frame 1.
  card.set("beta_pose", label);
  rt::Clip* beta = card.child("beta").get();
  if (beta && beta->get("ready") == Value(1)) beta->goto_and_stop(label);
}
}  // namespace

// ---- レベルデータ_641 --------------------------------------------------------------------------

const rt::ClipTable& LevelCard::table() {
  // The card jumps from frame 1 to 9. Its children span both, so the text fields exist when
  // write() fills them.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kCard;
    t.frames = kOn;
    t.labels = {{"on", kOn}};
    t.scripts = {{1, run(&LevelCard::read_colour)}, {kOn, run(&LevelCard::write)}};
    t.children = {ChildSpec{"beta", ld::kBacking, 1, kOn},
                  ChildSpec{"data_you", ld::kEggPicture, 1, kOn, {-64, 4, 0.8, 0.8}},
                  ChildSpec{"now_lvl_txt", ld::kLevelText, 1, kOn},
                  ChildSpec{"max_lvl_txt", ld::kMaxText, 1, kOn},
                  ChildSpec{"next_lvl_txt", ld::kExpText, 1, kOn},
                  ChildSpec{"yazirushi", ld::kPointer, 1, kOn, {-92, 0}}};
    return t;
  }();
  return t;
}

void LevelCard::read_colour() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // The main card follows the cube's colour. Any other card takes its own name as the colour key,
  // which is how the overview's ten cards each find their level.
  const std::string colour = name() == "lvl_data_org" ? cube_ball_color(*this) : name();
  const ColourLevel l = colour_level(*root, colour);
  set("ball_color", colour);
  set("now_lvl", l.level);
  set("now_exp", l.exp);
  set("next_exp", l.next_exp);
  // Comes last, since write() on that frame reads the ball_color set above.
  goto_and_stop("on");
}

void LevelCard::write() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // Looks the level up again by ball_color rather than using now_lvl, so the texts follow the
  // colour and the store as they are when this frame runs.
  const ColourLevel l = colour_level(*root, get("ball_color").to_text());
  write_level_texts(*this, l.level, l.max);
  // With 30 EXP and 100 for the next level this reads "30/100"; a full colour has no next level to
  // count towards.
  if (auto* t = child("next_lvl_txt").as<rt::TextField>())
    t->set_text(l.at_max() ? "--/--" : Value(l.exp).to_text() + "/" + Value(l.next_exp).to_text());
  // Levels in between set no pose, which leaves the backing to choose between blinking and
  // resting.
  if (l.at_max())
    pose_backing(*this, "max");
  else if (l.level == 0)
    pose_backing(*this, "kuro");
  // Marks the card of the cube's colour in the overview. The main card is named lvl_data_org, not
  // by a colour key, so its pointer stays hidden.
  child("yazirushi").set_visible(name() == cube_ball_color(*this));
}

// ---- ベタm_642 -----------------------------------------------------------------------------

const rt::ClipTable& CardBacking::table() {
  // Frames 2 to 33 are the blinking loop. The poses from 34 on lie outside it and are reached by a
  // jump.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kBacking;
    t.frames = 37;
    t.labels = {{"tenmetsu", 2}, {"stay", 34}, {"kuro", 36}, {"max", 37}};
    t.scripts = {{1, run(&CardBacking::take_pose)},
                 {33, [](rt::Clip& c) { c.goto_and_play("tenmetsu"); }},
                 {35, [](rt::Clip& c) { c.stop(); }}};
    return t;
  }();
  return t;
}

void CardBacking::take_pose() {
  set("ready", 1);
  // A pose from the card wins over the blinking. Without a parent the value is not text and the
  // choice below applies.
  const Value pose = parent() ? parent()->get("beta_pose") : Value();
  if (pose.is_text() && !pose.to_text().empty()) return goto_and_stop(pose);
  // Blinks while data_w_shoki is 0; LevelDataPanel::open_overview() stores 1, after which the
  // backing rests.
  GameRoot* root = root_of(*this);
  if (root && root->S_medal().get("data_w_shoki") == Value(0))
    goto_and_play("tenmetsu");
  else
    goto_and_stop("stay");
}

// ---- the pointer -------------------------------------------------------------------------

const rt::ClipTable& LevelCardPointer::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kPointer;
    return t;
  }();
  return t;
}

// ---- レベルデータ_未完__643 ----------------------------------------------------------------------

const rt::ClipTable& ReducedLevelCard::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kReducedCard;
    t.frames = kOn;
    t.labels = {{"on", kOn}};
    t.scripts = {{1, run(&ReducedLevelCard::read_level)}, {kOn, run(&ReducedLevelCard::write)}};
    t.children = {ChildSpec{"now_lvl_txt", ld::kReducedText, 1, kOn}};
    return t;
  }();
  return t;
}

// The level is capped before it is stored, so a colour at level 5 shows "Lvl.3".
void ReducedLevelCard::read_level() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  set("now_lvl", std::min(colour_level(*root, cube_ball_color(*this)).level, 3));
  goto_and_stop("on");
}

// Uses the capped now_lvl, unlike LevelCard::write(), which reads the store again.
void ReducedLevelCard::write() {
  if (auto* t = child("now_lvl_txt").as<rt::TextField>())
    t->set_text("Lvl." + get("now_lvl").to_text());
}

}  // namespace game
