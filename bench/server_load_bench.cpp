// The game server binary under load, over loopback only: slow and kept-alive
// clients, one fast client against a bare server of the same library, a
// 100-page restore and a transfer issued for a million orders. Every loop is
// bounded in count and time. QUORREL_BENCH_SERVER names another server binary
// to measure (an older build, for a comparison).

#include <benchmark/benchmark.h>
#include <microhttpd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "server/packed_data.h"
#include "support/raw_http.h"
#include "server_process.h"

namespace {

using bench::ServerProcess;

using nlohmann::json;
using std::chrono::milliseconds;
using testkit::RawConnection;
using Clock = std::chrono::steady_clock;

// The fields go in as they are, so a caller must have percent-encoded them already, as add_orders
// does with its brackets.
std::string form(const std::string& fields = {}) {
  return "api=quorrel&version=1.0.0" + (fields.empty() ? "" : "&" + fields);
}

json parsed(const std::optional<testkit::RawReply>& reply) {
  // Anything but a JSON object reads as an empty one, so a missing field fails plainly.
  json body = reply ? json::parse(reply->body, nullptr, false) : json();
  // The parse above runs with exceptions off: a malformed body gives a discarded value, which is
  // no object and so ends up here as {}.
  return body.is_object() ? body : json::object();
}

// count orders, at most the 100,000 one request may carry each time.
bool add_orders(int port, const std::string& id, int count) {
  // The index restarts at 0 in each request while the order value runs on: in the second batch i =
  // 100001 is sent as order[1]=100001. A count of 0 sends nothing and succeeds.
  for (int first = 0; first < count; first += 100000) {
    RawConnection c(port);
    std::string fields = "usrId=" + id;
    for (int i = first; i < std::min(count, first + 100000); ++i) {
      fields += "&order%5B" + std::to_string(i - first) + "%5D=" + std::to_string(i);
    }
    // A lost reply or a missing result_code reads as 0 and stops the upload; the batches before it
    // have already been accepted.
    if (parsed(c.post("/quorrel/tool/upload_order", form(fields), milliseconds(120000)))
            .value("result_code", 0) != 1) {
      return false;
    }
  }
  return true;
}

// Gives each packed field its lowest allowed value, so the request follows the server's own field
// table when that changes.
std::string transfer_request(const std::string& id) {
  std::string fields = "usrId=" + id;
  for (const server::PackedField& f : server::packed_fields()) {
    fields.append("&").append(f.name).append("=").append(std::to_string(f.min));
  }
  return form(fields);
}

// A kept-alive client that, finding its connection closed, opens another and
// asks again, as HTTP clients do.
struct KeptClient {
  explicit KeptClient(int port) : port(port), c(std::make_unique<RawConnection>(port)) {}
  // Retries once after any missing reply, a timeout included, so a call can last about twice
  // `within`, and the server may see the same request twice. The second result is returned as it
  // is, empty or not.
  std::optional<testkit::RawReply> post(const std::string& path, const std::string& body,
                                        milliseconds within = milliseconds(30000)) {
    if (auto reply = c->post(path, body, within)) return reply;
    c = std::make_unique<RawConnection>(port);
    ++reconnects;
    return c->post(path, body, within);
  }
  int port;
  std::unique_ptr<RawConnection> c;
  long reconnects = 0;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy because it sorts. The index is p times the size, cut down to the last element: of
// 200 values, 0.99 picks index 198, and 1.0 would give 200 but is held to 199, the maximum.
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

// 256 connections that send one byte every 2 s and 128 kept-alive clients
// asking status_check as fast as they are answered, for a few seconds.
void BM_ServerSlowAndKeptAliveClients(benchmark::State& state) {
  const auto length = std::chrono::seconds(6);
  for (auto _ : state) {
    ServerProcess server;
    if (server.port() == 0) return state.SkipWithError("no server");
    const std::string check = form("usrId=" + server.sign_up());
    const std::string slow_request = RawConnection::post_request("/quorrel/tool/status_check", check);
    std::atomic<bool> done{false};
    std::atomic<int> slow_opened{0};
    // This thread holds references to locals of the loop body, so it has to be joined before they
    // go out of scope.
    std::thread slow_driver([&] {
      std::vector<std::unique_ptr<RawConnection>> slow;
      const auto opening_until = Clock::now() + std::chrono::seconds(5);
      for (int i = 0; i < 256 && Clock::now() < opening_until; ++i) {
        // Each source string serves 32 connections, so 256 of them use eight. The 5 s limit above
        // may end the opening early, which is why slow_opened is counted.
        slow.push_back(std::make_unique<RawConnection>(server.port(),
                                                       "127.0.1." + std::to_string(1 + i / 32)));
        if (slow.back()->ok()) ++slow_opened;
      }
      for (size_t byte = 0; !done && byte < slow_request.size(); ++byte) {
        for (auto& c : slow) c->send(slow_request.substr(byte, 1));
        // The 2 s pause is cut into 100 ms naps so that the thread notices done soon and the join
        // below does not wait out a whole pause.
        for (int w = 0; w < 20 && !done; ++w) std::this_thread::sleep_for(milliseconds(100));
      }
    });
    // A head start for the slow connections; it does not wait until all of them are open.
    std::this_thread::sleep_for(milliseconds(300));
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> unanswered{0};
    std::vector<std::thread> clients;
    const auto until = Clock::now() + length;
    for (int i = 0; i < 128; ++i) {
      clients.emplace_back([&, i] {
        std::vector<double> mine;
        auto c = std::make_unique<RawConnection>(server.port(), "127.0.2." + std::to_string(1 + i / 32));
        // The deadline is looked at between requests only, so one that is still waiting can carry
        // a client up to 30 s past it.
        while (Clock::now() < until) {
          const auto start = Clock::now();
          auto reply = c->ok() ? c->post("/quorrel/tool/status_check", check, milliseconds(30000))
                               : std::nullopt;
          // A failed try, on a dead connection or without a reply in time, adds to unanswered and
          // leaves no latency, so the percentiles describe answered requests alone.
          if (!reply) {
            ++unanswered;
            c = std::make_unique<RawConnection>(server.port(), "127.0.2." + std::to_string(1 + i / 32));
            continue;
          }
          mine.push_back(ms(Clock::now() - start));
        }
        // Each client collects its own times and merges them once at the end, so the lock never
        // sits between two measured requests.
        std::lock_guard lock(mutex);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
      });
    }
    for (auto& t : clients) t.join();
    // Stopped before done is set, so the exit time is taken while the slow driver is still at
    // work. The destructor's later terminate() then finds no process and does nothing.
    const double stop_ms = ms(server.terminate());
    done = true;
    slow_driver.join();
    state.counters["slow_connections"] = static_cast<double>(slow_opened);
    state.counters["requests"] = static_cast<double>(latencies.size());
    state.counters["unanswered"] = static_cast<double>(unanswered);
    state.counters["p50_ms"] = percentile(latencies, 0.5);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["max_ms"] = percentile(latencies, 1.0);
    state.counters["sigterm_exit_ms"] = stop_ms;
  }
}

// One kept-alive client asking status_check as fast as it is answered.
void BM_ServerOneKeptAliveClient(benchmark::State& state) {
  // Started outside the loop, so neither the launch nor the sign-up counts towards the time per
  // request.
  ServerProcess server;
  if (server.port() == 0) return state.SkipWithError("no server");
  const std::string check = form("usrId=" + server.sign_up());
  KeptClient c(server.port());
  for (auto _ : state) {
    if (!c.post("/quorrel/tool/status_check", check, milliseconds(5000))) {
      return state.SkipWithError("no reply");
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["reconnects"] = static_cast<double>(c.reconnects);
  state.counters["listening_ms"] = ms(server.listening_after());
}

// The same client against a bare server of the same library and the same
// threads, answering a fixed JSON: the most this library gives on one connection.
void BM_BareServerOneKeptAliveClient(benchmark::State& state) {
  static const char kReply[] = R"({"result_code":1,"message":""})";
  // The library calls this several times for one request: first with an empty context, then with
  // pieces of the body, and last with a size of 0, when the reply is due. It captures nothing, so
  // the + below can turn it into a plain function pointer.
  auto on_request = [](void*, MHD_Connection* connection, const char*, const char*, const char*,
                       const char*, size_t* size, void** context) {
    // Any non-null pointer will do as the mark that the headers have been seen; it is never read
    // through.
    if (!*context) {
      *context = connection;
      return MHD_YES;
    }
    // Setting the size to 0 tells the library that the whole piece was consumed.
    if (*size) {
      *size = 0;
      return MHD_YES;
    }
    // The -1 leaves out the string's closing zero byte. kReply is static, so the library may use
    // it in place without a copy.
    MHD_Response* r = MHD_create_response_from_buffer(sizeof kReply - 1, (void*)kReply,
                                                      MHD_RESPMEM_PERSISTENT);
    MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, r);
    // Drops this function's own reference; the queued reply keeps another until it has been sent.
    MHD_destroy_response(r);
    return queued;
  };
  MHD_Daemon* daemon = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL, 0, nullptr, nullptr, +on_request, nullptr,
      MHD_OPTION_THREAD_POOL_SIZE, 4u, MHD_OPTION_END);
  if (!daemon) return state.SkipWithError("no bare server");
  // The daemon was started on port 0, so the system chose the port and it must be asked for.
  int port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
  {
    RawConnection c(port);
    for (auto _ : state) {
      if (!c.post("/", form(), milliseconds(5000))) {
        // Breaks instead of returning, so that the daemon is still stopped below. The inner block
        // ends the client before that.
        state.SkipWithError("no reply");
        break;
      }
    }
  }
  MHD_stop_daemon(daemon);
  state.SetItemsProcessed(state.iterations());
}

// 100 pages of a 100,000-order restore, after the first page checked the password.
void BM_ServerRestoreHundredPages(benchmark::State& state) {
  ServerProcess server;
  if (server.port() == 0) return state.SkipWithError("no server");
  const std::string id = server.sign_up();
  if (!add_orders(server.port(), id, 100000)) return state.SkipWithError("no orders");
  KeptClient c(server.port());
  json issued = parsed(c.post("/quorrel/tool/upload_gamedata", transfer_request(id)));
  // A failed issue leaves both values empty, and the count check below then ends the run.
  const std::string pair = "relation_code=" + issued.value("relation_code", "") +
                           "&relation_pass=" + issued.value("relation_pass", "");
  if (parsed(c.post("/quorrel/tool/get_ordercount", form(pair))).value("order_count", 0) != 100000) {
    return state.SkipWithError("no transfer");
  }
  for (auto _ : state) {
    // Neighbouring pages share a bound, 0 to 1000 and then 1000 to 2000, yet each must report
    // exactly 1000 orders, so a page that counted both of its bounds would fail.
    for (int start = 0; start < 100000; start += 1000) {
      auto page = c.post("/quorrel/tool/download_order",
                         form(pair + "&order_start=" + std::to_string(start) +
                              "&order_end=" + std::to_string(start + 1000)),
                         milliseconds(30000));
      if (parsed(page).value("order_count", 0) != 1000) return state.SkipWithError("short page");
    }
  }
}

// A transfer issued for a player with 1,000,000 orders while another client
// asks status_check: the longest wait of that client during the issue.
void BM_ServerIssueForAMillionOrders(benchmark::State& state) {
  ServerProcess server;
  if (server.port() == 0) return state.SkipWithError("no server");
  const std::string id = server.sign_up();
  if (!add_orders(server.port(), id, 1000000)) return state.SkipWithError("no orders");
  const std::string check = form("usrId=" + id);
  for (auto _ : state) {
    std::atomic<bool> issuing{true};
    // A plain double is enough: only the other thread writes it, and it is read after the join.
    double longest = 0;
    std::thread other([&] {
      KeptClient c(server.port());
      const auto until = Clock::now() + std::chrono::seconds(60);
      while (issuing && Clock::now() < until) {
        const auto start = Clock::now();
        if (!c.post("/quorrel/tool/status_check", check, milliseconds(30000))) break;
        longest = std::max(longest, ms(Clock::now() - start));
      }
    });
    std::this_thread::sleep_for(milliseconds(50));
    // A bare connection, not a KeptClient, so a lost reply is not answered by asking for a second
    // transfer.
    RawConnection issuer(server.port());
    const auto start = Clock::now();
    json issued = parsed(issuer.post("/quorrel/tool/upload_gamedata", transfer_request(id),
                                     milliseconds(60000)));
    const double issue_ms = ms(Clock::now() - start);
    // The thread is ended and joined before the result is checked, since returning with it still
    // joinable would terminate the program.
    issuing = false;
    other.join();
    if (issued.value("result_code", 0) != 1) return state.SkipWithError("not issued");
    state.counters["issue_ms"] = issue_ms;
    state.counters["others_longest_wait_ms"] = longest;
  }
}

}  // namespace

// The server works in another process, so wall time is what counts here; this process's CPU time
// would miss it. One iteration already lasts over 6 s.
BENCHMARK(BM_ServerSlowAndKeptAliveClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerOneKeptAliveClient)->MinTime(2)->UseRealTime();
BENCHMARK(BM_BareServerOneKeptAliveClient)->MinTime(2)->UseRealTime();
BENCHMARK(BM_ServerRestoreHundredPages)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerIssueForAMillionOrders)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
