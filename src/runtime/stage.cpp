/*
 * Drives the game one tick at a time: queued input first, then the network pumps, the movers and
 * the frame advance, and at the end the clock and the release of destroyed clips. Callbacks run
 * along the way may post input, add movers or destroy clips. Input and movers are therefore taken
 * as they stood when their phase began, and buried clips stay allocated until collect. Clips that
 * must be remembered across callbacks are held as ClipRef.
 */
#include "runtime/stage.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/script_scope.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace rt {

Stage::Stage(ClipRegistry& registry, uint64_t seed) : registry_(registry), random_(seed) {}

Stage::~Stage() {
  if (root_) root_->destroy();
  graveyard_.clear();
}

void Stage::set_root(std::shared_ptr<Clip> root) {
  if (root_) root_->destroy();
  root_ = std::move(root);
  if (!root_) return;
  // The stage and the moved tick are set before frame 1 is entered, so its scripts find a stage
  // and advance does not move the root again in the same tick.
  root_->stage_ = this;
  root_->set_name("root");
  root_->moved_tick_ = tick_;
  root_->enter_first_frame();
}

std::shared_ptr<Clip> Stage::make_clip(const std::string& class_name) {
  std::shared_ptr<Clip> c = registry_.make(class_name);
  if (!c) {
    // Reported once for each class name, however often the game asks for it.
    if (first_report("make_clip\x1f" + class_name)) {
      trace("make_clip: unknown class \"" + class_name + "\"");
    }
    return nullptr;
  }
  c->stage_ = this;
  c->name_ = "instance" + std::to_string(++name_counter_);
  // Marks the clip as already moved in this tick, so it stays on frame 1 until the next one.
  c->moved_tick_ = tick_;
  return c;
}

void Stage::set_frame_rate(double fps) {
  // Zero, negative and NaN rates are ignored, which keeps the division in tick sound.
  if (fps > 0) rate_ = fps;
}

// The order of one tick.
void Stage::tick() {
  // Read once at the start: a script that changes the rate alters the clock from the next tick on.
  // At 21 frames a second each tick adds 1/21, about 0.048 s.
  const double rate = rate_;
  ++tick_;
  deliver_input();
  for (auto& pump : pumps_) pump();
  run_movers();
  advance();
  clock_ += 1.0 / rate;
  collect();
}

// ---- movers ----------------------------------------------------------------

void Stage::add_mover(Clip* clip, std::function<void()> fn, const std::string& tag) {
  if (!clip || clip->destroyed()) return;
  for (auto& m : movers_) {
    // A replaced mover keeps its place in the running order. One already marked removed is not
    // revived; the new one goes to the end.
    if (!m.removed && m.clip.get() == clip && m.tag == tag) {
      m.fn = std::move(fn);
      return;
    }
  }
  movers_.push_back({ClipRef(clip), tag, std::move(fn)});
}

void Stage::remove_mover(Clip* clip, const std::string& tag) {
  // Only marked, as this may be called from inside a mover; erasing here would shift the entries
  // run_movers is indexing.
  for (auto& m : movers_)
    if (m.clip.get() == clip && m.tag == tag) m.removed = true;
}

void Stage::run_movers() {
  const size_t n = movers_.size();  // movers added now first run next tick
  for (size_t i = 0; i < n; ++i) {
    if (movers_[i].removed || !movers_[i].clip) continue;
    // Run from a copy: the mover may replace its own function, or add movers and so reallocate the
    // vector.
    auto fn = movers_[i].fn;
    ScriptScope scope;
    fn();
  }
  std::erase_if(movers_, [](const Mover& m) { return m.removed || !m.clip; });
}

// ---- advance ---------------------------------------------------------------

void Stage::advance() {
  if (!root_) return;
  walk_.clear();
  // A subtree where nothing plays has nothing to advance: it is not walked.
  auto visit = [this](auto& self, Clip* c) -> void {
    // Parents are listed before their children, with the playing state from before any clip moved.
    // A clip started by another's script during this walk therefore waits for the next tick, while
    // one stopped by it is skipped.
    walk_.push_back({c, c->playing_});
    for (auto& k : c->children_) {
      if (k->clocked_ > 0) self(self, k.get());
    }
  };
  visit(visit, root_.get());
  // Clips destroyed during the walk stay allocated in the graveyard until the tick ends.
  for (size_t i = 0; i < walk_.size(); ++i) {
    Clip* c = walk_[i].clip;
    if (c->destroyed_ || !walk_[i].was_playing || !c->playing_) continue;
    if (c->table_->frames <= 1 || c->moved_tick_ == tick_) continue;
    c->advance_by_clock();
  }
}

