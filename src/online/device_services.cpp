/*
 * Ties the service objects to one root at a time. attach drops those of the previous root, sweeps
 * leftover cache files and builds new ones, and a second call for the same root returns early and
 * keeps what is there.
 */
#include "online/device_services.h"

#include "online/cache_file.h"
#include "online/game_service_screens.h"
#include "online/inquiry.h"
#include "root/game_root.h"

namespace game {

namespace {

// g_btn: the game-service button's touch area; its parent draws it.
class GameServiceHit : public rt::Clip {
 public:
  std::optional<rt::Rect> art_bounds() const override { return rt::Rect{-72, -24, 144, 48}; }
};

}  // namespace

DeviceServices::DeviceServices() = default;

DeviceServices::~DeviceServices() = default;

void DeviceServices::attach(GameRoot& root) {
  if (root_.get() == &root && game_service_) return;
  // The old root's glue goes first: its listeners hold it.
  banner_.reset();
  sharing_.reset();
  game_service_.reset();
  root_ = rt::ClipRef(&root);
  // The sweep comes before the new sharing glue exists, so no file it writes can fit these
  // patterns and be deleted. An empty data_dir skips the sweep.
  if (!root.platform().data_dir.empty()) {
    const std::string cache = SharingGlue::cache_dir(root);
    CacheFile::remove_stale(cache, kSharePicturePrefix, kSharePictureSuffix);
    CacheFile::remove_stale(cache, kInquiryPagePrefix, kInquiryPageSuffix);
  }
  game_service_ = std::make_unique<GameServiceGlue>(root);
  game_service_->GameService_Init();
  sharing_ = std::make_unique<SharingGlue>(root);
  banner_ = std::make_unique<BannerGlue>(root);
}

void register_service_clips(rt::ClipRegistry& registry) {
  registry.add<GameServiceButton>();
  registry.add(cls::kGameServiceButtonHit, [] { return std::make_shared<GameServiceHit>(); });
  register_banner_clips(registry);
}

}  // namespace game
