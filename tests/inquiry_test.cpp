// What the game tells about the device, on both desktop profiles and on the
// device strings of an iPhone, the Android properties lookup, and the inquiry
// form's address with the user id, model, OS and version URL-encoded.

#include "online/inquiry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "device_services_kit.h"
#include "runtime/app_services.h"
#include "support/fake_app_services.h"
#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;
using rt::DeviceProfile;
using testkit::DeviceKit;
using testkit::FakeAppServices;

void write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DeviceInformation, BothDesktopProfiles) {
  support::TempDir dir;
  write(dir.file("os-release"), "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
  write(dir.file("dmi/sys_vendor"), "LENOVO\n");
  write(dir.file("dmi/product_name"), "ThinkPad X1 Carbon\n");
  struct Case {
    DeviceProfile profile;
    int type;
    const char* os;
    const char* name;
  };
  const Case cases[] = {
      {DeviceProfile::kAndroid, game::DeviceType_Android, "Android12", "ThinkPad X1 Carbon"},
      {DeviceProfile::kDesktop, game::DeviceType_Unknown, "unknown", "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    rt::DesktopAppServices::Settings s;
    s.profile = c.profile;
    s.data_dir = dir.file("data");
    s.machine = {dir.file("os-release"), dir.file("dmi")};
    s.headless = true;
    rt::DesktopAppServices app(s);
    EXPECT_EQ(game::GetDeviceType(&app), c.type);
    EXPECT_EQ(game::GetOsName(&app), c.os);
    EXPECT_EQ(game::GetDeviceName(&app), c.name);
  }
}

TEST(DeviceInformation, FromTheDeviceStrings) {
  struct Case {
    const char* maker;
    const char* os;
    int type;
    const char* os_name;
    const char* name;
  };
  const Case cases[] = {
      {"Apple iOS", "iPhone OS 8.1 iPhone7,2", game::DeviceType_iPhone, "ios8.1", "iPhone7,2"},
      {"iOS", "iPhone OS 9.3.5 x86_64", game::DeviceType_iPhone, "iossimulator9.3.5", "x86_64"},
      {"iOS", "iPhone OS 10", game::DeviceType_iPhone, "ios10", "10"},
      {"Apple", "Mac OS 10.9", game::DeviceType_Unknown, "unknown", "unknown"},
      {"", "", game::DeviceType_Unknown, "unknown", "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    FakeAppServices app;
    app.maker = c.maker;
    app.os = c.os;
    EXPECT_EQ(game::GetDeviceType(&app), c.type);
    EXPECT_EQ(game::GetOsName(&app), c.os_name);
    EXPECT_EQ(game::GetDeviceName(&app), c.name);
  }
  EXPECT_EQ(game::GetDeviceType(nullptr), game::DeviceType_Unknown);
  EXPECT_EQ(game::GetOsName(nullptr), "unknown");
}

TEST(DeviceInformation, AndroidPropertiesByTheFirstLineThatBeginsWithTheKey) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"ro.product.model=Pixel 7a\n", "ro.product.mode", "Pixel 7a"},
      {"ro.build.version.release=14=beta\n", "ro.build.version.release", "14"},
      {"# c\r\nro.product.model=A\r\nro.product.model=B", "ro.product.mode", "A"},
      {"x=1\rro.build.version.release=9\rz=2", "ro.build.version.release", "9"},
      {"ro.product.modelname\nro.product.model=C", "ro.product.mode", ""},
      {" ro.product.model=D", "ro.product.mode", ""},
      {"", "ro.product.mode", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::property_value(c.text, c.key), c.value) << c.text;
}

TEST(DeviceInformation, AnUnreadablePropertiesFileGivesEmptyValues) {
  FakeAppServices app;  // Android, with no properties file
  EXPECT_EQ(game::GetOsName(&app), "Android");
  EXPECT_EQ(game::GetDeviceName(&app), "");
  EXPECT_EQ(app.files_read.back(), rt::kAndroidPropertiesPath);
}

TEST(DeviceInformation, TheIosVersionIsTheWordAfterTheSystemName) {
  EXPECT_EQ(game::ios_version("iPhone OS 8.1 iPhone7,2"), "8.1");
  EXPECT_EQ(game::ios_version("iPhone OS 8.1   x"), "8.1");
  EXPECT_EQ(game::ios_version("iPhone OS"), "");
  EXPECT_EQ(game::ios_version("8.2 y"), "8.2");
}

// ---- the inquiry form ------------------------------------------------------------------

TEST(InquiryForm, UrlEncodingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(game::url_encode("Pixel 7a"), "Pixel%207a");
  EXPECT_EQ(game::url_encode("a&b=c?d/e+f~g_h.i-j"), "a%26b%3Dc%3Fd%2Fe%2Bf~g_h.i-j");
  EXPECT_EQ(game::url_encode("ペ"), "%E3%83%9A");
}

class Inquiry : public ::testing::Test {
 protected:
  void start() {
    d.kit.app->system_files[rt::kAndroidPropertiesPath] =
        "ro.build.version.release=14\nro.product.model=Pixel 7a (5G)\n";
    d.kit.app->version_text = "2.1.0";
    d.kit.platform->version = "2.1.0";
    d.start();
    d.kit.ticks(1);
  }
  DeviceKit d;
};

TEST_F(Inquiry, TheAddressCarriesTheUserIdGameModelOsAndVersion) {
  start();
  d.root().S_iroiro().set("s_usrId", "123456789");
  EXPECT_EQ(game::InquiryAddress(d.root()),
            "https://pelmira.example.invalid/sp/inquiry/game/form.php?entry_id=123456789"
            "&game_id=pelm010&entry_model=Pixel%207a%20%285G%29&entry_os=Android14"
            "&entry_appli=2.1.0");
}

TEST_F(Inquiry, WithoutAUserIdOrAKnownDeviceThoseFieldsAreLeftOut) {
  d.kit.app->maker = "Framework";
  start();
  EXPECT_EQ(game::InquiryAddress(d.root()),
            "https://pelmira.example.invalid/sp/inquiry/game/form.php?game_id=pelm010"
            "&entry_appli=2.1.0");
}

TEST_F(Inquiry, TheFormsHostFollowsTheServerKind) {
  d.kit.platform->web_links.ConnectServer = 0;
  start();
  EXPECT_TRUE(game::InquiryAddress(d.root()).starts_with(
      "http://dev.pelmira.example.invalid/sp/inquiry/game/form.php?"));
  d.kit.platform->web_links.ConnectServer = 7;
  EXPECT_EQ(game::InquiryAddress(d.root()), "");
}

TEST_F(Inquiry, OkOpensTheFormInTheBrowser) {
  start();
  d.root().S_iroiro().set("s_usrId", 77);
  d.kit.sound.take_log();
  game::OpenInquiryForm(d.root());
  d.kit.ticks(1);
  ASSERT_EQ(d.kit.app->opened_pages.size(), 1u);
  EXPECT_EQ(d.kit.app->opened_pages[0], game::InquiryAddress(d.root()));
  EXPECT_NE(d.kit.app->opened_pages[0].find("entry_id=77&"), std::string::npos);
  const auto sounds = d.kit.sound.take_log();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "egg_go"), sounds.end());
}

}  // namespace
