// The game server against clients that hold connections, dribble requests,
// guess passwords or send what it does not serve: over real loopback sockets.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/raw_http.h"
#include "support/server_fixture.h"

namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using testkit::RawConnection;
using testkit::ServerFixture;
using Clock = std::chrono::steady_clock;

// Both the stuck and the prompt clients below ask for this one path, so a slow answer can't be put
// down to a costlier request.
const std::string kStatus = "/quorrel/tool/status_check";

// Reads the body without throwing: the false passed to json::parse turns a syntax error into a
// discarded value. No reply, broken JSON and a bare list or number all end as {}.
json parsed(const std::optional<testkit::RawReply>& reply) {
  // Anything but a JSON object reads as an empty one, so a missing field fails plainly.
  json body = reply ? json::parse(reply->body, nullptr, false) : json();
  // json::value throws when called on anything but an object, so the callers' value("result_code",
  // 0) depends on this fallback. On {} it gives 0, which differs from the success code 1.
  return body.is_object() ? body : json::object();
}

// A reply with no result_code defaults to 1 here and so does not count as a failure. An error must
// carry both a code other than 1 and a message that isn't empty.
bool failed_with_message(const json& reply) {
  return reply.is_object() && reply.value("result_code", 1) != 1 &&
         !reply.value("message", "").empty();
}

// Ties up the server with 64 unfinished requests and 32 idle kept-alive connections, then measures
// how quickly a newcomer is served and how quickly the server stops.
TEST(ServerUnderAbuse, SlowSendersAndKeptAliveClientsHoldNoThread) {
  ServerFixture s;
  const std::string check = ServerFixture::body("usrId=" + s.sign_up());
  // The full request text is built once, so the slow senders can send a cut piece of the same
  // request that the others send whole.
  const std::string request = RawConnection::post_request(kStatus, check);

  // Far more of each than the server has threads.
  std::vector<std::unique_ptr<RawConnection>> slow, kept;
  // Each sender stops after 20 to 26 bytes and stays in the vector, so its request is still
  // unfinished while the later checks run. The 64 connections come from eight loopback addresses,
  // eight from each.
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<RawConnection>(s.port(), "127.0.1." + std::to_string(i % 8)));
    ASSERT_TRUE(slow.back()->send(request.substr(0, 20 + i % 7)));
  }
  // These clients finish one exchange and then keep the connection. The reply is asserted, so all
  // 32 are known to have been served while the 64 slow ones were waiting.
  for (int i = 0; i < 32; ++i) {
    kept.push_back(std::make_unique<RawConnection>(s.port(), "127.0.2." + std::to_string(i % 4)));
    ASSERT_EQ(parsed(kept.back()->post(kStatus, check)).value("result_code", 0), 1);
  }

  // One newcomer at a time must get its answer within 500 ms. The read itself waits up to 1000 ms,
  // so a late reply fails on the time and a missing one on the result code.
  for (int i = 0; i < 20; ++i) {
    RawConnection fresh(s.port());
    const auto start = Clock::now();
    EXPECT_EQ(parsed(fresh.post(kStatus, check, milliseconds(1000))).value("result_code", 0), 1);
    EXPECT_LT(Clock::now() - start, milliseconds(500));
  }
  // The first kept connection must still take a second request after the twenty newcomers, which
  // shows it was not dropped to make room for them.
  EXPECT_EQ(parsed(kept.front()->post(kStatus, check)).value("result_code", 0), 1);

  const auto stopping = Clock::now();
  // Stopping must not wait for the open connections to finish: it has two seconds, and the
  // unfinished sender must then see its connection closed.
  s.stop();
  EXPECT_LT(Clock::now() - stopping, std::chrono::seconds(2));
  EXPECT_TRUE(slow.front()->closed_within(milliseconds(500)));
}

// Uses two separate limits, one on the time a whole request may take and one on silence between
// requests. The dribbling client can only run into the first, the idle one into the second.
TEST(ServerUnderAbuse, ADribbledRequestIsCutAtItsDeadlineAndAnIdleConnectionClosed) {
  server::HttpOptions options;
  options.request_deadline = milliseconds(1000);
  options.idle_seconds = 1;
  ServerFixture s(options);
  const std::string request =
      RawConnection::post_request(kStatus, ServerFixture::body("usrId=" + s.sign_up()));

  // The clock starts just after connecting. The five-second bound on the loop ends the test even
  // when the server never cuts the connection.
  RawConnection dribbling(s.port());
  const auto start = Clock::now();
  bool cut = false;
  // One byte every 200 ms never leaves the connection idle for a second.
  for (std::size_t i = 0; i < request.size() && Clock::now() - start < std::chrono::seconds(5);
       ++i) {
    dribbling.send(request.substr(i, 1));
    // The 200 ms wait for a close also paces the bytes, so there is no separate sleep. At that
    // rate about 25 bytes go out before the loop gives up.
    if ((cut = dribbling.closed_within(milliseconds(200)))) break;
  }
  EXPECT_TRUE(cut);
  // With a deadline of 1000 ms, the lower bound leaves 200 ms of slack and rules out a connection
  // refused at once. The upper bound allows for a slow machine.
  EXPECT_GE(Clock::now() - start, milliseconds(800));
  EXPECT_LT(Clock::now() - start, milliseconds(3000));

  // The refusal for an unknown user is still a complete reply, so the connection becomes idle
  // after it and must be closed by the one-second idle limit.
  RawConnection idle(s.port());
  ASSERT_EQ(parsed(idle.post(kStatus, ServerFixture::body("usrId=1"))).value("result_code", 0),
            server::result::kUnknownUser);
  EXPECT_TRUE(idle.closed_within(milliseconds(3000)));
}

