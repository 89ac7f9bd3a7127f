/*
 * Paints a clip tree onto a canvas and gives the result as pixels or a JPEG, with a helper that
 * stores bytes in a file. TreeWalk first collects the masks in the tree, then draws recursively,
 * nesting canvas state to match the clips. The window path fits the stage into the target through
 * StageFit, while a snapshot draws at stage scale with no bands.
 */
#include "runtime/render.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace rt {

namespace {

constexpr Color kBandColour = Color::hex(0x000000);
constexpr Color kStageColour = Color::hex(0xffffff);

// Masks are gathered before drawing because a mask can be reached before the clip it shapes. The
// pointers are borrowed, so the tree must not change during a walk.
class TreeWalk {
 public:
  TreeWalk(Canvas& canvas, const Clip& top) : canvas_(canvas) { collect_masks(top); }

  void draw(const Clip& c) {
    // Alpha 0 (or NaN) draws nothing; a mask only shapes what it masks.
    if (!c.visible() || !(c.alpha() > 0) || is_mask(c)) return;
    canvas_.save();
    canvas_.transform(c.local_matrix() * c.content_matrix());
    // The canvas is already in c's space, which clip_to_mask needs. The early return must still
    // restore, to balance the save.
    if (c.mask() && !clip_to_mask(c)) {
      canvas_.restore();
      return;
    }
    // Fading the subtree as one group keeps overlapping parts from showing through one another.
    const bool group = c.alpha() < 1;
    if (group) canvas_.begin_group();
    c.draw(canvas_);
    for (const auto& child : c.children()) draw(*child);
    if (group) canvas_.end_group(c.alpha());
    canvas_.restore();
  }

 private:
  void collect_masks(const Clip& c) {
    if (const Clip* m = c.mask()) masks_.push_back(m);
    for (const auto& child : c.children()) collect_masks(*child);
  }

  bool is_mask(const Clip& c) const {
    return !masks_.empty() && std::find(masks_.begin(), masks_.end(), &c) != masks_.end();
  }

  // Clips to the mask's hit shape, carried from the mask's space into c's
  // own space; false when nothing of c can show.
  bool clip_to_mask(const Clip& c) {
    const Clip* mask = c.mask();
    std::optional<Rect> shape = mask->hit_shape();
    std::optional<Matrix> to_local = c.global_matrix().inverted();
    if (!shape || !to_local) return false;
    const Matrix m = *to_local * mask->global_matrix();
    const Rect& r = *shape;
    // The corners go round in order, so a rotated mask clips to its true outline, not to a
    // bounding box.
    Point corners[4] = {m.apply(Point{r.x, r.y}), m.apply(Point{r.x + r.w, r.y}),
                        m.apply(Point{r.x + r.w, r.y + r.h}), m.apply(Point{r.x, r.y + r.h})};
    canvas_.move_to(corners[0].x, corners[0].y);
    for (int i = 1; i < 4; ++i) canvas_.line_to(corners[i].x, corners[i].y);
    canvas_.close_path();
    canvas_.clip();
    return true;
  }

  Canvas& canvas_;
  std::vector<const Clip*> masks_;  // usually none
};

}  // namespace

void render_tree(Canvas& canvas, const Clip& clip) { TreeWalk(canvas, clip).draw(clip); }

StageFit StageFit::for_screen(int w, int h) {
  // An empty screen gets scale 1 and no offset, so to_stage does not divide by zero.
  if (w <= 0 || h <= 0) return {};
  // On a 960 x 2000 screen the scale is min(2, 2.5) = 2 and the offsets are 0 and 200, so window
  // pixel (480, 1000) is stage point (240, 400).
  const double scale = std::min(w / kStageWidth, h / kStageHeight);
  return {scale, (w - kStageWidth * scale) / 2, (h - kStageHeight * scale) / 2};
}

Point StageFit::to_stage(Point px) const {
  return {(px.x - offset_x) / scale, (px.y - offset_y) / scale};
}

Matrix StageFit::matrix() const { return {scale, 0, 0, scale, offset_x, offset_y}; }

void render_window(Surface& target, const Clip& root, const std::optional<Rect>& shown) {
  // Filled before any clip is set, so what the clip cuts off stays black.
  target.fill(kBandColour);
  Canvas& c = target.canvas();
  c.save();
  c.transform(StageFit::for_screen(target.width(), target.height()).matrix());
  if (shown) {
    c.rect(shown->x, shown->y, shown->w, shown->h);
    c.clip();
  }
  c.rect(0, 0, kStageWidth, kStageHeight);
  c.fill(kStageColour);
  render_tree(c, root);
  c.restore();
}

std::vector<uint8_t> render_window_rgba(const Clip& root, int w, int h) {
  Surface s(w, h);
  render_window(s, root);
  return s.rgba();
}

Surface snapshot(const Clip& root) {
  Surface s(static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
  s.fill(kStageColour);
  render_tree(s.canvas(), root);
  return s;
}

std::vector<uint8_t> snapshot_jpeg(const Clip& root, int quality) {
  Surface s = snapshot(root);
  return encode_jpeg_argb32(s.pixels(), s.width(), s.height(), s.stride(), quality);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    why = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails late, as on a full disk, is caught by the
  // check below.
  out.close();
  if (!out) {
    why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace rt
