// The game server over real HTTP on the loopback interface: in process with a
// fresh database per test, then the real binary started, asked and stopped.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "server/db.h"
#include "server/http_server.h"
#include "server/packed_data.h"
#include "server/protocols.h"
#include "support/store_fixtures.h"

// Drives the game server through HTTP as a game client would, and checks the JSON replies and what
// the database ends up holding. Most tests own a LocalServer, sign up players, upload orders and
// packed data, and use the code and password they get back to download it all. The order of calls
// matters: a code comes from uploading game data, serves repeated downloads, and is used up by
// dlcomplete. The last test spawns the real binary instead, reads its port from a pipe and stops
// it with a signal; this variable is the environment it hands on.
extern char** environ;

namespace {

using nlohmann::json;

constexpr const char* kVersion = "1.0.0";

// A server on a free port of 127.0.0.1, its database in a fresh folder.
class LocalServer {
 public:
  // Builds from the inside out: the database moves into the protocols, and the HTTP server works
  // on a reference to them. Port 0 lets the system pick a free one, so servers don't collide. A
  // failed start becomes port 0 and trips the last check. The checks are EXPECT because the fatal
  // ASSERT forms can't be used in a constructor.
  LocalServer() {
    std::string why;
    auto db = server::GameDb::open(db_path(), why);
    EXPECT_TRUE(db) << why;
    protocols_ = std::make_unique<server::Protocols>(
        std::move(db), server::ProtocolOptions{server::HashCost::lowest(), nullptr});
    http_ = std::make_unique<server::HttpServer>(*protocols_);
    port_ = http_->start("127.0.0.1", 0).value_or(0);
    EXPECT_GT(port_, 0);
  }

  std::string db_path() const { return dir_.file("server.db"); }
  int port() const { return port_; }
  server::Protocols& protocols() { return *protocols_; }

  // A raw form body, to control every byte that goes out; the HTTP status in *status.
  json post_body(const std::string& protocol, const std::string& body, int* status = nullptr) {
    httplib::Client client("127.0.0.1", port_);
    auto res = client.Post((std::string(server::kToolPath) + protocol).c_str(), body,
                           "application/x-www-form-urlencoded");
    // No reply at all is a test failure here, while a reply with an error status still goes on to
    // be parsed.
    if (!res) {
      ADD_FAILURE() << "no reply to " << protocol;
      return json();
    }
    if (status) *status = res->status;
    // With exceptions off, a body that isn't JSON comes back as a discarded value, which
    // failed_with_message rejects because it is no object.
    return json::parse(res->body, nullptr, false);
  }

  // The fields as the game sends them, with api and version added.
  json post(const std::string& protocol, httplib::Params fields) {
    // Params is a multimap, so this adds a second value if the caller already set the name. Tests
    // that need a wrong or missing api or version go through post_body instead.
    fields.emplace("api", "quorrel");
    fields.emplace("version", kVersion);
    return post_body(protocol, httplib::detail::params_to_query_str(fields));
  }

  std::string sign_up() {
    json reply = post("signup", {});
    // The default of 0 makes a reply without a result_code count as a failure, since success is 1.
    EXPECT_EQ(reply.value("result_code", 0), 1) << reply;
    return reply.value("usrId", "");
  }

  json upload_orders(const std::string& usr_id, const std::vector<int>& codes) {
    httplib::Params fields{{"usrId", usr_id}};
    for (size_t i = 0; i < codes.size(); ++i) {
      // The multimap sorts names as text, so with eleven codes order[10] goes out before order[2].
      // The number in the brackets, not the place in the body, carries the intended order.
      fields.emplace("order[" + std::to_string(i) + "]", std::to_string(codes[i]));
    }
    return post("upload_order", fields);
  }

