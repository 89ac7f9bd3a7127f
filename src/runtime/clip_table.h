#pragma once
// The frame table of a clip class: frame count, labels, a script per frame,
// the timeline children with their spans, sounds by frame and an optional
// content motion. A class writes its table once, in one place.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class Clip;

struct Placement {
  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;  // degrees
  double alpha = 1;
  bool visible = true;
};

using Script = std::function<void(Clip&)>;

// A member function of a clip class as a frame script.
template <class T>
Script run(void (T::*fn)()) {
  return [fn](Clip& c) { (static_cast<T&>(c).*fn)(); };
}

struct ChildSpec {
  std::string name;    // instance name
  std::string cls;     // registered class name
  int first = 1;       // first frame of the span
  int last = 1;        // last frame of the span (inclusive)
  Placement at;        // placement when made
};

// A key of the content motion: offset, scale and rotation of the clip's own
// art and children at a frame, linear in between.
struct MotionKey {
  int frame = 1;
  double dx = 0, dy = 0;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;
};

struct ClipTable {
  std::string class_name;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<std::pair<int, Script>> scripts;
  std::vector<ChildSpec> children;       // back to front
  std::vector<std::pair<int, std::string>> sounds;  // a sound starts when its frame is entered
  std::vector<MotionKey> motion;         // by ascending frame

  // Indexes built once on first use.
  const Script* script_at(int frame) const;
  const std::string* sound_at(int frame) const;
  const int* label_frame(std::string_view label) const;
  // The label of the frame or the nearest before it; nullptr when none.
  const std::string* label_at_or_before(int frame) const;
  // Frames of one stretch have the same timeline children in their spans:
  // numbered from 0 at frame 1, -1 outside the timeline.
  int span_stretch(int frame) const;

  // A one-frame table without scripts, for plain containers.
  static const ClipTable& plain();

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Index {
    std::vector<const Script*> script;
    std::vector<const std::string*> sound;
    std::vector<const std::string*> label_before;
    std::vector<int> stretch;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> labels;
  };
  const Index& index() const;
  mutable std::unique_ptr<Index> index_;

 public:
  ClipTable() = default;
  ClipTable(const ClipTable&) = delete;
  ClipTable& operator=(const ClipTable&) = delete;
  ClipTable(ClipTable&&) = default;
  ClipTable& operator=(ClipTable&&) = default;
};

}  // namespace rt
