#include "server/db.h"

namespace server {
namespace {

constexpr int kSchemaVersion = 2;

constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  usr_id TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL DEFAULT (unixepoch())
);
CREATE TABLE IF NOT EXISTS orders (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  code INTEGER NOT NULL CHECK (code BETWEEN 0 AND 3628799),
  UNIQUE (player, code)
);
CREATE TABLE IF NOT EXISTS transfers (
  id INTEGER PRIMARY KEY,
  code TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  player INTEGER NOT NULL REFERENCES players(id),
  created_at INTEGER NOT NULL DEFAULT (unixepoch()),
  completed_at INTEGER,
  completed_by INTEGER REFERENCES players(id)
);
CREATE TABLE IF NOT EXISTS transfer_fields (
  transfer INTEGER NOT NULL REFERENCES transfers(id),
  position INTEGER NOT NULL,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (transfer, position)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS transfer_orders (
  transfer INTEGER NOT NULL REFERENCES transfers(id),
  position INTEGER NOT NULL,
  code INTEGER NOT NULL,
  PRIMARY KEY (transfer, position)
) WITHOUT ROWID;
)sql";

}  // namespace

struct GameDb::Statements {
  explicit Statements(sqlite3* db)
      : add_player(db, "INSERT INTO players (usr_id) VALUES (?1)"),
        find_player(db, "SELECT id FROM players WHERE usr_id = ?1"),
        add_order(db, "INSERT OR IGNORE INTO orders (player, code) VALUES (?1, ?2)"),
        add_transfer(db, "INSERT INTO transfers (code, password_hash, player) VALUES (?1, ?2, ?3)"),
        add_field(db,
                  "INSERT INTO transfer_fields (transfer, position, name, value) "
                  "VALUES (?1, ?2, ?3, ?4)"),
        copy_orders(db,
                    "INSERT INTO transfer_orders (transfer, position, code) "
                    "SELECT ?1, row_number() OVER (ORDER BY id) - 1, code "
                    "FROM orders WHERE player = ?2"),
        find_transfer(db,
                      "SELECT id, password_hash, completed_at IS NOT NULL, "
                      "coalesce(completed_by, 0) "
                      "FROM transfers WHERE code = ?1"),
        fields(db, "SELECT name, value FROM transfer_fields WHERE transfer = ?1 ORDER BY position"),
        order_count(db, "SELECT count(*) FROM transfer_orders WHERE transfer = ?1"),
        orders(db,
               "SELECT code FROM transfer_orders "
               "WHERE transfer = ?1 AND position >= ?2 AND position < ?3 ORDER BY position"),
        complete(db,
                 "UPDATE transfers SET completed_at = coalesce(completed_at, unixepoch()), "
                 "completed_by = ?2 "
                 "WHERE id = ?1 AND (completed_at IS NULL OR completed_by = ?2)"),
        give_orders(db,
                    "INSERT OR IGNORE INTO orders (player, code) "
                    "SELECT ?1, code FROM transfer_orders WHERE transfer = ?2 ORDER BY position") {}

  bool ok() const {
    for (const sql::Statement* s :
         {&add_player, &find_player, &add_order, &add_transfer, &add_field, &copy_orders,
          &find_transfer, &fields, &order_count, &orders, &complete, &give_orders}) {
      if (!s->ok()) return false;
    }
    return true;
  }

  sql::Statement add_player, find_player, add_order, add_transfer, add_field, copy_orders,
      find_transfer, fields, order_count, orders, complete, give_orders;
};

std::unique_ptr<GameDb> GameDb::open(const std::string& path, std::string& why) {
  sql::Db db = sql::open(path, why);
  if (!db) return nullptr;
  sqlite3_busy_timeout(db.get(), 5000);
  sql::Statement version(db.get(), "PRAGMA user_version");
  if (!version.ok() || !version.step()) {
    why = sqlite3_errmsg(db.get());
    return nullptr;
  }
  std::int64_t found = version.int_at(0);
  version.reset();
  if (found > kSchemaVersion) {
    why = "the database was made by a newer server";
    return nullptr;
  }
  if (!sql::exec(db.get(), kSchema, why)) return nullptr;
  // Version 1 did not keep who completed a transfer. The column and the version
  // change together, so a server stopped midway finds version 1 as it was.
  const char* upgrade = found == 1 ? "BEGIN IMMEDIATE;"
                                     "ALTER TABLE transfers ADD COLUMN completed_by INTEGER;"
                                     "PRAGMA user_version = 2;"
                                     "COMMIT;"
                                   : "PRAGMA user_version = 2";
  if (!sql::exec(db.get(), upgrade, why)) return nullptr;
  auto statements = std::make_unique<Statements>(db.get());
  if (!statements->ok()) {
    why = sqlite3_errmsg(db.get());
    return nullptr;
  }
  return std::unique_ptr<GameDb>(new GameDb(std::move(db), std::move(statements)));
}

