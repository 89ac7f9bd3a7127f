#pragma once
// The first implementation of the online seam: server requests fail as an
// I/O failure would (on the next tick, the reply handler never runs) and
// platform service calls are recorded and do nothing else.

#include <deque>
#include <string>
#include <vector>

#include "online/online.h"

namespace game {

inline constexpr const char* kErrorMessageNetwork =
    "通信に失敗しました。お手数ですが、\n電波のよい環境で再度お試しください。";

class StandInOnline : public Online {
 public:
  void attach(GameRoot& root) override;
  void ReqSignUp(ReplyHandler on_reply, bool error_dialog,
                 std::function<void()> settled) override;
  bool ResultCodeCheck(const rt::Value& reply, bool error_dialog) override;
  bool ReqUploadOrder(ReplyHandler on_reply) override;
  void GameService_UnlockAchievement(const std::string& id) override;
  void GameService_SendLeaderboardScore(int64_t score) override;
  void GameService_ShowLeaderboard() override;
  void GameService_ShowAchievement() override;
  void GameServices_ShowGooglePlayBtn() override;
  void SNS_SendTwitter(const std::string& text) override;
  void Wendaro_ShowBanner() override;

  // Every call, in order: "ReqSignUp", "GameService_UnlockAchievement achievement_...", ...
  std::vector<std::string> calls;

 private:
  struct Failure {
    bool shows_network_message;
    std::function<void()> settled;
  };
  void fail_pending();
  void show_error(const std::string& message);

  std::deque<Failure> pending_;
  bool pumping_ = false;
};

}  // namespace game
