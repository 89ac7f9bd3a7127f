#pragma once
// The whole game on a stage with test doubles: in-memory stores, the sound
// log and the recording online stand-in. Drive it through real frames.

#include <functional>
#include <memory>
#include <string>

#include "clips/register.h"
#include "online/stand_in_online.h"
#include "root/game_root.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "support/memory_store.h"
#include "support/value_print.h"

namespace testkit {

struct GameKitOptions {
  int screen_w = 480, screen_h = 800;
  std::string lang = "ja";
  uint64_t seed = 7;
};

class GameKit {
 public:
  explicit GameKit(GameKitOptions o = {}) : options_(o) {
    game::register_game_clips(registry);
    platform = std::make_unique<game::Platform>(game::Platform{stores, sound, online});
    platform->lang = o.lang;
    platform->screen_w = o.screen_w, platform->screen_h = o.screen_h;
    platform->exit_app = [this] { exited = true; };
    stage = std::make_unique<rt::Stage>(registry, o.seed);
  }
  ~GameKit() { stage.reset(); }

  // Sets the root: its frame 1 runs. Stores may be prepared before.
  game::GameRoot& start() {
    stage->set_root(std::make_shared<game::GameRoot>(*platform));
    return root();
  }
  game::GameRoot& root() { return *static_cast<game::GameRoot*>(stage->root()); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage->tick();
  }
  // Runs ticks until cond holds; false when it does not within `within` ticks.
  bool until(const std::function<bool()>& cond, int within = 20000) {
    for (int i = 0; i < within; ++i) {
      if (cond()) return true;
      stage->tick();
    }
    return cond();
  }
  // A real tap at the centre of the clip at a dotted path from the root.
  bool click(const std::string& path);
  rt::Clip* find(const std::string& path);
  // From launch through the splash to the title (skipping the splash).
  void to_title();
  // A title tap with a user id set, until the tray is ready.
  void to_dealt_tray();
  // Taps the panels in order, each after it is armed and its turn is over;
  // returns false when a step does not come.
  bool deal(std::initializer_list<int> panels);

  rt::ClipRegistry registry;
  support::MemoryStoreHost stores;
  rt::SoundLog sound;
  game::StandInOnline online;
  std::unique_ptr<game::Platform> platform;
  std::unique_ptr<rt::Stage> stage;
  bool exited = false;

 private:
  GameKitOptions options_;
};

}  // namespace testkit
