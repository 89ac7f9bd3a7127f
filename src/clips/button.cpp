/*
 * Draws a button from its ButtonLook and registers button classes that differ only in that look.
 */
#include "clips/button.h"

#include <utility>

#include "clips/owned_class.h"

namespace game {

void Button::draw(rt::Canvas& c) const {
  const rt::Rect& b = look_.box;
  c.rounded_rect(b.x, b.y, b.w, b.h, std::min(b.h / 2, 12.0));
  c.fill(look_.fill, true);
  c.stroke(rt::Color::hex(0x000000, 0.35), 2);
  if (!look_.caption.empty()) {
    rt::TextStyle s{look_.text_size, look_.ink, rt::Align::kCenter, true};
    // Centres a line taken as 1.3 times the text size: with the default look the text starts at
    // -22 + (44 - 26) / 2 = -13.
    c.text(look_.caption, {b.x, b.y + (b.h - look_.text_size * 1.3) / 2, b.w, b.h}, s);
  }
}

void register_button(rt::ClipRegistry& registry, const std::string& class_name, ButtonLook look) {
  rt::ClipTable table;
  table.class_name = class_name;
  register_owned_class<Button>(registry, std::move(table), std::move(look));
}

}  // namespace game
