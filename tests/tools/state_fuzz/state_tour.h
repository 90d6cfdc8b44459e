// Plays one saved state through the game in-process: launch, 65 s of taps on every tab, row, arrow,
// header button, stock icon and empty spot (closing whatever opens), the background, a relaunch as a
// killed process and 5 s more. After each step the store's file must still be readable by SQLite
// and pass its integrity check, and nothing may have been set aside as unreadable.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/state_fuzz/random_saved_state.h"

namespace pelmira::testing {

// What went wrong, one line per problem; empty when the state played through. A failure of the game
// itself (an exception) propagates.
std::vector<std::string> playStateTour(const SavedStateScript& state, const std::filesystem::path& dataDir);

}  // namespace pelmira::testing
