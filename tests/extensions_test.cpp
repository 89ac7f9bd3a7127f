// The extension bridge: contexts by id, calls by name, statuses that arrive on
// the tick's pump and never inside the call; and the desktop stand-ins, which
// answer the device extensions' own function names and status codes.

#include "runtime/extensions.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/clip_registry.h"
#include "runtime/desktop_extensions.h"
#include "runtime/files.h"
#include "runtime/json.h"
#include "runtime/sqlite_store.h"
#include "runtime/stage.h"
#include "support/fake_extension.h"
#include "support/memory_store.h"
#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;
using rt::ExtensionStatus;
using rt::List;
using rt::Value;

// The bridge finds an extension by its exact id, so install and create_context must be given the
// same string.
constexpr const char* kGameServiceId = "orvinde.ane.gaming.GooglePlayGameServicesANE";
constexpr const char* kSocialId = "orvinde.ane.social.SocialANE";
constexpr const char* kAdvertisingId = "jp.orvinde.WendaroANE";

// A file that cannot be opened gives an empty string, so comparing with non-empty content also
// fails when the file is missing.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A context with a record of the statuses that reached it.
struct Listening {
  std::unique_ptr<rt::ExtensionContext> context;
  std::vector<ExtensionStatus> heard;

  // The handler holds this, so a Listening must stay where it was built for as long as its context
  // lives. When the bridge gives no context, heard stays empty; tests that depend on the context
  // check it themselves.
  Listening(rt::ExtensionBridge& bridge, const std::string& id, const std::string& type = "")
      : context(bridge.create_context(id, type)) {
    if (context) context->on_status([this](const ExtensionStatus& s) { heard.push_back(s); });
  }
  // Drops the levels, for tests where the codes and their order are enough.
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const ExtensionStatus& s : heard) out.push_back(s.code);
    return out;
  }
};

// ---- the bridge, with a scripted extension ----

TEST(ExtensionBridge, AContextOnlyForAnInstalledExtension) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext.one");
  support::TraceLines trace;

  // An unknown id gives null and one trace line, and does not throw.
  EXPECT_EQ(bridge.create_context("ext.other"), nullptr);
  EXPECT_EQ(trace.count_containing("ext.other"), 1) << trace.all();
  auto context = bridge.create_context("ext.one", "");
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->id(), "ext.one");
  // One entry: the failed request for "ext.other" never reached this extension.
  EXPECT_EQ(fake.context_types(), std::vector<std::string>{""});

  // Being installed is not enough. The extension itself may turn a context down, and the caller
  // sees the same null.
  fake.refuse_contexts(true);
  EXPECT_EQ(bridge.create_context("ext.one"), nullptr);
}

TEST(ExtensionBridge, CallsGoByNameWithPlainArguments) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  fake.answer("isSigned", true);
  auto context = bridge.create_context("ext");
  ASSERT_TRUE(context);

  EXPECT_TRUE(context->call("isSigned").same(Value(true)));
  // No answer was scripted for this function, so it gives null. That differs from unset, which
  // stands for a function that does not exist.
  EXPECT_TRUE(context->call("reportLeaderboard", {"board", 1200.5}).is_null());
  ASSERT_EQ(fake.calls().size(), 2u);
  EXPECT_EQ(fake.calls()[1].function, "reportLeaderboard");
  EXPECT_TRUE(fake.calls()[1].args.at(0).same(Value("board")));
  EXPECT_TRUE(fake.calls()[1].args.at(1).same(Value(1200.5)));
}

TEST(ExtensionBridge, AFunctionTheExtensionLacksGivesUnset) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  // The extension knows just this spelling, so the usual one has to come back as missing.
  fake.only_functions({"reportAchievemnt"});
  fake.install(bridge, "ext");
  auto context = bridge.create_context("ext");
  support::TraceLines trace;
  // Unset together with a trace line marks the missing function; the call two lines on gives null
  // because that function exists and returned nothing.
  EXPECT_TRUE(context->call("reportAchievement", {"a", 0}).is_unset());
  EXPECT_EQ(trace.count_containing("reportAchievement"), 1) << trace.all();
  EXPECT_TRUE(context->call("reportAchievemnt", {"a", 0}).is_null());
}

