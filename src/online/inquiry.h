#pragma once
// What the game tells about the device (its type, OS name and version, model,
// the app's version) and the inquiry form those go to: the maker's form on the
// brand site, opened in the browser and filled in with the player's user id,
// the game id and the device.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class AppServices;
}

namespace game {

class GameRoot;

// The properties file an Android device has, where the game reads its model and OS.
inline constexpr const char* kAndroidPropertiesPath = "/system/build.prop";

inline constexpr int DeviceType_iPhone = 0;
inline constexpr int DeviceType_Android = 1;
inline constexpr int DeviceType_Unknown = 2;
inline constexpr const char* AndroidParam_OSVer = "ro.build.version.release";
// A prefix of the model key "ro.product.model"; the first line it begins is the one.
inline constexpr const char* AndroidParam_ProductModel = "ro.product.mode";

// ---- from the device's strings (no app services: an unknown device)
// 1 when the maker names Android, else 0 when it names iOS, else 2.
int GetDeviceType(const rt::AppServices* app);
// "Android" + the OS version property; "ios" or "iossimulator" + the version
// in the OS string; "unknown" elsewhere.
std::string GetOsName(rt::AppServices* app);
// The model property on Android; the last word of the OS string on iOS; "unknown" elsewhere.
std::string GetDeviceName(rt::AppServices* app);
// A key's value in the Android properties file; empty when not Android, unreadable or absent.
std::string GetDeviceInfoForAndroid(rt::AppServices* app, const std::string& key);

// The value after the first '=' and before any second one, of the first line
// of a properties text that begins with the key; empty when none does.
std::string property_value(std::string_view properties, std::string_view key);
// The version in an iOS OS string: after "iPhone OS" and one blank, up to the next blank.
std::string ios_version(std::string os_name);

// ---- of the running game
int GetDeviceType(GameRoot& root);
std::string GetOsName(GameRoot& root);
std::string GetDeviceName(GameRoot& root);
std::string GetApplicationVersion(GameRoot& root);

// ---- the inquiry form
using FormFields = std::vector<std::pair<std::string, std::string>>;
// entry_id (only with a user id), game_id, entry_model and entry_os (only when
// known), entry_appli.
FormFields InquiryForm(GameRoot& root);
// Percent-encodes all but letters, digits and "-._~".
std::string url_encode(std::string_view text);
// The form's address (MakeURL of Url_Inquiry), empty for an unknown server kind.
std::string InquiryAddress(GameRoot& root);
// A page that posts the fields to the address as soon as the browser shows it
// (URL-encoded, as a form does).
std::string InquiryPage(GameRoot& root);
// The page's files in the cache folder: written by OpenInquiryForm, left for
// the browser and swept at the next start.
inline constexpr const char* kInquiryPagePrefix = "inquiry-";
inline constexpr const char* kInquiryPageSuffix = ".html";
// The dialog's OK: sound "egg_go", then the page opens in the browser.
void OpenInquiryForm(GameRoot& root);

}  // namespace game
