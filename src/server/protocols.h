#pragma once
// The protocols of the game server, one handler each, apart from HTTP so they
// can be driven directly. Every reply is one JSON object with result_code (1 for
// success) and message (shown to the player on failure); a handler never throws.

#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "server/credentials.h"
#include "server/db.h"
#include "server/form.h"

namespace server {

namespace result {
constexpr int kOk = 1;
constexpr int kUnknownUser = 2;
constexpr int kWrongTransfer = 3;  // no such code, wrong password, or already used
constexpr int kServerFailed = 98;
constexpr int kUnreadable = 99;  // the request itself is wrong
}  // namespace result

constexpr std::string_view kApiName = "quorrel";
constexpr std::int64_t kOrdersPerPage = 1000;
constexpr std::size_t kMostOrdersPerUpload = 100000;

struct ProtocolOptions {
  HashCost hash_cost = HashCost::interactive();
  // One line per request and per failure; never a code or a password.
  std::function<void(std::string_view)> log;
};

class Protocols {
 public:
  Protocols(std::unique_ptr<GameDb> db, ProtocolOptions options);

  static bool known(std::string_view protocol);
  // Safe from several threads at once.
  nlohmann::json handle(std::string_view protocol, const Form& form);

  static nlohmann::json failure(int code, std::string_view message);
  static nlohmann::json unreadable(std::string_view field);
  static nlohmann::json server_failed();

 private:
  nlohmann::json signup();
  nlohmann::json status_check(const Form& form);
  nlohmann::json upload_order(const Form& form);
  nlohmann::json upload_gamedata(const Form& form);
  nlohmann::json download_gamedata(const Form& form);
  nlohmann::json get_ordercount(const Form& form);
  nlohmann::json download_order(const Form& form);
  nlohmann::json dlcomplete(const Form& form);

  // The open transfer the form's code and password name, or the failing reply.
  // A completed transfer opens only for the player who completed it, when given.
  std::variant<std::int64_t, nlohmann::json> open_transfer(
      const Form& form, const std::int64_t* completed_by = nullptr);
  // The player the form's usrId names, or the failing reply.
  std::variant<std::int64_t, nlohmann::json> player_of(const Form& form);
  nlohmann::json db_failed(std::string_view what);
  void log(std::string_view line) const;

  std::mutex mutex_;  // guards db_
  std::unique_ptr<GameDb> db_;
  ProtocolOptions options_;
  std::string decoy_hash_;  // checked when a code is unknown, so both cost the same
};

}  // namespace server