// Ten wrong passwords within ten minutes, counted per code or per address,
// refuse the code or address with a message of its own until they age out.
TEST(ServerUnderAbuse, WrongPasswordsRefuseTheCodeOrTheAddressForAWhile) {
  struct Case {
    const char* name;
    bool same_code;     // the guesses name the real code, else made-up ones
    bool same_address;  // the guesses come from the asker's address
  };
  for (const Case& c : {Case{"one code from many addresses", true, false},
                        Case{"many codes from one address", false, true}}) {
    SCOPED_TRACE(c.name);
    // The server's clock reads this shared time point, so the test can let minutes pass by
    // changing it. The clock stands still during the guesses, which puts all ten within one
    // window.
    auto now = std::make_shared<Clock::time_point>(Clock::now());
    ServerFixture s({}, {server::HashCost::lowest(), nullptr, [now] { return *now; }});
    auto t = s.issue_transfer(s.sign_up());
    const std::string asker = "127.0.3.1";
    // Opens a new connection for every attempt, bound to the given loopback address, because the
    // server counts wrong guesses by sender address as well as by code.
    auto download = [&](const ServerFixture::Transfer& with, const std::string& from) {
      RawConnection connection(s.port(), from);
      return parsed(connection.post("/quorrel/tool/download_gamedata",
                                    ServerFixture::body(ServerFixture::transfer_fields(with))));
    };
    for (int i = 0; i < 10; ++i) {
      // After nine wrong guesses the right password still works. That success does not reset the
      // count either: one more wrong guess makes ten and the next download is refused.
      if (i == 9) {
        EXPECT_EQ(download(t, asker).value("result_code", 0), 1) << "nine are allowed";
      }
      ServerFixture::Transfer guess{c.same_code ? t.code : std::to_string(200000000 + i),
                                    "wrong" + std::to_string(i)};
      json reply = download(guess, c.same_address ? asker : "127.0.4." + std::to_string(i));
      // The tenth wrong guess still gets the ordinary wrong-password answer. The refusal starts
      // with the request after it.
      EXPECT_EQ(reply.value("result_code", 0), server::result::kWrongTransfer) << i;
    }
    // The right password is refused now, although the same pair passed just before the tenth
    // guess. In the first case the asker itself has made no wrong guess, so the code alone carries
    // the count.
    json refused = download(t, asker);
    EXPECT_EQ(refused.value("result_code", 0), server::result::kTooManyWrong);
    EXPECT_TRUE(failed_with_message(refused)) << refused;
    // A single wrong guess from an unused address supplies the ordinary message to compare with.
    EXPECT_NE(refused.value("message", ""),
              download({"1", "wrong"}, "127.0.5.1").value("message", ""));
    // The other side of the count is not refused: another address, or another code.
    if (c.same_code) {
      auto other = s.issue_transfer(s.sign_up());
      EXPECT_EQ(download(other, asker).value("result_code", 0), 1);
    } else {
      EXPECT_EQ(download(t, "127.0.5.2").value("result_code", 0), 1);
    }
    bool logged = false;
    for (const std::string& line : s.log()) logged |= line.find("too many wrong") != std::string::npos;
    EXPECT_TRUE(logged);

    *now += std::chrono::minutes(11);
    // Eleven minutes is past the ten-minute window, so the same code and address work again.
    EXPECT_EQ(download(t, asker).value("result_code", 0), 1);
  }
}

