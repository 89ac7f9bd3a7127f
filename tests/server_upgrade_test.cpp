// A database written by the first version of the server's schema: opened by
// today's server, its players, orders and transfers serve as they did.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "server/protocols.h"
#include "support/store_fixtures.h"

namespace {

using nlohmann::json;

void run_sql(const std::string& path, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(raw);
}

// The first version's file at path; its one transfer's password is "Abcd1234".
void write_first_version(const std::string& path) {
  std::ifstream in(std::string(QUORREL_TEST_DATA) + "/server-v1.sql");
  std::stringstream s;
  s << in.rdbuf();
  std::string sql = s.str();
  sql.replace(sql.find("{hash}"), 6, *server::hash_password("Abcd1234", server::HashCost::lowest()));
  run_sql(path, sql);
}

json call(server::Protocols& p, const std::string& protocol, const std::string& fields) {
  return p.handle(protocol, *server::parse_form("api=quorrel&version=1.0.0&" + fields));
}

// A transfer for the player, as the fields a restore sends.
std::string issue(server::Protocols& p, const std::string& usr_id) {
  std::string fields = "usrId=" + usr_id;
  for (const server::PackedField& f : server::packed_fields())
    fields.append("&").append(f.name).append("=").append(std::to_string(f.min));
  json issued = call(p, "upload_gamedata", fields);
  EXPECT_EQ(issued["result_code"], 1) << issued;
  return "relation_code=" + issued.value("relation_code", "") +
         "&relation_pass=" + issued.value("relation_pass", "");
}

TEST(ServerUpgrade, AFirstVersionFileKeepsItsPlayersOrdersAndTransfers) {
  support::TempDir dir;
  const std::string path = dir.file("server.db");
  write_first_version(path);
  std::string why;
  auto db = server::GameDb::open(path, why);
  ASSERT_TRUE(db) << why;
  server::Protocols p(std::move(db), {server::HashCost::lowest(), nullptr});

  const std::string old_transfer = "relation_code=123456789&relation_pass=Abcd1234";
  EXPECT_EQ(call(p, "status_check", "usrId=111222333")["result_code"], 1);
  EXPECT_EQ(call(p, "get_ordercount", old_transfer)["order_count"], 3);
  EXPECT_EQ(call(p, "download_order", old_transfer + "&order_start=0&order_end=1000")["order"],
            json({5, 6, 7}));

  // A transfer issued now counts the player's orders as they stand.
  EXPECT_EQ(call(p, "get_ordercount", issue(p, "111222333"))["order_count"], 4);

  // The old transfer still completes, handing its copied orders on; the same
  // device may report it again, another player may not.
  const std::string receiver = call(p, "signup", "")["usrId"];
  const std::string other = call(p, "signup", "")["usrId"];
  for (int report = 0; report < 2; ++report) {
    EXPECT_EQ(call(p, "dlcomplete", old_transfer + "&usrId=" + receiver)["result_code"], 1);
  }
  EXPECT_EQ(call(p, "dlcomplete", old_transfer + "&usrId=" + other)["result_code"],
            server::result::kWrongTransfer);
  const std::string receivers = issue(p, receiver);
  EXPECT_EQ(call(p, "download_order", receivers + "&order_start=0&order_end=1000")["order"],
            json({5, 6, 7}));
  EXPECT_EQ(call(p, "get_ordercount", receivers)["order_count"], 3);
}

// Upgraded once, the file opens as it is; one of a newer server is refused.
TEST(GameDatabase, OpensTheFirstVersionAndRefusesANewerOne) {
  support::TempDir dir;
  const std::string path = dir.file("server.db");
  write_first_version(path);
  std::string why;
  for (int opening = 0; opening < 2; ++opening) {  // upgraded, then as it is
    auto db = server::GameDb::open(path, why);
    ASSERT_TRUE(db) << why;
    auto found = db->find_transfer("123456789");
    ASSERT_EQ(found.status, server::DbStatus::ok);
    EXPECT_FALSE(found.value.completed);
    EXPECT_EQ(db->transfer_order_count(found.value.id).value, 3);
  }
  run_sql(path, "PRAGMA user_version = 3;");
  EXPECT_FALSE(server::GameDb::open(path, why));
  EXPECT_EQ(why, "the database was made by a newer server");
}

// A change midway through the upgrade fails: nothing of it stays, so the next
// start, with the cause gone, runs it whole.
TEST(ServerUpgrade, OneStoppedMidwayLeavesTheFirstVersionAsItWas) {
  support::TempDir dir;
  const std::string path = dir.file("server.db");
  write_first_version(path);
  run_sql(path, "ALTER TABLE transfers ADD COLUMN order_count INTEGER;");
  std::string why;
  EXPECT_FALSE(server::GameDb::open(path, why));
  EXPECT_NE(why.find("order_count"), std::string::npos) << why;

  run_sql(path, "ALTER TABLE transfers DROP COLUMN order_count;");
  auto db = server::GameDb::open(path, why);
  ASSERT_TRUE(db) << why;
  EXPECT_EQ(db->transfer_order_count(db->find_transfer("123456789").value.id).value, 3);
}

}  // namespace
