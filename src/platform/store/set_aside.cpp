#include "platform/store/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace pelmira {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

bool anyExists(const std::filesystem::path& base) {
  std::error_code ignored;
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
  for (int n = 2; anyExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // The file system cannot rename without replacing: link() refuses an existing target too.
  if (link(from.c_str(), to.c_str()) != 0) return -1;
  return unlink(from.c_str());
}

std::string moveError(const std::filesystem::path& from, const std::filesystem::path& to) {
  return "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
}

// copy_file without overwriting opens the target with O_EXCL: an existing file is never replaced.
std::string copyError(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, error)) return {};
  std::string text = "cannot copy " + from.string() + " to " + to.string() + ": " + error.message();
  std::error_code ignored;
  if (error != std::errc::file_exists) std::filesystem::remove(to, ignored);  // no partial copy
  return text;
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
  const std::filesystem::path target = freeName(file, mark);
  result.error = copyError(file, target);
  if (!result.error.empty()) return result;
  const auto wal = withSuffix(file, "-wal");
  std::error_code noLog;
  const auto logSize = std::filesystem::file_size(wal, noLog);
  if (!noLog && logSize > 0) {
    result.error = copyError(wal, withSuffix(target, "-wal"));
    if (!result.error.empty()) {
      std::error_code ignored;
      std::filesystem::remove(target, ignored);
      return result;
    }
  }
  result.copied = true;
  result.newPath = target;
  return result;
}

}  // namespace pelmira
