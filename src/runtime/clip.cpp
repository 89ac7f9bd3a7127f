/*
 * Runs a tree of clips, each moving through the frames of a shared table. Moves such as
 * goto_and_play pass through jump() to enter(), which brings the timeline children in line with
 * the frame, plays its sound, runs its script and then gives new children their first frame.
 * Scripts can move, re-parent or destroy clips while all this is on the stack, so the code holds
 * shared pointers across them and puts some destruction off until they return. Variables,
 * transforms and bounds are worked out from the same tree.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <exception>

#include "runtime/script_scope.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace rt {
namespace {

constexpr int kMaxMoveDepth = 64;
// Shared by all clips, because a script on one clip can move another that moves the first back. It
// counts the enter() calls now on the stack.
int g_move_depth = 0;

struct DepthGuard {
  DepthGuard() { ++g_move_depth; }
  ~DepthGuard() { --g_move_depth; }
};

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The table is kept by address and must outlive the clip. There is one span slot per child spec,
// at the same index.
Clip::Clip(const ClipTable& table)
    : table_(&table), spans_(table.children.size()), clocked_(clocked_itself() ? 1 : 0) {}

void Clip::set_playing(bool play) {
  // Without this return a repeated play or stop would change the clocked count twice.
  if (play == playing_) return;
  playing_ = play;
  if (table_->frames > 1) count_clocked(play ? 1 : -1);
}

// Keeps clocked_ a total for the whole subtree: a change in one clip is added to it and to every
// ancestor.
void Clip::count_clocked(int by) {
  for (Clip* c = this; c; c = c->parent_) c->clocked_ += by;
}

// References may outlive the clip, so they point at the anchor. Clearing it makes them read null;
// the clip then gives up its own share of the anchor.
Clip::~Clip() {
  if (!anchor_) return;
  anchor_->clip = nullptr;
  ClipRef::release(anchor_);
}

ClipAnchor* Clip::anchor() {
  // Made on first request, with a count of 1 for the clip itself. A clip already destroyed gets an
  // anchor that is null from the start.
  if (!anchor_) anchor_ = new ClipAnchor{destroyed_ ? nullptr : this, 1};
  return anchor_;
}

std::string Clip::path() const {
  if (stage_ && this == stage_->root()) return "root";
  std::string p = name_.empty() ? "?" : name_;
  // The root's own name is left out: a button inside a menu on the root reads "menu.button".
  // Running out of parents before meeting the root means the clip is off stage.
  for (const Clip* c = parent_; c; c = c->parent_) {
    if (stage_ && c == stage_->root()) return p;
    p = (c->name_.empty() ? "?" : c->name_) + "." + p;
  }
  return "(off stage) " + p;
}

std::string Clip::current_label() const {
  const std::string* l = table_->label_at_or_before(frame_);
  return l ? *l : std::string();
}

// ---- moves ---------------------------------------------------------------

std::optional<int> Clip::resolve(std::string_view label) const {
  // A label wins over a number, so a label spelled "12" hides frame 12 here. The limit of eight
  // digits keeps stoi within int.
  if (const int* f = table_->label_frame(label)) return *f;
  if (all_digits(label) && label.size() < 9) return std::stoi(std::string(label));
  return std::nullopt;
}

bool Clip::move_allowed(const char* what) {
  if (destroyed_) return false;
  if (g_move_depth >= kMaxMoveDepth) {
    trace(std::string("move nested too deep: ") + what + " on " + path());
    return false;
  }
  // Reports and counts the early move but still allows it; enter() then skips the child's frame 1,
  // as the child has been entered.
  if (!entered_ && span_index_ >= 0) {
    // A timeline child moved before its frame 1 ran: its frame 1 would not run at all.
    trace(std::string("frame table: ") + path() + " moved (" + what + ") before its frame 1");
    if (stage_) ++stage_->table_faults;
  }
  return true;
}

void Clip::jump(int frame, bool play) {
  if (!move_allowed(play ? "goto_and_play" : "goto_and_stop")) return;
  if (frame < 1 || frame > table_->frames) {
    trace("frame " + std::to_string(frame) + " out of range on " + path());
    return;
  }
  // Set before the frame is entered, so a script on that frame can still change it.
  set_playing(play);
  // Going to the current frame changes the play state and counts as a move, but does not run the
  // frame's script again.
  if (frame == frame_) {
    mark_moved();
    return;
  }
  enter(frame);
}

void Clip::jump_label(std::string_view label, bool play) {
  if (destroyed_) return;
  if (auto f = resolve(label)) return jump(*f, play);
  if (first_report("label\x1f" + path() + '\x1f' + std::string(label))) {
    trace("unknown label \"" + std::string(label) + "\" on " + path());
  }
}

void Clip::goto_and_stop(int frame) { jump(frame, false); }
void Clip::goto_and_play(int frame) { jump(frame, true); }
void Clip::goto_and_stop(std::string_view label) { jump_label(label, false); }
void Clip::goto_and_play(std::string_view label) { jump_label(label, true); }

void Clip::goto_and_stop(const Value& v) {
  // Numbers are frame numbers straight away; anything else goes through label lookup as text.
  if (v.is_number()) return jump(v.to_int(), false);
  jump_label(v.to_text(), false);
}

void Clip::goto_and_play(const Value& v) {
  if (v.is_number()) return jump(v.to_int(), true);
  jump_label(v.to_text(), true);
}

void Clip::next_frame() {
  if (!move_allowed("next_frame")) return;
  // On the last frame there is nowhere to go: the clip stops, and no script runs.
  if (frame_ >= table_->frames) {
    set_playing(false);
    mark_moved();
    return;
  }
  jump(frame_ + 1, false);
}

void Clip::prev_frame() {
  if (!move_allowed("prev_frame")) return;
  if (frame_ <= 1) {
    set_playing(false);
    mark_moved();
    return;
  }
  jump(frame_ - 1, false);
}

// Wraps from the last frame to 1, so a three-frame clip runs 1, 2, 3, 1. It leaves the play state
// alone.
void Clip::advance_by_clock() { enter(frame_ >= table_->frames ? 1 : frame_ + 1); }

void Clip::mark_moved() {
  if (stage_) moved_tick_ = stage_->tick_count();
}

// ---- frame entry -----------------------------------------------------------

void Clip::enter(int frame) {
  DepthGuard depth;
  // The new frame is recorded before children or scripts run, so code called from here sees the
  // clip already there and a nested move starts from it.
  frame_ = frame;
  entered_ = true;
  mark_moved();
  // Children come before the script so that the script can find them by name.
  std::vector<Clip*> created = reconcile(frame);
  if (const std::string* sound = table_->sound_at(frame); sound && stage_ && stage_->on_sound)
    stage_->on_sound(*sound);
  run_script(frame);
  if (created.empty()) return;
  // The new children's frame 1, in display order, for those that survived the script.
  std::vector<std::shared_ptr<Clip>> order;
  // The script may have freed some of the created clips, so those raw pointers are compared and
  // not followed. The order list holds shared pointers, which keep each child alive while its
  // siblings' scripts run.
  for (auto& c : children_)
    if (std::find(created.begin(), created.end(), c.get()) != created.end()) order.push_back(c);
  for (auto& c : order) {
    if (c->destroyed_) continue;
    // The frame script already moved this child, which entered it; entering it again would undo
    // that move.
    if (c->entered_) {
      if (c->frame_ != 1) trace(c->path() + " was moved off frame 1 before it ran; skipped");
      continue;
    }
    c->enter_first_frame();
  }
}

void Clip::enter_first_frame() {
  if (entered_ || destroyed_) return;
  if (g_move_depth >= kMaxMoveDepth) {
    trace("frame 1 nested too deep on " + path());
    return;
  }
  enter(1);
}

std::vector<Clip*> Clip::reconcile(int frame) {
  std::vector<Clip*> created;
  const auto& specs = table_->children;
  if (specs.empty()) return created;
  // Nothing to do when both frames lie in the same stretch of spans, unless a timeline child has
  // left since, which may leave a gap to fill.
  if (reconciled_frame_ > 0 && !span_child_left_ &&
      table_->span_stretch(frame) == table_->span_stretch(reconciled_frame_)) {
    return created;
  }
  auto live = [&](size_t i) -> Clip* {
    Clip* c = spans_[i].clip.get();
    // A child that a script moved under another parent no longer counts as present here.
    return c && c->parent_ == this ? c : nullptr;
  };
  for (size_t i = 0; i < specs.size(); ++i) {
    // Both ends are included: a span from 3 to 7 covers frames 3, 4, 5, 6 and 7.
    bool inside = frame >= specs[i].first && frame <= specs[i].last;
    if (inside) continue;
    // Destroys the child only if it is still here. One that was moved elsewhere lives on, and just
    // its slot is cleared.
    if (Clip* c = live(i)) c->destroy();
    if (spans_[i].clip) spans_[i].clip = ClipRef();
  }
  for (size_t i = 0; i < specs.size(); ++i) {
    const ChildSpec& spec = specs[i];
    // Children still present keep their state across the move. One that a script removed within
    // its span is made afresh at the next frame change.
    if (frame < spec.first || frame > spec.last || live(i)) continue;
    std::shared_ptr<Clip> c = stage_ ? stage_->registry().make(spec.cls) : nullptr;
    if (!c) {
      if (first_report("make\x1f" + class_name() + '\x1f' + spec.name + '\x1f' + spec.cls)) {
        trace("cannot make " + spec.name + " of unknown class \"" + spec.cls + "\" in " + path());
      }
      continue;
    }
    c->stage_ = stage_;
    c->name_ = spec.name;
    c->place_ = spec.at;
    // Marks the clip as a timeline child, which move_allowed() and detach() look for.
    c->span_index_ = static_cast<int>(i);
    c->mark_moved();
    // Attaches without running frame 1; enter() does that after this clip's own script.
    place_timeline_child(i, c);
    spans_[i].clip = ClipRef(c);
    created.push_back(c.get());
  }
  reconciled_frame_ = frame;
  span_child_left_ = false;
  return created;
}

void Clip::place_timeline_child(size_t spec_index, const std::shared_ptr<Clip>& c) {
  size_t at = 0;
  // Looks down the specs for the nearest earlier one still present and goes just in front of it.
  // With specs A, B, C and B absent, C lands right after A; with none present it goes to the back.
  for (size_t j = spec_index; j-- > 0;) {
    Clip* behind = spans_[j].clip.get();
    if (behind && behind->parent_ == this) {
      at = static_cast<size_t>(child_index(behind)) + 1;
      break;
    }
  }
  attach(c, at);
}

void Clip::run_script(int frame) {
  const Script* s = table_->script_at(frame);
  if (!s || !*s) return;
  // The script may drop the last reference to this clip. Declared before the scope, this is
  // released after the scope has ended.
  auto keep_alive = weak_from_this().lock();
  ScriptScope scope;
  try {
    (*s)(*this);
  } catch (const std::exception& e) {
    trace("script of frame " + std::to_string(frame) + " on " + path() + " failed: " + e.what());
  }
}

void Clip::run_handler(const Handler& h) {
  if (!h || destroyed_) return;
  Handler copy = h;  // the handler may disarm itself while it runs
  auto keep_alive = weak_from_this().lock();
  ScriptScope scope;
  try {
    copy();
  } catch (const std::exception& e) {
    trace("handler on " + path() + " failed: " + e.what());
  }
}

void Clip::after_script(std::function<void()> fn) { ScriptScope::defer(std::move(fn)); }

// ---- tree ------------------------------------------------------------------

Clip* Clip::root() const {
  if (!stage_ || !stage_->root()) return nullptr;
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  // A detached branch has a top clip too, but not the stage's root, so it gives null.
  return c == stage_->root() ? stage_->root() : nullptr;
}

Handle Clip::child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return Handle(c.get(), std::string(name));
  // A missing child still gives a handle, empty but carrying the full path that was asked for.
  return Handle(nullptr, path() + "." + std::string(name));
}

int Clip::child_index(const Clip* c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

// A clip contains itself, and a null argument gives false.
bool Clip::contains(const Clip* d) const {
  for (; d; d = d->parent_)
    if (d == this) return true;
  return false;
}

void Clip::attach(std::shared_ptr<Clip> c, size_t index) {
  if (!c->stage_) c->stage_ = stage_;
  c->parent_ = this;
  // The arriving subtree brings its playing clips into the totals of this clip and its ancestors.
  if (c->clocked_ != 0) count_clocked(c->clocked_);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(c));
}

void Clip::detach(Clip* c) {
  int i = child_index(c);
  if (i < 0) return;
  // The child keeps its own total, so attaching it elsewhere adds back the same amount.
  if (c->clocked_ != 0) count_clocked(-c->clocked_);
  // Makes the next reconcile() look at the spans even within the same stretch.
  if (c->span_index_ >= 0) span_child_left_ = true;
  c->parent_ = nullptr;
  children_.erase(children_.begin() + i);  // may free c when nothing else holds it
}

void Clip::add_child(std::shared_ptr<Clip> c) {
  size_t n = children_.size();
  // A child already here is taken out before it is put back, so the top index is one lower: among
  // three children it is 2.
  if (c && c->parent_ == this) --n;
  add_child_at(std::move(c), n);
}

void Clip::add_child_at(std::shared_ptr<Clip> c, size_t index) {
  // Refusing an ancestor of this clip keeps the tree free of cycles, which the parent walks rely
  // on to end.
  if (!c || c.get() == this || c->contains(this) || c->destroyed_ || destroyed_) {
    trace("add_child refused on " + path());
    return;
  }
  if (Clip* old = c->parent_) old->detach(c.get());  // a move: nothing runs
  Clip* raw = c.get();
  attach(std::move(c), index);
  // A clip entered before keeps its frame when it moves; just a fresh one runs frame 1.
  if (!raw->entered_) raw->enter_first_frame();
}

void Clip::remove_child(Clip* c) {
  if (!c || c->parent_ != this) return;
  // Held so that detach() cannot free the clip, and so that the deferred step below still has it.
  std::shared_ptr<Clip> held = children_[static_cast<size_t>(child_index(c))];
  detach(c);
  // Destroyed once the running script returns, unless it has been added somewhere again.
  ScriptScope::defer([held] {
    if (!held->parent_) held->destroy();
  });
}

void Clip::remove_from_parent() {
  if (parent_) parent_->remove_child(this);
}

void Clip::swap_children(Clip* a, Clip* b) {
  int i = child_index(a), j = child_index(b);
  if (i < 0 || j < 0) return;
  std::swap(children_[static_cast<size_t>(i)], children_[static_cast<size_t>(j)]);
}

void Clip::set_child_index(Clip* c, size_t index) {
  int i = child_index(c);
  if (i < 0) return;
  auto held = children_[static_cast<size_t>(i)];
  children_.erase(children_.begin() + i);
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C. Nothing
  // runs on either clip.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(held));
}

void Clip::destroy() {
  if (destroyed_) return;
  // Set first, so a destroy reached again from on_destroy() or a child returns at once.
  destroyed_ = true;
  if (anchor_) anchor_->clip = nullptr;
  // Detaching may drop the parent's reference, the last one; this keeps the clip alive through the
  // rest of the method.
  auto self = weak_from_this().lock();
  if (parent_) parent_->detach(this);
  if (stage_ && self) stage_->bury(self);
  press_ = click_ = release_ = nullptr;
  on_destroy();
  // Moved out so the loop walks a list no callback can change. Clearing each parent first makes
  // the child's own destroy() skip the detach.
  auto kids = std::move(children_);
  children_.clear();
  for (auto& k : kids) {
    k->parent_ = nullptr;
    k->destroy();
  }
}

// ---- transform -------------------------------------------------------------

Matrix Clip::local_matrix() const {
  // Scale applies first, then rotation, then the move, so x and y are not affected by the other
  // two.
  return Matrix::translate(place_.x, place_.y) * Matrix::rotate_degrees(place_.rotation) *
         Matrix::scale(place_.scale_x, place_.scale_y);
}

Matrix Clip::content_matrix() const {
  const auto& keys = table_->motion;
  if (keys.empty()) return Matrix{};
  const MotionKey* a = &keys.front();
  const MotionKey* b = a;
  // Finds the keys on either side of the current frame, which needs them in ascending order. With
  // dx 0 at frame 1 and 100 at frame 11, frame 4 gives t = 3 / 10 and dx 30. Before the first key
  // or after the last, both pointers meet on one key and t is 0.
  for (const auto& k : keys) {
    if (k.frame <= frame_) a = &k;
    if (k.frame >= frame_) {
      b = &k;
      break;
    }
    b = &k;
  }
  double t = (b->frame == a->frame) ? 0 : double(frame_ - a->frame) / (b->frame - a->frame);
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return Matrix::translate(mix(a->dx, b->dx), mix(a->dy, b->dy)) *
         Matrix::rotate_degrees(mix(a->rotation, b->rotation)) *
         Matrix::scale(mix(a->scale_x, b->scale_x), mix(a->scale_y, b->scale_y));
}

Matrix Clip::global_matrix() const {
  // The motion belongs to the content, so it carries the children along as well as the clip's own
  // art.
  Matrix m = local_matrix() * content_matrix();
  return parent_ ? parent_->global_matrix() * m : m;
}

Point Clip::global_to_local(Point p) const {
  auto inv = global_matrix().inverted();
  // A clip scaled to zero has no inverse; the origin is returned instead.
  return inv ? inv->apply(p) : Point{0, 0};
}

std::optional<Rect> Clip::global_bounds() const {
  std::optional<Rect> out;
  // Empty means neither this clip nor its visible children have bounds. The clip's own visibility
  // is not tested here; its parent does that.
  if (auto own = art_bounds()) out = global_matrix().apply(*own);
  for (auto& c : children_) {
    if (!c->visible()) continue;
    if (auto r = c->global_bounds()) out = out ? out->united(*r) : *r;
  }
  return out;
}

// ---- variables -------------------------------------------------------------

Value Clip::get(const std::string& name) const {
  // A bound field hides a plain variable of the same name, in set() and get() alike.
  if (auto f = fields_.find(name); f != fields_.end()) return f->second.get();
  if (auto v = vars_.find(name); v != vars_.end()) return v->second;
  return Value();
}

void Clip::set(const std::string& name, Value v) {
  if (auto f = fields_.find(name); f != fields_.end()) return f->second.set(v);
  vars_[name] = std::move(v);
}

bool Clip::has_var(const std::string& name) const {
  return fields_.count(name) || vars_.count(name);
}

// Ties a script variable to a member: reads build a Value from it, and writes convert to the
// member's type. The closures keep a reference, so the member must live as long as the binding.
// Binding a name again replaces the earlier one.
void Clip::bind(const std::string& name, double& m) {
  fields_[name] = {[&m] { return Value(m); }, [&m](const Value& v) { m = v.to_number(); }};
}
void Clip::bind(const std::string& name, int32_t& m) {
  fields_[name] = {[&m] { return Value(m); }, [&m](const Value& v) { m = v.to_int(); }};
}
void Clip::bind(const std::string& name, uint32_t& m) {
  fields_[name] = {[&m] { return Value(m); }, [&m](const Value& v) { m = v.to_uint(); }};
}
void Clip::bind(const std::string& name, bool& m) {
  fields_[name] = {[&m] { return Value(m); }, [&m](const Value& v) { m = v.truthy(); }};
}
void Clip::bind(const std::string& name, std::string& m) {
  fields_[name] = {[&m] { return Value(m); }, [&m](const Value& v) { m = v.to_text(); }};
}
void Clip::bind(const std::string& name, Value& m) {
  fields_[name] = {[&m] { return m; }, [&m](const Value& v) { m = v; }};
}

}  // namespace rt