TEST(ExtensionBridge, StatusesArriveOnThePumpInTheOrderEmitted) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension one, two;
  one.install(bridge, "one");
  two.install(bridge, "two");
  // Scripts what a later call of "go" emits. Nothing is queued until the calls below are made.
  one.emit_on("go", "A", "1");
  one.emit_on("go", "B", "2");
  two.emit_on("go", "C", "");
  Listening first(bridge, "one"), second(bridge, "two");

  first.context->call("go");
  second.context->call("go");
  EXPECT_TRUE(first.heard.empty() && second.heard.empty()) << "never inside the call";
  // A and B from the first call and C from the second are all waiting in the one bridge.
  EXPECT_EQ(bridge.pending(), 3u);

  bridge.pump();
  EXPECT_EQ(first.codes(), (std::vector<std::string>{"A", "B"}));
  // The level travels with its code: B was emitted with "2".
  EXPECT_EQ(first.heard[1].level, "2");
  EXPECT_EQ(second.codes(), std::vector<std::string>{"C"});
  EXPECT_EQ(bridge.pending(), 0u);
}

TEST(ExtensionBridge, AStatusCausedByAHandlerWaitsForTheNextPump) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  fake.emit_on("again", "AGAIN", "");
  auto context = bridge.create_context("ext");
  std::vector<std::string> heard;
  // The handler makes a call that emits while the pump is still running. A pump delivers what was
  // waiting when it began, so a handler that keeps causing statuses cannot hold a tick forever.
  context->on_status([&](const ExtensionStatus& s) {
    heard.push_back(s.code);
    if (s.code == "FIRST") context->call("again");
  });
  fake.emit("FIRST", "");
  bridge.pump();
  EXPECT_EQ(heard, std::vector<std::string>{"FIRST"});
  // AGAIN was queued during the first pump and is delivered by the second.
  bridge.pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"FIRST", "AGAIN"}));
}

TEST(ExtensionBridge, ReleaseDropsWhatWasNotDelivered) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  // Two contexts of one extension. The fake emits to the newest live one, so the order in which
  // they are created here matters.
  Listening kept(bridge, "ext"), released(bridge, "ext");
  EXPECT_EQ(fake.contexts_live(), 2);

  EXPECT_TRUE(fake.emit("TO_NEWEST", ""));  // the newest: `released`
  // TO_NEWEST is already queued for this context. Releasing must drop it, or the pump would call a
  // handler whose owner has finished with it.
  released.context->release();
  EXPECT_TRUE(released.context->released());
  EXPECT_EQ(fake.contexts_live(), 1);
  // A released context can still be called, and answers unset as for a missing function.
  EXPECT_TRUE(released.context->call("anything").is_unset());
  // With the newer context released, this goes to kept.
  fake.emit("TO_KEPT", "");
  bridge.pump();
  EXPECT_TRUE(released.heard.empty());
  EXPECT_EQ(kept.codes(), std::vector<std::string>{"TO_KEPT"});

  fake.emit("LATE", "");
  // Destroying the context has the same effect as release: LATE is dropped and the count of heard
  // statuses stays at 1.
  kept.context.reset();  // going releases too
  EXPECT_EQ(fake.contexts_live(), 0);
  bridge.pump();
  EXPECT_EQ(kept.heard.size(), 1u);
}

TEST(ExtensionBridge, AHandlerMayReleaseItsOwnContext) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  auto context = bridge.create_context("ext");
  int heard = 0;
  // The handler destroys the context that it was registered on. The bridge therefore has to keep
  // the running handler alive until it returns, and must look again whether the context still
  // exists before delivering TWO. The count goes up before the reset so that the handler touches
  // none of its captures afterwards.
  context->on_status([&](const ExtensionStatus&) {
    ++heard;
    context.reset();
  });
  fake.emit("ONE", "");
  fake.emit("TWO", "");
  bridge.pump();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(context, nullptr);
}

