/*
 * Two independent checks on an address: one accepts http and https by prefix, the other accepts a
 * file URL when its decoded path names an existing regular file. Both refuse control characters.
 */
#include "runtime/app_services.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace rt {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool is_web_address(std::string_view url) {
  std::string head = lower(url.substr(0, 8));
  size_t rest = head.rfind("http://", 0) == 0 ? 7 : head.rfind("https://", 0) == 0 ? 8 : 0;
  if (rest == 0 || url.size() <= rest) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

bool is_local_page(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme) || !url.ends_with(".html")) return false;
  const std::string_view encoded = url.substr(kScheme.size());
  if (!encoded.starts_with("/") || encoded.find("..") != std::string_view::npos ||
      encoded.find('?') != std::string_view::npos || encoded.find('#') != std::string_view::npos)
    return false;
  std::string path;
  for (size_t i = 0; i < encoded.size(); ++i) {
    char c = encoded[i];
    // A percent sign without two hex digits after it stays a literal character; "%20" becomes one
    // space.
    const bool escape = c == '%' && i + 2 < encoded.size() &&
                        std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) &&
                        std::isxdigit(static_cast<unsigned char>(encoded[i + 2]));
    if (escape) {
      c = static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    path += c;
  }
  std::error_code ec;
  // Tested again after decoding, since "%2e%2e" turns into ".." only then. The error_code overload
  // makes a failed lookup read as false instead of throwing.
  return path.find("..") == std::string::npos && std::filesystem::is_regular_file(path, ec);
}

}  // namespace rt