  struct Transfer {
    // The code stays text so that a test can send it with a leading zero or cut it short.
    std::string code, password;
  };
  // Takes the fields by value because it adds usrId; the caller's copy stays as it was and can be
  // compared with a later download. Each call asks for a new transfer.
  Transfer issue_transfer(const std::string& usr_id, httplib::Params packed) {
    packed.emplace("usrId", usr_id);
    json reply = post("upload_gamedata", packed);
    EXPECT_EQ(reply.value("result_code", 0), 1) << reply;
    return {reply.value("relation_code", ""), reply.value("relation_pass", "")};
  }

  // The extra fields carry what a protocol needs besides the credentials, such as the order window
  // or the receiver's usrId.
  json with_transfer(const std::string& protocol, const Transfer& t, httplib::Params more = {}) {
    more.emplace("relation_code", t.code);
    more.emplace("relation_pass", t.password);
    return post(protocol, more);
  }

 private:
  // Members are destroyed in reverse order: the HTTP server goes first, then the protocols it
  // refers to, and the folder with the database last. Keep this order when adding members.
  support::TempDir dir_;
  std::unique_ptr<server::Protocols> protocols_;
  std::unique_ptr<server::HttpServer> http_;
  int port_ = 0;
};

// Every packed field with a value inside its range that differs from field to
// field; the first signed word carries bit 31.
httplib::Params packed_fields(int seed) {
  httplib::Params fields;
  for (const server::PackedField& f : server::packed_fields()) {
    // The remainder keeps the value from min to max inclusive, and the field's position times 31
    // shifts it. For seed 1 and a range of 0 to 4095, the first field gets 7919 % 4096 = 3823 and
    // the second 7950 % 4096 = 3854.
    std::int64_t value =
        f.min + (seed * 7919 + static_cast<int>(fields.size()) * 31) % (f.max - f.min + 1);
    // The lowest 32-bit signed value has bit 31 set and nothing else, so a mix-up of signed and
    // unsigned on the way shows when it is read back.
    if (f.name == "achievement_save1") value = -2147483647 - 1;
    fields.emplace(std::string(f.name), std::to_string(value));
  }
  return fields;
}

std::vector<int> distinct_codes(int count) {
  std::vector<int> codes;
  // Gives 17, 1468, 2919 and so on. 1451 shares no factor with 3628800, so codes don't repeat
  // before that many, and the remainder keeps them below 3628800, the first value upload_order
  // refuses.
  for (int i = 0; i < count; ++i) codes.push_back((i * 1451 + 17) % 3628800);
  return codes;
}

bool failed_with_message(const json& reply) {
  // The object test comes first because the lookups after it need an object; a null or discarded
  // reply stops there. Any code but 1 counts as a failure, as long as a non-empty text explains
  // it.
  return reply.is_object() && reply.contains("result_code") && reply["result_code"] != 1 &&
         reply.contains("message") && reply["message"].is_string() &&
         !reply["message"].get<std::string>().empty();
}

std::string read_bytes(const std::string& path) {
  // Binary mode keeps the bytes as stored. A file that can't be opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameServer, SignUpHandsOutDistinctNineDigitIdsThatCheckIn) {
  LocalServer s;
  std::set<std::string> ids;
  for (int i = 0; i < 5; ++i) ids.insert(s.sign_up());
  EXPECT_EQ(ids.size(), 5u);
  for (const std::string& id : ids) {
    EXPECT_TRUE(std::regex_match(id, std::regex("[1-9][0-9]{8}"))) << id;
    // Compares the whole object, so an extra field in the reply fails too.
    EXPECT_EQ(s.post("status_check", {{"usrId", id}}), json({{"result_code", 1}, {"message", ""}}));
  }
  // 123 is a well-formed number but too short to be an id that was handed out, so the answer is an
  // unknown user.
  EXPECT_EQ(s.post("status_check", {{"usrId", "123"}}).value("result_code", 0),
            server::result::kUnknownUser);
}

TEST(GameServer, EachDistinctOrderIsKeptOncePerPlayer) {
  LocalServer s;
  std::string id = s.sign_up(), other = s.sign_up();
  // The 5 is repeated within one upload and 725760 across two, leaving four distinct orders. The
  // other player's 42 must not show up in the count.
  EXPECT_EQ(s.upload_orders(id, {5, 725760, 5}).value("result_code", 0), 1);
  EXPECT_EQ(s.upload_orders(id, {725760, 3628799, 0}).value("result_code", 0), 1);
  EXPECT_EQ(s.upload_orders(other, {42}).value("result_code", 0), 1);

  auto t = s.issue_transfer(id, packed_fields(1));
  EXPECT_EQ(s.with_transfer("get_ordercount", t)["order_count"], 4);
  json page = s.with_transfer("download_order", t, {{"order_start", "0"}, {"order_end", "1000"}});
  EXPECT_EQ(page["order_count"], 4);
  EXPECT_EQ(page["order"], json({5, 725760, 3628799, 0}));  // in the order they arrived
}

TEST(GameServer, TransferGivesBackThePackedDataAndKeepsNoPlainPassword) {
  LocalServer s;
  std::string id = s.sign_up();
  httplib::Params packed = packed_fields(3);
  auto t = s.issue_transfer(id, packed);
  EXPECT_TRUE(std::regex_match(t.code, std::regex("[0-9]{9}"))) << t.code;
  EXPECT_TRUE(std::regex_match(t.password, std::regex("[A-Za-z0-9]{8}"))) << t.password;
  // A second issue gives a new code without ending the first, which still downloads below. It also
  // accounts for the second row counted at the end.
  EXPECT_NE(s.issue_transfer(id, packed).code, t.code);

  json data = s.with_transfer("download_gamedata", t);
  EXPECT_EQ(data["result_code"], 1);
  // The values were sent as text and must come back as JSON numbers.
  for (const auto& [name, value] : packed) EXPECT_EQ(data[name], std::stoll(value)) << name;
  EXPECT_EQ(data["achievement_save1"], -2147483648LL);
  // The size check catches a field in the reply that was never uploaded.
  EXPECT_EQ(data.size(), server::packed_fields().size() + 2);  // with result_code and message

  // The database and its journal hold a salted slow hash, never the password itself.
  std::string bytes = read_bytes(s.db_path()) + read_bytes(s.db_path() + "-wal");
  // Finding the code proves that the search looks at the right bytes; without that, the missing
  // password on the next line would prove nothing. The -wal file is read as well because SQLite
  // may still hold recent commits there.
  EXPECT_NE(bytes.find(t.code), std::string::npos);
  EXPECT_EQ(bytes.find(t.password), std::string::npos);
  sqlite3* db = nullptr;
  // Opened read-only, as the server still has the same database open.
  ASSERT_EQ(sqlite3_open_v2(s.db_path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT password_hash FROM transfers", -1, &q, nullptr);
  int rows = 0;
  while (sqlite3_step(q) == SQLITE_ROW) {
    std::string hash = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    // The prefix names the Argon2id scheme in the encoded hash, so a plain or fast hash would fail
    // here.
    EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
    ++rows;
  }
  sqlite3_finalize(q);
  sqlite3_close(db);
  // One row for each of the two transfers issued above.
  EXPECT_EQ(rows, 2);
}

TEST(GameServer, WrongCodeOrPasswordIsRefusedByEveryTransferProtocol) {
  // A server per protocol: more wrong passwords from one address than these would
  // refuse the address for a while.
  for (const char* protocol :
       {"download_gamedata", "get_ordercount", "download_order", "dlcomplete"}) {
    LocalServer s;
    std::string id = s.sign_up();
    auto t = s.issue_transfer(id, packed_fields(2));
    std::string flipped = t.password;
    // Swaps the case of the first letter, so a comparison that ignores case would be caught.
    flipped[0] = std::isupper(static_cast<unsigned char>(flipped[0]))
                     ? static_cast<char>(std::tolower(flipped[0]))
                     : static_cast<char>(std::toupper(flipped[0]));
    // A digit has no case and comes through unchanged, so "7bc" would become "Abc" to be wrong
    // after all.
    if (flipped == t.password) flipped[0] = flipped[0] == 'A' ? 'B' : 'A';
    // A well-formed code that differs from the real one even if that happens to be 100000000.
    std::string other_code = t.code == "100000000" ? "100000001" : "100000000";
    // Five near misses: one letter's case, one character short, one too many, another code, and
    // the right code with a zero in front. The last has the same numeric value, so reading codes
    // as numbers would let it in.
    const std::vector<LocalServer::Transfer> wrong = {{t.code, flipped},
                                                      {t.code, t.password.substr(0, 7)},
                                                      {t.code, t.password + "x"},
                                                      {other_code, t.password},
                                                      {"0" + t.code, t.password}};
    // Sent to all four protocols so that none can fail for lack of a field; the refusal must come
    // from the credentials.
    const httplib::Params window{{"order_start", "0"}, {"order_end", "1000"}, {"usrId", id}};
    for (const auto& w : wrong) {
      json reply = s.with_transfer(protocol, w, window);
      EXPECT_EQ(reply.value("result_code", 0), server::result::kWrongTransfer)
          << protocol << " " << w.code << " " << w.password;
      EXPECT_TRUE(failed_with_message(reply)) << reply;
    }
    // None of that used the code up.
    EXPECT_EQ(s.with_transfer("download_gamedata", t)["result_code"], 1) << protocol;
  }
}

// Orders held for a code, fetched in the windows [start, start + 1000) one after
// another: every order comes exactly once, in order, at most 1000 a page.
class GameServerOrderPages : public testing::TestWithParam<int> {};

TEST_P(GameServerOrderPages, EveryOrderComesExactlyOnce) {
  const int total = GetParam();
  LocalServer s;
  std::string id = s.sign_up();
  std::vector<int> codes = distinct_codes(total);
  // An upload without any order is refused as bad input, so a total of 0 skips it.
  if (total > 0) {
    ASSERT_EQ(s.upload_orders(id, codes)["result_code"], 1);
  }
  auto t = s.issue_transfer(id, packed_fields(4));
  ASSERT_EQ(s.with_transfer("get_ordercount", t)["order_count"], total);

  std::vector<int> fetched;
  int pages = 0;
  // The second condition fetches one page even when the total is 0. A total of 2500 asks from 0,
  // 1000 and 2000 and gets 1000, 1000 and 500 orders.
  for (int start = 0; start < total || pages == 0; start += 1000, ++pages) {
    json page = s.with_transfer(
        "download_order", t,
        {{"order_start", std::to_string(start)}, {"order_end", std::to_string(start + 1000)}});
    ASSERT_EQ(page["result_code"], 1) << page;
    ASSERT_EQ(page["order_count"], page["order"].size());
    EXPECT_EQ(page["order_count"], std::min(1000, std::max(0, total - start)));
    for (int code : page["order"]) fetched.push_back(code);
  }
  // Rounds up: 1000 orders take one page and 1001 take two, while 0 still counts the one page that
  // was fetched.
  EXPECT_EQ(pages, std::max(1, (total + 999) / 1000));
  // Compares order as well as content. Since the upload sent its names sorted as text, this holds
  // only if the server goes by the index in the brackets.
  EXPECT_EQ(fetched, codes);

  // A window past the end is empty; a wider one still gives at most 1000.
  json past =
      s.with_transfer("download_order", t, {{"order_start", "3000"}, {"order_end", "4000"}});
  EXPECT_EQ(past["order_count"], 0);
  EXPECT_EQ(past["order"], json::array());
  json wide = s.with_transfer("download_order", t, {{"order_start", "1"}, {"order_end", "9000"}});
  // Starting at 1 skips the first order: totals of 0 and 1 give nothing, 1001 gives exactly 1000,
  // and 2500 is cut from 2499 to 1000.
  EXPECT_EQ(wide["order_count"], std::min(1000, std::max(0, total - 1)));
}

// No orders, one, exactly a full page, one over it, and a part-filled third page.
INSTANTIATE_TEST_SUITE_P(Totals, GameServerOrderPages, testing::Values(0, 1, 1000, 1001, 2500));

TEST(GameServer, CodeServesUntilDlcompleteThenOnlyItsRepeatByTheSameDevice) {
  LocalServer s;
  std::string giver = s.sign_up(), receiver = s.sign_up(), third = s.sign_up();
  s.upload_orders(giver, {1, 2, 3});
  // Order 3 is held by both players, so the merge checked at the end has a duplicate to drop.
  s.upload_orders(receiver, {3, 4});
  auto t = s.issue_transfer(giver, packed_fields(5));
  // The usrId names the receiving player. Downloads work without it, but dlcomplete needs it to
  // know who gets the orders and who may repeat the call.
  const httplib::Params more{{"order_start", "0"}, {"order_end", "1000"}, {"usrId", receiver}};
  for (int round = 0; round < 2; ++round) {  // a restore may start over
    for (const char* protocol : {"download_gamedata", "get_ordercount", "download_order"}) {
      EXPECT_EQ(s.with_transfer(protocol, t, more)["result_code"], 1) << protocol;
    }
  }
  EXPECT_EQ(s.with_transfer("dlcomplete", t, more)["result_code"], 1);
  // A lost reply: the same device reports the completion again.
  EXPECT_EQ(s.with_transfer("dlcomplete", t, more)["result_code"], 1);
  // Once completed, the code is refused for downloads even to the receiver; what it may still
  // repeat is dlcomplete.
  for (const char* protocol : {"download_gamedata", "get_ordercount", "download_order"}) {
    json reply = s.with_transfer(protocol, t, more);
    EXPECT_EQ(reply.value("result_code", 0), server::result::kWrongTransfer) << protocol;
    EXPECT_TRUE(failed_with_message(reply)) << reply;
  }
  // Right code and password, but another player than the one who completed it, so the repeat is
  // refused.
  json other = s.with_transfer("dlcomplete", t, {{"usrId", third}});
  EXPECT_EQ(other.value("result_code", 0), server::result::kWrongTransfer);
  EXPECT_TRUE(failed_with_message(other)) << other;
  // The receiver now holds the restored orders too, so its own next transfer carries them,
  // counted once though the completion came twice.
  auto next = s.issue_transfer(receiver, packed_fields(6));
  json page = s.with_transfer("download_order", next, more);
  // The receiver's own 3 and 4 keep their place, then 1 and 2 follow from the giver; the giver's 3
  // is already there.
  EXPECT_EQ(page["order"], json({3, 4, 1, 2}));
  EXPECT_EQ(s.with_transfer("get_ordercount", next, more)["order_count"], 4);
}

// Each body is wrong in one way; {id}, {code} and {pass} stand for a real user id
// and a live transfer.
struct BadRequest {
  const char* protocol;
  std::string body;
};

TEST(GameServer, BadInputFailsWithAMessageAndBreaksNothing) {
  LocalServer s;
  std::string id = s.sign_up();
  auto t = s.issue_transfer(id, packed_fields(7));
  std::string packed = httplib::detail::params_to_query_str(packed_fields(7));
  // Builds valid packed fields with one changed, or left out when the value is empty. The erase is
  // needed because emplace on a multimap would keep the old value beside the new one, and the body
  // would then fail as a repeat.
  auto packed_with = [&](const std::string& name, const std::string& value) {
    httplib::Params p = packed_fields(7);
    p.erase(name);
    if (!value.empty()) p.emplace(name, value);
    return httplib::detail::params_to_query_str(p);
  };
  // Ends in an ampersand so that cases can append fields directly. Where nothing follows, the
  // empty last piece is skipped by the parser.
  const std::string api = "api=quorrel&version=1.0&";
  const std::string ids = api + "usrId={id}&";
  const std::string creds = api + "relation_code={code}&relation_pass={pass}&";
  // In these bodies %5B and %5D are the brackets of order[0]. Several numbers sit just past a
  // limit: 3628800 follows the highest order accepted, 4294967296 is one more than 32 unsigned
  // bits hold, and 2147483648 one more than 32 signed bits hold. A new case should stay valid in
  // its other fields, or it may be refused for a different reason than the one it is meant to try.
  const std::vector<BadRequest> cases = {
      {"signup", "version=1.0"},
      {"signup", "api=other&version=1.0"},
      {"signup", "api=quorrel"},
      {"signup", "api=quorrel&version=1%200"},
      {"signup", "api=quorrel&api=quorrel&version=1.0"},
      {"signup", "api=quo%zzrrel&version=1.0"},
      {"signup", "api=quorrel&version=1.0%4"},
      {"signup", "=x&api=quorrel&version=1.0"},
      {"status_check", api},
      {"status_check", api + "usrId="},
      {"status_check", api + "usrId=12a"},
      {"status_check", api + "usrId=-12"},
      {"status_check", api + "usrId=123456789012345678901"},
      {"status_check", api + "usrId=1"},
      {"status_check", ids + "usrId={id}"},
      {"upload_order", ids},
      {"upload_order", api + "order%5B0%5D=1"},
      {"upload_order", ids + "order%5B0%5D=3628800"},
      {"upload_order", ids + "order%5B0%5D=-1"},
      {"upload_order", ids + "order%5B0%5D=99999999999999999999999"},
      {"upload_order", ids + "order%5B0%5D=12x"},
      {"upload_order", ids + "order%5B0%5D="},
      {"upload_order", ids + "order%5Bx%5D=1"},
      {"upload_order", ids + "order%5B%5D=1"},
      {"upload_order", ids + "order%5B0%5D=1&order%5B0%5D=2"},
      {"upload_order", ids + "order%5B100000%5D=1"},
      {"upload_order", ids + "order%5B0%5D=1&order%5B%FF%5D=2"},
      {"upload_gamedata", ids},
      {"upload_gamedata", ids + packed_with("medal_flag", "")},
      {"upload_gamedata", ids + packed_with("flags_1", "4096")},
      {"upload_gamedata", ids + packed_with("yellow_level", "16")},
      {"upload_gamedata", ids + packed_with("score_i", "-1")},
      {"upload_gamedata", ids + packed_with("score_i", "4294967296")},
      {"upload_gamedata", ids + packed_with("achievement_save1", "2147483648")},
      {"upload_gamedata", ids + packed_with("next_lvl", "5.5")},
      {"upload_gamedata", ids + packed_with("next_lvl", "+5")},
      {"upload_gamedata", ids + packed_with("next_lvl", " 5")},
      {"upload_gamedata", ids + packed + "&score_i=1"},
      {"upload_gamedata", api + "usrId=1&" + packed},
      {"download_gamedata", api},
      {"download_gamedata", api + "relation_code={code}"},
      {"download_gamedata", api + "relation_pass={pass}"},
      {"download_gamedata", api + "relation_code=12ab&relation_pass={pass}"},
      {"download_gamedata", api + "relation_code={code}&relation_pass=pa-ss"},
      {"download_gamedata", api + "relation_code=&relation_pass={pass}"},
      {"download_gamedata", api + "relation_code={code}&relation_pass=%E3%81%82"},
      {"download_gamedata",
       api + "relation_code=" + std::string(21, '1') + "&relation_pass={pass}"},
      {"download_gamedata", api + "relation_code={code}&relation_pass=" + std::string(65, 'a')},
      {"get_ordercount", creds + "relation_code={code}"},
      {"download_order", creds},
      {"download_order", creds + "order_start=0"},
      {"download_order", creds + "order_end=1000"},
      {"download_order", creds + "order_start=x&order_end=1000"},
      {"download_order", creds + "order_start=-1&order_end=1000"},
      {"download_order", creds + "order_start=1000&order_end=999"},
      {"download_order", creds + "order_start=99999999999999999999&order_end=1000"},
      {"download_order", creds + "order_start=0&order_end=2147483648"},
      {"dlcomplete", creds},
      {"dlcomplete", creds + "usrId=x"},
      {"dlcomplete", creds + "usrId=1"},
      {"no_such_protocol", api},
  };
  auto fill = [&](std::string body) {
    // The values go in without escaping, which works because they consist of letters and digits.
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{id}", id},
                               {"{code}", t.code},
                               {"{pass}", t.password}}) {
      // Searches from the start after each replacement and ends when the mark is gone. It can't
      // loop forever, as no value contains a brace.
      for (size_t at; (at = body.find(mark)) != std::string::npos;)
        body.replace(at, mark.size(), value);
    }
    return body;
  };
  for (const BadRequest& c : cases) {
    // Goes through post_body because post would add its own api and version and escape the broken
    // bytes.
    json reply = s.post_body(c.protocol, fill(c.body));
    EXPECT_TRUE(failed_with_message(reply)) << c.protocol << " " << c.body << " -> " << reply;
  }
  int status = 0;
  // An unknown protocol gets status 404, yet still a JSON body with a message.
  EXPECT_TRUE(failed_with_message(s.post_body("no_such_protocol", api, &status)));
  EXPECT_EQ(status, 404);

  // Still serving, nothing stored from the bad requests, and the code still live.
  EXPECT_EQ(s.post("status_check", {{"usrId", id}})["result_code"], 1);
  // A count of 0 shows that a refused upload stores no part of itself, such as the valid
  // order[0]=1 sent beside a broken name.
  EXPECT_EQ(
      s.with_transfer("get_ordercount", s.issue_transfer(id, packed_fields(8)))["order_count"], 0);
  // Succeeds only if the code is still live, so the earlier dlcomplete with the right credentials
  // but an unknown user didn't use it up.
  EXPECT_EQ(s.with_transfer("dlcomplete", t, {{"usrId", id}})["result_code"], 1);
}

TEST(GameServer, APortInUseIsNotShared) {
  LocalServer s;
  server::HttpServer second(s.protocols());
  // The second server shares the protocols but must fail to bind, and the first has to keep
  // answering afterwards.
  EXPECT_EQ(second.start("127.0.0.1", s.port()), std::nullopt);
  EXPECT_EQ(s.post("signup", {})["result_code"], 1);
}

// The binary as scripts start it: a free port, the line that names it, SIGTERM.
TEST(GameServerBinary, ListensOnAFreePortAnswersAndStopsOnSigterm) {
  support::TempDir dir;
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the write end of the pipe, and the read end is closed as
  // it has no use there.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args{QUORREL_SERVER_BINARY, "--port", "0", "--db",
                                dir.file("server.db")};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay alive and unchanged until the spawn.
  // The null pointer added after the loop marks the end of the list.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, QUORREL_SERVER_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its own write end. Otherwise a binary that died before printing a full
  // line would leave the read below waiting forever instead of seeing the end of the pipe.
  close(out[1]);
  ASSERT_EQ(spawned, 0);

  std::string line;
  // Reading one byte at a time stops right at the newline, without waiting for output that may
  // never come.
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  // With no reader left, a later write by the binary to standard output would raise SIGPIPE.
  close(out[0]);
  std::smatch m;
  // The whole line must match, and the group captures the port. The match refers into line, so
  // line must not change while m is in use.
  bool named = std::regex_match(line, m, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"));
  EXPECT_TRUE(named) << line;
  // A wrong line skips the request but still reaches the kill and the wait below, so the child
  // isn't left running.
  if (named) {
    httplib::Client client("127.0.0.1", std::stoi(m[1]));
    auto res = client.Post("/quorrel/tool/signup", "api=quorrel&version=1.0.0",
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    json reply = json::parse(res->body, nullptr, false);
    EXPECT_EQ(reply.value("result_code", 0), 1) << res->body;
  }
  kill(pid, SIGTERM);
  int status = 0;
  // Waiting collects the exit status and leaves no zombie process behind.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // False if the signal itself ended the process, so the binary has to handle SIGTERM and exit on
  // its own with status 0.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
