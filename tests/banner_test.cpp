// The advertising banner: asked for once per user id and run, only with a
// user id; its picture loaded only from the data folder's cache, shown 480
// wide in the root's banner holder; a tap on it measured; and every way it
// can fail leaves the holder empty and the player undisturbed.

#include "online/banner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device_services_kit.h"
#include "runtime/cairo_canvas.h"
#include "runtime/desktop_extensions.h"
#include "runtime/jpeg.h"

namespace {

namespace fs = std::filesystem;
using game::WendoPlugin;
using rt::Value;
using testkit::args_of;
using testkit::DeviceKit;
using testkit::FakeExtension;

// A JPEG picture of that size, written into the file.
void write_picture(const std::string& path, int w, int h) {
  rt::Surface s(w, h);
  s.fill(rt::Color::hex(0x3366CC));
  auto bytes = rt::encode_jpeg_argb32(s.pixels(), w, h, s.stride(), 90);
  // The cache folder may not exist yet, and opening the file would not create it.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The record in the form the extension's event carries it: JSON text of a list holding one object.
// Tests mostly vary the path; the default ID 7 is the number later looked for in adInfo and in the
// measured tap.
std::string record(const std::string& path, int id = 7) {
  return rt::to_json(Value::list(
      {Value::object({{"ID", id}, {"TYPE", "BANNER"}, {"PATH", path}, {"PRIORITY", 1}})}));
}

class Banner : public ::testing::Test {
 protected:
  // The fake is installed while the fixture is built, before a test calls d.start(), so the game
  // finds it from the beginning.
  Banner() { ads.install(*d.kit.extensions, WendoPlugin::kExtensionId); }
  std::string cache() { return d.kit.data_dir + "/cache"; }
  // Null when the holder is missing, and also when it holds no picture of the right type, so a
  // test can use it for "nothing shown" without looking at the holder first.
  game::BannerPicture* shown() {
    rt::Clip* area = d.root().child("wendaroBanner").get();
    return area ? area->child("wendaroImage").as<game::BannerPicture>() : nullptr;
  }
  std::vector<std::string> asked() { return ads.functions_called(); }

  DeviceKit d;
  FakeExtension ads;
};

TEST_F(Banner, AskedOncePerUserIdAndNeverWithoutOne) {
  d.start();
  d.banner().Wendaro_ShowBanner();  // s_usrId is 0
  EXPECT_TRUE(asked().empty());
  d.root().S_iroiro().set("s_usrId", "123456789");
  d.banner().Wendaro_ShowBanner();
  d.banner().Wendaro_ShowBanner();
  // The order counts: conversion, session, then the request for the ad. Three shows were asked
  // for, but the one without an id and the repeat with the same id added no calls.
  EXPECT_EQ(asked(), (std::vector<std::string>{"sendConversion", "sendSession", "showAd"}));
  EXPECT_EQ(args_of(ads, "sendConversion"), std::vector<std::string>{"[\"123456789\"]"});
  EXPECT_EQ(args_of(ads, "showAd"), std::vector<std::string>{"[\"BANNER\",1]"});
  // The id last asked for is kept on the root. 555 differs from it, so the next show asks again,
  // and the number is sent as a string.
  EXPECT_EQ(d.root().get("wendaroUsrId"), Value("123456789"));

  d.root().S_iroiro().set("s_usrId", 555);  // another player's data came in
  d.banner().Wendaro_ShowBanner();
  EXPECT_EQ(args_of(ads, "sendConversion"),
            (std::vector<std::string>{"[\"123456789\"]", "[\"555\"]"}));
}

TEST_F(Banner, TheSignUpThatStoresAnIdAsksOnceLaterCheckInsDoNot) {
  d.start();
  d.kit.to_title();
  d.answer_server(R"({"result_code":1})");  // the title's sign-up: no id yet
  d.kit.ticks(1);
  EXPECT_TRUE(asked().empty());
  ASSERT_TRUE(d.kit.click("title_btn"));
  // This answer is the first to bring an id, and that alone sets off the request; the test never
  // calls Wendaro_ShowBanner itself.
  d.answer_server(R"({"result_code":1,"usrId":"987654321"})");
  d.kit.ticks(1);
  EXPECT_EQ(args_of(ads, "sendConversion"), std::vector<std::string>{"[\"987654321\"]"});
  d.kit.stage->post({rt::InputKind::kActivate, {}});
  d.kit.ticks(1);
  d.answer_server(R"({"result_code":1})");
  d.kit.ticks(1);
  // The last answer carries no id, so the ad asked for at sign-up remains the only one.
  EXPECT_EQ(args_of(ads, "showAd").size(), 1u);
}

TEST_F(Banner, ThePictureShows480WideAtTheHoldersPlaceAndATapIsMeasured) {
  d.start();
  // The picture is placed relative to this holder. With the holder at x 240, the picture's -240
  // puts its left edge at 0, and -75 puts its top at 400 - 75 = 325.
  d.root().child("wendaroBanner").get()->set_position(240, 400);
  const std::string path = cache() + "/ad-7.jpg";
  // 200 by 50 is enlarged by 480 / 200 = 2.4 in both directions, which gives the height of 120
  // expected below. The picture's own width stays 200; only its scale changes.
  write_picture(path, 200, 50);
  d.root().S_iroiro().set("s_usrId", "1");
  d.banner().Wendaro_ShowBanner();
  ads.emit("REQUEST_AD_RESOUSES_SUCCESS", record(path));
  d.kit.ticks(1);
  game::BannerPicture* picture = shown();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 200);
  EXPECT_DOUBLE_EQ(picture->scale_x() * picture->width(), 480);
  EXPECT_DOUBLE_EQ(picture->scale_y() * picture->height(), 120);
  EXPECT_EQ(picture->x(), -240);
  EXPECT_EQ(picture->y(), -75);
  EXPECT_EQ(d.root().get("adInfo").get("ID"), Value(7));

  ASSERT_TRUE(d.kit.click("wendaroBanner.wendaroImage"));
  // The tap reports the ID from the record, as a number.
  EXPECT_EQ(args_of(ads, "sendMeasurementAd"), std::vector<std::string>{"[7]"});
}

TEST_F(Banner, NoBannerFromAnythingButARecordWithAPictureInTheCache) {
  d.start();
  const std::string outside = d.kit.data_dir + "/elsewhere/ad.jpg";
  // A real picture is written outside the cache, so the cases that name it fail because of where
  // it lies and not because it is missing.
  write_picture(outside, 64, 16);
  write_picture(cache() + "/ok.jpg", 64, 16);
  // The first four are not a list holding a record: an empty list, a bare object, text that is not
  // JSON, and a list with a number in it. The rest are proper records with a path that must be
  // refused; "cache/ok.jpg" names an existing picture but is relative.
  const std::string cases[] = {
      "[]",
      "{\"ID\":1}",
      "not json",
      "[5]",
      record(outside),
      record(cache() + "/../elsewhere/ad.jpg"),
      record("cache/ok.jpg"),
      record(cache() + "/missing.jpg"),
      record(""),
  };
  // All cases run in one session, so a refused record must also leave the game able to take the
  // next.
  for (const std::string& level : cases) {
    SCOPED_TRACE(level);
    ads.emit("REQUEST_AD_RESOUSES_SUCCESS", level);
    d.kit.ticks(1);
    EXPECT_EQ(shown(), nullptr);
  }
  ads.emit("REQUEST_AD_RESOUSES_FAILED", "no fill");
  d.kit.ticks(1);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(d.dialog_open());
}

TEST(BannerOnTheDesktop, TheStandInsBannerShowsInTheHolder) {
  DeviceKit d;
  d.kit.extensions->install(WendoPlugin::kExtensionId,
                            rt::desktop_advertising(d.kit.data_dir + "/cache"));
  d.start();
  d.root().S_iroiro().set("s_usrId", "24");
  d.banner().Wendaro_ShowBanner();
  d.kit.ticks(1);
  rt::Clip* area = d.root().child("wendaroBanner").get();
  auto* picture = area->child("wendaroImage").as<game::BannerPicture>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), rt::kBannerWidth);
  EXPECT_DOUBLE_EQ(picture->scale_x() * picture->width(), 480);
  // Width and height share the factor 480 / kBannerWidth, so the picture keeps its proportions.
  EXPECT_DOUBLE_EQ(picture->scale_y() * picture->height(),
                   480.0 * rt::kBannerHeight / rt::kBannerWidth);
}

