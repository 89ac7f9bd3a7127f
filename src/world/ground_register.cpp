/*
 * Enters the clip classes of the hobbit's ground, from the seeds and pots to the small decor, in
 * the registry it is handed, in one pass and with no state of its own.
 */
#include "world/ground.h"
#include "world/ground_first.h"
#include "world/ground_names.h"
#include "world/ground_parts.h"
#include "world/ground_pots.h"
#include "world/ground_seeds.h"
#include "world/hobbit.h"
#include "world/hobbit_decor.h"
#include "world/world_parts.h"

namespace game {

void register_ground_hobbit_clips(rt::ClipRegistry& r) {
  r.add<LightSeed>();
  r.add<DarkSeed>();
  r.add<BridgeSeed>();
  r.add<FlowerSeed>();
  r.add<SmallSeed>();
  r.add<SeedBranch>();
  r.add<NeckBall>();
  r.add<KickBall>();
  r.add<Ground>();
  r.add<FirstGround>();
  r.add<StandingHobbit>();
  r.add<Ladder>();
  r.add<Pedestal>();
  r.add<FrontPiece>();
  r.add<BackPiece>();
  r.add<FinishedPot>();
  r.add<Pot>();
  r.add<Steam>();
  r.add<Vase>();
  r.add<SeatedHobbit>();
  r.add<SleepBubble>();
  r.add<CatchBall>();
  // One class goes in under two names: the plain and the torch walker differ in the table passed
  // to the constructor, so each needs its own factory in place of the add<T>() form.
  r.add(ground_cls::kWalker, [] { return std::make_shared<Walker>(Walker::table()); });
  r.add(ground_cls::kTorchWalker, [] { return std::make_shared<Walker>(Walker::torch_table()); });
  r.add<SideWalker>();
  r.add<Fish>();
  r.add<Smoke>();
  r.add<RisingSmoke>();
  r.add<ExhaustHolder>();
  r.add<Exhaust>();
  r.add<RainDrop>();
  r.add<Chaser>();
  r.add<BlockGreenery>();
  r.add<TitleWord>();
  r.add<Wing>();
}

}  // namespace game
