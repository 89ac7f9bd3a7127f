/*
 * Keeps earned achievements as bits in the store and sends them to the game service one by one,
 * and handles sign-in, the score and the service's screens. A marking sets a bit, flushes and
 * tries to send; the answer clears the bit and sends the next, so the chain runs until both words
 * are zero or an error stops it. A screen asked for while signed out is remembered in a root
 * variable and opened once sign-in completes. GameService_Init must run first, since without gc_
 * the sign-in test is false and requests end early.
 */
#include "online/game_service.h"

#include <bit>

#include "online/game_service_screens.h"
#include "online/transport.h"
#include "root/game_root.h"
#include "runtime/trace.h"

namespace game {

using rt::Value;

namespace {

constexpr const char* kSave1 = "achievement_save1";
constexpr const char* kSave2 = "achievement_save2";
constexpr const char* kReserveCommand = "GameServices_reserveCommand";
constexpr const char* kReserveIndex = "GameServices_reserveUnlockAchivement";
constexpr const char* kInFlight = "GameServices_SendedUnlockAchivement";

// Listener keys, by the functions that listen.
constexpr const char* kOnSignIn = "CompleteSignIn_Callback";
constexpr const char* kOnSignInError = "ErrorSignIn_Callback";
constexpr const char* kOnAchievement = "UnlockAchievement_Complete";
constexpr const char* kOnAchievementError = "UnlockAchievement_Error";

// A pending word as the 32 bits it holds (bit 31 makes the stored number negative).
uint32_t word(rt::Store& store, const char* key) { return store.get(key).to_uint(); }
void set_word(rt::Store& store, const char* key, uint32_t bits) {
  store.set(key, static_cast<int32_t>(bits));
}

}  // namespace

GameServiceGlue::GameServiceGlue(GameRoot& root) : root_(&root) {}

GameServiceGlue::~GameServiceGlue() = default;

// Null when root_ no longer leads to a GameRoot; callers test it because the client's answers
// arrive later, when the root may have gone.
GameRoot* GameServiceGlue::root() const { return dynamic_cast<GameRoot*>(root_.get()); }

const GameServiceSettings& GameServiceGlue::settings() const {
  static const GameServiceSettings placeholders;
  GameRoot* r = root();
  return r ? r->platform().game_service : placeholders;
}

void GameServiceGlue::GameService_Init() {
  GameRoot* r = root();
  if (gc_ || !r) return;
  gc_ = GameServicesClient::create({r->platform().extensions, r->platform().app});
}

bool GameServiceGlue::GameService_IsSignIn() { return gc_ && gc_->authenticated(); }

void GameServiceGlue::GameService_SignIn() {
  if (!gc_ || GameService_IsSignIn()) return;
  gc_->listen(GameClinetEvent::SIGNIN_COMPLETE, kOnSignIn,
              [this](const GameClinetEvent&) { CompleteSignIn_Callback(); });
  gc_->listen(GameClinetEvent::SIGNIN_ERROR, kOnSignInError, [this](const GameClinetEvent& e) {
    rt::trace("game service: sign-in failed, status " + std::to_string(e.errorCode));
    ErrorSignIn_Callback();
  });
  gc_->signin();
}

void GameServiceGlue::stop_listening_to_sign_in() {
  gc_->unlisten(GameClinetEvent::SIGNIN_COMPLETE, kOnSignIn);
  gc_->unlisten(GameClinetEvent::SIGNIN_ERROR, kOnSignInError);
}

void GameServiceGlue::CompleteSignIn_Callback() {
  stop_listening_to_sign_in();
  GameServices_ShowGooglePlayBtn();
  GameRoot* r = root();
  if (!r) return;
  // Forgotten before it runs, so a command it remembers again is kept.
  const int command = r->get(kReserveCommand).to_int();
  r->set(kReserveCommand, Command_GameServices_None);
  if (command == Command_GameServices_ShowAchievement) GameService_ShowAchievement();
  if (command == Command_GameServices_ShowLeaderBoard) GameService_ShowLeaderboard();
}

void GameServiceGlue::ErrorSignIn_Callback() {
  stop_listening_to_sign_in();
  GameRoot* r = root();
  // A failure is shown only when a screen was waiting for the sign-in; a plain sign-in ends with
  // the trace alone.
  if (!r || r->get(kReserveCommand).to_int() == Command_GameServices_None) return;
  show_error_dialog(*r, ErrorMessage_Network);
  r->set(kReserveCommand, Command_GameServices_None);
}

// ---- achievements --------------------------------------------------------------------

int GameServiceGlue::GameServices_GetAchievementIndex(const std::string& id) const {
  const auto& ids = settings().achievementArr;
  const auto& names = achievement_names();
  for (int i = 0; i < kAchievementCount; ++i)
    if (ids[i] == id || id == names[i]) return i;
  return -1;
}

std::string GameServiceGlue::GameServices_GetAchievementCode(int index) const {
  if (index < 0 || index >= kAchievementCount) return "";
  return settings().achievementArr[index];
}

void GameServiceGlue::GameService_UnlockAchievement(const std::string& id) {
  GameRoot* r = root();
  const int index = GameServices_GetAchievementIndex(id);
  if (!r || index < 0) {
    rt::trace("game service: no achievement " + id);
    return;
  }
  // The bit is flushed before the send, so a run that ends in between still has it. Index 35 sets
  // bit 3 of the second word. Marking one the service accepted earlier sets and sends it again.
  rt::Store& iroiro = r->S_iroiro();
  if (index < NumMax_flag)
    set_word(iroiro, kSave1, word(iroiro, kSave1) | (1u << index));
  else
    set_word(iroiro, kSave2, word(iroiro, kSave2) | (1u << (index - NumMax_flag)));
  iroiro.flush();
  GameService_UnlockAchievementDone();
}

void GameServiceGlue::GameService_UnlockAchievementDone() {
  GameRoot* r = root();
  // While one is in flight this returns at once: there is a single variable for its index, and the
  // completion would clear the wrong bit if a second send overwrote it.
  if (!r || !GameService_IsSignIn() || r->get(kInFlight).truthy()) return;
  rt::Store& iroiro = r->S_iroiro();
  const uint32_t first = word(iroiro, kSave1), second = word(iroiro, kSave2);
  if (first == 0 && second == 0) return;
  // The lowest set bit is the index: first = 0x28 has bits 3 and 5, so 3 goes; with first zero and
  // second = 0x4 it is 32 + 2 = 34.
  const int index = first != 0 ? std::countr_zero(first) : NumMax_flag + std::countr_zero(second);
  r->set(kReserveIndex, index);
  r->set(kInFlight, true);
  gc_->listen(GameClinetEvent::ACHIEVEMENTS_COMPLETE, kOnAchievement,
              [this](const GameClinetEvent&) { UnlockAchievement_Complete(); });
  gc_->listen(GameClinetEvent::ACHIEVEMENTS_ERROR, kOnAchievementError,
              [this](const GameClinetEvent&) { UnlockAchievement_Error(); });
  // Index, flag and listeners are all set before the call, so an answer that came within it would
  // still find them.
  gc_->submitAchievement(GameServices_GetAchievementCode(index), 0);
}

void GameServiceGlue::stop_listening_to_achievement() {
  gc_->unlisten(GameClinetEvent::ACHIEVEMENTS_COMPLETE, kOnAchievement);
  gc_->unlisten(GameClinetEvent::ACHIEVEMENTS_ERROR, kOnAchievementError);
}

// Cleared in the store's data only: the next flush takes it to the device, so
// after a restart before then the achievement may be sent again.
void GameServiceGlue::UnlockAchievement_Complete() {
  stop_listening_to_achievement();
  GameRoot* r = root();
  if (!r) return;
  const int index = r->get(kReserveIndex).to_int();
  rt::Store& iroiro = r->S_iroiro();
  // The index comes back from a root variable, so its range is checked before it is used as a
  // shift; outside 0-57 no bit is cleared.
  if (index >= 0 && index < NumMax_flag)
    set_word(iroiro, kSave1, word(iroiro, kSave1) & ~(1u << index));
  else if (index >= NumMax_flag && index < kAchievementCount)
    set_word(iroiro, kSave2, word(iroiro, kSave2) & ~(1u << (index - NumMax_flag)));
  // Lowered before the next call, which returns while it is set. With bits 0 and 2 pending, 0x5
  // becomes 0x4 here and index 2 goes out next.
  r->set(kInFlight, false);
  GameService_UnlockAchievementDone();
}

// Stays pending until the next marking or check-in sends again.
void GameServiceGlue::UnlockAchievement_Error() {
  stop_listening_to_achievement();
  // Sending again here would loop against a service that keeps failing.
  if (GameRoot* r = root()) r->set(kInFlight, false);
}

// ---- the service's screens and the leaderboard -------------------------------------

void GameServiceGlue::GameService_ShowAchievement() {
  GameRoot* r = root();
  if (!gc_ || !r) return;
  if (!GameService_IsSignIn()) {
    // Set before signing in, because the callbacks read it. One variable holds it, so asking for
    // the leaderboard while this waits replaces it.
    r->set(kReserveCommand, Command_GameServices_ShowAchievement);
    return GameService_SignIn();
  }
  gc_->showAchievements();
  show_records(true);
}

void GameServiceGlue::GameService_ShowLeaderboard() {
  GameRoot* r = root();
  if (!gc_ || !r) return;
  if (!GameService_IsSignIn()) {
    r->set(kReserveCommand, Command_GameServices_ShowLeaderBoard);
    return GameService_SignIn();
  }
  gc_->showLeaderboards(settings().leaderboard_total_score);
  show_records(false);
}

// The desktop's service has no screens of its own: ours shows its records.
void GameServiceGlue::show_records(bool achievements) {
  GameRoot* r = root();
  if (!r || r->platform().game_service_records.empty()) return;
  open_service_board(
      *r, achievements ? ServiceBoard::Kind::kAchievements : ServiceBoard::Kind::kLeaderboard);
}

void GameServiceGlue::GameService_SendLeaderboardScore(int64_t score) {
  // A score is not kept for later: signed out, it is dropped here, unlike an achievement. As a
  // double it is exact up to 2^53.
  if (!GameService_IsSignIn()) return;
  gc_->submitLeaderboard(settings().leaderboard_total_score, static_cast<double>(score));
}

void GameServiceGlue::GameServices_ShowGooglePlayBtn() {
  GameRoot* r = root();
  if (!r) return;
  rt::Handle button = r->child("GooglePlay_btn");
  if (!button) return;
  button.goto_and_stop(GameService_IsSignIn() ? "off" : "on");
}

}  // namespace game
