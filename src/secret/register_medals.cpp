// The hidden medals, the medal fountain and the hint window.

#include "clips/register.h"
#include "secret/hidden_medal.h"
#include "secret/hint_window.h"
#include "secret/medal_fountain.h"

namespace game {

void register_medal_clips(rt::ClipRegistry& r) {
  r.add<HiddenMedal>();
  register_fountain_clips(r);
  register_hint_clips(r);
}

}  // namespace game
