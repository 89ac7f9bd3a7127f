/*
 * Cleans the stored list of new orders, posts its oldest entries as numeric codes and takes them
 * off the list only after the server has accepted them. TakeOrdersToSend gives ReqUploadOrder a
 * batch, which the reply callback carries along; ResUploadOrder checks the reply and hands that
 * batch to RemoveSentOrders. Until then the keys stay in s_order, so after a failed upload the
 * next one picks them up again.
 */
#include "online/order_upload.h"

#include <algorithm>
#include <unordered_map>

#include "online/order_codec.h"
#include "online/signup.h"
#include "root/game_root.h"
#include "runtime/trace.h"

namespace game {

OrderBatch TakeOrdersToSend(GameRoot& root) {
  OrderBatch batch;
  rt::Store& iroiro = root.S_iroiro();
  const rt::Value stored = iroiro.get("s_order");
  auto orders = stored.as_list();
  if (!orders) return batch;
  // In place: the tray holds the same list and appends to it.
  const size_t before = orders->size();
  std::erase_if(*orders, [](const rt::Value& entry) {
    const std::string* key = entry.text();
    if (key && ParseOrderKey(*key)) return false;
    rt::trace("order upload: dropped an entry that is no order key: " + entry.to_text());
    return true;
  });
  // The list is written back only when it shrank, so an upload with nothing to drop costs no flush
  // here.
  if (orders->size() != before) {
    iroiro.set("s_order", stored);
    iroiro.flush();
  }
  const size_t taken = std::min(orders->size(), kMostOrdersPerUpload);
  batch.keys.reserve(taken);
  for (size_t i = 0; i < taken; ++i) batch.keys.push_back(*(*orders)[i].text());
  batch.more_waiting = orders->size() > taken;
  return batch;
}

bool ReqUploadOrder(Transport& transport, OrderReplyHandler on_reply,
                    std::function<void()> settled) {
  GameRoot* root = transport.root();
  if (!root || !HasUserId(*root)) return false;
  OrderBatch batch = TakeOrdersToSend(*root);
  if (batch.keys.empty()) return false;
  rt::Http::Form form = transport.base_form();
  form.emplace_back("usrId", UserIdText(root->S_iroiro().get("s_usrId")));
  // Encoding cannot come back empty here, because TakeOrdersToSend kept only keys that
  // ParseOrderKey accepts. Loosening that filter would make this dereference invalid.
  for (size_t i = 0; i < batch.keys.size(); ++i)
    form.emplace_back("order[" + std::to_string(i) + "]",
                      std::to_string(*EncodeOrderFromString(batch.keys[i])));
  transport.RequestUrl(
      transport.MakeGameServerURL(Protocol_UploadOrder), std::move(form),
      [on_reply = std::move(on_reply), batch](const rt::Value& reply) {
        if (on_reply) on_reply(reply, batch);
      },
      false, true, std::move(settled));
  return true;
}

void RemoveSentOrders(GameRoot& root, const OrderBatch& sent) {
  rt::Store& iroiro = root.S_iroiro();
  const rt::Value stored = iroiro.get("s_order");
  auto orders = stored.as_list();
  if (!orders) return;
  // Counts rather than a set: a key queued twice but sent once has its count go from 1 to 0 at the
  // first entry, and the second entry stays. The views point into sent.keys, which outlives the
  // map.
  std::unordered_map<std::string_view, size_t> to_remove;
  for (const std::string& key : sent.keys) ++to_remove[key];
  std::erase_if(*orders, [&to_remove](const rt::Value& entry) {
    const std::string* key = entry.text();
    if (!key) return false;
    auto it = to_remove.find(*key);
    if (it == to_remove.end() || it->second == 0) return false;
    --it->second;
    return true;
  });
  iroiro.set("s_order", stored);
  iroiro.flush();
}

bool ResUploadOrder(GameRoot& root, const rt::Value& reply, const OrderBatch& sent) {
  if (!root.platform().online.ResultCodeCheck(reply, false)) return false;
  RemoveSentOrders(root, sent);
  return true;
}

}  // namespace game
