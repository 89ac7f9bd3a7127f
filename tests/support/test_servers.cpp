/*
 * Runs the HTTP and raw socket servers that client tests talk to, each on a loopback port the
 * system picks. Constructors return only once the port is known and throw if it cannot be had, so
 * url() is usable from then on. ScriptedServer's handler takes replies from per-protocol queues
 * that tests fill from their own thread, with one mutex guarding queues, request log and release
 * flag. Destructors first unblock the serving thread, then join it.
 */
#include "support/test_servers.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "server/db.h"
#include "server/http_server.h"
#include "server/protocols.h"

namespace testkit {

// Binding happens on the caller's thread, so the port is known before the serving thread exists.
// That thread keeps a reference to `server`, which must outlive it.
int serve_on_loopback(httplib::Server& server, std::thread& thread) {
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("test server: cannot bind a loopback port");
  thread = std::thread([&server] { server.listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The thread must be joined before the throw: destroying a std::thread that is still
      // joinable ends the program.
      server.stop();
      thread.join();
      throw std::runtime_error("test server: bound but never started");
    }
    std::this_thread::yield();
  }
  return port;
}

// ---- LocalGameServer ------------------------------------------------------------

LocalGameServer::LocalGameServer() {
  std::string why;
  auto db = server::GameDb::open(dir_.file("server.db"), why);
  EXPECT_TRUE(db) << why;
  protocols_ = std::make_unique<server::Protocols>(
      std::move(db), server::ProtocolOptions{server::HashCost::lowest(), nullptr});
  http_ = std::make_unique<server::HttpServer>(*protocols_);
  port_ = http_->start("127.0.0.1", 0).value_or(0);
  if (port_ <= 0) throw std::runtime_error("game server: cannot start on a loopback port");
}

LocalGameServer::~LocalGameServer() {
  // The HTTP server was built on a reference to *protocols_, so it has to go first.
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
                   // A unique_lock, because the wait below gives the mutex up while a reply
                   // stalls; other requests, script() and seen() carry on meanwhile.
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
                   // released_ is never reset, so after release() later stalling replies go out at
                   // once.
                   if (reply.stall) released_cv_.wait(lock, [this] { return released_; });
                 }
                 res.status = reply.status;
                 res.set_content(reply.body, "application/json");
               });
  port_ = serve_on_loopback(server_, thread_);
}

ScriptedServer::~ScriptedServer() {
  // A handler still held in its stall would keep the join below waiting, so stalls are released
  // first.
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
  socklen_t len = sizeof a;
  // The port in `a` is zero at bind, which lets the system choose; getsockname then writes the
  // chosen one back into `a`.
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0 || listen(fd_, 8) != 0) {
    if (fd_ >= 0) close(fd_);
    throw std::runtime_error("closing port: cannot listen on a loopback port");
  }
  port_ = ntohs(a.sin_port);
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
