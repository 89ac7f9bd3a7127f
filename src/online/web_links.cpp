/*
 * Builds the addresses the game opens in a browser and hands them to the platform. Settings start
 * as built-in defaults and are overwritten key by key from JSON, so one bad key costs only itself.
 * The address functions just join strings from those settings; some results carry a scheme and
 * some are bare, so a caller has to know which it holds. The OpenWeb functions read the settings
 * through the root's platform at each call, then share one path for sound, page and achievement.
 */
#include "online/web_links.h"

#include <cmath>
#include <optional>

#include "online/online.h"
#include "online/transport.h"
#include "root/game_root.h"
#include "runtime/app_services.h"
#include "runtime/files.h"
#include "runtime/json.h"
#include "runtime/trace.h"

namespace game {

using rt::Value;

// ---- addresses -------------------------------------------------------------------

std::string Url_Agreement_Debug(const WebLinkSettings& s) {
  // Bare, without a scheme: GetUrl_Agreement passes it to MakeURL, which adds the scheme and the
  // server prefix.
  return s.agreement_debug_host + "/quorrel/kiyaku";
}

std::string Url_Agreement_Real(const WebLinkSettings& s) {
  return s.agreement_real_host + "/quorrel/kiyaku";
}

std::string Url_Inquiry(const WebLinkSettings& s) {
  return s.brand_host + "/sp/inquiry/game/form.php";
}

std::string Url_Reivew(const WebLinkSettings& s) {
  return s.store_host + "/store/apps/details?id=" + s.store_app_id + "&hl=ja";
}

std::string Url_Product(const WebLinkSettings& s) {
  // Already carries its scheme, unlike the agreement and inquiry addresses, so it must not go
  // through MakeURL or MakeURL_Real as well.
  return "https://" + s.brand_host + "/product/quorrel/";
}

std::string MakeURL(const WebLinkSettings& s, const std::string& address) {
  switch (s.ConnectServer) {
    case ConnectType_Develop:
      return "http://" + s.develop_host_prefix + address;
    case ConnectType_Staging:
      return "http://" + s.staging_host_prefix + address;
    case ConnectType_Real:
      return "https://" + address;
    default:
      // open_web_page turns an empty address into a trace line instead of opening a page.
      return "";
  }
}

std::string MakeURL_Real(const std::string& address) { return "https://" + address; }

std::string GetUrl_Agreement(const WebLinkSettings& s) {
  switch (s.ConnectServer) {
    case ConnectType_Develop:
    case ConnectType_Staging:
      // Development and staging share the debug host and differ only in prefix: kind 0 puts "dev."
      // before it, kind 1 puts "stg.".
      return MakeURL(s, Url_Agreement_Debug(s));
    case ConnectType_Real:
      return "https://" + Url_Agreement_Real(s);
    default:
      return "";
  }
}

std::string Url_Pelm(const WebLinkSettings& s) { return "http://" + s.brand_top_page; }

std::string Url_Orvinde(const WebLinkSettings& s) { return "http://" + s.maker_site; }

std::string Url_Zandrel(const WebLinkSettings& s, const std::string& lang) {
  // Codes match exactly, case included: "zh-TW" finds its own site, while "en" or "zh-tw" falls to
  // the default.
  auto site = s.partner_sites.find(lang);
  return "http://" + (site != s.partner_sites.end() ? site->second : s.partner_site_default);
}

// ---- settings --------------------------------------------------------------------

namespace {

void trace_settings(const std::string& why) { rt::trace("settings: web_links: " + why); }

// An absent key is passed over silently and a wrong type is traced; in both cases `into` keeps the
// value it came with. An empty text still counts as a text and replaces it.
void take_text(const Value& from, const char* key, std::string& into) {
  const Value v = from.get(key);
  if (v.is_unset()) return;
  if (const std::string* text = v.text())
    into = *text;
  else
    trace_settings(std::string(key) + " is not a text; the built-in one stays");
}

void take_kind(const Value& from, const char* key, int& into) {
  const Value v = from.get(key);
  if (v.is_unset()) return;
  const double d = v.is_number() ? v.to_number() : NAN;
  // A value that is not a number became NAN above and fails the finite test. The bound keeps the
  // cast inside int: 1.0 is taken as 1, while 1.5 and 1e9 are refused. The known kinds are not
  // checked here, so 7 would be stored and give an empty agreement address.
  if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 1e9)
    into = static_cast<int>(d);
  else
    trace_settings(std::string(key) + " is not a whole number; the built-in one stays");
}

bool partner_language(const std::string& code) {
  for (const char* lang : kPartnerSiteLanguages)
    if (code == lang) return true;
  return false;
}

void take_partner_sites(const Value& from, WebLinkSettings& s) {
  const Value v = from.get("partner_sites");
  if (v.is_unset()) return;
  auto sites = v.as_object();
  if (!sites) return trace_settings("partner_sites is not an object; the built-in ones stay");
  // Entries are merged one by one: a file that lists only "fr" leaves the other built-in sites
  // alone, and a bad entry does not stop the rest.
  for (const auto& [code, address] : *sites) {
    const std::string* text = address.text();
    if (!text) {
      trace_settings("partner_sites." + code + " is not a text");
    } else if (code == "default") {
      s.partner_site_default = *text;
    } else if (partner_language(code)) {
      // Only codes in kPartnerSiteLanguages get in, so "en" cannot gain an entry of its own; its
      // site is changed through "default".
      s.partner_sites[code] = *text;
    } else {
      trace_settings("partner_sites." + code + ": no site of its own for that language");
    }
  }
}

}  // namespace

