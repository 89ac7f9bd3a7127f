#pragma once
// The Canvas over Cairo, text through Pango, and an image surface that owns
// its pixels, its cairo context and a canvas on it.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/canvas.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

// Draws into a cairo context it does not own. Text sizes are in the units of
// the current transform (stage units), so text scales with the clip.
class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void save() override;
  void restore() override;
  void transform(const Matrix& m) override;
  void begin_group() override;
  void end_group(double alpha) override;

  void move_to(double x, double y) override;
  void line_to(double x, double y) override;
  void curve_to(double x1, double y1, double x2, double y2, double x3, double y3) override;
  void close_path() override;
  void rect(double x, double y, double w, double h) override;
  void rounded_rect(double x, double y, double w, double h, double radius) override;
  void circle(double cx, double cy, double r) override;
  void ellipse(double cx, double cy, double rx, double ry) override;
  void arc(double cx, double cy, double r, double from_deg, double to_deg) override;
  void fill(Color c, bool keep = false) override;
  void stroke(Color c, double width, bool keep = false) override;
  void clip() override;

  // Laid out from the top of the box, wrapped to its width, not clipped to it.
  void text(std::string_view utf8, const Rect& box, const TextStyle& style) override;
  // The size of the text on one line per paragraph, at the origin.
  Rect measure_text(std::string_view utf8, const TextStyle& style) override;
  bool image(const std::string& path, const Rect& box) override;

  // The family text is set in: IPAGothic, or "Sans" when it is not installed.
  static const std::string& font_family();

 private:
  PangoLayout* layout(std::string_view utf8, const TextStyle& style, double width);
  cairo_surface_t* picture(const std::string& path);

  cairo_t* cr_;  // the context drawn into now: the target's, or an open group's
  // Groups are recorded, then composited within their ink extents: far
  // cheaper than a group the size of the whole target.
  struct Group {
    cairo_t* outer;
    cairo_surface_t* recording;
  };
  std::vector<Group> groups_;
  PangoLayout* layout_ = nullptr;
  struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  // Pictures by path, read again when the file changes; an empty one
  // remembers a file that could not be read.
  struct Picture {
    std::filesystem::file_time_type stamp;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface;
  };
  std::unordered_map<std::string, Picture> pictures_;
};

// A width x height ARGB32 image (premultiplied, native-endian 32-bit pixels,
// as SDL_PIXELFORMAT_ARGB8888 reads them) with a canvas drawing into it.
class Surface {
 public:
  Surface(int width, int height);
  ~Surface();
  Surface(Surface&&) noexcept;
  Surface& operator=(Surface&&) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const;
  // The pixels after pending drawing has been flushed; stride() bytes a row.
  const uint8_t* pixels() const;
  // One pixel unpremultiplied, for checks.
  Color pixel(int x, int y) const;
  // Straight (unpremultiplied) RGBA bytes, width * 4 a row.
  std::vector<uint8_t> rgba() const;

  void fill(Color c);
  Canvas& canvas() { return *canvas_; }
  cairo_t* context() const { return cr_; }

 private:
  void release();

  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::unique_ptr<CairoCanvas> canvas_;
};

}  // namespace rt
