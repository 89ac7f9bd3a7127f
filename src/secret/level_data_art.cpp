// The level data's pictures: the card's backing in its four looks, the
// pointer, the reduced card, the overview's backdrop with its title and close
// button, and the picker's colour panels; and the registration of its clips.

#include <cmath>

#include "clips/palette.h"
#include "screens/screen_parts.h"
#include "secret/egg_colours.h"
#include "secret/level_data.h"
#include "secret/level_data_layout.h"
#include "secret/monster.h"

namespace game {

namespace ld = level_data_cls;
namespace lay = level_data_layout;
using rt::Color;

namespace {
// LevelDataPanel draws by these frames: exactly 14 shows the open button, 22 and above the
// overview, and anything past 22 the same backdrop under the picker's title. Other frames below 22
// draw nothing.
constexpr int kOn = 14, kAll = 22;
constexpr Color kEdge = Color::hex(0x6B4F3A);

// The squares are 7 wide on a pitch of 9, starting 8 left of and above the centre. For i = 3 both
// offsets are 1, so that square runs from 1 to 8 and the grid stays centred.
void open_button(rt::Canvas& c) {
  const rt::Point p = lay::kOpenAt;
  c.circle(p.x, p.y, 16);
  c.fill(palette::kWhite, true);
  c.stroke(palette::kButtonDark, 2.5);
  for (int i = 0; i < 4; ++i) {  // a grid of four: "all of them"
    c.rect(p.x - 8 + (i % 2) * 9, p.y - 8 + (i / 2) * 9, 7, 7);
    c.fill(palette::kButton);
  }
}
}  // namespace

// ---- the panel --------------------------------------------------------------------------

void LevelDataPanel::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == kOn) return open_button(c);
  if (f < kAll) return;
  // The overview is drawn in stage units, wherever the panel stands.
  const auto to_stage = global_matrix().inverted();
  // A panel whose matrix has no inverse, as when it is scaled to nothing, has no way back to stage
  // units, so it draws nothing.
  if (!to_stage) return;
  c.save();
  // Undoes the panel's own placement, so the coordinates up to the restore are stage coordinates
  // even though the panel stands at a monster.
  c.transform(*to_stage);
  // The shade must stay the same rectangle as the one art_bounds maps, or the reported bounds no
  // longer match what is drawn.
  c.rect(-480, -800, 1440, 2400);
  c.fill(palette::kShade);
  const bool picker = f > kAll;
  // The layout gives each box relative to its point. The title starts at 172 - 150 = 22 and ends
  // at 322; the close button starts at 395 - 62 = 333, which leaves 11 units between them.
  const rt::Rect title{lay::kTitleAt.x + lay::kTitleBox.x, lay::kTitleAt.y + lay::kTitleBox.y,
                      lay::kTitleBox.w, lay::kTitleBox.h};
  draw_plate(c, title, {palette::kPaper, palette::kInk, 20},
             picker ? in_language(*this, "モンスターをえらんでね", "PICK A MONSTER")
                    : in_language(*this, "レベルデータ", "LEVEL DATA"));
  const rt::Rect close{lay::kCloseAt.x + lay::kCloseBox.x, lay::kCloseAt.y + lay::kCloseBox.y,
                       lay::kCloseBox.w, lay::kCloseBox.h};
  draw_plate(c, close, {palette::kButton, palette::kInk, 20},
             in_language(*this, "とじる", "CLOSE"));
  c.restore();
}

// Bounds are reported in the panel's own units, hence the inverse matrix here too. Below frame 22
// there are none, even while the open button shows on frame 14.
std::optional<rt::Rect> LevelDataPanel::art_bounds() const {
  if (current_frame() < kAll) return std::nullopt;
  const auto to_stage = global_matrix().inverted();
  if (!to_stage) return std::nullopt;
  return to_stage->apply(rt::Rect{-480, -800, 1440, 2400});
}

// ---- the card's backing, pointer, and the reduced card -----------------------------------

