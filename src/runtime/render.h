#pragma once
// Drawing the clip tree: into any canvas, into the window through the
// letterbox, and the stage alone as a snapshot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/cairo_canvas.h"
#include "runtime/geometry.h"
#include "runtime/jpeg.h"

namespace rt {

class Clip;

// Draws clip and its subtree back to front in the canvas's current space
// (the clip's parent's space). Invisible clips and their children are skipped;
// a clip that masks another is not drawn itself.
void render_tree(Canvas& canvas, const Clip& clip);

// The stage scaled into a w x h screen with its aspect kept, centred.
struct StageFit {
  double scale = 1, offset_x = 0, offset_y = 0;

  static StageFit for_screen(int w, int h);
  Point to_stage(Point window_px) const;
  // Stage units to window pixels.
  Matrix matrix() const;
};

// The whole tree into the surface through its StageFit. Clipped to `shown`
// (stage units) when given, so only the stage and the part of the letterbox
// bands that the game puts things into show; uncovered areas are black.
void render_window(Surface& target, const Clip& root, const std::optional<Rect>& shown = {});
// The same into straight RGBA bytes, w * 4 a row.
std::vector<uint8_t> render_window_rgba(const Clip& root, int w, int h);

// The stage alone: 480 x 800 on opaque white, clipped to the stage.
Surface snapshot(const Clip& root);
// The snapshot as a JPEG; empty on failure (with a trace line).
std::vector<uint8_t> snapshot_jpeg(const Clip& root, int quality = 90);

// Writes bytes to a file, replacing it; false with a reason on failure.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace rt
