#pragma once
// The devices of a running game: the stores in the data folder, sound, HTTP,
// the online seam and the trace log, with the platform view the game reads.

#include <memory>

#include "app/options.h"
#include "online/stand_in_online.h"
#include "root/platform.h"
#include "runtime/curl_http.h"
#include "runtime/sound.h"
#include "runtime/sqlite_store.h"
#include "runtime/trace_log.h"

namespace app {

struct GameServices {
  explicit GameServices(const Options& o);

  std::string data_dir;
  std::unique_ptr<rt::TraceLog> trace_log;
  std::unique_ptr<rt::SqliteStoreHost> stores;
  std::unique_ptr<rt::SoundLog> sound;
  std::unique_ptr<rt::CurlHttp> http;
  std::unique_ptr<game::StandInOnline> online;
  std::unique_ptr<game::Platform> platform;
};

}  // namespace app
