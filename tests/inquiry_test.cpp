// What the game tells about the device, on both desktop profiles and on the
// device strings of an iPhone, the Android properties lookup, and the inquiry
// form: a page of ours that posts the user id, model, OS and version.

#include "online/inquiry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "device_services_kit.h"
#include "app/desktop_app_services.h"
#include "support/fake_app_services.h"
#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;
using app::DeviceProfile;
using testkit::DeviceKit;
using testkit::FakeAppServices;

// Directories come first because an ofstream does not create them and would fail silently. The
// stream is a temporary, so it is flushed and closed at the end of the statement, before the app
// under test looks for the file. Binary mode keeps each "\n" as it is given.
void write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Both rows run over the same fake machine files, so the profile alone makes the difference: the
// Android one reports what the files say, the desktop one reports "unknown" although the files are
// there.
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
  // On the Android profile the OS name is "Android" plus VERSION_ID without its quotes, so "12"
  // gives "Android12". The device name is the product_name line without its newline, and the
  // vendor does not appear in it.
  const Case cases[] = {
      {DeviceProfile::kAndroid, game::DeviceType_Android, "Android12", "ThinkPad X1 Carbon"},
      {DeviceProfile::kDesktop, game::DeviceType_Unknown, "unknown", "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    app::DesktopAppServices::Settings s;
    s.profile = c.profile;
    s.data_dir = dir.file("data");
    // The first path is a file, the second a folder in which sys_vendor and product_name are
    // looked up.
    s.machine = {dir.file("os-release"), dir.file("dmi")};
    s.headless = true;
    app::DesktopAppServices app(s);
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
  // The word after the version is the device. With "x86_64" there the OS name becomes
  // "iossimulator" plus the version. In "iPhone OS 10" no word follows, so the last word, the
  // version "10", also serves as the name. The Mac row and the empty row both fall back to
  // "unknown".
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
  // Callers may ask before there is an app: null gives the unknown answers instead of a crash.
  EXPECT_EQ(game::GetDeviceType(nullptr), game::DeviceType_Unknown);
  EXPECT_EQ(game::GetOsName(nullptr), "unknown");
}

TEST(DeviceInformation, AndroidPropertiesByTheFirstLineThatBeginsWithTheKey) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  // The key is only a prefix: "ro.product.mode" finds the line "ro.product.model=...". The value
  // runs from the first '=' to the next one or the line end, so "14=beta" gives "14". A lone "\r"
  // ends a line too. The first matching line decides even when it has no '=', which is why
  // "ro.product.modelname" gives an empty value and the later "=C" is not reached. A leading space
  // prevents a match.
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
  // The version is appended to "Android" even when it is empty, so the bare word is the result and
  // not "unknown".
  EXPECT_EQ(game::GetOsName(&app), "Android");
  EXPECT_EQ(game::GetDeviceName(&app), "");
  // Shows that the empty name came from a read that was really tried on this path, not from
  // skipping the lookup.
  EXPECT_EQ(app.files_read.back(), game::kAndroidPropertiesPath);
}

TEST(DeviceInformation, TheIosVersionIsTheWordAfterTheSystemName) {
  EXPECT_EQ(game::ios_version("iPhone OS 8.1 iPhone7,2"), "8.1");
  EXPECT_EQ(game::ios_version("iPhone OS 8.1   x"), "8.1");
  // With nothing after the system name the version is empty. The next line shows that the system
  // name itself may be missing, and the first word is then the version.
  EXPECT_EQ(game::ios_version("iPhone OS"), "");
  EXPECT_EQ(game::ios_version("8.2 y"), "8.2");
}

// ---- the inquiry form ------------------------------------------------------------------

