#include "runtime/clip_ref.h"

#include "runtime/clip.h"

namespace rt {

ClipRef::ClipRef(Clip* c) {
  if (c) w_ = c->weak_from_this();
}

Clip* ClipRef::get() const {
  // A destroyed clip may still be alive while it finishes its own script; it already reads none.
  std::shared_ptr<Clip> c = w_.lock();
  if (!c || c->destroyed()) return nullptr;
  return c.get();
}

}  // namespace rt
