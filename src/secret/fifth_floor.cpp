// Where the fifth floor's machines stand in the secret cube, their clip
// classes, and the two state pictures.

#include "secret/fifth_floor.h"

#include "secret/fifth_floor_parts.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace fc = fifth_cls;

// They come with the fifth floor (level 4), before its trick birth.
void add_fifth_floor_children(std::vector<ChildSpec>& out) {
  constexpr int kFrom = 250;
  const int last = secret_frames::kFrames;
  out.push_back(ChildSpec{"taihou", fc::kCannon, kFrom, last, {-128, 250}});
  out.push_back(ChildSpec{"akuma", fc::kGiant, kFrom, last, {-40, 194}});
  out.push_back(ChildSpec{"yama", fc::kVolcano, kFrom, last, {40, 196}});
  // Made afresh where the layout may have changed: the sideways slide's save
  // (443) and the slide back to normal (513).
  for (auto [from, to] : {std::pair{kFrom, 443}, {444, 513}, {514, last}})
    out.push_back(ChildSpec{"taihou_joutai", fc::kCannonState, from, to, {-150, 224}});
}

void register_fifth_floor_clips(rt::ClipRegistry& r) {
  r.add<CannonMarker>();
  r.add<CannonBody>();
  r.add<Gunner>();
  r.add<GiantMarker>();
  r.add<GiantFloat>();
  r.add<GiantBody>();
  r.add<GiantFace>();
  r.add(fc::kHandLeft, [] { return std::make_shared<GiantHand>(GiantHand::left(), false); });
  r.add(fc::kHandRight, [] { return std::make_shared<GiantHand>(GiantHand::right(), true); });
  r.add<GiantReset>();
  r.add<VolcanoMarker>();
  r.add<VolcanoBody>();
  r.add(fc::kCannonState,
        [] { return std::make_shared<CannonSeatPicture>(CannonSeatPicture::cannon(), false); });
  r.add(fc::kSitState, [] { return std::make_shared<CannonSeatPicture>(CannonSeatPicture::seat(), true); });
}

// ---- ___大砲_721 and ___座る_738 ------------------------------------------------------------

rt::ClipTable CannonSeatPicture::state_table(const char* cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 2;
  t.scripts = {{1, run(&CannonSeatPicture::choose)}};
  return t;
}

const rt::ClipTable& CannonSeatPicture::cannon() {
  static const rt::ClipTable t = state_table(fc::kCannonState);
  return t;
}
const rt::ClipTable& CannonSeatPicture::seat() {
  static const rt::ClipTable t = state_table(fc::kSitState);
  return t;
}

// Frame 1: the cannon aims at the giant (no slide) / the giant is full; else frame 2.
void CannonSeatPicture::choose() {
  GameRoot* root = root_of(*this);
  if (!root) return stop();
  const bool first =
      seat_ ? akuma_level(*root) == kGiantMaxLevel : root->S_medal().get("slide_lvl") == Value(0);
  goto_and_stop(first ? 1 : 2);
}

}  // namespace game
