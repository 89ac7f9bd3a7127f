// The game-server client over real HTTP on 127.0.0.1: addresses, sign-up and
// check-in, the reply check with the maintenance flag, every way a reply can
// go wrong, the communicating icon, and the order upload. A scripted server
// writes the bad replies; the quorrel server answers the good ones.

#include "online/server_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/order_codec.h"
#include "online/order_upload.h"
#include "online/signup.h"
#include "online/transport.h"
#include "online/tsuushin_icon.h"
#include "runtime/json.h"
#include "runtime/text_field.h"
#include "support/game_kit.h"
#include "support/store_fixtures.h"
#include "support/test_servers.h"

namespace {

using rt::Value;
using testkit::GameKit;
using testkit::ScriptedServer;
using Reply = ScriptedServer::Reply;

// ---- addresses and reading replies ---------------------------------------------------

TEST(ServerAddress, EachConnectionKindAndTheServerOption) {
  // Separate prefixes and hosts for each setting make it visible in the result which of them was
  // used.
  game::ServerSettings s;
  s.develop_host_prefix = "m1.";
  s.staging_host_prefix = "stg.";
  s.Url_GameServer_Debug = "dev.example.invalid/quorrel/tool/";
  s.Url_GameServer_Real = "game.example.invalid/quorrel/tool/";
  struct Case {
    int kind;
    const char* server_url;
    const char* expected;
  };
  // With no server option, kinds 0 and 1 put their own prefix before the debug host over http, and
  // kind 2 uses the real host over https. Other kinds give an empty address. A server option
  // replaces the scheme and host but keeps the /quorrel/tool/ path, with or without a trailing
  // slash. 127.example.org shows that a name starting with 127 is not loopback.
  const Case cases[] = {
      {0, "", "http://m1.dev.example.invalid/quorrel/tool/signup"},
      {1, "", "http://stg.dev.example.invalid/quorrel/tool/signup"},
      {2, "", "https://game.example.invalid/quorrel/tool/signup"},
      {3, "", ""},
      {-1, "", ""},
      {2, "http://127.0.0.1:8080", "http://127.0.0.1:8080/quorrel/tool/signup"},
      {2, "http://127.0.0.1:8080/", "http://127.0.0.1:8080/quorrel/tool/signup"},
      {2, "http://localhost:9", "http://localhost:9/quorrel/tool/signup"},
      {2, "http://[::1]:9", "http://[::1]:9/quorrel/tool/signup"},
      {2, "https://play.example.org:8443", "https://play.example.org:8443/quorrel/tool/signup"},
      {2, "http://play.example.org:80", ""},  // the real kind stays on TLS off loopback
      {0, "http://play.example.org:80", "http://play.example.org:80/quorrel/tool/signup"},
      {2, "http://127.0.0.2:80", "http://127.0.0.2:80/quorrel/tool/signup"},
      {2, "http://127.example.org:80", ""},
      {2, "ftp://127.0.0.1:21", ""},
      {2, "http://127.0.0.1:8080/other/path", ""},
      {2, "127.0.0.1:8080", ""},
      {2, "http://:8080", ""},
      {2, "http://127.0.0.1:80x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.server_url);
    // The same settings object is used for every case, so the kind is set again each time round.
    s.ConnectServer = c.kind;
    EXPECT_EQ(game::MakeGameServerURL(s, c.server_url, "signup"), c.expected);
  }
}

TEST(ReplyFields, IntegersAreReadStrictly) {
  struct Case {
    Value v;
    std::optional<int64_t> expected;
  };
  // A whole double such as 1.0 counts as an integer, while the text "1.0" does not. The last case
  // is 2 to the power 55: it fits an int64_t but lies beyond the range where a double holds every
  // integer exactly, so it is refused.
  const Case cases[] = {
      {1, 1},
      {"1", 1},
      {"999", 999},
      {-5, -5},
      {"-5", -5},
      {1.0, 1},
      {1.5, {}},
      {"1.0", {}},
      {" 1", {}},
      {"1 ", {}},
      {"+1", {}},
      {"", {}},
      {"-", {}},
      {"0x10", {}},
      {true, {}},
      {Value::null(), {}},
      {Value(), {}},
      {Value::list({Value(1)}), {}},
      {"99999999999999999999", {}},
      {9007199254740992.0 * 4, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::reply_integer(c.v, INT64_MIN, INT64_MAX), c.expected) << c.v.to_text();
  // The upper bound is inclusive: 255 passes for the range 0 to 255, and 256 gives nothing rather
  // than being clamped.
  EXPECT_EQ(game::reply_integer(256, 0, 255), std::nullopt);
  EXPECT_EQ(game::reply_integer(255, 0, 255), 255);
}

// Ids are checked as text. The twenty-digit case is larger than an int64_t can hold, so reading
// ids as integers would lose it. Ids made up of zeros are refused, since a stored 0 means that
// there is no id.
TEST(UserId, OnlyOneToTwentyAsciiDigitsAreAnId) {
  const std::pair<Value, bool> cases[] = {
      {"123456789", true},
      {123456789, true},
      {"7", true},
      {"12345678901234567890", true},
      {"123456789012345678901", false},
      {"", false},
      {"0", false},
      {"000", false},
      {0, false},
      {"12a", false},
      {" 123", false},
      {"-12", false},
      {-12, false},
      {1.5, false},
      {true, false},
      {Value::null(), false},
      {Value(), false},
      {"１２３", false},
      {Value::list({Value("1")}), false},
  };
  for (const auto& [v, ok] : cases) {
    // The result holds the original value, so a number stays a number and a string stays a string
    // when it is stored.
    auto id = game::ValidUserId(v);
    EXPECT_EQ(id.has_value(), ok) << v.to_text();
    if (id) {
      EXPECT_TRUE(id->same(v)) << "kept as it came";
    }
  }
}

// ---- a game on the scripted server ---------------------------------------------------

Value reply_object(const char* body) {
  // Wraps the body in a list before parsing and takes the first element. A body that doesn't parse
  // starts from an unset Value.
  return game::first_reply(rt::parse_json("[" + std::string(body) + "]").value_or(Value()));
}

// Fixture for a game whose replies the test writes itself. The server is declared before the kit,
// so the kit is destroyed first and the server outlives the client that talks to it.
struct OnScripted : ::testing::Test {
  ScriptedServer server;
  std::unique_ptr<GameKit> kit;

  void SetUp() override { kit = make_kit(); }

  // Some tests call this again for a new game on the same server, either with a shorter timeout or
  // to start from an empty store. The server's list of seen requests carries over between kits.
  std::unique_ptr<GameKit> make_kit(std::chrono::milliseconds total = std::chrono::seconds(10)) {
    testkit::GameKitOptions o;
    o.server_url = server.url();
    o.http_settings.connect_timeout = std::chrono::seconds(2);
    o.http_settings.total_timeout = total;
    auto k = std::make_unique<GameKit>(o);
    game::register_online_clips(k->registry);
    return k;
  }
  game::GameRoot& root() { return kit->root(); }
  game::ServerOnline& online() { return *kit->server_online; }
  game::Transport& transport() { return online().transport(); }

  // On the title with an id stored, the check-in answered.
  void to_title_with_id(const char* id = "123456789") {
    kit->start();
    // The id has to be stored before the title is reached, because the title sends its check-in by
    // itself and would otherwise sign up for a new id.
    root().S_iroiro().set("s_usrId", id);
    kit->to_title();
    kit->ticks(2);
  }
  rt::Clip* dialog() { return root().child("error_dialog").get(); }
  bool dialog_open() { return dialog()->current_label() == "on"; }
  std::string dialog_text() {
    return root().child("error_dialog").child("error_txt").as<rt::TextField>()->text();
  }
  // Tests call this between steps, since a dialog left open by one step would be taken for the
  // result of the next.
  void close_dialog() { dialog()->goto_and_stop("stay"); }

  // Sends one request and runs ticks until it is over; whether the handler ran.
  struct Outcome {
    // Stays false when the request ends without its handler having run, which is how an I/O
    // failure is told apart from a bad reply.
    bool handled = false;
    Value reply;
  };
  // The last callback passed to RequestUrl runs whether or not the reply handler did, so the wait
  // ends on failures too. The extra function runs inside the reply handler, at the moment the game
  // would look at the reply.
  Outcome send(const std::string& url, bool network_message,
               std::function<void(const Value&)> then = nullptr) {
    Outcome out;
    bool over = false;
    transport().RequestUrl(
        url, transport().base_form(),
        [&](const Value& r) {
          out.handled = true;
          out.reply = r;
          if (then) then(r);
        },
        network_message, true, [&] { over = true; });
    EXPECT_TRUE(kit->until([&] { return over; }, 5));
    return out;
  }
};

// Follows one player through both halves of ReqSignUp: without an id it sends signup, and once the
// id is stored the same call sends status_check.
TEST_F(OnScripted, SignUpOnAFreshStoreThenCheckInWithTheId) {
  kit->to_title();  // the title's check-in finds no id: "signup"
  ASSERT_TRUE(kit->until([&] { return game::HasUserId(root()); }, 5));
  EXPECT_EQ(root().S_iroiro().get("s_usrId"), Value("123456789"));
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].protocol, "signup");
  // The sign-up carries just the base form. Comparing the whole parameter map also proves that no
  // usrId went along.
  EXPECT_EQ(seen[0].params, (httplib::Params{{"api", "quorrel"}, {"version", "1.0.0"}}));

  bool replied = false;
  // This handler is the test's own, so it calls ResSignUp itself. That call writes the id line and
  // asks for the banner checked below.
  online().ReqSignUp(
      [&](const Value& r) {
        replied = true;
        game::ResSignUp(root(), r);
      },
      false, nullptr);
  ASSERT_TRUE(kit->until([&] { return replied; }, 5));
  seen = server.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].protocol, "status_check");
  EXPECT_EQ(seen[1].field("usrId"), "123456789");
  ASSERT_FALSE(online().service_calls().empty());
  EXPECT_EQ(online().service_calls().back(), "Wendaro_ShowBanner");
  auto* id_txt = dynamic_cast<rt::TextField*>(root().get("g_id_txt").clip());
  ASSERT_NE(id_txt, nullptr);
  EXPECT_EQ(id_txt->text(), "ID: 123 456 789");
}

