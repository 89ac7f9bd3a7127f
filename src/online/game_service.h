#pragma once
// Achievements and the total-score leaderboard of the platform game service.
// An achievement earned in play is first a bit in two pending words of the
// store "iroiro" (achievement_save1 for indices 0-31, achievement_save2 for
// 32-57), so nothing is lost while the player is signed out or offline; the
// pending ones are then sent one at a time, lowest first, while signed in, and
// a bit is cleared only when the service has accepted it.

#include <cstdint>
#include <memory>
#include <string>

#include "online/game_service_settings.h"
#include "online/gaming_client.h"
#include "runtime/clip_ref.h"

namespace game {

class GameRoot;

inline constexpr int Command_GameServices_None = 0;
inline constexpr int Command_GameServices_ShowAchievement = 1;
inline constexpr int Command_GameServices_ShowLeaderBoard = 2;
inline constexpr int NumMax_flag = 32;

// The root's game-service functions. Its state lives in the root's variables
// GameServices_reserveCommand, GameServices_reserveUnlockAchivement and
// GameServices_SendedUnlockAchivement, which the root sets on its frame 1.
class GameServiceGlue {
 public:
  explicit GameServiceGlue(GameRoot& root);
  ~GameServiceGlue();
  GameServiceGlue(const GameServiceGlue&) = delete;
  GameServiceGlue& operator=(const GameServiceGlue&) = delete;

  // Makes the client once; without the extension there is none and the rest do nothing.
  void GameService_Init();
  bool GameService_IsSignIn();
  void GameService_SignIn();
  // By the achievement's name or its service id: marks it pending and sends.
  void GameService_UnlockAchievement(const std::string& id);
  // Sends the lowest pending achievement when signed in and none is in flight.
  void GameService_UnlockAchievementDone();
  void GameService_ShowAchievement();
  void GameService_ShowLeaderboard();
  void GameService_SendLeaderboardScore(int64_t score);
  void GameServices_ShowGooglePlayBtn();
  // The first index whose id (or name) is equal, or -1.
  int GameServices_GetAchievementIndex(const std::string& id) const;
  // The id, or the empty text outside 0-57.
  std::string GameServices_GetAchievementCode(int index) const;

  IGamingClient* gc() const { return gc_.get(); }

 private:
  GameRoot* root() const;
  const GameServiceSettings& settings() const;
  void CompleteSignIn_Callback();
  void ErrorSignIn_Callback();
  void UnlockAchievement_Complete();
  void UnlockAchievement_Error();
  void stop_listening_to_sign_in();
  void stop_listening_to_achievement();
  void show_records(bool achievements);

  rt::ClipRef root_;
  std::unique_ptr<IGamingClient> gc_;
};

}  // namespace game
