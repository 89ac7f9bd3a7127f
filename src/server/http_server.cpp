#include "server/http_server.h"

#include <httplib.h>

namespace server {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

void send(httplib::Response& res, const nlohmann::json& reply) {
  // Replies hold only our own texts and numbers, so this cannot meet bad UTF-8;
  // replace anyway rather than throw.
  res.set_content(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kJson);
}

}  // namespace

HttpServer::HttpServer(Protocols& protocols)
    : protocols_(protocols), http_(std::make_unique<httplib::Server>()) {
  http_->set_payload_max_length(kLargestBody);
  // One server per port: the library's default options would let a second one share it.
  http_->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  std::string pattern = std::string(kToolPath) + "([A-Za-z_]+)";
  // The body is read here rather than by the library, whose own form reading
  // refuses bodies above 8 KiB: an upload of a few hundred orders is larger.
  http_->Post(pattern, [this](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& read) {
    std::string protocol = req.matches[1];
    std::string body;
    bool whole = read([&body](const char* data, size_t size) {
      body.append(data, size);
      return body.size() <= kLargestBody;
    });
    if (!Protocols::known(protocol)) {
      res.status = 404;
      send(res, protocols_.handle(protocol, {}));
      return;
    }
    auto form = whole ? parse_form(body) : std::nullopt;
    send(res, form ? protocols_.handle(protocol, *form) : Protocols::unreadable("body"));
  });
  http_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        send(res, Protocols::server_failed());
      });
}

HttpServer::~HttpServer() { stop(); }

std::optional<int> HttpServer::start(const std::string& host, int port,
                                     std::function<void()> on_end) {
  if (thread_.joinable()) return std::nullopt;
  int bound =
      port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return std::nullopt;
  serving_ended_ = false;
  thread_ = std::thread([this, on_end = std::move(on_end)] {
    http_->listen_after_bind();
    serving_ended_ = true;
    if (on_end && !stopping_) on_end();
  });
  // stop() only ends a server that is listening already.
  while (!http_->is_running() && !serving_ended_) std::this_thread::yield();
  return bound;
}

void HttpServer::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  http_->stop();
  thread_.join();
  stopping_ = false;
}

}  // namespace server