TEST(ExtensionBridge, AThrowingHandlerIsTracedAndTheNextStatusStillComes) {
  rt::ExtensionBridge bridge;
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  auto context = bridge.create_context("ext");
  std::vector<std::string> heard;
  context->on_status([&](const ExtensionStatus& s) {
    heard.push_back(s.code);
    // An exception from a handler must not leave the pump, or the statuses queued behind it would
    // be lost for that tick.
    if (s.code == "BAD") throw std::runtime_error("handler broke");
  });
  fake.emit("BAD", "");
  fake.emit("GOOD", "");
  support::TraceLines trace;
  bridge.pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"BAD", "GOOD"}));
  EXPECT_EQ(trace.count_containing("handler broke"), 1) << trace.all();
}

TEST(ExtensionBridge, OnTheStageStatusesComeOnTheNextTick) {
  rt::ClipRegistry registry;
  rt::Stage stage(registry);
  rt::ExtensionBridge bridge;
  // The bridge does nothing by itself on a tick. It delivers here because its pump is registered
  // with the stage.
  stage.add_network_pump([&] { bridge.pump(); });
  testkit::FakeExtension fake;
  fake.install(bridge, "ext");
  fake.emit_on("signIn", "ON_SIGN_IN_SUCCESS", "0");
  Listening l(bridge, "ext");
  l.context->call("signIn");
  EXPECT_TRUE(l.heard.empty());
  stage.tick();
  EXPECT_EQ(l.codes(), std::vector<std::string>{"ON_SIGN_IN_SUCCESS"});
}

// ---- the desktop game service ----

struct GameServiceCase {
  const char* what;
  // The pump after each call keeps the statuses in the order of the calls and lets a later call
  // build on an earlier sign-in.
  std::vector<std::pair<std::string, List>> calls;  // made in order, one pump after each
  // Compared as a whole list, so a status too many fails the case just as a missing one does.
  std::vector<std::string> statuses;                // "CODE level", all of them, in order
};

TEST(DesktopGameService, AnswersWithTheDevicesStatusCodes) {
  // The level tells the failures apart: 1 when nobody is signed in, 2 when the id is missing or is
  // not text, as with the number 5. A success carries 0.
  const GameServiceCase cases[] = {
      {"sign in and out",
       {{"signIn", {}}, {"signOut", {}}},
       {"ON_SIGN_IN_SUCCESS 0", "ON_SIGN_OUT_SUCCESS 0"}},
      {"a report needs a sign-in",
       {{"reportAchievemnt", {"ach_1", 0}}, {"reportLeaderboard", {"board", 10}}},
       {"ON_ACHIEVEMENT_FAIL 1", "ON_LEADERBOARD_FAIL 1"}},
      {"reports once signed in",
       {{"signIn", {}}, {"reportAchievemnt", {"ach_1", 100}}, {"reportLeaderboard", {"board", 10}}},
       {"ON_SIGN_IN_SUCCESS 0", "ON_ACHIEVEMENT_SUCCESS 0", "ON_LEADERBOARD_SUCCESS 0"}},
      {"a report without an id",
       {{"signIn", {}}, {"reportLeaderboard", {}}, {"reportAchievemnt", {5, 5}}},
       {"ON_SIGN_IN_SUCCESS 0", "ON_LEADERBOARD_FAIL 2", "ON_ACHIEVEMENT_FAIL 2"}},
      {"showing answers no status",
       {{"signIn", {}}, {"showAchievements", {}}, {"showLeaderboards", {"board"}}},
       {"ON_SIGN_IN_SUCCESS 0"}},
  };
  for (const GameServiceCase& c : cases) {
    // New stores for each case, because the sign-in is kept in the store and would otherwise carry
    // over into the next case.
    support::MemoryStoreHost stores;
    rt::ExtensionBridge bridge;
    bridge.install(kGameServiceId, rt::desktop_game_service(stores));
    Listening l(bridge, kGameServiceId);
    ASSERT_TRUE(l.context) << c.what;
    std::vector<std::string> statuses;
    for (const auto& [function, args] : c.calls) {
      size_t before = l.heard.size();
      // The call returns null for failing reports as well, so the outcome can be learned from the
      // status alone.
      EXPECT_TRUE(l.context->call(function, args).is_null()) << c.what << ": " << function;
      EXPECT_EQ(l.heard.size(), before) << c.what << ": " << function << " answered in the call";
      bridge.pump();
    }
    for (const ExtensionStatus& s : l.heard) statuses.push_back(s.code + " " + s.level);
    EXPECT_EQ(statuses, c.statuses) << c.what;
  }
}