// A stored 0 or "0" must lead to a sign-up. The large number must reach the server as plain
// digits, without an exponent or a decimal point.
TEST_F(OnScripted, StoredZeroCountsAsNoIdAndANumberIdIsSentInDigits) {
  const std::pair<Value, const char*> cases[] = {
      {Value(0), "signup"}, {Value("0"), "signup"}, {Value(1234567890123.0), "status_check"}};
  for (const auto& [stored, protocol] : cases) {
    kit = make_kit();
    kit->start();
    // One tick leaves the game short of the title, so no check-in of its own gets into the count
    // of requests.
    kit->ticks(1);
    root().S_iroiro().set("s_usrId", stored);
    // The list of seen requests keeps growing over the three kits, so the test compares against
    // its size before the call.
    const size_t before = server.seen().size();
    bool over = false;
    online().ReqSignUp(nullptr, false, [&] { over = true; });
    ASSERT_TRUE(kit->until([&] { return over; }, 5));
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), before + 1);
    EXPECT_EQ(seen.back().protocol, protocol);
    if (std::string(protocol) == "status_check") {
      EXPECT_EQ(seen.back().field("usrId"), "1234567890123");
    }
  }
}

// Three replies report success but hold letters in the id, no id, or a zero. Success alone must
// not store anything.
TEST_F(OnScripted, SignUpReplyWithoutAUsableIdStoresNothing) {
  kit->start();
  kit->ticks(1);
  for (const char* body : {R"({"result_code":1,"usrId":"12ab"})", R"({"result_code":1})",
                           R"({"result_code":1,"usrId":0})"}) {
    SCOPED_TRACE(body);
    server.script("signup", {body});
    // The request goes straight through the transport with no handler of the game, so the same
    // reply can be given to both sign-up handlers in turn.
    Outcome got = send(transport().MakeGameServerURL("signup"), true);
    ASSERT_TRUE(got.handled);
    close_dialog();
    // With true as the last argument, this handler reports the failure in the dialog. The dialog
    // is closed again so that the silence of ResSignUp below can be seen.
    EXPECT_EQ(game::TakeSignUpReply(root(), got.reply, true), game::SignUpReply::kFailed);
    EXPECT_TRUE(dialog_open());
    EXPECT_EQ(dialog_text(), game::ErrorMessage_Network);
    EXPECT_FALSE(game::HasUserId(root()));
    close_dialog();
    // The check-in's own handler stays silent.
    game::ResSignUp(root(), got.reply);
    EXPECT_FALSE(dialog_open());
    EXPECT_FALSE(game::HasUserId(root()));
  }
  // No banner was asked for over all three replies, as none of them gave the player an id.
  EXPECT_TRUE(online().service_calls().empty());
}

