/*
 * Turns SQLite's C calls into owning handles and Failure values: opening, preparing and one-shot
 * SQL build their errors through failure_of, while Statement::run hands back the bare step code
 * for its caller to judge.
 */
#include "runtime/sqlite_db.h"

namespace rt::sql {

Failure failure_of(sqlite3* db, int code) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return {};
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return {code, std::move(message)};
}

Statement::Statement(sqlite3* db, const char* sql, Failure& fail) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  s_.reset(s);
  if (rc != SQLITE_OK) {
    fail = failure_of(db, rc);
    s_.reset();
  }
}

int Statement::run() {
  int rc = sqlite3_step(s_.get());
  // The reset readies the statement for its next run; its own return code is dropped, as rc
  // already holds the outcome.
  sqlite3_reset(s_.get());
  sqlite3_clear_bindings(s_.get());
  return rc;
}

void Statement::bind_text(int index, const std::string& text) {
  sqlite3_bind_text(s_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Db open_db(const std::string& path, Failure& fail) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    // The message belongs to the connection, so it is copied out before the handle is closed.
    fail = failure_of(raw, rc);
    db.reset();
  }
  return db;
}

Failure exec(sqlite3* db, const char* sql) {
  return failure_of(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

}  // namespace rt::sql
