/*
 * Derives the device type, OS name and model from the strings the app services give, and sends
 * them with the user id, game id and app version to a web form. GetDeviceType decides first, and
 * the other device queries branch on its answer. For the form, InquiryForm collects the fields,
 * InquiryPage wraps them in a self-submitting HTML page, and OpenInquiryForm writes that page to a
 * cache file and opens it in the browser by its file URL.
 */
#include "online/inquiry.h"

#include <optional>

#include "online/cache_file.h"
#include "online/sharing.h"
#include "online/signup.h"
#include "online/web_links.h"
#include "root/game_root.h"
#include "runtime/app_services.h"
#include "runtime/trace.h"

namespace game {

namespace {

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

std::string os_of(const rt::AppServices* app) { return app ? app->os_name() : std::string(); }

// Lines split at "\r\n", a lone "\r" or "\n".
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into the caller's text, which must outlive them. Empty text gives one empty
  // line, and a final line break gives an empty last line.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Takes the '\n' of a "\r\n" pair along with the '\r'; otherwise each pair would add an empty
    // line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

// ---- the device ----------------------------------------------------------------------

int GetDeviceType(const rt::AppServices* app) {
  const std::string maker = app ? app->manufacturer() : std::string();
  if (contains(maker, "Android")) return DeviceType_Android;
  if (contains(maker, "iOS")) return DeviceType_iPhone;
  return DeviceType_Unknown;
}

std::string property_value(std::string_view properties, std::string_view key) {
  for (std::string_view line : lines_of(properties)) {
    // Only the start of the line is compared, so "ro.product.mode" matches "ro.product.model=X1=b"
    // and yields "X1". The first match decides, even when it has no '=' and the result is empty.
    if (line.substr(0, key.size()) != key) continue;
    size_t first = line.find('=');
    if (first == std::string_view::npos) return "";
    std::string_view rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find('=')));
  }
  return "";
}

std::string GetDeviceInfoForAndroid(rt::AppServices* app, const std::string& key) {
  // A null app counts as an unknown device, so this test also guards the use of app below.
  if (GetDeviceType(app) != DeviceType_Android) return "";
  const std::string text = app->read_system_text(kAndroidPropertiesPath);
  if (text.empty()) {
    rt::trace(std::string("device properties: nothing read from ") + kAndroidPropertiesPath);
    return "";
  }
  return property_value(text, key);
}

std::string ios_version(std::string os_name) {
  // "iPhone OS 9.3.5 iPhone7,2" loses the 9 characters of "iPhone OS", then the leading blank,
  // then everything from the next blank on, which leaves "9.3.5".
  if (size_t at = os_name.find("iPhone OS"); at != std::string::npos) os_name.erase(at, 9);
  if (!os_name.empty() && os_name[0] == ' ') os_name.erase(0, 1);
  if (size_t blank = os_name.find(' '); blank != std::string::npos) os_name.erase(blank);
  return os_name;
}

std::string GetOsName(rt::AppServices* app) {
  switch (GetDeviceType(app)) {
    case DeviceType_Android:
      // When the property cannot be read, the result is plain "Android", not "unknown".
      return "Android" + GetDeviceInfoForAndroid(app, AndroidParam_OSVer);
    case DeviceType_iPhone: {
      const std::string os = os_of(app);
      return (contains(os, "x86") ? "iossimulator" : "ios") + ios_version(os);
    }
    default:
      return "unknown";
  }
}

std::string GetDeviceName(rt::AppServices* app) {
  switch (GetDeviceType(app)) {
    case DeviceType_Android:
      return GetDeviceInfoForAndroid(app, AndroidParam_ProductModel);
    case DeviceType_iPhone: {
      const std::string os = os_of(app);
      // The last blank sets off the model: "iPhone OS 9.3.5 iPhone7,2" gives "iPhone7,2". A string
      // without blanks is returned whole.
      size_t blank = os.rfind(' ');
      return blank == std::string::npos ? os : os.substr(blank + 1);
    }
    default:
      return "unknown";
  }
}

int GetDeviceType(GameRoot& root) { return GetDeviceType(root.platform().app); }
std::string GetOsName(GameRoot& root) { return GetOsName(root.platform().app); }
std::string GetDeviceName(GameRoot& root) { return GetDeviceName(root.platform().app); }
std::string GetApplicationVersion(GameRoot& root) { return root.platform().version; }

// ---- the inquiry form ----------------------------------------------------------------

FormFields InquiryForm(GameRoot& root) {
  FormFields form;
  if (HasUserId(root)) form.emplace_back("entry_id", UserIdText(root.S_iroiro().get("s_usrId")));
  form.emplace_back("game_id", root.game_id);
  // The literal "unknown" is what GetDeviceName and GetOsName return for an unrecognised device;
  // changing it there means changing both tests here.
  if (std::string model = GetDeviceName(root); model != "unknown")
    form.emplace_back("entry_model", model);
  if (std::string os = GetOsName(root); os != "unknown") form.emplace_back("entry_os", os);
  form.emplace_back("entry_appli", GetApplicationVersion(root));
  return form;
}

std::string url_encode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would index outside kHex, hence
    // the cast. A blank (0x20) becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
    auto u = static_cast<unsigned char>(c);
    bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                 u == '-' || u == '.' || u == '_' || u == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string InquiryAddress(GameRoot& root) {
  return MakeURL(root.platform().web_links, Url_Inquiry(root.platform().web_links));
}

namespace {

// Covers both kinds of quote, so the result can stand inside a quoted attribute as well as in
// text.
std::string html_escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// file:// and the path, each of its parts percent-encoded.
std::string file_url(const std::string& path) {
  std::string url = "file://";
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    url += url_encode(std::string_view(path).substr(start, slash - start));
    if (slash < path.size()) url += '/';
    start = slash + 1;
  }
  return url;
}

}  // namespace

std::string InquiryPage(GameRoot& root) {
  const std::string address = InquiryAddress(root);
  // An empty address yields an empty page, which OpenInquiryForm takes as the sign to open
  // nothing.
  if (address.empty()) return "";
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Inquiry</title></head>\n"
      "<body onload=\"document.forms[0].submit()\">\n<form method=\"post\" action=\"" +
      html_escape(address) + "\" enctype=\"application/x-www-form-urlencoded\">\n";
  for (const auto& [name, value] : InquiryForm(root))
    page += "<input type=\"hidden\" name=\"" + html_escape(name) + "\" value=\"" +
            html_escape(value) + "\">\n";
  page += "<noscript><button type=\"submit\">Send</button></noscript>\n</form></body></html>\n";
  return page;
}

void OpenInquiryForm(GameRoot& root) {
  // The sound comes before the checks, so it plays even when no page opens.
  root.se_F("egg_go");
  const std::string page = InquiryPage(root);
  if (page.empty()) return rt::trace("inquiry: no address for this server kind");
  std::optional<CacheFile> file = CacheFile::write(SharingGlue::cache_dir(root), kInquiryPagePrefix,
                                                   kInquiryPageSuffix, page);
  if (!file) return rt::trace("inquiry: the form's page cannot be written; nothing opens");
  open_web_page(root, file_url(file->release()));
}

}  // namespace game
