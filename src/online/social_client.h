#pragma once
// The game's side of posting to another app: an interface the sharing glue
// talks to, a base that posts nothing, and the Android client, which hands
// the message and a JPEG of the picture to the social-post extension and
// passes its outcome on as "complete", "cancel" or "error".

#include <memory>
#include <string>
#include <vector>

#include "online/cache_file.h"
#include "online/event_source.h"
#include "online/native_wrappers.h"

namespace rt {
class Surface;
}

namespace game {

struct SocialEvent {
  std::string type;  // kSocialComplete, kSocialCancel or kSocialError
};

class ISocialUI : public EventSource<SocialEvent> {
 public:
  // The picture is optional; the caller keeps it.
  virtual void postToFacebook(const std::string& message, const rt::Surface* picture = nullptr) = 0;
  virtual void postToTwitter(const std::string& message, const rt::Surface* picture = nullptr) = 0;
};

class SocialUIBase : public ISocialUI {
 public:
  void postToFacebook(const std::string&, const rt::Surface* = nullptr) override {}
  void postToTwitter(const std::string&, const rt::Surface* = nullptr) override {}

  // Tests of the OS string in lower case: iOS begins "iphone" or "ipad";
  // Android is "linux" or begins "android".
  static bool isIOS(const std::string& os_name);
  static bool isAndroid(const std::string& os_name);
};

// The temporary pictures of posts are named so in the cache folder.
inline constexpr const char* kSharePicturePrefix = "share-shot-";
inline constexpr const char* kSharePictureSuffix = ".jpg";
inline constexpr int kSharePictureQuality = 80;

class SocialUIAndroid final : public SocialUIBase {
 public:
  static constexpr const char* kTwitterApp = "com.twitter.android";
  static constexpr const char* kFacebookApp = "facebook";

  // Pictures are written into cache_dir while their post is out.
  SocialUIAndroid(NativeDevice device, std::string cache_dir);
  ~SocialUIAndroid() override;

  void postToFacebook(const std::string& message, const rt::Surface* picture = nullptr) override;
  void postToTwitter(const std::string& message, const rt::Surface* picture = nullptr) override;

  // The picture files of the posts that are out.
  std::vector<std::string> pictures_out() const;

 private:
  void post(const std::string& app_name, const std::string& message, const rt::Surface* picture);
  void settle(const std::string& type);

  NativeDevice device_;
  std::string cache_dir_;
  std::shared_ptr<SocialUI> social_;
  std::vector<CacheFile> pictures_;
};

}  // namespace game
