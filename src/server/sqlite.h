#pragma once
// Owning handles over the SQLite C API for the game server: a connection,
// prepared statements that reset themselves, and a transaction that rolls back
// unless committed. Every value from a request reaches SQL through a binding.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace server::sql {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// Opens or creates the file; null (with the reason in why) on failure.
Db open(const std::string& path, std::string& why);

// Runs fixed SQL text (schema, pragmas); false with the reason in why on failure.
bool exec(sqlite3* db, const char* sql, std::string& why);

class Statement {
 public:
  Statement(sqlite3* db, const char* sql);

  bool ok() const { return s_ != nullptr; }
  // Binding from 1, as SQLite counts.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  // One step: true while a row is there. done() tells a finished run from an error.
  bool step();
  bool done() const { return last_ == SQLITE_DONE; }
  // The last step broke a UNIQUE or CHECK rule.
  bool broke_constraint() const { return (last_ & 0xff) == SQLITE_CONSTRAINT; }
  // Runs a statement that gives no rows; true when it finished.
  bool run();
  // Ready for the next use: bindings cleared.
  void reset();

  std::int64_t int_at(int column) const { return sqlite3_column_int64(s_.get(), column); }
  bool null_at(int column) const { return sqlite3_column_type(s_.get(), column) == SQLITE_NULL; }
  std::string text_at(int column) const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
  };
  std::unique_ptr<sqlite3_stmt, Finalize> s_;
  int last_ = SQLITE_OK;
};

// Resets its statement when it goes, so an early return leaves no statement mid-run.
class Use {
 public:
  explicit Use(Statement& s) : s_(s) {}
  ~Use() { s_.reset(); }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  Statement* operator->() { return &s_; }

 private:
  Statement& s_;
};

// BEGIN IMMEDIATE now; ROLLBACK when it goes uncommitted.
class Transaction {
 public:
  explicit Transaction(sqlite3* db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool ok() const { return open_; }
  bool commit();

 private:
  sqlite3* db_;
  bool open_ = false;
};

}  // namespace server::sql
