#pragma once
// Sharing a result: the score display's share button composes the text, and
// the post goes to the social app with a screenshot of the stage. A post that
// fails says the app is missing; a cancelled or completed one says nothing.

#include <memory>
#include <string>

#include "online/social_client.h"
#include "runtime/clip_ref.h"

namespace rt {
class Surface;  // runtime/cairo_canvas.h: the drawing library stays out of the game's headers
}

namespace game {

class GameRoot;

inline constexpr const char* ErrorMessage_NotTwitterApp =
    "Twitterアプリが見つかりません。\n"
    "お手数ですが、\n"
    "Twitterアプリのインストールをお試しください。";
inline constexpr const char* SnsHashtag_AppName = "#QUORRELBOX";
inline constexpr const char* SnsHashtag_Pelm = "#ペルミラ";

// The post's text for the score as the score display shows it: an opening by
// the player's progress, the total score, the product page and both hashtags.
std::string SnsShareText(GameRoot& root, const std::string& score);

// The stage alone, 480 x 800 on opaque white.
rt::Surface ScreenShot(GameRoot& root);

// The root's sharing functions; the social client `ui` is made on the first share.
class SharingGlue {
 public:
  explicit SharingGlue(GameRoot& root);
  ~SharingGlue();
  SharingGlue(const SharingGlue&) = delete;
  SharingGlue& operator=(const SharingGlue&) = delete;

  void SNS_Init();
  void SNS_SendTwitter(const std::string& message);
  void SNS_SendFacebook(const std::string& message);

  ISocialUI* ui() const { return ui_.get(); }
  // Where the pictures of posts are kept while out: the data folder's cache.
  static std::string cache_dir(GameRoot& root);

 private:
  GameRoot* root() const;
  void SNS_Error();

  rt::ClipRef root_;
  std::unique_ptr<ISocialUI> ui_;
};

}  // namespace game
