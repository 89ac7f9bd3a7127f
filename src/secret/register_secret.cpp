// Every clip class of the secret mode. The real secret panel and its back
// button take the class names the screens' stand-in had.

#include "clips/register.h"
#include "runtime/text_field.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "secret/back_button.h"
#include "secret/bird.h"
#include "secret/blocks.h"
#include "secret/cube.h"
#include "secret/cube_pipes.h"
#include "secret/end_game.h"
#include "secret/fifth_floor.h"
#include "secret/fishing.h"
#include "secret/float_machine.h"
#include "secret/floor1.h"
#include "secret/house.h"
#include "secret/level_display.h"
#include "secret/level_up_button.h"
#include "secret/medal_gauge.h"
#include "secret/nest.h"
#include "secret/monster.h"
#include "secret/panel.h"
#include "secret/secret_names.h"
#include "secret/sky.h"
#include "secret/small_clips.h"
#include "secret/slide_base.h"
#include "secret/slide_moves.h"
#include "secret/trolley.h"
#include "secret/water.h"

namespace game {

// Fills the given registry with the secret mode's clip classes in three ways: by type alone, by
// class name with a factory, and through helpers that take the same registry. The factories only
// describe how to build a clip; no house picture is made while this runs. Child specs name their
// clips by class name, so a class and the spec that places it have to agree on that string.
void register_secret_clips(rt::ClipRegistry& r) {
  r.add<SecretCube>();
  r.add<SecretBlock>();
  r.add<BlockPicture>();
  r.add<LevelPicture>();
  r.add<BlockGroup10>();
  r.add<WifeFigure>();
  r.add<HouseMarker>();
  r.add<HouseBody>();
  // The four houses share one C++ class, so the type alone could not tell them apart. Each name
  // gets a factory that pairs the house's own table with its number, 1 for the tent up to 4 for
  // the castle; name, table and number have to change together.
  r.add(secret_cls::kTent, [] { return std::make_shared<HousePicture>(HousePicture::tent(), 1); });
  r.add(secret_cls::kHut, [] { return std::make_shared<HousePicture>(HousePicture::hut(), 2); });
  r.add(secret_cls::kManor,
        [] { return std::make_shared<HousePicture>(HousePicture::manor(), 3); });
  r.add(secret_cls::kCastle,
        [] { return std::make_shared<HousePicture>(HousePicture::castle(), 4); });
  r.add<Puff>();
  r.add<BirdMarker>();
  r.add<SecretPanel>();
  r.add<MedalGauge>();
  r.add<SlotHolder>();
  r.add<GaugeSlot>();
  r.add<LastSlot>();
  r.add<LevelDisplay>();
  r.add<MonsterLevelMarker>();
  r.add<DisplayCube>();
  r.add<MaxBadge>();
  r.add<LevelUpButton>();
  register_hit_area(r, secret_cls::kLevelUpArea, {-60, -30, 120, 60});
  // The box runs from -30 to 50 across, so centred text sits around x = 10, not around the clip's
  // origin.
  register_text(r, secret_cls::kNeededText, {-30, -14, 80, 28},
                {22, rt::Color::hex(0x1E2430), rt::Align::kCenter, true});
  r.add<SecretBackButton>();
  register_hit_area(r, cls::kSecretBackArea, {-58, -24, 116, 48});
  register_water_clips(r);
  register_slide_clips(r);
  register_sky_clips(r);
  register_fishing_clips(r);
  register_floor1_clips(r);
  register_trolley_clips(r);
  register_pipe_clips(r);
  register_end_game_clips(r);
  register_fifth_floor_clips(r);
  register_small_clips(r);
  register_float_clips(r);
  register_egg_clips(r);
  register_slide_base_clips(r);
  register_nest_monster_clips(r);
}

}  // namespace game
