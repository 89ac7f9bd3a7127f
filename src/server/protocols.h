#pragma once
// The protocols of the game server, one handler each, apart from HTTP so they
// can be driven directly. Every reply is one JSON object with result_code (1 for
// success) and message (shown to the player on failure); a handler never throws.

#include <chrono>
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
#include "server/transfer_guard.h"

namespace server {

namespace result {
constexpr int kOk = 1;
constexpr int kUnknownUser = 2;
constexpr int kWrongTransfer = 3;  // no such code, wrong password, or already used
constexpr int kTooManyWrong = 4;   // the code or the address is refused for a while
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
  // Time for the counts of wrong passwords and the remembered ones; tests set their own.
  std::function<TransferGuard::Clock::time_point()> clock;
};

class Protocols {
 public:
  Protocols(std::unique_ptr<GameDb> db, ProtocolOptions options);

  static bool known(std::string_view protocol);
  // Safe from several threads at once. client is the sender's address, for the
  // count of wrong passwords; empty when there is none.
  nlohmann::json handle(std::string_view protocol, const Form& form,
                        std::string_view client = {});
  // Whether handle() would run the slow password hash for this request.
  bool needs_slow_hash(std::string_view protocol, const Form& form, std::string_view client);

  static nlohmann::json failure(int code, std::string_view message);
  static nlohmann::json unreadable(std::string_view field);
  static nlohmann::json server_failed();
  static nlohmann::json busy();             // the password checks are all taken
  static nlohmann::json unknown_request();  // no such path or method

 private:
  nlohmann::json signup();
  nlohmann::json status_check(const Form& form);
  nlohmann::json upload_order(const Form& form);
  nlohmann::json upload_gamedata(const Form& form);
  nlohmann::json download_gamedata(const Form& form, std::string_view client);
  nlohmann::json get_ordercount(const Form& form, std::string_view client);
  nlohmann::json download_order(const Form& form, std::string_view client);
  nlohmann::json dlcomplete(const Form& form, std::string_view client);

  // The open transfer the form's code and password name, or the failing reply.
  // A completed transfer opens only for the player who completed it, when given.
  std::variant<std::int64_t, nlohmann::json> open_transfer(
      const Form& form, std::string_view client, const std::int64_t* completed_by = nullptr);
  struct TypedTransfer {
    std::string_view code, password;
  };
  // The code and password as typed, when they have the shape of one.
  static std::variant<TypedTransfer, nlohmann::json> typed_transfer(const Form& form);
  const std::string& decoy_hash();
  TransferGuard::Clock::time_point now() const;
  // The player the form's usrId names, or the failing reply.
  std::variant<std::int64_t, nlohmann::json> player_of(const Form& form);
  nlohmann::json db_failed(std::string_view what);
  void log(std::string_view line) const;

  std::mutex mutex_;  // guards db_
  std::unique_ptr<GameDb> db_;
  ProtocolOptions options_;
  TransferGuard guard_;
  std::once_flag decoy_made_;
  std::string decoy_hash_;  // checked when a code is unknown, so both cost the same
};

}  // namespace server
