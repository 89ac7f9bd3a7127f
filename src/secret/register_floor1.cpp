// The first floor's clip classes.

#include "clips/register.h"
#include "secret/floor1.h"
#include "secret/floor1_characters.h"
#include "secret/floor1_spots.h"

namespace game {

void register_floor1_clips(rt::ClipRegistry& r) {
  r.add<Character1>();
  r.add<Character2>();
  r.add<Character3>();
  r.add<Character4>();
  const rt::ClipTable* spots[] = {
      &LandingSpot::water1(),       &LandingSpot::water2(),       &LandingSpot::ground_left(),
      &LandingSpot::ground_right(), &LandingSpot::gutter_ball(),  &LandingSpot::to_pond(),
      &LandingSpot::into_pond(),    &LandingSpot::sinking_ball(), &LandingSpot::empty_waterfall(),
      &LandingSpot::rolling_ball(), &LandingSpot::fruit()};
  for (const rt::ClipTable* t : spots)
    r.add(t->class_name, [t] { return std::make_shared<LandingSpot>(*t); });
}

}  // namespace game
