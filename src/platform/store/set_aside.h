// Moving an unreadable store file out of the way without losing a byte of it, and keeping a copy
// of a store before bad rows are dropped from it. Main thread only.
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

struct CopyAsideResult {
  bool copied = false;
  bool alreadyThere = false;      // an earlier copy holds the same bytes: no new one was made
  std::filesystem::path newPath;  // the copy of `file`, when copied
  std::string error;              // what went wrong, when not copied (no partial copy is left)
};

// Copies `file` to "<file>.<mark>-YYYYMMDD-HHMMSS" (named as setAside names), and its write-ahead
// log "<file>-wal", when it holds anything, to "<new name>-wal"; "<file>-shm" holds no data and is left.
// The copies are private (0600). When an earlier "<file>.<mark>-..." copy already holds the same
// bytes (file and log), that one is the result and nothing is copied. Never replaces an existing
// file; `file` itself is not changed.
CopyAsideResult copyAside(const std::filesystem::path& file, const std::string& mark);

}  // namespace pelmira
