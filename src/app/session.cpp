#include "app/session.h"

#include <chrono>
#include <map>
#include <utility>

#include "app/demo.h"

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
  s.hooks.sounds = [sounds] { return std::exchange(*sounds, {}); };

  using Stores = std::map<std::string, std::map<std::string, rt::Value>>;
  auto stores = std::make_shared<Stores>();
  s.hooks.store_get = [stores](const std::string& store,
                               const std::string& key) -> std::optional<rt::Value> {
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

}  // namespace

Session::Session(const Options& o) : options(o) {}

Session::~Session() {
  // The root and its handlers go before the hooks and the registry they may use.
  stage.reset();
}

std::unique_ptr<Session> make_session(const Options& o) {
  auto s = std::make_unique<Session>(o);
  register_demo_classes(s->registry);
  s->stage = std::make_unique<rt::Stage>(s->registry, seed_of(o));
  wire_demo_services(*s);
  Session* session = s.get();
  s->stage->set_root(make_demo_root(*s->stage, [session] { session->exit_requested = true; }));
  return s;
}

}  // namespace app