WebLinkSettings parse_web_link_settings(std::string_view json) {
  // Holds the defaults from the start, so each early return below hands back a complete set.
  WebLinkSettings s;
  std::string error;
  std::optional<Value> doc = rt::parse_json(json, &error);
  if (!doc || !doc->is_object()) {
    trace_settings(doc ? "the file is not a JSON object" : "unreadable JSON: " + error);
    return s;
  }
  const Value links = doc->get("web_links");
  // Settings without this object are accepted without a trace line, unlike one of the wrong type.
  if (links.is_unset()) return s;
  if (!links.is_object()) {
    trace_settings("not an object; the built-in addresses stay");
    return s;
  }
  take_kind(links, "ConnectServer", s.ConnectServer);
  take_text(links, "develop_host_prefix", s.develop_host_prefix);
  take_text(links, "staging_host_prefix", s.staging_host_prefix);
  take_text(links, "agreement_debug_host", s.agreement_debug_host);
  take_text(links, "agreement_real_host", s.agreement_real_host);
  take_text(links, "brand_host", s.brand_host);
  take_text(links, "store_host", s.store_host);
  take_text(links, "store_app_id", s.store_app_id);
  take_text(links, "brand_top_page", s.brand_top_page);
  take_text(links, "maker_site", s.maker_site);
  take_partner_sites(links, s);
  return s;
}

WebLinkSettings load_web_link_settings(const std::string& path) {
  std::optional<std::string> text = rt::read_file(path);
  if (!text) {
    trace_settings("no settings file at " + path + "; the built-in addresses are used");
    return {};
  }
  return parse_web_link_settings(*text);
}

// ---- opening ---------------------------------------------------------------------

// The platform's own opener first, else the app's browser service.
void open_web_page(GameRoot& root, const std::string& url) {
  if (url.empty()) return rt::trace("web page: no address for this server kind");
  Platform& platform = root.platform();
  rt::trace("web page: " + url);
  if (platform.open_url)
    platform.open_url(url);
  else if (platform.app)
    platform.app->open_web_page(url);
  else
    rt::trace("web page: no browser to open it");
}

namespace {
void open_site(GameRoot& root, const std::string& url, const char* achievement) {
  root.se_F("egg_go");
  open_web_page(root, url);
  // open_web_page reports nothing back, so this call does not depend on whether a browser was
  // found.
  root.platform().online.GameService_UnlockAchievement(achievement);
}
}  // namespace

void OpenWeb_pelm(GameRoot& root) {
  open_site(root, Url_Pelm(root.platform().web_links), "achievement_go_to_the_pelmira_site");
}

void OpenWeb_orvinde(GameRoot& root) {
  open_site(root, Url_Orvinde(root.platform().web_links), "achievement_go_to_the_orvinde_site");
}

void OpenWeb_zandrel(GameRoot& root) {
  open_site(root, Url_Zandrel(root.platform().web_links, root.lang_i),
            "achievement_go_to_the_zandrel_site");
}

}  // namespace game
