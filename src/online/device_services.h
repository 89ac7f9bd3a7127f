#pragma once
// The platform's services of a running game, behind the online seam: the game
// service with its achievement queue, sharing, and the advertising banner.
// Made afresh for each root that attaches (each start of the app), as the
// root's start-up makes them.

#include <memory>

#include "online/banner.h"
#include "online/game_service.h"
#include "online/sharing.h"
#include "runtime/clip_ref.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

class DeviceServices {
 public:
  DeviceServices();
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  // Start-up: GameService_Init, the advertising wrapper and picture holder,
  // and the pictures of posts an earlier run left in the cache are removed.
  void attach(GameRoot& root);

  // Null before a root attaches.
  GameServiceGlue* game_service() const { return game_service_.get(); }
  SharingGlue* sharing() const { return sharing_.get(); }
  BannerGlue* banner() const { return banner_.get(); }

 private:
  rt::ClipRef root_;
  std::unique_ptr<GameServiceGlue> game_service_;
  std::unique_ptr<SharingGlue> sharing_;
  std::unique_ptr<BannerGlue> banner_;
};

// The clips of these services: the game-service button and the banner area.
void register_service_clips(rt::ClipRegistry& registry);

}  // namespace game