TEST(DesktopGameService, TheCorrectlySpelledReportIsNotAFunctionOfIt) {
  support::MemoryStoreHost stores;
  rt::ExtensionBridge bridge;
  bridge.install(kGameServiceId, rt::desktop_game_service(stores));
  auto context = bridge.create_context(kGameServiceId);
  context->call("signIn");
  // Signed in, so the unset answer comes from the name and not from a refused report.
  EXPECT_TRUE(context->call("reportAchievement", {"ach_1", 0}).is_unset());
  EXPECT_TRUE(context->call("reportAchievemnt", {"ach_1", 0}).is_null());
}

TEST(DesktopGameService, KeepsItsRecordsInAStoreOfTheDataFolder) {
  support::TempDir data;
  {
    // Lives in its own block so that the store host is gone before the folder is opened again
    // below. The values read there must then come from disk.
    rt::SqliteStoreHost stores(data.path());
    rt::ExtensionBridge bridge;
    bridge.install(kGameServiceId, rt::desktop_game_service(stores));
    auto context = bridge.create_context(kGameServiceId);
    EXPECT_TRUE(context->call("isSigned").same(Value(false)));
    context->call("signIn");
    EXPECT_TRUE(context->call("isSigned").same(Value(true)));
    context->call("reportAchievemnt", {"ach_open_web", 0});
    context->call("reportLeaderboard", {"board", 5000});
    // A lower score after a higher one must leave 5000 in place, which is checked after reopening.
    context->call("reportLeaderboard", {"board", 4000});  // the best stays
    bridge.pump();
  }
  EXPECT_TRUE(fs::exists(data.file("gameservice.sqlite")));
  rt::SqliteStoreHost reopened(data.path());  // as the next run of the app
  // Records are kept under "achievement." or "leaderboard." followed by the id. The sign-in is
  // stored as well, so it outlasts the run.
  rt::Store& kept = reopened.open("gameservice");
  EXPECT_TRUE(kept.get("signed_in").same(Value(true)));
  EXPECT_TRUE(kept.get("achievement.ach_open_web").same(Value(0)));
  EXPECT_TRUE(kept.get("leaderboard.board").same(Value(5000)));
}

TEST(DesktopGameService, AStoreThatRefusesTheWriteFailsTheStatus) {
  support::MemoryStoreHost stores;
  rt::ExtensionBridge bridge;
  bridge.install(kGameServiceId, rt::desktop_game_service(stores));
  Listening l(bridge, kGameServiceId);
  // Set after the context exists, when the store is there to be found, and before the sign-in that
  // has to write to it.
  stores.find("gameservice")->refuse_flushes(true);
  l.context->call("signIn");
  bridge.pump();
  ASSERT_EQ(l.heard.size(), 1u);
  EXPECT_EQ(l.heard[0].code, "ON_SIGN_IN_FAIL");
  // A level of its own, so a caller can tell a record that could not be kept from a report that
  // was refused.
  EXPECT_EQ(l.heard[0].level, std::to_string(rt::kGameServiceNotKept));
}

// ---- the desktop social post ----

