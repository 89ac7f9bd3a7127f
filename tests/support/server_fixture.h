#pragma once
// The game server in process on a free loopback port with a fresh database,
// built with the options a test or benchmark chooses; requests can go over
// HTTP or straight to the protocols. Needs no test framework.

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/http_server.h"
#include "server/protocols.h"
#include "support/store_fixtures.h"

namespace testkit {

class ServerFixture {
 public:
  explicit ServerFixture(server::HttpOptions http = {},
                         server::ProtocolOptions protocols = {server::HashCost::lowest(), nullptr});
  ~ServerFixture();

  int port() const { return port_; }
  server::Protocols& protocols() { return *protocols_; }
  void stop() { http_->stop(); }

  // "api" and "version" and then the fields given, as a form body.
  static std::string body(const std::string& fields = {});
  // Straight to the protocols, as from the client address given.
  nlohmann::json call(const std::string& protocol, const std::string& fields,
                      const std::string& client = "127.0.0.1");
  std::string sign_up();
  // count distinct orders for the player, uploaded in requests the server accepts.
  void add_orders(const std::string& usr_id, int count);
  struct Transfer {
    std::string code, password;
  };
  Transfer issue_transfer(const std::string& usr_id);
  static std::string transfer_fields(const Transfer& t);

  // The server's log lines so far.
  std::vector<std::string> log() const;

 private:
  support::TempDir dir_;
  std::shared_ptr<std::mutex> log_mutex_ = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<server::Protocols> protocols_;
  std::unique_ptr<server::HttpServer> http_;
  int port_ = 0;
};

}  // namespace testkit
