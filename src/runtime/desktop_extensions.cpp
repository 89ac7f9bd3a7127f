/*
 * Implements three native extensions with local means: flags and records in a store, files in a
 * share folder, and a banner drawn with cairo. Each class takes a function name in call(), runs it
 * at once and returns nullopt for a name it doesn't know. Outcomes of signing, reports, posts and
 * ads go out through the StatusSink, so the game hears them on a later pump and not from the
 * return value. The factories at the end build a fresh object per context.
 */
#include "runtime/desktop_extensions.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/cairo_canvas.h"
#include "runtime/data_dir.h"
#include "runtime/files.h"
#include "runtime/json.h"
#include "runtime/trace.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

Value arg(const List& args, size_t i) { return i < args.size() ? args[i] : Value(); }

// A text argument, or empty when it is missing or of another kind.
std::string text_arg(const List& args, size_t i) {
  const std::string* t = i < args.size() ? args[i].text() : nullptr;
  return t ? *t : std::string();
}

std::string args_text(const List& args) {
  std::string out;
  for (const Value& a : args) out += (out.empty() ? "" : ", ") + to_json(a);
  return out;
}

// ---- the game service ----

class GameServiceStandIn final : public NativeExtension {
 public:
  GameServiceStandIn(Store& store, StatusSink status) : store_(store), status_(status) {}

  std::optional<Value> call(const std::string& function, const List& args) override {
    if (function == "isSigned") return Value(signed_in());
    if (function == "signIn") return sign(true, "ON_SIGN_IN");
    if (function == "signOut") return sign(false, "ON_SIGN_OUT");
    if (function == "reportAchievemnt") return report("achievement.", "ON_ACHIEVEMENT", args);
    if (function == "reportLeaderboard") return report("leaderboard.", "ON_LEADERBOARD", args);
    if (function == "showAchievements") return show("achievement.", "");
    if (function == "showLeaderboards") return show("leaderboard.", text_arg(args, 0));
    return std::nullopt;
  }

 private:
  bool signed_in() const { return store_.get("signed_in").truthy(); }

  // The level picks the suffix: ON_SIGN_IN with 0 goes out as ON_SIGN_IN_SUCCESS and "0", with 3
  // as ON_SIGN_IN_FAIL and "3".
  void answer(const std::string& event, int level) {
    status_.emit(event + (level == kGameServiceOk ? "_SUCCESS" : "_FAIL"), std::to_string(level));
  }

  Value sign(bool in, const std::string& event) {
    store_.set("signed_in", in);
    answer(event, store_.flush() ? kGameServiceOk : kGameServiceNotKept);
    return Value::null();
  }

  // Keeps the highest number reported for the id, as the service's records do.
  Value report(const std::string& prefix, const std::string& event, const List& args) {
    std::string id = text_arg(args, 0);
    // A report without a number counts as 0, so a bare id still creates a record.
    double reported = arg(args, 1).is_unset() ? 0 : arg(args, 1).to_number();
    if (!signed_in()) {
      answer(event, kGameServiceNotSignedIn);
    } else if (id.empty() || std::isnan(reported)) {
      trace("game service: report refused: " + args_text(args));
      answer(event, kGameServiceBadArgument);
    } else {
      Value kept = store_.get(prefix + id);
      // With 40 kept, a report of 25 leaves 40 in place and one of 60 replaces it; a first report
      // is kept whatever its value, even a negative one. A lower report is still answered with
      // success as long as the flush works.
      if (kept.is_unset() || reported > kept.to_number()) store_.set(prefix + id, reported);
      answer(event, store_.flush() ? kGameServiceOk : kGameServiceNotKept);
    }
    return Value::null();
  }

  // The device shows its own screen; here the records go to the trace log.
  Value show(const std::string& prefix, const std::string& only) {
    std::string line = "game service: " + prefix.substr(0, prefix.size() - 1) + "s";
    if (!signed_in()) line += " (not signed in)";
    for (const std::string& key : store_.keys()) {
      // The store also holds signed_in and the other kind of record; rfind with position 0 matches
      // only at the start of the key, so these are skipped.
      if (key.rfind(prefix, 0) != 0) continue;
      std::string id = key.substr(prefix.size());
      if (only.empty() || id == only) line += " " + id + "=" + store_.get(key).to_text();
    }
    trace(line);
    return Value::null();
  }

