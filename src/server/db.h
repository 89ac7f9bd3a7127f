#pragma once
// The game server's records in one SQLite file: players, the orders each has
// played (as rank codes), and transfers, each with its code, the hash of its
// password, a copy of the packed save data, and the player's orders as they
// stood when the code was issued (orders are never removed, so that is where
// they ended then). Not thread-safe: one caller at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/packed_data.h"
#include "server/sqlite.h"

namespace server {

enum class DbStatus {
  ok,
  missing,  // no such row, or (for a transfer) completed by another player
  taken,    // the new id or code is in use already
  failed,   // the database failed; said in the server's log
};

template <class T>
struct DbResult {
  DbStatus status = DbStatus::failed;
  T value{};
  bool ok() const { return status == DbStatus::ok; }
};

struct TransferRecord {
  std::int64_t id = 0;
  std::string password_hash;
  bool completed = false;
  std::int64_t completed_by = 0;  // the receiving player; 0 while open or completed before kept
};

struct OrderWindow {
  std::int64_t start = 0;  // position of the first, from 0
  std::int64_t count = 0;
};

class GameDb {
 public:
  // Opens or creates the file (":memory:" works) and its tables; null with the
  // reason in why on failure.
  static std::unique_ptr<GameDb> open(const std::string& path, std::string& why);
  ~GameDb();

  // The row of a new player with this user id.
  DbStatus add_player(std::string_view usr_id);
  DbResult<std::int64_t> find_player(std::string_view usr_id);

  // Keeps each distinct code once per player; the value is how many were new.
  DbResult<std::int64_t> add_orders(std::int64_t player, std::span<const std::int32_t> codes);

  // A transfer of this player under a new code, with its packed data and the
  // orders held now, in the order they arrived; copies nothing of the orders.
  DbResult<std::int64_t> add_transfer(std::int64_t player, std::string_view code,
                                      std::string_view password_hash, const PackedData& data);
  DbResult<TransferRecord> find_transfer(std::string_view code);
  DbResult<PackedData> transfer_data(std::int64_t transfer);
  DbResult<std::int64_t> transfer_order_count(std::int64_t transfer);
  DbResult<std::vector<std::int32_t>> transfer_orders(std::int64_t transfer, OrderWindow window);
  // Marks the transfer done and gives its orders to the receiving player; missing
  // when another player completed it already. The same player again is ok, so a
  // completion whose reply was lost can be sent again.
  DbStatus complete_transfer(std::int64_t transfer, std::int64_t receiving_player);

 private:
  struct Statements;
  GameDb(sql::Db db, std::unique_ptr<Statements> statements);
  bool inserted_one() const;
  // Where a transfer's orders are: the player's rows up to one (shared), or its own copy.
  struct OrdersOf {
    bool shared = false;
    std::int64_t player = 0, through = 0, count = 0;
  };
  std::optional<OrdersOf> orders_of(std::int64_t transfer);

  sql::Db db_;
  std::unique_ptr<Statements> s_;  // after db_, so finalized before it closes
};

}  // namespace server
