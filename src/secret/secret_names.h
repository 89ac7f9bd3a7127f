#pragma once
// Class names of the secret mode's clips, and the frames of the secret cube's
// timeline that other clips and the tests rely on.

namespace game::secret_cls {

// The game's own pictures.
inline constexpr const char* kCube = "_シークレットall_468";
inline constexpr const char* kBlock = "Sブロック_all_779";
inline constexpr const char* kLevelPicture = "ブロックm_1050";
inline constexpr const char* kBlockGroup10 = "_b10左右_1020";
inline constexpr const char* kHouse = "__家m_885";
inline constexpr const char* kHouseBody = "_家all_886";
inline constexpr const char* kTent = "Lv1_テント_887";
inline constexpr const char* kCastle = "Lv4_お城_892";
inline constexpr const char* kBird = "鳥さんm_916";
inline constexpr const char* kGauge = "_メダルゲージ_all_1058";
inline constexpr const char* kSlot = "メダル_all_1060";
inline constexpr const char* kLevelDisplay = "_レベル_all_1048";
inline constexpr const char* kLevelUpButton = "レベルアップ_all_1044";
inline constexpr const char* kMonsterLevelMarker = "LEVELUP各_モンスター_768";

// Pieces of our own.
inline constexpr const char* kBlockPicture = "Sブロック絵";
inline constexpr const char* kHut = "Lv2_小屋";
inline constexpr const char* kManor = "Lv3_屋敷";
inline constexpr const char* kWife = "にょうぼう";
inline constexpr const char* kPuff = "ぼわん";
inline constexpr const char* kSlotHolder = "メモリ";
inline constexpr const char* kLastSlot = "メダル26";
inline constexpr const char* kDisplayCube = "レベルのキューブ";
inline constexpr const char* kMaxBadge = "MAXの札";
inline constexpr const char* kLevelUpArea = "レベルアップボタン領域";
inline constexpr const char* kNeededText = "つぎのメダル数";

}  // namespace game::secret_cls

namespace game::secret_frames {

// Rest frames of levels 0 to 5 (level 6 rests with level 5).
inline constexpr int kRest[] = {8, 81, 156, 242, 328, 374};
// The frames of the level-up stretches' own scripts.
inline constexpr int kSort = 60;
inline constexpr int kBirth[] = {0, 73, 148, 224, 301, 355};
inline constexpr int kEnd[] = {0, 79, 154, 230, 307, 372};
inline constexpr int kBirdCall = 368;
// The slide rest labels' frames: each stands where no slide script runs.
inline constexpr int kSlideSideRest = 495;
inline constexpr int kSlideUpRest = 476;
inline constexpr int kSlideNormalRest = 515;
inline constexpr int kFrames = 540;

}  // namespace game::secret_frames
