#pragma once
// Text clips: a text in a box with a font size, colour and alignment; an input
// field adds a character filter and takes typed text.

#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace rt {

class TextField : public Clip {
 public:
  TextField();
  TextField(std::string text, Rect box, TextStyle style);

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  const Rect& box() const { return box_; }
  void set_box(const Rect& r) { box_ = r; }
  TextStyle& style() { return style_; }
  const TextStyle& style() const { return style_; }

  void draw(Canvas& c) const override;
  std::optional<Rect> art_bounds() const override { return box_; }

 private:
  std::string text_;
  Rect box_{0, 0, 100, 24};
  TextStyle style_;
};

class InputField : public TextField {
 public:
  // filter: character ranges such as "0-9" or "a-zA-Z0-9"; empty takes any character.
  explicit InputField(std::string filter = {}, size_t max_chars = 0);

  // Appends the characters of utf8 that pass the filter, up to the limit.
  void type(const std::string& utf8);
  void backspace();
  bool accepts(char32_t ch) const;
  void draw(Canvas& c) const override;

 private:
  std::string filter_;
  size_t max_chars_;
};

}  // namespace rt
