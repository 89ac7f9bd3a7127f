#pragma once
// Class names of the seeds, the ground, the ladder, the pedestals, the pots,
// the hobbit and the small decorations of the normal cube world, as the game
// names their pictures. Classes the game leaves unnamed carry our own names.

namespace game::ground_cls {

// Seeds and what grows on them.
inline constexpr const char* kLightSeed = "種01ｍ淡_287";    // t seeds without a pipe, t8
inline constexpr const char* kDarkSeed = "種01ｍ濃_296";     // t4, t7
inline constexpr const char* kBridgeSeed = "種02ｍ_371";     // o1
inline constexpr const char* kFlowerSeed = "種03ｍ_352";     // s1 .. s9
inline constexpr const char* kSmallSeed = "種04ｍ_つる";     // o2, o6: vines (our own name)
inline constexpr const char* kFruit = "種_実";               // mi (our own name)
inline constexpr const char* kBranch = "種_枝";              // eda (our own name)
inline constexpr const char* kNeckBall = "種_首ボール";      // kubi_ball (our own name)
inline constexpr const char* kKickBall = "種_キックボール";  // ball1 .. ball3 (our own name)

// The ground and what stands on it.
inline constexpr const char* kGround = "地上ｍ_396";            // chijo00 .. chijo03
inline constexpr const char* kFirstGround = "地上_初期ｍ_447";  // hobbit_shoki
inline constexpr const char* kLadder = "地上_ハシゴｍ_459";     // hobbit_hashigo
inline constexpr const char* kPedestal = "土台ｍ_460";          // daiza01 .. daiza03
inline constexpr const char* kFrontPiece = "前_161";            // chijou_mae, h2
inline constexpr const char* kBackPiece = "後_265";             // chijou_ushiro
inline constexpr const char* kStandingHobbit =
    "ホビット_立ち";  // h1 of hobbit_shoki (our own name)

// The pot.
inline constexpr const char* kFinishedPot = "ツボ完成_398";  // tsubo of a ground
inline constexpr const char* kPot = "ツボ_335";              // tsubo of the finished pot
inline constexpr const char* kSteam = "湯気_336";            // yuge
inline constexpr const char* kVase = "ツボ_花瓶_341";        // vase of the pot placeholder

// The hobbit.
inline constexpr const char* kSeatedHobbit = "前_座る寝る__445";     // h1 of the world
inline constexpr const char* kSleepBubble = "眠気_446";              // nemuke
inline constexpr const char* kCatchBall = "前_キャッチボール__448";  // h_catch

// Decorations.
inline constexpr const char* kWalker = "前_歩_右_m_274";
inline constexpr const char* kTorchWalker = "前たいまつ2_歩m_434";  // hhh of a ground
inline constexpr const char* kSideWalker = "横_歩く_右_m_318";
inline constexpr const char* kFish = "お魚ピチピチm_163";
inline constexpr const char* kSmoke = "煙m_198";
inline constexpr const char* kRisingSmoke = "煙m_上昇__890";
inline constexpr const char* kExhaustHolder = "排気ガス_フィールド_mm_195";
inline constexpr const char* kExhaust = "排気ガス_フィールド_ｍ_196";
inline constexpr const char* kRain = "雨_降下_476";
inline constexpr const char* kChase = "追いかけっこ_739";         // oikakekko1, oikakekko2
inline constexpr const char* kBlockGreenery = "ブロック緑ｍ_27";  // green of a block
inline constexpr const char* kTitleWord = "ＱＵＯＲＲＥＬ_176";   // quorrel
inline constexpr const char* kWing = "羽2_928";                   // hane_L, hane_R of the bird

// Clips of other items that these clips carry on their timelines.
inline constexpr const char* kTorch = "たいまつ_414";               // taimatsu of the torch walker
inline constexpr const char* kMonsterHead = "骨_怪獣_頭_213";       // kubi of a dark seed
inline constexpr const char* kHeadlessBody = "骨_怪獣_頭無し_323";  // kubi_nashi of a dark seed
inline constexpr const char* kPipeLv1 = "_パイプLv1m_299";          // paip01 of t4
inline constexpr const char* kPipeLv2 = "_パイプLv2m_301";          // paip02 of t7
inline constexpr const char* kPipeLv3 = "_パイプLv3m_297";          // paip03 of t4
inline constexpr const char* kHiddenMedal = "メダル各_170";

}  // namespace game::ground_cls
