#pragma once
// Thin wrappers over the device's three native extensions: the platform game
// service, the social post and the maker's advertising and measurement
// extension. Each makes one context by its extension id, calls native
// functions by name with plain arguments and turns the context's statuses
// into events of its own. The function names, arguments and status codes are
// the native sides' contract, spelling included ("reportAchievemnt",
// "REQUEST_AD_RESOUSES_SUCCESS").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/event_source.h"
#include "runtime/app_services.h"
#include "runtime/extensions.h"
#include "runtime/value.h"

namespace game {

// What the wrappers reach of the device; either may be missing.
struct NativeDevice {
  rt::ExtensionBridge* extensions = nullptr;
  rt::AppServices* app = nullptr;

  // The device's strings; empty without app services.
  std::string os_name() const { return app ? app->os_name() : std::string(); }
  std::string manufacturer() const { return app ? app->manufacturer() : std::string(); }
};

inline constexpr const char* kErrorExtensionContextNull =
    "ERROR - Extension context is null. Please check if extension.xml is setup correctly.";
inline constexpr const char* kErrorSingleton =
    "This is a singleton, use getInstance(), do not call the constructor directly.";
inline constexpr const char* kNotSupportedDevice = "not supported device";

// A wrapper, or why it could not be made.
template <class T>
struct Made {
  std::shared_ptr<T> instance;
  std::string error;
  explicit operator bool() const { return instance != nullptr; }
};

// ---- the game service ------------------------------------------------------------

struct GooglePlayGameServicesEvent {
  std::string type;
  int32_t statusCode = 0;  // the status level when it is a decimal integer
};

// The level of a status as a decimal integer ("-12", "7"); 0 for anything else.
int32_t status_code_of(const std::string& level);

class GooglePlayGameServices : public EventSource<GooglePlayGameServicesEvent> {
 public:
  static constexpr const char* kExtensionId = "orvinde.ane.gaming.GooglePlayGameServicesANE";
  static constexpr const char* ON_SIGN_IN_SUCCESS = "ON_SIGN_IN_SUCCESS";
  static constexpr const char* ON_SIGN_IN_FAIL = "ON_SIGN_IN_FAIL";
  static constexpr const char* ON_SIGN_OUT_SUCCESS = "ON_SIGN_OUT_SUCCESS";
  static constexpr const char* ON_SIGN_OUT_FAIL = "ON_SIGN_OUT_FAIL";
  static constexpr const char* ON_ACHIEVEMENT_SUCCESS = "ON_ACHIEVEMENT_SUCCESS";
  static constexpr const char* ON_ACHIEVEMENT_FAIL = "ON_ACHIEVEMENT_FAIL";
  static constexpr const char* ON_LEADERBOARD_SUCCESS = "ON_LEADERBOARD_SUCCESS";
  static constexpr const char* ON_LEADERBOARD_FAIL = "ON_LEADERBOARD_FAIL";
  static const std::vector<std::string>& status_codes();

  // The one instance of the device's bridge, made on first use.
  static Made<GooglePlayGameServices> getInstance(const NativeDevice& device);
  // A direct creation: refused while the bridge's instance lives.
  static Made<GooglePlayGameServices> create(const NativeDevice& device);
  // The maker string names Android.
  static bool isSupported(const NativeDevice& device);

  ~GooglePlayGameServices() override;

  // Asks the extension whether the player is signed in, supported or not.
  bool authenticated();
  // These do nothing where the service is not supported.
  void signIn();
  void signOut();
  void reportAchievement(const std::string& id, double percent = 0);
  void showStandardAchievements();
  void reportLeaderboard(const std::string& id, double value = 0);
  void showStandardLeaderboards(const std::string& category);

 private:
  GooglePlayGameServices(NativeDevice device, std::unique_ptr<rt::ExtensionContext> context);
  void call_if_supported(const std::string& function, rt::List args = {});
  void on_status(const rt::ExtensionStatus& status);

