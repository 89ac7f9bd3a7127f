// The browse arrows beside the monster: down pages to a lower form, up to a
// higher one, through the nest body's "kirikae".

#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/screen_parts.h"
#include "secret/monster.h"

namespace game {

using rt::ChildSpec;
using rt::run;
namespace mc = monster_cls;

namespace {
constexpr int kStay = 2, kOn = 9, kFrames = 10;
constexpr double kArrowX = 62, kArrowY = -36;
constexpr rt::Rect kButton{-17, -17, 34, 34};
}  // namespace

const rt::ClipTable& BrowseArrows::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = mc::kArrows;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {kOn, run(&BrowseArrows::arm)}};
    // The buttons stand only while the arrows show, so they shield nothing at rest.
    t.children = {ChildSpec{"ddd", mc::kArrowButton, kOn, kFrames, {-kArrowX, kArrowY}},
                  ChildSpec{"uuu", mc::kArrowButton, kOn, kFrames, {kArrowX, kArrowY}}};
    return t;
  }();
  return t;
}

void BrowseArrows::arm() {
  stop();
  arm_button(*this, "ddd", [this] { page("ddd"); });
  arm_button(*this, "uuu", [this] { page("uuu"); });
}

// The nest body holds the monster that holds the arrows.
void BrowseArrows::page(const char* houkou) {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  rt::Clip* monster = parent();
  rt::Clip* body = monster ? monster->parent() : nullptr;
  if (!body) return;
  body->set("houkou", houkou);
  body->goto_and_play("kirikae");
}

void register_arrow_clips(rt::ClipRegistry& r) {
  r.add<BrowseArrows>();
  register_hit_area(r, mc::kArrowButton, kButton);
}

void BrowseArrows::draw(rt::Canvas& c) const {
  if (current_frame() < kOn) return;
  for (int side : {-1, 1}) {
    const double x = side * kArrowX, y = kArrowY;
    c.circle(x, y, 16);
    c.fill(palette::kWhite, true);
    c.stroke(palette::kButtonDark, 2.5);
    const double tip = side < 0 ? 8 : -8;  // down on the left, up on the right
    c.move_to(x - 8, y - tip / 2);
    c.line_to(x + 8, y - tip / 2);
    c.line_to(x, y + tip * 0.75);
    c.close_path();
    c.fill(palette::kButton, true);
    c.stroke(palette::kButtonDark, 1.5);
  }
}

}  // namespace game
