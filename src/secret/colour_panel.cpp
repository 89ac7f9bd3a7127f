// The picker's colour panels: a pick shows that colour's monster from its
// first form, with the card of its colour.

#include "root/game_root.h"
#include "runtime/trace.h"
#include "screens/screen_parts.h"
#include "secret/cube.h"
#include "secret/egg_colours.h"
#include "secret/level_data.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace ld = level_data_cls;

namespace {
// The first frame of each colour's group, in the order of the keys.
constexpr int kGroups[] = {3, 18, 24, 31, 38, 45, 51, 58, 67, 74};
constexpr int kFrames = 80;

}  // namespace

const rt::ClipTable& MonsterPickPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = ld::kColourPanel;
    t.frames = kFrames;
    t.scripts = {{1, run(&MonsterPickPanel::rest_on_own_colour)}};
    for (size_t i = 0; i < egg_colours().size(); ++i) {
      t.labels.emplace_back(egg_colours()[i].key, kGroups[i]);
      t.scripts.push_back({kGroups[i], run(&MonsterPickPanel::arm)});
    }
    t.children = {ChildSpec{"all_on_btn", ld::kPickArea, 1, kFrames}};
    return t;
  }();
  return t;
}

void MonsterPickPanel::rest_on_own_colour() {
  if (!egg_colour(name())) {
    rt::trace("colour panel: no colour \"" + name() + "\" on " + path());
    return stop();
  }
  goto_and_stop(name());
}

void MonsterPickPanel::arm() {
  stop();
  arm_button(*this, "all_on_btn", [this] { pick(); });
}

// The level data panel holds the colour panels, and the monster holds it. Its
// jump back to the card comes last: it ends this panel.
void MonsterPickPanel::pick() {
  GameRoot* root = root_of(*this);
  const EggColour* colour = egg_colour(current_label());
  if (!root || !colour) return;
  root->se_F("egg_go");
  disarm_button(*this, "all_on_btn");
  if (SecretCube* cube = cube_above(*this)) cube->set("ball_color", colour->key);
  rt::Clip* panel = parent();
  rt::Clip* monster = panel ? panel->parent() : nullptr;
  if (monster) {
    monster->goto_and_stop(colour->key);
    // The colour already shown starts over from its first form too.
    monster->child("ppp").goto_and_stop(1);
  }
  if (!panel) return;
  if (rt::Clip* card = panel->child("lvl_data_org").get()) {
    card->set("ball_color", colour->key);
    card->child("data_you").goto_and_stop(colour->key);
    write_level_texts(*card, 1, colour_level(*root, colour->key).max);
  }
  panel->goto_and_stop("on");
}

}  // namespace game
