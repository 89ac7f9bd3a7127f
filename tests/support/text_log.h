#pragma once
// A canvas that draws as the stage does and keeps every text drawn, in order.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/cairo_canvas.h"

namespace testkit {

class TextLog : public rt::CairoCanvas {
 public:
  explicit TextLog(rt::Surface& s) : rt::CairoCanvas(s.context()) {}
  void text(std::string_view utf8, const rt::Rect& box, const rt::TextStyle& style) override {
    texts.emplace_back(utf8);
    rt::CairoCanvas::text(utf8, box, style);
  }
  std::vector<std::string> texts;
};

}  // namespace testkit
