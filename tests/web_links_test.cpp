// The web pages' addresses: each formed from its setting and the page's own
// path, the server family's scheme, and the settings file over the built-in ones.

#include "online/web_links.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/files.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using game::WebLinkSettings;

// Settings whose every value is told apart from the built-in ones.
WebLinkSettings marked_settings() {
  // The hosts carry no scheme, since the address functions put it in front. ConnectServer keeps
  // its built-in value here, and tests that depend on the server kind set it themselves. There is
  // no "en" among the partner sites, which lets the cases below reach the default one.
  WebLinkSettings s;
  s.develop_host_prefix = "d1.";
  s.staging_host_prefix = "s1.";
  s.agreement_debug_host = "agree-debug.test";
  s.agreement_real_host = "agree-real.test";
  s.brand_host = "brand.test";
  s.store_host = "store.test";
  s.store_app_id = "app.id.test";
  s.brand_top_page = "brand-top.test/top";
  s.maker_site = "maker.test/site";
  s.partner_sites = {{"ja", "partner.test/j"},
                     {"fr", "partner.test/f"},
                     {"es", "partner.test/e"},
                     {"zh-TW", "partner.test/t"},
                     {"ko", "partner.test/k"}};
  s.partner_site_default = "partner.test/any";
  return s;
}

struct AddressCase {
  const char* name;
  // A std::function, so that the plain address functions and the lambdas that add a language or a
  // second step fit in one table.
  std::function<std::string(const WebLinkSettings&)> address;
  const char* expected;
};

