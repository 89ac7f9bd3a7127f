#include "clips/button.h"

#include <deque>

namespace game {

void Button::draw(rt::Canvas& c) const {
  const rt::Rect& b = look_.box;
  c.rounded_rect(b.x, b.y, b.w, b.h, std::min(b.h / 2, 12.0));
  c.fill(look_.fill, true);
  c.stroke(rt::Color::hex(0x000000, 0.35), 2);
  if (!look_.caption.empty()) {
    rt::TextStyle s{look_.text_size, look_.ink, rt::Align::kCenter, true};
    c.text(look_.caption, {b.x, b.y + (b.h - look_.text_size * 1.3) / 2, b.w, b.h}, s);
  }
}

void register_button(rt::ClipRegistry& registry, const std::string& class_name, ButtonLook look) {
  struct Class {
    rt::ClipTable table;
    ButtonLook look;
  };
  static std::deque<Class> classes;  // tables and looks live as long as the program
  auto& k = classes.emplace_back();
  k.table.class_name = class_name;
  k.look = std::move(look);
  registry.add(class_name, [&k] { return std::make_shared<Button>(k.table, k.look); });
}

}  // namespace game
