#include "support/test_servers.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/db.h"
#include "server/http_server.h"
#include "server/protocols.h"

namespace testkit {

// ---- LocalGameServer ------------------------------------------------------------

LocalGameServer::LocalGameServer() {
  std::string why;
  auto db = server::GameDb::open(dir_.file("server.db"), why);
  EXPECT_TRUE(db) << why;
  protocols_ = std::make_unique<server::Protocols>(
      std::move(db), server::ProtocolOptions{server::HashCost::lowest(), nullptr});
  http_ = std::make_unique<server::HttpServer>(*protocols_);
  port_ = http_->start("127.0.0.1", 0).value_or(0);
  EXPECT_GT(port_, 0);
}

LocalGameServer::~LocalGameServer() {
  http_.reset();
  protocols_.reset();
}

// ---- ScriptedServer -------------------------------------------------------------

std::string ScriptedServer::Seen::field(const std::string& name) const {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

ScriptedServer::ScriptedServer() {
  server_.Post(R"(/quorrel/tool/([A-Za-z_]+))",
               [this](const httplib::Request& req, httplib::Response& res) {
                 const std::string protocol = req.matches[1];
                 Reply reply;
                 {
                   std::unique_lock lock(mutex_);
                   seen_.push_back({protocol, req.get_header_value("User-Agent"), req.params});
                   auto& queue = scripts_[protocol];
                   if (!queue.empty()) {
                     reply = queue.front();
                     queue.pop_front();
                   } else {
                     reply.body = protocol == "signup" ? R"({"result_code":1,"usrId":"123456789"})"
                                                       : R"({"result_code":1})";
                   }
                   if (reply.stall) released_cv_.wait(lock, [this] { return released_; });
                 }
                 res.status = reply.status;
                 res.set_content(reply.body, "application/json");
               });
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  release();
  server_.stop();
  thread_.join();
}

void ScriptedServer::script(const std::string& protocol, Reply reply) {
  std::lock_guard lock(mutex_);
  scripts_[protocol].push_back(std::move(reply));
}

void ScriptedServer::release() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  released_cv_.notify_all();
}

std::vector<ScriptedServer::Seen> ScriptedServer::seen() {
  std::lock_guard lock(mutex_);
  return seen_;
}

// ---- ClosingPort ----------------------------------------------------------------

ClosingPort::ClosingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  listen(fd_, 8);
  thread_ = std::thread([this] {
    for (;;) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      [[maybe_unused]] ssize_t n = read(c, buf, sizeof buf);
      close(c);
    }
  });
}

ClosingPort::~ClosingPort() {
  shutdown(fd_, SHUT_RDWR);  // ends the accept loop
  thread_.join();
  close(fd_);
}

}  // namespace testkit
