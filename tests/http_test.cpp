// The desktop HTTP against a real server on the loopback interface: what goes
// out on the wire, what comes back, and every way a request can fail ending in
// exactly one I/O error. Then the test double, which game tests rely on.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/curl_http.h"
#include "runtime/json.h"
#include "runtime/trace.h"
#include "support/fake_http.h"
#include "support/test_servers.h"

namespace {

using rt::CurlHttp;
using rt::HttpResult;

// 1048576 bytes, the largest reply the client takes: /at-limit sends exactly this much and
// succeeds, /huge sends one byte more and fails.
constexpr size_t kMiB = 1 << 20;

// What the server saw of one request.
struct Seen {
  // The body is kept as raw bytes beside the params httplib decoded from it, so a test can check
  // either the exact encoding or its meaning.
  std::string method, content_type, user_agent, body;
  httplib::Params params;
};

// One route for each kind of reply a test needs. Handlers run on the server's threads while the
// test reads on its own, so seen_ and released_ are touched under mutex_.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Only /echo records what it saw, so seen() does not count requests to the other routes.
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content(R"({"result_code":1})", "text/plain");
    });
    server_.Post("/status/500", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server_.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/echo", 302);
    });
    server_.Post("/empty", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("", "text/plain");
    });
    server_.Post("/not-utf8", [](const httplib::Request&, httplib::Response& res) {
      // The explicit length keeps the NUL and the x after it; built from a plain C string, the
      // body would end at the NUL. It counts 6 bytes up to the opening quote of the value, 2 that
      // are not UTF-8, the quote and brace, then NUL and x: 12.
      res.set_content(std::string("{\"m\":\"\xff\xfe\"}\0x", 12), "text/plain");
    });
    server_.Post("/at-limit", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kMiB, 'a'), "text/plain");
    });
    server_.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kMiB + 1, 'a'), "text/plain");
    });
    server_.Post("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length announced, so only counting the bytes can stop it.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // The offset is what has been sent so far, so an unhindered client would get 32 chunks of
        // 64 KiB, twice the limit.
        if (offset >= 2 * kMiB) {
          sink.done();
          return true;
        }
        std::string chunk(64 * 1024, 'b');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Post("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Promises 100 bytes, sends 10, then drops the connection.
      res.set_content_provider(100, "text/plain",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The second call comes with offset 10; returning false there
                                 // gives up the reply with 90 bytes still owed.
                                 if (offset > 0) return false;
                                 return sink.write("0123456789", 10);
                               });
    });
    server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the reply back until the destructor sets released_, so no client timeout can lose a
      // race against it. The wait gives up mutex_ meanwhile, which leaves record() and seen() free
      // to run.
      std::unique_lock lock(mutex_);
      released_cv_.wait(lock, [this] { return released_; });
      res.set_content("late", "text/plain");
    });
    // All routes are in place before the server starts, so the route table does not change while
    // requests are being served.
    port_ = testkit::serve_on_loopback(server_, thread_);
  }

  // The order matters: a handler still waiting in /slow must be let go first, or the join would
  // wait for it forever. The join also ensures that no handler uses the members once they are
  // destroyed.
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    released_cv_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy made under the lock, so the caller can look through it while the server goes on
  // recording.
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void record(const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    seen_.push_back({req.method, req.get_header_value("Content-Type"),
                     req.get_header_value("User-Agent"), req.body, req.params});
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_cv_;
  bool released_ = false;
  std::vector<Seen> seen_;
};

// Accepts one connection, reads what comes, and closes it without a word.
class SilentCloser {
 public:
  SilentCloser() : fd_(bound_socket(&port_)) {
    // Listening starts before the thread does, so a client that connects before accept is reached
    // waits in the queue instead of being refused.
    listen(fd_, 1);
    thread_ = std::thread([this] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      [[maybe_unused]] ssize_t n = read(c, buf, sizeof buf);
      close(c);
    });
  }
  ~SilentCloser() {
    // The descriptor is closed only after the join; closed earlier, its number could be reused
    // while the thread still passes it to accept.
    shutdown(fd_, SHUT_RDWR);  // wakes accept if nobody came
    thread_.join();
    close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // Port 0, left by the zeroed address, lets the system pick a free port, and getsockname reads
  // back which one it was. It does not listen, which is the state RefusingPort needs.
  static int bound_socket(int* port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
  }

 private:
  // Must stay declared before fd_. Members are initialised in this order, and bound_socket writes
  // the port while fd_ is being initialised; the other way round, the = 0 would wipe it out.
  int port_ = 0;
  int fd_;
  std::thread thread_;
};

