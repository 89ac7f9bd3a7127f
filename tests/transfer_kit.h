#pragma once
// Two devices and the quorrel server for the transfer tests: the server in
// process over real HTTP, counting what it answers; devices with the transfer
// screens, which can lose the server and find it again; and the steps a player
// takes on each: issue a code on one, restore it on the other.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "online/order_codec.h"
#include "online/signup.h"
#include "online/transfer_dialog.h"
#include "online/transfer_screen.h"
#include "runtime/text_field.h"
#include "server/db.h"
#include "server/http_server.h"
#include "server/protocols.h"
#include "support/game_kit.h"
#include "support/store_fixtures.h"
#include "support/test_servers.h"

namespace transferkit {

using rt::Value;

class GameServer {
 public:
  GameServer() {
    std::string why;
    auto db = server::GameDb::open(dir_.file("server.db"), why);
    EXPECT_TRUE(db) << why;
    server::ProtocolOptions options{server::HashCost::lowest(), [this](std::string_view line) {
                                      std::lock_guard lock(mutex_);
                                      log_.emplace_back(line);
                                    }};
    protocols_ = std::make_unique<server::Protocols>(std::move(db), std::move(options));
    http_ = std::make_unique<server::HttpServer>(*protocols_);
    port_ = http_->start("127.0.0.1", 0).value_or(0);
    EXPECT_GT(port_, 0);
  }
  ~GameServer() { http_.reset(); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Requests of a protocol the server has answered, and those it answered with success.
  int served(const std::string& protocol) const { return count(protocol + " -> "); }
  int succeeded(const std::string& protocol) const { return count(protocol + " -> 1"); }

 private:
  int count(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const std::string& line : log_) n += line.rfind(prefix, 0) == 0;
    return n;
  }

  support::TempDir dir_;
  std::unique_ptr<server::Protocols> protocols_;
  std::unique_ptr<server::HttpServer> http_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> log_;
};

inline testkit::GameKitOptions on_server(const std::string& url) {
  testkit::GameKitOptions o;
  o.server_url = url;
  return o;
}

// One install of the game: its own stores (its data folder), talking to the server.
struct Device {
  explicit Device(const std::string& server_url) : kit(on_server(server_url)) {
    game::register_transfer_clips(kit.registry);
  }
  game::GameRoot& root() { return kit.root(); }
  support::MemoryStore& iroiro() { return *kit.stores.find("iroiro"); }
  support::MemoryStore& medal() { return *kit.stores.find("medal"); }
  std::string label(const std::string& path) {
    rt::Clip* c = kit.find(path);
    return c ? c->current_label() : "(none)";
  }
  std::string text(const std::string& path) {
    auto* field = rt::as<rt::TextField>(kit.find(path));
    return field ? field->text() : "(none)";
  }
  // The server out of reach (every request ends in an I/O failure), and back.
  void lose_server() { kit.platform->server_url = nowhere.url(); }
  void find_server(const std::string& url) { kit.platform->server_url = url; }
  std::string error_text() { return text("error_dialog.error_txt"); }
  bool error_shown() { return label("error_dialog") == "on"; }
  void close_error() { EXPECT_TRUE(kit.click("error_dialog.ok_btn")); }

  // Launched to the title, where the check-in signs the player up.
  testing::AssertionResult to_title() {
    kit.start();
    kit.to_title();
    if (!kit.until([&] { return game::HasUserId(root()); }, 20))
      return testing::AssertionFailure() << "no user id from the server";
    return testing::AssertionSuccess();
  }

  // The title's transfer-in dialog, placed as the root's timeline places it.
  void offer_transfer_in() {
    if (kit.find("hikitsugi_dialog")) return;
    auto dialog = kit.stage->make_clip(game::cls::kTransferDialog);
    dialog->set_name("hikitsugi_dialog");
    root().add_child(dialog);
  }

