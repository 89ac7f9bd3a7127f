/*
 * Gives the device its user id and keeps it in the store under s_usrId. ReqSignUp chooses between
 * registering and checking in by whether an id is stored. The reply's handler then calls
 * TakeSignUpReply, which checks the reply and stores a valid id while none is there, and
 * SetUsrId_Title shows the result. Ids are validated on the way in and written as plain digits on
 * the way out.
 */
#include "online/signup.h"

#include <cmath>

#include "root/game_root.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace game {

namespace {
constexpr size_t kMostUserIdDigits = 20;
}  // namespace

bool HasUserId(GameRoot& root) {
  const rt::Value id = root.S_iroiro().get("s_usrId");
  return !GameRoot::missing(id) && id != rt::Value("0");
}

// Numbers and texts are both brought to a string of digits and share the checks below. The number
// 12345 and the text "0012" pass; 1.5, -3, "12a" and "000" do not.
std::optional<rt::Value> ValidUserId(const rt::Value& usr_id) {
  std::string digits;
  if (const std::string* text = usr_id.text()) {
    digits = *text;
  } else if (usr_id.is_number()) {
    // Past 2^53 a number is no longer the id the server wrote.
    const double d = usr_id.to_number();
    // The range is tested before the cast below, because converting a double that does not fit
    // int64_t is undefined.
    if (!std::isfinite(d) || d < 0 || std::trunc(d) != d || d > 9007199254740992.0)
      return std::nullopt;
    digits = std::to_string(static_cast<int64_t>(d));
  } else {
    return std::nullopt;
  }
  if (digits.empty() || digits.size() > kMostUserIdDigits) return std::nullopt;
  // An id of zero would be stored and then still count as no id in HasUserId.
  bool all_zero = true;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    all_zero = all_zero && c == '0';
  }
  if (all_zero) return std::nullopt;
  return usr_id;
}

std::string UserIdText(const rt::Value& id) {
  const double d = id.to_number();
  if (id.is_number() && std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.3e18)
    return std::to_string(static_cast<int64_t>(d));
  return id.to_text();
}

void ReqSignUp(Transport& transport, Online::ReplyHandler on_reply, bool error_dialog,
               std::function<void()> settled) {
  GameRoot* root = transport.root();
  rt::Http::Form form = transport.base_form();
  // A missing root is treated like a missing id and leads to the sign-up request.
  if (!root || !HasUserId(*root)) {
    transport.RequestUrl(transport.MakeGameServerURL(Protocol_SignIn_First), std::move(form),
                         std::move(on_reply), error_dialog, true, std::move(settled));
    return;
  }
  // A check-in runs in the background: it asks for neither message nor icon, whatever error_dialog
  // says.
  form.emplace_back("usrId", UserIdText(root->S_iroiro().get("s_usrId")));
  transport.RequestUrl(transport.MakeGameServerURL(Protocol_SignIn), std::move(form),
                       std::move(on_reply), false, false, std::move(settled));
}

SignUpReply TakeSignUpReply(GameRoot& root, const rt::Value& reply, bool error_dialog) {
  if (!root.platform().online.ResultCodeCheck(reply, error_dialog)) return SignUpReply::kFailed;
  // The stored id wins over the reply's, so when two requests overlap the later reply cannot
  // replace the player's id.
  if (HasUserId(root)) return SignUpReply::kAlreadyHad;
  std::optional<rt::Value> id = ValidUserId(reply.get("usrId"));
  if (!id) {
    rt::trace("game server: sign-up reply without a usable usrId");
    if (error_dialog) show_error_dialog(root, ErrorMessage_Network);
    return SignUpReply::kFailed;
  }
  root.store_user_id(*id);
  return SignUpReply::kStored;
}

// An ordinary check-in ends as kAlreadyHad and counts as a success here. After a failure the title
// still shows a stored id, but the banner and the achievement call are left out.
void ResSignUp(GameRoot& root, const rt::Value& reply) {
  if (TakeSignUpReply(root, reply, false) == SignUpReply::kFailed) return SetUsrId_Title(root);
  root.platform().online.Wendaro_ShowBanner();
  root.platform().online.GameService_UnlockAchievementDone();
  SetUsrId_Title(root);
}

void SetUsrId_Title(GameRoot& root) {
  auto* field = dynamic_cast<rt::TextField*>(root.get("g_id_txt").clip());
  if (!field || !HasUserId(root)) return;
  const std::string id = UserIdText(root.S_iroiro().get("s_usrId"));
  // The test on from matters because substr throws when it starts past the end. "12345" gives the
  // groups "123", "45" and "", and characters after the ninth are not shown.
  auto group = [&id](size_t from) { return from < id.size() ? id.substr(from, 3) : ""; };
  field->set_text("ID: " + group(0) + " " + group(3) + " " + group(6));
}

}  // namespace game
