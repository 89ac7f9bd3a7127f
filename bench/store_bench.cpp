// One store write (set then flush) against SQLite's own single-row insert in
// autocommit mode, on the same file system with the same journal and sync
// settings: the store's bookkeeping should cost at most as much again.
// QUORREL_BENCH_DIR picks the folder (default: the system's temporary folder).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/sqlite_store.h"

namespace {

class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("QUORREL_BENCH_DIR");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    std::string pattern = (root / "quorrel-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_StoreWrite(benchmark::State& state) {
  BenchDir dir;
  rt::SqliteStoreHost host(dir.path());
  rt::Store& store = host.open("bench");
  int i = 0;
  for (auto _ : state) {
    store.set("score_i", ++i);
    if (!store.flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_StoreWrite)->UseRealTime();

void BM_SqliteAutocommitInsert(benchmark::State& state) {
  BenchDir dir;
  sqlite3* db = nullptr;
  std::string path = dir.path() + "/plain.sqlite";
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, rt::kStorePragmas, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db,
                   "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                   "value) WITHOUT ROWID",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)", -1,
                     &insert, nullptr);
  int i = 0;
  for (auto _ : state) {
    sqlite3_bind_text(insert, 1, "score_i", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, "number", -1, SQLITE_STATIC);
    sqlite3_bind_double(insert, 3, ++i);
    if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteAutocommitInsert)->UseRealTime();

}  // namespace
