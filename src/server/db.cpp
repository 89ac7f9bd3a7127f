/*
 * Keeps players, orders and transfers in SQLite through statements prepared once, when the file is
 * opened. The methods borrow a statement with sql::Use, bind it and step or run it; those that
 * write several rows do so in one transaction, and a return before its commit reports a failure or
 * a refusal. Two rules tie them together. players.order_count equals the number of the player's
 * rows in orders, so whatever adds orders must raise it too. A transfer's orders are its sender's
 * rows up to orders_through, or its own copies where that column is null.
 */
#include "server/db.h"

namespace server {
namespace {

// The highest user_version this code can work with: open upgrades a lower one and refuses a higher
// one. The upgrade script writes its number itself, so a further version means changing both.
constexpr int kSchemaVersion = 2;

// The tables as the first version made them; the upgrades below bring them to today's.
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
  completed_at INTEGER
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

// A transfer issued from version 2 on holds no copy of the orders: it names the
// last order row of its player at the time, and each player keeps its count.
// Transfers made before keep their copies in transfer_orders. A completed
// transfer keeps who completed it, so that player's repeat succeeds; those
// completed before the upgrade have none and are refused to everyone. All of it
// and the version change in one transaction, so a server stopped midway finds
// version 1 as it was.
constexpr const char* kToVersion2 = R"sql(
BEGIN IMMEDIATE;
ALTER TABLE transfers ADD COLUMN completed_by INTEGER REFERENCES players(id);
ALTER TABLE players ADD COLUMN order_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE transfers ADD COLUMN orders_through INTEGER;
ALTER TABLE transfers ADD COLUMN order_count INTEGER;
CREATE INDEX IF NOT EXISTS orders_in_order ON orders (player, id);
UPDATE players SET order_count = (SELECT count(*) FROM orders WHERE orders.player = players.id);
PRAGMA user_version = 2;
COMMIT;
)sql";

}  // namespace

// One prepared statement per query, used again by each call. Binding counts parameters from 1
// while reading counts the selected columns from 0, so a query whose columns move needs its method
// changed with it. In orders, ?3 is the offset and ?4 the limit, to match a window's start and
// count.
struct GameDb::Statements {
  explicit Statements(sqlite3* db)
      : add_player(db, "INSERT INTO players (usr_id) VALUES (?1)"),
        find_player(db, "SELECT id FROM players WHERE usr_id = ?1"),
        add_order(db, "INSERT OR IGNORE INTO orders (player, code) VALUES (?1, ?2)"),
        count_added(db, "UPDATE players SET order_count = order_count + ?2 WHERE id = ?1"),
        orders_now(db,
                   "SELECT order_count, (SELECT max(id) FROM orders WHERE player = ?1) "
                   "FROM players WHERE id = ?1"),
        add_transfer(db,
                     "INSERT INTO transfers (code, password_hash, player, orders_through, "
                     "order_count) VALUES (?1, ?2, ?3, ?4, ?5)"),
        add_field(db,
                  "INSERT INTO transfer_fields (transfer, position, name, value) "
                  "VALUES (?1, ?2, ?3, ?4)"),
        transfer_orders_of(db,
                           "SELECT player, orders_through, order_count FROM transfers "
                           "WHERE id = ?1"),
        find_transfer(db,
                      "SELECT id, password_hash, completed_at IS NOT NULL, "
                      "coalesce(completed_by, 0) "
                      "FROM transfers WHERE code = ?1"),
        fields(db, "SELECT name, value FROM transfer_fields WHERE transfer = ?1 ORDER BY position"),
        copied_count(db, "SELECT count(*) FROM transfer_orders WHERE transfer = ?1"),
        copied_orders(db,
                      "SELECT code FROM transfer_orders "
                      "WHERE transfer = ?1 AND position >= ?2 AND position < ?3 ORDER BY position"),
        orders(db,
               "SELECT code FROM orders WHERE player = ?1 AND id <= ?2 "
               "ORDER BY id LIMIT ?4 OFFSET ?3"),
        complete(db,
                 "UPDATE transfers SET completed_at = coalesce(completed_at, unixepoch()), "
                 "completed_by = ?2 "
                 "WHERE id = ?1 AND (completed_at IS NULL OR completed_by = ?2)"),
        give_copied_orders(db,
                           "INSERT OR IGNORE INTO orders (player, code) "
                           "SELECT ?1, code FROM transfer_orders WHERE transfer = ?2 "
                           "ORDER BY position"),
        give_orders(db,
                    "INSERT OR IGNORE INTO orders (player, code) "
                    "SELECT ?1, code FROM orders WHERE player = ?2 AND id <= ?3 ORDER BY id") {}

