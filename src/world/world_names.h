#pragma once
// Class names of the normal cube world's own children, as the game names their
// pictures. The world places each by this name; a class not registered is
// skipped at run time with a trace line.

namespace game::world_cls {

// The ten items, by panel.
inline constexpr const char* kBonePlaceholder = "マテ_骨_ダミー__387";          // p1
inline constexpr const char* kSeaPlaceholder = "マテ_海_ダミー__388";           // p2
inline constexpr const char* kBallPlaceholder = "マテ_ボール_ダミー__389";      // p3
inline constexpr const char* kBuilding = "_建物_354";                           // p4
inline constexpr const char* kSeedPlaceholder = "マテ_宝_ダミー__392";          // p5
inline constexpr const char* kPotPlaceholder = "マテ_ツボ_334";                 // p6
inline constexpr const char* kPipePlaceholder = "マテ_パイプ_ダミー__390";      // p7
inline constexpr const char* kSpring = "_バネ_342";                             // p8
inline constexpr const char* kHobbitPlaceholder = "マテ_ホビット_ダミー__391";  // p9
inline constexpr const char* kFire = "_炎_325";                                 // p10

// Water, waterfall and gold.
inline constexpr const char* kWaterSource = "マテ_水源ｍ_162";
inline constexpr const char* kRiverMaker = "scpt_川生成_393";
inline constexpr const char* kWaterfallMaker = "scpt_滝生成_394";
inline constexpr const char* kGoldSweep = "scpt_黄金_395";

// Ground, ladder and pedestals.
inline constexpr const char* kGround = "地上ｍ_396";
inline constexpr const char* kFirstGround = "地上_初期ｍ_447";
inline constexpr const char* kLadder = "地上_ハシゴｍ_459";
inline constexpr const char* kPedestal = "土台ｍ_460";

// Seeds: light and dark `t`, flower `s`, the bridge `o1`; `o2` and `o6` are vines.
inline constexpr const char* kLightSeed = "種01ｍ淡_287";
inline constexpr const char* kDarkSeed = "種01ｍ濃_296";
inline constexpr const char* kBridgeSeed = "種02ｍ_371";
inline constexpr const char* kFlowerSeed = "種03ｍ_352";
inline constexpr const char* kSmallSeed = "種04ｍ_つる";

// The hobbit and the small figures around it.
inline constexpr const char* kSeatedHobbit = "前_座る寝る__445";     // h1
inline constexpr const char* kCatchBall = "前_キャッチボール__448";  // h_catch
inline constexpr const char* kWalker = "前_歩_右_m_274";             // k1
inline constexpr const char* kSideWalker = "横_歩く_右_m_318";       // h
inline constexpr const char* kFish = "お魚ピチピチm_163";
inline constexpr const char* kRisingSmoke = "煙m_上昇__890";

// Pipes, bone, ball, title word.
inline constexpr const char* kPipeHolder = "パイプＬｖ4_5ｍ_379";  // paip4_5
inline constexpr const char* kBoneHolder = "_骨ｍ_181";            // hone
inline constexpr const char* kFallingBall = "ボールｍ落下用_378";  // ball_rakka
inline constexpr const char* kTitleWord = "ＱＵＯＲＲＥＬ_176";    // quorrel

// Markers on the world's timeline.
inline constexpr const char* kHiddenMedal = "メダル各_170";

// The world's own pictures (blocks.cpp).
inline constexpr const char* kBlock = "ブロックｍ_26";
inline constexpr const char* kGreenBlock = "ブロック緑付ｍ_28";
inline constexpr const char* kBigWaterfall = "大滝ｍ_397";
inline constexpr const char* kBlockGreenery = "ブロック緑ｍ_27";  // child `green` of a block

}  // namespace game::world_cls