TEST(DesktopSocialPost, WritesTheTextAndThePictureThenCompletes) {
  support::TempDir data;
  rt::ExtensionBridge bridge;
  bridge.install(kSocialId, rt::desktop_social_post(data.file("share")));
  Listening l(bridge, kSocialId);
  // The length is given because these are raw bytes: 4 of header, 9 of text with its spaces and 2
  // at the end make 15.
  const std::string jpeg("\xff\xd8\xff\xe0 picture \xff\xd9", 15);
  std::optional<rt::TempFile> picture = rt::TempFile::write(jpeg, ".jpg");
  ASSERT_TRUE(picture);

  l.context->call("post", {"com.twitter.android", "TotalScore 1200 #QUORRELBOX", picture->path()});
  EXPECT_TRUE(l.heard.empty());
  // The file is gone before the pump, so the picture has to be read inside the call. Only the
  // status may wait for the tick.
  picture->remove();  // as the poster does once the post is handed over
  bridge.pump();
  ASSERT_EQ(l.heard.size(), 1u);
  EXPECT_EQ(l.heard[0].code, "complete");
  EXPECT_EQ(l.heard[0].level, "");
  EXPECT_EQ(bytes_of(data.file("share/post-0001-com.twitter.android.txt")),
            "TotalScore 1200 #QUORRELBOX");
  EXPECT_EQ(bytes_of(data.file("share/post-0001-com.twitter.android.jpg")), jpeg);

  // The number in the file name rises with each post, from 0001 to 0002, so a later post does not
  // overwrite an earlier one. Without a picture argument no .jpg appears.
  l.context->call("post", {"facebook", "text only"});
  bridge.pump();
  EXPECT_EQ(l.codes(), (std::vector<std::string>{"complete", "complete"}));
  EXPECT_EQ(bytes_of(data.file("share/post-0002-facebook.txt")), "text only");
  EXPECT_FALSE(fs::exists(data.file("share/post-0002-facebook.jpg")));
}

TEST(DesktopSocialPost, APictureThatCannotBeReadIsAnError) {
  support::TempDir data;
  rt::ExtensionBridge bridge;
  bridge.install(kSocialId, rt::desktop_social_post(data.file("share")));
  Listening l(bridge, kSocialId);
  // The path lies in the test's own folder, where no such file was made.
  l.context->call("post", {"com.twitter.android", "text", data.file("gone.jpg")});
  bridge.pump();
  ASSERT_EQ(l.heard.size(), 1u);
  EXPECT_EQ(l.heard[0].code, "error");
  EXPECT_NE(l.heard[0].level.find("gone.jpg"), std::string::npos);
  // Not even the folder may exist, so the picture must be read before anything is written;
  // otherwise a failed post would leave its text behind.
  EXPECT_FALSE(fs::exists(data.file("share"))) << "nothing written for a failed post";
}

// ---- the desktop advertising ----

TEST(DesktopAdvertising, ABannerWeDrawIsAnsweredWithItsRecord) {
  support::TempDir data;
  rt::ExtensionBridge bridge;
  bridge.install(kAdvertisingId, rt::desktop_advertising(data.file("cache")));
  Listening l(bridge, kAdvertisingId, "");
  EXPECT_TRUE(l.context->call("showAd", {"BANNER", 1}).is_null());
  EXPECT_TRUE(l.heard.empty());
  bridge.pump();
  ASSERT_EQ(l.heard.size(), 1u);
  EXPECT_EQ(l.heard[0].code, "REQUEST_AD_RESOUSES_SUCCESS");

  // The level of a success carries JSON: a list with one record per picture, here a single one.
  std::optional<Value> info = rt::parse_json(l.heard[0].level);
  ASSERT_TRUE(info && info->is_list()) << l.heard[0].level;
  ASSERT_EQ(info->as_list()->size(), 1u);
  Value record = info->as_list()->at(0);
  EXPECT_TRUE(record.get("TYPE").same(Value("BANNER")));
  EXPECT_TRUE(record.get("ID").is_number());
  EXPECT_TRUE(record.get("PRIORITY").is_number());
  std::string path = record.get("PATH").to_text();
  // The picture must lie directly in the cache folder that was passed in, not in a folder below
  // it.
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(data.file("cache")));

  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // cairo reports a file it cannot load through the status of the surface, not through a null
  // pointer, so this has to pass before the size and the pixels mean anything.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << path;
  EXPECT_EQ(cairo_image_surface_get_width(png), rt::kBannerWidth);
  EXPECT_EQ(cairo_image_surface_get_height(png), rt::kBannerHeight);
  // Drawn, not blank: the corner and the badge differ.
  cairo_surface_flush(png);
  const unsigned char* px = cairo_image_surface_get_data(png);
  // Rows may be padded, so a row is reached by the stride and not by width times 4.
  int stride = cairo_image_surface_get_stride(png);
  // Reads one pixel as 4 bytes. For (50, 46) that is 46 strides plus 200 bytes from the start. The
  // values are compared with each other alone, so the order of the colour channels does not
  // matter.
  auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const uint32_t*>(px + y * stride + x * 4);
  };
  EXPECT_NE(pixel(2, 2), pixel(50, 46));
  cairo_surface_destroy(png);
}

