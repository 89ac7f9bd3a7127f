/*
 * Ties a new reference to its clip's shared anchor and counts it.
 */
#include "runtime/clip_ref.h"

#include "runtime/clip.h"

namespace rt {

ClipRef::ClipRef(Clip* c) {
  if (!c) return;
  a_ = c->anchor();
  ++a_->refs;
}

}  // namespace rt
