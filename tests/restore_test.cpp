// The restore of a transfer code over real HTTP: the windows of orders it asks
// for and what each page marks, failing and unusable replies that leave the
// restore at its step, one start at a time, and, against the quorrel server, a
// restore cut off midway that goes on from where it stopped.

#include "online/restore.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "online/server_client.h"
#include "support/test_servers.h"
#include "transfer_kit.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using rt::Value;
using testkit::GameKit;
using testkit::ScriptedServer;
using transferkit::Device;
using transferkit::GameServer;
using transferkit::Issued;
using Window = std::pair<std::string, std::string>;

// Nine digits, well inside the twelve that a start accepts. Tests that need a foreign code use
// "987654321", so the two can't be confused in the recorded requests.
constexpr const char* kCode = "123456789";
constexpr const char* kPass = "Pass1234";

// "[from, from + 1, ...]", n codes.
std::string codes(int from, int n) {
  // The comma goes in front of every entry but the first, so n = 0 gives "[]" and codes(7, 3)
  // gives "[7,8,9]".
  std::string out = "[";
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(from + i);
  return out + "]";
}

// The claimed count and the list are set apart from each other so that a case can make them
// disagree. The list goes in as raw JSON, which lets a case pass "null" in place of a list.
std::string page(int64_t claimed, const std::string& order) {
  return R"({"result_code":1,"order_count":)" + std::to_string(claimed) + R"(,"order":)" + order +
         "}";
}

// rfind with position 0 can match only at the start of the key, so this is a prefix test. A key
// counts only when its value equals 1, and each hit adds the bool as 0 or 1.
int marked_orders(const std::map<std::string, Value>& device) {
  int n = 0;
  for (const auto& [key, v] : device) n += key.rfind("s_p", 0) == 0 && v == Value(1);
  return n;
}

// A device on the scripted server, signed up at its title.
class RestoreScripted : public ::testing::Test {
 protected:
  // The sign-up has to be over before a test starts its restore, so the wait is here and not in
  // each test. The check is an EXPECT because a fatal assertion can't be used in a constructor.
  RestoreScripted() : kit(transferkit::on_server(server.url())) {
    kit.start();
    kit.to_title();
    EXPECT_TRUE(kit.until([&] { return game::HasUserId(kit.root()); }, 5));
  }

  game::ServerOnline& online() { return *kit.server_online; }
  support::MemoryStore& iroiro() { return *kit.stores.find("iroiro"); }
  // The result tells whether a restore was begun at all, while done counts completions. A test has
  // to look at both, because a start that is accepted can still stop at a failing reply.
  bool start(const std::string& code = kCode, const std::string& pass = kPass) {
    return online().StartDownLoad([this] { ++done; }, code, pass);
  }
  // The protocols asked for since the sign-up, in order.
  std::vector<std::string> asked() {
    // The sign-up and the status checks are left out so that the expected lists hold nothing but
    // the steps of the restore.
    std::vector<std::string> out;
    for (const auto& seen : server.seen())
      if (seen.protocol != "signup" && seen.protocol != "status_check")
        out.push_back(seen.protocol);
    return out;
  }
  // The bounds are kept as the text that was sent, so the cases compare against strings such as
  // "1000" and not numbers.
  std::vector<Window> windows() {
    std::vector<Window> out;
    for (const auto& seen : server.seen())
      if (seen.protocol == "download_order")
        out.emplace_back(seen.field("order_start"), seen.field("order_end"));
    return out;
  }
  // Text counts only while the dialog stands at "on". A message left in the field of a closed
  // dialog therefore reads as no error.
  std::string error_text() {
    auto* text = rt::as<rt::TextField>(kit.find("error_dialog.error_txt"));
    return kit.find("error_dialog")->current_label() == "on" && text ? text->text() : "";
  }

  // The server must stay declared before the kit: the constructor hands its url to the kit, and
  // members are destroyed in reverse order, so the kit goes first while the server still exists.
  ScriptedServer server;
  GameKit kit;
  int done = 0;
};

// ---- the windows of orders ---------------------------------------------------------

struct Page {
  // Goes into the page's order_count and may differ from the number of entries in the list.
  int64_t claimed;
  std::string order;  // the reply's list, as JSON
};

