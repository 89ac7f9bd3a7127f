/*
 * Answers the game's questions about its device from facts read once, at construction, out of
 * uname, the os-release file and the DMI folder. The profile decides which of them are shown; the
 * Android one also serves a properties file from the data folder, written there on first read. Web
 * addresses are checked, then either logged or handed to a child process whose pid stays in
 * openers_. Pids leave that list through reap_finished_openers, which does not block, or
 * wait_for_openers, which does.
 */
#include "app/desktop_app_services.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "online/inquiry.h"
#include "runtime/app_info.h"
#include "runtime/data_dir.h"
#include "runtime/files.h"
#include "runtime/trace.h"

namespace app {

using game::kAndroidPropertiesPath;
using rt::app_version;
using rt::ensure_dir;
using rt::is_local_page;
using rt::is_web_address;
using rt::read_file;
using rt::replace_file;
using rt::system_language;
using rt::trace;

namespace {


// Text made of blanks alone gives an empty string; blanks between words stay.
std::string trimmed(std::string_view s) {
  const char* blanks = " \t\r\n";
  size_t begin = s.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(blanks);
  return std::string(s.substr(begin, end - begin + 1));
}

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, so the char goes through unsigned
  // char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A value of os-release: shell-like quoting, backslash escapes inside double quotes.
std::string unquoted(std::string_view v) {
  // The size check keeps a lone quote character from counting as both its opening and closing
  // quote.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    char quote = v.front();
    v = v.substr(1, v.size() - 2);
    if (quote == '\'') return std::string(v);
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
      // A backslash is dropped and the character after it kept, so a\"b becomes a"b. A backslash
      // at the very end has nothing to escape and stays.
      if (v[i] == '\\' && i + 1 < v.size()) ++i;
      out += v[i];
    }
    return out;
  }
  return std::string(v);
}

// A file that cannot be read gives an empty map. When a key appears twice the later line wins, and
// only the first = splits, so values may contain more of them.
std::map<std::string, std::string> os_release_fields(const std::string& path) {
  std::map<std::string, std::string> fields;
  std::string text = read_file(path).value_or("");
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = trimmed(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    fields[line.substr(0, eq)] = unquoted(trimmed(std::string_view(line).substr(eq + 1)));
  }
  return fields;
}

// A DMI field, or empty when missing or one of the fillers boards ship with.
std::string dmi_field(const std::string& dir, const char* name) {
  std::string v = trimmed(read_file(dir + "/" + name).value_or(""));
  static constexpr std::array<const char*, 7> kFillers = {"to be filled by o.e.m.",
                                                          "system manufacturer",
                                                          "system product name",
                                                          "default string",
                                                          "not applicable",
                                                          "none",
                                                          "o.e.m."};
  // The whole value must match, in any case: "None" is dropped, "None Such Ltd" is kept.
  std::string l = lower(v);
  for (const char* filler : kFillers)
    if (l == filler) return {};
  return v;
}

// Gives an empty string when all candidates are empty, so callers that need a value end with one
// that cannot be. The arguments are all evaluated before the call: both DMI files are read even
// when the first would do.
std::string first_of(std::initializer_list<std::string> candidates) {
  for (const std::string& c : candidates)
    if (!c.empty()) return c;
  return {};
}

// Property values sit on one line.
std::string one_line(std::string v) {
  // A line break inside a value would otherwise start a new property line.
  std::replace_if(
      v.begin(), v.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return v;
}

// For trace lines: control characters shown as \xNN.
std::string printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; a newline becomes \x0a.
    if (c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += hex;
  }
  return out;
}

}  // namespace

std::optional<DeviceProfile> device_profile_from_name(std::string_view name) {
  if (name == "android") return DeviceProfile::kAndroid;
  if (name == "desktop") return DeviceProfile::kDesktop;
  return std::nullopt;
}

MachineFacts read_machine_facts(const MachineFiles& files) {
  // Zeroed, and read only when uname succeeds; otherwise the kernel is plain "Linux" and the
  // release and machine type are empty.
  utsname uts{};
  bool have_uname = ::uname(&uts) == 0;
  std::string sysname = have_uname && *uts.sysname ? uts.sysname : "Linux";
  std::string release = have_uname ? uts.release : "";
  std::string machine = have_uname ? uts.machine : "";

  MachineFacts f;
  f.kernel = release.empty() ? sysname : sysname + " " + release;
  auto os = os_release_fields(files.os_release);
  // trimmed removes the space left over when VERSION_ID is missing. Indexing the map adds absent
  // keys as empty strings, which first_of then passes over.
  std::string name_version = os["NAME"].empty() ? "" : trimmed(os["NAME"] + " " + os["VERSION_ID"]);
  // The kernel is the last resort here, so it has to be filled in before this line.
  f.os_name = first_of({os["PRETTY_NAME"], name_version, f.kernel});
  f.os_release = first_of({os["VERSION_ID"], release, "0"});
  f.maker = first_of({dmi_field(files.dmi_dir, "sys_vendor"),
                      dmi_field(files.dmi_dir, "board_vendor"), "Unknown"});
  f.model = first_of({dmi_field(files.dmi_dir, "product_name"),
                      dmi_field(files.dmi_dir, "board_name"), machine, "Unknown"});
  return f;
}