void CardBacking::draw(rt::Canvas& c) const {
  const std::string label = current_label();
  const rt::Rect& box = lay::kCardBox;
  // The defaults serve every label except "kuro" and "max"; "tenmetsu" keeps them and gets its
  // glow on top.
  Color fill = palette::kPaper, edge = kEdge;
  double width = 2;
  if (label == "kuro") fill = Color::hex(0xA7AFBA), edge = Color::hex(0x4A5260);
  if (label == "max") fill = palette::kGold, edge = Color::hex(0xA87912);
  c.rounded_rect(box.x, box.y, box.w, box.h, 10);
  c.fill(fill, true);
  c.stroke(edge, width);
  if (label == "tenmetsu") {  // a gold glow that comes and goes
    // Two full waves in 32 frames, so one pulse takes 16. Frame 6 gives glow 1 and opacity 1;
    // frame 14 gives glow 0 and opacity 0.25, so the outline never vanishes entirely.
    const double glow = 0.5 + 0.5 * std::sin((current_frame() - 2) / 32.0 * 2 * M_PI * 2);
    c.rounded_rect(box.x - 2, box.y - 2, box.w + 4, box.h + 4, 12);
    c.stroke(Color::hex(0xF5A300, 0.25 + 0.75 * glow), 4);
  }
  // A band in the card's colour, so every card of the overview says whose it is.
  const rt::Clip* card = parent();
  // The colour is read from the card at each draw. Without a parent, or with a colour egg_colour
  // does not know, the band is left out.
  if (const EggColour* e = card ? egg_colour(card->get("ball_color").to_text()) : nullptr) {
    c.save();
    // Clipping to the card's rounded outline keeps the square-cornered band inside the corners;
    // the restore lifts the clip before "EXP" is written.
    c.rounded_rect(box.x, box.y, box.w, box.h, 10);
    c.clip();
    c.rect(box.x, box.y, 12, box.h);
    c.fill(e->body, true);
    c.stroke(e->dark, 1.5);
    c.restore();
  }
  c.text("EXP", {-44, 4, 38, 20}, {13, Color::hex(0x5A6070), rt::Align::kLeft, true});
}

std::optional<rt::Rect> CardBacking::art_bounds() const { return lay::kCardBox; }

void LevelCardPointer::draw(rt::Canvas& c) const {
  c.move_to(-9, -10);
  c.line_to(7, 0);
  c.line_to(-9, 10);
  c.close_path();
  c.fill(palette::kAccent, true);
  c.stroke(palette::kWhite, 1.5);
}

void ReducedLevelCard::draw(rt::Canvas& c) const {
  const rt::Rect& b = lay::kReducedBox;
  c.rounded_rect(b.x, b.y, b.w, b.h, 9);
  c.fill(palette::kPaper, true);
  c.stroke(kEdge, 2);
}

// ---- the picker's colour panel -----------------------------------------------------------

void MonsterPickPanel::draw(rt::Canvas& c) const {
  // The frame's label doubles as the colour's name, so a frame whose label names no colour stays
  // blank.
  const EggColour* colour = egg_colour(current_label());
  if (!colour) return;
  const rt::Rect& b = lay::kPickBox;
  c.rounded_rect(b.x, b.y, b.w, b.h, 12);
  c.fill(palette::kWhite, true);
  c.stroke(colour->dark, 3);
  // The shrinking applies to the creature alone; the name and level below are written at full size
  // after the restore.
  c.save();
  c.transform(rt::Matrix::translate(-62, 28) * rt::Matrix::scale(0.62, 0.62));
  draw_creature(c, *colour, colour->top, true);
  c.restore();
  c.text(in_language(*this, colour->name_ja, colour->name_en), {-22, -28, 118, 28},
         {19, palette::kInk, rt::Align::kLeft, true});
  c.text("Lvl.MAX", {-22, 2, 118, 24}, {16, Color::hex(0xA87912), rt::Align::kLeft, true});
}

// ---- registration ------------------------------------------------------------------------

void register_level_data_clips(rt::ClipRegistry& r) {
  r.add<LevelDataPanel>();
  r.add<LevelCard>();
  r.add<CardBacking>();
  r.add<LevelCardPointer>();
  r.add<ReducedLevelCard>();
  r.add<MonsterPickPanel>();
  // These click areas take their boxes from the layout header. The close and pick boxes are also
  // the ones the plates are drawn with, so resizing one there moves picture and click area
  // together.
  register_hit_area(r, ld::kOpenArea, lay::kOpenBox);
  register_hit_area(r, ld::kCloseArea, lay::kCloseBox);
  register_hit_area(r, ld::kPickArea, lay::kPickBox);
  register_text(r, ld::kLevelText, {-44, -25, 86, 26}, {20, palette::kInk, rt::Align::kLeft, true});
  register_text(r, ld::kMaxText, {42, -21, 42, 24}, {16, palette::kInk, rt::Align::kLeft, false});
  register_text(r, ld::kExpText, {-6, 2, 88, 22}, {15, palette::kInk, rt::Align::kLeft, false});
  register_text(r, ld::kReducedText, {-50, -14, 100, 28},
                {20, palette::kInk, rt::Align::kCenter, true});
}

}  // namespace game