// Two sign-ups can cross. The reply carries a valid id, 99, but 42 is already stored, and
// replacing it would cut the player off from the first account.
TEST_F(OnScripted, TitleReplyAfterTheCheckInStoredAnIdStartsNothing) {
  kit->start();
  kit->ticks(1);
  root().S_iroiro().set("s_usrId", "42");
  EXPECT_EQ(game::TakeSignUpReply(root(), reply_object(R"({"result_code":1,"usrId":"99"})"), true),
            game::SignUpReply::kAlreadyHad);
  EXPECT_EQ(root().S_iroiro().get("s_usrId"), Value("42"));
}

// Runs eight replies through ResultCodeCheck in a single game. The order of the steps matters,
// because the maintenance flag left by one decides whether the next shows its message.
TEST_F(OnScripted, MaintenanceSequence) {
  to_title_with_id();
  const std::string url = transport().MakeGameServerURL("status_check");
  struct Step {
    const char* body;
    bool error_dialog;
    bool ok;
    const char* shown;  // nullptr: no dialog
    bool flag_after;
  };
  // The first 999 raises the flag and shows its message. With the flag up, the message of code 99
  // is held back, but 998 shows its own because the dialog is asked for. The text "1" counts as
  // success and clears the flag, so the same 99 is shown two steps later. A 999 without a message
  // raises the flag silently.
  const Step steps[] = {
      {R"({"result_code":999,"message":"メンテナンス中です"})", false, false, "メンテナンス中です",
       true},
      {R"({"result_code":99,"message":"読めません"})", false, false, nullptr, true},
      {R"({"result_code":998,"message":"緊急メンテナンス"})", true, false, "緊急メンテナンス",
       true},
      {R"({"result_code":999})", false, false, nullptr, true},
      {R"({"result_code":"1"})", false, true, nullptr, false},
      {R"({"result_code":99,"message":"読めません"})", false, false, "読めません", false},
      {R"({"result_code":999})", false, false, nullptr, true},
      {R"({"result_code":1})", false, true, nullptr, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.body);
    server.script("status_check", {s.body});
    // Starts as the opposite of the expected result, so the step fails if the check never assigns
    // it.
    bool ok = !s.ok;
    Outcome got =
        send(url, false, [&](const Value& r) { ok = online().ResultCodeCheck(r, s.error_dialog); });
    ASSERT_TRUE(got.handled);
    EXPECT_EQ(ok, s.ok);
    EXPECT_EQ(dialog_open(), s.shown != nullptr);
    if (s.shown) {
      EXPECT_EQ(dialog_text(), s.shown);
    }
    EXPECT_EQ(transport().maintenance(), s.flag_after);
    // The flag is also kept as a variable on the root, and the two must agree after every step.
    EXPECT_EQ(root().get("Flag_Maintenance"), Value(s.flag_after));
    close_dialog();
  }
}

