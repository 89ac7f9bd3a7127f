#pragma once
// Class names of the clips inside the pipe, ball, spring and placeholder items,
// as the game names their pictures. The world's own children (the placeholders,
// the spring, the pipe holder, the falling ball, the water source) are named in
// world_names.h.

namespace game::pipe_cls {

// The pipe pieces, one per level, and what moves inside them.
inline constexpr const char* kPipeLv1 = "_パイプLv1m_299";            // paip01 in the seed t4
inline constexpr const char* kPipeJoints = "パイプ継ぎ手_p";          // p in paip01 (our own name)
inline constexpr const char* kPipeLv2 = "_パイプLv2m_301";            // paip02 in the seed t7
inline constexpr const char* kPipeLv2Inner = "_パイプＬｖ2_303";      // p2 in paip02
inline constexpr const char* kPipeLv3 = "_パイプLv3m_297";            // paip03 in the seed t4
inline constexpr const char* kPipeLv4 = "_パイプLv4m_383";            // paip4 in paip4_5
inline constexpr const char* kPipeLv4Ball = "パイプLv４ボール_385";   // ball1, ball2 in paip4
inline constexpr const char* kPipeLv5 = "_パイプＬｖ5m_380";          // paip5 in paip4_5
inline constexpr const char* kPipeLv5Ball = "パイプＬｖ6ボール_382";  // balll in paip5
inline constexpr const char* kPipeLv6 = "_パイプLv6m_304";            // p6 in paip02
inline constexpr const char* kPipeLv7 = "パイプＬｖ7_179";            // on its container's timeline
inline constexpr const char* kRingBall = "ボールぐるぐる_313";        // ball_guruguru in paip02
inline constexpr const char* kRingHobbit = "ボビットぐるぐるm_314";   // hobbit_guruguru in paip02

// The ball resting in the level-2 pipe.
inline constexpr const char* kPipeBall = "ボールｍ_302";  // ball in paip02

// The spring's chains and their links.
inline constexpr const char* kSpringChain = "バネ７連_銀_343";  // b1..b3 in the spring
inline constexpr const char* kSpringLink = "バネm2_346";        // b1..b7 in a chain

// Pictures of the pot item, drawn by the ground and pot clips.
inline constexpr const char* kVase = "ツボ_花瓶_341";  // vase in the pot placeholder
inline constexpr const char* kPot = "ツボ_335";        // p6 in the pot placeholder

}  // namespace game::pipe_cls
