/*
 * Builds a Session around either the game or the demo tree and connects the driver's hooks to it.
 * make_session registers the clip classes, creates the services (game only) and the stage, wires
 * the hooks, and sets the root last, so that the root starts with everything in place. The game's
 * hooks keep plain references to the services and the stage, so both must exist before wiring. The
 * demo's hooks share ownership of their log and stores instead.
 */
#include "app/session.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "app/demo.h"
#include "app/game_services.h"
#include "clips/register.h"
#include "root/game_root.h"
#include "runtime/clip.h"
#include "runtime/render.h"

namespace app {
namespace {

uint64_t seed_of(const Options& o) {
  if (o.seed_given) return o.seed;
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Stand-ins for the sound and store services while the demo is the root: the
// frame tables' sounds go to a log, and stores live in memory for the run.
void wire_demo_services(Session& s) {
  auto sounds = std::make_shared<std::vector<std::string>>();
  s.stage->on_sound = [sounds](const std::string& label) { sounds->push_back(label); };
  // Hands over the log and leaves an empty one, so a call reports just the sounds since the call
  // before.
  s.hooks.sounds = [sounds] { return std::exchange(*sounds, {}); };

  using Stores = std::map<std::string, std::map<std::string, rt::Value>>;
  auto stores = std::make_shared<Stores>();
  s.hooks.store_get = [stores](const std::string& store,
                               const std::string& key) -> std::optional<rt::Value> {
    // Looked up with find because operator[] would create an empty store on a mere read.
    auto st = stores->find(store);
    if (st == stores->end()) return std::nullopt;
    auto it = st->second.find(key);
    if (it == st->second.end()) return std::nullopt;
    return it->second;
  };
  s.hooks.store_set = [stores](const std::string& store, const std::string& key,
                               const rt::Value& v) {
    if (v.is_unset()) {
      (*stores)[store].erase(key);
    } else {
      (*stores)[store][key] = v;
    }
    return true;
  };
}


// The driver's hooks into the game's services and its deal.
void wire_game_hooks(Session& s) {
  GameServices& g = *s.services;
  rt::Stage& stage = *s.stage;
  s.hooks.sounds = [&g] { return g.sound->take_log(); };
  s.hooks.store_get = [&g](const std::string& store, const std::string& key) {
    return std::optional<rt::Value>(g.stores->open(store).get(key));
  };
  s.hooks.store_set = [&g](const std::string& store, const std::string& key,
                           const rt::Value& v) {
    rt::Store& st = g.stores->open(store);
    if (v.is_unset()) {
      st.remove(key);
    } else {
      st.set(key, v);
    }
    return st.flush();
  };
  s.hooks.shot = [&stage](const std::string& file, std::string& why) {
    if (!stage.root()) return (why = "no stage", false);
    return rt::write_file(file, rt::snapshot_jpeg(*stage.root()), why);
  };
  // The root is looked up at each call: wiring runs before set_root, so a pointer taken here would
  // be null. With no root the result is an unset value.
  auto root_var = [&stage](const char* name) {
    return stage.root() ? stage.root()->get(name) : rt::Value();
  };
  s.hooks.panel_path = [](int n) { return "panel.p" + std::to_string(n); };
  s.hooks.panel_ready = [&stage](int n) {
    rt::Clip* root = stage.root();
    rt::Clip* panel = root ? root->child("panel").child("p" + std::to_string(n)).get() : nullptr;
    return panel && panel->current_label() == "on_stay";
  };
  // The root moves on to a deal, or holds one on the screen.
  s.hooks.tray_coming = [&stage] {
    rt::Clip* root = stage.root();
    return root && (root->is_playing() || root->child("panel"));
  };
  // The root's letterbox offsets say how far into the bands the game places things.
  s.window_area = [root_var]() -> std::optional<rt::Rect> {
    // Negative offsets count as 0, and with 0.0 as the first argument std::max also turns NaN into
    // 0. Offsets of 30 and 0 give an area that starts at x -30 and is 60 wider than the stage,
    // with the height unchanged.
    const double x = std::max(0.0, root_var("kakushukuSlideX").to_number());
    const double y = std::max(0.0, root_var("kakushukuSlideY").to_number());
    return rt::Rect{-x, -y, rt::kStageWidth + 2 * x, rt::kStageHeight + 2 * y};
  };
  s.hooks.turn_over = [root_var] { return root_var("quorrel_chu") == rt::Value(0); };
  s.hooks.scored = [root_var] { return root_var("game_owari") == rt::Value(1); };
  s.hooks.wait_network = [&g] { g.http->wait_all(); };
  // The pumps hold raw pointers into the services, which is one reason ~Session has to drop the
  // stage first.
  rt::Http* http = g.http.get();
  stage.add_network_pump([http] { http->poll(); });
  rt::ExtensionBridge* extensions = g.extensions.get();
  stage.add_network_pump([extensions] { extensions->pump(); });
}

}  // namespace

Session::Session(const Options& o) : options(o) {}

Session::~Session() {
  // The root and its handlers go before the hooks, services and registry they use.
  stage.reset();
}

std::unique_ptr<Session> make_session(const Options& o) {
  auto s = std::make_unique<Session>(o);
  // The callbacks capture this plain pointer because s itself is moved out on return; the Session
  // stays at the same address. They only set a flag, so an exit request never destroys the session
  // from inside its own callback.
  Session* session = s.get();
  if (o.demo) {
    register_demo_classes(s->registry);
    s->stage = std::make_unique<rt::Stage>(s->registry, seed_of(o));
    wire_demo_services(*s);
    s->stage->set_root(make_demo_root(*s->stage, [session] { session->exit_requested = true; }));
    return s;
  }
  game::register_game_clips(s->registry);
  s->services = std::make_unique<GameServices>(o);
  s->services->platform->exit_app = [session] { session->exit_requested = true; };
  s->stage = std::make_unique<rt::Stage>(s->registry, seed_of(o));
  wire_game_hooks(*s);
  s->stage->set_root(std::make_shared<game::GameRoot>(*s->services->platform));
  return s;
}

}  // namespace app
