#pragma once
// The whole game with the platform's services over scripted or desktop
// extensions: the game server is a FakeHttp, the device a FakeAppServices
// (Android unless the test says otherwise), the extensions on the kit's
// bridge, pumped each tick.

#include <string>
#include <vector>

#include "online/device_services.h"
#include "online/game_service_screens.h"
#include "online/server_client.h"
#include "runtime/json.h"
#include "runtime/text_field.h"
#include "support/fake_extension.h"
#include "support/game_kit.h"

namespace testkit {

inline GameKitOptions device_options(std::string lang = "ja") {
  GameKitOptions o;
  o.devices = true;
  o.lang = std::move(lang);
  return o;
}

struct DeviceKit {
  explicit DeviceKit(GameKitOptions o = device_options()) : kit(o) {
    game::register_service_clips(kit.registry);
  }

  // Started, its stores open (the root's frame 2), with the root children the
  // services use.
  game::GameRoot& start() {
    kit.start();
    kit.ticks(1);
    add_root_child(game::cls::kGameServiceButton, "GooglePlay_btn");
    add_root_child(game::cls::kBannerArea, "wendaroBanner");
    return kit.root();
  }
  void add_root_child(const char* class_name, const char* name) {
    if (kit.root().child(name)) return;
    auto clip = kit.stage->make_clip(class_name);
    clip->set_name(name);
    kit.root().add_child(clip);
  }

  game::GameRoot& root() { return kit.root(); }
  game::DeviceServices& devices() { return kit.server_online->devices(); }
  game::GameServiceGlue& game_service() { return *devices().game_service(); }
  game::SharingGlue& sharing() { return *devices().sharing(); }
  game::BannerGlue& banner() { return *devices().banner(); }

  bool dialog_open() {
    rt::Clip* d = root().child("error_dialog").get();
    return d && d->current_label() == "on";
  }
  std::string dialog_text() {
    auto* t = root().child("error_dialog").child("error_txt").as<rt::TextField>();
    return t ? t->text() : "";
  }

  // Answers every game-server request still out with the body.
  void answer_server(const std::string& body) {
    for (rt::RequestId id : kit.fake_http->unanswered()) kit.fake_http->reply(id, body);
  }

  GameKit kit;
};

// The calls of one native function, each as the JSON of its arguments.
inline std::vector<std::string> args_of(const FakeExtension& fake, const std::string& function) {
  std::vector<std::string> out;
  for (const auto& c : fake.calls())
    if (c.function == function) out.push_back(rt::to_json(rt::Value::list(c.args)));
  return out;
}

}  // namespace testkit
