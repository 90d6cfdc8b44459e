// The backend's way of reading a picture file. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace pelmira {

struct LoadedPicture {
  Size sizeInPoints;                        // the whole picture, in points
  std::unique_ptr<BackendTexture> backend;  // may be null
};

class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  // Loads `file` (a bare resource name such as "korvel1_1.png"); picking a "-hd" variant for
  // the window's scale is the loader's business. Throws std::runtime_error naming the file when
  // the picture cannot be read.
  virtual LoadedPicture load(const std::string& file) = 0;
};

}  // namespace pelmira
