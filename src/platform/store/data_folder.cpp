/*
 * Picks the path for saved data from the environment, with the account database as fallback, and
 * creates a path one component at a time. Choosing a path creates nothing on disk.
 */
#include "platform/store/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace pelmira {

namespace {

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return found->pw_dir;
  }
  throw std::runtime_error("no folder for the saved data: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::filesystem::path defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "pelmira";
  }
  return homeFolder() / ".local" / "share" / "pelmira";
}

std::string createDataFolder(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (mkdir(partial.c_str(), 0700) == 0) continue;
    // Saved now because the stat() below may overwrite errno.
    const int error = errno;
    struct stat info {};
    // An existing directory counts as made, also through a symbolic link, since stat() follows it;
    // "/home" passes this way and keeps its mode.
    if (error == EEXIST && stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    // When the name exists but is no usable directory, "File exists" would mislead, so the text of
    // ENOTDIR is given.
    return "cannot create the folder " + partial.string() + ": " +
           std::strerror(error == EEXIST ? ENOTDIR : error);
  }
  return {};
}

}  // namespace pelmira
