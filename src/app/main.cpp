// quorrel: the game in a window, or headless under a script (--headless --script FILE).

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/script.h"
#include "app/session.h"
#include "runtime/trace.h"

namespace {

// Exit status for bad options and for a script that cannot be read or parsed; in both cases no
// session has been made.
constexpr int kBadUsage = 2;

// Option errors take the driver's error form; there is no script line yet.
int usage_error(const std::string& why) {
  std::cerr << app::ScriptError{0, why}.message() << '\n';
  return kBadUsage;
}

std::optional<long> positive(std::string_view s) {
  long n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // from_chars stops at the first character it cannot use, so end must reach the end of s: 12a
  // yields 12 but is refused. A sign is refused even before a valid number. The accepted range is
  // 1 to 100000, which fits the later cast to int.
  if (s.empty() || s.front() == '-' || s.front() == '+' || ec != std::errc() ||
      end != s.data() + s.size() || n <= 0 || n > 100000) {
    return std::nullopt;
  }
  return n;
}

// "WxH", two positive whole numbers of pixels.
bool parse_screen(const std::string& text, app::Options& o) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = positive(std::string_view(text).substr(0, x));
  auto h = positive(std::string_view(text).substr(x + 1));
  // Both halves are checked before either is stored, so a bad size leaves the defaults in o.
  // 480x800 gives 480 and 800; 1x2x3 splits at the first x and fails on 2x3.
  if (!w || !h) return false;
  o.screen_w = static_cast<int>(*w);
  o.screen_h = static_cast<int>(*h);
  return true;
}

bool parse_seed(const std::string& text, app::Options& o) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
  // Set for a seed of 0 too: seed_of goes by this flag, so --seed 0 gives a repeatable run of
  // draws and not one seeded from the clock.
  o.seed_given = true;
  // o.seed is unsigned, so from_chars refuses a minus sign, and it reports a number too large for
  // 64 bits as out of range.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  std::string screen, seed, network = "sync";
  CLI::App cli{"quorrel: the game, in a window or headless under a script"};
  cli.add_flag("--headless", o.headless, "Run with no window and no audio, on a virtual clock");
  auto* script = cli.add_option("--script", o.script, "Driver script for --headless (- for stdin)");
  cli.add_option("--data-dir", o.data_dir, "Folder of the stores and the trace log");
  cli.add_option("--server", o.server, "Game server as scheme://host:port");
  cli.add_option("--seed", seed, "Seed of the random draws");
  cli.add_option("--lang", o.lang, "System language code");
  cli.add_option("--screen", screen, "Device screen size in pixels, WxH (default 480x800)");
  cli.add_option("--network", network, "Headless network: sync (default) or live")
      ->check(CLI::IsMember({"sync", "live"}));
  cli.add_flag("--verbose", o.verbose, "Trace log on standard error too");
  cli.add_flag("--demo", o.demo, "Play the runtime's demo tree instead of the game");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a help request by throwing as well, with exit code 0; cli.exit prints the help
    // text and returns that code.
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    return usage_error(e.what());
  }

  if (!screen.empty() && !parse_screen(screen, o)) {
    return usage_error("--screen: expected WxH, two positive whole numbers, got '" + screen + "'");
  }
  if (!seed.empty() && !parse_seed(seed, o)) {
    return usage_error("--seed: expected a whole number, got '" + seed + "'");
  }
  if (script->count() && !o.headless) return usage_error("--script needs --headless");
  if (o.headless && o.script.empty()) return usage_error("--headless needs --script FILE");
  if (cli.count("--server") && o.server.find("://") == std::string::npos) {
    return usage_error("--server: expected scheme://host:port, got '" + o.server + "'");
  }
  if (cli.count("--lang") && o.lang.empty()) return usage_error("--lang: empty language code");
  o.network_live = network == "live";

  // The script is parsed whole before the game starts.
  app::ParsedScript parsed;
  if (o.headless) {
    parsed = app::load_script(o.script);
    if (!parsed.ok()) {
      std::cerr << parsed.error->message() << '\n';
      return kBadUsage;
    }
  }
  auto session = app::make_session(o);
  // The run's result becomes the exit status, and session is destroyed only after it has been
  // computed.
  return o.headless ? app::run_headless(*session, parsed.script) : app::run_window(*session);
}
