// Small sound files written at test time into a fresh temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "tools/support/temporary_folder.h"

namespace pelmira::testing {

class SoundFolder {
 public:
  const std::string& path() const { return path_; }
  // A tenth of a second of a 16-bit mono sine tone as a WAV file.
  void writeTone(const std::string& file) const;
  // Bytes that no decoder accepts.
  void writeGarbage(const std::string& file) const;

 private:
  TemporaryFolder folder_{"pelmira-sound"};
  std::string path_ = folder_.path().string();
};

}  // namespace pelmira::testing