  NativeDevice device_;
  std::unique_ptr<rt::ExtensionContext> context_;
};

// ---- the social post ---------------------------------------------------------------

struct SocialUIEvent {
  std::string type;  // "complete", "cancel" or "error"
};

inline constexpr const char* kSocialComplete = "complete";
inline constexpr const char* kSocialCancel = "cancel";
inline constexpr const char* kSocialError = "error";

// One post's context, from the post to its outcome.
class SocialUI : public EventSource<SocialUIEvent> {
 public:
  static constexpr const char* kExtensionId = "orvinde.ane.social.SocialANE";

  static Made<SocialUI> create(const NativeDevice& device);
  ~SocialUI() override;

  // Hands the message and the picture file (none: no picture) to the named app.
  void post(const std::string& app_name, const std::string& message,
            const std::optional<std::string>& image_path = std::nullopt);
  // Ends the context; later statuses are dropped.
  void dispose();

 private:
  explicit SocialUI(std::unique_ptr<rt::ExtensionContext> context);
  void on_status(const rt::ExtensionStatus& status);

  std::unique_ptr<rt::ExtensionContext> context_;
};

// ---- the advertising and measurement extension -------------------------------------

// Native calls only on Android ("Linux" in the OS string) or iOS ("iPhone").
class AbstractFREExtension {
 public:
  AbstractFREExtension(NativeDevice device, const std::string& extension_id);
  virtual ~AbstractFREExtension();
  AbstractFREExtension(const AbstractFREExtension&) = delete;
  AbstractFREExtension& operator=(const AbstractFREExtension&) = delete;

  // The native result; the text "not supported device" elsewhere, without a call.
  rt::Value call(const std::string& function, rt::List args = {});
  void log(const std::string& text);
  bool isDebugMode();
  void setDebugMode(bool on);

 protected:
  rt::ExtensionContext* context() const { return context_.get(); }

 private:
  NativeDevice device_;
  std::string id_;
  std::unique_ptr<rt::ExtensionContext> context_;
};

struct WendoPluginEvent {
  static constexpr const char* SUCCESS = "REQUEST_AD_RESOUSES_SUCCESS";
  static constexpr const char* FAILED = "REQUEST_AD_RESOUSES_FAILED";
  static constexpr const char* ADINFO_PARAM_ID = "ID";
  static constexpr const char* ADINFO_PARAM_TYPE = "TYPE";
  static constexpr const char* ADINFO_PARAM_PATH = "PATH";
  static constexpr const char* ADINFO_PARAM_PRIORITY = "PRIORITY";

  std::string type;
  rt::Value adInfo = rt::Value::null();  // the success level read as JSON; null otherwise
  std::optional<std::string> error;      // the level of every other status
};

class WendoPlugin : public AbstractFREExtension, public EventSource<WendoPluginEvent> {
 public:
  static constexpr const char* kExtensionId = "jp.orvinde.WendaroANE";
  static constexpr const char* LTV_PARAM_SKU = "LTV_PARAM_SKU";
  static constexpr const char* LTV_PARAM_PRICE = "LTV_PARAM_PRICE";
  static constexpr const char* LTV_PARAM_QUANTITY = "LTV_PARAM_QUANTITY";
  static constexpr const char* LTV_PARAM_CURRENCY = "LTV_PARAM_CURRENCY";
  static constexpr const char* AD_TYPE_ICON = "ICON";
  static constexpr const char* AD_TYPE_BANNER = "BANNER";
  static constexpr const char* AD_TYPE_POPUP = "POPUP";

  using LtvParams = std::vector<std::pair<std::string, rt::Value>>;

  explicit WendoPlugin(NativeDevice device);

  void sendConversion(const std::string& viewer_id);
  void sendSession();
  void sendLtv(int32_t conversion_point, const LtvParams& params);
  void sendEvent(int32_t event_id, const std::string& action, const std::string& label,
                 const std::string& order_id, const std::string& sku, const std::string& item_name,
                 double price, int32_t quantity, const std::string& currency);
  void showAd(const std::string& ad_type, int32_t show_id);
  void sendMeasurementAd(int32_t ad_id);

 private:
  void on_status(const rt::ExtensionStatus& status);
};

}  // namespace game
