#pragma once
// A clip: numbered frames with labels and frame scripts, timeline children by
// frame span, a playhead, a transform and its own art. Every move is
// synchronous: the move and the scripts it triggers are done when it returns.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/clip_table.h"
#include "runtime/geometry.h"
#include "runtime/handle.h"
#include "runtime/value.h"

namespace rt {

class Canvas;
class Stage;

using Handler = std::function<void()>;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  explicit Clip(const ClipTable& table = ClipTable::plain());
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity.
  const std::string& class_name() const { return table_->class_name; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Stage* stage() const { return stage_; }
  const ClipTable& table() const { return *table_; }
  // Dotted instance names from the stage root, for traces.
  std::string path() const;

  // Playhead.
  int current_frame() const { return frame_; }
  int total_frames() const { return table_->frames; }
  bool is_playing() const { return playing_; }
  // The label of the current frame or the nearest one before it; empty when none.
  std::string current_label() const;

  // Moves.
  void goto_and_stop(int frame);
  void goto_and_stop(std::string_view label);
  void goto_and_stop(const Value& frame_or_label);
  void goto_and_play(int frame);
  void goto_and_play(std::string_view label);
  void goto_and_play(const Value& frame_or_label);
  void goto_and_stop(const char* label) { goto_and_stop(std::string_view(label)); }
  void goto_and_play(const char* label) { goto_and_play(std::string_view(label)); }
  void goto_and_stop(const std::string& label) { goto_and_stop(std::string_view(label)); }
  void goto_and_play(const std::string& label) { goto_and_play(std::string_view(label)); }
  void next_frame();
  void prev_frame();
  void play() { set_playing(true); }
  void stop() { set_playing(false); }
  // Frame number of a label, or of a text of digits that is no label.
  std::optional<int> resolve(std::string_view label) const;

  // Runs fn when the script or handler now running returns.
  void after_script(std::function<void()> fn);

  // Tree.
  Clip* parent() const { return parent_; }
  // The stage's root clip when this clip is on the stage, none otherwise.
  Clip* root() const;
  Handle child(std::string_view name) const;
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  void add_child(std::shared_ptr<Clip> c);
  void add_child_at(std::shared_ptr<Clip> c, size_t index);
  void remove_child(Clip* c);
  void remove_from_parent();
  void swap_children(Clip* a, Clip* b);
  int child_index(const Clip* c) const;
  void set_child_index(Clip* c, size_t index);
  bool contains(const Clip* descendant) const;  // itself or an ancestor of it

  // Transform.
  const Placement& placement() const { return place_; }
  void set_placement(const Placement& p) { place_ = p; }
  double x() const { return place_.x; }
  double y() const { return place_.y; }
  double scale_x() const { return place_.scale_x; }
  double scale_y() const { return place_.scale_y; }
  double rotation() const { return place_.rotation; }
  double alpha() const { return place_.alpha; }
  bool visible() const { return place_.visible; }
  void set_x(double v) { place_.x = v; }
  void set_y(double v) { place_.y = v; }
  void set_position(double x, double y) { place_.x = x, place_.y = y; }
  void set_scale(double sx, double sy) { place_.scale_x = sx, place_.scale_y = sy; }
  void set_scale_x(double v) { place_.scale_x = v; }
  void set_scale_y(double v) { place_.scale_y = v; }
  void set_rotation(double deg) { place_.rotation = deg; }
  void set_alpha(double a) { place_.alpha = a; }
  void set_visible(bool v) { place_.visible = v; }
  // Placement in the parent, without the parent's content motion.
  Matrix local_matrix() const;
  // The content motion of the current frame, applied to own art and children.
  Matrix content_matrix() const;
  // Stage coordinates of this clip's own art space (content motion included).
  Matrix global_matrix() const;
  Point local_to_global(Point p) const { return global_matrix().apply(p); }
  Point global_to_local(Point p) const;
  // Bounds of this clip and its visible children in stage coordinates.
  std::optional<Rect> global_bounds() const;

  // Art: drawn in the clip's own space for its current frame.
  virtual void draw(Canvas&) const {}
  // Bounds of the own art of the current frame; none when the clip has no art.
  virtual std::optional<Rect> art_bounds() const { return std::nullopt; }

  // Touch.
  void set_takes_touches(bool v) { takes_touches_ = v; }
  void set_children_take_touches(bool v) { children_take_touches_ = v; }
  bool takes_touches() const { return takes_touches_; }
  bool children_take_touches() const { return children_take_touches_; }
  // A hit shape in place of the art's bounds.
  void set_hit_rect(std::optional<Rect> r) { hit_rect_ = r; }
  std::optional<Rect> hit_shape() const { return hit_rect_ ? hit_rect_ : art_bounds(); }
  void set_mask(Clip* mask) { mask_ = ClipRef(mask); }
  Clip* mask() const { return mask_.get(); }
  void on_press(Handler h) { press_ = std::move(h); }
  void on_click(Handler h) { click_ = std::move(h); }
  void on_release(Handler h) { release_ = std::move(h); }
  void disarm_press() { press_ = nullptr; }
  void disarm_click() { click_ = nullptr; }
  void disarm_release() { release_ = nullptr; }
  bool has_press() const { return bool(press_); }
  bool has_click() const { return bool(click_); }
  bool has_release() const { return bool(release_); }
  // Runs a handler as a script of this clip (after_script queue, nesting).
  void fire_press() { run_handler(press_); }
  void fire_click() { run_handler(click_); }
  void fire_release() { run_handler(release_); }

  // Game variables: typed members bound by name, and untyped ones.
  Value get(const std::string& name) const;
  void set(const std::string& name, Value v);
  bool has_var(const std::string& name) const;

  bool destroyed() const { return destroyed_; }
  // What references to this clip hold; it reads none from the clip's destruction on.
  ClipAnchor* anchor();
  // Destroys this clip and its subtree now; detaches it from its parent.
  void destroy();

  // Runtime bookkeeping used by the stage.
  uint64_t moved_tick() const { return moved_tick_; }
  void advance_by_clock();

 protected:
  // Bind a typed member to a variable name (numbers, booleans, texts).
  void bind(const std::string& name, double& m);
  void bind(const std::string& name, int32_t& m);
  void bind(const std::string& name, uint32_t& m);
  void bind(const std::string& name, bool& m);
  void bind(const std::string& name, std::string& m);
  void bind(const std::string& name, Value& m);
  // Called once when the clip is destroyed.
  virtual void on_destroy() {}

 private:
  friend class Stage;
  struct Field {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
  };
  struct Live {  // the instance of one timeline span
    ClipRef clip;
  };

  void jump(int frame, bool play);
  void jump_label(std::string_view label, bool play);
  void enter(int frame);
  void enter_first_frame();
  std::vector<Clip*> reconcile(int frame);
  void place_timeline_child(size_t spec_index, const std::shared_ptr<Clip>& c);
  void run_script(int frame);
  void run_handler(const Handler& h);
  void attach(std::shared_ptr<Clip> c, size_t index);
  void detach(Clip* c);
  void mark_moved();
  bool move_allowed(const char* what);
  void set_playing(bool play);
  bool clocked_itself() const { return playing_ && table_->frames > 1; }
  // Adds to the count of clocked clips here and in every clip above.
  void count_clocked(int by);

  const ClipTable* table_;
  Stage* stage_ = nullptr;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  std::vector<Live> spans_;  // one per table child spec
  // The frame whose spans were last made whole, and whether a timeline child has
  // left since: within one stretch nothing else changes what spans_ must hold.
  int reconciled_frame_ = 0;
  bool span_child_left_ = false;
  int span_index_ = -1;      // which spec of the parent made this clip, -1 for code-made
  int frame_ = 1;
  bool playing_ = true;
  // Clips of this subtree, this one included, that the clock moves (playing,
  // more than one frame): the stage's walk skips a subtree where none is.
  int clocked_ = 0;
  bool entered_ = false;
  bool destroyed_ = false;
  ClipAnchor* anchor_ = nullptr;  // made on the first reference
  uint64_t moved_tick_ = 0;
  Placement place_;
  bool takes_touches_ = true;
  bool children_take_touches_ = true;
  std::optional<Rect> hit_rect_;
  ClipRef mask_;
  Handler press_, click_, release_;
  std::unordered_map<std::string, Field> fields_;
  std::unordered_map<std::string, Value> vars_;
};

// Typed access to a clip: the clip as T, or nullptr.
template <class T>
T* as(Clip* c) {
  return dynamic_cast<T*>(c);
}

}  // namespace rt
