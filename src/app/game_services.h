#pragma once
// The devices of a running game: the stores in the data folder, sound, HTTP,
// the game server client, the app services, the native extensions and the
// trace log, with the platform view the game reads.

#include <memory>

#include "app/options.h"
#include "online/native_wrappers.h"
#include "online/online.h"
#include "root/platform.h"
#include "app/desktop_app_services.h"
#include "runtime/curl_http.h"
#include "runtime/extensions.h"
#include "runtime/sound.h"
#include "runtime/sqlite_store.h"
#include "runtime/trace_log.h"

namespace app {

// The native extension ids the game asks for.
inline constexpr const char* kGameServiceExtension = game::GooglePlayGameServices::kExtensionId;
inline constexpr const char* kSocialExtension = game::SocialUI::kExtensionId;
inline constexpr const char* kAdvertisingExtension = game::WendoPlugin::kExtensionId;

struct GameServices {
  explicit GameServices(const Options& o);
  ~GameServices();

  std::string data_dir;
  std::unique_ptr<rt::TraceLog> trace_log;
  std::unique_ptr<rt::SqliteStoreHost> stores;
  std::unique_ptr<rt::SoundLog> sound;
  std::unique_ptr<rt::CurlHttp> http;
  std::unique_ptr<app::DesktopAppServices> app;
  std::unique_ptr<rt::ExtensionBridge> extensions;
  std::unique_ptr<game::Online> online;
  std::unique_ptr<game::Platform> platform;
};

}  // namespace app
