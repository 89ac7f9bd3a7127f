/*
 * Builds the text of a shared result from the score and the player's progress, and posts it with a
 * picture of the stage. Each send looks up the root, makes the social client if this is the first
 * share, takes the screenshot and hands both on. The client's outcome comes back through the
 * listeners set up in SNS_Init, where only an error shows something to the player.
 */
#include "online/sharing.h"

#include <filesystem>
#include <system_error>

#include "online/transport.h"
#include "online/web_links.h"
#include "root/game_root.h"
#include "runtime/render.h"
#include "runtime/trace.h"

namespace game {

using rt::Value;

// ---- the text --------------------------------------------------------------------------

namespace {

// The cases are tried in order of rank: full completion wins in either mode, then "tsuujou"
// reports panels at maximum, and any other mode reports the cube's level. A "tsuujou" game that is
// not over gets no opening.
std::string japanese_opening(GameRoot& root) {
  if (root.S_iroiro().get("s_full_comp") == Value(1)) return "フルコンプリート!!!!!!! || ";
  if (root.mode_i == "tsuujou") {
    if (root.get("game_owari") != Value(1)) return "";
    // For example, 7 gives "MAXパネル7枚 || ", while 10 or more gives the fixed all-max text.
    const Value items_at_max = root.get("t_max_i");
    if (items_at_max >= Value(10)) return "オールＭＡＸ！ || ";
    return (Value("MAXパネル") + items_at_max + Value("枚 || ")).to_text();
  }
  // Level 5 is written as "Lv.5"; from 6 on it reads "Lv.MAX".
  const Value level = root.S_medal().get("himitsu_lvl");
  if (level >= Value(6)) return "シークレットキューブLv.MAX || ";
  return (Value("シークレットキューブLv.") + level + Value(" || ")).to_text();
}

}  // namespace

// The score is inserted as the text it arrives as, so its formatting is kept. Every language but
// "ja" gets the English text, whose only opening is the one for full completion: "TotalScore 1200
// || QUORREL BOX OSTREL ", then the product page and the hashtags.
std::string SnsShareText(GameRoot& root, const std::string& score) {
  const std::string product = Url_Product(root.platform().web_links);
  std::string text;
  if (root.lang_i == "ja") {
    text = japanese_opening(root) + "トータルスコア" + score + " " + "|| ＱＵＯＲＲＥＬボックス " +
           product;
  } else {
    if (root.S_iroiro().get("s_full_comp") == Value(1)) text = "Full Complete!!!!!! || ";
    text += "TotalScore " + score + " " + "|| QUORREL BOX OSTREL " + product;
  }
  return text + " " + SnsHashtag_AppName + " " + SnsHashtag_Pelm;
}

rt::Surface ScreenShot(GameRoot& root) { return rt::snapshot(root); }

// ---- the glue --------------------------------------------------------------------------

SharingGlue::SharingGlue(GameRoot& root) : root_(&root) {}

SharingGlue::~SharingGlue() = default;

// Null when the reference yields no clip or one that is not a GameRoot, so callers test it before
// use.
GameRoot* SharingGlue::root() const { return dynamic_cast<GameRoot*>(root_.get()); }

// Without a data folder (some tests), the system's temporary folder.
std::string SharingGlue::cache_dir(GameRoot& root) {
  const std::string& data = root.platform().data_dir;
  if (!data.empty()) return data + "/cache";
  // The error_code overload reports a failure instead of throwing, which lets the fixed folder
  // step in.
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("/tmp") : temp.string();
}

// Later calls return at once, so the listeners are added a single time. They may capture this
// because the glue owns the client.
void SharingGlue::SNS_Init() {
  GameRoot* r = root();
  if (ui_ || !r) return;
  ui_ = std::make_unique<SocialUIAndroid>(NativeDevice{r->platform().extensions, r->platform().app},
                                          cache_dir(*r));
  ui_->listen(kSocialComplete, "SNS_Complete",
              [](const SocialEvent&) { rt::trace("social post: complete"); });
  ui_->listen(kSocialCancel, "SNS_Cancel",
              [](const SocialEvent&) { rt::trace("social post: cancelled"); });
  ui_->listen(kSocialError, "SNS_Error", [this](const SocialEvent&) { SNS_Error(); });
}

void SharingGlue::SNS_SendTwitter(const std::string& message) {
  GameRoot* r = root();
  if (!r) return;
  SNS_Init();
  // The picture can live on the stack: the client encodes it before postToTwitter returns.
  rt::Surface shot = ScreenShot(*r);
  ui_->postToTwitter(message, &shot);
}

void SharingGlue::SNS_SendFacebook(const std::string& message) {
  GameRoot* r = root();
  if (!r) return;
  SNS_Init();
  rt::Surface shot = ScreenShot(*r);
  ui_->postToFacebook(message, &shot);
}

// This can run inside a send, before it returns, when the native post context cannot be made.
void SharingGlue::SNS_Error() {
  rt::trace("social post: failed");
  if (GameRoot* r = root()) show_error_dialog(*r, ErrorMessage_NotTwitterApp);
}

}  // namespace game
