#pragma once
// Command-line options of the quorrel executable.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::string script;          // headless: script file, "-" for standard input
  std::string data_dir;        // empty: the user's data folder
  std::string server;          // empty: from the settings
  uint64_t seed = 0;           // 0: from the time of day
  bool seed_given = false;
  std::string lang;            // empty: from the environment
  int screen_w = 480, screen_h = 800;  // device screen size in pixels
  bool network_live = false;   // headless: --network live
  bool verbose = false;        // trace log on standard error too
  bool demo = false;           // the runtime's demo tree in place of the game
};

}  // namespace app
