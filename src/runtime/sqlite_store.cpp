/*
 * Keeps each named store in memory and mirrors it to a SQLite file of its own. The host opens a
 * store on first request and hands out the same object afterwards. Opening checks the file,
 * creates the table when the file is fresh, prepares the statements and loads the rows into the
 * buffer that BufferedStore works on. A later flush comes back through commit, which writes the
 * changes in one transaction. A damaged file is moved aside and opening is tried once more; if
 * there is still no usable file, a memory-only store takes its place.
 */
#include "runtime/sqlite_store.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "runtime/data_dir.h"
#include "runtime/sqlite_db.h"
#include "runtime/trace.h"

namespace rt {

const char* const kStorePragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";

namespace {

namespace fs = std::filesystem;

// Marks a file as ours, so another program's database is never read as a store.
constexpr int kApplicationId = 0x51524c53;  // "QRLS"
constexpr int kSchemaVersion = 1;

// Table and both ids are made in one transaction, so a file interrupted halfway is still fresh to
// check_schema, not a foreign one. The value column has no declared type and so keeps the storage
// class that was bound: the text "1" comes back as SQLITE_TEXT and the number 1 as a numeric type,
// which row_value depends on.
std::string create_schema_sql() {
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
         " WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) +
         ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
}

// Wait this long for another connection's lock before a flush gives up.
constexpr int kBusyTimeoutMs = 2000;

// ---- values as rows: kind names the stored kind, value holds it ----

void bind_value(sqlite3_stmt* s, const Value& v, const std::string& store, const std::string& key) {
  // Fills parameters 2 (kind) and 3 (value) of the upsert; commit binds the key to parameter 1.
  // The kind names are literals and can be SQLITE_STATIC, but the value texts are locals that die
  // before the statement runs, so SQLite has to copy them. A new kind written here also needs a
  // branch in row_value, or it reads back as unset.
  switch (v.kind()) {
    case Value::Kind::kBool:
      sqlite3_bind_text(s, 2, "bool", -1, SQLITE_STATIC);
      sqlite3_bind_int(s, 3, v.truthy() ? 1 : 0);
      return;
    case Value::Kind::kNumber:
      // SQLite turns NaN into NULL; NULL under "number" reads back as NaN.
      sqlite3_bind_text(s, 2, "number", -1, SQLITE_STATIC);
      sqlite3_bind_double(s, 3, v.to_number());
      return;
    case Value::Kind::kList: {
      nlohmann::json items = nlohmann::json::array();
      for (std::string& t : store_list_texts(*v.as_list(), store, key))
        items.push_back(std::move(t));
      // A list is stored as a JSON array of strings, such as ["a","b"]. Bytes that are not valid
      // UTF-8 are replaced; the strict handler would throw in the middle of a commit.
      std::string text = items.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      sqlite3_bind_text(s, 2, "list", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    default: {
      // Only texts are left: the buffered store keeps no other kind.
      const std::string* t = v.text();
      std::string text = t ? *t : v.to_text();
      sqlite3_bind_text(s, 2, "text", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

std::string column_text(sqlite3_stmt* s, int col) {
  // The length comes from SQLite and not from a terminator, so text with zero bytes inside
  // survives. The blob pointer is null for NULL and for zero-length values, and both give an empty
  // string.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, col));
  int n = sqlite3_column_bytes(s, col);
  return bytes ? std::string(bytes, static_cast<size_t>(n)) : std::string();
}

std::optional<Value> list_from_json(const std::string& text) {
  // With exceptions off, malformed JSON gives a discarded value, which is not an array and so ends
  // as nullopt. One item that is not a string rejects the whole list.
  nlohmann::json items = nlohmann::json::parse(text, nullptr, false);
  if (!items.is_array()) return std::nullopt;
  List out;
  out.reserve(items.size());
  for (const nlohmann::json& item : items) {
    if (!item.is_string()) return std::nullopt;
    out.emplace_back(item.get_ref<const std::string&>());
  }
  return Value::list(std::move(out));
}

// The row's value, or nullopt when its kind is not one a store writes.
std::optional<Value> row_value(sqlite3_stmt* s) {
  std::string kind = column_text(s, 1);
  // The kind and the storage class must agree. Kind "bool" holding the integer 2, or kind "text"
  // holding a blob, falls through to nullopt, and load_rows then treats the key as unset.
  int type = sqlite3_column_type(s, 2);
  if (kind == "number") {
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return Value(sqlite3_column_double(s, 2));
    if (type == SQLITE_NULL) return Value(std::nan(""));
  } else if (kind == "text") {
    if (type == SQLITE_TEXT) return Value(column_text(s, 2));
  } else if (kind == "bool") {
    if (type == SQLITE_INTEGER) {
      sqlite3_int64 b = sqlite3_column_int64(s, 2);
      if (b == 0 || b == 1) return Value(b == 1);
    }
  } else if (kind == "list") {
    if (type == SQLITE_TEXT) return list_from_json(column_text(s, 2));
  }
  return std::nullopt;
}

// ---- the store ----

struct OpenFailure {
  sql::Failure why;
  bool damaged = false;  // the file is there but is not a readable store
};

// Codes that say nothing is wrong with the file itself: leave it in place.
bool file_is_fine(int primary_code) {
  // Expects a primary code: an extended one such as SQLITE_BUSY_SNAPSHOT (517) must first be cut
  // down, 517 & 0xff = 5, or it would match no case here.
  switch (primary_code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_READONLY:
      return true;
    default:
      return false;
  }
}

class SqliteStore final : public BufferedStore {
 public:
  // Returns null with fail.why set when any step fails; fail.damaged then tells the host whether
  // to move the file aside.
  static std::unique_ptr<SqliteStore> open(const std::string& name, const std::string& path,
                                           OpenFailure& fail);

 protected:
  // Called by BufferedStore::flush. Returning false keeps the changes pending for the next flush.
  bool commit(const StoreChanges& changes) override;

 private:
  explicit SqliteStore(std::string name) : BufferedStore(std::move(name)) {}
  sql::Failure check_schema(bool& fresh);
  sql::Failure check_integrity();
  sql::Failure prepare_statements();
  sql::Failure load_rows();
  bool fail_commit(int rc);

  // Declared before the statements because members are destroyed in reverse order: the statements
  // are finalized first, then the connection is closed.
  sql::Db db_;
  sql::Statement begin_, commit_, rollback_, upsert_, erase_, erase_all_;
};

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& name, const std::string& path,
                                               OpenFailure& fail) {
  std::error_code ec;
  // Asked before open_db, which may create the file. A file that was not there beforehand is never
  // reported as damaged.
  bool existed = fs::exists(path, ec);
  std::unique_ptr<SqliteStore> store(new SqliteStore(name));
  store->db_ = sql::open_db(path, fail.why);
  if (store->db_) {
    sqlite3* db = store->db_.get();
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Nothing is written to the file before it is known to be a sound store:
    // a file moved aside must be the file as it was.
    bool fresh = false;
    fail.why = store->check_schema(fresh);
    if (!fail.why && !fresh) fail.why = store->check_integrity();
    if (!fail.why) {
      fail.why = sql::exec(db, kStorePragmas);
      // A read-only file is still read; its flushes will fail with a trace line.
      if (fail.why.primary() == SQLITE_READONLY) fail.why = {};
    }
    if (!fail.why && fresh) fail.why = sql::exec(db, create_schema_sql().c_str());
    // Needs the entries table: SQLite resolves table names when it prepares, so on a fresh file
    // this would fail before the schema is created.
    if (!fail.why) fail.why = store->prepare_statements();
    if (!fail.why) fail.why = store->load_rows();
  }
  if (fail.why) {
    // Damage needs both a file that was there before and a code that blames it. A locked store
    // gives SQLITE_BUSY and stays where it is.
    fail.damaged = existed && !file_is_fine(fail.why.primary());
    return nullptr;
  }
  if (sqlite3_db_readonly(store->db_.get(), "main") == 1) {
    trace("store " + name + ": " + path + " is read-only; changes stay in memory");
  }
  return store;
}

sql::Failure SqliteStore::check_schema(bool& fresh) {
  sqlite3* db = db_.get();
  sql::Failure fail;
  // The first read of the file, so content that is not a SQLite database at all shows up as an
  // error of this statement.
  sql::Statement probe(db,
                       "SELECT (SELECT count(*) FROM sqlite_schema), "
                       "(SELECT application_id FROM pragma_application_id), "
                       "(SELECT user_version FROM pragma_user_version)",
                       fail);
  if (fail) return fail;
  int rc = sqlite3_step(probe.get());
  if (rc != SQLITE_ROW) return sql::failure_of(db, rc);
  int tables = sqlite3_column_int(probe.get(), 0);
  int app = sqlite3_column_int(probe.get(), 1);
  int version = sqlite3_column_int(probe.get(), 2);
  // A new or empty file gives 0, 0, 0 and is fresh. A database with tables but application id 0 is
  // not: it fails the next check as foreign.
  fresh = tables == 0 && app == 0 && version == 0;
  if (fresh) return {};
  if (app != kApplicationId) return {SQLITE_NOTADB, "not a store file"};
  // Raising kSchemaVersion makes every existing file fail here. SQLITE_NOTADB is not among the
  // codes of file_is_fine, so the host would move those files aside and start empty stores.
  if (version != kSchemaVersion) {
    return {SQLITE_NOTADB, "store file version " + std::to_string(version)};
  }
  return {};
}

sql::Failure SqliteStore::check_integrity() {
  sqlite3* db = db_.get();
  sql::Failure fail;
  sql::Statement check(db, "PRAGMA quick_check", fail);
  if (fail) return fail;
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return sql::failure_of(db, rc);
  // quick_check gives the single row "ok" for a sound file and otherwise rows describing problems,
  // of which the first goes into the message.
  std::string verdict = column_text(check.get(), 0);
  if (verdict != "ok") return {SQLITE_CORRUPT, "integrity check: " + verdict};
  return {};
}

sql::Failure SqliteStore::prepare_statements() {
  sqlite3* db = db_.get();
  sql::Failure fail;
  // Each later step is skipped once one has failed, so the failure returned is that of the first
  // statement that did not prepare.
  begin_ = sql::Statement(db, "BEGIN IMMEDIATE", fail);
  if (!fail) commit_ = sql::Statement(db, "COMMIT", fail);
  if (!fail) rollback_ = sql::Statement(db, "ROLLBACK", fail);
  if (!fail) {
    upsert_ = sql::Statement(
        db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)", fail);
  }
  if (!fail) erase_ = sql::Statement(db, "DELETE FROM entries WHERE key = ?", fail);
  if (!fail) erase_all_ = sql::Statement(db, "DELETE FROM entries", fail);
  return fail;
}

sql::Failure SqliteStore::load_rows() {
  sqlite3* db = db_.get();
  sql::Failure fail;
  sql::Statement rows(db, "SELECT key, kind, value FROM entries", fail);
  if (fail) return fail;
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = column_text(rows.get(), 0);
    if (std::optional<Value> v = row_value(rows.get())) {
      // load fills the buffer without marking the key as changed, so opening a store leaves
      // nothing to flush.
      load(key, std::move(*v));
    } else {
      // Left in the file as it is: the next write of the key replaces it.
      trace("store " + name() + ": key '" + key + "' holds a value of unexpected kind '" +
            column_text(rows.get(), 1) + "'; read as unset");
    }
  }
  // A loop that ran to the end leaves SQLITE_DONE, which failure_of turns into no failure. Any
  // other code, such as a read error halfway, fails the whole open, so a partly loaded store is
  // never handed out.
  return sql::failure_of(db, rc);
}

bool SqliteStore::commit(const StoreChanges& changes) {
  // BEGIN IMMEDIATE takes the write lock at once. Another writer is waited for here, up to the
  // busy timeout, and not in the middle of the writes.
  int rc = begin_.run();
  if (rc != SQLITE_DONE) return fail_commit(rc);
  // The clear goes before the writes, which hold only what was set after it. Clearing and then
  // setting "a" must end with one row; the other order would delete it again.
  if (changes.cleared && (rc = erase_all_.run()) != SQLITE_DONE) return fail_commit(rc);
  for (const StoreWrite& w : changes.writes) {
    // A write without a value stands for a removed key. Deleting a key that has no row still ends
    // in SQLITE_DONE.
    if (w.value) {
      upsert_.bind_text(1, w.key);
      bind_value(upsert_.get(), *w.value, name(), w.key);
      rc = upsert_.run();
    } else {
      erase_.bind_text(1, w.key);
      rc = erase_.run();
    }
    if (rc != SQLITE_DONE) return fail_commit(rc);
  }
  rc = commit_.run();
  if (rc != SQLITE_DONE) return fail_commit(rc);
  return true;
}

bool SqliteStore::fail_commit(int rc) {
  // The message is taken before the rollback, which would overwrite the connection's last error.
  sql::Failure why = sql::failure_of(db_.get(), rc);
  // Autocommit is on when no transaction is open: BEGIN itself failed, or SQLite already rolled
  // back by itself, as it may on a full disk. A ROLLBACK would then only fail.
  if (!sqlite3_get_autocommit(db_.get())) rollback_.run();
  trace("store " + name() + ": flush failed (" + why.message + "); changes stay in memory");
  return false;
}

// A store that never reaches a device: a bad name, or a file that cannot be made.
class MemoryOnlyStore final : public BufferedStore {
 public:
  using BufferedStore::BufferedStore;

 protected:
  bool commit(const StoreChanges&) override { return false; }
};

std::string timestamp() {
  // Resolution is one second, so two calls close together can give the same text; move_aside
  // settles such a clash with a counter.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Renames the file with its journal files beside it, never over another file.
// Returns the new name, or empty when the file could not be moved.
std::string move_aside(const std::string& path) {
  std::error_code ec;
  std::string base = path + ".broken-" + timestamp();
  std::string target = base;
  // The "-wal" name is tested too, so that a leftover journal of an earlier move is not
  // overwritten. If the base name is taken the next tries end in "-1", "-2" and so on.
  for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
    target = base + "-" + std::to_string(n);
  }
  // The main file goes first: if it cannot be moved, the journals have not been touched and the
  // set stays together.
  fs::rename(path, target, ec);
  if (ec) {
    trace("store file " + path + " cannot be moved aside: " + ec.message());
    return {};
  }
  // SQLite finds a journal by the database's name plus the suffix. Moved along, they still belong
  // to the old file, and none is left beside the path where the fresh store is about to be made.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

}  // namespace

bool is_valid_store_name(const std::string& name) {
  // The size counts bytes. Since '.' and '/' are refused below, path_of names a file directly in
  // the folder for every accepted name.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

SqliteStoreHost::SqliteStoreHost(std::string dir) : dir_(std::move(dir)) { ensure_dir(dir_); }

SqliteStoreHost::~SqliteStoreHost() = default;

std::string SqliteStoreHost::path_of(const std::string& name) const {
  return (fs::path(dir_) / (name + ".sqlite")).string();
}

Store& SqliteStoreHost::open(const std::string& name) {
  // The reference handed out stays good as long as the host, since the map owns the stores by
  // pointer and none is removed here. Stores that fell back to memory are kept as well, so their
  // trace line appears once and the file is not tried again.
  auto it = stores_.find(name);
  if (it != stores_.end()) return *it->second;
  std::unique_ptr<Store> store;
  if (is_valid_store_name(name)) {
    store = open_file_store(name);
  } else {
    trace("store name '" + name + "' is not usable as a file name; the store lives in memory only");
    store = std::make_unique<MemoryOnlyStore>(name);
  }
  return *stores_.emplace(name, std::move(store)).first->second;
}

std::unique_ptr<Store> SqliteStoreHost::open_file_store(const std::string& name) {
  std::string path = path_of(name);
  OpenFailure fail;
  // When open returns null its connection is already closed with the discarded store, so the file
  // is free to be renamed.
  if (auto store = SqliteStore::open(name, path, fail)) return store;
  if (fail.damaged) {
    std::string moved = move_aside(path);
    if (!moved.empty()) {
      trace("store " + name + ": " + path + " cannot be read (" + fail.why.message +
            "); moved aside to " + moved + ", starting a fresh store");
      // Cleared so that the last trace line reports why the second try failed and not the first.
      fail = {};
      if (auto store = SqliteStore::open(name, path, fail)) return store;
    }
  }
  trace("store " + name + ": " + path + " cannot be used (" + fail.why.message +
        "); the store lives in memory only");
  return std::make_unique<MemoryOnlyStore>(name);
}

bool SqliteStoreHost::flush_all() {
  bool all = true;
  // flush() stands on the left of && on purpose: the other way round, one failed store would keep
  // all those after it from being flushed.
  for (auto& [name, store] : stores_) all = store->flush() && all;
  return all;
}

}  // namespace rt
