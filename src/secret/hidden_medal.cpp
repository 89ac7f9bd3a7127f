#include "secret/hidden_medal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "online/online.h"
#include "root/game_root.h"
#include "secret/medal_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

const rt::ClipTable& HiddenMedal::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kHiddenMedal;
    t.frames = 1;
    t.scripts = {{1, run(&HiddenMedal::award)}};
    t.children = {ChildSpec{"b", cls::kMedalUp, 1, 1}};
    return t;
  }();
  return t;
}

// A picture only: taps go through to the world's items under it.
HiddenMedal::HiddenMedal() : rt::Clip(table()) {
  set_takes_touches(false);
  set_children_take_touches(false);
}

// Runs each time its clip's timeline places it anew; once its key is set it
// stays a picture.
void HiddenMedal::award() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  if (!(root->S_medal().get("medal_ok") == Value(1))) return;
  if (!root->S_medal().get(name()).is_unset()) return;
  rt::Point at{x(), y()};
  if (parent()) at = parent()->local_to_global(at);
  root->dupli_medal(at.x, at.y);
  root->medal_get_F(root->get("ten_medal").to_uint(), name());
  if (root->get("quorrel_chu") == Value(1))
    root->child("footer").child("f_skip").goto_and_stop("on");
  root->set_frame_rate(root->fps_org);
  root->fps_i = root->fps_org;
  // The count of medals won, not this medal's number, names the achievement.
  const std::string won = std::to_string(root->S_medal().get("get_medal_i").to_int());
  root->platform().online.GameService_UnlockAchievement("achievement_quorrel_medal_" + won +
                                                        "_get");
}

void draw_medal(rt::Canvas& c, double r, double alpha) {
  c.circle(0, 0, r);
  c.fill(rt::Color::hex(0xF5C542, alpha), true);
  c.stroke(rt::Color::hex(0xB8860B, alpha), std::max(1.5, r / 6));
  for (int i = 0; i < 10; ++i) {
    const double k = i % 2 == 0 ? 0.62 * r : 0.27 * r;
    const double a = (i * 36 - 90) * M_PI / 180;
    if (i == 0)
      c.move_to(k * std::cos(a), k * std::sin(a));
    else
      c.line_to(k * std::cos(a), k * std::sin(a));
  }
  c.close_path();
  c.fill(rt::Color::hex(0xFFF3B0, alpha));
}

void HiddenMedal::draw(rt::Canvas& c) const {
  c.circle(0, 0, 19);
  c.fill(rt::Color::hex(0xFFFFFF, 0.55));  // a halo, so it reads on earth and sky
  draw_medal(c, 15);
}

std::optional<rt::Rect> HiddenMedal::art_bounds() const { return rt::Rect{-19, -19, 38, 38}; }

}  // namespace game
