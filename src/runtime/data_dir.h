#pragma once
// The folder that holds the stores, the trace log and the other files the
// game keeps between runs.

#include <string>

namespace rt {

// $XDG_DATA_HOME/quorrel when that is an absolute path, else
// ~/.local/share/quorrel (home from $HOME, else the password database).
std::string default_data_dir();

// Creates the folder and its parents when missing; false, with a trace line,
// when it cannot be made or is not a folder.
bool ensure_dir(const std::string& path);

}  // namespace rt
