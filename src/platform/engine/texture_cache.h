// Loads each picture file once and shares it; also holds pictures made in memory under a name.
// Owned by the Director; main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/texture.h"
#include "platform/engine/texture_loader.h"

namespace pelmira {

class TextureCache {
 public:
  // The loader used for every later load; the cache keeps what it already holds.
  void setLoader(std::unique_ptr<TextureLoader> loader) { loader_ = std::move(loader); }
  TextureLoader* loader() const { return loader_.get(); }

  // The shared texture of `file`, loaded on first use. Throws std::runtime_error naming the file
  // when it cannot be loaded or when no loader is installed.
  std::shared_ptr<Texture> addImage(const std::string& file);
  // Already loaded texture, or null.
  std::shared_ptr<Texture> find(const std::string& file) const;

  // Registers a picture that has no file (one drawn in memory) under `name`, so that addImage(name)
  // and Sprite::create(name) find it. Replaces what the cache held under that name; sprites that
  // show the old texture keep it until they let it go.
  std::shared_ptr<Texture> addTexture(const std::string& name, Size sizeInPoints,
                                      std::unique_ptr<BackendTexture> backend);
  // Forgets the texture under `name` (loaded or registered); nothing happens when there is none.
  void removeTexture(const std::string& name) { textures_.erase(name); }

  // Drops the textures that nothing but the cache holds (the memory-warning purge).
  void removeUnusedTextures();
  void removeAllTextures() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

 private:
  std::unique_ptr<TextureLoader> loader_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace pelmira