// One scripted conversation: the total answers "get_ordercount", the pages answer the successive
// "download_order" requests, and the rest is what the device must have asked for and stored by the
// end.
struct WindowCase {
  const char* name;
  int64_t total;
  std::vector<Page> pages;
  std::vector<Window> windows;
  int marked;
  bool cut_short;  // an empty page before the total ends the orders
};

class RestoreWindows : public RestoreScripted, public ::testing::WithParamInterface<WindowCase> {};

// Runs a whole restore against scripted pages and then checks three things together: the windows
// sent, the full order of requests, and the state left on the device.
TEST_P(RestoreWindows, EachPageStartsWhereTheLastEndedAndMarksWhatItHolds) {
  const WindowCase& c = GetParam();
  support::TraceLines trace;
  server.script("get_ordercount",
                {R"({"result_code":1,"order_count":)" + std::to_string(c.total) + "}"});
  // Each call adds one more reply for the same protocol, so the pages are given out in the order
  // the case lists them.
  for (const Page& p : c.pages) server.script("download_order", {page(p.claimed, p.order)});
  ASSERT_TRUE(start());
  ASSERT_TRUE(kit.until([&] { return done == 1; }, 20)) << error_text();

  EXPECT_EQ(windows(), c.windows);
  // One "download_order" is expected per window, so a case without windows must go from the count
  // straight to "dlcomplete". An extra or a repeated request fails here even if the marks come out
  // right.
  std::vector<std::string> expected = {"download_gamedata", "get_ordercount"};
  expected.insert(expected.end(), c.windows.size(), "download_order");
  expected.push_back("dlcomplete");
  EXPECT_EQ(asked(), expected);
  const auto& device = iroiro().device();
  EXPECT_EQ(marked_orders(device), c.marked);
  EXPECT_EQ(device.at("s_order"), Value(0)) << "restored orders are not new";
  // Completion puts the step back to its idle value, so the next start begins with the game data
  // and doesn't resume.
  EXPECT_EQ(device.at("download_status"), Value(game::DownloadSaveData_None));
  // -1 stands for a count not yet known. It must be back after a restore, or a later one could
  // work with this one's total.
  EXPECT_EQ(kit.root().get("All_OrderCount"), Value(-1));
  EXPECT_EQ(trace.count_containing("the orders end here"), c.cut_short ? 1 : 0);
  // The password goes out with the requests but must not show up in the trace lines.
  EXPECT_EQ(trace.count_containing(kPass), 0);
  EXPECT_EQ(error_text(), "");
}

