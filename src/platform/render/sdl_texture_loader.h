// Reads the pictures of a resource folder with SDL2_image (PNG). Installed into the director's
// TextureCache, which calls it once per file. Main thread only.
#pragma once

#include <string>

#include "platform/engine/texture_loader.h"

namespace pelmira {

class SdlTextureLoader : public TextureLoader {
 public:
  // `scale` is the renderer's pixels per point: above 1, a "-hd" twin of a picture ("a-hd.png"
  // beside "a.png") is read instead when it exists, at half its pixel size. Reduced by a filter,
  // it keeps more of the drawing at a scale such as 1.9 than the plain picture blown up.
  SdlTextureLoader(std::string resourceDir, float scale);

  // Throws std::runtime_error naming the file when it is missing or not a picture.
  LoadedPicture load(const std::string& file) override;

  // The name of the "-hd" twin of `file`: the suffix goes before the extension.
  static std::string hdName(const std::string& file);

 private:
  std::string path(const std::string& file) const;

  std::string resourceDir_;
  float scale_;
};

}  // namespace pelmira
