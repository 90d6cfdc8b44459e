/*
 * Builds candidate folders from a program path and picks the first that holds one known picture.
 * The search depends only on the path it is given and on the disk, so a caller can pass the result
 * of runningExecutable or any other path.
 */
#include "platform/system/resource_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace pelmira {

namespace {

// A picture every generated folder holds: the folder is the game's, not any "resources" folder.
constexpr const char* kMarkerFile = "dot_white.png";

}  // namespace

std::vector<std::filesystem::path> resourceFolderCandidates(const std::filesystem::path& executable) {
  const std::filesystem::path dir = executable.parent_path();
  // For /opt/bin/game the first candidate is /opt/bin/../share/pelmira.
  return {dir / ".." / "share" / "pelmira", dir / ".." / "resources", dir / ".." / ".." / "resources",
          dir / ".." / ".." / ".." / "resources"};
}

std::filesystem::path findResourceFolder(const std::filesystem::path& executable) {
  std::string tried;
  for (const std::filesystem::path& candidate : resourceFolderCandidates(executable)) {
    std::error_code ignored;
    // With the error_code overload, a missing or unreadable folder counts as no match instead of
    // throwing, so the search goes on to the next.
    if (std::filesystem::is_regular_file(candidate / kMarkerFile, ignored)) {
      return candidate.lexically_normal();
    }
    tried += (tried.empty() ? "" : ", ") + candidate.lexically_normal().string();
  }
  throw std::runtime_error("cannot find the game's pictures and sounds (looked in " + tried + ")");
}

std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the running program: " + error.message());
  return self;
}

}  // namespace pelmira
