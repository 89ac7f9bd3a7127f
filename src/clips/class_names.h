/*
 * Keeps the clip class names as compile-time constants, so code refers to a class by constant
 * instead of repeating its string. The namespace is open to additions: online/banner.h puts its
 * own class name into it.
 */
#pragma once
// The class names of the game's clips, as the game names their pictures.

namespace game::cls {

// These are plain char pointers, so == between two of them compares addresses; make one a
// std::string to compare the text.
inline constexpr const char* kGameRoot = "GameRoot";
inline constexpr const char* kBackdrop = "_all_15";
// No leading underscore here, unlike _all_15 and _all_144; the spelling is part of the name.
inline constexpr const char* kWorld = "all_160";
inline constexpr const char* kSequencer = "scpt_順番_386";
inline constexpr const char* kTray = "_all_144";
inline constexpr const char* kPanel = "パネル元_145";
inline constexpr const char* kPanelPicture = "_0パネル絵all_151";
inline constexpr const char* kBlinkingPanel = "パネル_60";
inline constexpr const char* kScoreDisplay = "スコアall_57";
inline constexpr const char* kShareMark = "ツイートマーク_59";
inline constexpr const char* kLevelUp = "LEVEL_UP";
inline constexpr const char* kMedalUp = "MEDAL_UP";
inline constexpr const char* kLevelMarker = "LEVELUP各_167";
inline constexpr const char* kFooter = "フッター_all_62";
inline constexpr const char* kMedalButton = "メダルボタンm_75";
inline constexpr const char* kSkipButton = "スキップボタンm_69";
inline constexpr const char* kSoundButton = "サウンドボタンm_102";
inline constexpr const char* kRetryButton = "リトライボタンm_63";
inline constexpr const char* kMusicToggle = "BGMm_109";
inline constexpr const char* kEffectsToggle = "SEm_106";
inline constexpr const char* kTitleLogo = "logo_Orvinde_7";
inline constexpr const char* kIdVersion = "IDとversion_29";
inline constexpr const char* kTitleButton = "タイトルボタン";
inline constexpr const char* kDevButton = "開発ボタン";
inline constexpr const char* kSplash = "スプラッシュall_5";
inline constexpr const char* kSoundEffects = "_SOUND_SE用_52";
inline constexpr const char* kMusic = "_SOUND_STAGE用_53";
inline constexpr const char* kExitDialog = "閉じるダイアログall_46";
inline constexpr const char* kTitleDialog = "タイトルへ戻るダイアログall_142";
inline constexpr const char* kMessageDialog = "OKダイアログall_51";
inline constexpr const char* kCurtain = "幕m_12";
inline constexpr const char* kSplashCurtain = "幕_スプラッシュ_m_14";
// This text is also the tail of タイトルボタン and 開発ボタン, so a search for it finds those too.
inline constexpr const char* kButton = "ボタン";
inline constexpr const char* kFirstMedalHolder = "メダル_最初の5枚mm_138";  // medal_shoki5
inline constexpr const char* kFirstMedal = "メダル_最初の5枚m_139";

}  // namespace game::cls
