#pragma once
// The desktop stores: one SQLite file per named store, DIR/NAME.sqlite, with
// every value of the store held in memory from the moment it is opened.

#include <map>
#include <memory>
#include <string>

#include "runtime/store.h"

namespace rt {

// Journal and sync settings of every store connection: a flush that returned
// survives the process being killed (and, on a sane disk, a power cut).
// The benchmarks run plain SQLite with these same settings.
extern const char* const kStorePragmas;

// Letters, digits, '_' and '-', 1 to 64 of them: safe as a file name anywhere.
bool is_valid_store_name(const std::string& name);

class SqliteStoreHost : public StoreHost {
 public:
  // Creates the folder when missing.
  explicit SqliteStoreHost(std::string dir);
  ~SqliteStoreHost() override;

  // A file that cannot be read as a store is moved aside whole (to
  // NAME.sqlite.broken-<time>) and a fresh store is used; a bad name or a file
  // that cannot be made gives a store that lives in memory only. Each of
  // these says why in the trace log.
  Store& open(const std::string& name) override;
  bool flush_all() override;

  const std::string& dir() const { return dir_; }
  std::string path_of(const std::string& name) const;

 private:
  std::unique_ptr<Store> open_file_store(const std::string& name);

  std::string dir_;
  std::map<std::string, std::unique_ptr<Store>> stores_;
};

}  // namespace rt