// ---- input -----------------------------------------------------------------

void Stage::post_tap(Point at) {
  post({InputKind::kPress, at});
  post({InputKind::kRelease, at});
}

void Stage::deliver_input() {
  std::deque<InputEvent> events;
  // Swapped out first, so input posted by a handler waits for the next tick and cannot keep this
  // loop going.
  events.swap(input_);
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputKind::kPress: press(e.at); break;
      case InputKind::kRelease: release(e.at); break;
      case InputKind::kBack:
      case InputKind::kDeactivate:
      case InputKind::kActivate: {
        auto& h = e.kind == InputKind::kBack         ? on_back
                  : e.kind == InputKind::kDeactivate ? on_deactivate
                                                     : on_activate;
        if (!h) break;
        // Copied so that the handler may assign a new one to the same slot while it runs.
        auto fn = h;
        ScriptScope scope;
        fn();
        break;
      }
    }
  }
}

namespace {

bool own_shape_holds(const Clip& c, Point p) {
  auto shape = c.hit_shape();
  return shape && shape->contains(c.global_to_local(p));
}

bool inside_mask(const Clip& c, Point p) {
  // Only the mask's own shape counts, not its children; a clip without a mask is open everywhere.
  const Clip* m = c.mask();
  return !m || own_shape_holds(*m, p);
}

bool any_art_holds(const Clip& c, Point p) {
  if (!c.visible() || !inside_mask(c, p)) return false;
  if (own_shape_holds(c, p)) return true;
  for (auto& k : c.children())
    if (any_art_holds(*k, p)) return true;
  return false;
}

Clip* find_target(Clip& c, Point p) {
  if (!c.visible() || !inside_mask(c, p)) return nullptr;
  const auto& kids = c.children();
  // The last child is the front-most, so children are searched from the end. When they do not take
  // touches themselves, their visible art still counts as area of this clip: a touch on a button's
  // label gives the button.
  if (c.children_take_touches()) {
    for (size_t i = kids.size(); i-- > 0;)
      if (Clip* t = find_target(*kids[i], p)) return t;
  } else if (c.takes_touches()) {
    for (size_t i = kids.size(); i-- > 0;)
      if (any_art_holds(*kids[i], p)) return &c;
  }
  if (c.takes_touches() && own_shape_holds(c, p)) return &c;
  return nullptr;
}

}  // namespace

Clip* Stage::hit_test(Point at) const { return root_ ? find_target(*root_, at) : nullptr; }

void Stage::press(Point at) {
  Clip* target = hit_test(at);
  press_target_ = ClipRef(target);
  // A press on an input field focuses it; a press anywhere else takes the focus away.
  focus(dynamic_cast<InputField*>(target));
  // The nearest clip upwards with a press handler gets the event, and only that one.
  for (Clip* c = target; c; c = c->parent()) {
    if (c->has_press()) {
      c->fire_press();
      break;
    }
  }
}

void Stage::release(Point at) {
  Clip* target = hit_test(at);
  // Held as a reference because the release handler may destroy the clip before the click is
  // decided.
  ClipRef release_target(target);
  for (Clip* c = target; c; c = c->parent()) {
    if (c->has_release()) {
      c->fire_release();
      break;
    }
  }
  Clip* pressed = press_target_.get();
  // Forgotten before the click handler runs, so one press gives at most one click.
  press_target_ = ClipRef();
  Clip* released = release_target.get();
  if (!pressed || !released) return;
  // A click needs a clip above both ends: a press on one child of a button and a release on
  // another still clicks the button, if it has the handler.
  for (Clip* c = pressed; c; c = c->parent()) {
    if (c->has_click() && c->contains(released)) {
      c->fire_click();
      break;
    }
  }
}

void Stage::focus(TextField* field) { focus_ = ClipRef(field); }

TextField* Stage::focused() const { return dynamic_cast<TextField*>(focus_.get()); }

void Stage::type_text(const std::string& text) {
  if (auto* field = dynamic_cast<InputField*>(focus_.get())) field->type(text);
}

}  // namespace rt
