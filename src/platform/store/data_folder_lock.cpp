/*
 * Guards a data folder with a non-blocking flock() on a file inside it. The lock lasts as long as
 * the open descriptor, so a taken lock travels as a DataFolderLock that closes it on destruction.
 * The process id in the file serves the message to a second copy and decides nothing.
 */
#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/store/data_folder.h"

namespace pelmira {
namespace {

// The process id the holder wrote into the file, or 0.
long holderOf(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  // Accepts a positive number ended by a newline or the end of the text: "4312\n" gives 4312,
  // while "4312x" gives 0.
  return pid > 0 && (*end == '\n' || *end == '\0') ? pid : 0;
}

// Leaves this process's id in the file, for the message a second copy gives.
void writeHolder(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t ignored = ::pwrite(fd, text.data(), text.size(), 0);
  }
}

}  // namespace

DataFolderLock::Result DataFolderLock::take(const std::filesystem::path& folder) {
  Result result;
  if (std::string error = createDataFolder(folder); !error.empty()) {
    result.problem = std::move(error);
    return result;
  }
  const std::filesystem::path file = folder / kFileName;
  // O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program started
  // through exec.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    result.problem = "cannot open " + file.string() + ": " + std::strerror(errno);
    return result;
  }
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      const long holder = holderOf(fd);
      result.inUse = true;
      result.problem = "the data folder " + folder.string() + " is in use by another copy of the game" +
                       (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                       "; close that one first";
    } else {
      result.problem = "cannot lock " + file.string() + ": " + std::strerror(error);
    }
    ::close(fd);
    return result;
  }
  // Written only once the lock is held, so a refused copy never overwrites the holder's id.
  writeHolder(fd);
  result.lock.emplace(DataFolderLock(fd));
  return result;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
  // Without this the moved-from temporary in take() would close the descriptor and release the
  // lock.
  other.fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace pelmira
