#pragma once
// Pieces the screens share: touch areas for buttons whose parents draw them,
// two-language captions, the full-stage shade behind modal pictures, the
// plate every screen button is drawn as, and the letterbox shift.

#include <functional>
#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

// The root's language is Japanese; two-language pictures show "ja" then, "en" otherwise.
bool japanese(const rt::Clip& clip);
const char* in_language(const rt::Clip& clip, const char* ja, const char* en);

// Down by the letterbox band above the stage, for clips at the stage's edge.
void shift_down(rt::Clip& clip);

// Arms or disarms the click of a child button; a missing child is traced.
void arm_button(rt::Clip& owner, const char* button, std::function<void()> fn);
void disarm_button(rt::Clip& owner, const char* button);
void arm_button_press(rt::Clip& owner, const char* button, std::function<void()> fn);
void disarm_button_press(rt::Clip& owner, const char* button);

// Sends every panel of the tray that is still untapped (root ppp n is 1) to a label.
void stop_untapped_panels(GameRoot& root, const char* label);

// A rounded plate with a centred caption.
struct PlateLook {
  rt::Color fill;
  rt::Color ink;
  double text_size = 18;
  bool pressed = false;  // drawn sunk in
};
void draw_plate(rt::Canvas& c, const rt::Rect& box, const PlateLook& look,
                const std::string& caption);
// Text centred in a box, on one line or more.
void draw_centred_text(rt::Canvas& c, const std::string& text, const rt::Rect& box,
                       const rt::TextStyle& style);

// A button whose picture its parent draws: only a touch rectangle.
class HitArea : public rt::Clip {
 public:
  HitArea(const rt::ClipTable& table, rt::Rect box) : rt::Clip(table), box_(box) {}
  std::optional<rt::Rect> art_bounds() const override { return box_; }

 private:
  rt::Rect box_;
};
void register_hit_area(rt::ClipRegistry& registry, const char* class_name, rt::Rect box);

// The dim over the whole stage (and the letterbox bands) behind a modal
// picture; wherever it is placed it covers the stage, and it takes every tap
// that reaches it, so nothing under it can be pressed.
class StageShade : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  StageShade() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// A text in two languages: frame "ja" (1) or "en" (2), chosen on frame 1 by the
// root's lang_i. It takes no presses, so a caption over a button leaves the tap
// to the button.
struct Caption {
  std::string ja, en;
  rt::Rect box;
  rt::TextStyle style;
  bool middle = true;  // centred in the box's height; false: from its top
};
class LangCaption : public rt::Clip {
 public:
  static rt::ClipTable make_table(const char* class_name);
  LangCaption(const rt::ClipTable& table, const Caption& caption)
      : rt::Clip(table), caption_(caption) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return caption_.box; }

 private:
  void pick_language();  // 1
  const Caption& caption_;
};
void register_caption(rt::ClipRegistry& registry, const char* class_name, Caption caption);

// A window of a screen: a rounded card with an optional title, drawing only.
struct CardLook {
  rt::Rect box;
  rt::Color fill;
  std::string title_ja, title_en;
};
class Card : public rt::Clip {
 public:
  Card(const rt::ClipTable& table, const CardLook& look) : rt::Clip(table), look_(look) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return look_.box; }

 private:
  const CardLook& look_;
};
void register_card(rt::ClipRegistry& registry, const char* class_name, CardLook look);

// A text field of a screen, made empty with its box and style.
void register_text(rt::ClipRegistry& registry, const char* class_name, rt::Rect box,
                   rt::TextStyle style);

}  // namespace game