TEST(DesktopAdvertising, OtherAdTypesFailWithTheReason) {
  support::TempDir data;
  rt::ExtensionBridge bridge;
  bridge.install(kAdvertisingId, rt::desktop_advertising(data.file("cache")));
  Listening l(bridge, kAdvertisingId);
  l.context->call("showAd", {"POPUP", 2});
  bridge.pump();
  ASSERT_EQ(l.heard.size(), 1u);
  EXPECT_EQ(l.heard[0].code, "REQUEST_AD_RESOUSES_FAILED");
  // The level names the refused type, so the reason can be read from the status itself.
  EXPECT_NE(l.heard[0].level.find("POPUP"), std::string::npos);
}

TEST(DesktopAdvertising, MeasurementsAndDebugModeAnswerWithoutStatuses) {
  rt::ExtensionBridge bridge;
  // The folder does not exist, which is fine here: none of the calls below draws a banner.
  bridge.install(kAdvertisingId, rt::desktop_advertising("/nonexistent/cache"));
  Listening l(bridge, kAdvertisingId);
  support::TraceLines trace;
  EXPECT_TRUE(l.context->call("getDebugMode").same(Value(false)));
  l.context->call("setDebugMode", {true});
  // The mode is remembered between calls, starting from false.
  EXPECT_TRUE(l.context->call("getDebugMode").same(Value(true)));
  const std::pair<const char*, List> calls[] = {
      {"sendConversion", {"123456"}},
      {"sendSession", {}},
      {"sendLtv", {3, "LTV_PARAM_SKU", "sku1", "LTV_PARAM_PRICE", 120}},
      {"sendEvent", {1, "a", "l", "o", "sku", "item", 1.5, 2, "JPY"}},
      {"sendMeasurementAd", {1}},
      {"log", {"hello"}},
  };
  for (const auto& [function, args] : calls) {
    EXPECT_TRUE(l.context->call(function, args).is_null()) << function;
    // Each call must leave exactly one trace line. The others are found by their function name,
    // but "log" is found by its message, since what it has to trace is the text it was given.
    // Wrapping "log" in a string compares the characters and not the pointers.
    EXPECT_EQ(trace.count_containing(function == std::string("log") ? "hello" : function), 1)
        << function << "\n"
        << trace.all();
  }
  // No pump has run, so a status emitted by any of the calls would still be counted here.
  EXPECT_EQ(bridge.pending(), 0u);
}

TEST(DesktopExtensions, AllThreeInstalledOverTheDataFolder) {
  support::TempDir data;
  support::MemoryStoreHost stores;
  rt::ExtensionBridge bridge;
  // The ids decide which names the three extensions answer to, and the data folder is the root for
  // their files: posts go to share and banners to cache below it.
  rt::install_desktop_extensions(bridge, {kGameServiceId, kSocialId, kAdvertisingId}, stores,
                                 data.path());
  Listening game(bridge, kGameServiceId), social(bridge, kSocialId), ads(bridge, kAdvertisingId);
  game.context->call("signIn");
  social.context->call("post", {"facebook", "hi"});
  ads.context->call("showAd", {"BANNER", 1});
  // One pump serves all three contexts, and each hears just its own status.
  bridge.pump();
  EXPECT_EQ(game.codes(), std::vector<std::string>{"ON_SIGN_IN_SUCCESS"});
  EXPECT_EQ(social.codes(), std::vector<std::string>{"complete"});
  EXPECT_EQ(ads.codes(), std::vector<std::string>{"REQUEST_AD_RESOUSES_SUCCESS"});
  EXPECT_TRUE(fs::exists(data.file("share/post-0001-facebook.txt")));
  EXPECT_TRUE(fs::exists(data.file("cache/ad-banner-1.png")));
  // The game service opened its store in the host that was passed in, so its records stay with the
  // app's other stores.
  EXPECT_NE(stores.find("gameservice"), nullptr);
}

}  // namespace