// The next window starts after the entries a page really held, up to 1000: a page claiming 15 but
// holding 10 leads to "10", and one holding 1500 leads to "1000". The end is the start plus 1000
// and isn't cut to the total, so 2500 orders finish with "2000" to "3000". An empty or absent list
// ends the orders, and the restore still completes. Of the six mixed codes only 5 and "7" are
// marked, yet all six move the counter, otherwise the total of 6 would not be reached.
INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreWindows,
    ::testing::Values(
        WindowCase{"no_orders", 0, {}, {}, 0, false},
        WindowCase{"one_full_page", 1000, {{1000, codes(0, 1000)}}, {{"0", "1000"}}, 1000, false},
        WindowCase{"full_pages_and_a_rest",
                   2500,
                   {{1000, codes(0, 1000)}, {1000, codes(1000, 1000)}, {500, codes(2000, 500)}},
                   {{"0", "1000"}, {"1000", "2000"}, {"2000", "3000"}},
                   2500,
                   false},
        WindowCase{"a_page_holding_fewer_than_it_claims",
                   20,
                   {{15, codes(0, 10)}, {10, codes(10, 10)}},
                   {{"0", "1000"}, {"10", "1010"}},
                   20,
                   false},
        WindowCase{"a_page_of_more_than_the_page_size",
                   1500,
                   {{1500, codes(0, 1500)}, {500, codes(1000, 500)}},
                   {{"0", "1000"}, {"1000", "2000"}},
                   1500,
                   false},
        WindowCase{"an_empty_page_before_the_total",
                   3000,
                   {{1000, codes(0, 1000)}, {0, "[]"}},
                   {{"0", "1000"}, {"1000", "2000"}},
                   1000,
                   true},
        WindowCase{"a_page_without_its_list", 5, {{5, "null"}}, {{"0", "1000"}}, 0, true},
        WindowCase{"codes_out_of_range_are_skipped_but_counted",
                   6,
                   {{6, R"([5,-1,"x",3628800,1.5,"7"])"}},
                   {{"0", "1000"}},
                   2,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- replies that stop the chain -------------------------------------------------------

struct CountCase {
  const char* name;
  std::string body;
  std::string message;  // shown in the error dialog
};

class RestoreCount : public RestoreScripted, public ::testing::WithParamInterface<CountCase> {};

// The game data is already stored when the count fails. The step must therefore stay at the
// orders, and the next start must not fetch the game data again.
TEST_P(RestoreCount, AnUnusableCountStopsAtItsStepAndTheNextStartGoesOnFromThere) {
  const CountCase& c = GetParam();
  server.script("get_ordercount", {c.body});
  ASSERT_TRUE(start());
  // A fixed number of ticks is used because done never changes here and there is no completion to
  // wait for.
  kit.ticks(4);
  EXPECT_EQ(asked(), (std::vector<std::string>{"download_gamedata", "get_ordercount"}));
  EXPECT_EQ(error_text(), c.message);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(iroiro().device().at("download_status"), Value(game::DownloadSaveData_GameData));
  EXPECT_EQ(kit.root().get("All_OrderCount"), Value(-1));
  // The failed request must no longer count as being out, since that would refuse every later
  // start.
  EXPECT_FALSE(online().DownloadRequestOut());

  EXPECT_TRUE(kit.click("error_dialog.ok_btn"));
  // The first scripted reply has been used up, so this one answers the second try.
  server.script("get_ordercount", {R"({"result_code":1,"order_count":0})"});
  ASSERT_TRUE(start());
  ASSERT_TRUE(kit.until([&] { return done == 1; }, 10));
  // "get_ordercount" appears twice and "download_gamedata" once, which shows that the second start
  // took up the kept step.
  EXPECT_EQ(asked(), (std::vector<std::string>{"download_gamedata", "get_ordercount",
                                               "get_ordercount", "dlcomplete"}));
}

const std::string kNetwork = game::ErrorMessage_Network;

// A count is usable only as a whole number from 0 to 3628800, so -1, 1.5, "12a", true and 3628801
// are all refused. When the reply has a failing result code the server's own message is shown, and
// an unusable reply gives the general network message.
INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreCount,
    ::testing::Values(
        CountCase{"failing_code", R"({"result_code":3,"message":"違います"})", "違います"},
        CountCase{"empty_body", "", kNetwork},
        CountCase{"negative", R"({"result_code":1,"order_count":-1})", kNetwork},
        CountCase{"fraction", R"({"result_code":1,"order_count":1.5})", kNetwork},
        CountCase{"text_with_letters", R"({"result_code":1,"order_count":"12a"})", kNetwork},
        CountCase{"empty_text", R"({"result_code":1,"order_count":""})", kNetwork},
        CountCase{"null", R"({"result_code":1,"order_count":null})", kNetwork},
        CountCase{"missing", R"({"result_code":1})", kNetwork},
        CountCase{"boolean", R"({"result_code":1,"order_count":true})", kNetwork},
        CountCase{"more_than_all_orders", R"({"result_code":1,"order_count":3628801})", kNetwork}),
    [](const auto& info) { return std::string(info.param.name); });

// The list [1,2] is fine by itself, but the count "lots" makes the whole page unusable. Nothing
// may be marked before the count has been checked, because the counter would not move along with
// the marks.
TEST_F(RestoreScripted, APageWithAnUnusableCountMarksNothingAndKeepsTheCounter) {
  server.script("get_ordercount", {R"({"result_code":1,"order_count":30})"});
  server.script("download_order", {R"({"result_code":1,"order_count":"lots","order":[1,2]})"});
  ASSERT_TRUE(start());
  kit.ticks(5);
  EXPECT_EQ(error_text(), kNetwork);
  EXPECT_EQ(marked_orders(iroiro().device()), 0);
  EXPECT_EQ(iroiro().device().at("download_order_page"), Value(0));
  EXPECT_EQ(iroiro().device().at("download_status"), Value(game::DownloadSaveData_GameData));
  // The total from the earlier, good reply is kept; only the page failed.
  EXPECT_EQ(kit.root().get("All_OrderCount"), Value(30));
  EXPECT_EQ(done, 0);
}

// ---- one restore at a time --------------------------------------------------------------

TEST_F(RestoreScripted, WhileARequestIsOutAStartStartsAndChangesNothing) {
  server.script("get_ordercount", {R"({"result_code":1,"order_count":0})"});
  ASSERT_TRUE(start());
  // The request is out as soon as the start returns, before any tick.
  EXPECT_TRUE(online().DownloadRequestOut());
  int other = 0;
  // The refusal has to come before the new code and password are stored. Otherwise the running
  // restore would send its remaining requests with someone else's code.
  EXPECT_FALSE(online().StartDownLoad([&] { ++other; }, "987654321", "Other99"));
  EXPECT_EQ(kit.root().get("Temp_relation_code"), Value(kCode));
  EXPECT_EQ(kit.root().get("Temp_relation_pass"), Value(kPass));
  kit.ticks(1);  // the game data is in; the count is asked for at once
  // Between two steps there is no gap in which another start could slip in, because reading one
  // reply sends the next request within the same tick.
  EXPECT_TRUE(online().DownloadRequestOut());
  EXPECT_FALSE(online().StartDownLoad([&] { ++other; }, "987654321", "Other99"));
  ASSERT_TRUE(kit.until([&] { return done == 1; }, 10));
  EXPECT_FALSE(online().DownloadRequestOut());
  EXPECT_EQ(other, 0);
  EXPECT_EQ(asked(),
            (std::vector<std::string>{"download_gamedata", "get_ordercount", "dlcomplete"}));
  // Checks every request after the sign-up, so a code swapped halfway through would be seen even
  // though the order of protocols stayed the same.
  for (const auto& seen : server.seen()) {
    if (seen.protocol == "signup") continue;
    EXPECT_EQ(seen.field("relation_code"), kCode) << seen.protocol;
    EXPECT_EQ(seen.field("relation_pass"), kPass) << seen.protocol;
  }
  EXPECT_EQ(server.seen().back().field("usrId"), "123456789");
}

// Besides empty values, the cases cover a letter in the code, 13 digits, a space, 17 characters
// and non-ASCII text. With the last line of the test they fix the limits at 12 digits and 16
// characters.
TEST_F(RestoreScripted, AMalformedCodeOrPasswordSendsNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"", kPass},          {kCode, ""},
      {"12a4", kPass},      {"1234567890123", kPass},
      {kCode, "pass word"}, {kCode, "abcdefghijklmnopq"},
      {kCode, "パス"},
  };
  for (const auto& [code, pass] : cases) {
    EXPECT_FALSE(start(code, pass)) << code << " / " << pass;
    EXPECT_FALSE(online().DownloadRequestOut());
  }
  // Gives a request that was sent by mistake time to reach the server before the list is checked.
  kit.ticks(2);
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(kit.root().get("Temp_relation_code"), Value(""));
  EXPECT_TRUE(start("123456789012", "abcdefghijklmnop"));  // the longest that pass
}

