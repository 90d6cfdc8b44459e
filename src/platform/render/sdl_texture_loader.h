// Reads the pictures of a resource folder with SDL2_image (PNG). Installed into the director's
// TextureCache, which calls it once per file. Main thread only.
#pragma once

#include <string>

#include "platform/engine/texture_loader.h"

namespace pelmira {

class SdlTextureLoader : public TextureLoader {
 public:
  // `scale` is the renderer's pixels per point: at 2 or more, a "-hd" twin of a picture
  // ("a-hd.png" beside "a.png") is read instead when it exists, at half its pixel size.
  SdlTextureLoader(std::string resourceDir, int scale);

  // Throws std::runtime_error naming the file when it is missing or not a picture.
  LoadedPicture load(const std::string& file) override;

  // The name of the "-hd" twin of `file`: the suffix goes before the extension.
  static std::string hdName(const std::string& file);

 private:
  std::string path(const std::string& file) const;

  std::string resourceDir_;
  int scale_;
};

}  // namespace pelmira
