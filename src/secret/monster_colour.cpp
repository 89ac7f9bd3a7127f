// The colour clips: frame N is the level-N form. Every frame from 2 scores its
// first showing; the top frame unlocks the colour's achievement whenever it
// shows, and blue and black mark the second of them to top out.

#include <array>
#include <memory>

#include "online/online.h"
#include "root/game_root.h"
#include "secret/monster.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace mc = monster_cls;

namespace {
constexpr int kSparkleForm = 2;
constexpr int kGrownForm = 5;

// The result is null when the clip does not stand in a Monster, so the callers test it before use.
Monster* monster_of(const rt::Clip& clip) { return rt::as<Monster>(clip.parent()); }
}  // namespace

const rt::ClipTable& MonsterColour::table(const EggColour& colour) {
  static const std::array<std::unique_ptr<rt::ClipTable>, 10> tables = [] {
    std::array<std::unique_ptr<rt::ClipTable>, 10> all;
    // All ten tables are built on the first call and kept, so egg_colours() must have at least ten
    // entries.
    for (size_t i = 0; i < all.size(); ++i) all[i] = make_table(egg_colours()[i]);
    return all;
  }();
  // The table is found by the colour's position in egg_colours(). The argument must therefore be a
  // reference to an element of that list; a copy would give a meaningless index.
  return *tables[static_cast<size_t>(&colour - egg_colours().data())];
}

std::unique_ptr<rt::ClipTable> MonsterColour::make_table(const EggColour& colour) {
  auto table = std::make_unique<rt::ClipTable>();
  rt::ClipTable& t = *table;
  t.class_name = colour.monster_class;
  t.frames = colour.top;
  t.scripts.push_back({1, run(&MonsterColour::load)});
  // Each frame gets one script, so the top frame has top_form() in place of score_form().
  for (int f = 2; f <= colour.top; ++f) {
    t.scripts.push_back({f, f == colour.top ? run(&MonsterColour::top_form)
                                             : run(&MonsterColour::score_form)});
  }
  const bool walks = std::string_view(colour.key) == "shiro";
  for (int f = 1; f <= colour.top; ++f) {
    const char* form = f == 1 ? mc::kLvl1 : f < kGrownForm ? mc::kForm : mc::kLvl5;
    rt::Placement at;
    if (f > kGrownForm) at.scale_x = at.scale_y = 1.2;  // the level-6 form, grown on
    // This must come after the scaling above, since it also resets the placement: the walker is
    // drawn at its full size already.
    if (f == 6 && walks) form = mc::kWalker, at = {};
    // All forms share the name "mmm", and each exists on a single frame, so changing the frame
    // swaps the form.
    t.children.push_back(ChildSpec{"mmm", form, f, f, at});
  }
  t.children.push_back(ChildSpec{"kiran", mc::kSparkle, kSparkleForm, kSparkleForm, {20, -40}});
  return table;
}

MonsterColour::MonsterColour(const EggColour& colour)
    : rt::Clip(table(colour)), colour_(colour) {
  if (!colour.takes_touches) {
    set_takes_touches(false);
    set_children_take_touches(false);
  }
}

void MonsterColour::load() {
  if (!root_of(*this)) return;
  if (Monster* m = monster_of(*this)) m->load_F();
}

void MonsterColour::score_form() {
  Monster* m = monster_of(*this);
  if (m && root_of(*this)) m->lvl_up_score_F(m->current_label(), current_frame());
}

void MonsterColour::top_form() {
  // The top frame has no scoring script of its own, so its first showing is scored here.
  score_form();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->platform().online.GameService_UnlockAchievement(colour_.achievement);
  const std::string key = colour_.key;
  // The check works from either side: when "ao" tops out it looks at "kuro", and the other way
  // round.
  const char* other = key == "ao" ? "kuro" : key == "kuro" ? "ao" : nullptr;
  if (!other) return;
  rt::Store& m = root->S_medal();
  const std::string o = other;
  // The flag is written once, and only if the other colour's stored level has reached its own
  // maximum.
  if (!(m.get("ao_kuro_ok") == Value(1)) && m.get(o + "_now_lvl") >= root->get(o + "_max_lvl"))
    root->save_F("S_medal", "ao_kuro_ok", 1);
}

}  // namespace game
