/*
 * Builds the game's services from the data folder up, each after those it borrows from, then fills
 * in the platform the game reads. The platform works on objects owned by the unique_ptr members,
 * so nothing may use it after this struct is gone.
 */
#include "app/game_services.h"

#include <iostream>

#include "online/game_service_settings.h"
#include "online/server_client.h"
#include "online/web_links.h"
#include "root/sound_table.h"
#include "runtime/app_info.h"
#include "runtime/data_dir.h"
#include "runtime/desktop_extensions.h"
#include "runtime/sdl_sound.h"

namespace app {

GameServices::GameServices(const Options& o)
    : data_dir(o.data_dir.empty() ? rt::default_data_dir() : o.data_dir) {
  bool have_dir = rt::ensure_dir(data_dir);
  // Without a data folder trace_log stays null, while the stores and all the rest are still made.
  if (have_dir) trace_log = std::make_unique<rt::TraceLog>(data_dir + "/trace.log", o.verbose);
  if (!have_dir) std::cerr << "quorrel: cannot use the data folder " << data_dir << '\n';
  stores = std::make_unique<rt::SqliteStoreHost>(data_dir);
  // Headless runs play nothing and keep the log; the window plays through SDL too.
  sound = o.headless ? std::make_unique<rt::SoundLog>()
                     : std::make_unique<rt::SoundLog>(std::make_unique<rt::SdlSoundPlayer>(game::sound_book()));
  http = std::make_unique<rt::CurlHttp>(rt::CurlHttp::Settings{});
  app::DesktopAppServices::Settings app_settings;
  app_settings.data_dir = data_dir;
  app_settings.language = o.lang;
  app_settings.headless = o.headless;
  app = std::make_unique<app::DesktopAppServices>(app_settings);
  extensions = std::make_unique<rt::ExtensionBridge>();
  rt::install_desktop_extensions(
      *extensions, {kGameServiceExtension, kSocialExtension, kAdvertisingExtension}, *stores,
      data_dir);
  online = std::make_unique<game::ServerOnline>(*http);
  platform = std::make_unique<game::Platform>(game::Platform{*stores, *sound, *online});
  platform->http = http.get();
  platform->app = app.get();
  platform->extensions = extensions.get();
  platform->data_dir = data_dir;
  platform->lang = app->language();
  platform->screen_w = o.screen_w;
  platform->screen_h = o.screen_h;
  platform->version = app->version();
  platform->server_url = o.server;
  // Capturing this holds because the struct cannot be copied or moved. Whether the page opened is
  // not passed on.
  platform->open_url = [this](const std::string& url) { app->open_web_page(url); };
  const std::string settings = data_dir + "/" + game::kSettingsFileName;
  platform->web_links = game::load_web_link_settings(settings);
  platform->game_service = game::load_game_service_settings(settings);
  platform->game_service_records = "gameservice";
}

// The online client and the extensions go before the stores they write to.
GameServices::~GameServices() {
  // The platform goes first because it points into the others. This matches the reverse of the
  // declaration order; spelling it out keeps it so if the members are rearranged.
  platform.reset();
  online.reset();
  extensions.reset();
}

}  // namespace app