// Two layers can report a failure. Unreadable bodies and I/O failures bring the network message
// when the request asked for it, while readable JSON without a usable code is rejected without a
// dialog.
TEST_F(OnScripted, BadRepliesAreEmptyListsOrIoFailures) {
  testkit::ClosingPort closing;
  // Two megabytes of spaces before a valid object: the JSON would parse, so it is the size that
  // makes this an I/O failure.
  ScriptedServer::Reply huge{std::string(2 << 20, ' ') + R"({"result_code":1})"};
  struct Case {
    const char* what;
    std::optional<Reply> reply;  // none: the closing port
    bool handled;
    bool network_message_if_asked;  // with error_dialog / network_message true
  };
  const Case cases[] = {
      {"empty body", Reply{""}, true, true},
      {"garbage", Reply{"<html>502 Bad Gateway</html>"}, true, true},
      {"two objects", Reply{R"({"result_code":1}{"a":2})"}, true, true},
      {"a list of its own", Reply{"[]"}, true, false},
      {"no result_code", Reply{R"({"usrId":"1"})"}, true, false},
      {"failing code without a message", Reply{R"({"result_code":5})"}, true, false},
      {"status 500", Reply{"broken", 500}, true, true},
      {"not UTF-8", Reply{"{\"result_code\":1,\"message\":\"\xff\"}"}, true, true},
      {"huge", huge, false, true},
      {"closed connection", std::nullopt, false, true},
  };
  to_title_with_id();
  for (const Case& c : cases) {
    // Every case runs twice, silent and asked, with the same choice given to the request and to
    // the reply check.
    for (bool asked : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (asked ? ", asked" : ", silent"));
      std::string url = closing.url() + "/quorrel/tool/upload_order";
      if (c.reply) {
        server.script("upload_order", *c.reply);
        url = transport().MakeGameServerURL("upload_order");
      }
      // Starts as true, so a handler that runs without rejecting the reply is caught by the
      // combined check below.
      bool ok = true;
      Outcome got =
          send(url, asked, [&](const Value& r) { ok = online().ResultCodeCheck(r, asked); });
      EXPECT_EQ(got.handled, c.handled);
      EXPECT_FALSE(got.handled && ok);
      // The second flag in the table holds for the asked run alone. In the silent run no case may
      // open the dialog.
      EXPECT_EQ(dialog_open(), asked && c.network_message_if_asked);
      if (dialog_open()) {
        EXPECT_EQ(dialog_text(), game::ErrorMessage_Network);
      }
      close_dialog();
    }
  }
}

TEST_F(OnScripted, StalledReplyEndsAsAnIoFailureByTheHttpTimeout) {
  // Replaces the kit from SetUp, whose total timeout is ten seconds, with one that gives up after
  // 300 ms.
  kit = make_kit(std::chrono::milliseconds(300));
  to_title_with_id();
  for (bool asked : {false, true}) {
    // The third field makes the server hold the reply back until release is called, so it is the
    // client's timeout that ends the request.
    server.script("upload_gamedata", {R"({"result_code":1})", 200, true});
    Outcome got = send(transport().MakeGameServerURL("upload_gamedata"), asked);
    EXPECT_FALSE(got.handled);
    EXPECT_EQ(dialog_open(), asked);
    close_dialog();
  }
  server.release();
}

// Two requests are out together with opposite choices. If the choice were kept in one shared flag,
// the second request would overwrite it and the failure of the first would go unreported.
TEST_F(OnScripted, EachRequestKeepsItsOwnNetworkMessageChoice) {
  testkit::ClosingPort closing;
  to_title_with_id();
  bool first_over = false, second_over = false;
  // The first asks for the message and fails; the second, sent after it, does not ask.
  transport().RequestUrl(closing.url() + "/quorrel/tool/upload_gamedata", transport().base_form(),
                         nullptr, true, true, [&] { first_over = true; });
  transport().RequestUrl(transport().MakeGameServerURL("upload_order"), transport().base_form(),
                         nullptr, false, true, [&] { second_over = true; });
  ASSERT_TRUE(kit->until([&] { return first_over && second_over; }, 5));
  EXPECT_TRUE(dialog_open());
  EXPECT_EQ(dialog_text(), game::ErrorMessage_Network);
}

// A check-in that fails on the server must still show the player's id, which is read from the
// store since the reply contains none.
TEST_F(OnScripted, FailedCheckInWritesTheIdLineFromTheStoreAndAsksForNoBanner) {
  to_title_with_id("987654321");
  // Counted after the title's own check-in, which succeeded, so a banner asked for by that one is
  // not blamed on this test.
  const size_t calls = online().service_calls().size();
  server.script("status_check", {R"({"result_code":2,"message":"知らない人"})"});
  bool over = false;
  online().ReqSignUp([&](const Value& r) { game::ResSignUp(root(), r); }, false,
                     [&] { over = true; });
  ASSERT_TRUE(kit->until([&] { return over; }, 5));
  auto* id_txt = dynamic_cast<rt::TextField*>(root().get("g_id_txt").clip());
  ASSERT_NE(id_txt, nullptr);
  EXPECT_EQ(id_txt->text(), "ID: 987 654 321");
  EXPECT_TRUE(dialog_open()) << "the server's message, the flag being clear";
  EXPECT_EQ(online().service_calls().size(), calls) << "no banner";
}