// A restore after an earlier one on this device asks its own count and starts
// at the first window, whatever the earlier one left.
TEST_F(RestoreScripted, TheGameDataOfANewRestoreStartsItsOrdersAtTheFirstWindow) {
  // Both leftovers would do harm if kept: a counter of 5000 is already past the new total of 3, so
  // no page would be asked for, and a known count of 42 would take the place of the server's
  // answer.
  iroiro().set("download_order_page", 5000);
  kit.root().set("All_OrderCount", 42);
  server.script("get_ordercount", {R"({"result_code":1,"order_count":3})"});
  server.script("download_order", {page(3, codes(7, 3))});
  ASSERT_TRUE(start());
  ASSERT_TRUE(kit.until([&] { return done == 1; }, 10));
  EXPECT_EQ(windows(), (std::vector<Window>{{"0", "1000"}}));
  EXPECT_EQ(marked_orders(iroiro().device()), 3);
  // The counter ends at 3, the entries of this restore alone, and not at 5003.
  EXPECT_EQ(iroiro().device().at("download_order_page"), Value(3));
}

// ---- a step left by an earlier restore ----------------------------------------------------

struct LeftStepCase {
  const char* name;
  const char* kept_code;  // beside the step; nullptr: none kept
  // Written to the store as download_status before the start, as if an earlier restore had stopped
  // there.
  int status;
  std::vector<std::string> asked;
};