GameDb::GameDb(sql::Db db, std::unique_ptr<Statements> statements)
    : db_(std::move(db)), s_(std::move(statements)) {}

GameDb::~GameDb() = default;

bool GameDb::inserted_one() const { return sqlite3_changes(db_.get()) == 1; }

DbStatus GameDb::add_player(std::string_view usr_id) {
  sql::Use s(s_->add_player);
  if (s->bind(1, usr_id).run()) return DbStatus::ok;
  return s->broke_constraint() ? DbStatus::taken : DbStatus::failed;
}

DbResult<std::int64_t> GameDb::find_player(std::string_view usr_id) {
  sql::Use s(s_->find_player);
  if (s->bind(1, usr_id).step()) return {DbStatus::ok, s->int_at(0)};
  return {s->done() ? DbStatus::missing : DbStatus::failed};
}

DbResult<std::int64_t> GameDb::add_orders(std::int64_t player,
                                          std::span<const std::int32_t> codes) {
  sql::Transaction transaction(db_.get());
  if (!transaction.ok()) return {};
  std::int64_t added = 0;
  for (std::int32_t code : codes) {
    sql::Use s(s_->add_order);
    if (!s->bind(1, player).bind(2, code).run()) return {};
    if (inserted_one()) ++added;
  }
  if (!transaction.commit()) return {};
  return {DbStatus::ok, added};
}

DbResult<std::int64_t> GameDb::add_transfer(std::int64_t player, std::string_view code,
                                            std::string_view password_hash,
                                            const PackedData& data) {
  sql::Transaction transaction(db_.get());
  if (!transaction.ok()) return {};
  {
    sql::Use s(s_->add_transfer);
    if (!s->bind(1, code).bind(2, password_hash).bind(3, player).run()) {
      return {s->broke_constraint() ? DbStatus::taken : DbStatus::failed};
    }
  }
  std::int64_t transfer = sqlite3_last_insert_rowid(db_.get());
  std::int64_t position = 0;
  for (const auto& [name, value] : data) {
    sql::Use s(s_->add_field);
    if (!s->bind(1, transfer).bind(2, position++).bind(3, name).bind(4, value).run()) return {};
  }
  {
    sql::Use s(s_->copy_orders);
    if (!s->bind(1, transfer).bind(2, player).run()) return {};
  }
  if (!transaction.commit()) return {};
  return {DbStatus::ok, transfer};
}

DbResult<TransferRecord> GameDb::find_transfer(std::string_view code) {
  sql::Use s(s_->find_transfer);
  if (!s->bind(1, code).step()) return {s->done() ? DbStatus::missing : DbStatus::failed};
  return {DbStatus::ok, {s->int_at(0), s->text_at(1), s->int_at(2) != 0, s->int_at(3)}};
}

DbResult<PackedData> GameDb::transfer_data(std::int64_t transfer) {
  sql::Use s(s_->fields);
  s->bind(1, transfer);
  DbResult<PackedData> result{DbStatus::ok};
  while (s->step()) result.value.emplace_back(s->text_at(0), s->int_at(1));
  if (!s->done()) return {};
  return result;
}

DbResult<std::int64_t> GameDb::transfer_order_count(std::int64_t transfer) {
  sql::Use s(s_->order_count);
  if (!s->bind(1, transfer).step()) return {};
  return {DbStatus::ok, s->int_at(0)};
}

DbResult<std::vector<std::int32_t>> GameDb::transfer_orders(std::int64_t transfer,
                                                            OrderWindow window) {
  sql::Use s(s_->orders);
  s->bind(1, transfer).bind(2, window.start).bind(3, window.start + window.count);
  DbResult<std::vector<std::int32_t>> result{DbStatus::ok};
  while (s->step()) result.value.push_back(static_cast<std::int32_t>(s->int_at(0)));
  if (!s->done()) return {};
  return result;
}

DbStatus GameDb::complete_transfer(std::int64_t transfer, std::int64_t receiving_player) {
  sql::Transaction transaction(db_.get());
  if (!transaction.ok()) return DbStatus::failed;
  {
    sql::Use s(s_->complete);
    if (!s->bind(1, transfer).bind(2, receiving_player).run()) return DbStatus::failed;
    if (!inserted_one()) return DbStatus::missing;
  }
  {
    sql::Use s(s_->give_orders);
    if (!s->bind(1, receiving_player).bind(2, transfer).run()) return DbStatus::failed;
  }
  return transaction.commit() ? DbStatus::ok : DbStatus::failed;
}

}  // namespace server
