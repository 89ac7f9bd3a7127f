// The three native extension wrappers against a scripted extension: which
// native function each operation calls with which arguments, when the device
// strings let it call at all, and how statuses become the wrappers' events.

#include "online/native_wrappers.h"

#include <gtest/gtest.h>

#include <optional>

#include "runtime/json.h"
#include "support/fake_app_services.h"
#include "support/fake_extension.h"
#include "support/value_print.h"

namespace {

using game::GooglePlayGameServices;
using game::SocialUI;
using game::WendoPlugin;
using game::WendoPluginEvent;
using rt::Value;
using testkit::FakeAppServices;
using testkit::FakeExtension;

// A call as "name [args...]", for plain comparisons.
std::vector<std::string> calls_of(const FakeExtension& fake) {
  // Arguments are printed as one JSON list, so a string shows its quotes, a number stands bare and
  // an absent value reads null. A call with no arguments ends in "[]", as in "signIn []".
  std::vector<std::string> out;
  for (const auto& c : fake.calls())
    out.push_back(c.function + " " + rt::to_json(Value::list(c.args)));
  return out;
}

// The wrappers reach the bridge and the app services through the plain pointers that native()
// hands out. A Device therefore has to be declared before the wrappers made from it, so that it is
// destroyed after them.
struct Device {
  rt::ExtensionBridge bridge;
  FakeAppServices app;
  FakeExtension fake;
  // The extension is on the bridge before a test can ask for a wrapper, since wrappers look it up
  // by this id.
  explicit Device(const char* id) { fake.install(bridge, id); }
  game::NativeDevice native() { return {&bridge, &app}; }
};

// ---- the game service ----------------------------------------------------------------

TEST(GameServiceWrapper, EachOperationCallsItsNativeFunction) {
  Device d(GooglePlayGameServices::kExtensionId);
  auto made = GooglePlayGameServices::getInstance(d.native());
  ASSERT_TRUE(made) << made.error;
  GooglePlayGameServices& gs = *made.instance;
  gs.signIn();
  gs.signOut();
  // The short form leaves out the second argument, and the native side must still receive two: the
  // expected call below ends in 0.
  gs.reportAchievement("qrl_achievement_03");
  gs.reportAchievement("qrl_achievement_04", 100);
  gs.showStandardAchievements();
  gs.reportLeaderboard("qrl_leaderboard_00", 1234);
  gs.showStandardLeaderboards("qrl_leaderboard_00");
  // Names, arguments and order are compared as one list, so an extra, missing or swapped native
  // call fails as well.
  EXPECT_EQ(calls_of(d.fake), (std::vector<std::string>{
                                  "signIn []",
                                  "signOut []",
                                  "reportAchievemnt [\"qrl_achievement_03\",0]",
                                  "reportAchievemnt [\"qrl_achievement_04\",100]",
                                  "showAchievements []",
                                  "reportLeaderboard [\"qrl_leaderboard_00\",1234]",
                                  "showLeaderboards [\"qrl_leaderboard_00\"]",
                              }));
}

TEST(GameServiceWrapper, WithoutAndroidInTheMakerOnlyTheSignInStateIsAsked) {
  Device d(GooglePlayGameServices::kExtensionId);
  d.app.maker = "Generic PC maker";
  // With a scripted answer of true, authenticated() can only pass below if the question really
  // reaches the extension. The next line prepares a status that signIn would raise, so a call
  // slipping through would also show up as an event.
  d.fake.answer("isSigned", true);
  d.fake.emit_on("signIn", "ON_SIGN_IN_SUCCESS", "0");
  auto gs = GooglePlayGameServices::getInstance(d.native()).instance;
  ASSERT_TRUE(gs);
  int events = 0;
  for (const std::string& code : GooglePlayGameServices::status_codes())
    gs->listen(code, "test", [&](const auto&) { ++events; });
  EXPECT_FALSE(GooglePlayGameServices::isSupported(d.native()));
  gs->signIn();
  gs->signOut();
  gs->reportAchievement("a");
  gs->reportLeaderboard("b", 1);
  gs->showStandardAchievements();
  gs->showStandardLeaderboards("b");
  EXPECT_TRUE(gs->authenticated());
  // Statuses are delivered only when the bridge is pumped. Without this, the count of 0 events
  // would hold even if signIn had got through.
  d.bridge.pump();
  EXPECT_EQ(d.fake.functions_called(), std::vector<std::string>{"isSigned"});
  EXPECT_EQ(events, 0);
}

TEST(GameServiceWrapper, TheSupportTestLooksForAndroidInTheMaker) {
  FakeAppServices app;
  // The match is a case-sensitive search within the text: "Android Inc." passes and "android" does
  // not.
  for (auto [maker, supported] : {std::pair{"Android", true},
                                  {"Android Inc.", true},
                                  {"android", false},
                                  {"", false},
                                  {"Apple iOS", false}}) {
    app.maker = maker;
    // The bridge is null on purpose, since the answer depends on the app services alone. Without
    // those, as in the check after the loop, the answer is false.
    EXPECT_EQ(GooglePlayGameServices::isSupported({nullptr, &app}), supported) << maker;
  }
  EXPECT_FALSE(GooglePlayGameServices::isSupported({}));
}

TEST(GameServiceWrapper, StatusesBecomeEventsOfTheirCodeWithTheLevelAsStatusCode) {
  struct Case {
    const char* code;
    const char* level;
    std::optional<int> status_code;  // none: no event
  };
  // The level counts only if the whole text is an int: "12" gives 12 and "-2" gives -2, while "",
  // "x3", "1.5" and " 4" give 0, as does 99999999999, which is beyond a 32-bit int. A level that
  // can't be read still raises its event, but a code outside the known set raises none.
  const Case cases[] = {
      {"ON_SIGN_IN_SUCCESS", "0", 0},        {"ON_SIGN_IN_FAIL", "7", 7},
      {"ON_SIGN_OUT_SUCCESS", "", 0},        {"ON_SIGN_OUT_FAIL", "-2", -2},
      {"ON_ACHIEVEMENT_SUCCESS", "0", 0},    {"ON_ACHIEVEMENT_FAIL", "x3", 0},
      {"ON_LEADERBOARD_SUCCESS", "12", 12},  {"ON_LEADERBOARD_FAIL", "1.5", 0},
      {"ON_SIGN_IN_FAIL", "99999999999", 0}, {"ON_SIGN_IN_FAIL", " 4", 0},
      {"ON_UNKNOWN", "1", std::nullopt},     {"complete", "", std::nullopt},
  };
  Device d(GooglePlayGameServices::kExtensionId);
  auto gs = GooglePlayGameServices::getInstance(d.native()).instance;
  ASSERT_TRUE(gs);
  std::vector<game::GooglePlayGameServicesEvent> heard;
  for (const std::string& code : GooglePlayGameServices::status_codes())
    gs->listen(code, "test", [&](const auto& e) { heard.push_back(e); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.level);
    // One wrapper and its listeners serve all the cases, so what the previous case left must go
    // before the next status is sent.
    heard.clear();
    ASSERT_TRUE(d.fake.emit(c.code, c.level));
    EXPECT_TRUE(heard.empty()) << "statuses wait for the pump";
    d.bridge.pump();
    if (!c.status_code) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    // Exactly one event per status. This has to stop the test on failure, because the next lines
    // read heard[0].
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, c.code);
    EXPECT_EQ(heard[0].statusCode, *c.status_code);
  }
}

