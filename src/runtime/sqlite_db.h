#pragma once
// Owning handles over the SQLite C API: a connection and its prepared
// statements, closed and finalized when they go.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace rt::sql {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

using Db = std::unique_ptr<sqlite3, CloseDb>;

// A result code with the connection's message, for trace lines.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
  explicit operator bool() const { return code != SQLITE_OK; }
  int primary() const { return code & 0xff; }
};

Failure failure_of(sqlite3* db, int code);

class Statement {
 public:
  Statement() = default;
  // Prepared for many uses; check ok() (or fail) after.
  Statement(sqlite3* db, const char* sql, Failure& fail);

  bool ok() const { return s_ != nullptr; }
  sqlite3_stmt* get() const { return s_.get(); }
  // Runs a statement that gives no rows, then resets it and its bindings.
  int run();
  // Binds text exactly, bytes as given.
  void bind_text(int index, const std::string& text);

 private:
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> s_;
};

// Opens or creates the file; on failure the handle is closed and null.
Db open_db(const std::string& path, Failure& fail);

// Runs SQL text (one or more statements, rows ignored).
Failure exec(sqlite3* db, const char* sql);

}  // namespace rt::sql