TEST_F(OnScripted, IdLineGroupsByThreeAndStaysWhileThereIsNoId) {
  to_title_with_id();
  auto* id_txt = dynamic_cast<rt::TextField*>(root().get("g_id_txt").clip());
  ASSERT_NE(id_txt, nullptr);
  // The line is built from three slices of three digits joined by spaces. Digits after the ninth
  // are dropped, and a short id keeps the separators: "12" gives two spaces after it, "1234" gives
  // "123 4" and one.
  const std::pair<Value, const char*> cases[] = {
      {"123456789", "ID: 123 456 789"},
      {"12345678901", "ID: 123 456 789"},
      {"12", "ID: 12  "},
      {1234, "ID: 123 4 "},
  };
  for (const auto& [id, line] : cases) {
    root().S_iroiro().set("s_usrId", id);
    game::SetUsrId_Title(root());
    EXPECT_EQ(id_txt->text(), line);
  }
  // The marker text shows that the field is left untouched without an id, rather than cleared or
  // rewritten with the same line.
  id_txt->set_text("before");
  for (Value none : {Value(0), Value("0"), Value()}) {
    root().S_iroiro().set("s_usrId", none);
    game::SetUsrId_Title(root());
    EXPECT_EQ(id_txt->text(), "before");
  }
}

// The code and password pass through the trace in both directions: first in a reply, then in the
// form of a later request.
TEST_F(OnScripted, TracesNeverHoldTheTransferSecrets) {
  to_title_with_id();
  support::TraceLines trace;
  server.script("upload_gamedata",
                {R"({"result_code":1,"relation_code":"918273645","relation_pass":"Secr3tPw"})"});
  Value got;
  ASSERT_TRUE(online().ReqUploadGameData([&](const Value& r) { got = r; }));
  ASSERT_TRUE(kit->until([&] { return !got.is_unset(); }, 5));
  // The handler receives the real password, so whatever hides it from the trace must not change
  // the reply itself.
  EXPECT_EQ(got.get("relation_pass"), Value("Secr3tPw"));
  rt::Http::Form form = transport().base_form();
  form.emplace_back("relation_code", "918273645");
  form.emplace_back("relation_pass", "Secr3tPw");
  Outcome out = send(transport().MakeGameServerURL("download_gamedata"), true);
  bool over = false;
  transport().RequestUrl(transport().MakeGameServerURL("get_ordercount"), form, nullptr, true, true,
                         [&] { over = true; });
  ASSERT_TRUE(kit->until([&] { return over; }, 5));
  // Proves that the transport did write lines. Without this, an empty trace would pass the two
  // checks that follow.
  EXPECT_GT(trace.count_containing("game server:"), 4);
  EXPECT_EQ(trace.count_containing("918273645"), 0) << trace.all();
  EXPECT_EQ(trace.count_containing("Secr3tPw"), 0) << trace.all();
}

// ---- the communicating icon -----------------------------------------------------------

struct IconTest : OnScripted {
  rt::Clip* icon = nullptr;
  // The root's own icon, or one added by code while its table has none.
  void add_icon() {
    // The assignment inside the condition is intended: it keeps the root's own icon when there is
    // one and makes a new clip when there is none.
    if ((icon = root().child("tsuushin_chu").get())) return;
    auto made = kit->stage->make_clip(game::cls::kTsuushinIcon);
    made->set_name("tsuushin_chu");
    made->set_position(240, 36);
    // The raw pointer stays valid after this function because the root takes the clip as its child
    // on the next line.
    icon = made.get();
    root().add_child(made);
  }
  std::string icon_label() { return icon->current_label(); }
};

// Checks the icon in three stages: a request before the title does not show it, the title's
// sign-up does, and the first of two replies hides it.
TEST_F(IconTest, ShowsFromTheTitleOnAndTheFirstReplyHidesIt) {
  kit->start();
  add_icon();
  EXPECT_EQ(icon_label(), "off");
  kit->ticks(1);  // the root holds on frame 2 behind the splash
  // Guards the premise of the next check: the root must still be before the first frame on which a
  // request may show the icon.
  ASSERT_LT(root().current_frame(), game::Num_tsuushin_chu_ShowFrame);
  transport().RequestUrl(transport().MakeGameServerURL("signup"), transport().base_form(), nullptr,
                         false);
  EXPECT_EQ(icon_label(), "off");
  // To the title's first frame, where the check-in's sign-up goes out (frame 4).
  ASSERT_TRUE(kit->click("splash.skip_btn"));
  ASSERT_TRUE(
      kit->until([&] { return root().get("game_joutai") == rt::Value("title_gamen"); }, 400));
  EXPECT_EQ(icon_label(), "on");
  kit->ticks(1);
  EXPECT_EQ(icon_label(), "off");

  // Two out together: the first reply hides the icon while the other is still out.
  server.script("upload_order", {R"({"result_code":1})", 200, true});
  bool fast = false, slow = false;
  // This request gets the held reply and stays out. The one sent after it is answered at once, so
  // the replies come back in the opposite order.
  transport().RequestUrl(transport().MakeGameServerURL("upload_order"), transport().base_form(),
                         nullptr, false, true, [&] { slow = true; });
  transport().RequestUrl(transport().MakeGameServerURL("upload_gamedata"), transport().base_form(),
                         nullptr, false, true, [&] { fast = true; });
  EXPECT_EQ(icon_label(), "on");
  // Polls HTTP directly instead of ticking the game, and stops as soon as the fast reply is in.
  // The stalled request is then still out when the icon is checked. The 2000 turns of 2 ms bound
  // the wait.
  for (int i = 0; i < 2000 && !fast; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    kit->http->poll();
  }
  ASSERT_TRUE(fast);
  EXPECT_FALSE(slow);
  EXPECT_EQ(icon_label(), "off");
  // Lets the held reply go, so the next tick finishes the slow request before the test ends.
  server.release();
  kit->ticks(1);
  EXPECT_TRUE(slow);
}

