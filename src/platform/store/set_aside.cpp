/*
 * Puts a store file and its SQLite companions under a fresh name, by renaming (setAside) or by
 * copying (copyAside). Both choose the target with freeName(), but that answer can be outdated by
 * the time it is used, so the rename and the file creation themselves refuse an existing target.
 * copyAside() first reads the file and its log into memory and looks for an identical earlier
 * copy, so repeated runs over an unchanged store do not pile up copies. Failed moves and copies
 * come back as text in the result.
 */
#include "platform/store/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

namespace pelmira {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

bool anyExists(const std::filesystem::path& base) {
  std::error_code ignored;
  // symlink_status() does not follow links, so a dangling link also counts as a taken name.
  if (std::filesystem::exists(std::filesystem::symlink_status(base, ignored))) return true;
  for (const char* companion : kCompanions) {
    if (std::filesystem::exists(std::filesystem::symlink_status(withSuffix(base, companion), ignored))) {
      return true;
    }
  }
  return false;
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name for the set-aside file under which neither it nor its companions exist yet.
std::filesystem::path freeName(const std::filesystem::path& file, const std::string& mark) {
  const std::string base = file.string() + "." + mark + "-" + timeStamp();
  std::filesystem::path candidate(base);
  // Companions count too: if base exists and only base-2-wal is left of another set, the result is
  // base-3.
  for (int n = 2; anyExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two codes lead to the fallback, as they mean the flag or the call is unsupported;
  // any other, such as EEXIST, is a real failure.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // The file system cannot rename without replacing: link() refuses an existing target too.
  if (link(from.c_str(), to.c_str()) != 0) return -1;
  // The file has both names until this unlink, so its data is never without one.
  return unlink(from.c_str());
}

// Reads errno, so it must be called straight after the failed rename.
std::string moveError(const std::filesystem::path& from, const std::filesystem::path& to) {
  return "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
}

// Reads a whole file; false when it cannot. An absent file reads as empty.
bool readAll(const std::filesystem::path& file, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

// Writes `bytes` to a new private file `to`; never replaces or follows anything there. On failure no
// partial copy is left.
std::string writeCopy(const std::string& bytes, const std::filesystem::path& from,
                      const std::filesystem::path& to) {
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot copy " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    // write() may take fewer bytes than asked: if the first call takes 60 of 100, the next starts
    // at offset 60 with 40 to go.
    done += static_cast<std::size_t>(n);
  }
  // Errors that appear only when the data reaches the disk are caught here, before the copy is
  // reported as made.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // An earlier error is kept, and EINTR is ignored because Linux has released the descriptor by
  // then.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) return {};
  ::unlink(to.c_str());
  return "cannot copy " + from.string() + " to " + to.string() + ": " + std::strerror(error);
}

// An earlier copy "<file>.<mark>-..." whose file and log hold exactly `bytes` and `log`.
std::filesystem::path identicalCopy(const std::filesystem::path& file, const std::string& mark,
                                    const std::string& bytes, const std::string& log) {
  const std::string prefix = file.filename().string() + "." + mark + "-";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // A copy's log starts with the same prefix but is no store itself; it is compared along with
    // its main file below.
    if (name.rfind(prefix, 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.file_size(ignored) != bytes.size()) continue;
    std::string copy, copyLog;
    // A copy without a "-wal" matches an empty log, since readAll() reads an absent file as empty
    // and copyAside() writes no empty log.
    if (readAll(entry.path(), copy) && copy == bytes && readAll(withSuffix(entry.path(), "-wal"), copyLog) &&
        copyLog == log) {
      return entry.path();
    }
  }
  return {};
}

}  // namespace

SetAsideResult setAside(const std::filesystem::path& file) {
  SetAsideResult result;
  const std::filesystem::path target = freeName(file, "unreadable");
  for (const char* companion : kCompanions) {
    const auto from = withSuffix(file, companion);
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, ignored))) continue;
    const auto to = withSuffix(target, companion);
    if (renameNoReplace(from, to) != 0) {
      result.error = moveError(from, to);
      return result;
    }
  }
  if (renameNoReplace(file, target) != 0) {
    result.error = moveError(file, target);
    return result;
  }
  result.moved = true;
  result.newPath = target;
  return result;
}

CopyAsideResult copyAside(const std::filesystem::path& file, const std::string& mark) {
  CopyAsideResult result;
  std::string bytes, log;
  if (!readAll(file, bytes) || !readAll(withSuffix(file, "-wal"), log)) {
    result.error = "cannot read " + file.string() + ": " + std::strerror(errno);
    return result;
  }
  if (auto earlier = identicalCopy(file, mark, bytes, log); !earlier.empty()) {
    result.copied = true;
    result.alreadyThere = true;
    result.newPath = std::move(earlier);
    return result;
  }
  const std::filesystem::path target = freeName(file, mark);
  result.error = writeCopy(bytes, file, target);
  if (!result.error.empty()) return result;
  if (!log.empty()) {
    result.error = writeCopy(log, withSuffix(file, "-wal"), withSuffix(target, "-wal"));
    // A main copy without its log would lack the changes held only there, so it is removed again.
    if (!result.error.empty()) {
      ::unlink(target.c_str());
      return result;
    }
  }
  result.copied = true;
  result.newPath = target;
  return result;
}

}  // namespace pelmira
