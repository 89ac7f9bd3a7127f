#pragma once
// The online seam on the real game server: sign-up and check-in, the reply
// check, the order upload and the packed save data over the transport; and
// the platform's services (game service, sharing, banner) over the device's
// native extensions.

#include <string>
#include <vector>

#include "online/device_services.h"
#include "online/online.h"
#include "online/order_upload.h"
#include "online/restore.h"
#include "online/stand_in_online.h"
#include "online/transport.h"
#include "runtime/http.h"

namespace game {

class ServerOnline : public Online {
 public:
  explicit ServerOnline(rt::Http& http, ServerSettings settings = {});

  void attach(GameRoot& root) override;

  void ReqSignUp(ReplyHandler on_reply, bool error_dialog, std::function<void()> settled) override;
  // `reply` is the reply object a handler gets (unset for an empty reply).
  bool ResultCodeCheck(const rt::Value& reply, bool error_dialog) override;
  // An empty handler means the end-of-deal handler ResUploadOrder; a caller's
  // own handler that must remove the sent keys uses UploadOrders.
  bool ReqUploadOrder(ReplyHandler on_reply) override;
  bool UploadOrders(OrderReplyHandler on_reply, std::function<void()> settled = {}) override;
  // False, sending nothing, without a user id; the handler gets
  // relation_code and relation_pass.
  bool ReqUploadGameData(ReplyHandler on_reply, std::function<void()> settled = {}) override;
  bool StartDownLoad(std::function<void()> done, const std::string& code,
                     const std::string& pass) override;
  bool DownloadRequestOut() const override;

  void GameService_UnlockAchievement(const std::string& id) override;
  void GameService_UnlockAchievementDone() override;
  void GameService_SignIn() override;
  bool GameService_IsSignIn() override;
  void GameService_SendLeaderboardScore(int64_t score) override;
  void GameService_ShowLeaderboard() override;
  void GameService_ShowAchievement() override;
  void GameServices_ShowGooglePlayBtn() override;
  void SNS_SendTwitter(const std::string& text) override;
  void Wendaro_ShowBanner() override;

  Transport& transport() { return transport_; }
  // The platform calls, in order, as StandInOnline records them.
  const std::vector<std::string>& service_calls() const { return services_.calls; }
  DeviceServices& devices() { return devices_; }

 private:
  Transport transport_;
  Restore restore_{transport_};
  StandInOnline services_;  // never attached: only its recording calls are used
  DeviceServices devices_;
};

}  // namespace game