// With an id stored, ReqSignUp sends status_check, and that request must leave the icon off. The
// last check confirms that it was indeed the protocol sent.
TEST_F(IconTest, CheckInWithAnIdNeverShowsIt) {
  kit->start();
  add_icon();
  root().S_iroiro().set("s_usrId", "123456789");
  kit->to_title();
  bool over = false;
  online().ReqSignUp(nullptr, false, [&] { over = true; });
  EXPECT_EQ(icon_label(), "off");
  ASSERT_TRUE(kit->until([&] { return over; }, 5));
  EXPECT_EQ(server.seen().back().protocol, "status_check");
}

TEST_F(IconTest, DimsTheTransferClosesAndFollowsTheLetterbox) {
  // Builds the kit by hand because make_kit has no setting for the screen height. The online clips
  // therefore have to be registered here as well.
  testkit::GameKitOptions o;
  o.server_url = server.url();
  o.screen_h = 900;  // 50 stage units of band above the stage
  kit = std::make_unique<GameKit>(o);
  game::register_online_clips(kit->registry);
  kit->start();
  kit->ticks(1);  // the language is taken on frame 2
  add_icon();
  // Starts from the height add_icon uses, and takes the one in the root's table when the icon is
  // placed there. The expected position is then right in both cases.
  double placed_y = 36;
  for (const rt::ChildSpec& spec : root().table().children)
    if (spec.name == "tsuushin_chu") placed_y = spec.at.y;
  EXPECT_DOUBLE_EQ(icon->y(), placed_y + 50);
  // A bare clip with a close button stands in for the transfer dialog. The names matter, because
  // the icon finds the button through them.
  auto transfer_in = std::make_shared<rt::Clip>();
  transfer_in->set_name("hikitsugi_dialog");
  auto close = std::make_shared<rt::Clip>();
  close->set_name("close_btn");
  transfer_in->add_child(close);
  root().add_child(transfer_in);
  icon->goto_and_stop("on");
  EXPECT_DOUBLE_EQ(close->alpha(), 0.5);
  ASSERT_NE(icon->child("caption").get(), nullptr);
  EXPECT_EQ(icon->child("caption").get()->current_label(), "ja");
  // Going off sets the button to fully transparent, not back to an earlier value. The caption is a
  // child that exists just while the icon is on.
  icon->goto_and_stop("off");
  EXPECT_DOUBLE_EQ(close->alpha(), 0);
  EXPECT_EQ(icon->child("caption").get(), nullptr);
}

// ---- the order upload -------------------------------------------------------------------

const char* const kKeyA = "s_p3p1p2p4p5p6p7p8p9p10";
// This key, in ascending order, is sent as code 0, and kKeyC, fully descending, as 3628799, which
// is 10! - 1. The code is the position in sorted order. kKeyA starts with p3 and then ascends, so
// it comes after the 9! orders starting with p1 and the 9! starting with p2: 2 x 362880 = 725760.
const char* const kKeyB = "s_p1p2p3p4p5p6p7p8p9p10";
const char* const kKeyC = "s_p10p9p8p7p6p5p4p3p2p1";
const char* const kKeyD = "s_p2p1p3p4p5p6p7p8p9p10";

// Anything that is not a list comes back as an empty vector, so a missing order list and an empty
// one compare equal.
std::vector<std::string> texts(const Value& list) {
  std::vector<std::string> out;
  if (auto items = list.as_list())
    for (const Value& v : *items) out.push_back(v.to_text());
  return out;
}

