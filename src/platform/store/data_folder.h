// Where the player's saved data lives, and creating that folder. Main thread only (reads the
// environment).
#pragma once

#include <filesystem>
#include <string>

namespace pelmira {

// "$XDG_DATA_HOME/pelmira"; "~/.local/share/pelmira" when XDG_DATA_HOME is unset, empty or not
// an absolute path. The home folder is $HOME, or the account's home when HOME is unset.
// Throws std::runtime_error when no home folder can be found at all.
std::filesystem::path defaultDataFolder();

// Creates `folder` and any missing parents, each new one with mode 0700 (private to the player).
// Returns an empty string on success, or what went wrong, naming the path.
std::string createDataFolder(const std::filesystem::path& folder);

}  // namespace pelmira
