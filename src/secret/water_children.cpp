// Where the water chain stands in the secret cube, and its clip classes.
// Each piece comes with the floor it runs on: the 1F river and waterfall from
// the start, the 2F waterfall with level 1, the pond, fences, lever and 3F
// river with level 2, the source and the 5F river and waterfall with level 4.

#include "runtime/clip_registry.h"
#include "secret/secret_names.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
namespace wc = water_cls;

namespace {
// The first frame of each level's pieces: inside the level's stretch, before
// its trick birth, on no frame that reads the cube's lists.
constexpr int kFrom[] = {2, 10, 83, 158, 250};
}  // namespace

void add_water_children(std::vector<ChildSpec>& out) {
  const int last = secret_frames::kFrames;
  auto put = [&](const char* name, const char* cls, int level, double x, double y) {
    out.push_back(ChildSpec{name, cls, kFrom[level], last, {x, y}});
  };
  put("kawa_1F", wc::kRiver1F, 0, 0, 490);
  put("taki_1F", wc::kFall1F, 0, -118, 440);
  put("taki_2F", wc::kFall2F, 1, -118, 380);
  put("kawa_3F", wc::kRiver3F, 2, -50, 376);
  put("ike_3F", wc::kPond, 2, 60, 370);
  put("saku_oku", wc::kBackFence, 2, 100, 362);
  put("saku_mae", wc::kFrontFence, 2, 22, 372);
  put("lever", wc::kLever, 2, 60, 346);
  put("taki_5F", wc::kFall5F, 4, 35, 258);
  put("kawa_5F", wc::kRiver5F, 4, 82, 255);
  put("shikaku_kon_yoko", wc::kSourceTile, 4, 135, 236);
}

void register_water_clips(rt::ClipRegistry& r) {
  r.add<SourceTile>();
  r.add<CubeSource>();
  r.add<SourceCell>();
  r.add<River5F>();
  r.add<Fall5F>();
  r.add<Pond3F>();
  r.add<PondBody>();
  r.add(wc::kFrontFence, [] { return std::make_shared<Fence>(Fence::front(), true); });
  r.add(wc::kBackFence, [] { return std::make_shared<Fence>(Fence::back(), false); });
  r.add(wc::kFrontFenceBody, [] { return std::make_shared<FenceBody>(FenceBody::front(), true); });
  r.add(wc::kBackFenceBody, [] { return std::make_shared<FenceBody>(FenceBody::back(), false); });
  r.add<River3F>();
  r.add<Fall2F>();
  r.add<Fall1F>();
  r.add<River1F>();
  r.add<LeverMarker>();
  r.add<LeverBody>();
}

}  // namespace game
