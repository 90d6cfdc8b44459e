// Random saved states for fuzzing the game's start-up and play: every key the game stores either
// absent or holding an int, a float or a date, with ordinary values and the extremes (0, -1, the
// 32-bit limits, huge floats, dates far in the past and the future, item flags other than 0 and 1,
// counts above their caps, enemy numbers outside 1..16). A state is written as the runner's
// "set TYPE KEY V" lines, so that a failing one can be kept as a fixture and replayed by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelmira::testing {

// The virtual wall clock the fuzzed states are played at; dates are drawn around it.
inline constexpr double kFuzzClock = 1780000000.0;

struct SavedStateScript {
  std::vector<std::string> lines;  // "set int key_enemy_no 17", ...
  int screenHeight = 568;
};

// State number `index` of the run with `seed`: the same pair always gives the same state.
SavedStateScript randomSavedState(uint64_t seed, uint64_t index);

// The file form: a comment naming the screen height, then the lines.
std::string toFixtureText(const SavedStateScript& state, const std::string& origin);
SavedStateScript fromFixtureText(const std::string& text);

}  // namespace pelmira::testing
