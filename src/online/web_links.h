#pragma once
// The web pages the game opens in the browser: the store's review page, the
// terms of use, the inquiry form, and the brand's, the maker's and the partner
// studio's sites. Every host is a setting; each address is its host followed
// by the path the page has there. The built-in hosts are placeholders until
// the service has real ones; settings.json in the data folder overrides them.

#include <map>
#include <string>
#include <string_view>

namespace game {

class GameRoot;

struct WebLinkSettings {
  // The server family the terms of use come from, as the game server's
  // ConnectServer (0 development, 1 staging, 2 production).
  int ConnectServer = 2;
  std::string develop_host_prefix = "dev.";
  std::string staging_host_prefix = "stg.";
  std::string agreement_debug_host = "test.quorrel.example.invalid";
  std::string agreement_real_host = "game.quorrel.example.invalid";
  std::string brand_host = "pelmira.example.invalid";  // the inquiry form and the product page
  std::string store_host = "play.example.invalid";
  std::string store_app_id = "invalid.example.quorrel";
  // Whole addresses without their scheme, opened over plain HTTP.
  std::string brand_top_page = "pelmira.example.invalid/";
  std::string maker_site = "orvinde.example.invalid/";
  std::map<std::string, std::string> partner_sites = {
      {"ja", "zandrel.example.invalid/ja/"}, {"fr", "zandrel.example.invalid/fr/"},
      {"es", "zandrel.example.invalid/es/"}, {"zh-TW", "zandrel.example.invalid/zh-tw/"},
      {"ko", "zandrel.example.invalid/ko/"},
  };
  std::string partner_site_default = "zandrel.example.invalid/en/";
};

// The languages the partner studio has a site of its own for.
inline constexpr const char* kPartnerSiteLanguages[] = {"ja", "fr", "es", "zh-TW", "ko"};

// ---- addresses
std::string Url_Agreement_Debug(const WebLinkSettings& s);
std::string Url_Agreement_Real(const WebLinkSettings& s);
std::string Url_Inquiry(const WebLinkSettings& s);
std::string Url_Reivew(const WebLinkSettings& s);
// The game's product page, written into the share text.
std::string Url_Product(const WebLinkSettings& s);
// An address with the scheme and host prefix of the server family; empty for an unknown one.
std::string MakeURL(const WebLinkSettings& s, const std::string& address);
std::string MakeURL_Real(const std::string& address);
std::string GetUrl_Agreement(const WebLinkSettings& s);
std::string Url_Pelm(const WebLinkSettings& s);
std::string Url_Orvinde(const WebLinkSettings& s);
// The partner studio's site for a language code; every other code gets the default.
std::string Url_Zandrel(const WebLinkSettings& s, const std::string& lang);

// ---- settings
// The "web_links" object of a settings text. A text that is no JSON object
// gives the defaults; a key of the wrong kind keeps its default. Traced.
WebLinkSettings parse_web_link_settings(std::string_view json);
// The settings file at path; a missing or unreadable file gives the defaults.
WebLinkSettings load_web_link_settings(const std::string& path);
inline constexpr const char* kSettingsFileName = "settings.json";

// ---- opening
// Hands the address to the browser (a new window): through the platform's
// open_url, else its app services; an empty address, or neither, only leaves
// a trace line.
void open_web_page(GameRoot& root, const std::string& url);
// Each plays "egg_go", opens its site and unlocks its achievement.
void OpenWeb_pelm(GameRoot& root);
void OpenWeb_orvinde(GameRoot& root);
void OpenWeb_zandrel(GameRoot& root);

}  // namespace game
