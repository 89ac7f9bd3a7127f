/*
 * Drives the game as a player would: clips are found by dotted path, tapped at their centre, and
 * frames run until a condition holds. to_dealt_tray() builds on to_title(), and deal() expects the
 * tray that it leaves. Steps on the way to the tray throw when they fail, while click() and deal()
 * return false.
 */
#include "support/game_kit.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "runtime/clip.h"

namespace testkit {

// Runs at the end of the constructor, as it needs the platform, the stage and the choice of
// fake_http already made.
void GameKit::add_devices() {
  app = std::make_unique<FakeAppServices>();
  extensions = std::make_unique<rt::ExtensionBridge>();
  std::string pattern = (std::filesystem::temp_directory_path() / "quorrel-kit-XXXXXX").string();
  // mkdtemp writes the final name into pattern. On failure data_dir stays empty, and the
  // destructor then removes nothing.
  if (::mkdtemp(pattern.data())) data_dir = pattern;
  platform->app = app.get();
  platform->extensions = extensions.get();
  platform->data_dir = data_dir;
  if (fake_http) {
    platform->http = fake_http.get();
    stage->add_network_pump([h = fake_http.get()] { h->poll(); });
  }
  stage->add_network_pump([bridge = extensions.get()] { bridge->pump(); });
}

// Null as soon as one part is missing. "root" parts are skipped, so "root.panel.p1" and "panel.p1"
// reach the same clip, and an empty path gives the root itself.
rt::Clip* GameKit::find(const std::string& path) {
  rt::Clip* c = stage->root();
  std::stringstream in(path);
  std::string part;
  while (c && std::getline(in, part, '.')) {
    if (part == "root") continue;
    c = c->child(part).get();
  }
  return c;
}

bool GameKit::click(const std::string& path) {
  rt::Clip* c = find(path);
  if (!c) return false;
  auto box = c->global_bounds();
  if (!box) return false;
  stage->post_tap(box->centre());
  // One frame lets the stage handle the posted tap; true means that it was posted, not that a clip
  // reacted.
  ticks(1);
  return true;
}

// A way that does not come ends the test at once with why (GoogleTest reports
// the exception), instead of leaving it to fail later far from the cause.
void GameKit::to_title() {
  if (!stage->root()) start();
  ticks(1);  // frame 2: stores open, the splash appears
  if (!click("splash.skip_btn")) throw std::runtime_error("to_title: no splash to skip");
  // The title takes input once its curtain rests.
  const bool ready = until(
      [this] {
        rt::Clip* curtain = find("maku_s");
        return root().get("game_joutai") == rt::Value("title_gamen") && curtain &&
               !curtain->is_playing();
      },
      400);
  if (!ready) throw std::runtime_error("to_title: the title did not come within 400 frames");
}

void GameKit::to_dealt_tray() {
  to_title();
  root().S_iroiro().set("s_usrId", "1234");
  if (!click("title_btn")) throw std::runtime_error("to_dealt_tray: no title button");
  const bool dealt = until(
      [this] { return find("panel.p1") && find("panel.p1")->current_label() == "on_stay"; },
      3000);
  if (!dealt) throw std::runtime_error("to_dealt_tray: the tray was not dealt within 3000 frames");
}

bool GameKit::deal(std::initializer_list<int> panels) {
  for (int n : panels) {
    const std::string path = "panel.p" + std::to_string(n);
    // Looks the path up afresh on each check, because the clip may not exist yet when the wait
    // begins.
    auto armed = [&] { return find(path) && find(path)->current_label() == "on_stay"; };
    if (!until(armed, 5000)) return false;
    if (!click(path)) return false;
    if (!until([this] { return root().get("quorrel_chu") == rt::Value(0); }, 5000)) return false;
  }
  return until([this] { return root().get("game_owari") == rt::Value(1); }, 5000);
}

}  // namespace testkit
