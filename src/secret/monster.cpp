// The monster: it shows the colour of the cube's ball at the form of its
// stored level, scores each form's first showing, and pages through the forms.

#include "secret/monster.h"

#include <algorithm>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/level_data.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kFirstColour = 2;  // the colour labels, in the order of the keys
// "non": short enough that the monster is back, at the level just saved, before
// the nest body's next jump step 8 frames after it sent the monster off.
constexpr int kLeave = 75;
constexpr int kFrames = 80;
}  // namespace

const rt::ClipTable& Monster::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = monster_cls::kMonster;
    t.frames = kFrames;
    int frame = kFirstColour;
    for (const EggColour& c : egg_colours()) {
      t.labels.emplace_back(c.key, frame);
      t.children.push_back(ChildSpec{"ppp", c.monster_class, frame, frame});
      ++frame;
    }
    t.labels.emplace_back("non", kLeave);
    t.scripts = {{1, run(&Monster::show_colour)}, {kFrames, run(&Monster::come_back)}};
    // The arrows stand behind the level data, whose overview covers them.
    t.children.push_back(ChildSpec{"yazirushi", monster_cls::kArrows, 1, kFrames});
    t.children.push_back(ChildSpec{"lvl_data", level_data_cls::kPanel, 1, kFrames});
    return t;
  }();
  return t;
}

Monster::Monster() : rt::Clip(table()) {
  bind("mons_lvl", mons_lvl_);
  bind("shoki", shoki_);
}

// The form is set once by the colour clip that this jump brings.
void Monster::show_colour() {
  shoki_ = 1;
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  const std::string colour = cube_ball_color(*this);
  mons_lvl_ = root->S_medal().get(colour + "_now_lvl");
  if (!egg_colour(colour)) {
    rt::trace("monster: no colour \"" + colour + "\" to show on " + path());
    return stop();
  }
  goto_and_stop(colour);
}

void Monster::come_back() { goto_and_stop(1); }

void Monster::load_F() {
  rt::Clip* ppp = child("ppp").get();
  if (!ppp) return;
  if (shoki_ != 1) return ppp->stop();
  shoki_ = 0;
  GameRoot* root = root_of(*this);
  const double himitsu = root ? root->S_medal().get("himitsu_lvl").to_number() : 0;
  ppp->goto_and_stop(monster_form(mons_lvl_.to_number(), ppp->total_frames(), himitsu));
}

void Monster::lvl_up_score_F(const std::string& label, int frame) {
  GameRoot* root = root_of(*this);
  if (!root) return;
  const int32_t points = root->get("ten_mons_lvl_up").to_int();
  root->score_gentei_F(static_cast<uint32_t>(std::max(points, 0)),
                       "s_" + label + std::to_string(frame));
}

// The nest body re-reads the shown colour for the step, as the card does.
void Monster::browse_F(const std::string& houkou) {
  GameRoot* root = root_of(*this);
  rt::Clip* ppp = child("ppp").get();
  if (!root || !ppp) return;
  if (houkou != "ddd" && houkou != "uuu") {
    rt::trace("monster: no browse direction \"" + houkou + "\" on " + path());
    return;
  }
  const std::string colour = cube_ball_color(*this);
  const ColourLevel l = colour_level(*root, colour);
  if (rt::Clip* body = parent()) {
    body->set("ball_color", colour);
    body->set("now_lvl", l.level);
    body->set("max_lvl", l.max);
    body->set("now_exp", l.exp);
  }
  const int to = browse_form(ppp->current_frame(), l.level, ppp->total_frames(), houkou == "uuu");
  ppp->goto_and_stop(to);
  if (rt::Clip* card = child("lvl_data").child("lvl_data_org").get())
    write_level_texts(*card, to, l.max);
}

// A shadow under the shown form; a puff where it leaves.
void Monster::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f >= kFirstColour && f < kFirstColour + 10) {
    c.ellipse(0, 2, 30, 6);
    c.fill(rt::Color::hex(0x000000, 0.18));
  }
  if (f >= kLeave) {
    const double s = double(f - kLeave) / (kFrames - kLeave);
    c.begin_group();
    for (int i = 0; i < 6; ++i) {
      const rt::Matrix r = rt::Matrix::rotate_degrees(i * 60.0 + s * 40);
      const rt::Point p = r.apply(rt::Point{18 + 22 * s, 0});
      c.circle(p.x, p.y - 30, 12 + 6 * s);
      c.fill(palette::kWhite, true);
      c.stroke(rt::Color::hex(0xB8C4D0), 1.5);
    }
    c.end_group(1 - s);
  }
}

}  // namespace game