TEST_F(OnScripted, OrdersGoUpByIndexAndOnlyTheSentOnesLeave) {
  to_title_with_id();
  rt::Store& iroiro = root().S_iroiro();
  // The second key names p1 twice and has no p10, so it is not a full order of ten and has no
  // code.
  iroiro.set("s_order", Value::list({Value(kKeyA), Value("s_p1p1p2p3p4p5p6p7p8p9"), Value(kKeyB),
                                     Value(kKeyC)}));
  const size_t before = server.seen().size();
  ASSERT_TRUE(online().ReqUploadOrder(nullptr));
  // The malformed key is gone at once, on the device too.
  EXPECT_EQ(texts(iroiro.get("s_order")), (std::vector<std::string>{kKeyA, kKeyB, kKeyC}));
  // The saved copy must match the one in memory, or the malformed key would return at the next
  // start.
  EXPECT_EQ(texts(kit->stores.find("iroiro")->device().at("s_order")),
            (std::vector<std::string>{kKeyA, kKeyB, kKeyC}));
  // A deal ends while the upload is out.
  iroiro.get("s_order").as_list()->push_back(Value(kKeyD));
  // The reply is taken during this tick, after kKeyD was added to the stored list.
  kit->ticks(1);
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), before + 1);
  EXPECT_EQ(seen.back().protocol, "upload_order");
  // The indices run 0, 1, 2 without a gap, since the malformed key was removed before numbering.
  // kKeyD is absent because the form was built before it was added.
  EXPECT_EQ(seen.back().params, (httplib::Params{{"api", "quorrel"},
                                                 {"version", "1.0.0"},
                                                 {"usrId", "123456789"},
                                                 {"order[0]", "725760"},
                                                 {"order[1]", "0"},
                                                 {"order[2]", "3628799"}}));
  // A successful upload removes the keys it sent instead of emptying the list. Emptying it would
  // lose kKeyD, which the server has not received.
  EXPECT_EQ(texts(iroiro.get("s_order")), std::vector<std::string>{kKeyD});
  EXPECT_EQ(texts(kit->stores.find("iroiro")->device().at("s_order")),
            std::vector<std::string>{kKeyD});
}

// Orders leave the store on success alone. A refused upload keeps them for the next try, and a
// call with nothing to send returns false without contacting the server.
TEST_F(OnScripted, FailedUploadKeepsEveryOrderAndNothingGoesWithoutIdOrOrders) {
  to_title_with_id();
  rt::Store& iroiro = root().S_iroiro();
  iroiro.set("s_order", Value::list({Value(kKeyA), Value(kKeyB)}));
  server.script("upload_order", {R"({"result_code":99,"message":"読めません"})"});
  ASSERT_TRUE(online().ReqUploadOrder(nullptr));
  kit->ticks(1);
  EXPECT_EQ(texts(iroiro.get("s_order")), (std::vector<std::string>{kKeyA, kKeyB}));
  EXPECT_TRUE(dialog_open()) << "the server's message, under the maintenance rule";
  close_dialog();

  const size_t sent = server.seen().size();
  // Four ways of having no orders: a number, an empty list, a list with just a malformed key, and
  // an unset value. The third shows that the check comes after the malformed keys are dropped.
  for (Value orders : {Value(0), Value::list(), Value::list({Value("s_p1")}), Value()}) {
    iroiro.set("s_order", orders);
    EXPECT_FALSE(online().ReqUploadOrder(nullptr)) << orders.to_text();
  }
  // Now there is a valid order but no id, so the refusal must come from the missing id.
  iroiro.set("s_order", Value::list({Value(kKeyA)}));
  iroiro.set("s_usrId", 0);
  EXPECT_FALSE(online().ReqUploadOrder(nullptr));
  kit->ticks(1);
  EXPECT_EQ(server.seen().size(), sent);
}

// ---- against the quorrel server ------------------------------------------------------

struct OnLocalServer : ::testing::Test {
  // Must stay above the kit: members are initialised in the order of declaration, and the kit's
  // initialiser reads the server's address.
  testkit::LocalGameServer server;
  std::unique_ptr<GameKit> kit = [this] {
    testkit::GameKitOptions o;
    o.server_url = server.url();
    return std::make_unique<GameKit>(o);
  }();
  game::GameRoot& root() { return kit->root(); }
};

TEST_F(OnLocalServer, FreshPlayerSignsUpChecksInAndOrdersArrive) {
  kit->to_title();
  ASSERT_TRUE(kit->until([&] { return game::HasUserId(root()); }, 5));
  const std::string id = root().S_iroiro().get("s_usrId").to_text();
  EXPECT_EQ(id.size(), 9u);
  EXPECT_TRUE(game::ValidUserId(Value(id)));

  bool checked_in = false;
  kit->server_online->ReqSignUp(
      [&](const Value& r) {
        // Set from the result of the check, so the wait below ends on an accepted check-in and not
        // just on any reply.
        checked_in = kit->server_online->ResultCodeCheck(r, false);
        game::ResSignUp(root(), r);
      },
      false, nullptr);
  ASSERT_TRUE(kit->until([&] { return checked_in; }, 5));
  auto* id_txt = dynamic_cast<rt::TextField*>(root().get("g_id_txt").clip());
  ASSERT_NE(id_txt, nullptr);
  // The server chooses the id, so the expected line is cut from it: three groups of three from
  // nine digits.
  EXPECT_EQ(id_txt->text(), "ID: " + id.substr(0, 3) + " " + id.substr(3, 3) + " " + id.substr(6));

  // Orders up, then a transfer code, whose order pages give the same codes back.
  root().S_iroiro().set("s_order", Value::list({Value(kKeyA), Value(kKeyC), Value(kKeyD)}));
  ASSERT_TRUE(kit->server_online->ReqUploadOrder(nullptr));
  kit->ticks(1);
  EXPECT_EQ(texts(root().S_iroiro().get("s_order")), std::vector<std::string>{});
  Value transfer;
  ASSERT_TRUE(kit->server_online->ReqUploadGameData([&](const Value& r) { transfer = r; }));
  ASSERT_TRUE(kit->until([&] { return !transfer.is_unset(); }, 5));
  // Asserted because the code and password for the download are taken from this same reply.
  ASSERT_EQ(transfer.get("result_code"), Value(1));
  game::Transport& t = kit->server_online->transport();
  rt::Http::Form form = t.base_form();
  form.emplace_back("relation_code", transfer.get("relation_code").to_text());
  form.emplace_back("relation_pass", transfer.get("relation_pass").to_text());
  // The range starts at 0 and its end is exclusive, so this page has room for far more than the
  // three orders sent.
  form.emplace_back("order_start", "0");
  form.emplace_back("order_end", "1000");
  Value page;
  t.RequestUrl(
      t.MakeGameServerURL("download_order"), form, [&](const Value& r) { page = r; }, true);
  ASSERT_TRUE(kit->until([&] { return !page.is_unset(); }, 5));
  ASSERT_TRUE(kit->server_online->ResultCodeCheck(page, true));
  EXPECT_EQ(page.get("order_count"), Value(3));
  std::vector<std::string> keys;
  // Decodes the codes back into keys, which tests the encoding in both directions. A code that
  // can't be decoded becomes "?", so the comparison fails visibly instead of being skipped.
  if (auto codes = page.get("order").as_list())
    for (const Value& c : *codes) keys.push_back(game::DecodeOrder(c.to_int()).value_or("?"));
  EXPECT_EQ(keys, (std::vector<std::string>{kKeyA, kKeyC, kKeyD}));
}