// Once a code and password verified, the later pages of the same restore skip
// the slow hash; a wrong password is never remembered, and the pair is
// forgotten after a few minutes.
TEST(ServerUnderAbuse, AResumedRestoreChecksItsPasswordOnce) {
  auto now = std::make_shared<Clock::time_point>(Clock::now());
  ServerFixture s({}, {server::HashCost::lowest(), nullptr, [now] { return *now; }});
  const std::string id = s.sign_up();
  // With 2500 orders and pages of 1000, the restore takes three pages: 1000, 1000 and 500.
  s.add_orders(id, 2500);
  auto t = s.issue_transfer(id);
  const std::string asker = "127.0.0.1";
  // The end of the range is exclusive: start 2000 asks for 2000 up to 3000, of which 500 exist.
  auto page_form = [&](const ServerFixture::Transfer& with, int start) {
    return *server::parse_form(
        ServerFixture::body(ServerFixture::transfer_fields(with) + "&order_start=" +
                            std::to_string(start) + "&order_end=" + std::to_string(start + 1000)));
  };
  EXPECT_TRUE(s.protocols().needs_slow_hash("download_order", page_form(t, 0), asker));
  // Asking for the order count verifies the password. The pair is then remembered for
  // download_order too, so the memory is not tied to one protocol.
  EXPECT_EQ(s.call("get_ordercount", ServerFixture::transfer_fields(t)).value("order_count", 0),
            2500);
  for (int start : {0, 1000, 2000}) {
    EXPECT_FALSE(s.protocols().needs_slow_hash("download_order", page_form(t, start), asker));
    json page = s.protocols().handle("download_order", page_form(t, start), asker);
    EXPECT_EQ(page.value("order_count", 0), start == 2000 ? 500 : 1000);
  }
  ServerFixture::Transfer wrong{t.code, t.password + "x"};
  EXPECT_EQ(s.protocols().handle("download_order", page_form(wrong, 0), asker)["result_code"],
            server::result::kWrongTransfer);
  // Handling the wrong password must leave no trace of it, or a repeated guess would skip the slow
  // hash.
  EXPECT_TRUE(s.protocols().needs_slow_hash("download_order", page_form(wrong, 0), asker));
  *now += std::chrono::minutes(6);
  EXPECT_TRUE(s.protocols().needs_slow_hash("download_order", page_form(t, 0), asker));
}

// One hashing thread with room for one waiting job meets eight requests at the more expensive hash
// cost, so some must be turned away instead of queued.
TEST(ServerUnderAbuse, AFullPasswordPoolAnswersAtOnceWithAMessage) {
  server::HttpOptions options;
  options.hash_threads = 1;
  options.hash_queue = 1;
  ServerFixture s(options, {server::HashCost::interactive(), nullptr});
  std::vector<std::unique_ptr<RawConnection>> askers;
  // All eight requests are sent before any reply is read. Each has its own code and address, so
  // the limit of ten wrong guesses plays no part.
  for (int i = 0; i < 8; ++i) {
    askers.push_back(std::make_unique<RawConnection>(s.port(), "127.0.6." + std::to_string(i)));
    ServerFixture::Transfer guess{std::to_string(300000000 + i), "guess" + std::to_string(i)};
    askers.back()->send(RawConnection::post_request(
        "/quorrel/tool/get_ordercount", ServerFixture::body(ServerFixture::transfer_fields(guess))));
  }
  int busy = 0, checked = 0;
  for (auto& asker : askers) {
    json reply = parsed(asker->read_reply(std::chrono::seconds(10)));
    ASSERT_TRUE(failed_with_message(reply)) << reply;
    if (reply["result_code"] == server::result::kServerFailed) ++busy;
    if (reply["result_code"] == server::result::kWrongTransfer) ++checked;
  }
  // The split depends on timing, so just one of each is required. The sum of eight then proves
  // that no asker got a third kind of answer.
  EXPECT_GE(busy, 1);
  EXPECT_GE(checked, 1);
  EXPECT_EQ(busy + checked, 8);
}

TEST(ServerUnderAbuse, UnknownPathsAndOddHeadersGetTheJsonErrorAndNoPartialContent) {
  ServerFixture s;
  struct Case {
    const char* name;
    std::string request;
    int status;
    int result_code;
  };
  // The Range header on a POST must be ignored: the reply is a plain 200 with the whole JSON body,
  // not a 206 with a slice of it.
  const Case cases[] = {
      {"another path", RawConnection::post_request("/elsewhere", ServerFixture::body()), 404,
       server::result::kUnreadable},
      {"the tool folder itself", RawConnection::post_request("/quorrel/tool/", ServerFixture::body()),
       404, server::result::kUnreadable},
      {"a GET", "GET /quorrel/tool/signup HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405,
       server::result::kUnreadable},
      {"a range on a POST",
       RawConnection::post_request("/quorrel/tool/signup", ServerFixture::body(),
                                   "Range: bytes=0-5\r\n"),
       200, server::result::kOk},
  };
  for (const Case& c : cases) {
    RawConnection connection(s.port());
    ASSERT_TRUE(connection.send(c.request)) << c.name;
    auto reply = connection.read_reply(std::chrono::seconds(5));
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->status, c.status) << c.name;
    json body = parsed(reply);
    EXPECT_EQ(body.value("result_code", 0), c.result_code) << c.name << " " << reply->body;
    // The message field must be present in the successful reply as well as in the errors.
    EXPECT_TRUE(body.contains("message")) << c.name;
    EXPECT_EQ(reply->headers.find("Content-Range"), std::string::npos) << c.name;
  }
}

}  // namespace
