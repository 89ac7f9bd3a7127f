#pragma once
// The game server on HTTP: POST /quorrel/tool/<protocol> with a form body, the
// reply one JSON object. Event-driven: a few threads wait on every connection at
// once, so an idle or slow client holds no thread; requests that need the slow
// password hash run on a small pool of their own, and are refused at once with a
// failing reply when it is full.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "server/protocols.h"

struct MHD_Daemon;

namespace server {

constexpr std::string_view kToolPath = "/quorrel/tool/";
constexpr std::size_t kLargestBody = 4 << 20;  // far above the largest order upload

struct HttpOptions {
  unsigned event_threads = 4;
  unsigned idle_seconds = 3;  // silence allowed inside a request and between kept-alive ones
  std::chrono::milliseconds request_deadline{20000};  // for the whole of one request
  unsigned connections_per_address = 64;
  unsigned most_connections = 4000;
  int backlog = 1024;
  std::size_t hash_threads = 4;
  std::size_t hash_queue = 16;
};

class HttpServer {
 public:
  explicit HttpServer(Protocols& protocols, HttpOptions options = {});
  ~HttpServer();  // stops
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds host:port (port 0 picks a free one) and serves until stop(); the port
  // bound, or nothing when binding failed.
  std::optional<int> start(const std::string& host, int port);
  // Ends every connection, slow or idle, at once; a request being answered finishes first.
  void stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
