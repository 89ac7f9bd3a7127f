/*
 * Carries the game's sign-in, achievement and leaderboard requests to a shared
 * GooglePlayGameServices wrapper and republishes the wrapper's status events under the client's
 * own type strings. The requests return nothing: an outcome comes back through on_wrapper_event,
 * which looks the code up in a fixed table and dispatches the result. Listeners are registered at
 * construction and removed at destruction, both under a key made from the client's address.
 */
#include "online/gaming_client.h"

#include <map>

#include "runtime/trace.h"

namespace game {

namespace {

using W = GooglePlayGameServices;
using C = GameClinetEvent;

struct Translation {
  const char* type;
  bool error;  // carries the status code
};

// Has a row for each code that status_codes() lists; a code added there needs one here too, or
// on_wrapper_event drops it.
const std::map<std::string, Translation>& translations() {
  static const std::map<std::string, Translation> t = {
      {W::ON_SIGN_IN_SUCCESS, {C::SIGNIN_COMPLETE, false}},
      {W::ON_SIGN_IN_FAIL, {C::SIGNIN_ERROR, true}},
      {W::ON_SIGN_OUT_SUCCESS, {C::SIGNOUT_COMPLETE, false}},
      {W::ON_SIGN_OUT_FAIL, {C::SIGNOUT_ERROR, true}},
      {W::ON_ACHIEVEMENT_SUCCESS, {C::ACHIEVEMENTS_COMPLETE, false}},
      {W::ON_ACHIEVEMENT_FAIL, {C::ACHIEVEMENTS_ERROR, true}},
      {W::ON_LEADERBOARD_SUCCESS, {C::LEADERBOARD_COMPLETE, false}},
      {W::ON_LEADERBOARD_FAIL, {C::LEADERBOARD_ERROR, true}},
  };
  return t;
}

// The wrapper is shared; each client listens under a key of its own.
std::string listener_key(const void* client) {
  return "GameServicesClient@" + std::to_string(reinterpret_cast<uintptr_t>(client));
}

}  // namespace

std::unique_ptr<GameServicesClient> GameServicesClient::create(const NativeDevice& device) {
  Made<W> wrapper = W::getInstance(device);
  if (!wrapper) {
    rt::trace("game service: no client (" + wrapper.error + ")");
    return nullptr;
  }
  return std::unique_ptr<GameServicesClient>(
      new GameServicesClient(device, std::move(wrapper.instance)));
}

GameServicesClient::GameServicesClient(NativeDevice device, std::shared_ptr<W> wrapper)
    : device_(device), wrapper_(std::move(wrapper)) {
  // The lambda holds a bare this and the wrapper can outlive the client, so the destructor must
  // unlisten the same codes under the same key.
  for (const std::string& code : W::status_codes())
    wrapper_->listen(code, listener_key(this),
                     [this](const GooglePlayGameServicesEvent& e) { on_wrapper_event(e); });
}

GameServicesClient::~GameServicesClient() {
  for (const std::string& code : W::status_codes()) wrapper_->unlisten(code, listener_key(this));
}

bool GameServicesClient::authenticated() { return wrapper_->authenticated(); }

void GameServicesClient::signin() {
  if (W::isSupported(device_)) wrapper_->signIn();
}

void GameServicesClient::signout() {
  if (W::isSupported(device_)) wrapper_->signOut();
}

void GameServicesClient::showAchievements() { wrapper_->showStandardAchievements(); }

void GameServicesClient::showLeaderboards(const std::string& category) {
  wrapper_->showStandardLeaderboards(category);
}

void GameServicesClient::submitAchievement(const std::string& id, int32_t value) {
  wrapper_->reportAchievement(id, value);
}

void GameServicesClient::submitLeaderboard(const std::string& id, double score) {
  wrapper_->reportLeaderboard(id, score);
}

void GameServicesClient::on_wrapper_event(const GooglePlayGameServicesEvent& e) {
  auto t = translations().find(e.type);
  if (t == translations().end()) return;
  // ON_SIGN_IN_FAIL with status code -12 becomes signInError with errorCode -12; a success type
  // reports 0 whatever the wrapper sent.
  dispatch({t->second.type, t->second.error ? e.statusCode : 0});
}

}  // namespace game
