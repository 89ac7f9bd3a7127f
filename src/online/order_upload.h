#pragma once
// The upload of new orders: every key waiting in s_order (store "iroiro") goes
// up as "order[i]" = its code; a successful reply removes the keys that were
// sent, so an order added while the request is out waits for the next upload.

#include <functional>
#include <string>
#include <vector>

#include "online/transport.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

// The most orders one upload carries: the server refuses more in one request.
constexpr size_t kMostOrdersPerUpload = 100000;

// The keys one upload carried, in the order of their indices: the oldest waiting,
// at most kMostOrdersPerUpload of them; more_waiting when others were left for later.
struct OrderBatch {
  std::vector<std::string> keys;
  bool more_waiting = false;
};
using OrderReplyHandler = std::function<void(const rt::Value& reply, const OrderBatch& sent)>;

// Drops from s_order every entry that is not an order key of the ten panels
// (flushing when any went) and gives the oldest keys that remain, as many as one
// upload carries.
OrderBatch TakeOrdersToSend(GameRoot& root);

// Sends "upload_order" with the icon and without the network message; false,
// sending nothing, without a user id or without a valid new order. settled runs
// once the request is over, whatever its outcome.
bool ReqUploadOrder(Transport& transport, OrderReplyHandler on_reply,
                    std::function<void()> settled = {});

// Removes one entry per key sent from s_order (the first one with that key), in
// place and in one pass, and flushes "iroiro".
void RemoveSentOrders(GameRoot& root, const OrderBatch& sent);

// The reply handler at the end of a deal: on success the sent keys go; true then.
bool ResUploadOrder(GameRoot& root, const rt::Value& reply, const OrderBatch& sent);

}  // namespace game
