// The chest's marker, the key display and the bubble that asks for the key.

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/chest.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/trick_host.h"
#include "secret/walls.h"

namespace game {

using rt::ChildSpec;
using rt::Value;

void register_chest_clips(rt::ClipRegistry& r) {
  r.add<ChestMarker>();
  r.add<ChestBody>();
  r.add<KeyDisplay>();
  r.add<KeyBubble>();
  r.add<LastMedal>();
  r.add(chest_cls::kMedal, [] { return std::make_shared<MedalPiece>(MedalPiece::medal()); });
  r.add(chest_cls::kSparkle, [] { return std::make_shared<MedalPiece>(MedalPiece::sparkle()); });
  r.add(chest_cls::kGlint, [] { return std::make_shared<MedalPiece>(MedalPiece::glint()); });
}

void add_chest_children(std::vector<ChildSpec>& out, int chest_from, int last) {
  // The chest stands at the right end of the fourth floor; the key display in
  // the top corner of the screen; the bubble over the chest.
  const rt::Point chest = secret_walls::cell_centre(6, 13);
  out.push_back(ChildSpec{"takara", chest_cls::kMarker, chest_from, last, {chest.x, chest.y}});
  out.push_back(ChildSpec{"kagi_hyouzi", chest_cls::kKeyDisplay, 2, last, {-208, 104}});
  out.push_back(
      ChildSpec{"hukidashi_key", chest_cls::kBubble, 2, last, {chest.x - 26, chest.y - 34}});
  out.push_back(ChildSpec{"last_medal", chest_cls::kLastMedal, 2, last, {chest.x, chest.y}});
}

// ---- _4F_宝箱m_848 ------------------------------------------------------------------------

const rt::ClipTable& ChestMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kMarker;
    t.frames = 32;
    t.labels = {{"on", 2}, {"on_stay", 20}, {"gatagata", 21}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1,
                  [](rt::Clip& c) {
                    mc_push_once(c);
                    trick_load(c);
                  }},
                 {6, [](rt::Clip& c) { trick_on(c); }},
                 {15, stop},
                 {20, stop},
                 {32, [](rt::Clip& c) { c.goto_and_play("gatagata"); }}};
    t.children = {ChildSpec{"ttt", chest_cls::kGlint, 1, 32, {10, -22}}};
    // The glint grows in as the chest comes, and shivers while it rattles.
    t.motion = {{1, 0, 0, 0.1, 0.1}, {6, 0, 0, 0.4, 0.4}, {15}, {21}, {24, 2}, {27, -2}, {32}};
    return t;
  }();
  return t;
}

// ---- カギ表示用_822 -------------------------------------------------------------------------

namespace {
constexpr int kNashi = 2, kFound = 3, kFoundEnd = 15, kAri = 16, kBlink = 20, kBlinkEnd = 49;
}

const rt::ClipTable& KeyDisplay::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kKeyDisplay;
    t.frames = kBlinkEnd;
    t.labels = {{"nashi", kNashi}, {"on", kFound}, {"ari", kAri}, {"tenmetsu", kBlink}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, rt::run(&KeyDisplay::place_and_rest)},
                 {kNashi, stop},
                 {kFoundEnd, [](rt::Clip& c) { c.goto_and_stop("ari"); }},
                 {kAri, stop},
                 {kBlinkEnd, rt::run(&KeyDisplay::blinked)}};
    return t;
  }();
  return t;
}

// It keeps to the screen's corner while the cube moves down with the screen.
void KeyDisplay::place_and_rest() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  set_position(x() + root->kakushukuSlideX, y() - root->kakushukuSlideY);
  goto_and_stop(root->S_medal().get("key_get") == Value(1) ? "ari" : "nashi");
}

void KeyDisplay::blinked() {
  cube_child(*this, "shikaku_kon_tate2.takara").goto_and_play("hiraku");
  goto_and_stop("ari");
}

// No key: an empty dashed slot. Found: the key grows in, then rests gold;
// blinking while it opens the chest.
void KeyDisplay::draw(rt::Canvas& c) const {
  const int f = current_frame();
  c.rounded_rect(-20, -20, 40, 40, 8);
  if (f < kFound) return c.stroke(rt::Color::hex(0xF5C542, 0.4), 2);
  c.fill(rt::Color::hex(0x15102A, 0.6), true);
  c.stroke(palette::kGold, 2);
  double scale = 1, alpha = 1;
  if (f < kAri) scale = 0.3 + 0.7 * (f - kFound + 1) / double(kFoundEnd - kFound + 1);
  if (f >= kBlink) alpha = (f - kBlink) % 6 < 3 ? 1 : 0.25;
  draw_key(c, scale, rt::Color::hex(0xF5C542, alpha));
}

// ---- 吹き出しm_835 ----------------------------------------------------------------------------

namespace {
constexpr int kBubbleStay = 2, kBubbleOn = 3, kBubbleEnd = 31;
}

const rt::ClipTable& KeyBubble::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = chest_cls::kBubble;
    t.frames = kBubbleEnd;
    t.labels = {{"stay", kBubbleStay}, {"on", kBubbleOn}};
    t.scripts = {{1, [](rt::Clip& c) { c.goto_and_stop("stay"); }},
                 {kBubbleStay, [](rt::Clip& c) { c.stop(); }},
                 {kBubbleEnd, [](rt::Clip& c) {
                    cube_child(c, "shikaku_kon_tate2.takara").goto_and_play("hanekaeri");
                    c.goto_and_stop("stay");
                  }}};
    return t;
  }();
  return t;
}

// A speech bubble with a key and a question mark.
void KeyBubble::draw(rt::Canvas& c) const {
  if (current_frame() < kBubbleOn) return;
  c.rounded_rect(-24, -18, 48, 30, 10);
  c.move_to(8, 12), c.line_to(18, 24), c.line_to(16, 12);
  c.fill(palette::kWhite, true);
  c.stroke(palette::kInk, 1.6);
  c.save();
  c.transform(rt::Matrix::translate(-7, -3));
  draw_key(c, 0.6, rt::Color::hex(0xB86E12));
  c.restore();
  c.text("?", {4, -16, 18, 24}, {20, rt::Color::hex(0xE4572E), rt::Align::kCenter, true});
}

}  // namespace game
