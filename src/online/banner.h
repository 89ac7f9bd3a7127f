#pragma once
// The maker's advertising banner: asked for once per user id and run of the
// app, after a sign-up or check-in; its picture, a file the advertising
// extension leaves in the data folder's cache, shows 480 wide in the root's
// banner holder wendaroBanner, and a tap on it is measured.

#include <memory>
#include <optional>
#include <string>

#include "online/native_wrappers.h"
#include "runtime/clip.h"
#include "runtime/clip_ref.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

inline constexpr const char* WendaroAdType_Banner = "BANNER";

namespace cls {
inline constexpr const char* kBannerArea = "バナー_54";
}  // namespace cls

// バナー_54, the root's wendaroBanner: the place the banner picture shows,
// down by the letterbox band like every clip at the stage's edge.
class BannerArea : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BannerArea() : rt::Clip(table()) {}

 private:
  void shift();  // 1
};

// wendaroImage: holds the loaded picture at its own size; drawn scaled by its placement.
class BannerPicture : public rt::Clip {
 public:
  BannerPicture() { set_name("wendaroImage"); }

  // Shows the picture file, of that size in pixels; an empty path shows nothing.
  void load(std::string path, int width, int height);
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  std::string path_;
  int width_ = 0, height_ = 0;
};

// Width and height of a PNG or JPEG held in bytes; none for anything else.
std::optional<std::pair<int, int>> picture_size(const std::string& bytes);

// An absolute path inside the data folder's cache with no ".." in it: the only
// pictures the banner loads.
bool banner_path_allowed(const std::string& path, const std::string& data_dir);

// The root's banner functions and state (o_wendoExtension, wendaroImage,
// adInfo; wendaroUsrId is the root's variable).
class BannerGlue {
 public:
  // Makes the advertising wrapper and the empty picture holder (start-up).
  explicit BannerGlue(GameRoot& root);
  ~BannerGlue();
  BannerGlue(const BannerGlue&) = delete;
  BannerGlue& operator=(const BannerGlue&) = delete;

  void Wendaro_ShowBanner();
  void f_onResultWendaroShowAdSuccess(const WendoPluginEvent& e);
  void f_onResultWendaroShowAdFailed(const WendoPluginEvent& e);
  void f_onRequestWendaroSendAd();

  WendoPlugin& o_wendoExtension() { return *wendo_; }
  BannerPicture* wendaroImage() const;
  const rt::Value& adInfo() const { return ad_info_; }

 private:
  GameRoot* root() const;
  BannerPicture& holder();

  rt::ClipRef root_;
  std::unique_ptr<WendoPlugin> wendo_;
  std::shared_ptr<BannerPicture> image_;
  rt::Value ad_info_ = rt::Value::null();
};

void register_banner_clips(rt::ClipRegistry& registry);

}  // namespace game
