/*
 * Asks the advertising extension for a banner and puts its picture on the stage. BannerGlue's
 * constructor registers the listeners, Wendaro_ShowBanner sends the request, and the success
 * callback checks the picture's path, reads its size and adds it to the root's banner area. The
 * glue and the stage share the picture, and either may go first, so the code checks that the root
 * and the picture still exist before using them.
 */
#include "online/banner.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "online/signup.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/files.h"
#include "runtime/jpeg.h"
#include "runtime/trace.h"
#include "screens/screen_parts.h"

namespace game {

using rt::Value;
namespace fs = std::filesystem;

namespace {
constexpr double kStageWidth = 480;
// With a width of 480, the picture runs from -240 to 240 across the holder's origin.
constexpr double kBannerX = -240, kBannerY = -75;
constexpr size_t kMostPictureBytes = 8u << 20;
}  // namespace

// ---- バナー_54 --------------------------------------------------------------------------

const rt::ClipTable& BannerArea::table() {
  // Built once, on the first call, and shared by every BannerArea.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kBannerArea;
    t.scripts = {{1, rt::run(&BannerArea::shift)}};
    return t;
  }();
  return t;
}

void BannerArea::shift() { shift_down(*this); }

// ---- the picture holder ------------------------------------------------------------------

void BannerPicture::load(std::string path, int width, int height) {
  // Only the path and size are kept; the file is named to the canvas at each draw.
  path_ = std::move(path);
  width_ = width;
  height_ = height;
}

void BannerPicture::draw(rt::Canvas& c) const {
  if (path_.empty()) return;
  c.image(path_, {0, 0, double(width_), double(height_)});
}

std::optional<rt::Rect> BannerPicture::art_bounds() const {
  if (path_.empty()) return std::nullopt;
  return rt::Rect{0, 0, double(width_), double(height_)};
}

