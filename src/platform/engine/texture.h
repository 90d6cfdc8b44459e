// A loaded picture, shared by every sprite and frame that shows it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/geometry.h"

namespace pelmira {

// What a backend keeps for one loaded picture (pixels, GPU texture, ...). Renderers downcast it
// to their own type; the engine only holds it and destroys it with the texture.
class BackendTexture {
 public:
  virtual ~BackendTexture() = default;
};

class Texture {
 public:
  Texture(std::string file, Size sizeInPoints, std::unique_ptr<BackendTexture> backend);

  // The file name the game asked for (before any "-hd" lookup done by the loader), or the name a
  // picture made in memory was registered under.
  const std::string& file() const { return file_; }
  // Size of the whole picture in points.
  Size size() const { return size_; }
  // Null when the loader keeps nothing (test loaders).
  BackendTexture* backend() const { return backend_.get(); }

 private:
  std::string file_;
  Size size_;
  std::unique_ptr<BackendTexture> backend_;
};

}  // namespace pelmira