class Address : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Address, IsItsSettingFollowedByThePagesPath) {
  EXPECT_EQ(GetParam().address(marked_settings()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WebLinks, Address,
    ::testing::Values(
        AddressCase{"AgreementDebug", game::Url_Agreement_Debug, "agree-debug.test/quorrel/kiyaku"},
        AddressCase{"AgreementReal", game::Url_Agreement_Real, "agree-real.test/quorrel/kiyaku"},
        AddressCase{"Inquiry", game::Url_Inquiry, "brand.test/sp/inquiry/game/form.php"},
        AddressCase{"Review", game::Url_Reivew,
                    "store.test/store/apps/details?id=app.id.test&hl=ja"},
        AddressCase{
            "ReviewOpened",
            [](const WebLinkSettings& s) { return game::MakeURL_Real(game::Url_Reivew(s)); },
            "https://store.test/store/apps/details?id=app.id.test&hl=ja"},
        AddressCase{"Product", game::Url_Product, "https://brand.test/product/quorrel/"},
        AddressCase{"BrandSite", game::Url_Pelm, "http://brand-top.test/top"},
        AddressCase{"MakerSite", game::Url_Orvinde, "http://maker.test/site"},
        AddressCase{"PartnerJa",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "ja"); },
                    "http://partner.test/j"},
        AddressCase{"PartnerFr",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "fr"); },
                    "http://partner.test/f"},
        AddressCase{"PartnerEs",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "es"); },
                    "http://partner.test/e"},
        AddressCase{"PartnerZhTw",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "zh-TW"); },
                    "http://partner.test/t"},
        AddressCase{"PartnerKo",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "ko"); },
                    "http://partner.test/k"},
        AddressCase{"PartnerEnIsTheDefault",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, "en"); },
                    "http://partner.test/any"},
        AddressCase{"PartnerUnknownIsTheDefault",
                    [](const WebLinkSettings& s) { return game::Url_Zandrel(s, ""); },
                    "http://partner.test/any"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KindCase {
  const char* name;
  // 0 is develop, 1 staging and 2 real. Any other number, below or above, yields an empty address
  // and not a fallback to one of the three.
  int kind;
  const char* make_url;   // MakeURL of the inquiry form
  const char* agreement;  // GetUrl_Agreement
};

class ServerKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(ServerKind, PicksTheSchemeAndHostPrefix) {
  WebLinkSettings s = marked_settings();
  s.ConnectServer = GetParam().kind;
  EXPECT_EQ(game::MakeURL(s, game::Url_Inquiry(s)), GetParam().make_url);
  EXPECT_EQ(game::GetUrl_Agreement(s), GetParam().agreement);
}

INSTANTIATE_TEST_SUITE_P(
    WebLinks, ServerKind,
    ::testing::Values(KindCase{"Develop", 0, "http://d1.brand.test/sp/inquiry/game/form.php",
                               "http://d1.agree-debug.test/quorrel/kiyaku"},
                      KindCase{"Staging", 1, "http://s1.brand.test/sp/inquiry/game/form.php",
                               "http://s1.agree-debug.test/quorrel/kiyaku"},
                      KindCase{"Real", 2, "https://brand.test/sp/inquiry/game/form.php",
                               "https://agree-real.test/quorrel/kiyaku"},
                      KindCase{"Unknown", 3, "", ""}, KindCase{"Negative", -1, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every built-in address is a placeholder under the reserved domain.
TEST(WebLinks, BuiltInHostsAreReservedPlaceholders) {
  const WebLinkSettings s;
  const std::string addresses[] = {game::GetUrl_Agreement(s),
                                   game::MakeURL(s, game::Url_Inquiry(s)),
                                   game::MakeURL_Real(game::Url_Reivew(s)),
                                   game::Url_Product(s),
                                   game::Url_Pelm(s),
                                   game::Url_Orvinde(s),
                                   game::Url_Zandrel(s, "ja"),
                                   game::Url_Zandrel(s, "fr"),
                                   game::Url_Zandrel(s, "es"),
                                   game::Url_Zandrel(s, "zh-TW"),
                                   game::Url_Zandrel(s, "ko"),
                                   game::Url_Zandrel(s, "en")};
  for (const std::string& url : addresses) {
    const size_t scheme = url.find("://");
    // Has to be fatal: with no scheme found, adding 3 to npos would wrap round to 2 and the host
    // would be cut from the wrong place.
    ASSERT_NE(scheme, std::string::npos) << url;
    const std::string host = url.substr(scheme + 3, url.find('/', scheme + 3) - scheme - 3);
    EXPECT_TRUE(host.ends_with(".example.invalid")) << url;
  }
  // Keeps the built-in map and the list of languages in step: a language added to only one of them
  // changes one count and fails here.
  EXPECT_EQ(s.partner_sites.size(), std::size(game::kPartnerSiteLanguages));
}

// ---- the settings file --------------------------------------------------------

TEST(WebLinks, SettingsTakeEveryKeyTheyName) {
  // Every value is different, so a key read into the wrong field shows up.
  const WebLinkSettings s = game::parse_web_link_settings(R"({"web_links": {
      "ConnectServer": 1, "develop_host_prefix": "d.", "staging_host_prefix": "s.",
      "agreement_debug_host": "ad", "agreement_real_host": "ar", "brand_host": "b",
      "store_host": "st", "store_app_id": "id", "brand_top_page": "bt", "maker_site": "m",
      "partner_sites": {"ja": "pj", "ko": "pk", "default": "pd"}}})");
  EXPECT_EQ(s.ConnectServer, 1);
  EXPECT_EQ(s.develop_host_prefix, "d.");
  EXPECT_EQ(s.staging_host_prefix, "s.");
  EXPECT_EQ(s.agreement_debug_host, "ad");
  EXPECT_EQ(s.agreement_real_host, "ar");
  EXPECT_EQ(s.brand_host, "b");
  EXPECT_EQ(s.store_host, "st");
  EXPECT_EQ(s.store_app_id, "id");
  EXPECT_EQ(s.brand_top_page, "bt");
  EXPECT_EQ(s.maker_site, "m");
  EXPECT_EQ(game::Url_Zandrel(s, "ja"), "http://pj");
  EXPECT_EQ(game::Url_Zandrel(s, "ko"), "http://pk");
  // partner_sites is merged by language, not replaced as a whole: "fr" is missing from the file
  // and keeps its built-in site. The "default" key goes to partner_site_default, which is why "en"
  // below gives "pd".
  EXPECT_EQ(game::Url_Zandrel(s, "fr"), "http://" + WebLinkSettings().partner_sites.at("fr"));
  EXPECT_EQ(game::Url_Zandrel(s, "en"), "http://pd");
}

struct BadCase {
  const char* name;
  const char* json;
};

class BadSettings : public ::testing::TestWithParam<BadCase> {};

// Nothing usable: the built-in store host (and all the rest) stay.
TEST_P(BadSettings, KeepTheBuiltInAddresses) {
  // The parser reports nothing on bad input; it must return settings that can be used as they are,
  // so the result is compared with a freshly built set.
  const WebLinkSettings s = game::parse_web_link_settings(GetParam().json);
  const WebLinkSettings built_in;
  EXPECT_EQ(s.ConnectServer, built_in.ConnectServer);
  EXPECT_EQ(s.store_host, built_in.store_host);
  EXPECT_EQ(s.partner_sites, built_in.partner_sites);
  EXPECT_EQ(s.partner_site_default, built_in.partner_site_default);
}

// A value of the wrong kind is skipped and never converted: the text "1" and the number 1.5 both
// leave ConnectServer as built in. In "WrongKinds" the "en" entry is a proper string, yet
// partner_sites must still equal the built-in map, so a language outside the known ones is not
// added.
INSTANTIATE_TEST_SUITE_P(
    WebLinks, BadSettings,
    ::testing::Values(BadCase{"Empty", ""}, BadCase{"NotJson", "store_host = x"},
                      BadCase{"NotAnObject", "[1, 2]"}, BadCase{"NoWebLinks", R"({"other": {}})"},
                      BadCase{"WebLinksNotAnObject", R"({"web_links": "st"})"},
                      BadCase{"WrongKinds",
                              R"({"web_links": {"ConnectServer": "1", "store_host": 5,
                    "partner_sites": {"ja": 1, "en": "pe", "default": null}}})"},
                      BadCase{"FractionalKind", R"({"web_links": {"ConnectServer": 1.5}})"},
                      BadCase{"PartnerSitesNotAnObject",
                              R"({"web_links": {"partner_sites": ["pj"]}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebLinks, SettingsFileOverridesAndAMissingOneKeepsTheBuiltIns) {
  auto file = rt::TempFile::write(R"({"web_links": {"store_host": "store.test"}})", ".json");
  ASSERT_TRUE(file);
  // Copied out so that the same path can be loaded again once the file is gone.
  const std::string path = file->path();
  const WebLinkSettings s = game::load_web_link_settings(path);
  EXPECT_EQ(s.store_host, "store.test");
  // A file that names a single key changes that key alone.
  EXPECT_EQ(s.brand_host, WebLinkSettings().brand_host);

  // The removal is asserted because a file left behind would be read again and the last check
  // would see "store.test", which says nothing about a missing file.
  ASSERT_TRUE(file->remove());
  EXPECT_EQ(game::load_web_link_settings(path).store_host, WebLinkSettings().store_host);
}

}  // namespace
