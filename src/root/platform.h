#pragma once
// What the game reaches of the device: the services, and the facts about it
// that start-up reads.

#include <functional>
#include <string>

#include "online/game_service_settings.h"
#include "online/web_links.h"
#include "runtime/app_services.h"
#include "runtime/extensions.h"
#include "runtime/http.h"
#include "runtime/sound.h"
#include "runtime/store.h"

namespace game {

class Online;

struct Platform {
  rt::StoreHost& stores;
  rt::SoundPlayer& sound;
  Online& online;
  rt::Http* http = nullptr;          // for the user agent; none in some tests
  rt::AppServices* app = nullptr;    // device strings, system files; none in some tests
  rt::ExtensionBridge* extensions = nullptr;  // the native extensions; none in some tests
  std::string data_dir;              // the share folder and picture cache live below it
  std::string lang = "en";           // the system language code
  int screen_w = 480, screen_h = 800;  // the device's full screen in pixels
  std::string version = "1.0.0";
  std::string server_url;            // --server scheme://host:port; empty: the settings' host
  std::function<void()> exit_app;    // the quit dialog's OK
  // Opens a web page in the browser; none: the address is only traced.
  std::function<void(const std::string& url)> open_url;
  WebLinkSettings web_links;         // the addresses of the web pages
  GameServiceSettings game_service;  // the game service's ids of achievements and leaderboard
  // The store in which the desktop's game service keeps its records, which a
  // screen of ours then shows; empty on a device, whose service has its own.
  std::string game_service_records;
};

}  // namespace game
