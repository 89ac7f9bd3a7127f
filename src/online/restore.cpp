/*
 * Restores a transferred save as a chain of requests: the game data, the number of orders, the
 * orders window by window, then a completion notice. DownloadController picks the next request
 * from download_status and All_OrderCount, and each usable reply updates that state and calls it
 * again. A reply that fails its check ends the chain without moving the step, so a later
 * StartDownLoad with the same code continues from there. The step and the order position live in
 * the iroiro store, while the code and password for the requests are read from the root.
 */
#include "online/restore.h"

#include <algorithm>
#include <cmath>

#include "online/order_codec.h"
#include "online/signup.h"
#include "root/game_root.h"
#include "runtime/trace.h"

namespace game {

namespace {

int download_status(GameRoot& root) { return root.S_iroiro().get("download_status").to_int(); }

void set_download_status(GameRoot& root, int status) {
  root.S_iroiro().set("download_status", status);
}

// The number of orders the server reported, or -1 while it is still to ask.
int64_t all_order_count(GameRoot& root) {
  // Anything other than a finite number from 0 up counts as not yet asked, which is why -1 is
  // stored to reset it.
  const double n = root.get("All_OrderCount").to_number();
  return std::isfinite(n) && n >= 0 ? static_cast<int64_t>(n) : -1;
}

// Despite its name the counter holds a number of orders, not pages: it is the position at which
// the next window starts.
int64_t download_order_page(GameRoot& root) {
  const int32_t page = root.S_iroiro().get("download_order_page").to_int();
  if (page >= 0) return page;
  rt::trace("restore: a negative page counter " + std::to_string(page) + " starts from 0");
  return 0;
}

// A reply that passed its result code but whose fields cannot be used: the
// chain stops as on any failing reply.
void unusable_reply(GameRoot& root, const std::string& why) {
  rt::trace("restore: " + why + "; the restore stays at its step");
  show_error_dialog(root, ErrorMessage_Network);
}

// A restore goes on only for the code whose steps are stored; another code
// starts at its game data. The code is kept beside the step (never the
// password) and reaches the device with the step's next flush.
void keep_code_of_restore(GameRoot& root, const std::string& code) {
  rt::Store& iroiro = root.S_iroiro();
  const rt::Value kept = iroiro.get(kDownloadCodeKey);
  const int status = download_status(root);
  // With no step stored there is nothing to continue, so the code is simply recorded below.
  if (status != DownloadSaveData_None && !kept.same(rt::Value(code))) {
    rt::trace("restore: step " + std::to_string(status) +
              " belongs to another code; this code starts at the game data");
    set_download_status(root, DownloadSaveData_None);
    // The reset is flushed before the new code is set, so the old step is never stored beside the
    // new code. If the program ends in between, the next start finds no step and begins at the
    // game data.
    iroiro.flush();
  }
  iroiro.set(kDownloadCodeKey, code);
}

}  // namespace

Restore::Restore(Transport& transport, TransferRules rules)
    : transport_(transport), rules_(rules) {}

bool Restore::StartDownLoad(std::function<void()> done, const std::string& code,
                            const std::string& pass) {
  GameRoot* root = transport_.root();
  if (!root) return false;
  // All refusals come before anything is changed, so a refused start leaves the running restore's
  // completion handler, code and password as they were.
  if (out_) {
    rt::trace("restore: a request is out; this start is ignored");
    return false;
  }
  if (!ValidTransferCode(code, rules_) || !ValidTransferPassword(pass, rules_)) {
    rt::trace("restore: the code or password is not well formed; nothing is sent");
    return false;
  }
  Function_DownloadData = std::move(done);
  keep_code_of_restore(*root, code);
  // transfer_form reads these two for each request of the chain, so they have to be set before the
  // controller runs.
  root->set("Temp_relation_code", code);
  root->set("Temp_relation_pass", pass);
  DownloadController();
  return true;
}

// Sends at most one request per call. It is entered from StartDownLoad and again from each reply
// that moved the restore on.
void Restore::DownloadController() {
  GameRoot* root = transport_.root();
  if (!root) return;
  switch (const int status = download_status(*root)) {
    case DownloadSaveData_None:
      return ReqDownloadGameData();
    case DownloadSaveData_GameData:
      // The count must be known before orders are fetched, since ResDownloadOrder compares its
      // position with it to find the end.
      return all_order_count(*root) < 0 ? ReqGetOrderCount() : ReqDownloadOrder();
    case DownloadSaveData_Complete:
      return ReqDlComplete();
    default:
      rt::trace("restore: unknown download_status " + std::to_string(status) + "; nothing sent");
  }
}

// ---- the requests -------------------------------------------------------------

rt::Http::Form Restore::transfer_form(bool with_user_id) const {
  rt::Http::Form form = transport_.base_form();
  if (GameRoot* root = transport_.root()) {
    if (with_user_id) form.emplace_back("usrId", UserIdText(root->S_iroiro().get("s_usrId")));
    form.emplace_back("relation_code", root->get("Temp_relation_code").to_text());
    form.emplace_back("relation_pass", root->get("Temp_relation_pass").to_text());
  }
  return form;
}

// Common path of the four requests. out_ stays true until the request is over, even when it fails,
// and meanwhile StartDownLoad refuses a second start.
void Restore::send(const char* protocol, rt::Http::Form form,
                   std::function<void(GameRoot&, const rt::Value&)> on_reply) {
  out_ = true;
  // A reply can arrive after this object is gone. Both callbacks test this weak pointer before
  // they use any member through this.
  std::weak_ptr<int> alive = alive_;
  transport_.RequestUrl(
      transport_.MakeGameServerURL(protocol), std::move(form),
      [this, alive, on_reply = std::move(on_reply)](const rt::Value& reply) {
        if (alive.expired()) return;
        if (GameRoot* root = transport_.root()) on_reply(*root, reply);
      },
      true, true,
      [this, alive] {
        if (!alive.expired()) out_ = false;
      });
}

void Restore::ReqDownloadGameData() {
  send(Protocol_DownloadGameData, transfer_form(), [this](GameRoot& root, const rt::Value& reply) {
    // The continuation runs only after a reply that passed its check and was unpacked, so the
    // chain moves on from there alone.
    ResDownloadGameData(root, reply, [this] { ResGameDataUnpacked(); });
  });
}

void Restore::ReqGetOrderCount() {
  send(Protocol_GetOrderCount, transfer_form(),
       [this](GameRoot&, const rt::Value& reply) { ResGetOrderCount(reply); });
}

void Restore::ReqDownloadOrder() {
  GameRoot* root = transport_.root();
  if (!root) return;
  const int64_t start = download_order_page(*root);
  rt::Http::Form form = transfer_form();
  form.emplace_back("order_start", std::to_string(start));
  form.emplace_back("order_end", std::to_string(start + Num_DLOrderCount));
  // start travels with the callback, so the reply is counted from the position that was asked for.
  send(Protocol_DownloadOrder, std::move(form),
       [this, start](GameRoot&, const rt::Value& reply) { ResDownloadOrder(reply, start); });
}

void Restore::ReqDlComplete() {
  send(Protocol_DlComplete, transfer_form(true),
       [this](GameRoot&, const rt::Value& reply) { ResDlComplete(reply); });
}

// ---- the replies --------------------------------------------------------------

// The packed data is in (and both stores are flushed). A new restore's orders
// start from the first window and its own count, whatever an earlier restore
// on this device left.
void Restore::ResGameDataUnpacked() {
  GameRoot* root = transport_.root();
  if (!root) return;
  root->S_iroiro().set("download_order_page", 0);
  root->S_iroiro().flush();
  // A count left from an earlier restore would make the controller skip ReqGetOrderCount and
  // measure the new orders against the old total.
  root->set("All_OrderCount", -1);
  DownloadController();
}

void Restore::ResGetOrderCount(const rt::Value& reply) {
  GameRoot* root = transport_.root();
  if (!root || !root->platform().online.ResultCodeCheck(reply, true)) return;
  // More than 10! orders cannot exist, so a larger count is refused like a missing or negative
  // one.
  const std::optional<int64_t> count = reply_integer(reply.get("order_count"), 0, kOrderCodeCount);
  if (!count) return unusable_reply(*root, "get_ordercount gave no order_count of 0 or more");
  rt::trace("restore: " + std::to_string(*count) + " orders to fetch");
  root->set("All_OrderCount", *count);
  // With no orders to fetch the order step is skipped, and the controller goes straight to the
  // completion request.
  if (*count == 0) set_download_status(*root, DownloadSaveData_Complete);
  DownloadController();
}

void Restore::ResDownloadOrder(const rt::Value& reply, int64_t start) {
  GameRoot* root = transport_.root();
  if (!root || !root->platform().online.ResultCodeCheck(reply, true)) return;
  const std::optional<int64_t> claimed =
      reply_integer(reply.get("order_count"), 0, kOrderCodeCount);
  if (!claimed) return unusable_reply(*root, "download_order gave no order_count of 0 or more");
  const std::shared_ptr<rt::List> orders = reply.get("order").as_list();
  const int64_t held = orders ? static_cast<int64_t>(orders->size()) : 0;
  // The claimed count alone is not enough to index the list: a page claiming 5 orders but holding
  // 3 yields at most 3, and a missing list yields 0.
  const int64_t n = std::min({*claimed, held, int64_t{Num_DLOrderCount}});
  if (n != *claimed)
    rt::trace("restore: a page claims " + std::to_string(*claimed) + " orders, " +
              std::to_string(n) + " are taken");

  // Played on this device from now on; never new, so never in s_order.
  rt::Store& iroiro = root->S_iroiro();
  int64_t skipped = 0;
  for (int64_t i = 0; i < n; ++i) {
    // Valid codes run from 0 to 3628799. Code 0, for example, marks s_p1p2p3p4p5p6p7p8p9p10; a
    // repeated code just sets the same key again.
    const std::optional<int64_t> code = reply_integer((*orders)[i], 0, kOrderCodeCount - 1);
    const std::optional<std::string> key = code ? DecodeOrder(*code) : std::nullopt;
    if (key) {
      iroiro.set(*key, 1);
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) rt::trace("restore: " + std::to_string(skipped) + " order codes skipped");

  // Skipped codes count as passed too. If they did not, a window full of bad codes would be
  // requested again without end.
  const int64_t reached = start + n;
  iroiro.set("download_order_page", reached);
  // The orders and the position go out in one flush of the same store, so a resumed restore starts
  // after orders that are already kept.
  iroiro.flush();
  const int64_t total = all_order_count(*root);
  // An empty page does not move the position, so asking again would repeat the same window; the
  // orders are therefore taken as finished. Otherwise, with 250 in total, a start of 100 and 40
  // taken, the next window begins at 140.
  if (n == 0 && reached < total) {
    rt::trace("restore: an empty page at " + std::to_string(reached) + " of " +
              std::to_string(total) + " orders; the orders end here");
    set_download_status(*root, DownloadSaveData_Complete);
  } else if (reached >= total) {
    set_download_status(*root, DownloadSaveData_Complete);
  }
  DownloadController();
}

void Restore::ResDlComplete(const rt::Value& reply) {
  GameRoot* root = transport_.root();
  if (!root || !root->platform().online.ResultCodeCheck(reply, true)) return;
  // The step is cleared and flushed before the handler runs, so a restore started from the handler
  // begins at the game data.
  set_download_status(*root, DownloadSaveData_None);
  root->S_iroiro().flush();
  root->set("All_OrderCount", -1);
  rt::trace("restore: complete");
  // A completion may start another restore; it must not run a handler being replaced.
  if (std::function<void()> done = Function_DownloadData) done();
}

}  // namespace game
