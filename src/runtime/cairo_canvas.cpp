/*
 * Turns canvas calls into Cairo drawing, sets text through one reused Pango layout, and caches
 * decoded pictures by path and file time. Drawing goes to the current context cr_: begin_group
 * swaps in a context that records, and end_group puts the outer one back and composites the
 * recording, so the two must pair up. Path calls build up the context's path until a fill, stroke
 * or clip uses it. Surface owns an image, a context and a canvas on that context, and flushes
 * drawing before it hands out pixels.
 */
#include "runtime/cairo_canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "runtime/jpeg.h"
#include "runtime/trace.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORREL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_LEAK_CHECKED 1
#endif
#endif

#ifdef QUORREL_LEAK_CHECKED
// Fontconfig keeps the patterns Pango asks it for in caches it frees only in
// FcFini, which is unsafe while any font is alive; they are no leak of ours.
// Defined here so every binary that sets text carries it, and quietly, so a
// run's standard error stays the program's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace rt {

namespace {

constexpr const char* kFontFamily = "IPAGothic";
constexpr const char* kFallbackFamily = "Sans";

double radians(double deg) { return deg * M_PI / 180.0; }

bool family_installed(const char* wanted) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoFontFamily** families = nullptr;
  int n = 0;
  pango_font_map_list_families(map, &families, &n);
  bool found = false;
  for (int i = 0; i < n && !found; ++i)
    found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), wanted) == 0;
  // Frees the array alone; the families in it belong to the font map.
  g_free(families);
  return found;
}

// The same glyph shapes and advances at every scale, so the window and the
// snapshot lay text out alike.
void set_unhinted(PangoContext* ctx) {
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
  pango_context_set_round_glyph_positions(ctx, FALSE);
}

// A file that cannot be opened gives an empty vector, which picture() then treats as unreadable.
std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Read position over bytes it does not own, passed to Cairo as the closure of its PNG stream; the
// vector must outlive the decoding.
struct PngReader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  static cairo_status_t read(void* self, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(self);
    // Comparing against what is left avoids a sum that could overflow; at stays within the size
    // because it advances after this test.
    if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
  }
};

cairo_surface_t* surface_from_jpeg(const std::vector<uint8_t>& bytes) {
  auto img = decode_jpeg(bytes);
  if (!img) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img->width, img->height);
  // On failure Cairo returns a surface in an error state, not null, so it still has to be
  // destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  // Direct writes to the pixels need a flush before them and mark_dirty after, or Cairo may work
  // from stale contents.
  cairo_surface_flush(s);
  uint8_t* dst = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img->height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * stride);
    const uint8_t* src = img->rgba.data() + static_cast<size_t>(y) * img->width * 4;
    // Alpha is forced to 0xff, so premultiplied and straight colour are the same here. Source
    // bytes 0x12, 0x34, 0x56 pack into 0xff123456.
    for (int x = 0; x < img->width; ++x, src += 4)
      row[x] = 0xff000000u | uint32_t(src[0]) << 16 | uint32_t(src[1]) << 8 | src[2];
  }
  cairo_surface_mark_dirty(s);
  return s;
}

cairo_surface_t* surface_from_png(const std::vector<uint8_t>& bytes) {
  PngReader reader{bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(&PngReader::read, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

}  // namespace

const std::string& CairoCanvas::font_family() {
  // A static initialised by a lambda, so the font lookup and its trace happen once per process.
  static const std::string family = [] {
    if (family_installed(kFontFamily)) return std::string(kFontFamily);
    trace(std::string("canvas: font ") + kFontFamily + " is not installed; text uses " +
          kFallbackFamily);
    return std::string(kFallbackFamily);
  }();
  return family;
}

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr) {}

CairoCanvas::~CairoCanvas() {
  // Unwinds groups left open, innermost first. While a group is open cr_ is that group's own
  // context, so it is destroyed here; the target's context comes back last and is left to its
  // owner.
  while (!groups_.empty()) {
    cairo_destroy(cr_);
    cr_ = groups_.back().outer;
    cairo_surface_destroy(groups_.back().recording);
    groups_.pop_back();
  }
  if (layout_) g_object_unref(layout_);
}

// An open group has a context with a save stack of its own, so a save made inside a group must be
// restored before end_group.
void CairoCanvas::save() { cairo_save(cr_); }
void CairoCanvas::restore() { cairo_restore(cr_); }

void CairoCanvas::transform(const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_transform(cr_, &cm);
}

void CairoCanvas::begin_group() {
  // Null extents make the recording unbounded, so no size has to be known before the group is
  // drawn.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* inner = cairo_create(recording);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // With the outer matrix copied, the recording holds the target's device coordinates, which is
  // why end_group can paint it at 0, 0 under the identity matrix. The outer clip is not copied; it
  // takes effect when the group is painted.
  cairo_set_matrix(inner, &m);
  groups_.push_back({cr_, recording});
  cr_ = inner;
}

void CairoCanvas::end_group(double alpha) {
  if (groups_.empty()) {
    trace("canvas: end_group without begin_group");
    return;
  }
  const Group g = groups_.back();
  groups_.pop_back();
  // Ends the inner context first. The recording survives it through the reference kept in the
  // group, released at the end of this method.
  cairo_destroy(cr_);
  cr_ = g.outer;
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(g.recording, &x, &y, &w, &h);
  // A group in which nothing was drawn has empty extents and is skipped.
  if (w > 0 && h > 0) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // Rounds outward to whole pixels so antialiased edges are not cut. With x = 10.3 and w = 5.4
    // the clip runs from 10 to 16.
    const double left = std::floor(x), top = std::floor(y);
    cairo_rectangle(cr_, left, top, std::ceil(x + w) - left, std::ceil(y + h) - top);
    cairo_clip(cr_);
    cairo_set_source_surface(cr_, g.recording, 0, 0);
    cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0));
    cairo_restore(cr_);
  }
  cairo_surface_destroy(g.recording);
}

