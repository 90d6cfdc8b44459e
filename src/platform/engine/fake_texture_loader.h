// A loader for tests and benchmarks: knows only the sizes registered with it, keeps no pixels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/texture_loader.h"

namespace pelmira {

class FakeTextureLoader : public TextureLoader {
 public:
  void add(const std::string& file, Size sizeInPoints) { sizes_[file] = sizeInPoints; }
  // Throws std::runtime_error for a file that was not added.
  LoadedPicture load(const std::string& file) override;
  // Every file loaded so far, in order (one entry per actual load).
  const std::vector<std::string>& loads() const { return loads_; }

 private:
  std::map<std::string, Size> sizes_;
  std::vector<std::string> loads_;
};

}  // namespace pelmira