// A port that is bound but never listens: connecting to it is refused.
class RefusingPort {
 public:
  // Holding the socket open keeps the port taken, so no other program can start listening there
  // during the test.
  RefusingPort() : fd_(SilentCloser::bound_socket(&port_)) {}
  ~RefusingPort() { close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  // Declared before fd_ for the same reason as in SilentCloser: its initialiser must run before
  // bound_socket fills it in.
  int port_ = 0;
  int fd_;
};

// Short enough that a request that hangs fails its test within seconds instead of stalling the
// run.
CurlHttp::Settings quick_settings() {
  CurlHttp::Settings s;
  s.connect_timeout = std::chrono::milliseconds(2000);
  s.total_timeout = std::chrono::milliseconds(5000);
  return s;
}

// Sends one POST and runs the client until it is done; the completion must
// come exactly once, also across further polls.
HttpResult send_one(rt::Http& http, const std::string& url, const rt::Http::Form& form = {}) {
  // The completion writes to these locals by reference, which works because it is delivered before
  // the function returns. The first poll() should deliver it; the second round of wait_all() and
  // poll() is there to expose a repeated delivery.
  int calls = 0;
  HttpResult got;
  http.post(url, form, [&](const HttpResult& r) {
    ++calls;
    got = r;
  });
  http.wait_all();
  EXPECT_EQ(calls, 0) << "completions come from poll() only";
  http.poll();
  http.wait_all();
  http.poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(http.in_flight(), 0u);
  return got;
}

class CurlHttpTest : public ::testing::Test {
 protected:
  // The client is declared after the server and so destroyed first, which means its requests are
  // gone before the server shuts down.
  LoopbackServer server;
  CurlHttp http{quick_settings()};
};

// The names and values hold what form encoding itself uses: separators, spaces, a plus, a line
// break, multi-byte text. The literal %20 must arrive as those three characters; decoding twice
// would turn it into a space.
TEST_F(CurlHttpTest, FormFieldsArriveDecodedExactly) {
  const rt::Http::Form form = {{"api", "quorrel"},     {"a&b", "c=d&e=f"},
                               {"sp ace", "x y+z%20"}, {"名前", "通信に失敗しました。\nもう一度"},
                               {"order[0]", "1,2;3"},  {"empty", ""}};
  HttpResult r = send_one(http, server.url("/echo"), form);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"result_code":1})");

  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].content_type, "application/x-www-form-urlencoded");
  httplib::Params expected(form.begin(), form.end());
  EXPECT_EQ(seen[0].params, expected);
}

// Checks the raw body, which the decoded params cannot show: a space becomes %20 and not a plus,
// the character 名 becomes its three UTF-8 bytes, and ~-._ stay as they are.
TEST_F(CurlHttpTest, EveryNameAndValueIsPercentEncoded) {
  send_one(http, server.url("/echo"), {{"a b", "&="}, {"名", "~-._"}});
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].body, "a%20b=%26%3D&%E5%90%8D=~-._");
}

