// Moving an unreadable store file out of the way without losing a byte of it. Main thread only.
#pragma once

#include <filesystem>
#include <string>

namespace pelmira {

struct SetAsideResult {
  bool moved = false;
  std::filesystem::path newPath;  // where `file` now is, when moved
  std::string error;              // what went wrong, when not moved
};

// Renames `file` to "<file>.unreadable-YYYYMMDD-HHMMSS" (local time; "-2", "-3"... appended when
// that name is taken), together with its SQLite companions "<file>-wal" and "<file>-shm", which
// become "<new name>-wal" and "<new name>-shm". Never replaces an existing file. The companions
// move first, so that a store never meets a journal that belonged to another file.
SetAsideResult setAside(const std::filesystem::path& file);

}  // namespace pelmira
