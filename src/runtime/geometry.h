/*
 * Maps points and boxes between coordinate spaces, with matrices that compose right to left,
 * invert when they can, and carry a rectangle over as the box around its moved corners. All of it
 * works on plain values, so a call changes nothing but its result.
 */
#pragma once
// Points, rectangles and 2D affine matrices in stage units.

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  // An empty rectangle is not skipped: {10, 10, 5, 5} united with a default Rect gives {0, 0, 15,
  // 15}.
  Rect united(const Rect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rect&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotate_degrees(double deg) {
    double r = deg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    // translate(10, 0) * scale(2, 2) takes (3, 0) to (16, 0); with the factors swapped it gives
    // (26, 0).
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  std::optional<Matrix> inverted() const {
    double det = a * d - b * c;
    // A zero determinant, as from scale(0, 1), flattens the plane, so no inverse exists and
    // callers must handle nullopt.
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det,
                  (b * tx - a * ty) / det};
  }
  // Bounding box of a transformed rectangle.
  Rect apply(const Rect& r) const {
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.w, r.y}),
                  apply(Point{r.x, r.y + r.h}), apply(Point{r.x + r.w, r.y + r.h})};
    // Starting from a real corner rather than 0 keeps the origin out of the box.
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace rt
