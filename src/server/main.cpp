// quorrel-server: the game server on this machine, for play and for tests.
// Prints "listening on HOST:PORT" once it takes requests; SIGTERM or SIGINT
// stops it cleanly.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "server/db.h"
#include "server/http_server.h"
#include "server/protocols.h"

int main(int argc, char** argv) {
  CLI::App app{"The quorrel game server"};
  int port = 0;
  std::string db_path;
  std::string bind = "127.0.0.1";
  bool verbose = false;
  server::HttpOptions http_options;
  app.add_option("--port", port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--db", db_path, "SQLite file of players, orders and transfers")->required();
  app.add_option("--bind", bind, "Address to listen on");
  app.add_flag("--verbose", verbose, "One line per request on standard error");
  app.add_option("--connections-per-address", http_options.connections_per_address,
                 "Open connections allowed from one client address")
      ->check(CLI::Range(1, 100000));
  CLI11_PARSE(app, argc, argv);

  // Signals are taken by sigwait below, so every thread started from here on blocks them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  if (!server::credentials_ready()) {
    std::cerr << "quorrel-server: the system's random source is not available\n";
    return 1;
  }
  std::string why;
  auto db = server::GameDb::open(db_path, why);
  if (!db) {
    std::cerr << "quorrel-server: cannot open " << db_path << ": " << why << "\n";
    return 1;
  }
  server::ProtocolOptions options;
  options.log = [verbose](std::string_view line) {
    if (verbose || line.starts_with("database") || line.starts_with("failed")) {
      std::cerr << "quorrel-server: " << line << "\n";
    }
  };
  // Every connection is a descriptor: allow as many as the system lets this process have.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  server::Protocols protocols(std::move(db), std::move(options));
  server::HttpServer http(protocols, http_options);
  auto bound = http.start(bind, port);
  if (!bound) {
    std::cerr << "quorrel-server: cannot listen on " << bind << ":" << port << "\n";
    return 1;
  }
  std::cout << "listening on " << bind << ":" << *bound << std::endl;

  int signal = 0;
  sigwait(&signals, &signal);
  http.stop();
  return 0;
}