  Store& store_;
  StatusSink status_;
};

// ---- social posting ----

// Letters, digits, '.', '_' and '-' of an app name, safe in a file name.
std::string file_safe(const std::string& name) {
  // "My Game!/2" becomes "MyGame2". Dropping the slash keeps the file inside the share folder; a
  // name with nothing left becomes "app", and 64 characters is the cap.
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-') out += c;
  return out.empty() ? "app" : out.substr(0, 64);
}

// One more than the highest post number in the folder.
int next_post_number(const std::string& dir) {
  int highest = 0;
  std::error_code ec;
  // A folder that can't be opened gives an empty loop, hence number 1.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    // atoi stops at the first non-digit: post-0007-app.txt gives 7, so the next post is 8 if that
    // is the highest. Gaps left by deleted posts aren't filled, and a name without digits there
    // counts as 0.
    if (name.rfind("post-", 0) == 0) highest = std::max(highest, std::atoi(name.c_str() + 5));
  }
  return highest + 1;
}

class SocialPostStandIn final : public NativeExtension {
 public:
  SocialPostStandIn(std::string dir, StatusSink status) : dir_(std::move(dir)), status_(status) {}

  std::optional<Value> call(const std::string& function, const List& args) override {
    if (function != "post") return std::nullopt;
    post(text_arg(args, 0), text_arg(args, 1), text_arg(args, 2));
    return Value::null();
  }

 private:
  void post(const std::string& app, const std::string& message, const std::string& picture) {
    std::optional<std::string> picture_bytes;
    // The picture is read before anything is created, so an unreadable one leaves no folder or
    // file behind. The limit is 64 MiB instead of read_file()'s default 16.
    if (!picture.empty() && !(picture_bytes = read_file(picture, 64u << 20)))
      return fail("the picture " + picture + " cannot be read");
    if (!ensure_dir(dir_)) return fail("the share folder " + dir_ + " cannot be made");

    char number[16];
    std::snprintf(number, sizeof number, "%04d", next_post_number(dir_));
    std::string base = dir_ + "/post-" + number + "-" + file_safe(app);
    if (picture_bytes) {
      // extension() includes the dot, so the picture keeps its own ending, and .jpg stands in when
      // it has none.
      std::string ext = fs::path(picture).extension().string();
      if (!replace_file(base + (ext.empty() ? ".jpg" : ext), *picture_bytes))
        return fail("the picture cannot be kept");
    }
    // The text goes last, so a post's .txt appears only once its picture has been written.
    if (!replace_file(base + ".txt", message)) return fail("the message cannot be kept");
    trace("social post for " + app + " kept as " + base + ".txt");
    status_.emit("complete", "");
  }

  void fail(const std::string& why) {
    trace("social post failed: " + why);
    status_.emit("error", why);
  }

  std::string dir_;
  StatusSink status_;
};

// ---- advertising ----

cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length) {
  // cairo hands over the PNG in pieces; closure is the string that collects them, and the success
  // status makes cairo go on.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A plain banner of our own: a band, a badge and a line of text.
std::optional<std::string> draw_banner_png() {
  Surface banner(kBannerWidth, kBannerHeight);
  Canvas& c = banner.canvas();
  const double w = kBannerWidth, h = kBannerHeight;
  banner.fill(Color::hex(0x1d3557));
  c.rect(0, h - 8, w, 8);
  c.fill(Color::hex(0xe63946));
  // The circles run leftwards, shrinking and growing more opaque: from x 580, radius 26, alpha
  // 0.25 to x 444, radius 14, alpha 0.65.
  for (int i = 0; i < 5; ++i) {
    c.circle(w - 60 - i * 34, h / 2, 26 - i * 3);
    c.fill(Color::hex(0xa8dadc, 0.25 + 0.1 * i));
  }
  c.rounded_rect(14, 18, 74, 56, 10);
  c.fill(Color::hex(0xf1faee));
  c.text("AD", {14, 30, 74, 40}, {26, Color::hex(0x1d3557), Align::kCenter, true});
  c.text("Sponsored", {104, 20, 360, 30}, {22, Color::hex(0xf1faee), Align::kLeft, true});
  c.text("Tap to learn more", {104, 52, 360, 30}, {18, Color::hex(0xa8dadc)});

  cairo_surface_t* target = cairo_get_target(banner.context());
  // Finishes pending drawing before the pixels are read out.
  cairo_surface_flush(target);
  std::string png;
  if (cairo_surface_write_to_png_stream(target, append_png, &png) != CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  return png;
}

class AdvertisingStandIn final : public NativeExtension {
 public:
  AdvertisingStandIn(std::string dir, StatusSink status) : dir_(std::move(dir)), status_(status) {}

  std::optional<Value> call(const std::string& function, const List& args) override {
    if (function == "showAd") {
      show_ad(text_arg(args, 0), arg(args, 1).to_int());
      return Value::null();
    }
    if (function == "getDebugMode") return Value(debug_mode_);
    if (function == "setDebugMode") {
      debug_mode_ = arg(args, 0).truthy();
      return Value::null();
    }
    if (function == "log") {
      trace("advertising log: " + arg(args, 0).to_text());
      return Value::null();
    }
    static const char* const kMeasurements[] = {"sendConversion", "sendSession", "sendLtv",
                                                "sendEvent", "sendMeasurementAd"};
    for (const char* m : kMeasurements) {
      if (function != m) continue;
      trace("advertising: " + function + "(" + args_text(args) + ")");
      return Value::null();
    }
    return std::nullopt;
  }

 private:
  void show_ad(const std::string& type, int show_id) {
    if (type != "BANNER") return fail("no ad of type \"" + type + "\"");
    if (!ensure_dir(dir_)) return fail("the ad folder " + dir_ + " cannot be made");
    std::optional<std::string> png = draw_banner_png();
    // The show id names the file, so showing the same id again replaces its picture.
    std::string path = dir_ + "/ad-banner-" + std::to_string(show_id) + ".png";
    if (!png || !replace_file(path, *png)) return fail("the banner cannot be written to " + path);
    // The record id counts the successful ads of this context from 1; a failed request uses none
    // up. PATH is absolute even when the cache folder was given as a relative one.
    Value record = Value::object({{"ID", next_ad_id_++},
                                  {"TYPE", "BANNER"},
                                  {"PATH", fs::absolute(path).string()},
                                  {"PRIORITY", 1}});
    status_.emit("REQUEST_AD_RESOUSES_SUCCESS", to_json(Value::list({record})));
  }

  void fail(const std::string& why) {
    trace("advertising: " + why);
    status_.emit("REQUEST_AD_RESOUSES_FAILED", why);
  }

  std::string dir_;
  StatusSink status_;
  bool debug_mode_ = false;
  int next_ad_id_ = 1;
};

}  // namespace

// The host is captured by reference, so it must outlive the returned factory; each object then
// keeps a reference to the opened store, which must last as long as its context.
ExtensionBridge::Factory desktop_game_service(StoreHost& stores, std::string store_name) {
  return [&stores, store_name = std::move(store_name)](const std::string&, StatusSink status) {
    return std::make_unique<GameServiceStandIn>(stores.open(store_name), status);
  };
}

ExtensionBridge::Factory desktop_social_post(std::string share_dir) {
  // The factory may run many times, so the folder is copied into each object rather than moved.
  return [dir = std::move(share_dir)](const std::string&, StatusSink status) {
    return std::make_unique<SocialPostStandIn>(dir, status);
  };
}

ExtensionBridge::Factory desktop_advertising(std::string cache_dir) {
  return [dir = std::move(cache_dir)](const std::string&, StatusSink status) {
    return std::make_unique<AdvertisingStandIn>(dir, status);
  };
}

// The three ids must differ, because install() replaces an earlier factory under the same id. No
// folder is created here; that waits until a post or an ad needs one.
void install_desktop_extensions(ExtensionBridge& bridge, const DesktopExtensionIds& ids,
                                StoreHost& stores, const std::string& data_dir) {
  bridge.install(ids.game_service, desktop_game_service(stores));
  bridge.install(ids.social_post, desktop_social_post(data_dir + "/share"));
  bridge.install(ids.advertising, desktop_advertising(data_dir + "/cache"));
}

}  // namespace rt
