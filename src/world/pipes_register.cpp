// Registration of every clip class of the placeholders, the pipe, the ball and
// the spring.

#include <memory>

#include "runtime/clip_registry.h"
#include "world/pipe_names.h"
#include "world/pipes.h"
#include "world/placeholders.h"
#include "world/spring_ball.h"
#include "world/world_parts.h"

namespace game {

void register_placeholder_and_pipe_clips(rt::ClipRegistry& r) {
  r.add<PotPlaceholder>();
  r.add<PipePlaceholder>();
  r.add<HobbitPlaceholder>();
  r.add<BallPlaceholder>();
  r.add<SeedPlaceholder>();
  r.add<SeaPlaceholder>();
  r.add<BonePlaceholder>();
  r.add<WaterSource>();

  // These four levels share the PipePiece class and differ in their Kind, so each is added under
  // its kind's class_name with a factory that builds from that kind. The lambda copies the pointer
  // k, because the loop variable is gone once the loop ends; the Kind itself must outlive the
  // registered factory.
  for (const PipePiece::Kind* k :
       {&PipePiece::lv1(), &PipePiece::lv3(), &PipePiece::lv4(), &PipePiece::lv6()})
    r.add(k->class_name, [k] { return std::make_shared<PipePiece>(*k); });
  r.add<PipeJoints>();
  r.add<Lv2Pipe>();
  r.add<Lv2Inner>();
  r.add<PipeHolder>();
  r.add<Lv4Ball>();
  r.add<Lv5Pipe>();
  r.add<Lv5Ball>();
  r.add<Lv7Pipe>();
  r.add<RingBall>();
  r.add<RingHobbit>();

  r.add<Spring>();
  r.add<SpringChain>();
  r.add<SpringLink>();
  r.add<PipeBall>();
  r.add<FallingBall>();
}

}  // namespace game
