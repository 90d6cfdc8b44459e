// Writing a whole file the way the game writes all of its own: the bytes go to a new temporary file
// beside the target (created exclusively with mode 0600, so never through a symbolic link and never
// readable by others), are flushed to disk and checked, and only then take the target's name. A
// reader never meets a half-written file, and a failed write leaves the target as it was and no
// temporary file behind. Any thread (no shared state).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelmira {

struct FileWriteResult {
  bool written = false;
  bool nameTaken = false;  // NewOnly: something (a file, a link, even a dangling one) has the name
  std::string error;       // what went wrong, naming the file, when not written
};

enum class FileWriteMode {
  // Takes the target's name whatever has it (a link there is replaced, not followed). A target that
  // is neither a regular file nor a link (a device such as /dev/full, a pipe) is written in place.
  Replace,
  // Takes the name only while nothing has it; otherwise nothing is written and nameTaken is set.
  NewOnly,
};

FileWriteResult writePrivateFile(const std::filesystem::path& target, std::string_view bytes,
                                 FileWriteMode mode);

}  // namespace pelmira