  testkit::GameKit kit;
  testkit::ClosingPort nowhere;
};

// n distinct order keys, spread over all 10! orders; from another `first`, others.
inline std::vector<std::string> order_keys(int n, int first = 0) {
  std::vector<std::string> keys;
  for (int64_t i = first; i < first + n; ++i)
    keys.push_back(*game::DecodeOrder((i * 7919 + 11) % game::kOrderCodeCount));
  return keys;
}

// What deals leave in the stores: each order played and waiting in s_order,
// a score, medals, levels and flags won, among them a flag whose default is 1
// taken to 0.
inline void win_progress(game::GameRoot& root, const std::vector<std::string>& keys) {
  rt::Store& iroiro = root.S_iroiro();
  rt::Store& medal = root.S_medal();
  Value waiting = Value::list();
  for (const std::string& key : keys) {
    iroiro.set(key, 1);
    waiting.as_list()->push_back(Value(key));
  }
  iroiro.set("s_order", waiting);
  const std::pair<const char*, Value> i[] = {
      {"score_i", 4321},
      {"achievement_save1", 2147483653.0},
      {"achievement_save2", 5},
      {"cong_ok", 1},
      {"how_to_shoki", 1},
      {"s_cong", 1},
      {"s_himitsu_lvl2", 1},
      {"s_ao2", 1},
      {"s_ki5", 1},
      {"s_kuro3", 1},
  };
  for (const auto& [k, v] : i) iroiro.set(k, v);
  const std::pair<const char*, Value> m[] = {
      {"himitsu_lvl", 3},  {"get_medal_i", 15}, {"now_medal_i", 12}, {"next_lvl", 20},
      {"shokubutsu_i", 2}, {"aka_now_lvl", 4},  {"aka_now_exp", 9},  {"ball_max_i", 6},
      {"medal_ok", 1},     {"key_get", 1},      {"lever_ichi", 0},   {"slide2_ichi", 0},
      {"h2", 1},           {"h21", 1},
  };
  for (const auto& [k, v] : m) medal.set(k, v);
  for (int n = 1; n <= 15; ++n) medal.set("m" + std::to_string(n), 1);
  iroiro.flush();
  medal.flush();
}

// From the title into play, the tray dealt.
inline testing::AssertionResult to_play(Device& d) {
  d.root().S_iroiro().set("how_to_shoki", 1);  // no how-to panel over the tray
  if (!d.kit.click("title_btn")) return testing::AssertionFailure() << "no title button";
  if (!d.kit.until([&] { return d.label("panel.p1") == "on_stay"; }, 3000))
    return testing::AssertionFailure() << "the tray was not dealt";
  return testing::AssertionSuccess();
}

// A deal tapped to its score; its order goes up at its end. `key` is its order key.
inline testing::AssertionResult play_deal(Device& d, const std::vector<int>& panels,
                                          std::string& key) {
  key = "s_";
  for (int n : panels) key += "p" + std::to_string(n);
  for (int n : panels) {
    const std::string path = "panel.p" + std::to_string(n);
    if (!d.kit.until([&] { return d.label(path) == "on_stay"; }, 5000) || !d.kit.click(path) ||
        !d.kit.until([&] { return d.root().get("quorrel_chu") == Value(0); }, 5000))
      return testing::AssertionFailure() << "panel " << n << " did not play";
  }
  if (!d.kit.until([&] { return d.root().get("game_owari") == Value(1); }, 5000))
    return testing::AssertionFailure() << "the deal was not scored";
  auto sent = [&] {
    auto waiting = d.root().S_iroiro().get("s_order").as_list();
    return waiting && waiting->empty();
  };
  if (!d.kit.until(sent, 10)) return testing::AssertionFailure() << "the order did not go up";
  if (d.root().S_iroiro().get(key) != Value(1))
    return testing::AssertionFailure() << "no played key " << key;
  return testing::AssertionSuccess();
}

// Into play when on the title, then the other menu's transfer entry.
inline testing::AssertionResult open_transfer_screen(Device& d) {
  if (d.root().current_frame() == 4)
    if (auto playing = to_play(d); !playing) return playing;
  EXPECT_TRUE(d.kit.click("footer.sonota.sonota_btn"));
  EXPECT_TRUE(d.kit.click("footer.sonota.list.hikitsugi_btn"));
  if (d.label("footer.hikitsugi") != "on")
    return testing::AssertionFailure() << "the transfer screen is at "
                                       << d.label("footer.hikitsugi");
  return testing::AssertionSuccess();
}

struct Issued {
  std::string code, pass;
};

// Both confirmations, then the code the server issues.
inline testing::AssertionResult issue_code(Device& d, Issued& out) {
  if (auto opened = open_transfer_screen(d); !opened) return opened;
  EXPECT_TRUE(d.kit.click("footer.hikitsugi.ok_btn"));
  if (!d.kit.click("footer.hikitsugi.ok2_btn"))
    return testing::AssertionFailure() << "no second confirmation";
  if (!d.kit.until([&] { return d.label("footer.hikitsugi") == "on3"; }, 20))
    return testing::AssertionFailure() << "no code: " << d.error_text();
  out = {d.text("footer.hikitsugi.text_relationCode"),
         d.text("footer.hikitsugi.text_relationPassword")};
  return testing::AssertionSuccess();
}

// The form's fields, as a player types into them.
inline testing::AssertionResult fill_form(Device& d, const Issued& typed) {
  for (const auto& [name, text] : {std::pair{"Text_relationCode", typed.code},
                                   std::pair{"Text_relationPassword", typed.pass}}) {
    auto* field = rt::as<rt::InputField>(d.kit.find(std::string("hikitsugi_dialog.") + name));
    if (!field) return testing::AssertionFailure() << "no field " << name;
    field->set_text("");
    field->type(text);
  }
  return testing::AssertionSuccess();
}

// The title's transfer button, the form filled as a player types.
inline testing::AssertionResult open_form(Device& d, const Issued& typed) {
  d.offer_transfer_in();
  if (d.label("hikitsugi_dialog") != "stay")
    return testing::AssertionFailure() << "the transfer button is not offered";
  EXPECT_TRUE(d.kit.click("hikitsugi_dialog.hikitsugi_btn"));
  if (!d.kit.until([&] { return d.label("hikitsugi_dialog") == "on"; }, 5))
    return testing::AssertionFailure() << "the form did not open";
  return fill_form(d, typed);
}

inline bool restore_done(Device& d) {
  return d.label("ok_dialog") == "on" &&
         d.text("ok_dialog.error_txt") == game::kMessageTransferDone;
}

// Confirms the form and waits for the completion dialog.
inline testing::AssertionResult confirm_restore(Device& d, int within = 40) {
  EXPECT_TRUE(d.kit.click("hikitsugi_dialog.ok_btn"));
  if (!d.kit.until([&] { return restore_done(d); }, within))
    return testing::AssertionFailure() << "no completion; error dialog: " << d.error_text();
  return testing::AssertionSuccess();
}

}  // namespace transferkit