TEST_F(OnLocalServer, UnknownUserCheckInFailsWithTheServersMessage) {
  kit->start();
  // The id is well formed, so the client accepts it and the refusal has to come from the server.
  root().S_iroiro().set("s_usrId", "100000001");
  kit->to_title();
  kit->ticks(2);  // the title's check-in has failed too
  // The title's own check-in may have left the dialog open. Closing it makes sure that the dialog
  // seen below was opened by the second check-in.
  root().child("error_dialog").goto_and_stop("stay");
  bool ok = true, over = false;
  kit->server_online->ReqSignUp(
      [&](const Value& r) { ok = kit->server_online->ResultCodeCheck(r, true); }, false,
      [&] { over = true; });
  ASSERT_TRUE(kit->until([&] { return over; }, 5));
  EXPECT_FALSE(ok);
  EXPECT_EQ(root().child("error_dialog").get()->current_label(), "on");
  // A text other than the network message shows that the server's answer arrived and was read, and
  // that this was not a connection failure.
  EXPECT_NE(root().child("error_dialog").child("error_txt").as<rt::TextField>()->text(),
            game::ErrorMessage_Network);
}

}  // namespace

// More orders wait than one upload may carry: they go up oldest first, as many
// as the server takes in one request, until none are left; the trace counts them.
TEST_F(OnLocalServer, OrdersBeyondOneUploadAllDrainOldestFirst) {
  kit->to_title();
  ASSERT_TRUE(kit->until([&] { return game::HasUserId(root()); }, 5));
  // One more than the limit is the smallest number that forces a second upload.
  const int waiting = static_cast<int>(game::kMostOrdersPerUpload) + 1;
  rt::List keys;
  // Key number n is decoded from code n, so a code read back from the server also tells where its
  // key stood in the waiting list.
  for (int code = 0; code < waiting; ++code) keys.emplace_back(*game::DecodeOrder(code));
  root().S_iroiro().set("s_order", Value::list(std::move(keys)));
  support::TraceLines trace;
  // A single call has to drain the whole list: the later uploads follow without the test asking
  // again.
  ASSERT_TRUE(kit->server_online->ReqUploadOrder(nullptr));
  ASSERT_TRUE(kit->until([&] { return texts(root().S_iroiro().get("s_order")).empty(); }, 120));
  // The trace may state how many orders were sent but not list them. With thousands of keys of
  // over twenty characters, such a line would go far beyond 1000.
  size_t longest = 0;
  for (const std::string& line : trace.lines()) longest = std::max(longest, line.size());
  EXPECT_LT(longest, 1000u);

  Value transfer;
  ASSERT_TRUE(kit->server_online->ReqUploadGameData([&](const Value& r) { transfer = r; }));
  ASSERT_TRUE(kit->until([&] { return !transfer.is_unset(); }, 5));
  game::Transport& t = kit->server_online->transport();
  rt::Http::Form form = t.base_form();
  form.emplace_back("relation_code", transfer.get("relation_code").to_text());
  form.emplace_back("relation_pass", transfer.get("relation_pass").to_text());
  // Asks for the last position alone. Because the end is exclusive, the page from waiting - 1 to
  // waiting holds exactly one order.
  form.emplace_back("order_start", std::to_string(waiting - 1));
  form.emplace_back("order_end", std::to_string(waiting));
  Value page;
  t.RequestUrl(
      t.MakeGameServerURL("download_order"), form, [&](const Value& r) { page = r; }, true);
  ASSERT_TRUE(kit->until([&] { return !page.is_unset(); }, 5));
  auto last = page.get("order").as_list();
  ASSERT_TRUE(last && last->size() == 1) << page.to_text();
  // The last stored order must carry the highest code. A second upload that was lost would leave
  // the page empty, and uploads in the wrong order would put another code here.
  EXPECT_EQ(last->front().to_int(), waiting - 1);
}
