#pragma once
// The game's side of the platform game service: an interface the achievement
// and leaderboard glue talks to, and its implementation over the extension
// wrapper, which turns the wrapper's status events into the client's own.

#include <cstdint>
#include <memory>
#include <string>

#include "online/event_source.h"
#include "online/native_wrappers.h"

namespace game {

struct GameClinetEvent {
  static constexpr const char* SIGNIN_ERROR = "signInError";
  static constexpr const char* SIGNIN_COMPLETE = "signInComplete";
  static constexpr const char* SIGNOUT_ERROR = "signOutError";
  static constexpr const char* SIGNOUT_COMPLETE = "signOutComplete";
  static constexpr const char* ACHIEVEMENTS_ERROR = "achievementsError";
  static constexpr const char* ACHIEVEMENTS_COMPLETE = "achievementsComplete";
  static constexpr const char* LEADERBOARD_ERROR = "leaderboardError";
  static constexpr const char* LEADERBOARD_COMPLETE = "leaderboardComplete";

  std::string type;
  int32_t errorCode = 0;  // on the error types: the native status code
};

class IGamingClient : public EventSource<GameClinetEvent> {
 public:
  virtual bool authenticated() = 0;
  virtual void signin() = 0;
  virtual void signout() = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards(const std::string& category) = 0;
  virtual void submitAchievement(const std::string& id, int32_t value) = 0;
  virtual void submitLeaderboard(const std::string& id, double score) = 0;
};

class GameServicesClient final : public IGamingClient {
 public:
  // Over the device's one wrapper instance; none when the extension is missing.
  static std::unique_ptr<GameServicesClient> create(const NativeDevice& device);
  ~GameServicesClient() override;

  bool authenticated() override;
  void signin() override;
  void signout() override;
  void showAchievements() override;
  void showLeaderboards(const std::string& category) override;
  void submitAchievement(const std::string& id, int32_t value) override;
  void submitLeaderboard(const std::string& id, double score) override;

 private:
  GameServicesClient(NativeDevice device, std::shared_ptr<GooglePlayGameServices> wrapper);
  void on_wrapper_event(const GooglePlayGameServicesEvent& e);

  NativeDevice device_;
  std::shared_ptr<GooglePlayGameServices> wrapper_;
};

}  // namespace game