std::optional<std::pair<int, int>> picture_size(const std::string& bytes) {
  // The step through uint8_t matters where char is signed: 0x89 would otherwise widen to
  // 0xffffff89 and spoil the sums.
  auto byte = [&bytes](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
  auto big_endian = [&byte](size_t at) {
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  // A PNG has 8 signature bytes, a 4-byte length and "IHDR", then the width at 16 and the height
  // at 20, so 24 bytes are enough. Width bytes 00 00 01 E0 give 480.
  if (bytes.size() >= 24 && bytes.compare(0, 8, kPng, 8) == 0 &&
      bytes.compare(12, 4, "IHDR") == 0) {
    const uint32_t w = big_endian(16), h = big_endian(20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
    return std::pair<int, int>(int(w), int(h));
  }
  // A JPEG is decoded in full to learn its size, unlike a PNG, where the header is enough.
  if (bytes.size() >= 2 && byte(0) == 0xff && byte(1) == 0xd8) {
    std::optional<rt::Image> image =
        rt::decode_jpeg(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (image && image->width > 0 && image->height > 0)
      return std::pair<int, int>(image->width, image->height);
  }
  return std::nullopt;
}

bool banner_path_allowed(const std::string& path, const std::string& data_dir) {
  // The test for ".." looks at the raw text, so a file name such as a..b is refused too.
  if (path.empty() || path[0] != '/' || path.find("..") != std::string::npos || data_dir.empty())
    return false;
  std::error_code ec;
  fs::path cache = fs::absolute(fs::path(data_dir) / "cache", ec);
  if (ec) return false;
  // The closing slash keeps a sibling folder out: with /d/cache as the cache, /d/cache2/x does not
  // match.
  const std::string inside = cache.lexically_normal().string() + "/";
  const std::string normal = fs::path(path).lexically_normal().string();
  return normal.size() > inside.size() && normal.compare(0, inside.size(), inside) == 0;
}

// ---- the glue ------------------------------------------------------------------------------

BannerGlue::BannerGlue(GameRoot& root) : root_(&root) {
  wendo_ =
      std::make_unique<WendoPlugin>(NativeDevice{root.platform().extensions, root.platform().app});
  // The listeners capture this, so the glue must stay at one address while they are in use.
  wendo_->listen(WendoPluginEvent::SUCCESS, "f_onResultWendaroShowAdSuccess",
                 [this](const WendoPluginEvent& e) { f_onResultWendaroShowAdSuccess(e); });
  wendo_->listen(WendoPluginEvent::FAILED, "f_onResultWendaroShowAdFailed",
                 [this](const WendoPluginEvent& e) { f_onResultWendaroShowAdFailed(e); });
  holder();
}

// The picture may stay on the stage after its glue; its taps then do nothing.
BannerGlue::~BannerGlue() {
  if (image_) image_->disarm_click();
}

GameRoot* BannerGlue::root() const { return dynamic_cast<GameRoot*>(root_.get()); }

BannerPicture* BannerGlue::wendaroImage() const {
  return image_ && !image_->destroyed() ? image_.get() : nullptr;
}

// A holder taken down with the root's banner area is made afresh.
BannerPicture& BannerGlue::holder() {
  if (!image_ || image_->destroyed()) {
    image_ = std::make_shared<BannerPicture>();
    // Each new picture needs its own tap handler, since the old one belonged to the picture taken
    // down.
    image_->on_click([this] { f_onRequestWendaroSendAd(); });
  }
  return *image_;
}

void BannerGlue::Wendaro_ShowBanner() {
  GameRoot* r = root();
  if (!r) return;
  const Value id = r->S_iroiro().get("s_usrId");
  // The empty text equals 0 loosely: nothing is asked without a user id.
  if (GameRoot::missing(id) || id == Value("") || r->get("wendaroUsrId") == id) return;
  wendo_->sendConversion(UserIdText(id));
  wendo_->sendSession();
  wendo_->showAd(WendaroAdType_Banner, 1);
  // Noted once the ad is asked for, whatever the answer, so a failure does not lead to a second
  // request for the same id.
  r->set("wendaroUsrId", id);
}

void BannerGlue::f_onResultWendaroShowAdSuccess(const WendoPluginEvent& e) {
  GameRoot* r = root();
  if (!r) return;
  // Only the first record is used; an answer that is not a list, or is empty, ends here.
  auto records = e.adInfo.as_list();
  if (!records || records->empty() || !records->front().is_object()) {
    rt::trace("advertising: no ad record to show");
    return;
  }
  ad_info_ = records->front();
  r->set("adInfo", ad_info_);
  const std::string path = ad_info_.get(WendoPluginEvent::ADINFO_PARAM_PATH).to_text();
  if (!banner_path_allowed(path, r->platform().data_dir)) {
    rt::trace("advertising: the banner picture is not in the cache folder; not loaded");
    return;
  }
  std::optional<std::string> bytes = rt::read_file(path, kMostPictureBytes);
  std::optional<std::pair<int, int>> size = bytes ? picture_size(*bytes) : std::nullopt;
  if (!size) {
    rt::trace("advertising: the banner picture " + path + " cannot be read");
    return;
  }
  BannerPicture& picture = holder();
  picture.load(path, size->first, size->second);
  // Height first, by the width's factor, then the width: the aspect is kept.
  const double scale = kStageWidth / size->first;
  // A picture of 640 x 100 gets a scale of 0.75 and shows as 480 x 75, its lower edge at the
  // holder's origin. picture_size returns only sizes above zero, so the division holds.
  picture.set_scale(scale, scale);
  picture.set_position(kBannerX, kBannerY);
  rt::Clip* area = r->child("wendaroBanner").get();
  if (!area) {
    rt::trace("advertising: the root has no banner holder");
    return;
  }
  // The glue keeps its own pointer too, so a later ad can reuse this picture.
  area->add_child(image_);
}

void BannerGlue::f_onResultWendaroShowAdFailed(const WendoPluginEvent& e) {
  rt::trace("advertising: no banner (" + e.error.value_or("") + ")");
}

void BannerGlue::f_onRequestWendaroSendAd() {
  // The id comes from the record the success callback stored last.
  wendo_->sendMeasurementAd(ad_info_.get(WendoPluginEvent::ADINFO_PARAM_ID).to_int());
}

void register_banner_clips(rt::ClipRegistry& registry) { registry.add<BannerArea>(); }

}  // namespace game
