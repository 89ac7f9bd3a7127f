/*
 * Puts the game's online seam on the real server by forwarding each call to the part that does the
 * work. Requests go through one shared transport, which the restore chain also uses, so attach has
 * to hand over the root before an upload can read the stores. Most platform calls take two steps,
 * first into a recorder and then to the device's service if there is one. The calls that unlock
 * finished achievements, sign in or ask about the sign-in skip the recorder.
 */
#include "online/server_client.h"

#include "online/packed_data.h"
#include "online/signup.h"
#include "root/game_root.h"

namespace game {

// restore_ takes a reference to transport_ in its default initializer, so transport_ must stay
// declared before it.
ServerOnline::ServerOnline(rt::Http& http, ServerSettings settings)
    : transport_(http, std::move(settings)) {}

// services_ is left out on purpose: attaching it would register its own network pump, while its
// recording calls need no root.
void ServerOnline::attach(GameRoot& root) {
  Online::attach(root);
  transport_.attach(root);
  devices_.attach(root);
}

void ServerOnline::ReqSignUp(ReplyHandler on_reply, bool error_dialog,
                             std::function<void()> settled) {
  // The game:: qualifier reaches the free function; without it the name would find this method.
  game::ReqSignUp(transport_, std::move(on_reply), error_dialog, std::move(settled));
}

bool ServerOnline::ResultCodeCheck(const rt::Value& reply, bool error_dialog) {
  return transport_.ResultCodeCheck(reply, error_dialog);
}

// With three batches waiting, the first and second replies each start the next upload and the
// third ends the chain, since nothing is waiting then. A reply that ResUploadOrder turns down ends
// it early.
bool ServerOnline::ReqUploadOrder(ReplyHandler on_reply) {
  if (!on_reply) {
    // Orders beyond what one upload carries go up at once, one batch after the other.
    return UploadOrders([this](const rt::Value& reply, const OrderBatch& sent) {
      // The root is looked up when the reply comes, as it may no longer be there.
      GameRoot* root = transport_.root();
      if (root && ResUploadOrder(*root, reply, sent) && sent.more_waiting) ReqUploadOrder(nullptr);
    });
  }
  // A caller's own handler sees the reply but not which orders were sent, and no further batch
  // follows by itself.
  return UploadOrders([on_reply = std::move(on_reply)](const rt::Value& reply, const OrderBatch&) {
    on_reply(reply);
  });
}

bool ServerOnline::UploadOrders(OrderReplyHandler on_reply, std::function<void()> settled) {
  return game::ReqUploadOrder(transport_, std::move(on_reply), std::move(settled));
}

// On false neither callback runs, so the caller must not wait for settled.
bool ServerOnline::ReqUploadGameData(ReplyHandler on_reply, std::function<void()> settled) {
  GameRoot* root = transport_.root();
  if (!root || !HasUserId(*root)) return false;
  rt::Http::Form form = transport_.base_form();
  form.emplace_back("usrId", UserIdText(root->S_iroiro().get("s_usrId")));
  for (auto& field : PackSaveData(root->S_iroiro(), root->S_medal()))
    form.push_back(std::move(field));
  // The two flags ask for the network message on a failure and for the icon while the request is
  // out.
  transport_.RequestUrl(transport_.MakeGameServerURL(Protocol_UploadGameData), std::move(form),
                        std::move(on_reply), true, true, std::move(settled));
  return true;
}

bool ServerOnline::StartDownLoad(std::function<void()> done, const std::string& code,
                                 const std::string& pass) {
  return restore_.StartDownLoad(std::move(done), code, pass);
}

bool ServerOnline::DownloadRequestOut() const { return restore_.request_out(); }

// Each platform call is recorded, then goes to the device's service.
void ServerOnline::GameService_UnlockAchievement(const std::string& id) {
  services_.GameService_UnlockAchievement(id);
  if (auto* gs = devices_.game_service()) gs->GameService_UnlockAchievement(id);
}

void ServerOnline::GameService_UnlockAchievementDone() {
  if (auto* gs = devices_.game_service()) gs->GameService_UnlockAchievementDone();
}

void ServerOnline::GameService_SignIn() {
  if (auto* gs = devices_.game_service()) gs->GameService_SignIn();
}

// A device without a game service answers false, the same as a player who is not signed in.
bool ServerOnline::GameService_IsSignIn() {
  auto* gs = devices_.game_service();
  return gs && gs->GameService_IsSignIn();
}

void ServerOnline::GameService_SendLeaderboardScore(int64_t score) {
  services_.GameService_SendLeaderboardScore(score);
  if (auto* gs = devices_.game_service()) gs->GameService_SendLeaderboardScore(score);
}

void ServerOnline::GameService_ShowLeaderboard() {
  services_.GameService_ShowLeaderboard();
  if (auto* gs = devices_.game_service()) gs->GameService_ShowLeaderboard();
}

void ServerOnline::GameService_ShowAchievement() {
  services_.GameService_ShowAchievement();
  if (auto* gs = devices_.game_service()) gs->GameService_ShowAchievement();
}

void ServerOnline::GameServices_ShowGooglePlayBtn() {
  services_.GameServices_ShowGooglePlayBtn();
  if (auto* gs = devices_.game_service()) gs->GameServices_ShowGooglePlayBtn();
}

void ServerOnline::SNS_SendTwitter(const std::string& text) {
  services_.SNS_SendTwitter(text);
  if (auto* sharing = devices_.sharing()) sharing->SNS_SendTwitter(text);
}

void ServerOnline::Wendaro_ShowBanner() {
  services_.Wendaro_ShowBanner();
  if (auto* banner = devices_.banner()) banner->Wendaro_ShowBanner();
}

}  // namespace game
