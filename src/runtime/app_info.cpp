/*
 * Hands out the version string set by the build and derives a short language code from the POSIX
 * locale variables, with "en" standing in whenever they give nothing usable.
 */
#include "runtime/app_info.h"

#include <cctype>
#include <cstdlib>

#ifndef QUORREL_VERSION
#define QUORREL_VERSION "0.0.0"
#endif

namespace rt {

std::string app_version() { return QUORREL_VERSION; }

std::string language_from_locale(const std::string& locale) {
  // Drops encoding and modifier: "ja_JP.UTF-8" becomes "ja_JP". With neither present the search
  // gives npos and substr keeps the whole string.
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return "en";
  std::string lang, region;
  size_t sep = base.find_first_of("_-");
  lang = base.substr(0, sep);
  if (sep != std::string::npos) region = base.substr(sep + 1);
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (lang.empty() || lang.size() > 3) return "en";
  // Chinese is told apart by its script; the rest by language alone.
  if (lang == "zh" && !region.empty()) return lang + "-" + region;
  return lang;
}

std::string system_language() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to an empty string counts as unset, so the next one is tried.
    if (v && *v) return language_from_locale(v);
  }
  return "en";
}

}  // namespace rt
