// The first floor's clip classes.

#include "clips/register.h"
#include "secret/floor1.h"
#include "secret/floor1_characters.h"
#include "secret/floor1_spots.h"
#include "secret/flowerbeds.h"
#include "secret/pot_hobbits.h"
#include "secret/pots.h"

namespace game {

// Classes with a default constructor are added by type alone; those that serve several tables need
// a factory that passes the right one. The names must match those used elsewhere, as PotMarker
// asks the stage for its body by class name.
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
  // The lambda copies the pointer t, so every factory keeps its own table after the loop has moved
  // on.
  for (const rt::ClipTable* t : spots)
    r.add(t->class_name, [t] { return std::make_shared<LandingSpot>(*t); });
  r.add<Flowerbed>();
  r.add<Plant>();
  r.add(bed_cls::kTree, [] { return std::make_shared<PlantPicture>(PlantPicture::tree()); });
  r.add(bed_cls::kRootCrop,
        [] { return std::make_shared<PlantPicture>(PlantPicture::root_crop()); });
  r.add<PotMarker>();
  r.add<Stem>();
  r.add(pot_cls::kBodyR, [] { return std::make_shared<PotBody>(PotBody::right()); });
  r.add(pot_cls::kBodyL, [] { return std::make_shared<PotBody>(PotBody::left()); });
  const rt::ClipTable* pieces[] = {&PotPiece::cover(),        &PotPiece::pot_ball(),
                                   &PotPiece::vanilla_left(), &PotPiece::vanilla_right(),
                                   &PotPiece::pop_out(),      &PotPiece::pull_back()};
  // The tables are function-level statics in PotPiece, so the captured pointers stay good whenever
  // a piece is made.
  for (const rt::ClipTable* t : pieces)
    r.add(t->class_name, [t] { return std::make_shared<PotPiece>(*t); });
  for (bool right : {true, false})
    for (int n = 1; n <= 4; ++n)
      r.add(hobbit_class(right, n), [right, n] {
        // Table and spec must come from the same side and step, since the table's script frames
        // were laid out from that spec.
        return std::make_shared<PotHobbit>(PotHobbit::table_of(right, n),
                                           PotHobbit::spec_of(right, n));
      });
}

}  // namespace game