  // Lets open refuse the database if one query could not be prepared, for example over a missing
  // column. A new statement must be added to this list as well, or its failure goes unseen here.
  bool ok() const {
    for (const sql::Statement* s :
         {&add_player, &find_player, &add_order, &count_added, &orders_now, &add_transfer,
          &add_field, &transfer_orders_of, &find_transfer, &fields, &copied_count, &copied_orders,
          &orders, &complete, &give_copied_orders, &give_orders}) {
      if (!s->ok()) return false;
    }
    return true;
  }

  sql::Statement add_player, find_player, add_order, count_added, orders_now, add_transfer,
      add_field, transfer_orders_of, find_transfer, fields, copied_count, copied_orders, orders,
      complete, give_copied_orders, give_orders;
};

// Reads the version before touching anything, so a file from a newer server is left as it is. A
// new file reports 0, gets the first tables and then the upgrade to 2. On a file already at 2 the
// schema still runs: its tables are skipped, but foreign_keys and synchronous hold per connection
// and must be set at each opening.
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
  // Ends the read; a statement left on its row would keep a read transaction open while the schema
  // switches the journal mode and makes tables.
  version.reset();
  if (found > kSchemaVersion) {
    why = "the database was made by a newer server";
    return nullptr;
  }
  if (!sql::exec(db.get(), kSchema, why)) return nullptr;
  // A new file is made as the first version and upgraded like any other.
  if (found < 2 && !sql::exec(db.get(), kToVersion2, why)) {
    sql::exec(db.get(), "ROLLBACK", why);
    return nullptr;
  }
  // Prepared after the upgrade, because several queries name columns that it adds.
  auto statements = std::make_unique<Statements>(db.get());
  if (!statements->ok()) {
    why = sqlite3_errmsg(db.get());
    return nullptr;
  }
  return std::unique_ptr<GameDb>(new GameDb(std::move(db), std::move(statements)));
}

GameDb::GameDb(sql::Db db, std::unique_ptr<Statements> statements)
    : db_(std::move(db)), s_(std::move(statements)) {}

// Defined here, where Statements is complete, since the unique_ptr must be able to delete it.
GameDb::~GameDb() = default;

// Whether the latest insert or update changed exactly one row; an insert that was ignored counts
// 0. Ask before the next write, which replaces the number.
bool GameDb::inserted_one() const { return sqlite3_changes(db_.get()) == 1; }

DbStatus GameDb::add_player(std::string_view usr_id) {
  sql::Use s(s_->add_player);
  if (s->bind(1, usr_id).run()) return DbStatus::ok;
  return s->broke_constraint() ? DbStatus::taken : DbStatus::failed;
}

// A step that gives no row means either that the query ended, so there is no such player, or that
// it failed; done() tells the two apart.
DbResult<std::int64_t> GameDb::find_player(std::string_view usr_id) {
  sql::Use s(s_->find_player);
  if (s->bind(1, usr_id).step()) return {DbStatus::ok, s->int_at(0)};
  return {s->done() ? DbStatus::missing : DbStatus::failed};
}

// All codes go in or none are reported as added. OR IGNORE passes over a code the player holds,
// and one outside the table's range, without an error; a player that does not exist still fails on
// the foreign key. With 7 held already, the codes 5, 5, 7 insert one row, so order_count rises by
// 1 and the value is 1.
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
  if (added > 0) {
    sql::Use s(s_->count_added);
    if (!s->bind(1, player).bind(2, added).run()) return {};
  }
  if (!transaction.commit()) return {};
  return {DbStatus::ok, added};
}

