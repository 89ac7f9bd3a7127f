#pragma once
// Sign-up and check-in: the first request without a user id registers the
// player ("signup"), later ones only check in ("status_check"). The user id is
// the key s_usrId of the store "iroiro"; the title shows it grouped by three.

#include <functional>
#include <optional>
#include <string>

#include "online/transport.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

// No user id: unset, null, "" or loosely equal to "0" (the default 0 included).
bool HasUserId(GameRoot& root);

// A user id as a reply may carry it: 1 to 20 ASCII digits, not all zeros, as a
// number or a text; the value as it came. None for anything else.
std::optional<rt::Value> ValidUserId(const rt::Value& usr_id);

// The stored id as the server wrote it: a whole number in digits, a text as it is.
std::string UserIdText(const rt::Value& id);

// Sends "signup" with the icon when there is no user id, otherwise
// "status_check" with the stored id and without the icon.
void ReqSignUp(Transport& transport, Online::ReplyHandler on_reply, bool error_dialog,
               std::function<void()> settled);

// What a sign-up reply came to, for the handlers of the title and the
// transfer-in form.
enum class SignUpReply {
  kFailed,      // a failing check, or a success without a usable usrId
  kStored,      // the reply's id is stored now
  kAlreadyHad,  // an id was stored already (a check-in's reply came first)
};
// Checks the reply and, while there is no user id, stores the reply's usrId.
// With error_dialog a success without a usable usrId shows the network message.
SignUpReply TakeSignUpReply(GameRoot& root, const rt::Value& reply, bool error_dialog);

// The check-in's own reply handler.
void ResSignUp(GameRoot& root, const rt::Value& reply);

// Writes "ID: 123 456 789" into the title's g_id_txt, while an id is stored.
void SetUsrId_Title(GameRoot& root);

}  // namespace game
