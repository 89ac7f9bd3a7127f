#pragma once
// Desktop stand-ins for the device's native extensions. Each answers the same
// function names and emits the same status codes a device's extension does,
// with what a desktop can do: the game service keeps sign-in, achievements
// and leaderboards in a store; a social post is written to a share folder; an
// advert is a banner picture drawn here.

#include <string>

#include "runtime/extensions.h"
#include "runtime/store.h"

namespace rt {

// Status levels of the desktop game service: a decimal integer, 0 on success.
inline constexpr int kGameServiceOk = 0;
inline constexpr int kGameServiceNotSignedIn = 1;
inline constexpr int kGameServiceBadArgument = 2;
inline constexpr int kGameServiceNotKept = 3;  // the store refused the write

// Functions: "isSigned" -> boolean; "signIn", "signOut"; "reportAchievemnt"
// (id, percent); "showAchievements"; "reportLeaderboard" (id, value);
// "showLeaderboards" (id). Statuses: ON_SIGN_IN_SUCCESS / _FAIL,
// ON_SIGN_OUT_SUCCESS / _FAIL, ON_ACHIEVEMENT_SUCCESS / _FAIL,
// ON_LEADERBOARD_SUCCESS / _FAIL, each with a level above. Kept in the store
// as "signed_in", "achievement.ID" (highest percent) and "leaderboard.ID"
// (best value); every change is flushed before its status is sent.
ExtensionBridge::Factory desktop_game_service(StoreHost& stores,
                                              std::string store_name = "gameservice");

// Function "post" (app name, message, picture path or nothing): the message
// goes to DIR/post-NNNN-APP.txt and a copy of the picture beside it, then
// status "complete" with the empty level; "error" with the reason when the
// picture cannot be read or the folder written.
ExtensionBridge::Factory desktop_social_post(std::string share_dir);

// Size of the banner picture, drawn for a stage 480 wide.
inline constexpr int kBannerWidth = 640;
inline constexpr int kBannerHeight = 100;

// Functions: "showAd" (type, show id): a "BANNER" is drawn into
// DIR/ad-banner-SHOWID.png and answered with "REQUEST_AD_RESOUSES_SUCCESS",
// its level a JSON list of one record {"ID", "TYPE", "PATH", "PRIORITY"};
// any other type, or a picture that cannot be written, with
// "REQUEST_AD_RESOUSES_FAILED" and the reason. "getDebugMode" -> boolean,
// "setDebugMode" (boolean), "log" (text), and the measurements
// "sendConversion", "sendSession", "sendLtv", "sendEvent",
// "sendMeasurementAd", which go to the trace log.
ExtensionBridge::Factory desktop_advertising(std::string cache_dir);

// The ids the game knows its extensions by.
struct DesktopExtensionIds {
  std::string game_service;
  std::string social_post;
  std::string advertising;
};

// All three, kept in the data folder: the store named "gameservice", the
// folders share/ and cache/.
void install_desktop_extensions(ExtensionBridge& bridge, const DesktopExtensionIds& ids,
                                StoreHost& stores, const std::string& data_dir);

}  // namespace rt