TEST(GameServiceWrapper, OneInstanceADirectCreationIsRefusedAMissingExtensionFails) {
  Device d(GooglePlayGameServices::kExtensionId);
  auto first = GooglePlayGameServices::getInstance(d.native());
  auto again = GooglePlayGameServices::getInstance(d.native());
  ASSERT_TRUE(first);
  // Asking again with the same bridge returns the same object. The context count further down
  // confirms it: two getInstance calls and a refused create opened one context between them.
  EXPECT_EQ(first.instance, again.instance);
  auto direct = GooglePlayGameServices::create(d.native());
  EXPECT_FALSE(direct);
  EXPECT_EQ(direct.error,
            "This is a singleton, use getInstance(), do not call the constructor directly.");
  EXPECT_EQ(d.fake.context_types().size(), 1u);

  d.fake.refuse_contexts(true);
  // The first bridge already has its instance, so asking there would not open a context. A fresh
  // bridge forces a new creation, which then meets the refusal.
  rt::ExtensionBridge other;
  d.fake.install(other, GooglePlayGameServices::kExtensionId);
  auto missing = GooglePlayGameServices::getInstance({&other, &d.app});
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error,
            "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
  EXPECT_FALSE(GooglePlayGameServices::getInstance({nullptr, &d.app}));
}

