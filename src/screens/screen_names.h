/*
 * Holds the class names under which the screens' clips are registered and placed. A clip's table
 * or register call gives the name, and a ChildSpec elsewhere asks for the same one, so both sides
 * use the constant and cannot drift apart. The strings are lookup keys, not captions: changing one
 * does not change what the player reads.
 */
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
// Placed by the skip button as its child "tenmetsu", only while fast-forward runs.
inline constexpr const char* kSkipMark = "スキップ_マーク_点滅_音入り__74";
inline constexpr const char* kMenuList = "その他リストall_83";
inline constexpr const char* kHowToButton = "遊び方ボタンm_86";
inline constexpr const char* kTransferScreen = "データ引き継ぎall_135";
inline constexpr const char* kInquiryScreen = "問い合わせall_134";
inline constexpr const char* kSecretPanel = "_all_1041";
// The button clip itself, with its frames and picture; its touch rectangle is the separate class
// kSecretBackArea.
inline constexpr const char* kSecretBackButton = "戻るボタン_all_1042";

// Pieces of our own.
inline constexpr const char* kFooterSlot = "フッターボタン領域";
// Registered once in register_screen_parts through StageShade, whose table carries this name.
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
inline constexpr const char* kMenuEntry = "メニュー項目";
inline constexpr const char* kMenuLink = "メニューリンク";
inline constexpr const char* kMenuWideEntry = "メニュー横長項目";
inline constexpr const char* kPageBack = "前のページボタン";
inline constexpr const char* kPageNext = "次のページボタン";
inline constexpr const char* kTransferWindow = "引き継ぎの窓";
inline constexpr const char* kInquiryWindow = "問い合わせの窓";
inline constexpr const char* kLaterNote = "準備中の文字";
inline constexpr const char* kCloseCaption = "とじるの文字";
inline constexpr const char* kSecretBackArea = "もどるボタン領域";
// The retry button's child "hikari", present on its "tenmetsu" frames.
inline constexpr const char* kRetryGlow = "リトライ点滅";
// The card that the sound button shows as "bgm_se" while it is open.
inline constexpr const char* kSoundSwitches = "BGM_SE切替";
inline constexpr const char* kSplashSkipArea = "スプラッシュ全面";
inline constexpr const char* kIdText = "ID文字";
inline constexpr const char* kVersionText = "version文字";

}  // namespace game::cls