std::string android_properties_text(const MachineFacts& facts) {
  return "# Properties of this machine, kept as an Android device keeps them.\n"
         "ro.build.version.release=" +
         one_line(facts.os_release) + "\n" + "ro.product.model=" + one_line(facts.model) + "\n" +
         "ro.product.manufacturer=" + one_line(facts.maker) + "\n" +
         "ro.product.brand=" + one_line(facts.maker) + "\n";
}

// settings_ is declared before facts_ and so is initialised first; the facts are read from the
// member, since the parameter has been moved from by then.
DesktopAppServices::DesktopAppServices(Settings settings)
    : settings_(std::move(settings)), facts_(read_machine_facts(settings_.machine)) {}

// Collects only openers that have already ended. One still running is neither waited for nor
// stopped.
DesktopAppServices::~DesktopAppServices() { reap_finished_openers(); }

std::string DesktopAppServices::version() const { return app_version(); }

void DesktopAppServices::request_exit() {
  // Set before the callback, so on_exit already sees exit_requested() as true.
  exit_requested_ = true;
  trace("exit requested");
  if (settings_.on_exit) settings_.on_exit();
}

std::string DesktopAppServices::language() const {
  return settings_.language.empty() ? system_language() : settings_.language;
}

std::string DesktopAppServices::os_name() const {
  // An Android device names its kernel here.
  if (settings_.profile == DeviceProfile::kAndroid) {
    std::string kernel = facts_.kernel;
    // A kernel string not starting with "Linux" is replaced: with os_release "12" the answer is
    // "Linux 12".
    return kernel.rfind("Linux", 0) == 0 ? kernel : "Linux " + facts_.os_release;
  }
  return facts_.os_name;
}

std::string DesktopAppServices::manufacturer() const {
  return settings_.profile == DeviceProfile::kAndroid ? "Android" : facts_.maker;
}

std::string DesktopAppServices::build_prop_path() const {
  return settings_.data_dir.empty() ? "" : settings_.data_dir + "/build.prop";
}

// Only this one path, compared exactly, is answered from our own file, and only with the Android
// profile.
std::string DesktopAppServices::read_system_text(const std::string& path) {
  if (settings_.profile == DeviceProfile::kAndroid && path == kAndroidPropertiesPath)
    return android_properties();
  return rt::read_system_text(path);
}

std::string DesktopAppServices::android_properties() {
  std::string path = build_prop_path();
  if (!path.empty()) {
    // An existing file is returned as it stands, without comparing it with the machine's facts.
    if (std::optional<std::string> kept = read_file(path)) return *kept;
  }
  std::string text = android_properties_text(facts_);
  if (path.empty()) {
    trace("no data folder: device properties kept in memory only");
  } else if (ensure_dir(settings_.data_dir) && replace_file(path, text)) {
    trace("device properties written to " + path);
  }
  // A failed write does not fail the read: the caller gets the same text, and the next read tries
  // to write again.
  return text;
}

// True means the address was accepted and, unless headless, that the opener was started; it does
// not tell whether a page appeared. A refused address is not added to opened_.
bool DesktopAppServices::open_web_page(const std::string& url) {
  if (!is_web_address(url) && !is_local_page(url)) {
    trace("web page refused, not an http or https address nor a page of ours: " + printable(url));
    return false;
  }
  if (settings_.headless) {
    opened_.push_back(url);
    trace("web page (headless, not opened): " + url);
    return true;
  }
  // Clears openers that ended since the last call, so finished children do not pile up as zombies.
  reap_finished_openers();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The browser reads nothing of ours and writes nothing into our output.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  // A child inherits blocked and ignored signals across exec, so it gets an empty mask and the
  // default SIGPIPE action. Both settings are ignored without the matching flags below.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // argv needs writable strings, hence the copies. No shell is involved, so an & in the address
  // reaches the opener unchanged.
  std::string program = settings_.web_opener;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH, and returns the error number instead of setting errno, which is why strerror
  // gets rc.
  int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    trace("web page not opened, " + program + " cannot be started: " + std::strerror(rc));
    return false;
  }
  openers_.push_back(pid);
  opened_.push_back(url);
  trace("web page opened: " + url);
  return true;
}

void DesktopAppServices::reap_finished_openers() {
  std::erase_if(openers_, [](pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child runs, and its pid stays listed. ECHILD means there is no
    // such child left to collect, so the pid is dropped rather than kept for good.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

std::vector<int> DesktopAppServices::wait_for_openers() {
  std::vector<int> statuses;
  for (pid_t pid : openers_) {
    int status = 0;
    pid_t r;
    do r = ::waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);
    // An opener that exits with 3 gives 3; one ended by a signal, or a failed wait, gives -1.
    // Openers reaped earlier have no entry.
    statuses.push_back(r == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  openers_.clear();
  return statuses;
}

}  // namespace app
