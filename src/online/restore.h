#pragma once
// Restoring a save from a transfer code and password: a chain of requests
// (the packed save data, the number of orders, the orders page by page, the
// completion), driven by the step stored in download_status and the page
// counter stored in download_order_page (store "iroiro"). A chain that stops
// midway goes on from the stored step at the next start with the same code.
//
// The server's order windows are 0-based and half-open: a page of n orders
// asked from `start` is followed by the window that starts at start + n.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/packed_data.h"
#include "online/transfer_rules.h"
#include "online/transport.h"
#include "runtime/value.h"

namespace game {

inline constexpr int DownloadSaveData_None = 0;
// DownloadSaveData_GameData (1): packed_data.h, whose handler sets it.
inline constexpr int DownloadSaveData_Complete = 2;
inline constexpr int Num_DLOrderCount = 1000;  // the server's page size
// Store "iroiro": the transfer code whose restore download_status follows.
inline constexpr const char* kDownloadCodeKey = "download_code";

class Restore {
 public:
  explicit Restore(Transport& transport, TransferRules rules = {});
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

  // Keeps the completion (Function_DownloadData), the code and the password
  // (the root's Temp_relation_code and Temp_relation_pass) and runs the
  // controller. While one of the chain's requests is out, and for a code or
  // password that breaks the rules, it starts and changes nothing: false.
  bool StartDownLoad(std::function<void()> done, const std::string& code, const std::string& pass);
  // Sends the request of the stored step; a step it does not know sends nothing.
  void DownloadController();

  bool request_out() const { return out_; }

 private:
  void ReqDownloadGameData();
  void ReqGetOrderCount();
  void ReqDownloadOrder();
  void ReqDlComplete();
  void ResGameDataUnpacked();
  void ResGetOrderCount(const rt::Value& reply);
  void ResDownloadOrder(const rt::Value& reply, int64_t start);
  void ResDlComplete(const rt::Value& reply);

  // api, version, the device's user id when asked, the code and password of the restore.
  rt::Http::Form transfer_form(bool with_user_id = false) const;
  // One request of the chain: with the icon and the network message on an I/O failure.
  void send(const char* protocol, rt::Http::Form form,
            std::function<void(GameRoot&, const rt::Value&)> on_reply);

  Transport& transport_;
  TransferRules rules_;
  std::function<void()> Function_DownloadData;
  bool out_ = false;
  // Completions that arrive after the restore is gone do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
