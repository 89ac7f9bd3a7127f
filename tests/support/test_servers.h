#pragma once
// Game servers on 127.0.0.1 for the client's tests: the real quorrel server in
// process with a fresh database, a scripted one whose replies a test writes
// (bad bodies, stalls, huge replies), and a port that closes every connection
// without a word.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/store_fixtures.h"

namespace server {
class Protocols;
class HttpServer;
}  // namespace server

namespace testkit {

// Binds `server` to a free loopback port and serves it on `thread`. A bind or a
// start that fails throws at once, so no test waits for a server that never runs.
int serve_on_loopback(httplib::Server& server, std::thread& thread);

// The quorrel server on a free port, its database in a fresh folder.
class LocalGameServer {
 public:
  LocalGameServer();
  ~LocalGameServer();
  // scheme://host:port, as --server takes it.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  support::TempDir dir_;
  std::unique_ptr<server::Protocols> protocols_;
  std::unique_ptr<server::HttpServer> http_;
  int port_ = 0;
};

class ScriptedServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool stall = false;  // held until release() or the server's end
  };
  // What the server saw of one request.
  struct Seen {
    std::string protocol, user_agent;
    httplib::Params params;
    std::string field(const std::string& name) const;
    bool has(const std::string& name) const { return params.count(name) != 0; }
  };

  ScriptedServer();
  ~ScriptedServer();
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string url_of(const std::string& protocol) const {
    return url() + "/quorrel/tool/" + protocol;
  }

  // The next replies to a protocol, in turn; without one, a success ("signup"
  // with the usrId "123456789").
  void script(const std::string& protocol, Reply reply);
  void release();
  std::vector<Seen> seen();

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_cv_;
  bool released_ = false;
  std::map<std::string, std::deque<Reply>> scripts_;
  std::vector<Seen> seen_;
};

// Accepts connections, reads what comes and closes them without a reply.
class ClosingPort {
 public:
  ClosingPort();
  ~ClosingPort();
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testkit
