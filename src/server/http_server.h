#pragma once
// The game server on HTTP: POST /quorrel/tool/<protocol> with a form body, the
// reply one JSON object. Serves on a thread of its own from start() to stop().

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/protocols.h"

namespace httplib {
class Server;
}

namespace server {

constexpr std::string_view kToolPath = "/quorrel/tool/";
constexpr std::size_t kLargestBody = 4 << 20;  // far above the largest order upload

class HttpServer {
 public:
  explicit HttpServer(Protocols& protocols);
  ~HttpServer();  // stops
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds host:port (port 0 picks a free one) and serves until stop(); the port
  // bound, or nothing when binding failed. on_end runs on the serving thread when
  // serving ends without stop().
  std::optional<int> start(const std::string& host, int port,
                           std::function<void()> on_end = nullptr);
  void stop();

 private:
  Protocols& protocols_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::atomic<bool> serving_ended_{false};
  std::atomic<bool> stopping_{false};
};

}  // namespace server
