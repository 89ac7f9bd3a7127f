#pragma once
// The whole game on a stage with test doubles: in-memory stores, the sound
// log and the recording online stand-in. Drive it through real frames.
// With a server_url the game talks to that server instead, through the real
// client on a real rt::CurlHttp; each tick first waits for the requests out.
// With devices the platform's services are there too (see GameKitOptions).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "clips/register.h"
#include "online/server_client.h"
#include "online/stand_in_online.h"
#include "root/game_root.h"
#include "runtime/curl_http.h"
#include "runtime/extensions.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "support/fake_app_services.h"
#include "support/fake_http.h"
#include "support/memory_store.h"
#include "support/value_print.h"

namespace testkit {

struct GameKitOptions {
  int screen_w = 480, screen_h = 800;
  std::string lang = "ja";
  uint64_t seed = 7;
  std::string server_url;  // scheme://host:port; empty: the online stand-in
  rt::CurlHttp::Settings http_settings;
  // The device's services for the platform clients: app services the test
  // sets (an Android device by default), an extension bridge pumped each tick
  // (the test installs its extensions) and a data folder of the kit's own.
  // Without a server_url the game server is a FakeHttp that answers nothing
  // until the test does.
  bool devices = false;
};

class GameKit {
 public:
  explicit GameKit(GameKitOptions o = {}) : options_(o) {
    game::register_game_clips(registry);
    if (!o.server_url.empty()) {
      http = std::make_unique<rt::CurlHttp>(o.http_settings);
      server_online = std::make_unique<game::ServerOnline>(*http);
    } else if (o.devices) {
      fake_http = std::make_unique<FakeHttp>();
      server_online = std::make_unique<game::ServerOnline>(*fake_http);
    }
    game::Online& seam = server_online ? static_cast<game::Online&>(*server_online) : online;
    platform = std::make_unique<game::Platform>(game::Platform{stores, sound, seam});
    platform->lang = o.lang;
    platform->screen_w = o.screen_w, platform->screen_h = o.screen_h;
    platform->exit_app = [this] { exited = true; };
    stage = std::make_unique<rt::Stage>(registry, o.seed);
    if (http) {
      platform->http = http.get();
      platform->server_url = o.server_url;
      stage->add_network_pump([h = http.get()] { h->poll(); });
    }
    if (o.devices) add_devices();
  }
  ~GameKit() {
    stage.reset();
    if (!data_dir.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(data_dir, ec);
    }
  }

  // Sets the root: its frame 1 runs. Stores may be prepared before.
  game::GameRoot& start() {
    stage->set_root(std::make_shared<game::GameRoot>(*platform));
    return root();
  }
  game::GameRoot& root() { return *static_cast<game::GameRoot*>(stage->root()); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  // Runs ticks until cond holds; false when it does not within `within` ticks.
  [[nodiscard]] bool until(const std::function<bool()>& cond, int within = 20000) {
    for (int i = 0; i < within; ++i) {
      if (cond()) return true;
      tick();
    }
    return cond();
  }
  // A real tap at the centre of the clip at a dotted path from the root.
  [[nodiscard]] bool click(const std::string& path);
  rt::Clip* find(const std::string& path);
  // From launch through the splash to the title (skipping the splash), until
  // its curtain rests. Throws when the title does not come.
  void to_title();
  // A title tap with a user id set, until the tray is ready. Throws when it is not dealt.
  void to_dealt_tray();
  // Taps the panels in order, each after it is armed and its turn is over;
  // returns false when a step does not come.
  [[nodiscard]] bool deal(std::initializer_list<int> panels);

  rt::ClipRegistry registry;
  support::MemoryStoreHost stores;
  rt::SoundLog sound;
  game::StandInOnline online;
  std::unique_ptr<rt::CurlHttp> http;                 // with a server_url only
  std::unique_ptr<FakeHttp> fake_http;                // devices without a server_url
  std::unique_ptr<FakeAppServices> app;               // with devices only
  std::unique_ptr<rt::ExtensionBridge> extensions;    // with devices only
  std::string data_dir;                               // with devices only; removed at the end
  std::unique_ptr<game::ServerOnline> server_online;  // with a server_url only
  std::unique_ptr<game::Platform> platform;
  std::unique_ptr<rt::Stage> stage;
  bool exited = false;

 private:
  void add_devices();
  // A reply arrives on the tick after the one that sent its request.
  void tick() {
    if (http) http->wait_all();
    stage->tick();
  }
  GameKitOptions options_;
};

}  // namespace testkit
