#pragma once
// What the game asks of the app and the device: its version, quitting, the
// system language, the device's OS and maker strings, text files of the
// system, and opening a web page in the browser.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Which device the desktop reports itself as.
enum class DeviceProfile {
  kAndroid,  // maker "Android", OS "Linux ...", a build.prop in the data folder
  kDesktop,  // the machine's own OS name and maker
};
// "android" or "desktop"; nullopt for anything else.
std::optional<DeviceProfile> device_profile_from_name(std::string_view name);

// Where the machine's facts are read; tests point these at files of their own.
struct MachineFiles {
  std::string os_release = "/etc/os-release";
  std::string dmi_dir = "/sys/class/dmi/id";
};

// The machine as it describes itself; never empty fields.
struct MachineFacts {
  std::string os_name;     // PRETTY_NAME, else NAME and VERSION_ID, else the kernel
  std::string os_release;  // VERSION_ID, else the kernel's release
  std::string maker;       // DMI sys_vendor, else board_vendor, else "Unknown"
  std::string model;       // DMI product_name, else board_name, else the machine type
  std::string kernel;      // "Linux 6.1.0-18-amd64", from uname
};
MachineFacts read_machine_facts(const MachineFiles& files = {});

// The properties file an Android device has, and where the game looks for it.
inline constexpr const char* kAndroidPropertiesPath = "/system/build.prop";
std::string android_properties_text(const MachineFacts& facts);

class DesktopAppServices final : public AppServices {
 public:
  struct Settings {
    DeviceProfile profile = DeviceProfile::kAndroid;
    std::string data_dir;                 // holds build.prop (Android profile)
    std::string language;                 // empty: from the environment
    bool headless = false;                // web pages are logged and kept, not opened
    std::string web_opener = "xdg-open";  // run with the address as its one argument
    MachineFiles machine;
    std::function<void()> on_exit;  // runs on each request_exit
  };

  explicit DesktopAppServices(Settings settings);
  ~DesktopAppServices() override;
  DesktopAppServices(const DesktopAppServices&) = delete;
  DesktopAppServices& operator=(const DesktopAppServices&) = delete;

  std::string version() const override;
  void request_exit() override;
  std::string language() const override;
  std::string os_name() const override;
  std::string manufacturer() const override;
  // With the Android profile the device's properties file is the data
  // folder's build.prop, written from the machine's facts when missing and
  // kept as it is after (so it can be edited to look like another device).
  std::string read_system_text(const std::string& path) override;
  bool open_web_page(const std::string& url) override;

  bool exit_requested() const { return exit_requested_; }
  const MachineFacts& machine() const { return facts_; }
  std::string build_prop_path() const;
  // Every address accepted, in order, whether opened or only logged.
  const std::vector<std::string>& opened_pages() const { return opened_; }
  // Blocks until every opener started so far has ended; its exit statuses.
  std::vector<int> wait_for_openers();

 private:
  std::string android_properties();
  void reap_finished_openers();

  Settings settings_;
  MachineFacts facts_;
  bool exit_requested_ = false;
  std::vector<std::string> opened_;
  std::vector<pid_t> openers_;
};

}  // namespace rt
