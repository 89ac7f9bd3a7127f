/*
 * Plays the online side without a server. Requests are noted in calls and queued in pending_, and
 * the network pump added by attach fails the whole queue on its next run. Platform calls are noted
 * and go no further, which lets a caller read back what the game asked for and in what order.
 */
#include "online/stand_in_online.h"

#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace game {

// Attaching again changes the root but must not add a second pump. The pump holds this, so the
// object has to outlive the pump's use.
void StandInOnline::attach(GameRoot& root) {
  Online::attach(root);
  if (pumping_) return;
  pumping_ = true;
  root.stage_ref().add_network_pump([this] { fail_pending(); });
}

// The reply handler is dropped, as no reply will come; settled is kept, so the caller still learns
// that the request has ended.
void StandInOnline::ReqSignUp(ReplyHandler, bool error_dialog, std::function<void()> settled) {
  calls.push_back("ReqSignUp");
  pending_.push_back({error_dialog, std::move(settled)});
}

bool StandInOnline::ResultCodeCheck(const rt::Value& reply, bool) {
  return reply.get("result_code") == rt::Value(1);
}

// False means that nothing was recorded or queued: there is no root, no user id or no order to
// send.
bool StandInOnline::ReqUploadOrder(ReplyHandler) {
  if (!root_) return false;
  rt::Value id = root_->S_iroiro().get("s_usrId");
  auto orders = root_->S_iroiro().get("s_order").as_list();
  if (GameRoot::missing(id) || id == rt::Value("0") || !orders || orders->empty()) return false;
  calls.push_back("ReqUploadOrder");
  // An upload fails quietly, with no message and nobody to notify.
  pending_.push_back({false, nullptr});
  return true;
}

void StandInOnline::GameService_UnlockAchievement(const std::string& id) {
  calls.push_back("GameService_UnlockAchievement " + id);
}

void StandInOnline::GameService_SendLeaderboardScore(int64_t score) {
  calls.push_back("GameService_SendLeaderboardScore " + std::to_string(score));
}

void StandInOnline::GameService_ShowLeaderboard() {
  calls.push_back("GameService_ShowLeaderboard");
}

void StandInOnline::GameService_ShowAchievement() {
  calls.push_back("GameService_ShowAchievement");
}

void StandInOnline::GameServices_ShowGooglePlayBtn() {
  calls.push_back("GameServices_ShowGooglePlayBtn");
}

void StandInOnline::SNS_SendTwitter(const std::string& text) {
  calls.push_back("SNS_SendTwitter " + text);
}

void StandInOnline::Wendaro_ShowBanner() { calls.push_back("Wendaro_ShowBanner"); }

// The requests sent last tick end now, as an I/O failure.
void StandInOnline::fail_pending() {
  // The queue is emptied first because a settled callback may send a new request. That one lands
  // in pending_ and fails on the next run, instead of changing the deque while the loop walks it.
  std::deque<Failure> failing;
  failing.swap(pending_);
  for (Failure& f : failing) {
    rt::trace("game server: request failed (no server connection)");
    if (f.shows_network_message) show_error(kErrorMessageNetwork);
    if (f.settled) f.settled();
  }
}

void StandInOnline::show_error(const std::string& message) {
  if (!root_) return;
  auto dialog = root_->child("error_dialog");
  if (auto* text = dialog.child("error_txt").as<rt::TextField>()) text->set_text(message);
  dialog.goto_and_stop("on");
}

}  // namespace game
