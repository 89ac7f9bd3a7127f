#pragma once
// Facts about the machine the game runs on.

#include <string>

namespace rt {

// The installed version, from the build.
std::string app_version();
// The system language code from a locale string such as "ja_JP.UTF-8" ("ja"),
// "zh_TW" ("zh-TW") or "C"/"" ("en").
std::string language_from_locale(const std::string& locale);
// LC_ALL, then LC_MESSAGES, then LANG.
std::string system_language();

}  // namespace rt
