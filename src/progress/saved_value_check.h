// Saved values that no play can leave behind, as the store's ValueCheck: an item flag other than
// 0 or 1, a negative unit count, a level below 1. The store treats such a row as a bad row (named
// on stderr, read as absent, the file copied aside first). Counts and levels above what the shop
// sells stay: the shop's covers already stop there. Any thread.
#pragma once

#include <string_view>

#include "platform/store/store_value.h"

namespace pelmira {

// False for a value the game cannot use under `key`, judged as the game reads it (as an integer).
bool isPlayableSavedValue(std::string_view key, const StoreValue& value);

}  // namespace pelmira