class RestoreLeftStep : public RestoreScripted,
                        public ::testing::WithParamInterface<LeftStepCase> {};

// A step goes on only for its own code; any other code (or a step with no code
// beside it) starts at the game data instead of spending the code on "dlcomplete".
TEST_P(RestoreLeftStep, GoesOnOnlyForItsOwnCode) {
  const LeftStepCase& c = GetParam();
  iroiro().set("download_status", c.status);
  // With nullptr the key isn't written at all, which is a different case from storing an empty
  // code.
  if (c.kept_code) iroiro().set(game::kDownloadCodeKey, c.kept_code);
  iroiro().flush();
  server.script("get_ordercount", {R"({"result_code":1,"order_count":0})"});
  ASSERT_TRUE(start());
  ASSERT_TRUE(kit.until([&] { return done == 1; }, 10)) << error_text();
  EXPECT_EQ(asked(), c.asked);
  // The kept code is now the one just used, also where another restore's code stood before.
  EXPECT_EQ(iroiro().device().at(game::kDownloadCodeKey), Value(kCode));
  for (const auto& [key, v] : iroiro().device())
    EXPECT_NE(v, Value(kPass)) << key << ": the password is never stored";
}

// With its own code a restore left at its completion sends only "dlcomplete", and one left at its
// orders begins with the count. In the other three cases all steps run again from the game data,
// whatever step was stored.
INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreLeftStep,
    ::testing::Values(
        LeftStepCase{"SameCodeAtItsCompletion", kCode, game::DownloadSaveData_Complete,
                     {"dlcomplete"}},
        LeftStepCase{"SameCodeAtItsOrders", kCode, game::DownloadSaveData_GameData,
                     {"get_ordercount", "dlcomplete"}},
        LeftStepCase{"AnotherCodesCompletion", "987654321", game::DownloadSaveData_Complete,
                     {"download_gamedata", "get_ordercount", "dlcomplete"}},
        LeftStepCase{"AnotherCodesOrders", "987654321", game::DownloadSaveData_GameData,
                     {"download_gamedata", "get_ordercount", "dlcomplete"}},
        LeftStepCase{"AStepWithNoCode", nullptr, game::DownloadSaveData_Complete,
                     {"download_gamedata", "get_ordercount", "dlcomplete"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- against the quorrel server ---------------------------------------------------------

// Ticks until the server has answered `n` requests of `protocol`, then takes the
// server out of reach before the device reads the last reply, so the request
// that reply sends goes nowhere.
testing::AssertionResult cut_off_after(Device& d, GameServer& server, const std::string& protocol,
                                       int n) {
  // Waiting for the transport leaves the reply unread until the next tick. The served count must
  // be looked at in between: after the tick the device would already have sent its next request to
  // a server still in reach. The count is a running total for the server, so n includes requests
  // from earlier attempts. Fifty rounds keep a stuck restore from hanging the test.
  for (int i = 0; i < 50; ++i) {
    d.kit.http->wait_all();
    if (server.served(protocol) >= n) {
      d.lose_server();
      d.kit.stage->tick();
      return testing::AssertionSuccess();
    }
    d.kit.stage->tick();
  }
  return testing::AssertionFailure() << "the server never answered " << protocol;
}

TEST(RestoreOnServer, CutOffMidwayItGoesOnFromWhereItStopped) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  // 2500 orders need three windows, so a cut after the first page leaves both finished and
  // unfinished work.
  const std::vector<std::string> keys = transferkit::order_keys(2500);
  transferkit::win_progress(a.root(), keys);
  Issued issued;
  ASSERT_TRUE(transferkit::issue_code(a, issued));

  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  ASSERT_TRUE(transferkit::open_form(b, issued));
  EXPECT_TRUE(b.kit.click("hikitsugi_dialog.ok_btn"));
  ASSERT_TRUE(cut_off_after(b, server, "download_gamedata", 1));
  // The request for the count went to a server out of reach; these ticks let its failure come back
  // and open the dialog.
  b.kit.ticks(2);
  EXPECT_EQ(b.error_text(), game::ErrorMessage_Network);
  // A reference to the device's own map, so the checks further down see what later attempts write.
  const auto& device = b.iroiro().device();
  EXPECT_EQ(device.at("download_status"), Value(game::DownloadSaveData_GameData));
  EXPECT_EQ(device.at("score_i"), Value(4321)) << "the game data is in";
  EXPECT_EQ(marked_orders(device), 0);
  EXPECT_EQ(b.root().get("All_OrderCount"), Value(-1));

  // Confirmed again: the orders, not the game data; cut off after the first page.
  b.close_error();
  b.find_server(server.url());
  EXPECT_TRUE(b.kit.click("hikitsugi_dialog.ok_btn"));
  ASSERT_TRUE(cut_off_after(b, server, "download_order", 1));
  b.kit.ticks(2);
  EXPECT_EQ(b.error_text(), game::ErrorMessage_Network);
  // The counter and the marks must agree at the cut. A counter ahead of the marks would skip
  // orders on the next try.
  EXPECT_EQ(device.at("download_order_page"), Value(1000));
  EXPECT_EQ(marked_orders(device), 1000);
  EXPECT_EQ(b.root().get("All_OrderCount"), Value(2500));

  // As after a restart of the app: the count is asked again, the counter holds.
  b.root().set("All_OrderCount", -1);
  b.close_error();
  b.find_server(server.url());
  ASSERT_TRUE(transferkit::confirm_restore(b));
  // Totals over all three attempts. The count is served twice because the first request for it was
  // lost and the third attempt had to ask again. The pages are served three times, one per window,
  // so none was fetched twice.
  EXPECT_EQ(server.served("download_gamedata"), 1);
  EXPECT_EQ(server.served("get_ordercount"), 2);
  EXPECT_EQ(server.served("download_order"), 3);
  EXPECT_EQ(server.succeeded("dlcomplete"), 1);
  // Checks every key the first device won, since a matching number of marks could still hide a
  // wrong order.
  int missing = 0;
  for (const std::string& key : keys) missing += device.count(key) == 0;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(device.at("download_status"), Value(game::DownloadSaveData_None));
}

// Two restores on one device: the second brings every one of its orders too.
TEST(RestoreOnServer, ASecondRestoreOnTheSameDeviceStartsAtItsFirstOrder) {
  GameServer server;
  Device first(server.url()), second(server.url());
  ASSERT_TRUE(first.to_title());
  transferkit::win_progress(first.root(), transferkit::order_keys(1500));
  Issued code1;
  ASSERT_TRUE(transferkit::issue_code(first, code1));
  ASSERT_TRUE(second.to_title());
  // Three keys from 5000 on, apart from the 1500 of the first device, so the marks of the two
  // restores can be added up.
  const std::vector<std::string> later = transferkit::order_keys(3, 5000);
  transferkit::win_progress(second.root(), later);
  Issued code2;
  ASSERT_TRUE(transferkit::issue_code(second, code2));

  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  ASSERT_TRUE(transferkit::open_form(b, code1));
  ASSERT_TRUE(transferkit::confirm_restore(b));
  // This leftover is what makes the test bite: going on from 1500 would be past all three orders
  // of the second code.
  EXPECT_EQ(b.iroiro().device().at("download_order_page"), Value(1500));

  int done = 0;
  ASSERT_TRUE(b.kit.server_online->StartDownLoad([&] { ++done; }, code2.code, code2.pass));
  ASSERT_TRUE(b.kit.until([&] { return done == 1; }, 20)) << b.error_text();
  int missing = 0;
  for (const std::string& key : later) missing += b.iroiro().device().count(key) == 0;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(b.iroiro().device().at("download_order_page"), Value(3));
  // 1500 from the first restore plus 3 from the second: a new restore adds its marks and doesn't
  // clear the earlier ones.
  EXPECT_EQ(marked_orders(b.iroiro().device()), 1503);
}

}  // namespace