TEST(InquiryForm, UrlEncodingKeepsOnlyUnreservedCharacters) {
  // A space becomes "%20" and not '+', while a real '+' becomes "%2B", so the two cannot be
  // confused when decoded.
  EXPECT_EQ(game::url_encode("Pixel 7a"), "Pixel%207a");
  EXPECT_EQ(game::url_encode("a&b=c?d/e+f~g_h.i-j"), "a%26b%3Dc%3Fd%2Fe%2Bf~g_h.i-j");
  // Encoding works on UTF-8 bytes, not characters: this one character is the bytes E3 83 9A and
  // gives three escapes, in upper-case hex.
  EXPECT_EQ(game::url_encode("ペ"), "%E3%83%9A");
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// The hidden fields of the page's form, in order, as the browser reads them.
Fields posted_fields(const std::string& page) {
  // Each value ends at the first double quote, so an unescaped quote in a value would cut the
  // field short or make it vanish here. Entities are not decoded: "&quot;" comes back as those six
  // characters.
  static const std::regex input(R"re(<input type="hidden" name="([^"]*)" value="([^"]*)">)re");
  Fields out;
  // A default-made iterator marks the end. The matches point into the page text, and emplace_back
  // copies them into strings of their own.
  for (std::sregex_iterator it(page.begin(), page.end(), input), end; it != end; ++it)
    out.emplace_back((*it)[1], (*it)[2]);
  return out;
}

class Inquiry : public ::testing::Test {
 protected:
  // Fills in the properties file and versions before d.start(), so the game finds them from its
  // first moment on. A test that needs another maker or server kind sets it before calling this;
  // saved values such as the user id are set afterwards, through the root.
  void start(const std::string& model = "Pixel 7a (5G)") {
    d.kit.app->system_files[game::kAndroidPropertiesPath] =
        "ro.build.version.release=14\nro.product.model=" + model + "\n";
    d.kit.app->version_text = "2.1.0";
    d.kit.platform->version = "2.1.0";
    d.start();
    d.kit.ticks(1);
  }
  DeviceKit d;
};

constexpr const char* kPost =
    R"(<form method="post" action="https://pelmira.example.invalid/sp/inquiry/game/form.php")";

TEST_F(Inquiry, ThePagePostsTheUserIdGameModelOsAndVersion) {
  start();
  d.root().S_iroiro().set("s_usrId", "123456789");
  const std::string page = game::InquiryPage(d.root());
  EXPECT_NE(page.find(kPost), std::string::npos) << page;
  // The page has to send its form by itself once it is loaded, as the user is given no button to
  // press.
  EXPECT_NE(page.find("document.forms[0].submit()"), std::string::npos);
  EXPECT_EQ(posted_fields(page), (Fields{{"entry_id", "123456789"},
                                         {"game_id", "pelm010"},
                                         {"entry_model", "Pixel 7a (5G)"},
                                         {"entry_os", "Android14"},
                                         {"entry_appli", "2.1.0"}}));
}

TEST_F(Inquiry, WithoutAUserIdOrAKnownDeviceThoseFieldsAreLeftOut) {
  // With this maker the device is unknown. The properties still name a model and a version, yet
  // neither is posted: the fields are dropped rather than sent as "unknown".
  d.kit.app->maker = "Framework";
  start();
  EXPECT_EQ(posted_fields(game::InquiryPage(d.root())),
            (Fields{{"game_id", "pelm010"}, {"entry_appli", "2.1.0"}}));
}

// A model name cannot break out of its field.
TEST_F(Inquiry, FieldValuesAreEscapedInThePage) {
  start(R"(A"><script>x</script>&'b)");
  // Index 1 is the model because no user id was set: entry_id is left out and game_id moves up to
  // index 0.
  EXPECT_EQ(posted_fields(game::InquiryPage(d.root()))[1],
            (std::pair<std::string, std::string>{
                "entry_model", "A&quot;&gt;&lt;script&gt;x&lt;/script&gt;&amp;&#39;b"}));
}

TEST_F(Inquiry, TheFormsHostFollowsTheServerKind) {
  d.kit.platform->web_links.ConnectServer = 0;
  start();
  EXPECT_EQ(game::InquiryAddress(d.root()),
            "http://dev.pelmira.example.invalid/sp/inquiry/game/form.php");
  // The server kind is read at each call, so a change after the start takes effect at once. Kind 7
  // has no address, and without an address there is no page either.
  d.kit.platform->web_links.ConnectServer = 7;
  EXPECT_EQ(game::InquiryAddress(d.root()), "");
  EXPECT_EQ(game::InquiryPage(d.root()), "");
}

// The browser gets our page from the cache folder, never the fields in an
// address; the page stays for the browser and goes at the next start.
TEST_F(Inquiry, OkOpensThePageInTheBrowserAndTheNextStartRemovesIt) {
  start();
  // Stored as a number this time, where the earlier test used a string; both have to arrive as
  // plain digits.
  d.root().S_iroiro().set("s_usrId", 77);
  d.kit.sound.take_log();
  game::OpenInquiryForm(d.root());
  d.kit.ticks(1);
  ASSERT_EQ(d.kit.app->opened_pages.size(), 1u);
  const std::string url = d.kit.app->opened_pages[0];
  ASSERT_TRUE(url.starts_with("file:///")) << url;
  EXPECT_EQ(url.find('?'), std::string::npos);
  const std::string path = url.substr(7);
  std::ifstream in(path, std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(page, game::InquiryPage(d.root()));
  EXPECT_EQ(posted_fields(page).front(), (std::pair<std::string, std::string>{"entry_id", "77"}));
  const auto sounds = d.kit.sound.take_log();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "egg_go"), sounds.end());

  d.start();  // the next launch
  d.kit.ticks(1);
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
