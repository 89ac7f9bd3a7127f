#pragma once
// The desktop as the device the game runs on: the app's version, quitting, the
// language, and the device's strings. With the Android profile it reports
// itself as an Android device with a properties file of its own, so the game's
// device rules (its inquiry form's model and OS) see what a phone would show.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app_services.h"

namespace app {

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

std::string android_properties_text(const MachineFacts& facts);

class DesktopAppServices final : public rt::AppServices {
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

}  // namespace app
