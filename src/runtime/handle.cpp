/*
 * Forwards script calls to the clip behind a handle, if there still is one. Every forwarded call
 * goes through need(), which looks the clip up anew and traces a miss, so no pointer is held from
 * one call to the next. On a miss, actions do nothing and queries return a fallback.
 */
#include "runtime/handle.h"

#include "runtime/clip.h"
#include "runtime/trace.h"

namespace rt {

Handle::Handle(Clip* c, std::string what) : ref_(c), what_(std::move(what)) {}

Clip* Handle::need(const char* call) const {
  Clip* c = get();
  // The separators keep call and name apart in the key, and first_report is asked only on a miss.
  if (!c && first_report(std::string("missing\x1f") + call + '\x1f' + what_)) {
    trace(std::string(call) + " on missing clip " + (what_.empty() ? "(none)" : what_));
  }
  return c;
}

void Handle::goto_and_stop(int frame) const {
  if (Clip* c = need("goto_and_stop")) c->goto_and_stop(frame);
}
void Handle::goto_and_stop(std::string_view label) const {
  if (Clip* c = need("goto_and_stop")) c->goto_and_stop(label);
}
void Handle::goto_and_play(int frame) const {
  if (Clip* c = need("goto_and_play")) c->goto_and_play(frame);
}
void Handle::goto_and_play(std::string_view label) const {
  if (Clip* c = need("goto_and_play")) c->goto_and_play(label);
}
void Handle::next_frame() const {
  if (Clip* c = need("next_frame")) c->next_frame();
}
void Handle::prev_frame() const {
  if (Clip* c = need("prev_frame")) c->prev_frame();
}
void Handle::play() const {
  if (Clip* c = need("play")) c->play();
}
void Handle::stop() const {
  if (Clip* c = need("stop")) c->stop();
}
void Handle::set_visible(bool v) const {
  if (Clip* c = need("set_visible")) c->set_visible(v);
}
Handle Handle::child(std::string_view name) const {
  if (Clip* c = need("child")) return c->child(name);
  // The missing child carries the whole path, so a later trace reads door.knob, not just knob.
  return Handle(nullptr, what_ + "." + std::string(name));
}
Value Handle::get(const std::string& name) const {
  if (Clip* c = need("get")) return c->get(name);
  return Value();
}
void Handle::set(const std::string& name, const Value& v) const {
  if (Clip* c = need("set")) c->set(name, v);
}
int Handle::current_frame() const {
  if (Clip* c = need("current_frame")) return c->current_frame();
  return 0;
}

}  // namespace rt
