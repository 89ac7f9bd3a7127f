/*
 * Posts a message, with a JPEG of the picture if one is given, through the native social
 * extension. The first post opens a native context that later posts share, and each picture stays
 * in pictures_ while its post is out. Any outcome, a context that cannot be made included, goes
 * through settle, which releases both and then tells the listeners.
 */
#include "online/social_client.h"

#include <algorithm>
#include <cctype>

#include "runtime/cairo_canvas.h"
#include "runtime/jpeg.h"
#include "runtime/trace.h"

namespace game {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A search limited to position 0 tests the prefix without scanning the rest of the string.
bool begins(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

constexpr const char* kListener = "SocialUIAndroid";

}  // namespace

bool SocialUIBase::isIOS(const std::string& os_name) {
  const std::string os = lower(os_name);
  return begins(os, "iphone") || begins(os, "ipad");
}

// "linux" has to be the whole string: "Linux 5.4" is not taken for Android, while "Android 13" is.
bool SocialUIBase::isAndroid(const std::string& os_name) {
  const std::string os = lower(os_name);
  return os == "linux" || begins(os, "android");
}

SocialUIAndroid::SocialUIAndroid(NativeDevice device, std::string cache_dir)
    : device_(device), cache_dir_(std::move(cache_dir)) {}

SocialUIAndroid::~SocialUIAndroid() = default;

void SocialUIAndroid::postToFacebook(const std::string& message, const rt::Surface* picture) {
  post(kFacebookApp, message, picture);
}

void SocialUIAndroid::postToTwitter(const std::string& message, const rt::Surface* picture) {
  post(kTwitterApp, message, picture);
}

std::vector<std::string> SocialUIAndroid::pictures_out() const {
  std::vector<std::string> paths;
  for (const CacheFile& f : pictures_) paths.push_back(f.path());
  return paths;
}

void SocialUIAndroid::post(const std::string& app_name, const std::string& message,
                           const rt::Surface* picture) {
  // Stays empty without a picture or when encoding or writing fails, and the post then carries the
  // message alone.
  std::optional<std::string> path;
  if (picture) {
    std::vector<uint8_t> jpeg =
        rt::encode_jpeg_argb32(picture->pixels(), picture->width(), picture->height(),
                               picture->stride(), kSharePictureQuality);
    std::optional<CacheFile> file;
    if (!jpeg.empty())
      file = CacheFile::write(
          cache_dir_, kSharePicturePrefix, kSharePictureSuffix,
          std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    if (file) {
      path = file->path();
      // The path is copied before the file object moves into pictures_, which holds it until
      // settle.
      pictures_.push_back(std::move(*file));
    } else {
      rt::trace("social post: the picture cannot be kept; the message goes alone");
    }
  }
  // The picture is already in pictures_ here, so if no context can be made, settle clears it too
  // and reports the error before this call returns.
  if (!social_) {
    Made<SocialUI> made = SocialUI::create(device_);
    if (!made) return settle(kSocialError);
    social_ = std::move(made.instance);
    for (const char* type : {kSocialComplete, kSocialCancel, kSocialError})
      social_->listen(type, kListener, [this](const SocialUIEvent& e) { settle(e.type); });
  }
  social_->post(app_name, message, path);
}

// The first outcome ends every post that is out: the context goes, and so do
// the pictures, whatever the outcome.
void SocialUIAndroid::settle(const std::string& type) {
  if (social_) {
    // The listeners come off before the reference is dropped: the context is shared, and one still
    // held elsewhere could otherwise call settle again.
    for (const char* t : {kSocialComplete, kSocialCancel, kSocialError})
      social_->unlisten(t, kListener);
    social_.reset();
  }
  pictures_.clear();
  // Dispatching comes last, so a listener that posts again starts with a fresh context and an
  // empty picture list.
  dispatch({type});
}

}  // namespace game
