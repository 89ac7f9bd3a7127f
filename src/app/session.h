#pragma once
// One running game: the stage with its clip classes and root, and the hooks
// the headless driver calls for commands that belong to services or the game.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "runtime/clip_registry.h"
#include "runtime/stage.h"
#include "runtime/value.h"

namespace app {

// Driver commands served by layers above the runtime. An empty hook makes the
// command fail with a clear error line.
struct DriverHooks {
  // `shot FILE`: writes the stage as a JPEG; false with a reason on failure.
  std::function<bool(const std::string& file, std::string& why)> shot;
  // `sounds`: the sound log since the last call, then cleared; one event each,
  // a sound's label or "stop-all" (the driver prints them as `sound=EVENT`).
  std::function<std::vector<std::string>()> sounds;
  // `store.NAME.KEY` read and write.
  std::function<std::optional<rt::Value>(const std::string& store, const std::string& key)>
      store_get;
  std::function<bool(const std::string& store, const std::string& key, const rt::Value& v)>
      store_set;
  // `deal N ...`: for each panel, wait until panel_ready(n), tap the clip at
  // panel_path(n), wait until turn_over(); after the last, wait until scored().
  std::function<bool(int panel)> panel_ready;
  std::function<std::string(int panel)> panel_path;
  std::function<bool()> turn_over;
  std::function<bool()> scored;
  // While false, `deal` fails at once: no tray on the screen and none on its way.
  std::function<bool()> tray_coming;
  // `--network sync`: called before each tick; blocks until every request that
  // is out has finished (Http::wait_all), so its reply comes on that tick.
  std::function<void()> wait_network;
};

struct GameServices;

struct Session {
  explicit Session(const Options& o);
  ~Session();

  Options options;
  rt::ClipRegistry registry;
  std::unique_ptr<GameServices> services;  // the game's devices; none for the demo
  std::unique_ptr<rt::Stage> stage;
  DriverHooks hooks;
  // The part of the stage's space the window shows (nothing beyond it): the
  // stage and the bands the game moves things into. Unset: everything.
  std::function<std::optional<rt::Rect>()> window_area;
  bool exit_requested = false;  // the game asked to quit
};

// Builds the game's session (clip classes, root, services).
std::unique_ptr<Session> make_session(const Options& o);

// The window app; returns the process exit code.
int run_window(Session& s);
// The headless driver; returns the process exit code.
int run_headless(Session& s);
// The same with a script parsed beforehand, so a script that does not parse
// fails before the game starts.
struct Script;
int run_headless(Session& s, const Script& script);

}  // namespace app
