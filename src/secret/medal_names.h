#pragma once
// Class names of the hidden medals, the medal fountain and the hint window, as
// the game names their pictures; the ones the game leaves unnamed carry names
// of our own.

namespace game::medal_cls {

inline constexpr const char* kHiddenMedal = "メダル各_170";
inline constexpr const char* kFountain = "メダル飛び出しmm_247";
inline constexpr const char* kFlyingMedal = "MEDAL_TOBIDASHI";
// Our own: the fountain's scene, and its holder with the three shelves.
inline constexpr const char* kFountainScene = "メダル飛び出し_場面";
inline constexpr const char* kFountainHolder = "メダル飛び出し_棚";
inline constexpr const char* kShelf = "メダル飛び出し_棚線";

inline constexpr const char* kHintWindow = "ヒントウインドウall_502";
inline constexpr const char* kHintPanel = "ヒントウインドウm_503";
inline constexpr const char* kHintCard = "パネル_504";
inline constexpr const char* kEnlargedHint = "絵_拡大m_507";
// Our own: the hint picture of one medal, and the touch areas of the buttons.
inline constexpr const char* kHintPicture = "ヒント絵";
inline constexpr const char* kOpenButton = "ヒント_開くボタン";
inline constexpr const char* kEnlargeButton = "ヒント_拡大ボタン";
inline constexpr const char* kCloseButton = "ヒント_閉じるボタン";

}  // namespace game::medal_cls
