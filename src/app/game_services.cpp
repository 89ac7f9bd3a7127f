#include "app/game_services.h"

#include <iostream>

#include "runtime/app_info.h"
#include "runtime/data_dir.h"
#include "runtime/sdl_sound.h"
#include "runtime/trace.h"

namespace app {

GameServices::GameServices(const Options& o)
    : data_dir(o.data_dir.empty() ? rt::default_data_dir() : o.data_dir) {
  bool have_dir = rt::ensure_dir(data_dir);
  if (have_dir) trace_log = std::make_unique<rt::TraceLog>(data_dir + "/trace.log", o.verbose);
  if (!have_dir) std::cerr << "quorrel: cannot use the data folder " << data_dir << '\n';
  stores = std::make_unique<rt::SqliteStoreHost>(data_dir);
  // Headless runs play nothing and keep the log; the window plays through SDL too.
  sound = o.headless ? std::make_unique<rt::SoundLog>()
                     : std::make_unique<rt::SoundLog>(std::make_unique<rt::SdlSoundPlayer>());
  http = std::make_unique<rt::CurlHttp>(rt::CurlHttp::Settings{});
  online = std::make_unique<game::StandInOnline>();
  platform = std::make_unique<game::Platform>(game::Platform{*stores, *sound, *online});
  platform->http = http.get();
  platform->lang = o.lang.empty() ? rt::system_language() : o.lang;
  platform->screen_w = o.screen_w;
  platform->screen_h = o.screen_h;
  platform->version = rt::app_version();
}

}  // namespace app
