#pragma once
// Class names of the screens' clips that the shared list does not carry yet,
// and the names of the small pieces (button areas, captions, plates) the
// screens are built from.

namespace game::cls {

// The game's own pictures.
inline constexpr const char* kOtherButton = "_その他ボタンall_80";
inline constexpr const char* kHowToPanel = "遊び方all_m_110";
inline constexpr const char* kHowToPicture = "遊び方_全言語_m_128";
inline constexpr const char* kNoCaption = "いいえ_49";
inline constexpr const char* kMedalBadge = "ボタン_ベタ_ゲット有判定m_76";
inline constexpr const char* kSkipMark = "スキップ_マーク_点滅_音入り__74";

// Pieces of our own.
inline constexpr const char* kFooterSlot = "フッターボタン領域";
inline constexpr const char* kStageShade = "画面の影";
inline constexpr const char* kCloseButton = "閉じるボタン";
inline constexpr const char* kOkButton = "OKボタン";
inline constexpr const char* kCancelButton = "いいえボタン";
inline constexpr const char* kDialogWindow = "ダイアログ窓";
inline constexpr const char* kMessageText = "エラー文字";
inline constexpr const char* kQuitQuestion = "終了の問い";
inline constexpr const char* kTitleQuestion = "タイトルの問い";
inline constexpr const char* kMenuWindow = "その他の窓";
inline constexpr const char* kHowToWindow = "遊び方の窓";
inline constexpr const char* kRetryGlow = "リトライ点滅";
inline constexpr const char* kSoundSwitches = "BGM_SE切替";
inline constexpr const char* kSplashSkipArea = "スプラッシュ全面";
inline constexpr const char* kIdText = "ID文字";
inline constexpr const char* kVersionText = "version文字";

}  // namespace game::cls
