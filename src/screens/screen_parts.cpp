/*
 * Implements the pieces that the screens are assembled from: helpers that arm a child button or
 * choose a language, drawing routines for plates and text, and small clip classes set up by data.
 * The register functions pair a class name with a box, caption or look, so a new button area or
 * window needs no class of its own. Language comes from the root's lang_i, read through japanese.
 * Card asks at every draw, while LangCaption settles it in its frame script.
 */
#include "screens/screen_parts.h"

#include <cmath>
#include <utility>

#include "clips/owned_class.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "screens/screen_names.h"

namespace game {

using rt::run;

// A clip with no root above it counts as not Japanese, so in_language then gives the English text.
bool japanese(const rt::Clip& clip) {
  const GameRoot* root = root_of(clip);
  return root && root->lang_i == "ja";
}

const char* in_language(const rt::Clip& clip, const char* ja, const char* en) {
  return japanese(clip) ? ja : en;
}

// Adds to the present y instead of setting it, so a second call on the same clip would move it
// down twice. Call it once per placed clip.
void shift_down(rt::Clip& clip) {
  if (GameRoot* root = root_of(clip)) clip.set_y(clip.y() + root->kakushukuSlideY);
}

namespace {
rt::Clip* button_of(rt::Clip& owner, const char* button) {
  rt::Clip* b = owner.child(button).get();
  // A missing child leaves a trace with the owner's path, and the arm functions then do nothing; a
  // wrong child name shows up there.
  if (!b) rt::trace("no button " + std::string(button) + " in " + owner.path());
  return b;
}
}  // namespace

void arm_button(rt::Clip& owner, const char* button, std::function<void()> fn) {
  if (rt::Clip* b = button_of(owner, button)) b->on_click(std::move(fn));
}

void disarm_button(rt::Clip& owner, const char* button) {
  // Looks the child up directly, not through button_of, so disarming a button that is not on the
  // current frame passes without a trace.
  if (rt::Clip* b = owner.child(button).get()) b->disarm_click();
}

void arm_button_press(rt::Clip& owner, const char* button, std::function<void()> fn) {
  if (rt::Clip* b = button_of(owner, button)) b->on_press(std::move(fn));
}

void disarm_button_press(rt::Clip& owner, const char* button) {
  if (rt::Clip* b = owner.child(button).get()) b->disarm_press();
}

void stop_untapped_panels(GameRoot& root, const char* label) {
  auto tray = root.child("panel");
  // Panels count from 1 up to and including panel_i. For n = 3 the clip is "p3" in the tray and
  // its state is the root value "ppp3"; the panel moves only if that value equals 1.
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    const std::string p = "p" + std::to_string(n);
    if (root.get("pp" + p) == rt::Value(1)) tray.child(p).goto_and_stop(label);
  }
}

// ---- drawing ---------------------------------------------------------------------

void draw_centred_text(rt::Canvas& c, const std::string& text, const rt::Rect& box,
                       const rt::TextStyle& style) {
  if (text.empty()) return;
  rt::TextStyle s = style;
  s.align = rt::Align::kCenter;
  const rt::Rect one_line = c.measure_text(text, s);
  // Estimates the wrapped line count from the width of the unwrapped text. Text 150 wide and 20
  // high in a box 100 wide and 50 high gives ceil(1.5) = 2 lines, a height of 40 and a start 5
  // below the box's top. A box without width counts as one line.
  const double lines = box.w > 0 ? std::max(1.0, std::ceil(one_line.w / box.w)) : 1.0;
  // If the measured height is zero, 1.3 times the font size stands in for a line.
  const double height = one_line.h > 0 ? one_line.h * lines : s.size * 1.3 * lines;
  // Text taller than the box starts at the box's top and runs out below, never above.
  c.text(text, {box.x, box.y + std::max(0.0, (box.h - height) / 2), box.w, box.h}, s);
}

void draw_plate(rt::Canvas& c, const rt::Rect& box, const PlateLook& look,
                const std::string& caption) {
  const double r = std::min(box.h / 2, 12.0);
  // A pressed plate drops 3 units, onto the place where its shadow would lie, and the caption
  // drops with it.
  const double sink = look.pressed ? 3 : 0;
  if (!look.pressed) {  // a drop shadow lifts the plate off the bar
    c.rounded_rect(box.x, box.y + 3, box.w, box.h, r);
    c.fill(rt::Color::hex(0x000000, 0.25));
  }
  c.rounded_rect(box.x, box.y + sink, box.w, box.h, r);
  c.fill(look.fill, true);
  c.stroke(rt::Color::hex(0x000000, 0.35), 2);
  rt::TextStyle s{look.text_size, look.ink, rt::Align::kCenter, true};
  draw_centred_text(c, caption, {box.x + 2, box.y + sink, box.w - 4, box.h}, s);
}