// Here ok means that a reply arrived, not that the server was content: 500 and 302 count as ok and
// leave the status to the caller.
TEST_F(CurlHttpTest, RepliesArriveWhateverTheirStatusOrBytes) {
  struct Case {
    const char* path;
    long status;
    std::string body;
  };
  const Case cases[] = {
      {"/echo", 200, R"({"result_code":1})"},
      {"/empty", 200, ""},
      {"/status/500", 500, "broken"},
      {"/moved", 302, ""},  // not followed
      {"/not-utf8", 200, std::string("{\"m\":\"\xff\xfe\"}\0x", 12)},
      {"/at-limit", 200, std::string(kMiB, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResult r = send_one(http, server.url(c.path));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
  }
}

TEST_F(CurlHttpTest, ReplyThatIsNotUtf8FailsToParseCleanly) {
  HttpResult r = send_one(http, server.url("/not-utf8"));
  ASSERT_TRUE(r.ok) << r.error;
  std::string why;
  // The body also has a NUL and an x after its closing brace, so the test asks only for a refusal
  // with a reason, not for a particular one.
  EXPECT_FALSE(rt::parse_json("[" + r.body + "]", &why).has_value());
  EXPECT_FALSE(why.empty());
}

TEST_F(CurlHttpTest, FailuresEndInOneIoError) {
  // Serves a single connection, which is enough because just one case below uses its URL.
  SilentCloser closer;
  RefusingPort refusing;
  struct Case {
    std::string url;
    std::string why;  // a part of the reason
  };
  const Case cases[] = {
      {server.url("/huge"), "reply over 1048576 bytes"},
      {server.url("/huge-chunked"), "reply over 1048576 bytes"},
      {server.url("/cut"), ""},
      {closer.url(), ""},
      {refusing.url(), ""},
      {"ftp://127.0.0.1/", ""},  // only http and https
      {"not a url", ""},
  };
  // All cases share one client, so each also shows that the failure before it did not spoil the
  // next request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpResult r = send_one(http, c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // An empty why is found in any string, so those cases rest on the check above that some reason
    // was given.
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
  }
}

TEST_F(CurlHttpTest, SlowReplyPastTheTotalTimeoutIsAnIoError) {
  CurlHttp::Settings s = quick_settings();
  // Only the total time is cut. The connection itself succeeds at once, so it is the wait for the
  // reply that runs out.
  s.total_timeout = std::chrono::milliseconds(300);
  CurlHttp impatient(s);
  HttpResult r = send_one(impatient, server.url("/slow"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(CurlHttpTest, UserAgentIsSentAndReplaceable) {
  EXPECT_EQ(http.user_agent(), rt::kDefaultUserAgent);
  send_one(http, server.url("/echo"));
  http.set_user_agent("Mozilla/5.0 (iPhone; ja-JP) AppleWebKit");
  EXPECT_EQ(http.user_agent(), "Mozilla/5.0 (iPhone; ja-JP) AppleWebKit");
  send_one(http, server.url("/echo"));
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].user_agent, rt::kDefaultUserAgent);
  EXPECT_EQ(seen[1].user_agent, "Mozilla/5.0 (iPhone; ja-JP) AppleWebKit");
}

TEST_F(CurlHttpTest, RequestsOutTogetherEachCompleteOnce) {
  RefusingPort refusing;
  const std::string urls[] = {server.url("/echo"), server.url("/huge"), refusing.url(),
                              server.url("/empty")};
  std::vector<int> calls(std::size(urls), 0);
  std::vector<rt::RequestId> ids;
  for (size_t i = 0; i < std::size(urls); ++i) {
    // Reading ids[i] relies on completions coming from poll(): one that ran inside post() would
    // look up an id not yet stored.
    ids.push_back(http.post(urls[i], {}, [&calls, &ids, i](const HttpResult& r) {
      EXPECT_EQ(r.id, ids[i]);
      ++calls[i];
    }));
  }
  // Two of the four will succeed and two will fail; both kinds stay in flight until poll() has
  // delivered them.
  EXPECT_EQ(http.in_flight(), 4u);
  http.wait_all();
  EXPECT_EQ(http.in_flight(), 4u) << "finished but not yet delivered";
  http.poll();
  http.poll();
  EXPECT_EQ(calls, std::vector<int>(std::size(urls), 1));
  EXPECT_EQ(http.in_flight(), 0u);
}

TEST_F(CurlHttpTest, ThrowingCompletionIsTracedAndOthersStillArrive) {
  std::vector<std::string> lines;
  // The sink refers to the local lines, so the old one must be put back before this test returns.
  // Only EXPECT checks stand in between, since a failed ASSERT would return early and leave the
  // sink dangling.
  auto old_sink = rt::set_trace_sink([&](std::string_view l) { lines.emplace_back(l); });
  int second = 0;
  http.post(server.url("/echo"), {}, [](const HttpResult&) { throw std::runtime_error("boom"); });
  http.post(server.url("/echo"), {}, [&](const HttpResult&) { ++second; });
  http.wait_all();
  EXPECT_NO_THROW(http.poll());
  rt::set_trace_sink(std::move(old_sink));
  EXPECT_EQ(second, 1);
  bool traced = false;
  for (const auto& l : lines) traced = traced || l.find("threw: boom") != std::string::npos;
  EXPECT_TRUE(traced);
}

// Posting from inside a completion changes the client's requests while poll() is delivering. The
// new request is not delivered by that same poll(); it needs its own wait_all() and poll().
TEST_F(CurlHttpTest, CompletionMaySendTheNextRequest) {
  std::vector<std::string> order;
  http.post(server.url("/echo"), {{"step", "1"}}, [&](const HttpResult&) {
    order.push_back("first");
    http.post(server.url("/echo"), {{"step", "2"}},
              [&](const HttpResult& r) { order.push_back(r.ok ? "second" : r.error); });
  });
  http.wait_all();
  http.poll();
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  http.wait_all();
  http.poll();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CurlHttpTest, DestroyedWithRequestsOutCallsNothing) {
  int calls = 0;
  {
    CurlHttp doomed(quick_settings());
    doomed.post(server.url("/slow"), {}, [&](const HttpResult&) { ++calls; });
    doomed.poll();
  }
  EXPECT_EQ(calls, 0);
}

// A key and a certificate that signs itself for 127.0.0.1: nobody vouches for it.
struct SelfSigned {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  SelfSigned() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so expiry cannot be the reason for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a later change would
    // make it invalid.
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST(CurlHttpTls, PeerWithoutATrustedCertificateIsRefused) {
  SelfSigned id;
  httplib::SSLServer server(id.cert, id.key);
  // Checked before the thread starts: a failed ASSERT returns at once, and leaving with an
  // unjoined thread would end the whole program.
  ASSERT_TRUE(server.is_valid());
  // Atomic because the handler sets it on a server thread.
  std::atomic<bool> reached{false};
  server.Post("/echo", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("ok", "text/plain");
  });
  std::thread thread;
  const int port = testkit::serve_on_loopback(server, thread);

  HttpResult r;
  {
    // The client lives only in this block, so its connections are closed before the server is
    // stopped and joined.
    CurlHttp http(quick_settings());
    r = send_one(http, "https://127.0.0.1:" + std::to_string(port) + "/echo", {{"secret", "x"}});
  }
  server.stop();
  thread.join();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
  EXPECT_FALSE(reached) << "the form must not reach an unverified peer";
}

TEST(FakeHttp, RecordsPostsAndDeliversAnswersInTheOrderGiven) {
  testkit::FakeHttp http;
  std::vector<std::string> got;
  // Writes one string per completion, the id followed by a colon and the body or by an exclamation
  // mark and the error, so a single comparison checks order, id and outcome.
  auto record = [&](const HttpResult& r) {
    got.push_back(std::to_string(r.id) + (r.ok ? ":" + r.body : "!" + r.error));
  };
  http.set_user_agent("agent/2");
  rt::RequestId a = http.post("http://x/signup", {{"api", "quorrel"}}, record);
  rt::RequestId b = http.post("http://x/status_check", {{"usrId", "7"}}, record);
  ASSERT_EQ(http.sent().size(), 2u);
  EXPECT_EQ(http.last().url, "http://x/status_check");
  EXPECT_EQ(http.last().field("usrId"), "7");
  EXPECT_EQ(http.last().field("api"), std::nullopt);
  EXPECT_EQ(http.last().user_agent, "agent/2");
  EXPECT_EQ(http.unanswered(), (std::vector<rt::RequestId>{a, b}));

  // Answered in reverse: b has id 2 and fails first, then a with id 1 gets its reply, and poll()
  // must deliver them in that order and not in the order sent.
  EXPECT_TRUE(http.fail(b, "timed out"));
  EXPECT_TRUE(http.reply(a, "{}"));
  EXPECT_FALSE(http.reply(a, "again")) << "one answer per request";
  EXPECT_TRUE(got.empty()) << "answers wait for poll()";
  EXPECT_EQ(http.in_flight(), 2u);
  http.poll();
  http.poll();
  EXPECT_EQ(got, (std::vector<std::string>{"2!timed out", "1:{}"}));
  EXPECT_EQ(http.in_flight(), 0u);
}

TEST(FakeHttp, ResponderAnswersAsRequestsAreSent) {
  testkit::FakeHttp http;
  http.answer_with(
      [](const testkit::FakeHttp::Sent& s) { return HttpResult::reply(200, "echo " + s.url); });
  std::string body;
  http.post("http://x/a", {}, [&](const HttpResult& r) { body = r.body; });
  // The responder has answered by the time post() returns, so nothing is left open, though the
  // completion is still delivered through poll().
  EXPECT_TRUE(http.unanswered().empty());
  http.poll();
  EXPECT_EQ(body, "echo http://x/a");
}

}  // namespace