// A bridge made where a dead one stood gets an instance of its own, not the one
// still held from the dead bridge.
TEST(GameServiceWrapper, ABridgeAtTheAddressOfADeadOneGetsItsOwnInstance) {
  FakeAppServices app;
  FakeExtension fake;
  // Raw, suitably aligned storage lets two bridges live one after the other at the same address,
  // which separate variables would not guarantee. An instance looked up by address alone would
  // then be mistaken for the second bridge's own.
  alignas(rt::ExtensionBridge) unsigned char place[sizeof(rt::ExtensionBridge)];
  auto* first = new (place) rt::ExtensionBridge;
  fake.install(*first, GooglePlayGameServices::kExtensionId);
  auto held = GooglePlayGameServices::getInstance({first, &app}).instance;
  ASSERT_TRUE(held);
  // An object built by placement new needs its destructor called by hand. The storage stays for
  // the second bridge, and held deliberately outlives the first.
  first->~ExtensionBridge();

  auto* second = new (place) rt::ExtensionBridge;
  fake.install(*second, GooglePlayGameServices::kExtensionId);
  auto made = GooglePlayGameServices::getInstance({second, &app});
  EXPECT_TRUE(made);
  EXPECT_NE(made.instance, held);
  // Both instances are released before the second bridge is destroyed, so the wrapper made on it
  // does not outlast it.
  made = {};
  held.reset();
  second->~ExtensionBridge();
}

// ---- the social post -----------------------------------------------------------------

TEST(SocialWrapper, PostsTheAppTheMessageAndThePicturePath) {
  Device d(SocialUI::kExtensionId);
  auto social = SocialUI::create(d.native());
  ASSERT_TRUE(social) << social.error;
  social.instance->post("com.twitter.android", "hello", std::string("/data/cache/a.jpg"));
  // A post without a picture still sends three arguments, with null in the third place.
  social.instance->post("facebook", "no picture");
  EXPECT_EQ(calls_of(d.fake), (std::vector<std::string>{
                                  "post [\"com.twitter.android\",\"hello\",\"/data/cache/a.jpg\"]",
                                  "post [\"facebook\",\"no picture\",null]"}));
  EXPECT_EQ(d.fake.contexts_live(), 1);
  // dispose() closes the native context at once, while the wrapper object itself is still held.
  social.instance->dispose();
  EXPECT_EQ(d.fake.contexts_live(), 0);
}