TEST(BannerPath, OnlyAbsolutePathsInsideTheCacheWithoutDotDot) {
  const std::string data = "/home/p/.local/share/quorrel";
  struct Case {
    std::string path;
    bool allowed;
  };
  // A "." step is harmless, but ".." is refused anywhere, even at the start of a file name.
  // "cachex" shows that the folder's name must match to its end and not just as a prefix. The
  // folder itself, with or without a closing slash, is not a picture.
  const Case cases[] = {
      {data + "/cache/ad-banner-1.png", true},
      {data + "/cache/sub/ad.png", true},
      {data + "/./cache/ad.png", true},
      {data + "/cache/../trace.log", false},
      {data + "/cache/..hidden.png", false},
      {data + "/cache", false},
      {data + "/cache/", false},
      {data + "/cachex/ad.png", false},
      {data + "/share/ad.png", false},
      {"cache/ad.png", false},
      {"", false},
      {"file://" + data + "/cache/ad.png", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::banner_path_allowed(c.path, data), c.allowed) << c.path;
  // With no data folder there is no cache, so even a path that would otherwise pass is refused.
  EXPECT_FALSE(game::banner_path_allowed(data + "/cache/ad.png", ""));
}

TEST(BannerPicture, SizesOfPngAndJpegOnly) {
  // The length is given because the literal contains zero bytes. 24 bytes reach just to the end of
  // the height: 8 of signature, 4 of length, 4 of type, then 4 each for width and height. Both are
  // big-endian, so 02 80 is 640 and 64 is 100.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x80\0\0\0\x64", 24);
  EXPECT_EQ(game::picture_size(png), (std::pair<int, int>(640, 100)));
  rt::Surface s(30, 20);
  auto jpeg = rt::encode_jpeg_argb32(s.pixels(), 30, 20, s.stride(), 80);
  EXPECT_EQ(game::picture_size(std::string(jpeg.begin(), jpeg.end())),
            (std::pair<int, int>(30, 20)));
  EXPECT_FALSE(game::picture_size("GIF89a"));
  // 20 bytes hold the width but end before the height, so no size may be given.
  EXPECT_FALSE(game::picture_size(png.substr(0, 20)));
  // The JPEG start marker alone is not enough; the size comes from a frame header, and none
  // follows.
  EXPECT_FALSE(game::picture_size(std::string("\xff\xd8 broken", 9)));
}

}  // namespace
