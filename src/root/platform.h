#pragma once
// What the game reaches of the device: the services, and the facts about it
// that start-up reads.

#include <functional>
#include <string>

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
  std::string lang = "en";           // the system language code
  int screen_w = 480, screen_h = 800;  // the device's full screen in pixels
  std::string version = "1.0.0";
  std::function<void()> exit_app;    // the quit dialog's OK
};

}  // namespace game
