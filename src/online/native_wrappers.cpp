/*
 * Wraps native extension contexts: each wrapper sends calls by function name with a positional
 * argument list, and turns the statuses its context reports into typed events for its listeners. A
 * missing bridge or context shows up as an empty Made with an error text, or in
 * AbstractFREExtension as an empty Value from call(). The game service is shared per bridge
 * through a registry of weak pointers, while every social post gets a context of its own. Status
 * callbacks capture the wrapper's bare address, and the wrapper owns the context they are set on.
 */
#include "online/native_wrappers.h"

#include <algorithm>
#include <limits>
#include <map>

#include "runtime/json.h"
#include "runtime/trace.h"

namespace game {

using rt::Value;

// 0 also stands for unreadable input, so a caller cannot tell it from a real "0". "", "-", "+5"
// and "12a" all give 0.
int32_t status_code_of(const std::string& level) {
  size_t at = !level.empty() && level[0] == '-' ? 1 : 0;
  // Ten digits are enough for any int32_t, and at most 9999999999 they cannot overflow the int64_t
  // sum. The range check below then turns "2147483648" into 0 but keeps "-2147483648".
  if (at == level.size() || level.size() - at > 10) return 0;
  int64_t n = 0;
  for (size_t i = at; i < level.size(); ++i) {
    if (level[i] < '0' || level[i] > '9') return 0;
    n = n * 10 + (level[i] - '0');
  }
  // level[0] exists here, because an empty level has already returned.
  if (level[0] == '-') n = -n;
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(n);
}

namespace {

std::unique_ptr<rt::ExtensionContext> make_context(const NativeDevice& device,
                                                   const std::string& id,
                                                   const std::string& context_type = "") {
  if (!device.extensions) return nullptr;
  return device.extensions->create_context(id, context_type);
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The bridge's one game-service instance while something holds it, by the
// bridge's identity: a bridge made where a dead one was never finds its instance.
using BridgeKey = std::weak_ptr<const void>;
// owner_less orders the keys by control block rather than by address, so a key keeps its place in
// the map after its bridge has died.
std::map<BridgeKey, std::weak_ptr<GooglePlayGameServices>, std::owner_less<BridgeKey>>&
game_service_instances() {
  static std::map<BridgeKey, std::weak_ptr<GooglePlayGameServices>, std::owner_less<BridgeKey>>
      instances;
  // Dead entries are swept on each access, so an entry found right afterwards stands for a live
  // instance; the count() in create() relies on this.
  std::erase_if(instances, [](const auto& entry) {
    return entry.first.expired() || entry.second.expired();
  });
  return instances;
}

// Without a bridge the key is an empty weak_ptr, and create() stops at the null context before it
// could register one.
BridgeKey key_of(const NativeDevice& device) {
  return device.extensions ? device.extensions->identity() : BridgeKey();
}

}  // namespace

// ---- GooglePlayGameServices ---------------------------------------------------------

const std::vector<std::string>& GooglePlayGameServices::status_codes() {
  static const std::vector<std::string> codes = {
      ON_SIGN_IN_SUCCESS,     ON_SIGN_IN_FAIL,     ON_SIGN_OUT_SUCCESS,    ON_SIGN_OUT_FAIL,
      ON_ACHIEVEMENT_SUCCESS, ON_ACHIEVEMENT_FAIL, ON_LEADERBOARD_SUCCESS, ON_LEADERBOARD_FAIL};
  return codes;
}

Made<GooglePlayGameServices> GooglePlayGameServices::getInstance(const NativeDevice& device) {
  auto& instances = game_service_instances();
  auto kept = instances.find(key_of(device));
  if (kept != instances.end())
    if (std::shared_ptr<GooglePlayGameServices> live = kept->second.lock()) return {live, ""};
  return create(device);
}

Made<GooglePlayGameServices> GooglePlayGameServices::create(const NativeDevice& device) {
  auto& instances = game_service_instances();
  // Runs before the context is made, so a refused creation never asks the bridge for a second one.
  if (device.extensions && instances.count(key_of(device))) {
    rt::trace(std::string("game service: ") + kErrorSingleton);
    return {nullptr, kErrorSingleton};
  }
  std::unique_ptr<rt::ExtensionContext> context = make_context(device, kExtensionId);
  if (!context) {
    rt::trace(std::string("game service: ") + kErrorExtensionContextNull);
    return {nullptr, kErrorExtensionContextNull};
  }
  std::shared_ptr<GooglePlayGameServices> made(
      new GooglePlayGameServices(device, std::move(context)));
  // The registry holds only a weak reference: the instance ends with its last outside holder, and
  // the next getInstance() makes a new one.
  instances[key_of(device)] = made;
  return {made, ""};
}

bool GooglePlayGameServices::isSupported(const NativeDevice& device) {
  return contains(device.manufacturer(), "Android");
}

GooglePlayGameServices::GooglePlayGameServices(NativeDevice device,
                                               std::unique_ptr<rt::ExtensionContext> context)
    : device_(device), context_(std::move(context)) {
  context_->on_status([this](const rt::ExtensionStatus& s) { on_status(s); });
}

GooglePlayGameServices::~GooglePlayGameServices() = default;

// Goes straight to the context without the isSupported() test that the other requests pass
// through; the native result is read by its truthiness.
bool GooglePlayGameServices::authenticated() { return context_->call("isSigned").truthy(); }

void GooglePlayGameServices::signIn() { call_if_supported("signIn"); }

void GooglePlayGameServices::signOut() { call_if_supported("signOut"); }

void GooglePlayGameServices::reportAchievement(const std::string& id, double percent) {
  call_if_supported("reportAchievemnt", {id, percent});
}

void GooglePlayGameServices::showStandardAchievements() { call_if_supported("showAchievements"); }

void GooglePlayGameServices::reportLeaderboard(const std::string& id, double value) {
  call_if_supported("reportLeaderboard", {id, value});
}

void GooglePlayGameServices::showStandardLeaderboards(const std::string& category) {
  call_if_supported("showLeaderboards", {category});
}

void GooglePlayGameServices::call_if_supported(const std::string& function, rt::List args) {
  if (isSupported(device_)) context_->call(function, args);
}

void GooglePlayGameServices::on_status(const rt::ExtensionStatus& status) {
  const auto& codes = status_codes();
  // Codes outside status_codes() are dropped, so listeners see only the listed types.
  if (std::find(codes.begin(), codes.end(), status.code) == codes.end()) return;
  dispatch({status.code, status_code_of(status.level)});
}

// ---- SocialUI --------------------------------------------------------------------------

Made<SocialUI> SocialUI::create(const NativeDevice& device) {
  std::unique_ptr<rt::ExtensionContext> context = make_context(device, kExtensionId);
  if (!context) {
    rt::trace(std::string("social post: ") + kErrorExtensionContextNull);
    return {nullptr, kErrorExtensionContextNull};
  }
  return {std::shared_ptr<SocialUI>(new SocialUI(std::move(context))), ""};
}

SocialUI::SocialUI(std::unique_ptr<rt::ExtensionContext> context) : context_(std::move(context)) {
  context_->on_status([this](const rt::ExtensionStatus& s) { on_status(s); });
}

// After an explicit dispose() the destructor releases the same context again, so release() has to
// accept a second call.
SocialUI::~SocialUI() { dispose(); }

void SocialUI::post(const std::string& app_name, const std::string& message,
                    const std::optional<std::string>& image_path) {
  // Without a picture an explicit null is passed, so the native side still gets three arguments.
  context_->call("post", {app_name, message, image_path ? Value(*image_path) : Value::null()});
}

void SocialUI::dispose() { context_->release(); }

void SocialUI::on_status(const rt::ExtensionStatus& status) {
  // The native side reports a cancelled post as "complete" too; the level tells them apart. An
  // empty level means complete, any text means cancel. Codes other than "complete" and "error" are
  // ignored.
  if (status.code == "complete")
    dispatch({status.level.empty() ? kSocialComplete : kSocialCancel});
  else if (status.code == "error")
    dispatch({kSocialError});
}

// ---- AbstractFREExtension --------------------------------------------------------------

AbstractFREExtension::AbstractFREExtension(NativeDevice device, const std::string& extension_id)
    : device_(device), id_(extension_id), context_(make_context(device, extension_id, "")) {}

AbstractFREExtension::~AbstractFREExtension() = default;

Value AbstractFREExtension::call(const std::string& function, rt::List args) {
  const std::string os = device_.os_name();
  // The OS is tested before the context, so an unsupported device gets the text answer even when
  // no context could be made. On a supported one a missing context is traced and gives an empty
  // Value.
  if (!contains(os, "Linux") && !contains(os, "iPhone")) return Value(kNotSupportedDevice);
  if (!context_) {
    rt::trace("extension " + id_ + ": no context for " + function);
    return {};
  }
  return context_->call(function, args);
}

void AbstractFREExtension::log(const std::string& text) { call("log", {text}); }

bool AbstractFREExtension::isDebugMode() { return call("getDebugMode").truthy(); }

void AbstractFREExtension::setDebugMode(bool on) { call("setDebugMode", {on}); }

// ---- WendoPlugin ------------------------------------------------------------------------

WendoPlugin::WendoPlugin(NativeDevice device) : AbstractFREExtension(device, kExtensionId) {
  // The base constructor leaves the context null when the extension is missing; the plugin then
  // still exists, but gets no statuses.
  if (context()) context()->on_status([this](const rt::ExtensionStatus& s) { on_status(s); });
}

void WendoPlugin::sendConversion(const std::string& viewer_id) {
  call("sendConversion", {viewer_id});
}

void WendoPlugin::sendSession() { call("sendSession"); }

void WendoPlugin::sendLtv(int32_t conversion_point, const LtvParams& params) {
  // Flattens the pairs behind the conversion point, in the order given: point 5 with SKU "a" and
  // price 120 becomes 5, "LTV_PARAM_SKU", "a", "LTV_PARAM_PRICE", 120.
  rt::List args = {conversion_point};
  for (const auto& [key, value] : params) {
    args.push_back(key);
    args.push_back(value);
  }
  call("sendLtv", std::move(args));
}

void WendoPlugin::sendEvent(int32_t event_id, const std::string& action, const std::string& label,
                            const std::string& order_id, const std::string& sku,
                            const std::string& item_name, double price, int32_t quantity,
                            const std::string& currency) {
  // The native side receives these by position, so their order is part of the call.
  call("sendEvent", {event_id, action, label, order_id, sku, item_name, price, quantity, currency});
}

void WendoPlugin::showAd(const std::string& ad_type, int32_t show_id) {
  call("showAd", {ad_type, show_id});
}

void WendoPlugin::sendMeasurementAd(int32_t ad_id) { call("sendMeasurementAd", {ad_id}); }

void WendoPlugin::on_status(const rt::ExtensionStatus& status) {
  WendoPluginEvent event;
  event.type = status.code;
  if (status.code == WendoPluginEvent::SUCCESS) {
    std::string why;
    // If the level does not parse, the event still goes out with the SUCCESS type, and adInfo
    // stays null; listeners must check it.
    if (std::optional<Value> info = rt::parse_json(status.level, &why))
      event.adInfo = *info;
    else
      rt::trace("advertising: the ad records do not read as JSON: " + why);
  } else {
    // Set for every other code, even with an empty level, so error has a value exactly when the
    // type is not SUCCESS.
    event.error = status.level;
  }
  dispatch(event);
}

}  // namespace game
