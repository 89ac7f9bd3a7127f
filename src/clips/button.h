#pragma once
// A plain button picture: a rounded box with a caption. Buttons are children
// of the clips that arm them; the parent arms and disarms their click.

#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

struct ButtonLook {
  rt::Rect box{-60, -22, 120, 44};  // around the button's origin
  std::string caption;
  rt::Color fill = rt::Color::hex(0xF2A541);
  rt::Color ink = rt::Color::hex(0x1E2430);
  double text_size = 20;
};

class Button : public rt::Clip {
 public:
  Button(const rt::ClipTable& table, const ButtonLook& look) : rt::Clip(table), look_(look) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return look_.box; }
  const ButtonLook& look() const { return look_; }

 private:
  const ButtonLook& look_;
};

// Registers a one-frame button class with its look.
void register_button(rt::ClipRegistry& registry, const std::string& class_name, ButtonLook look);

}  // namespace game
