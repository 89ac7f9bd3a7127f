/*
 * Wraps SQLite's connection, statements and transactions so that each is released by its owner.
 * Failures come back as null, false or a state to ask for, not as exceptions of its own.
 */
#include "server/sqlite.h"

namespace server::sql {

Db open(const std::string& path, std::string& why) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  // Owned before the check, because SQLite can hand back a connection even when opening fails.
  Db db(raw);
  if (rc != SQLITE_OK) {
    // Copied before the reset, since the text belongs to the connection.
    why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    db.reset();
  }
  return db;
}

bool exec(sqlite3* db, const char* sql, std::string& why) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  why = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

Statement::Statement(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) == SQLITE_OK) {
    s_.reset(s);
  } else {
    // A failed prepare leaves s_ null, which ok() reports.
    sqlite3_finalize(s);
  }
}

Statement& Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(s_.get(), index, value);
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before step().
  sqlite3_bind_text(s_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

bool Statement::step() {
  last_ = sqlite3_step(s_.get());
  return last_ == SQLITE_ROW;
}

bool Statement::run() {
  step();
  return done();
}

void Statement::reset() {
  sqlite3_reset(s_.get());
  // sqlite3_reset keeps bindings, so they are cleared separately.
  sqlite3_clear_bindings(s_.get());
  last_ = SQLITE_OK;
}

std::string Statement::text_at(int column) const {
  const unsigned char* text = sqlite3_column_text(s_.get(), column);
  int size = sqlite3_column_bytes(s_.get(), column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
              : std::string();
}

Transaction::Transaction(sqlite3* db) : db_(db) {
  open_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

Transaction::~Transaction() {
  if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Transaction::commit() {
  if (!open_) return false;
  // Cleared first, so the destructor won't roll back a second time.
  open_ = false;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace server::sql
