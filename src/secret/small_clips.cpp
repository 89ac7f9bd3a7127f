#include "secret/small_clips.h"

#include "secret/idle.h"
#include "secret/router.h"

namespace game {

namespace {
// The fourth and fifth floors come with level 4.
constexpr int kTopFloorsFrom = 250;
}  // namespace

void add_small_children(std::vector<rt::ChildSpec>& out, int first_floor_from, int last) {
  add_idle_children(out, first_floor_from, kTopFloorsFrom, last);
  add_router_children(out, kTopFloorsFrom, last);
}

void register_small_clips(rt::ClipRegistry& r) {
  register_idle_clips(r);
  register_router_clips(r);
}

}  // namespace game
