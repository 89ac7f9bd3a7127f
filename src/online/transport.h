#pragma once
// The game-server transport: the address of a protocol, one form POST per
// request, the communicating icon while it is out, the reply wrapped as
// "[" + body + "]" and read as JSON, and the check of its result code with the
// maintenance flag. Reply handlers get the reply object: the first element of
// that list, unset when the list is empty (an empty or unreadable body).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/online.h"
#include "online/stand_in_online.h"
#include "runtime/clip_ref.h"
#include "runtime/http.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

inline constexpr const char* ApiName = "quorrel";
inline constexpr const char* Protocol_SignIn_First = "signup";
inline constexpr const char* Protocol_SignIn = "status_check";
inline constexpr const char* Protocol_UploadGameData = "upload_gamedata";
inline constexpr const char* Protocol_DownloadGameData = "download_gamedata";
inline constexpr const char* Protocol_UploadOrder = "upload_order";
inline constexpr const char* Protocol_DownloadOrder = "download_order";
inline constexpr const char* Protocol_GetOrderCount = "get_ordercount";
inline constexpr const char* Protocol_DlComplete = "dlcomplete";

inline constexpr int ConnectType_Develop = 0;
inline constexpr int ConnectType_Staging = 1;
inline constexpr int ConnectType_Real = 2;

inline constexpr int Num_tsuushin_chu_ShowFrame = 4;
inline constexpr const char* ErrorMessage_Network = kErrorMessageNetwork;

inline constexpr std::string_view kToolPath = "/quorrel/tool/";

// Where the game server is. The hosts are placeholders until the service has
// real ones; `--server` points the game anywhere in their place.
struct ServerSettings {
  int ConnectServer = ConnectType_Real;
  std::string develop_host_prefix = "dev.";
  std::string staging_host_prefix = "stg.";
  std::string Url_GameServer_Debug = "test.quorrel.example.invalid/quorrel/tool/";
  std::string Url_GameServer_Real = "game.quorrel.example.invalid/quorrel/tool/";
};

// The address of a protocol. A non-empty server_url (scheme://host:port) takes
// the place of the connection kind's scheme and host; plain HTTP to a host
// other than loopback is refused for the production kind. Empty when there is
// no address (an unknown kind, a refused or malformed server_url).
std::string MakeGameServerURL(const ServerSettings& settings, const std::string& server_url,
                              const std::string& protocol);

// A reply field as an integer in [min, max]: a JSON number that is whole, or a
// text of an optional '-' and decimal digits only. None for anything else.
std::optional<int64_t> reply_integer(const rt::Value& v, int64_t min, int64_t max);

// The first element of a reply list, unset when it has none.
rt::Value first_reply(const rt::Value& list);

// Puts the root's error dialog on "on" with a message; nothing when it has none.
void show_error_dialog(GameRoot& root, const std::string& message);

class Transport {
 public:
  using ReplyHandler = Online::ReplyHandler;

  Transport(rt::Http& http, ServerSettings settings);
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  void attach(GameRoot& root);
  // The root while it is alive, or nullptr.
  GameRoot* root() const;
  rt::Http& http() { return http_; }

  std::string MakeGameServerURL(const std::string& protocol) const;
  // `api` and `version`, which every request carries.
  rt::Http::Form base_form() const;

  // Sends one POST. An I/O failure ends in RecvIoError with this request's own
  // network_message choice and the handler does not run; a reply, whatever its
  // status, goes through RecvJson to the handler. `settled` runs first either way.
  void RequestUrl(const std::string& url, rt::Http::Form form, ReplyHandler on_reply,
                  bool network_message, bool show_icon = true, std::function<void()> settled = {});

  rt::Value RecvJson(const rt::HttpResult& result);
  bool ResultCodeCheck(const rt::Value& reply, bool error_dialog);
  void RecvIoError(const rt::HttpResult& result, bool network_message);
  void Show_tsuushin_chu(bool show);

  // Flag_Maintenance: the root's variable while a root is attached.
  bool maintenance() const;

 private:
  void set_maintenance(bool on);

  rt::Http& http_;
  ServerSettings settings_;
  rt::ClipRef root_;
  bool maintenance_ = false;
  // Completions that arrive after the transport is gone do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
