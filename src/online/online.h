#pragma once
// The one seam through which the game's screens reach the game server and the
// platform's services. Server calls name the root function that takes their
// reply; an I/O failure is handled by the transport and the handler does not run.

#include <functional>
#include <string>

#include "runtime/value.h"

namespace game {

class GameRoot;
struct OrderBatch;  // online/order_upload.h
using OrderReplyHandler = std::function<void(const rt::Value& reply, const OrderBatch& sent)>;

class Online {
 public:
  using ReplyHandler = std::function<void(const rt::Value& reply)>;
  virtual ~Online() = default;

  // Called once by the root on its frame 1.
  virtual void attach(GameRoot& root) { root_ = &root; }

  // Sign-up or check-in; error_dialog lets an I/O failure show the network message.
  // settled runs once the request is over, whatever its outcome.
  virtual void ReqSignUp(ReplyHandler on_reply, bool error_dialog = false,
                         std::function<void()> settled = {}) = 0;
  // Checks a reply's result code; a failure shows the server's message when asked.
  virtual bool ResultCodeCheck(const rt::Value& reply, bool error_dialog) = 0;
  // Sends the stored new orders; false when nothing was sent.
  virtual bool ReqUploadOrder(ReplyHandler on_reply) = 0;

  // The transfer code's uploads: the new orders (the handler gets the keys they
  // carried), then the packed save data. False when nothing was sent; settled
  // runs once the request is over, whatever its outcome. A seam without a game
  // server sends nothing.
  virtual bool UploadOrders(OrderReplyHandler, std::function<void()> = {}) { return false; }
  virtual bool ReqUploadGameData(ReplyHandler, std::function<void()> = {}) { return false; }
  // The restore of a transfer code; done runs once it has finished. False when
  // it started nothing (a request of the restore is out, a malformed code).
  virtual bool StartDownLoad(std::function<void()>, const std::string&, const std::string&) {
    return false;
  }
  virtual bool DownloadRequestOut() const { return false; }

  virtual void GameService_UnlockAchievement(const std::string& id) = 0;
  // Sends the next waiting achievement, when signed in and none is out.
  virtual void GameService_UnlockAchievementDone() {}
  // The game-service button's sign-in; nothing when signed in already.
  virtual void GameService_SignIn() {}
  virtual bool GameService_IsSignIn() { return false; }
  virtual void GameService_SendLeaderboardScore(int64_t score) = 0;
  // The service's own leaderboard and achievement screens, from the "other" menu;
  // a seam without a game service shows nothing.
  virtual void GameService_ShowLeaderboard() {}
  virtual void GameService_ShowAchievement() {}
  virtual void GameServices_ShowGooglePlayBtn() = 0;
  virtual void SNS_SendTwitter(const std::string& text) = 0;
  virtual void Wendaro_ShowBanner() = 0;

 protected:
  GameRoot* root_ = nullptr;
};

}  // namespace game
