#pragma once
// What the game asks of the app and the device: its version, quitting, the
// system language, the device's OS and maker strings, text files of the
// system, and opening a web page in the browser.

#include <string>
#include <string_view>

namespace rt {

class AppServices {
 public:
  virtual ~AppServices() = default;

  // The installed version, as text ("1.0.0").
  virtual std::string version() const = 0;
  // The game asks to quit; the app ends after the current tick.
  virtual void request_exit() = 0;
  // A code such as "ja", "en" or "zh-TW".
  virtual std::string language() const = 0;
  // The device's operating-system and maker strings, as the device reports them.
  virtual std::string os_name() const = 0;
  virtual std::string manufacturer() const = 0;
  // A text file of the system; missing or unreadable reads as empty (traced).
  virtual std::string read_system_text(const std::string& path) = 0;
  // Opens an http or https address, or a local page (is_local_page), in the
  // browser; false, traced, for any other address. Nothing comes back from the browser.
  virtual bool open_web_page(const std::string& url) = 0;
};

// "http://" or "https://" (any case) followed by something, with no control
// characters: the addresses handed to the browser.
bool is_web_address(std::string_view url);
// "file:///" and an absolute path of an existing regular ".html" file, with no
// "..", query or control characters: a page the game wrote, handed to the browser.
bool is_local_page(std::string_view url);

}  // namespace rt
