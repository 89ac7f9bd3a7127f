// The level data panel: the card at "on", the reduced card at "on0", the
// overview of ten cards at "all" and the picker of ten colour panels at "comp".

#include "secret/level_data.h"

#include <cmath>

#include "root/game_root.h"
#include "runtime/text_field.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "secret/egg_colours.h"
#include "secret/level_data_layout.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace ld = level_data_cls;
namespace lay = level_data_layout;

namespace {
constexpr int kReduced = 8, kOn = 14, kAll = 22, kComp = 29;
rt::Placement at(rt::Point p) { return {p.x, p.y}; }
}  // namespace

// Every labelled frame halts, so the panel rests there until it is sent to another label.
const rt::ClipTable& LevelDataPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kPanel;
    t.frames = kComp;
    t.labels = {{"stay", 1}, {"on0", kReduced}, {"on", kOn}, {"all", kAll}, {"comp", kComp}};
    auto halt = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, halt},
                 {kReduced, halt},
                 {kOn, run(&LevelDataPanel::card_shown)},
                 {kAll, run(&LevelDataPanel::overview_shown)},
                 {kComp, run(&LevelDataPanel::picker_shown)}};
    t.children.push_back(ChildSpec{"lvl_data_mikan", ld::kReducedCard, kReduced, kOn - 1,
                                   at(lay::kCardAt)});
    // One span from "on" to the end: the card keeps what a pick wrote while the
    // overview covers it.
    t.children.push_back(ChildSpec{"lvl_data_org", ld::kCard, kOn, kComp, at(lay::kCardAt)});
    t.children.push_back(ChildSpec{"all_on_btn", ld::kOpenArea, kOn, kAll - 1, at(lay::kOpenAt)});
    // The cards and the pick panels use the same ten colour keys. Their spans must not overlap:
    // cards end on the frame before "comp", so child(key) finds one clip and lay_out_grid() serves
    // both.
    for (const EggColour& c : egg_colours())
      t.children.push_back(ChildSpec{c.key, ld::kCard, kAll, kComp - 1});
    for (const EggColour& c : egg_colours())
      t.children.push_back(ChildSpec{c.key, ld::kColourPanel, kComp, kComp});
    t.children.push_back(ChildSpec{"all_off_btn", ld::kCloseArea, kAll, kComp});
    return t;
  }();
  return t;
}

// Also runs on the way back from the overview, so it has to undo the hiding done in
// overview_shown() and arm the button again.
void LevelDataPanel::card_shown() {
  child("lvl_data_org").set_visible(true);
  arm_button(*this, "all_on_btn", [this] { open_overview(); });
}

void LevelDataPanel::overview_shown() {
  child("lvl_data_org").set_visible(false);
  lay_out_grid();
  arm_button(*this, "all_off_btn", [this] { back_to_card(); });
}

// The picker needs the same hiding, grid and close button; only the clips behind the colour keys
// differ.
void LevelDataPanel::picker_shown() { overview_shown(); }

void LevelDataPanel::lay_out_grid() {
  const rt::Matrix g = global_matrix();
  // The length of the panel's x axis is its scale on the stage, with all its parents counted. The
  // children get the inverse: in a panel at 0.5 they are set to 2 and appear at full size. A scale
  // of 0 falls back to 1 to avoid a division by zero. One factor serves both axes, so this fits
  // evenly scaled panels.
  const double s = std::hypot(g.a, g.b);
  const double k = s > 0 ? 1 / s : 1;
  auto place = [&](rt::Clip* c, rt::Point on_stage) {
    if (!c) return;
    const rt::Point p = global_to_local(on_stage);
    c->set_position(p.x, p.y);
    c->set_scale(k, k);
  };
  // The index advances even when a child is absent, so the other colours keep their own cells.
  int i = 0;
  for (const EggColour& colour : egg_colours()) place(child(colour.key).get(), lay::grid_cell(i++));
  place(child("all_off_btn").get(), lay::kCloseAt);
}

void LevelDataPanel::open_overview() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("p_push");
  disarm_button(*this, "all_on_btn");
  // Ends the blinking at once on this card; the value saved next keeps backings built later from
  // blinking.
  child("lvl_data_org").child("beta").goto_and_stop("stay");
  root->save_F("S_medal", "data_w_shoki", 1);
  // With 10 in ball_max_i the picker opens, with 9 still the plain overview.
  goto_and_stop(root->S_medal().get("ball_max_i") >= Value(10) ? "comp" : "all");
}

void LevelDataPanel::back_to_card() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  disarm_button(*this, "all_off_btn");
  // Entering "on" runs card_shown(), which brings the card and its button back.
  goto_and_stop("on");
}

void write_level_texts(rt::Clip& card, int level, int max) {
  // The test on max keeps a maximum of 0 from counting as full: level 0 of 0 gives "Lvl.0" and
  // "/0", while 10 of 10 gives "Lvl.MAX" and an empty maximum.
  const bool full = max > 0 && level >= max;
  if (auto* t = card.child("now_lvl_txt").as<rt::TextField>())
    t->set_text(full ? "Lvl.MAX" : "Lvl." + std::to_string(level));
  if (auto* t = card.child("max_lvl_txt").as<rt::TextField>())
    t->set_text(full ? "" : "/" + std::to_string(max));
}

}  // namespace game
