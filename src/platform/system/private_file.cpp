#include "platform/system/private_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelmira {
namespace {

std::string failure(const std::string& what, const std::filesystem::path& file, int error) {
  return what + " " + file.string() + ": " + std::strerror(error);
}

// Writes every byte to `fd`; the errno of the first failure, or 0.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A device or a pipe cannot be renamed over: it gets the bytes themselves.
FileWriteResult writeInPlace(const std::filesystem::path& target, std::string_view bytes) {
  FileWriteResult result;
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    result.error = failure("cannot open", target, errno);
    return result;
  }
  int error = writeAll(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    result.error = failure("cannot write", target, error);
    return result;
  }
  result.written = true;
  return result;
}

bool isSpecial(const std::filesystem::path& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) return false;
  return !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode);
}

// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // The file system cannot rename without replacing: link() refuses an existing target too.
  if (::link(from, to) != 0) return -1;
  return ::unlink(from);
}

}  // namespace

FileWriteResult writePrivateFile(const std::filesystem::path& target, std::string_view bytes,
                                 FileWriteMode mode) {
  if (mode == FileWriteMode::Replace && isSpecial(target)) return writeInPlace(target, bytes);
  FileWriteResult result;
  std::string temporary = target.string() + ".XXXXXX";
  // mkostemp creates with O_EXCL and mode 0600: an existing name, a link among them, is never opened.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    result.error = failure("cannot write", target, errno);
    return result;
  }
  int error = writeAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    result.error = failure("cannot write", target, error);
    return result;
  }
  const int renamed = mode == FileWriteMode::Replace ? ::rename(temporary.c_str(), target.c_str())
                                                     : renameNoReplace(temporary.c_str(), target.c_str());
  if (renamed != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    result.nameTaken = mode == FileWriteMode::NewOnly && error == EEXIST;
    result.error = failure("cannot write", target, error);
    return result;
  }
  result.written = true;
  return result;
}

}  // namespace pelmira