DbResult<std::int64_t> GameDb::add_transfer(std::int64_t player, std::string_view code,
                                            std::string_view password_hash,
                                            const PackedData& data) {
  sql::Transaction transaction(db_.get());
  if (!transaction.ok()) return {};
  std::int64_t count = 0, through = 0;
  {
    // Count and last row are read in the same transaction that stores them, so they describe the
    // same moment. A player without orders stores 0 in orders_through, not null: null is how
    // orders_of knows a transfer with copies.
    sql::Use s(s_->orders_now);
    if (!s->bind(1, player).step()) return {};
    count = s->int_at(0);
    through = s->int_at(1);  // 0 when the player has none
  }
  {
    sql::Use s(s_->add_transfer);
    if (!s->bind(1, code).bind(2, password_hash).bind(3, player).bind(4, through).bind(5, count)
             .run()) {
      return {s->broke_constraint() ? DbStatus::taken : DbStatus::failed};
    }
  }
  // The new transfer's id, which its fields refer to. They are numbered from 0 so that
  // transfer_data can give them back in the order of data.
  std::int64_t transfer = sqlite3_last_insert_rowid(db_.get());
  std::int64_t position = 0;
  for (const auto& [name, value] : data) {
    sql::Use s(s_->add_field);
    if (!s->bind(1, transfer).bind(2, position++).bind(3, name).bind(4, value).run()) return {};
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
  // The loop also ends on an error; without this test a list cut short would pass for the whole.
  if (!s->done()) return {};
  return result;
}

// Three outcomes: nothing when the transfer is not found or the read fails, a default OrdersOf
// when the orders are copies, and otherwise the sender, last row id and count stored with the
// transfer.
std::optional<GameDb::OrdersOf> GameDb::orders_of(std::int64_t transfer) {
  sql::Use s(s_->transfer_orders_of);
  if (!s->bind(1, transfer).step()) return std::nullopt;
  if (s->null_at(1)) return OrdersOf{};
  return OrdersOf{true, s->int_at(0), s->int_at(1), s->int_at(2)};
}

DbResult<std::int64_t> GameDb::transfer_order_count(std::int64_t transfer) {
  auto of = orders_of(transfer);
  if (!of) return {};
  if (of->shared) return {DbStatus::ok, of->count};
  sql::Use s(s_->copied_count);
  if (!s->bind(1, transfer).step()) return {};
  return {DbStatus::ok, s->int_at(0)};
}

// Both queries give the same window by different means: sender's rows are skipped and limited,
// copies are picked by position. Start 100 and count 50 give the 101st to 150th order, or
// positions 100 to 149. Orders the sender added after the transfer was issued have ids above
// through and stay out.
DbResult<std::vector<std::int32_t>> GameDb::transfer_orders(std::int64_t transfer,
                                                            OrderWindow window) {
  auto of = orders_of(transfer);
  if (!of) return {};
  sql::Statement& query = of->shared ? s_->orders : s_->copied_orders;
  sql::Use s(query);
  if (of->shared) {
    s->bind(1, of->player).bind(2, of->through).bind(3, window.start).bind(4, window.count);
  } else {
    s->bind(1, transfer).bind(2, window.start).bind(3, window.start + window.count);
  }
  DbResult<std::vector<std::int32_t>> result{DbStatus::ok};
  while (s->step()) result.value.push_back(static_cast<std::int32_t>(s->int_at(0)));
  if (!s->done()) return {};
  return result;
}

// Claims the transfer first, then gives the orders and raises the count, all in one transaction,
// so a transfer is not marked complete without its orders having been given.
DbStatus GameDb::complete_transfer(std::int64_t transfer, std::int64_t receiving_player) {
  sql::Transaction transaction(db_.get());
  if (!transaction.ok()) return DbStatus::failed;
  auto of = orders_of(transfer);
  if (!of) return DbStatus::failed;
  {
    sql::Use s(s_->complete);
    if (!s->bind(1, transfer).bind(2, receiving_player).run()) return DbStatus::failed;
    // No row changed means that someone else completed it. A repeat by the same player does change
    // the row, though completed_at keeps its first time.
    if (!inserted_one()) return DbStatus::missing;
  }
  {
    sql::Use s(of->shared ? s_->give_orders : s_->give_copied_orders);
    if (of->shared) {
      s->bind(1, receiving_player).bind(2, of->player).bind(3, of->through);
    } else {
      s->bind(1, receiving_player).bind(2, transfer);
    }
    if (!s->run()) return DbStatus::failed;
  }
  // Read before count_added runs, as that update would replace the number. Orders the receiver
  // held already were ignored: of 10 orders with 4 held, given is 6. A repeat gives 0, which keeps
  // order_count right.
  std::int64_t given = sqlite3_changes(db_.get());
  {
    sql::Use s(s_->count_added);
    if (!s->bind(1, receiving_player).bind(2, given).run()) return DbStatus::failed;
  }
  return transaction.commit() ? DbStatus::ok : DbStatus::failed;
}

}  // namespace server
