// One copy of the game per data folder: a lock on the file "lock" in the folder, held for the life
// of the process. The kernel drops it when the process ends, however it ends, so a killed copy
// leaves nothing stale behind. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pelmira {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lock";

  struct Result;
  // Creates the folder when missing (0700) and takes the lock without waiting.
  static Result take(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

struct DataFolderLock::Result {
  // Another process holds the folder: what to tell the player, naming the folder (and that
  // process, when it could be read).
  bool inUse = false;
  // The lock, when taken. Neither taken nor in use: the lock file could not be made (`problem`
  // says why); the store then meets the same trouble and says so itself.
  std::optional<DataFolderLock> lock;
  std::string problem;
};

}  // namespace pelmira