// ---- HitArea ---------------------------------------------------------------------

void register_hit_area(rt::ClipRegistry& registry, const char* class_name, rt::Rect box) {
  rt::ClipTable table;
  table.class_name = class_name;
  register_owned_class<HitArea>(registry, std::move(table), box);
}

// ---- StageShade ------------------------------------------------------------------

const rt::ClipTable& StageShade::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kStageShade;
    return t;
  }();
  return t;
}

// The stage and the letterbox bands around it, in this clip's own space.
std::optional<rt::Rect> StageShade::art_bounds() const {
  // Reaches 400 past the stage at the left and right and 600 past it above and below; the added
  // width and height are twice those margins.
  const rt::Rect stage{-400, -600, rt::kStageWidth + 800, rt::kStageHeight + 1200};
  // The box is wanted in this clip's own space, so the stage rectangle goes back through the
  // global matrix. A matrix without an inverse, such as a scale of zero, leaves the rectangle as
  // it is.
  auto inverse = global_matrix().inverted();
  return inverse ? inverse->apply(stage) : stage;
}

void StageShade::draw(rt::Canvas& c) const {
  if (auto box = art_bounds()) {
    c.rect(box->x, box->y, box->w, box->h);
    c.fill(palette::kShade);
  }
}

// ---- LangCaption -----------------------------------------------------------------

rt::ClipTable LangCaption::make_table(const char* class_name) {
  rt::ClipTable t;
  t.class_name = class_name;
  t.frames = 2;
  t.labels = {{"ja", 1}, {"en", 2}};
  t.scripts = {{1, run(&LangCaption::pick_language)}};
  return t;
}

void LangCaption::pick_language() {
  // Runs when frame 1 is entered, so a later change of lang_i does not reach a caption that
  // already stands on its frame.
  goto_and_stop(japanese(*this) ? "ja" : "en");
  set_takes_touches(false);
  set_children_take_touches(false);
}

void LangCaption::draw(rt::Canvas& c) const {
  const std::string& text = current_label() == "ja" ? caption_.ja : caption_.en;
  if (caption_.middle)
    draw_centred_text(c, text, caption_.box, caption_.style);
  else
    c.text(text, caption_.box, caption_.style);
}

// LangCaption keeps a reference to its Caption, not a copy, so the value handed over here has to
// outlive the clips made from it. Card holds its CardLook in the same way.
void register_caption(rt::ClipRegistry& registry, const char* class_name, Caption caption) {
  register_owned_class<LangCaption>(registry, LangCaption::make_table(class_name),
                                    std::move(caption));
}

// ---- Card ------------------------------------------------------------------------

void Card::draw(rt::Canvas& c) const {
  const rt::Rect& b = look_.box;
  c.rounded_rect(b.x, b.y + 5, b.w, b.h, 18);
  c.fill(rt::Color::hex(0x000000, 0.3));
  c.rounded_rect(b.x, b.y, b.w, b.h, 18);
  c.fill(look_.fill, true);
  c.stroke(palette::kInk, 3);
  const std::string& title = japanese(*this) ? look_.title_ja : look_.title_en;
  // The title box is inset by 50 on both sides; an empty title leaves a bare card.
  if (!title.empty())
    draw_centred_text(c, title, {b.x + 50, b.y + 12, b.w - 100, 40},
                      {24, palette::kInk, rt::Align::kCenter, true});
}

void register_card(rt::ClipRegistry& registry, const char* class_name, CardLook look) {
  rt::ClipTable table;
  table.class_name = class_name;
  register_owned_class<Card>(registry, std::move(table), std::move(look));
}

void register_text(rt::ClipRegistry& registry, const char* class_name, rt::Rect box,
                   rt::TextStyle style) {
  // The box and style are captured by value, so the factory can make fields long after this call
  // has returned.
  registry.add(class_name,
               [box, style] { return std::make_shared<rt::TextField>(std::string(), box, style); });
}

}  // namespace game
