#pragma once
// Item 1, the bone: the holder `hone` in the world, the bone `p1` that grows
// in three stages, falls, is carried off by the waterfall and comes back as
// meat, a turtle or a monster, or crumbles into a dancing skeleton; and the
// monster's head, its jaw and its headless body on the seed `t7`.

#include <optional>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace item_cls {
inline constexpr const char* kBoneHolder = "_骨ｍ_181";
inline constexpr const char* kBone = "_骨_182";
inline constexpr const char* kSkeleton = "がいこつ_all_191";
inline constexpr const char* kSkeletonPart = "がいこつm_192";
inline constexpr const char* kTurtleHead = "骨_亀_頭m_206";
inline constexpr const char* kMonsterHead = "骨_怪獣_頭_213";
inline constexpr const char* kMonsterJaw = "骨_怪獣_頭_下_215";
inline constexpr const char* kHeadlessMonster = "骨_怪獣_頭無し_323";
// Our own: the limbs are only ever played.
inline constexpr const char* kBoneLimbs = "骨_手足";
}  // namespace item_cls

// _骨ｍ_181, the world's `hone`: holds the bone, makes it fall ("down") and
// lets the waterfall carry it off and revive it ("taki").
class BoneHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BoneHolder() : rt::Clip(table()) {}

 private:
  void rest();          // 1
  void fallen();        // 14
  void behind_water();  // 48, 114
  void before_water();  // 96
  void revive();        // 134
  void skeleton_go();   // 140 "non_mask"
};

// _骨_182, `p1` in the holder: one stage per plain play, then the endings.
class Bone : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Bone() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();             // 1
  void first_stage();      // 11
  void next_stage();       // 21, 31
  void rest_handing_on();  // 33
  void crumble();          // 35
  void skeleton_dance();   // 57
  void play_on();          // 63
  void stop_here();        // 69, 80, 119
  void turtle_limbs();     // 75
  void monster_limbs();    // 84
  void monster_rests();    // 89
  void level_lost();       // 94
  void kick_spring() const;
};

// がいこつ_all_191, the bone's `p`: the skeleton, dancing in "kakukaku".
class Skeleton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Skeleton() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();        // 1
  void danced_out();  // 54
};

// がいこつm_192, the skeleton's `p`: the moving bones, looping "kaku2".
class SkeletonPart : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SkeletonPart() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();         // 1
  void start_dance();  // 39
  void loop();         // 42
};

// 骨_亀_頭m_206, the turtle's `kame_head`: bounces on "bound".
class TurtleHead : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TurtleHead() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();     // 1
  void bounced();  // 17
};

// 骨_手足, the bone's `teashi`: legs that grow when played.
class BoneLimbs : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BoneLimbs() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 骨_怪獣_頭_213, `kubi`: the monster's head, on the bone or on the seed `t7`,
// where it swallows the ball, feeds the pipe and starts the kick.
class MonsterHead : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterHead() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void appear();         // 1
  void swallow();        // 6
  void ball_up_neck();   // 29
  void open_pipe();      // 36
  void finish_kicked();  // 49
  void close_pipe();     // 60
  void medal_or_on();    // 137
  void kick();           // 140
  void back_to_rest();   // 161
};

// 骨_怪獣_頭_下_215, the head's `shita_ago`: the jaw that drops the first five medals.
class MonsterJaw : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterJaw() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();         // 1
  void hatch();        // 110
  void stop_here();    // 122
  void drop_medals();  // 175
  void hand_back();    // 279
};

// 骨_怪獣_頭無し_323, `kubi_nashi` on `t7`: ends the turtle's and the monster's ball scenes.
class HeadlessMonster : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HeadlessMonster() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void rest();           // 1
  void play_on();        // 6
  void bound_finish();   // 37
  void turtle_bounce();  // 52
  void ball_finish();    // 74
  void back_to_rest();   // 97
};

void register_bone_clips(rt::ClipRegistry& registry);
// The head, the jaw and the headless body (bone_monster.cpp).
void register_monster_clips(rt::ClipRegistry& registry);

}  // namespace game
