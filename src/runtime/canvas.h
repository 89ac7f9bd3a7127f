#pragma once
// The drawing interface clips paint their art through. Coordinates are the
// clip's own space; the renderer sets the transform before each clip draws.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace rt {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  // 0xRRGGBB
  static constexpr Color hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
};

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  double size = 20;  // stage units
  Color color = Color::hex(0x000000);
  Align align = Align::kLeft;
  bool bold = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  // Multiplies the current transform by m (m applies first).
  virtual void transform(const Matrix& m) = 0;
  // Everything drawn until end_group is composited with this opacity.
  virtual void begin_group() = 0;
  virtual void end_group(double alpha) = 0;

  // Paths.
  virtual void move_to(double x, double y) = 0;
  virtual void line_to(double x, double y) = 0;
  virtual void curve_to(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
  virtual void close_path() = 0;
  virtual void rect(double x, double y, double w, double h) = 0;
  virtual void rounded_rect(double x, double y, double w, double h, double radius) = 0;
  virtual void circle(double cx, double cy, double r) = 0;
  virtual void ellipse(double cx, double cy, double rx, double ry) = 0;
  virtual void arc(double cx, double cy, double r, double from_deg, double to_deg) = 0;
  // A closed star of `points` tips at r_out and notches at r_in, one tip straight up.
  void star(double cx, double cy, double r_out, double r_in, int points = 5) {
    for (int i = 0; i < points * 2; ++i) {
      const double a = (-90 + i * 180.0 / points) * M_PI / 180, r = i % 2 == 0 ? r_out : r_in;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      i == 0 ? move_to(x, y) : line_to(x, y);
    }
    close_path();
  }
  // Fill and stroke consume the path unless keep is set.
  virtual void fill(Color c, bool keep = false) = 0;
  virtual void stroke(Color c, double width, bool keep = false) = 0;
  // Intersects the clip region with the current path (consumed).
  virtual void clip() = 0;

  // Text laid out in a box (Pango; IPA Gothic for Japanese).
  virtual void text(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
  virtual Rect measure_text(std::string_view utf8, const TextStyle& style) = 0;
  // A picture file (PNG or JPEG) scaled into a box; false when it cannot be read.
  virtual bool image(const std::string& path, const Rect& box) = 0;
};

}  // namespace rt