TEST(SocialWrapper, CompleteWithALevelIsACancel) {
  struct Case {
    const char* code;
    const char* level;
    const char* event;  // nullptr: none
  };
  // For "complete" only the emptiness of the level matters, so even "0" turns it into a cancel.
  // "error" stays an error with or without a level. A native code "cancel" raises nothing,
  // although the wrapper has an event of that name, and codes are case-sensitive.
  const Case cases[] = {
      {"complete", "", "complete"}, {"complete", "cancel", "cancel"}, {"complete", "0", "cancel"},
      {"error", "", "error"},       {"error", "no app", "error"},     {"cancel", "", nullptr},
      {"COMPLETE", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " '" + c.level + "'");
    // A new device and wrapper for each case keep listeners and pending statuses from carrying
    // over.
    Device d(SocialUI::kExtensionId);
    auto social = SocialUI::create(d.native()).instance;
    ASSERT_TRUE(social);
    std::vector<std::string> heard;
    for (const char* type : {"complete", "cancel", "error"})
      social->listen(type, "test", [&](const game::SocialUIEvent& e) { heard.push_back(e.type); });
    ASSERT_TRUE(d.fake.emit(c.code, c.level));
    d.bridge.pump();
    EXPECT_EQ(heard, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
}

TEST(SocialWrapper, AMissingExtensionFailsAtCreation) {
  Device d(SocialUI::kExtensionId);
  // The refusal must be set before create(), because the context is opened there and a failure is
  // reported in the result's error, not at the first post.
  d.fake.refuse_contexts(true);
  auto social = SocialUI::create(d.native());
  EXPECT_FALSE(social);
  EXPECT_EQ(social.error,
            "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
}

// ---- advertising and measurement -------------------------------------------------------

TEST(AdvertisingWrapper, EachOperationCallsItsNativeFunctionInArgumentOrder) {
  Device d(WendoPlugin::kExtensionId);
  d.fake.answer("getDebugMode", true);
  WendoPlugin wendo(d.native());
  wendo.sendConversion("123456789");
  wendo.sendSession();
  // The name and value pairs are flattened behind the leading number in the order given, so two
  // pairs make five arguments in all.
  wendo.sendLtv(5, {{WendoPlugin::LTV_PARAM_SKU, "sku1"}, {WendoPlugin::LTV_PARAM_PRICE, 120}});
  wendo.sendEvent(3, "buy", "shop", "order-1", "sku1", "Box", 1.5, 2, "JPY");
  wendo.showAd(WendoPlugin::AD_TYPE_BANNER, 1);
  wendo.sendMeasurementAd(9);
  wendo.log("a line");
  wendo.setDebugMode(true);
  EXPECT_TRUE(wendo.isDebugMode());
  EXPECT_EQ(calls_of(d.fake),
            (std::vector<std::string>{
                "sendConversion [\"123456789\"]",
                "sendSession []",
                "sendLtv [5,\"LTV_PARAM_SKU\",\"sku1\",\"LTV_PARAM_PRICE\",120]",
                "sendEvent [3,\"buy\",\"shop\",\"order-1\",\"sku1\",\"Box\",1.5,2,\"JPY\"]",
                "showAd [\"BANNER\",1]",
                "sendMeasurementAd [9]",
                "log [\"a line\"]",
                "setDebugMode [true]",
                "getDebugMode []",
            }));
  // All nine calls went through a single context.
  EXPECT_EQ(d.fake.context_types(), std::vector<std::string>{""});
}

TEST(AdvertisingWrapper, CallsOnlyWhereTheOsNamesLinuxOrIPhone) {
  struct Case {
    const char* os;
    bool calls;
  };
  // The names are searched for anywhere in the text and with their exact case: "Debian GNU/Linux
  // 12" passes, "linux" does not.
  const Case cases[] = {
      {"Linux 5.10.0", true},
      {"iPhone OS 8.1 iPhone7,2", true},
      {"Debian GNU/Linux 12", true},
      {"Windows 10", false},
      {"linux", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    Device d(WendoPlugin::kExtensionId);
    d.app.os = c.os;
    // The scripted answer differs from the wrapper's own "not supported device", so the result
    // tells whether the native side was reached.
    d.fake.answer("sendSession", "sent");
    WendoPlugin wendo(d.native());
    const Value result = wendo.call("sendSession");
    EXPECT_EQ(result, Value(c.calls ? "sent" : "not supported device"));
    EXPECT_EQ(d.fake.calls().size(), c.calls ? 1u : 0u);
  }
}

TEST(AdvertisingWrapper, SuccessCarriesTheParsedRecordsEveryOtherCodeItsLevelAsError) {
  Device d(WendoPlugin::kExtensionId);
  WendoPlugin wendo(d.native());
  std::vector<WendoPluginEvent> heard;
  for (const char* type : {WendoPluginEvent::SUCCESS, WendoPluginEvent::FAILED, "OTHER"})
    wendo.listen(type, "test", [&](const WendoPluginEvent& e) { heard.push_back(e); });
  const std::string records =
      R"([{"ID":4,"PATH":"/data/cache/ad.png","PRIORITY":1,"TYPE":"BANNER"}])";
  d.fake.emit("REQUEST_AD_RESOUSES_SUCCESS", records);
  // Records that can't be parsed do not turn a success into a failure: the event still arrives,
  // with a null adInfo.
  d.fake.emit("REQUEST_AD_RESOUSES_SUCCESS", "not json [");
  d.fake.emit("REQUEST_AD_RESOUSES_FAILED", "no fill");
  d.fake.emit("OTHER", "level text");
  // One pump delivers all four waiting statuses in the order they were sent, which the indexes
  // below rely on.
  d.bridge.pump();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].type, "REQUEST_AD_RESOUSES_SUCCESS");
  EXPECT_EQ(rt::to_json(heard[0].adInfo), records);
  EXPECT_EQ(heard[0].adInfo.as_list()->front().get(WendoPluginEvent::ADINFO_PARAM_PATH),
            Value("/data/cache/ad.png"));
  EXPECT_FALSE(heard[0].error);
  EXPECT_TRUE(heard[1].adInfo.is_null());
  EXPECT_EQ(heard[2].type, "REQUEST_AD_RESOUSES_FAILED");
  EXPECT_EQ(heard[2].error, "no fill");
  EXPECT_TRUE(heard[2].adInfo.is_null());
  EXPECT_EQ(heard[3].type, "OTHER");
  EXPECT_EQ(heard[3].error, "level text");
}

TEST(AdvertisingWrapper, WithoutAnExtensionCallsAreTracedNoOps) {
  rt::ExtensionBridge bridge;
  FakeAppServices app;
  WendoPlugin wendo({&bridge, &app});
  // The two empty results differ. Here the system is supported but no extension is installed, so
  // the value is unset; without app services the support test fails first and its text comes back.
  EXPECT_TRUE(wendo.call("sendSession").is_unset());
  WendoPlugin nothing({});
  EXPECT_EQ(nothing.call("sendSession"), Value("not supported device"));
}

}  // namespace
