// Everything the world places on its timeline, back to front: the order clip,
// the generators, the blocks, the big waterfall, the ground, the seeds, the
// items, the hobbit, the markers and medals, the title word.

#include <string>
#include <vector>

#include "clips/class_names.h"
#include "world/blocks.h"
#include "world/pipe_names.h"
#include "world/world.h"
#include "world/world_names.h"

namespace game {

using rt::ChildSpec;
namespace wc = world_cls;

namespace {

constexpr int kLast = 1610;
// Markers and medals leave before the scenes, so a jump into a scene never
// places them anew; none starts on a frame that a waiting turn steps back over.
constexpr int kMarkersEnd = 1428;
// Both scenes reach the level-7 pipe here ("clear_sub" stands on this frame),
// far enough before the wait at 1540 that the pipe's resume at its frame 26
// or 51 finds the world stopped there.
constexpr int kLv7PipeFirst = 1520;
// The hobbit and its partners come with the hobbit's arrival, the world's label
// "on". The idle hobbit belongs to the head of the timeline, where it idles
// turn after turn; the world never comes back there once it digs (from 15),
// and the ground clips show the hobbit at work. The side walker comes with the
// digging, so that while the hobbit sets the pot it is the only one in view.
constexpr int kHobbitArrives = 3, kHobbitIdles = 14, kHobbitDigs = 15;
// The pedestals rise with the pedestal stretch, just before the road closes as
// the waterfall starts (1349), so daiza01's frame 1 reset of `takusu` comes
// first and its frame 5 sees the 1.
constexpr int kPedestalsRise = 1345;

struct Place {
  const char* name;
  const char* cls;
  double x = 0, y = 0;
  int first = 1, last = kLast;
};

const Place kBehind[] = {
    {"junban", cls::kSequencer},
    {"river", wc::kRiverMaker},
    {"taki01", wc::kWaterfallMaker},
    {"gold", wc::kGoldSweep},
};

const Place kFront[] = {
    {"ootaki", wc::kBigWaterfall, cube::kRight, cube::kTop},
    // Pedestals of the waterfall steps, the bone deep down, the ladder in the shaft.
    {"daiza01", wc::kPedestal, -148, 433, kPedestalsRise},
    {"daiza02", wc::kPedestal, -178, 433, kPedestalsRise},
    {"daiza03", wc::kPedestal, -208, 433, kPedestalsRise},
    {"hone", wc::kBoneHolder, -21, 478},
    {"hobbit_hashigo", wc::kLadder, 30, 300},
    // Ground clips on the top face.
    {"chijo00", wc::kGround, -36, 262},
    {"chijo01", wc::kGround, -36, 262},
    {"chijo02", wc::kGround, -36, 262},
    {"chijo03", wc::kGround, -36, 262},
    // The first ground holds the ground clips at "stay" while it stands; it is gone by the
    // deep dig, whose ground turns (from 756) must run.
    {"hobbit_shoki", wc::kFirstGround, -150, 226, 1, 699},
    // Seeds: `t` along the back, `s` along the front, the bridge over the river.
    {"t1", wc::kLightSeed, -190, 196},
    {"t2", wc::kLightSeed, -158, 204},
    {"t3", wc::kLightSeed, -126, 196},
    {"t4", wc::kDarkSeed, -80, 200},
    {"t5", wc::kLightSeed, -44, 196},
    {"t6", wc::kLightSeed, -12, 204},
    {"t7", wc::kDarkSeed, 30, 198},
    {"t8", wc::kLightSeed, 70, 196},
    {"t9", wc::kLightSeed, 102, 204},
    {"t10", wc::kLightSeed, 134, 196},
    {"t11", wc::kLightSeed, 166, 188},
    {"s1", wc::kFlowerSeed, -186, 254},
    {"s2", wc::kFlowerSeed, -150, 256},
    {"s3", wc::kFlowerSeed, -114, 254},
    {"s4", wc::kFlowerSeed, -78, 256},
    {"s5", wc::kFlowerSeed, -6, 254},
    {"s6", wc::kFlowerSeed, 30, 256},
    {"s7", wc::kFlowerSeed, 66, 254},
    {"s8", wc::kFlowerSeed, 102, 256},
    {"s9", wc::kFlowerSeed, 138, 254},
    {"o1", wc::kBridgeSeed, -20, 226},
    {"o2", wc::kSmallSeed, -60, 244},
    {"o6", wc::kSmallSeed, 130, 214},
    // Water.
    {"suigen", wc::kWaterSource, -195, 196},
    {"fish", wc::kFish, -178, 222, 166},
    {"paip4_5", wc::kPipeHolder, 120, 160},
    // The items.
    {"p1", wc::kBonePlaceholder},
    {"p2", wc::kSeaPlaceholder},
    {"p3", wc::kBallPlaceholder},
    {"p4", wc::kBuilding, 95, 205},
    {"p5", wc::kSeedPlaceholder},
    {"p6", wc::kPotPlaceholder, -112, 228},
    {"p7", wc::kPipePlaceholder},
    {"p8", wc::kSpring, 40, 235},
    {"p9", wc::kHobbitPlaceholder},
    {"p10", wc::kFire, -112, 250},
    // The hobbit and its partners.
    {"h", wc::kSideWalker, 100, 192, kHobbitDigs},
    {"k1", wc::kWalker, -190, 218, kHobbitArrives},
    {"h1", wc::kSeatedHobbit, -165, 212, kHobbitArrives, kHobbitIdles},
    {"h_catch", wc::kCatchBall, -128, 212, kHobbitArrives},
    {"ball_rakka", wc::kFallingBall, 170, 200},
    // The water source's level when the river first runs; the hidden medals.
    {"m2", cls::kLevelMarker, 0, 226, 421, kMarkersEnd},
    {"m6", wc::kHiddenMedal, -170, 210, 248, kMarkersEnd},
    {"m7", wc::kHiddenMedal, 130, 240, 699, kMarkersEnd},
    {"m9", wc::kHiddenMedal, -40, 420, 1196, kMarkersEnd},
    {"m10", wc::kHiddenMedal, 60, 440, 1237, kMarkersEnd},
    {"quorrel", wc::kTitleWord, -36, 120},
    // The level-7 pipe shoots at the monster's head on `t7` and then plays the world on.
    {"paip7", pipe_cls::kPipeLv7, -30, 205, kLv7PipeFirst, kLast},
};

ChildSpec spec(const Place& p) {
  ChildSpec s{p.name, p.cls, p.first, p.last};
  s.at.x = p.x, s.at.y = p.y;
  return s;
}

}  // namespace

std::vector<ChildSpec> NormalWorld::children_table() {
  std::vector<ChildSpec> out;
  for (const Place& p : kBehind) out.push_back(spec(p));
  for (const BlockPlace& b : block_layout()) {
    ChildSpec s{b.name, b.greenery ? wc::kGreenBlock : wc::kBlock, 1, kLast};
    s.at.x = b.x, s.at.y = b.y;
    out.push_back(std::move(s));
  }
  for (const Place& p : kFront) out.push_back(spec(p));
  return out;
}

}  // namespace game