void CairoCanvas::move_to(double x, double y) { cairo_move_to(cr_, x, y); }
void CairoCanvas::line_to(double x, double y) { cairo_line_to(cr_, x, y); }
void CairoCanvas::curve_to(double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void CairoCanvas::close_path() { cairo_close_path(cr_); }
void CairoCanvas::rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void CairoCanvas::rounded_rect(double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 by 40
  // box with radius 30 gets 20.
  double r = std::clamp(radius, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) return rect(x, y, w, h);
  // Without a new sub-path Cairo would draw a line from the current point to the start of the
  // first arc.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, radians(-90), 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, radians(90));
  cairo_arc(cr_, x + r, y + h - r, r, radians(90), radians(180));
  cairo_arc(cr_, x + r, y + r, r, radians(180), radians(270));
  cairo_close_path(cr_);
}

void CairoCanvas::circle(double cx, double cy, double r) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr_);
}

void CairoCanvas::ellipse(double cx, double cy, double rx, double ry) {
  // A zero scale makes the matrix singular, and Cairo would put the context into an error state
  // that stops later drawing too.
  if (rx == 0 || ry == 0) return;
  cairo_matrix_t keep;
  cairo_get_matrix(cr_, &keep);
  cairo_new_sub_path(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  // The path is already stored in device space, so putting the matrix back leaves its shape alone
  // and lets a following stroke have an even width instead of one stretched by rx and ry.
  cairo_set_matrix(cr_, &keep);
}

// No new sub-path is started, unlike circle(): an existing current point is joined to the arc's
// start by a line, so arcs can continue an outline.
void CairoCanvas::arc(double cx, double cy, double r, double from_deg, double to_deg) {
  cairo_arc(cr_, cx, cy, r, radians(from_deg), radians(to_deg));
}

void CairoCanvas::fill(Color c, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void CairoCanvas::stroke(Color c, double width, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr_, width);
  keep ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void CairoCanvas::clip() { cairo_clip(cr_); }

// Prepares the one shared layout for a call. Font, width, alignment and text are set anew each
// time, so nothing carries over from the call before. The result belongs to the canvas and changes
// with the next call, so use it at once and do not unref it.
PangoLayout* CairoCanvas::layout(std::string_view utf8, const TextStyle& style, double width) {
  if (!layout_) {
    layout_ = pango_cairo_create_layout(cr_);
    set_unhinted(pango_layout_get_context(layout_));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  // The layout was created on whichever context was current then; this refits it to the present
  // cr_ and its transform, which may be a group's.
  pango_cairo_update_layout(cr_, layout_);
  PangoFontDescription* font = pango_font_description_new();
  // The static variant keeps the pointer instead of copying the name; font_family() returns a
  // static string, so it stays valid.
  pango_font_description_set_family_static(font, font_family().c_str());
  // An absolute size is in user units, not points, so no screen resolution enters into it. Size 20
  // becomes 20 * 1024 Pango units, and the floor of 0.1 keeps zero or negative sizes positive.
  pango_font_description_set_absolute_size(font, std::max(style.size, 0.1) * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
  // A width of -1 turns wrapping off, which measure_text asks for by passing 0.
  pango_layout_set_width(layout_, width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
  pango_layout_set_alignment(layout_, style.align == Align::kCenter  ? PANGO_ALIGN_CENTER
                                      : style.align == Align::kRight ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
  const int n = static_cast<int>(utf8.size());
  if (g_utf8_validate(utf8.data(), n, nullptr)) {
    pango_layout_set_text(layout_, utf8.data(), n);
  } else {  // Pango would warn on standard error; show the bad bytes as U+FFFD
    gchar* valid = g_utf8_make_valid(utf8.data(), n);
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
  }
  return layout_;
}

void CairoCanvas::text(std::string_view utf8, const Rect& box, const TextStyle& style) {
  if (utf8.empty()) return;
  cairo_save(cr_);
  // The path is not part of what cairo_save keeps, so a path the caller had begun is dropped here
  // and does not return with the restore.
  cairo_new_path(cr_);
  cairo_translate(cr_, box.x, box.y);
  PangoLayout* l = layout(utf8, style, box.w);
  cairo_set_source_rgba(cr_, style.color.r, style.color.g, style.color.b, style.color.a);
  cairo_move_to(cr_, 0, 0);
  pango_cairo_show_layout(cr_, l);
  cairo_restore(cr_);
}

Rect CairoCanvas::measure_text(std::string_view utf8, const TextStyle& style) {
  PangoLayout* l = layout(utf8, style, 0);
  PangoRectangle logical;
  // Takes the logical extents, not the ink, so spaces and the full line height count.
  pango_layout_get_extents(l, nullptr, &logical);
  return {0, 0, double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
}

cairo_surface_t* CairoCanvas::picture(const std::string& path) {
  std::error_code ec;
  // For a missing file this returns a fixed minimum time and sets ec instead of throwing. A
  // remembered failure therefore keeps matching until the file appears, and is not retried or
  // traced on each draw.
  const auto stamp = std::filesystem::last_write_time(path, ec);
  auto it = pictures_.find(path);
  if (it != pictures_.end() && it->second.stamp == stamp) return it->second.surface.get();
  std::vector<uint8_t> bytes = read_bytes(path);
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
  cairo_surface_t* s = nullptr;
  // The leading bytes choose the decoder; the file's extension plays no part.
  if (bytes.size() >= 4 && std::equal(kPng, kPng + 4, bytes.begin()))
    s = surface_from_png(bytes);
  else if (bytes.size() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8)
    s = surface_from_jpeg(bytes);
  if (!s) trace("canvas: cannot read the picture " + path);
  Picture& p = pictures_[path];
  p.stamp = stamp;
  // Frees the picture this path had before. The cache keeps ownership, so a returned pointer lasts
  // until the file is read again or the canvas goes.
  p.surface.reset(s);
  return s;
}

bool CairoCanvas::image(const std::string& path, const Rect& box) {
  cairo_surface_t* s = picture(path);
  if (!s) return false;
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // Readable but with nothing to show still counts as success; going on with an empty box would
  // set a zero scale.
  if (w <= 0 || h <= 0 || box.w == 0 || box.h == 0) return true;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_translate(cr_, box.x, box.y);
  cairo_scale(cr_, box.w / w, box.h / h);
  cairo_set_source_surface(cr_, s, 0, 0);
  // The filter belongs to the source pattern, so it must be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_restore(cr_);
  return true;
}

// Surface

Surface::Surface(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // Uses the members, already raised to at least 1, not the raw arguments.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cr_ = cairo_create(surface_);
  canvas_ = std::make_unique<CairoCanvas>(cr_);
}

Surface::~Surface() { release(); }

// The canvas goes first because its destructor may still work on cr_ to close open groups. Nulling
// both pointers lets this run on a moved-from surface.
void Surface::release() {
  canvas_.reset();
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
}

Surface::Surface(Surface&& o) noexcept
    : width_(o.width_),
      height_(o.height_),
      surface_(std::exchange(o.surface_, nullptr)),
      cr_(std::exchange(o.cr_, nullptr)),
      canvas_(std::move(o.canvas_)) {}

Surface& Surface::operator=(Surface&& o) noexcept {
  if (this != &o) {
    release();
    width_ = o.width_;
    height_ = o.height_;
    surface_ = std::exchange(o.surface_, nullptr);
    cr_ = std::exchange(o.cr_, nullptr);
    // The canvas holds the same cr_ pointer, and the context itself does not move, so it goes on
    // drawing correctly under its new owner.
    canvas_ = std::move(o.canvas_);
  }
  return *this;
}

int Surface::stride() const { return cairo_image_surface_get_stride(surface_); }

const uint8_t* Surface::pixels() const {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

Color Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  uint32_t p;
  // Rows are found by stride, not by width * 4, because Cairo may pad them.
  std::memcpy(&p, pixels() + static_cast<size_t>(y) * stride() + x * 4, 4);
  double a = (p >> 24) / 255.0;
  // Zero alpha has no colour to recover and would divide by zero below.
  if (a == 0) return {0, 0, 0, 0};
  return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
}

std::vector<uint8_t> Surface::rgba() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  const uint8_t* base = pixels();
  const int s = stride();
  uint8_t* o = out.data();
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * s);
    for (int x = 0; x < width_; ++x, o += 4) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      auto straight = [a](uint32_t c) {
        // Divides the alpha back out, rounding to nearest: c = 64 with a = 128 gives (16320 + 64)
        // / 128 = 128. The cap holds the result within a byte if c exceeds a.
        return uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      };
      o[0] = straight((p >> 16) & 0xff);
      o[1] = straight((p >> 8) & 0xff);
      o[2] = straight(p & 0xff);
      o[3] = uint8_t(a);
    }
  }
  return out;
}

void Surface::fill(Color c) {
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  cairo_identity_matrix(cr_);
  // Replaces the pixels, alpha included, instead of blending, so a transparent colour clears the
  // image. Clip and transform are set aside for the whole-surface paint and restored afterwards.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

}  // namespace rt
