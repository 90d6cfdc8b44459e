// Reads the store's file from outside the game, as a second SQLite connection that never writes, and
// judges what it holds: SQLite's own integrity check, every row decoded by its type, and the values
// that playing from a first launch could never leave behind. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/store_value.h"

namespace pelmira::play {

struct StoreReading {
  bool readable = false;
  std::string error;      // why the file could not be read, when not readable
  std::string integrity;  // "ok", or SQLite's complaints joined by "; "
  std::map<std::string, StoreValue> values;
};

// Opens `file` read-only (a missing file is not readable). The game may hold the file open meanwhile.
StoreReading readStoreFile(const std::filesystem::path& file);

// One line per value, key or type that play cannot produce; empty when the state is one play reaches.
// A store without "key_init_kbn" must hold no saved key at all (the first launch writes them together).
std::vector<std::string> impossibleValues(const std::map<std::string, StoreValue>& values);

}  // namespace pelmira::play
